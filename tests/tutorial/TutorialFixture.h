/*
 * Builds a running client around the tutorial controller for a test and gives the test short calls
 * to drive and watch it. SetUp resets shared state, registers the windows and the download page,
 * connects the client to the scripted server and then fetches the controller; TearDown closes or
 * resets the global parts. A test calls ShowPage when a step's entry action needs a world page,
 * moves the step with Set, lets time pass with Run or Frames, and then reads Step, Shown and Sent.
 * Sent empties what the server has heard, so it is also called just before an action to start the
 * count afresh.
 */
#pragma once
// The tutorial controller in a scene with the window stack, the transition queue, the real page router
// over a test world page, the settings store on a temporary folder and the client connected to the
// scripted game server.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "characters/UserCharacterController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "foundation/StoredSettings.h"
#include "net/EventCenter.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/ShellParts.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/SceneDirector.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/TransitionController.h"
#include "shell/navigation/Windows.h"
#include "startup/StartupPageTransitions.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/page/GameWorldHomePageView.h"

namespace tutorialtest {

using Domain::Enums::TutorialState;
namespace Stored = Utilities::StoredSettings;

// Both the download page's resource path and the router are given this folder, so the two have to
// stay the same.
constexpr std::string_view PageFolder = "Test/TutorialPages";

// A world page whose greenhouse refreshes are counted.
class RecordingPage : public GameWorldHomePageView {
public:
    int potRefreshes = 0;
    // Replaces the page's own refresh and ends at once, so a test sees the request without any
    // pots being rebuilt.
    engine::Routine RefreshPotsOnGreenHouse(bool needInitPotAgain) override {
        ++potRefreshes;
        lastRefreshInit = needInitPotAgain;
        co_return;
    }
    // Starts true, so false here means that a refresh ran and was passed false.
    bool lastRefreshInit = true;
};

// Its loading steps finish at once because MakePage has already given it its asset as a template
// built in code.
class Page : public PageTransition {
public:
    engine::Routine LoadAsync() override { co_return; }
    engine::Routine LoadImage() override { co_return; }
    void BindLoadedModels() override {}
};

// The builder lambda captures the kind by value, since it may run after this function has
// returned. It wires the land and the avatar into the view, which the pot highlights and the
// reveal tests read from the page.
inline std::shared_ptr<Page> MakePage(std::string name, int64_t id, RoomEnum kind) {
    auto page = std::make_shared<Page>();
    ApplyScreenAsset(
        *page, name,
        {engine::Template(name,
                          [kind](engine::GameObject& root) {
                              auto* view = root.AddComponent<RecordingPage>();
                              view->RoomEnumOfPage = kind;
                              auto* land = root.scene()->CreateObject("Land", root.transform());
                              // The land is moved off the page's origin, so a local position under
                              // it differs from the same numbers taken in the page.
                              land->transform()->SetLocalPosition({-3, -1, 0});
                              view->LandSpriteGroup = land->transform();
                              auto* avatar = root.scene()->CreateObject("Avatar", root.transform());
                              view->UserCharacterController = avatar->AddComponent<UserCharacterController>();
                          }),
         id, false, false});
    return page;
}

class TutorialTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        SceneDirector::NoNeedRestartGame = true;
        // The store lies in the fixture's own temporary folder. TearDown closes it before the
        // members are destroyed, so the folder still exists at that point.
        engine::SettingsStore::OpenDefault(data.Path());
        RegisterTutorialSubPages(Folder);
        RegisterHeaderSubPages(Folder);
        RegisterCharacterSubPages(Folder);
        RegisterTutorialPlantingSubPages(Folder);
        RegisterCraftingQuestSubPages(Folder);
        download = MakePage("DownloadPageTransition", -2, RoomEnum::Environment);
        engine::Resources::Register(TransitionLoader::PathOf(PageFolder, "DownloadPageTransition"), download);

        scene.CreateObject("TransitionController")->AddComponent<TransitionController>();
        world = GameController::Instance();
        header = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
        world->HeaderTopGroupAView = header;
        header->SetCurrentTutorialLog(false, false, false);
        socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        // The client can be connected before Accept is called, because the system completes the
        // handshake for a listening socket. That lets one thread play both ends.
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
        router = AddPageRouter(scene, {shortAsset, {}, std::string(PageFolder)});
        Frames(2);
        tutorial = TutorialController::Instance();
        // Throws away what the client sent while starting, so a test's first look holds its own
        // requests.
        Sent();
    }
    void TearDown() override {
        SceneDirector::NoNeedRestartGame = false;
        engine::Resources::Unregister(TransitionLoader::PathOf(PageFolder, "DownloadPageTransition"));
        EventCenter::ResetForTests();
        engine::SettingsStore::CloseDefault();
    }

    // Runs a page change on the router to its end; the new page's world page.
    RecordingPage* ShowPage(RoomEnum kind = RoomEnum::MyHouse) {
        // The wait is capped at 400 frames, 8 s at 0.02 s a frame, so a page change that hangs
        // fails the check below instead of blocking the run.
        auto handle = router->StartRoutine(router->Transition(MakePage("World", 1, kind), true));
        for (int i = 0; i < 400 && handle.IsRunning(); ++i) Frames(1);
        EXPECT_FALSE(handle.IsRunning());
        auto* instance = router->CurrentPageTransition()->PageInstance();
        // The result is also kept in the page member, which is null before the first call and when
        // the transition has no instance.
        page = instance ? instance->GetComponent<RecordingPage>() : nullptr;
        return page;
    }
    // Adding a half rounds to the nearest frame: Run(1.1f) gives 55 frames even if the division
    // lands just under 55.
    void Run(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    // Everything the server heard since the last look.
    std::vector<Request> Sent() {
        // Sends a marker request and reads until it arrives. The connection keeps order, so
        // whatever was sent earlier comes out first; the marker itself is not returned.
        SocketHandler::Instance()->SendActionWithFurnitureId(999999);
        std::vector<Request> requests;
        while (auto request = server.NextRequest()) {
            if (request->has_action() && request->action().room_furni_id() == 999999) break;
            requests.push_back(*request);
        }
        return requests;
    }
    static std::vector<Request> OfKind(const std::vector<Request>& requests, Request::PayloadCase kind) {
        std::vector<Request> found;
        for (const auto& r : requests)
            if (r.payload_case() == kind) found.push_back(r);
        return found;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& entry : controller->PopupList()) names.push_back(entry.PopupTransition->AssetName());
        return names;
    }
    int ShownCount(const std::string& name) const {
        // Counts duplicates, so a result of 1 also shows that the window was not opened twice.
        const auto names = Shown();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    void Set(int step) { tutorial->SetCurrentTutorialState(static_cast<TutorialState>(step)); }
    int Step() const { return static_cast<int>(tutorial->CurrentTutorialState()); }

    testing_support::TempFolder data;
    testsupport::ScriptedGameServer server;
    SocketConnect* socket = nullptr;
    GameController* world = nullptr;
    HeaderTopGroupAView* header = nullptr;
    PageRouter* router = nullptr;
    TutorialController* tutorial = nullptr;
    RecordingPage* page = nullptr;
    std::shared_ptr<Page> download;
};

}  // namespace tutorialtest
