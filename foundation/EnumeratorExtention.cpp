/*
 * Drives a source routine step by step, passing each of its waits on to whoever awaits the guard,
 * then calls at most one callback: onError after a failure, atEnd after a normal end.
 */
#include "foundation/EnumeratorExtention.h"

namespace {

// Calls `call` and releases the source afterwards, also when the call throws.
template <class Call>
void ReleaseAfter(engine::RoutineStepper& stepper, Call&& call) {
    try {
        call();
    } catch (...) {
        stepper.Release();
        throw;
    }
    stepper.Release();
}

}  // namespace

engine::Routine EnumeratorExtention::ToSafeEnumerator(engine::Routine source, ErrorAction onError,
                                                      engine::CancellationToken cancel) {
    return Run(std::move(source), std::move(onError), std::move(cancel), {});
}

engine::Routine EnumeratorExtention::Run(engine::Routine source, ErrorAction onError,
                                         engine::CancellationToken cancel,
                                         std::function<void(const std::any&)> atEnd) {
    engine::RoutineStepper stepper(std::move(source));
    for (;;) {
        // Checked again after each wait, so a cancel requested meanwhile stops the source before
        // its next step.
        if (cancel.IsCancellationRequested()) co_return;
        if (!stepper.MoveNext()) break;
        co_await stepper.Current();
    }
    if (std::exception_ptr error = stepper.Error()) {
        ReleaseAfter(stepper, [&] {
            if (onError) onError(error);
        });
        co_return;
    }
    // The last step may itself have led to a cancel, which suppresses atEnd; an error above is
    // reported regardless.
    if (!atEnd || cancel.IsCancellationRequested()) co_return;
    ReleaseAfter(stepper, [&] { atEnd(stepper.LastValue()); });
}
