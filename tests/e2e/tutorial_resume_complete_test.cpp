// A player whose client stored the last basic step (31) signs in to a stand-in that has no progress for
// them (the stand-in today forgets it across its restart): the client finishes the completion road itself,
// so the player gets the header back, and its Map opens the navigator.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "homes/SubPageNavigatorSelectView.h"
#include "startup/GameUILoginPageView.h"
#include "tests/e2e/WorldRoad.h"
#include "tutorial/SubPageRichMainIntroView.h"
#include "tutorial/TutorialDetailWindows.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

namespace {

using e2etest::Showing;

class TutorialResumeCompleteTest : public e2etest::TutorialRoadFixture {
protected:
    size_t Count(const std::string& mark) const {
        const std::string log = StackLog();
        size_t n = 0;
        for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) ++n;
        return n;
    }
    // A new guest's first start to the mayor's greeting: the stand-in knows the player, with the basic
    // tutorial running.
    void MeetTheMayorAsNewGuest() {
        SignInAsNewGuest();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Reach([&] { return Step() == 1 && Showing<SubPageRichMainIntroView>(Scene()); },
                          "the mayor's greeting"));
    }
};

TEST_F(TutorialResumeCompleteTest, AResumeAtTheLastStepFinishesTheCompletionAndShowsTheHeader) {
    MeetTheMayorAsNewGuest();
    if (HasFatalFailure()) return;
    client.reset();
    // The client remembers the tutorial's last step; the stand-in says it is still running.
    engine::SettingsStore(DataFolder()).SetInt("TutorialBasicState", 31);
    StartClient();
    TapToStart();
    if (HasFatalFailure()) return;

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
