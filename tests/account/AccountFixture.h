#pragma once
// The account windows over the real window stack, the numbered pop-ups and a world controller, with the
// connection on loopback to the scripted game server and the settings in a real file.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/CharacterBubbleController.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "foundation/StoredSettings.h"
#include "net/EventCenter.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/account/AccountSubPageTransitions.h"
#include "shell/account/SettingSubPageTransitions.h"
#include "shell/navigation/TransitionController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/CommonPopupTransition.h"
#include "shop/ShopSubPageTransitions.h"
#include "social/SocialSubPageTransitions.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "world/GameController.h"

namespace testsupport {

class AccountFixture : public ::testing::Test, protected PopupStackScene {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        engine::SettingsStore::OpenDefault(data.Path());
        RegisterCommonPopups(Folder);
        PageTransitions::SubPage::RegisterAccountSubPages(Folder);
        PageTransitions::SubPage::RegisterSettingSubPages(Folder);
        RegisterShopSubPages(Folder);
        RegisterSocialSubPages(Folder);
        world = GameController::Instance();
        Frames(1);  // its start puts the placeholder player in, which the test's player replaces
        world->CurrentUserProfile = Profile("Ash", "");
        world->AvatarViewModel =
            std::make_shared<::AvatarViewModel>(std::vector<IAvatarViewModel::ItemPtr>{}, nullptr);
        // The own character with its name label.
        auto* character = scene.CreateObject("UserCharacter");
        world->UserCharacterController = character->AddComponent<UserCharacterController>();
        world->UserCharacterController->UsernameLabel = Kit::ui::Text(*character, "Username").component();

        socket = scene.CreateObject("Socket")->AddComponent<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
    }
    void TearDown() override {
        EventCenter::ResetForTests();
        engine::SettingsStore::CloseDefault();
    }

    static std::shared_ptr<Domain::UserProfile::UserProfile> Profile(std::string name,
                                                                     std::string facebookUid,
                                                                     bool allowChange = true) {
        return std::make_shared<Domain::UserProfile::UserProfile>(
            7, std::move(name), true, Domain::Enums::UserPermission{}, allowChange, std::move(facebookUid),
            "", false, 0, 3, 4, 5,
            std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
    }

    // Queues the window and lets it open.
    template <class Screen>
    std::shared_ptr<Screen> Open() {
        auto screen = Windows::Open<Screen>();
        Frames(4);
        return screen;
    }
    template <class View, class Screen>
    View* ViewOf(const std::shared_ptr<Screen>& screen) {
        auto* instance = screen ? screen->PageInstance() : nullptr;
        return instance ? instance->template GetComponent<View>() : nullptr;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& entry : controller->PopupList()) names.push_back(entry.PopupTransition->AssetName());
        return names;
    }
    // The number of the common pop-up on top, or -1.
    int TopPopup() const {
        auto* common = dynamic_cast<CommonPopupTransition*>(controller->CurrentPopupTransition().get());
        return common ? common->ID() : -1;
    }
    void AnswerTopPopup() {
        auto* popup = controller->CurrentPopupTransition()->GetPopupInstance<CommonPopup>();
        ASSERT_NE(popup, nullptr);
        popup->ButtonNodes().front().second->Click();
        Frames(4);
    }
    void Click(const engine::Ref<engine::ui::Button>& button) {
        ASSERT_NE(button, nullptr);
        button->Click();
        Frames(3);
    }
    // The next request the client sent, once it got there.
    std::optional<Request> Next(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000)) {
        StepFrames(scene, 5, 0.02f);
        return server.NextRequest(timeout);
    }
    bool NothingSent() { return !Next(std::chrono::milliseconds(100)); }
    // The answer as the server sends it, dispatched by the client's connection.
    void AnswerNameChange(bool success, ::Error error, const std::string& name) {
        Response response;
        auto* change = response.mutable_user_name_change();
        change->set_success(success);
        change->set_error(error);
        change->set_user_name(name);
        server.Send(response);
        StepUntil(
            scene, [&] { return heard > 0; }, std::chrono::milliseconds(2000));
    }
    int Loading() const { return shortAsset->LoadingCount(); }
    void EndAllLoading() {
        for (int i = 0; i < 20 && LoadingShortTransition::IsLoading(); ++i)
            LoadingShortTransition::EndLoading();
    }
    void CloseAll() {
        controller->CloseAllImmediately();
        Frames(4);
    }

    testing_support::TempFolder data;
    GameController* world = nullptr;
    ScriptedGameServer server;
    SocketConnect* socket = nullptr;
    // Answers heard by a test's own listener.
    int heard = 0;
};

}  // namespace testsupport
