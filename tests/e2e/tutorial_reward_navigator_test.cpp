// The basic tutorial's last lines against the stand-in: a guest whose stored step is the mayor's farewell in
// the greenhouse collects the reward, is taken back to the greenhouse, and the header's map opens the
// navigator there as after any page change.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"
#include "homes/SubPageNavigatorSelectView.h"
#include "shell/navigation/PageRouter.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "startup/GameUILoginPageView.h"
#include "tests/e2e/WorldRoad.h"
#include "tutorial/SubPageRichMainIntroView.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialDetailWindows.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

namespace {

using e2etest::Showing;

class TutorialRewardNavigatorTest : public e2etest::TutorialRoadFixture {};

TEST_F(TutorialRewardNavigatorTest, AfterTheRewardTheMapOpensTheNavigatorInTheGreenhouse) {
    // The farewell of the mayor, step 21, is where a player who quit at its lines resumes.
    engine::SettingsStore(DataFolder()).SetInt("TutorialBasicState", 21);
    SignInAsNewGuest();
    if (HasFatalFailure()) return;
    // The mayor's lines, fast forwarded to their end, complete the tutorial on the stand-in.
    auto* world = GameController::Instance();
    ASSERT_TRUE(client->StepUntil(
        [&] {
            if (auto* title = Showing<GameUILoginPageView>(Scene());
                title && Tappable(title->_buttonTapToStart))
                client->Tap(*title->_buttonTapToStart);
            else if (auto* mayor = Showing<SubPageRichMainIntroView>(Scene());
                     mayor && Tappable(mayor->_buttonFastForward))
                client->Tap(*mayor->_buttonFastForward);
            return Step() == 31;
        },
        std::chrono::seconds(120)))
        << "step " << Step();
    TapWhenShown(&SubPageTutorialDetailRewardView::_buttonClose, "the reward", 0);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(client->StepUntil([&] { return !Showing<SubPageTutorialDetailRewardView>(Scene()); }));

    // The close rejoins the greenhouse, a page change: for a second after it the map ignores taps, as after
    // any page change, and then one tap opens the navigator.
    auto* router = PageRouter::Instance();
    HeaderTopGroupAView* header = nullptr;
    ASSERT_TRUE(client->StepUntil([&] {
        header = world->HeaderTopGroupAView.Get();
        return header && Tappable(header->_buttonNavigator);
    }));
    ASSERT_TRUE(router->IsBlockingNavigator()) << "the page change has just ended";
    client->Tap(*header->_buttonNavigator);
    ASSERT_TRUE(client->StepUntil([&] { return !router->IsBlockingNavigator(); }));
    client->Frames(30);
    EXPECT_FALSE(Showing<SubPageNavigatorSelectView>(Scene())) << "a tap in the blocked second opens nothing";
    ASSERT_TRUE(Tappable(header->_buttonNavigator));
    client->Tap(*header->_buttonNavigator);
    EXPECT_TRUE(client->StepUntil([&] { return Showing<SubPageNavigatorSelectView>(Scene()) != nullptr; }))
        << "loading " << LoadingShortTransition::IsLoading() << ", step " << Step();
}

}  // namespace
