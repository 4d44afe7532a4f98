#pragma once
// A fixture for the tutorials played in process: the stand-in with the tutorials to do, and a client driven
// against it as a player would, started (and started again, for a resume) on one data folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "net/EventCenter.h"
#include "shell/ContentBundleManager.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/ClientDriver.h"
#include "tests/support/TutorialStack.h"
#include "tutorial/TutorialController.h"

namespace testsupport {

// The shown view of that type, or none.
template <class View>
View* Showing(engine::Scene& scene) {
    View* view = scene.FindObjectOfType<View>();
    return view && view->gameObject()->activeInHierarchy() ? view : nullptr;
}

class TutorialClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        ContentBundleManager::ResetForTesting();
        stack = localstacktest::StartTutorialStack(temp.Path(), {"--content", QM_CONTENT_DIR});
        ASSERT_TRUE(stack->Started()) << "the stack did not start";
    }
    void TearDown() override {
        client.reset();
        ContentBundleManager::ResetForTesting();
        EventCenter::ResetForTests();
    }

    // A fresh client on the data folder, as a player who starts the game (again).
    void StartClient() {
        client.reset();
        EventCenter::ResetForTests();
        const std::string http = stack->HttpBase();
        client = std::make_unique<ClientDriver>(
            std::vector<std::string>{"--server", "127.0.0.1:" + std::to_string(stack->GamePort()),
                                     "--remote-settings", http, "--content-store", http + "content/",
                                     "--probe", http + "probe"},
            DataFolder());
    }
    std::filesystem::path DataFolder() const { return temp.Path() / "data"; }
    engine::Scene& Scene() { return client->Scene(); }
    bool Tappable(const engine::Ref<engine::ui::Button>& button) {
        return button && button->gameObject()->activeInHierarchy() && client->Tappable(*button);
    }
    int Step() const {
        auto* tutorial = TutorialController::Instance();
        return tutorial ? static_cast<int>(tutorial->CurrentTutorialState()) : -1;
    }

    testing_support::TempFolder temp;
    std::unique_ptr<localstacktest::StackProcess> stack;
    std::unique_ptr<ClientDriver> client;
};

}  // namespace testsupport
