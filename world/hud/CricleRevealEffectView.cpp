/*
 * Runs two independent timers from PlayAnimation: one moves the tutorial on to its next step, the
 * other grows the circle and then destroys the object. Both are killed before being started anew,
 * so a second call restarts them instead of doubling them.
 */
#include "world/hud/CricleRevealEffectView.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/tween/Tweens.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "tutorial/TutorialController.h"

void CricleRevealEffectView::RegisterTemplateType() {
    engine::ComponentFactory::Register<CricleRevealEffectView>(TemplateTypeName)
        .Required("_transformOfCircle", &CricleRevealEffectView::_transformOfCircle);
}

void CricleRevealEffectView::PlayAnimation() {
    using Domain::Enums::TutorialState;
    // Held by reference, because the object may already be gone when the growth completes.
    _currentOjbect = gameObject();
    // Real time: the tutorial may have stopped the game's clock while the player is locked.
    _stepChange.Kill();
    // Started before the circle is checked, so the step still moves on without one.
    _stepChange = engine::tween::DelayedCall(
                      STEP_DELAY,
                      [] {
                          auto* tutorial = TutorialController::Instance();
                          if (!tutorial) return;
                          // The step is read when the delay ends, not when it starts, so a change
                          // in between counts.
                          const TutorialState step = tutorial->CurrentTutorialState();
                          // The forest quest shows the same circle but keeps its own steps.
                          if (step == TutorialState::T0_2_FOREST_TapNPCIcon ||
                              step == TutorialState::T0_3_FOREST_AfterTapNPCIcon)
                              return;
                          tutorial->SetCurrentTutorialState(TutorialState::T3_GH_HighlightPotBuySeed);
                      },
                      true)
                      .SetLink(this);
    _tweenCircle.Kill();
    if (!_transformOfCircle) return;
    _tweenCircle = engine::tween::Scale(_transformOfCircle.Get(), CIRCLE_SCALE, CIRCLE_SECONDS)
                       .SetEase(engine::tween::Ease::Linear)
                       .OnComplete([this] {
                           if (_currentOjbect) engine::Object::Destroy(_currentOjbect.Get());
                       });
}
