#pragma once
// The guarded routine runner: steps a routine and turns an error of any step into a callback instead of
// ending whoever runs it. The window machinery opens, loads and closes every window through it.
//
//     co_await EnumeratorExtention::ToSafeEnumerator(popup->Open(), [&](std::exception_ptr e) { error = e; },
//                                                   cancel);
//
// Before each step the guard ends quietly when `cancel` is requested. A step's wait (a delay, a frame, a
// nested routine) is waited on by the guard as the source asked; a nested routine runs outside the guard,
// so its own error does not reach `onError`. The source is released (its locals destroyed) whenever the
// guard ends. An exception thrown by a callback itself propagates, after the release.

#include <any>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"

class EnumeratorExtention {
public:
    using ErrorAction = std::function<void(std::exception_ptr)>;

    static engine::Routine ToSafeEnumerator(engine::Routine source, ErrorAction onError,
                                            engine::CancellationToken cancel = {});

    // The same; when the source ends (not cancelled), `onSuccess` gets the last value it co_yielded (none
    // when it yielded nothing). A last value of another type than T ends the guard without any call.
    template <class T>
    static engine::Routine ToSafeEnumerator(engine::Routine source,
                                            std::function<void(std::optional<T>)> onSuccess,
                                            ErrorAction onError, engine::CancellationToken cancel = {}) {
        return Run(std::move(source), std::move(onError), std::move(cancel),
                   [onSuccess = std::move(onSuccess)](const std::any& last) {
                       std::optional<T> value;
                       if (last.has_value()) {
                           const T* typed = std::any_cast<T>(&last);
                           if (!typed) return;
                           value = *typed;
                       }
                       if (onSuccess) onSuccess(std::move(value));
                   });
    }

private:
    // Steps the source; when it ends on its own and `cancel` was not requested, `atEnd` gets its last value.
    static engine::Routine Run(engine::Routine source, ErrorAction onError, engine::CancellationToken cancel,
                               std::function<void(const std::any&)> atEnd);
};
