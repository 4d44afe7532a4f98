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
#include "world/WorldPress.h"

class PotHighlightEffectView : public WorldPress {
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

class PotHighlightEffectBlinkView : public WorldPress {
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
