/*
 * Builds the world the account window tests run in: the windows are registered first, then a known
 * player, an empty avatar model and a labelled character are put in place. Tests open windows
 * through the base fixture, press buttons with Click and play the server with AnswerNameChange.
 * That last helper waits on heard, so a test that uses it subscribes a listener that raises the
 * counter.
 */
#pragma once
// The account windows in the windows' world, with the numbered pop-ups and the own character.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountSubPageTransitions.h"
#include "account/SettingSubPageTransitions.h"
#include "characters/CharacterBubbleController.h"
#include "engine/ui/Text.h"
#include "foundation/StoredSettings.h"
#include "net/EventCenter.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/navigation/TransitionController.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/CommonPopupTransition.h"
#include "shop/ShopSubPageTransitions.h"
#include "social/SocialSubPageTransitions.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/FrameClock.h"
#include "tests/support/WindowsWorld.h"

namespace testsupport {

class AccountFixture : public WindowsWorldFixture {
protected:
    // The shop and social windows are here because buttons of the game menu open them.
    void RegisterWindows() override {
        RegisterCommonPopups(Folder);
        PageTransitions::SubPage::RegisterAccountSubPages(Folder);
        PageTransitions::SubPage::RegisterSettingSubPages(Folder);
        RegisterShopSubPages(Folder);
        RegisterSocialSubPages(Folder);
    }
    // The test's player in place of the placeholder one.
    void AfterTheWorldStarts() override {
        world->CurrentUserProfile = Profile("Ash", "");
        world->AvatarViewModel =
            std::make_shared<::AvatarViewModel>(std::vector<IAvatarViewModel::ItemPtr>{}, nullptr);
        // The own character with its name label.
        auto* character = scene.CreateObject("UserCharacter");
        world->UserCharacterController = character->AddComponent<UserCharacterController>();
        world->UserCharacterController->UsernameLabel = Kit::ui::Text(*character, "Username").component();
    }

    // Only the name, the Facebook id and the right to change the name vary; the player id is 7 for
    // every profile made here.
    static std::shared_ptr<Domain::UserProfile::UserProfile> Profile(std::string name,
                                                                     std::string facebookUid,
                                                                     bool allowChange = true) {
        return std::make_shared<Domain::UserProfile::UserProfile>(
            7, std::move(name), true, Domain::Enums::UserPermission{}, allowChange, std::move(facebookUid),
            "", false, 0, 3, 4, 5,
            std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
    }

    void Click(const engine::Ref<engine::ui::Button>& button) {
        // A failed ASSERT leaves this helper only, and the calling test runs on.
        ASSERT_NE(button, nullptr);
        button->Click();
        Frames(3);
    }
    // The answer as the server sends it, dispatched by the client's connection.
    void AnswerNameChange(bool success, ::Error error, const std::string& name) {
        Response response;
        auto* change = response.mutable_user_name_change();
        change->set_success(success);
        change->set_error(error);
        change->set_user_name(name);
        server.Send(response);
        // Steps the scene until a listener has raised heard, for 2 seconds at the longest; with no
        // listener the whole time is spent.
        StepUntil(
            scene, [&] { return heard > 0; }, std::chrono::milliseconds(2000));
    }
    // The number of levels rather than a yes or no, so a test notices one level too many.
    int Loading() const { return shortAsset->LoadingCount(); }
    void EndAllLoading() {
        // The bound of 20 keeps a level that will not end from hanging the test run.
        for (int i = 0; i < 20 && LoadingShortTransition::IsLoading(); ++i)
            LoadingShortTransition::EndLoading();
    }
    void CloseAll() {
        controller->CloseAllImmediately();
        Frames(4);
    }

    // Answers heard by a test's own listener.
    int heard = 0;
};

}  // namespace testsupport
