#pragma once
// The frame loop's clock as the time-based streams see it. A hidden runner object in the current scene
// (persistent, named "RxFrameClock") calls the registered ticks once a frame during the update pass, on the
// main thread. For the stream operators; game code uses Timer, Interval, EveryUpdate and Throttle.

#include <functional>

#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"

namespace engine::rx::detail {

// A due time counts as reached this close before it: frame deltas are floats, the clock a double.
constexpr double kTimeSlack = 1e-6;

// Calls `tick` once a frame, from the frame after this call on, until it returns false or the handle is
// disposed. An exception from `tick` is logged and the tick stays. Throws std::logic_error when no scene
// runs; while the scene is being torn down nothing is scheduled.
Disposable EveryFrame(std::function<bool()> tick);

// Scaled or real seconds of the current scene's clock.
double Now(bool ignoreTimeScale);

// Starts a routine owned by the runner, so that it lives as long as the scene.
RoutineHandle StartRoutine(Routine routine);

}  // namespace engine::rx::detail
