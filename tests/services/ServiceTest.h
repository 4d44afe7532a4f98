#pragma once
// What the services tests share: a scene to deliver answers, a data folder, the recording services, and a
// catcher for one call's answer.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "services/Registry.h"
#include "tests/foundation/TempFolder.h"

namespace servicetest {

// The answer one call got: how often, with what, and whether on the main thread.
template <class T>
struct Answer {
    std::optional<services::Outcome<T>> outcome;
    int calls = 0;
    bool onMainThread = false;

    services::Continuation<T> Catch() {
        return [this](const services::Outcome<T>& o) {
            outcome = o;
            ++calls;
            onMainThread = engine::IsMainThread();
        };
    }
    services::OutcomeKind Kind() const { return outcome->Kind(); }
};

// Collects the engine's error lines while it lives.
class ErrorLines {
public:
    ErrorLines() {
        _previous = engine::SetErrorLogHook([this](std::string_view line) { Lines.emplace_back(line); });
    }
    ~ErrorLines() { engine::SetErrorLogHook(_previous); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;
    std::vector<std::string> Lines;

private:
    engine::LogHook _previous;
};

class ServiceTest : public ::testing::Test {
protected:
    ServiceTest() { config.DataFolder = folder.Path(); }
    ~ServiceTest() override { services::Registry::Stop(); }

    services::RecordingServices StartRecording() { return services::Registry::StartRecording(config); }

    testing_support::TempFolder folder;
    services::Configuration config;
    engine::Scene scene;
};

}  // namespace servicetest
