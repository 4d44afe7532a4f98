/*
 * Plays the cover's show and hide animations and switches its object off after a delay. Hide
 * starts the delayed call that ends in DisableLoading, which can also be called directly to cut
 * the wait short.
 */
#include "shell/overlays/LoadingFadeView.h"

#include "engine/tween/Tweens.h"
#include "foundation/CompositeFormat.h"

void LoadingFadeView::SetPartActive(bool active) {
    if (!_loadingGroupAPartsNode) return;
    if (auto* part = _loadingGroupAPartsNode->Instance()) part->SetActive(active);
}

void LoadingFadeView::Show() {
    gameObject()->SetActive(true);
    SetPartActive(false);
    if (_loadingAnimator) _loadingAnimator->Play(Utils::Format(SHOW_LOADING_ANIMATION_STRING_FORMAT, 1));
}

void LoadingFadeView::Hide() {
    SetPartActive(false);
    if (gameObject()->activeInHierarchy() && _loadingAnimator)
        _loadingAnimator->Play(Utils::Format(HIDE_LOADING_ANIMATION_STRING_FORMAT, 1));
    // The delayed call can outlast this component, so it holds a Ref and checks it.
    engine::Ref<LoadingFadeView> self(this);
    tweenDelay = engine::tween::DelayedCall(
        disableDelay,
        [self] {
            if (self) self->DisableLoading();
        },
        true);
}

void LoadingFadeView::DisableLoading() {
    gameObject()->SetActive(false);
    if (tweenDelay) {
        // The member is emptied before Kill, so it is already clear if Kill leads back here.
        auto pending = *tweenDelay;
        tweenDelay.reset();
        pending.Kill();
    }
}
