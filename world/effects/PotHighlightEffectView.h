#pragma once
// The greenhouse tutorial's lit pots, tapped to move the tutorial on: the single highlight of the first
// pot, and the four blinking pots whose seeds are bought one after the other. The tutorial controller lays
// them over the pots and removes them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics2D.h"
#include "engine/routines/Routine.h"

// The press both highlights share: taken only when nothing else has the tap, and good for half a second.
class PotHighlightPress : public engine::Component, public engine::PressListener2D {
public:
    static constexpr float PRESS_WINDOW_SECONDS = 0.5f;
    bool IsClickedDown() const { return _isClickedDown; }

    void OnPressed() override;

protected:
    void OnEnable() override { _isClickedDown = false; }
    // Called on a press that counts, before the window starts.
    virtual void OnValidPress() {}

    bool _isClickedDown = false;

private:
    engine::Routine ResetPress();
    engine::RoutineHandle _pressRoutine;
};

class PotHighlightEffectView : public PotHighlightPress {
public:
    static constexpr const char* TemplateTypeName = "PotHighlightEffectView";
    static void RegisterTemplateType();

    engine::Ref<engine::GameObject> _potEmpty;
    engine::Ref<engine::GameObject> _potWithSeed;
    engine::Ref<engine::GameObject> _tapHereObject;

    void ShowHighlightPot();
    void ShowHighlightPotWithSeed();

    void OnReleasedOver() override;
};

class PotHighlightEffectBlinkView : public PotHighlightPress {
public:
    static constexpr const char* TemplateTypeName = "PotHighlightEffectBlinkView";
    static void RegisterTemplateType();

    engine::Ref<engine::GameObject> _outlineGroup;
    engine::Ref<engine::GameObject> _noOutlineGroup;
    std::vector<engine::Ref<engine::GameObject>> _dontHaveSeedObjects;
    std::vector<engine::Ref<engine::GameObject>> _haveSeedObjects;
    engine::Ref<engine::SpriteRenderer> _spriteRendererBlink;
    engine::Ref<engine::GameObject> _tapHereObject;

    void ShowHighlightPot(int indexPot);
    void HideHighlightPot(int indexPot);

    bool BoughtSeed() const { return _boughtSeend; }
    void SetBoughtSeed(bool bought);
    bool IsHighlight() const { return _isHighlight; }
    void SetIsHighlight(bool lit) { _isHighlight = lit; }
    int IndexPot() const { return _indexPot; }

    void OnReleasedOver() override;

protected:
    void OnValidPress() override;

private:
    void Light(int indexPot, bool lit);

    bool _boughtSeend = false;
    bool _isHighlight = false;
    int _indexPot = 0;
};
