#pragma once
// Streams made by the frame loop: one-shot timers, intervals, a tick every frame, and routines run as a
// stream. They count on the frame clock of the current scene, on the main thread, and first fire in the
// frame after the subscription; a due time is reached in the first frame whose clock has got there.

#include <functional>
#include <utility>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/rx/FrameClock.h"
#include "engine/rx/Observable.h"

namespace engine::rx {

// 0 once, `seconds` after the subscription, then the end. Scaled time unless `ignoreTimeScale`.
inline Observable<long long> Timer(double seconds, bool ignoreTimeScale = false) {
    return Observable<long long>([seconds, ignoreTimeScale](const Observer<long long>& down) {
        double due = detail::Now(ignoreTimeScale) + seconds;
        return detail::EveryFrame([down, due, ignoreTimeScale, fired = false]() mutable {
            if (fired) return false;
            if (detail::Now(ignoreTimeScale) + detail::kTimeSlack < due) return true;
            fired = true;
            down.OnNext(0);
            down.OnCompleted();
            return false;
        });
    });
}

// 0, 1, 2, ... every `period` seconds from the subscription on, never ending. At most one tick a frame: a
// frame longer than the period delays the ticks it skipped to the frames after it.
inline Observable<long long> Interval(double period, bool ignoreTimeScale = false) {
    return Observable<long long>([period, ignoreTimeScale](const Observer<long long>& down) {
        double next = detail::Now(ignoreTimeScale) + period;
        return detail::EveryFrame([down, next, period, ignoreTimeScale, count = 0LL]() mutable {
            if (detail::Now(ignoreTimeScale) + detail::kTimeSlack < next) return true;
            next += period;
            down.OnNext(count++);
            return true;
        });
    });
}

// 0, 1, 2, ... once every frame, during the update pass, never ending.
inline Observable<long long> EveryUpdate() {
    return Observable<long long>([](const Observer<long long>& down) {
        return detail::EveryFrame([down, count = 0LL]() mutable {
            down.OnNext(count++);
            return true;
        });
    });
}

namespace detail {
inline Routine RunRoutines(std::vector<std::function<Routine()>> routines, Observer<Unit> down) {
    for (auto& make : routines) {
        Routine routine = make ? make() : Routine();
        std::exception_ptr error = co_await std::move(routine);
        if (error) {
            down.OnError(error);
            co_return;
        }
        down.OnNext(Unit{});
    }
    down.OnCompleted();
}
}  // namespace detail

// Runs the routines one after another, each made when its turn comes: a Unit when each one ends, the end
// after the last; a routine's error is the stream's failure. The first starts at subscription (and runs at
// once up to its first wait); disposing stops the one running. The routines belong to the stream's hidden
// runner, not to a component.
inline Observable<Unit> FromRoutines(std::vector<std::function<Routine()>> routines) {
    return Observable<Unit>([routines](const Observer<Unit>& down) {
        RoutineHandle handle = detail::StartRoutine(detail::RunRoutines(routines, down));
        return Disposable::Create([handle] { handle.Stop(); });
    });
}

inline Observable<Unit> FromRoutine(std::function<Routine()> routine) {
    return FromRoutines({std::move(routine)});
}

}  // namespace engine::rx
