#pragma once
// Fades, disables or lets clicks through a whole subtree of interface elements at once (windows fading in,
// a locked panel). Groups nest: alphas multiply, interactable and blocks-raycasts hold only when every group
// above allows, until a group that ignores its parents.

#include "engine/core/Component.h"
#include "engine/tween/Targets.h"

namespace engine::ui {

class CanvasGroup : public Cloneable<CanvasGroup>, public tween::IAlphaTarget {
public:
    float alpha() const { return _alpha; }
    float GetAlpha() const override { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha) override;

    // Widgets below take no input (buttons, toggles, fields stay as they look).
    bool interactable = true;
    // Graphics below take part in the pointer raycast.
    bool blocksRaycasts = true;
    // Groups above this one do not count for the objects below it.
    bool ignoreParentGroups = false;

    // The combined values for an object (through every enabled group on it and above).
    static float AlphaFor(const GameObject& object);
    static bool InteractableFor(const GameObject& object);
    static bool BlocksRaycastsFor(const GameObject& object);

private:
    float _alpha = 1;
};

}  // namespace engine::ui
