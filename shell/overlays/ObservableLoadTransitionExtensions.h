#pragma once
// Runs one step of a reactive flow under a level of the short overlay: each value opens a level and starts
// the step; each result the step gives closes a level and goes on. A step that ends without a result or
// fails still closes the level it opened, so a refused request never leaves the spinner up.
//
//     DoWithShortLoadingTransition(clicks, [](Unit) { return SendRename(name); }).Subscribe(...);

#include <exception>
#include <memory>

#include "engine/rx/Observable.h"
#include "shell/overlays/LoadingShortTransition.h"

namespace ObservableLoadTransitionExtensions {

template <class T, class F>
engine::rx::Observable<T> DoWithShortLoadingTransition(const engine::rx::Observable<T>& source, F action) {
    return source.SelectMany([action](const T& value) mutable {
        LoadingShortTransition::StartLoading(true);
        engine::rx::Observable<T> step = [&] {
            try {
                return action(value);
            } catch (...) {
                LoadingShortTransition::EndLoading();
                throw;
            }
        }();
        return engine::rx::Create<T>([step](const engine::rx::Observer<T>& down) {
            auto results = std::make_shared<int>(0);
            auto closeUnanswered = [results] {
                if (*results == 0) LoadingShortTransition::EndLoading();
            };
            return step.Subscribe(engine::rx::Observer<T>(
                [down, results](const T& result) {
                    ++*results;
                    LoadingShortTransition::EndLoading();
                    down.OnNext(result);
                },
                [down, closeUnanswered](std::exception_ptr error) {
                    closeUnanswered();
                    down.OnError(error);
                },
                [down, closeUnanswered] {
                    closeUnanswered();
                    down.OnCompleted();
                }));
        });
    });
}

}  // namespace ObservableLoadTransitionExtensions
