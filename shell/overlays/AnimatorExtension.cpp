/*
 * Starts an animator state and keeps the calling routine waiting until it is over. The two
 * cancellable forms share PlayThenWaitWhile and differ in the test that says the state is still
 * playing; the form without a token waits a frame first and leaves the end to WaitForAnimation.
 */
#include "shell/overlays/AnimatorExtension.h"

#include "engine/core/Object.h"
#include "foundation/QmDebugger.h"
#include "foundation/WaitForAnimation.h"

engine::Routine AnimatorExtension::PlayThenWaitWhile(engine::Animator* source, std::string stateName,
                                                     engine::CancellationToken cancel, LayerTest playing) {
    // Held as an engine reference because the animator may go away during the waits; the condition
    // below tests it again before each use.
    engine::Ref<engine::Animator> animator = source;
    if (cancel.IsCancellationRequested() || !animator) co_return;
    animator->Play(stateName, kLayer, kStartTime);
    co_await engine::NextFrame();
    // Cancelling ends the wait only; nothing here stops the animation.
    co_await engine::While([animator, cancel, playing = std::move(playing)] {
        return !cancel.IsCancellationRequested() && animator &&
               playing(animator->GetCurrentAnimatorStateInfo(kLayer));
    });
}

engine::Routine AnimatorExtension::PlayAsync(engine::Animator* source, std::string stateName,
                                             engine::CancellationToken cancel) {
    // The name is copied, not moved: the lambda captures the same string, and the order in which
    // arguments are evaluated is unspecified.
    return PlayThenWaitWhile(
        source, stateName, std::move(cancel),
        [stateName](const engine::AnimatorStateInfo& state) { return state.IsName(stateName); });
}

engine::Routine AnimatorExtension::PlayAsync(engine::Animator* source, std::string stateName) {
    engine::Ref<engine::Animator> animator = source;
    co_await engine::NextFrame();
    if (!animator) {
        QmDebugger::Log("CommonPopup PlayAsync source is null - stateName " + stateName);
        co_return;
    }
    animator->Play(stateName, kLayer, kStartTime);
    co_await Utils::WaitForAnimation(animator.Get(), kLayer);
}

engine::Routine AnimatorExtension::PlayAsyncByNormalizedTime(engine::Animator* source, std::string stateName,
                                                             engine::CancellationToken cancel) {
    // The test ignores the state's name, so if the layer moves on to another state, that state's
    // time decides. A time of 0.5 keeps waiting, 1 ends it.
    return PlayThenWaitWhile(
        source, std::move(stateName), std::move(cancel),
        [](const engine::AnimatorStateInfo& state) { return state.normalizedTime < kFinishTime; });
}
