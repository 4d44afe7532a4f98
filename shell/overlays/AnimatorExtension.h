#pragma once
// Playing an animator state on layer 0 from its start and waiting for it, as routines.
//
//     co_await AnimatorExtension::PlayAsync(animator, "Open");

#include <functional>
#include <string>

#include "engine/graphics/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"

class AnimatorExtension {
public:
    // Unless cancelled: plays the state, waits a frame, then waits while layer 0 is still in that state.
    static engine::Routine PlayAsync(engine::Animator* source, std::string stateName,
                                     engine::CancellationToken cancel);
    // Waits a frame, plays the state and waits until it has played to its end (or was left). Without an
    // animator it writes a debug line and ends.
    static engine::Routine PlayAsync(engine::Animator* source, std::string stateName);
    // Unless cancelled: plays the state, waits a frame, then waits while its normalised time is below 1.
    static engine::Routine PlayAsyncByNormalizedTime(engine::Animator* source, std::string stateName,
                                                     engine::CancellationToken cancel);

private:
    using LayerTest = std::function<bool(const engine::AnimatorStateInfo&)>;
    static engine::Routine PlayThenWaitWhile(engine::Animator* source, std::string stateName,
                                             engine::CancellationToken cancel, LayerTest playing);

    static constexpr int kLayer = 0;
    static constexpr float kStartTime = 0;
    static constexpr float kFinishTime = 1;
};
