#pragma once
// What the services tests share: a scene to deliver answers, a data folder, the recording services, and a
// catcher for one call's answer.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Dispatcher.h"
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
