/*
 * Handles taps on the pots lit during the planting tutorial. Both views build on WorldPress and
 * act in OnReleasedOver, once the press began on them and edit mode is off. The first view moves
 * the tutorial from one state to the next according to the step it finds. The blinking view
 * carries a pot index, a lit flag and a bought flag, and opens the seed window when its index is
 * the one the tutorial controller currently highlights.
 */
#include "world/effects/PotHighlightEffectView.h"

#include "activities/TutorialPlantingTransitions.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/core/Transform.h"
#include "engine/ui/Build.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/TransitionController.h"
#include "shell/navigation/Windows.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/SpriteFlash.h"

void PotHighlightEffectView::RegisterTemplateType() {
    engine::ComponentFactory::Register<PotHighlightEffectView>(TemplateTypeName)
        .Required("_potEmpty", &PotHighlightEffectView::_potEmpty)
        .Required("_potWithSeed", &PotHighlightEffectView::_potWithSeed)
        .Required("_tapHereObject", &PotHighlightEffectView::_tapHereObject);
}

// This and ShowHighlightPotWithSeed set all three objects, so they can be called in any order
// without leaving a mix of both looks.
void PotHighlightEffectView::ShowHighlightPot() {
    engine::SetShown(_potEmpty, true);
    engine::SetShown(_tapHereObject, true);
    engine::SetShown(_potWithSeed, false);
}

void PotHighlightEffectView::ShowHighlightPotWithSeed() {
    engine::SetShown(_potWithSeed, true);
    engine::SetShown(_potEmpty, false);
    engine::SetShown(_tapHereObject, false);
}

void PotHighlightEffectView::OnReleasedOver() {
    if (!_isClickedDown || GameController::Instance()->IsEditMode() || !TutorialController::DoingTutorial())
        return;
    TutorialController* tutorial = TutorialController::Instance();
    // Read before the highlights go: this one goes with them.
    const auto step = tutorial->CurrentTutorialState();
    // The highlights go whatever the step is. After this call only the locals `tutorial` and
    // `step` are used, no member of this view, because the view may be gone.
    tutorial->DestroyCricleEffectView();
    using Step = Domain::Enums::TutorialState;
    // Two steps react to the tap: T3 moves to T4 by state alone, while T5 moves to T6 and also
    // opens the detail page here. In any other step the state stays as it was.
    if (step == Step::T3_GH_HighlightPotBuySeed) {
        tutorial->SetCurrentTutorialState(Step::T4_GH_ShowBuySeedWindow);
    } else if (step == Step::T5_GH_HighlightPotViewPotDetail) {
        tutorial->SetCurrentTutorialState(Step::T6_GH_ShowPotDetailWindowWatering);
        Windows::Open<SubPageTutorialPlantingHarvestDetailTransition>();
    }
}

void PotHighlightEffectBlinkView::RegisterTemplateType() {
    // The seed lists and the index are plain fields: an empty list just gives SetBoughtSeed
    // nothing to switch, and the index starts at 0 until Light sets it.
    engine::ComponentFactory::Register<PotHighlightEffectBlinkView>(TemplateTypeName)
        .Required("_outlineGroup", &PotHighlightEffectBlinkView::_outlineGroup)
        .Required("_noOutlineGroup", &PotHighlightEffectBlinkView::_noOutlineGroup)
        .Field("_dontHaveSeedObjects", &PotHighlightEffectBlinkView::_dontHaveSeedObjects)
        .Field("_haveSeedObjects", &PotHighlightEffectBlinkView::_haveSeedObjects)
        .Required("_spriteRendererBlink", &PotHighlightEffectBlinkView::_spriteRendererBlink)
        .Required("_tapHereObject", &PotHighlightEffectBlinkView::_tapHereObject)
        .Field("_indexPot", &PotHighlightEffectBlinkView::_indexPot);
}

// Outline and plain look are exact opposites, so one of the two groups is shown at a time. The
// index is stored when hiding as well, so HideHighlightPot must be given this pot's own number.
// Only z is reset; x and y keep the place the pot was laid at.
void PotHighlightEffectBlinkView::Light(int indexPot, bool lit) {
    _indexPot = indexPot;
    engine::SetShown(_outlineGroup, lit);
    engine::SetShown(_tapHereObject, lit);
    engine::SetShown(_noOutlineGroup, !lit);
    _isHighlight = lit;
    engine::Vector3 at = transform()->localPosition();
    at.z = 0;
    transform()->SetLocalPosition(at);
}

void PotHighlightEffectBlinkView::ShowHighlightPot(int indexPot) {
    Light(indexPot, true);
}

void PotHighlightEffectBlinkView::HideHighlightPot(int indexPot) {
    Light(indexPot, false);
}

// The two lists are complements: one is shown in full while the other is hidden. The flag also
// makes OnReleasedOver ignore further taps, so a seed is not bought twice for one pot.
void PotHighlightEffectBlinkView::SetBoughtSeed(bool bought) {
    _boughtSeend = bought;
    for (auto& object : _haveSeedObjects) engine::SetShown(object, bought);
    for (auto& object : _dontHaveSeedObjects) engine::SetShown(object, !bought);
}

void PotHighlightEffectBlinkView::OnValidPress() {
    PlaySpriteFlash(_spriteRendererBlink.Get(), nullptr, false);
}

void PotHighlightEffectBlinkView::OnReleasedOver() {
    if (!_isClickedDown || GameController::Instance()->IsEditMode() || _boughtSeend) return;
    // Pots are served one at a time: while the controller highlights pot 2, a tap on pot 1 ends
    // here and a tap on pot 2 opens the window with index 2.
    if (TutorialController::Instance()->CurrentHighlightPot != _indexPot) return;
    Windows::Open<SubPageTutorialPlantingBuySeedsTransition>(static_cast<int32_t>(_indexPot));
}
