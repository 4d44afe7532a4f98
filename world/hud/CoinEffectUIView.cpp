/*
 * Runs a coin icon's flight as one routine: a random wait, a tween to the target, then the object
 * is hidden.
 */
#include "world/hud/CoinEffectUIView.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

void CoinEffectUIView::RegisterTemplateType() {
    engine::ComponentFactory::Register<CoinEffectUIView>(TemplateTypeName)
        .Field("_imageIcon", &CoinEffectUIView::_imageIcon);
}

engine::Routine CoinEffectUIView::SetMoveTo(engine::Vector3 uiTargetPosition) {
    co_await engine::Seconds(engine::Random::Range(MIN_DELAY, MAX_DELAY));
    // Tested after the wait, because the icon may have gone in the meantime.
    if (!_imageIcon) co_return;
    engine::tween::Tween flight = engine::tween::Move(_imageIcon->transform(), uiTargetPosition,
                                                      engine::Random::Range(MIN_FLIGHT, MAX_FLIGHT))
                                      .SetEase(engine::tween::Ease::OutQuad)
                                      .SetLink(this);
    co_await engine::Until([flight] { return !flight.IsActive(); });
    // A flight that was killed is inactive too but not complete; the object is then left as it is.
    if (flight.IsComplete()) gameObject()->SetActive(false);
}
