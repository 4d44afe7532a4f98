/*
 * Starts one of two tap flashes and lets the tween engine finish it: a fading overlay when there
 * is one, else a dimming of the main sprite.
 */
#include "world/SpriteFlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

void PlaySpriteFlash(engine::SpriteRenderer* blink, engine::SpriteRenderer* main, bool raiseAboveMain) {
    if (blink) {
        if (raiseAboveMain && main) blink->SetSortingOrder(main->sortingOrder() + 1);
        // A fade still running from an earlier tap would go on lowering the alpha and hide the
        // overlay early.
        engine::tween::KillTweensOf(blink);
        engine::Color bright = blink->color();
        bright.a = 1.0f;
        blink->SetColor(bright);
        blink->gameObject()->SetActive(true);
        engine::Ref<engine::SpriteRenderer> held(blink);
        engine::tween::Fade(blink, 0.2f, 0.3f).SetLink(blink).OnComplete([held] {
            if (held) held->gameObject()->SetActive(false);
        });
        return;
    }
    if (!main) return;
    engine::tween::KillTweensOf(main);
    engine::tween::NewSequence()
        .Append(engine::tween::Fade(main, 0.2f, 0.2f))
        .Append(engine::tween::Fade(main, 1.0f, 0.2f))
        .SetLink(main);
}
