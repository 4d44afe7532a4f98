#pragma once
// A content store for the shell's tests: fixture bundles packed at test time with the platform manifest,
// served over loopback HTTP under "/content/Linux/...", the recording services with the scripted cloud file
// store pointing at it, and a fresh content bundle manager for each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "services/Registry.h"
#include "services/local/LocalCloudFileStore.h"
#include "shell/ContentBundleManager.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/FrameClock.h"
#include "tests/support/LoopbackHttpServer.h"

namespace shelltest {

// Something to start routines on.
struct RoutineHost : engine::Component {};

class ContentStoreTest : public ::testing::Test {
protected:
    ContentStoreTest() {
        ContentBundleManager::ResetForTesting();
        ContentBundleManager::lookupRetryDelaySeconds = 0.05;
        ContentBundleManager::lookupRetryMaxDelaySeconds = 0.2;
        ContentBundleManager::downloadPollSeconds = 0.05;
        config.DataFolder = temp.Path() / "data";
        config.ContentStore = server.Url("/content");
        server.ServeFolder(temp.Path() / "store");
        host = scene.CreateObject("Host")->AddComponent<RoutineHost>();
    }
    ~ContentStoreTest() override {
        ContentBundleManager::ResetForTesting();
        ContentBundleManager::lookupRetryDelaySeconds = 1.0;
        ContentBundleManager::lookupRetryMaxDelaySeconds = 8.0;
        ContentBundleManager::downloadPollSeconds = 0.2;
        services::Registry::Stop();
    }

    // A folder to fill with a bundle's sources.
    testsupport::BundleFolder Source(const std::string& name) {
        return testsupport::BundleFolder(temp.Path() / "src" / name);
    }
    // Packs the folder into the store and lists it in the manifest that Publish writes.
    bundlepack::PackedBundle Pack(const testsupport::BundleFolder& folder, const std::string& name,
                                  std::vector<std::string> dependencies = {}, std::string variant = {}) {
        std::string stored = variant.empty() ? name : name + "." + variant;
        auto packed = bundlepack::PackFolder(
            bundlepack::BundleSource{folder.folder(), name, std::move(dependencies), std::move(variant)},
            StorePath(stored));
        bundles.push_back(packed);
        return packed;
    }
    // Writes the manifest bundle and starts the services against the store.
    void Publish() {
        bundlepack::WriteManifestBundle(bundles, "Linux", StorePath("Linux"));
        if (!store) store = &services::Registry::StartRecording(config).Store;
    }
    std::filesystem::path StorePath(const std::string& name) const {
        return temp.Path() / "store/content/Linux" / name;
    }
    static std::string Path(const std::string& name) { return "/content/Linux/" + name; }

    // Runs the set-up to its end; true when the manifest is installed.
    bool SetUp(const std::string& base = "") {
        auto handle = host->StartRoutine(ContentBundleManager::InitializeIfNeeded(base));
        EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return !handle.IsRunning(); }));
        return ContentBundleManager::HasManifest();
    }

    struct Batch {
        int values = 0;
        bool completed = false;
        std::string error;
        bool Ended() const { return completed || !error.empty(); }
    };
    // Subscribes a batch download and steps until it ends.
    Batch RunBatch(std::vector<std::string> names) {
        auto batch = std::make_shared<Batch>();
        auto subscription = ContentBundleManager::OnDownloadAssets(std::move(names))
                                .Subscribe([batch](const engine::rx::Unit&) { ++batch->values; },
                                           [batch](std::exception_ptr e) {
                                               batch->error = engine::DescribeError(e);
                                               if (batch->error.empty()) batch->error = "?";
                                           },
                                           [batch] { batch->completed = true; });
        EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return batch->Ended(); }));
        subscription.Dispose();
        return *batch;
    }

    testing_support::TempFolder temp;
    engine::Scene scene;
    testsupport::LoopbackHttpServer server;
    services::Configuration config;
    services::LocalCloudFileStore* store = nullptr;
    std::vector<bundlepack::PackedBundle> bundles;
    RoutineHost* host = nullptr;
};

}  // namespace shelltest
