// A player whose client stored the last basic step (31) signs in to a stand-in that has no progress for
// them (the stand-in today forgets it across its restart): the client finishes the completion road itself,
// so the player gets the header back, and its Map opens the navigator.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "homes/SubPageNavigatorSelectView.h"
#include "shell/startup/GameUILoginPageView.h"
#include "shell/startup/SubPageConfirmDownloadContentBundleView.h"
#include "shell/startup/SubPageGDPRView.h"
#include "shell/startup/SubPageGuestLoginView.h"
#include "tests/support/TutorialClientTest.h"
#include "tutorial/SubPageRichMainIntroView.h"
#include "tutorial/TutorialDetailWindows.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

namespace {

using testsupport::Showing;

class TutorialResumeCompleteTest : public testsupport::TutorialClientTest {
protected:
    std::string StackLog() const {
        std::ifstream log(temp.Path() / "stack.log");
        return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    }
    size_t Count(const std::string& mark) const {
        const std::string log = StackLog();
        size_t n = 0;
        for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) ++n;
        return n;
    }
    // A new guest's first start to the mayor's greeting: the stand-in knows the player, with the basic
    // tutorial running.
    void SignInAsNewGuest() {
        StartClient();
        ASSERT_TRUE(client->StepUntil(
            [&] {
                auto* confirm = Showing<SubPageConfirmDownloadContentBundleView>(Scene());
                return confirm && Tappable(confirm->_buttonContinues);
            },
            std::chrono::seconds(60)));
        client->Tap(*Showing<SubPageConfirmDownloadContentBundleView>(Scene())->_buttonContinues);
        ASSERT_TRUE(client->StepUntil(
            [&] {
                auto* consent = Showing<SubPageGDPRView>(Scene());
                return consent && Tappable(consent->_buttonYes);
            },
            std::chrono::seconds(60)));
        client->Tap(*Showing<SubPageGDPRView>(Scene())->_buttonYes);
        ASSERT_TRUE(client->StepUntil([&] {
            auto* title = Showing<GameUILoginPageView>(Scene());
            return title && Tappable(title->_buttonGuestLogin) && !Showing<SubPageGDPRView>(Scene());
        }));
        client->Tap(*Showing<GameUILoginPageView>(Scene())->_buttonGuestLogin);
        ASSERT_TRUE(client->StepUntil([&] {
            auto* warning = Showing<SubPageGuestLoginView>(Scene());
            return warning && Tappable(warning->_buttonYes);
        }));
        client->Tap(*Showing<SubPageGuestLoginView>(Scene())->_buttonYes);
        ASSERT_TRUE(
            client->StepUntil([&] { return Step() == 1 && Showing<SubPageRichMainIntroView>(Scene()); },
                              std::chrono::seconds(60)));
    }
};

TEST_F(TutorialResumeCompleteTest, AResumeAtTheLastStepFinishesTheCompletionAndShowsTheHeader) {
    SignInAsNewGuest();
    if (HasFatalFailure()) return;
    client.reset();
    // The client remembers the tutorial's last step; the stand-in says it is still running.
    engine::SettingsStore(DataFolder()).SetInt("TutorialBasicState", 31);
    StartClient();
    ASSERT_TRUE(client->StepUntil(
        [&] {
            auto* title = Showing<GameUILoginPageView>(Scene());
            return title && Tappable(title->_buttonTapToStart);
        },
        std::chrono::seconds(60)));
    client->Tap(*Showing<GameUILoginPageView>(Scene())->_buttonTapToStart);

    // The completion is asked for once, and the stand-in answers it as done, with the reward.
    ASSERT_TRUE(
        client->StepUntil([&] { return StackLog().find("tutorials: basic done") != std::string::npos; },
                          std::chrono::seconds(60)))
        << StackLog();
    EXPECT_EQ(Step(), 31);
    ASSERT_TRUE(client->StepUntil([&] {
        auto* reward = Showing<SubPageTutorialDetailRewardView>(Scene());
        return reward && Tappable(reward->_buttonClose);
    }));
    client->Tap(*Showing<SubPageTutorialDetailRewardView>(Scene())->_buttonClose);
    EXPECT_FALSE(TutorialController::DoingTutorial());

    // The header is back, and its Map opens the navigator.
    auto* header = GameController::Instance()->HeaderTopGroupAView.Get();
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(client->StepUntil([&] {
        if (!Showing<SubPageTutorialDetailRewardView>(Scene()) && Tappable(header->_buttonNavigator) &&
            !Showing<SubPageNavigatorSelectView>(Scene()))
            client->Tap(*header->_buttonNavigator);
        return Showing<SubPageNavigatorSelectView>(Scene()) != nullptr;
    })) << "the Map did not open the navigator";
    EXPECT_TRUE(header->_buttonMenu->gameObject()->activeInHierarchy());
    EXPECT_EQ(Count("tutorials: basic done"), 1u) << "the completion was asked for more than once";
}

}  // namespace
