// The quest windows and the tutorial copies of the crafting and quest windows over the real window stack,
// with the quest-log answers from the scripted game server on loopback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "activities/CharacterSubPageTransitions.h"
#include "activities/CraftingQuestTexts.h"
#include "activities/CraftingQuestTransitions.h"
#include "activities/PlantingRewardTransitions.h"
#include "activities/QuestWindows.h"
#include "activities/TutorialCraftingQuestWindows.h"
#include "net/QMGameEvent.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/local/LoggingShareSheet.h"
#include "tests/activities/ActivityFixture.h"
#include "tutorial/TutorialController.h"

namespace {

using namespace testsupport;
using Domain::Enums::TutorialState;
using State = ::QuestLog_QuestLogState;

::QuestLog Log(State state, std::vector<std::pair<int, int>> loots = {{5, 5}, {3, 1}, {2, 0}},
               uint64_t env = 7, std::string mob = "Boar_Red") {
    ::QuestLog log;
    // Fixed ids throughout, so two logs built here differ only in what the test passes in: state,
    // loots, room and mob.
    log.set_quest_log_id(1);
    log.set_quest_log_state(state);
    auto* quest = log.mutable_quest();
    quest->set_env_id(env);
    quest->mutable_npc()->set_env_id(3);
    quest->mutable_mob()->set_mob_path(std::move(mob));
    uint64_t id = 1;
    // Each pair is needed, then collected, and loot ids count up from 1. The default pairs add up
    // to 5 + 1 + 0 = 6 collected out of 5 + 3 + 2 = 10 needed, with one loot full, one begun and
    // one untouched.
    for (const auto& [needed, collected] : loots) {
        auto* loot = quest->add_loots();
        loot->set_loot_id(id++);
        loot->set_loot_path("Acorn");
        loot->set_quest_loot_count(needed);
        loot->set_quest_log_loot_count(collected);
    }
    // Two tokens are the default reward. Tests that want another kind change the returned log, and
    // clear_reward leaves it with none.
    log.set_token(2);
    return log;
}

class QuestWindowsTest : public ActivityFixture {
protected:
    // The sub pages of these windows are registered after the base set-up and before any test
    // opens one.
    void SetUp() override {
        ActivityFixture::SetUp();
        RegisterCraftingQuestSubPages(Folder);
        tutorial = TutorialController::Instance();
    }
    // The header takes the log as a server answer would bring it.
    void SetLog(const ::QuestLog& log) {
        // The log is copied into the response, so the caller can go on using or changing its own.
        // Calling this again with another state plays the server's next answer.
        Response response;
        *response.mutable_quest_log_update()->mutable_quest_log() = log;
        Answer<QuestLogModel>(response, QMGameEvent::GAME_QUEST_UPDATE_LOG_RESULT);
    }
    // The log has to arrive before the window opens, since the sheet is filled from the log the
    // header holds. A test that opens a second sheet closes the first one beforehand.
    SubPageQuestDetailView* OpenDetail(const ::QuestLog& log) {
        SetLog(log);
        return OpenView<SubPageQuestDetailView, SubPageQuestDetailTransition>();
    }
    // Gives null when no popup is open, when the top page has no instance, or when the page on top
    // carries a different view. Tests therefore use it both to fetch a window and to show that it
    // is gone or covered.
    template <class View>
    View* Top() {
        if (controller->PopupList().empty()) return nullptr;
        auto* instance = controller->PopupList().back().PopupTransition->PageInstance();
        return instance ? instance->GetComponent<View>() : nullptr;
    }
    // Throws away requests until 50 ms pass without a new one, so that the next request read is
    // the one the test itself causes.
    void Drain() {
        while (server.NextRequest(std::chrono::milliseconds(50))) {
        }
    }
    // Fetched again in each SetUp; the fixture only borrows it.
    TutorialController* tutorial = nullptr;
};

TEST_F(QuestWindowsTest, TheSheetSumsTheLootAndColoursEachCell) {
    auto* view = OpenDetail(Log(::QuestLog::ONGOING));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_textProgress->text(), "6/10");
    // The fill is the collected share of everything needed: 6 / 10 = 0.6.
    EXPECT_FLOAT_EQ(view->_imageFillOngoing->fillAmount(), 0.6f);
    EXPECT_FALSE(view->_buttonGetReward->gameObject()->activeSelf());
    EXPECT_FALSE(view->Blinking());
    const auto& cells = view->_lootRow->rowCellViews;
    ASSERT_EQ(cells.size(), 3u);
    // A full loot has its whole count in green with the tick on. A loot that is only begun colours
    // just the collected number red, and an untouched one colours it white.
    EXPECT_EQ(cells[0]->_textCount->text(), "<color=#00FF00>5/5</color>");
    EXPECT_TRUE(cells[0]->_tick->activeSelf());
    EXPECT_EQ(cells[1]->_textCount->text(), "<color=#FF0000>1</color>/3");
    EXPECT_FALSE(cells[1]->_tick->activeSelf());
    EXPECT_EQ(cells[2]->_textCount->text(), "<color=#FFFFFF>0</color>/2");
    // Only the loot with nothing collected has its picture blacked out; one acorn out of three is
    // enough to show it in full colour.
    EXPECT_EQ(cells[2]->_imageLoot->color(), engine::Color::Black());
    EXPECT_EQ(cells[1]->_imageLoot->color(), engine::Color::White());
    // Fewer loots than cells empty the rest.
    Windows::CloseTop();
    Frames(6);
    // With a single loot the cells at index 1 and 2 are the spare ones: the group of one must be
    // off and the text of the other blank.
    view = OpenDetail(Log(::QuestLog::ONGOING, {{2, 1}}));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->_lootRow->rowCellViews[1]->_cellGroup->activeSelf());
    EXPECT_EQ(view->_lootRow->rowCellViews[2]->_textCount->text(), "");
}

TEST_F(QuestWindowsTest, ACompleteQuestBlinksAndOffersTheClaimAndNothingNeededIsComplete) {
    // One finished loot, no loots at all, and a loot that needs zero. In the last two the needed
    // sum is 0, so a plain collected / needed would be 0 / 0; the sheet must still show them as
    // complete.
    for (const auto& loots : {std::vector<std::pair<int, int>>{{2, 2}}, std::vector<std::pair<int, int>>{},
                              std::vector<std::pair<int, int>>{{0, 0}}}) {
        SCOPED_TRACE(loots.size());
        auto* view = OpenDetail(Log(::QuestLog::REWARD, loots));
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->_buttonGetReward->gameObject()->activeSelf());
        EXPECT_TRUE(view->_completeBar->activeSelf());
        EXPECT_FALSE(view->_ongoingBar->activeSelf());
        EXPECT_TRUE(view->_buttonQuestion->interactable());
        EXPECT_FALSE(view->_buttonGoNow->gameObject()->activeSelf()) << "no go-now for a quest to claim";
        // The blink changes the picture's alpha over time, so a tenth of a second has to pass
        // before the alpha can be seen below 1.
        Run(0.1f);
        EXPECT_TRUE(view->Blinking());
        EXPECT_LT(view->_imageNotification->color().a, 1.f);
        Windows::CloseTop();
        Frames(6);
    }
    // The icon name is the part before the first underscore: Boar_Red_2 gives Boar, not Boar_Red.
    // A path without an underscore is kept whole.
    EXPECT_EQ(SubPageQuestDetailView::MobIconName("Boar_Red_2"), "Boar");
    EXPECT_EQ(SubPageQuestDetailView::MobIconName("Boar"), "Boar");
}

TEST_F(QuestWindowsTest, GoNowShowsOutsideTheQuestsRoomAndJoinsIt) {
    auto* view = OpenDetail(Log(::QuestLog::ONGOING));
    ASSERT_NE(view, nullptr);
    // No world page: the player is not in the quest's room (a home or the start-up pages).
    EXPECT_TRUE(view->_buttonGoNow->gameObject()->activeSelf());
    // Opening the sheet may leave requests in the queue. They are cleared so that the request read
    // after the click is the join.
    Drain();
    view->_buttonGoNow->Click();
    Run(3);  // the join goes out after the fade
    auto sent = server.NextRequest(std::chrono::milliseconds(2000));
    ASSERT_TRUE(sent);
    ASSERT_TRUE(sent->has_join_room()) << sent->DebugString();
    // 7 is the env id that Log gives the quest by default, and the room joined must carry the same
    // id.
    EXPECT_EQ(sent->join_room().room_key().id(), 7u) << "the quest's monsters' room";
    Frames(6);
    // Joining also closes the sheet, so no popup is left over the new room.
    EXPECT_TRUE(Shown().empty());
}

TEST_F(QuestWindowsTest, TheClaimOpensTheWindowOfTheRewardKind) {
    // The reward function edits a log that already holds the default tokens. The opened list is
    // the complete set of popups expected after the claim, and stays empty when there is no
    // reward.
    struct Case {
        const char* name;
        std::function<void(::QuestLog&)> reward;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"tokens", [](::QuestLog& l) { l.set_token(2); }, {"SubPageQuestRewardTokenTransition"}},
        {"coins", [](::QuestLog& l) { l.set_coin(1500); }, {"SubPageQuestCompleteCoinTransition"}},
        {"avatar item",
         [](::QuestLog& l) { l.mutable_avatar()->set_avatar_name("Hat"); },
         {"SubPageQuestCompleteAvatarRewardTransition"}},
        {"none", [](::QuestLog& l) { l.clear_reward(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto log = Log(::QuestLog::REWARD, {{1, 1}});
        c.reward(log);
        auto* view = OpenDetail(log);
        ASSERT_NE(view, nullptr);
        Drain();
        view->_buttonGetReward->Click();
        Frames(6);
        // Comparing the whole list also proves that the sheet itself has closed and that the
        // reward window replaced it.
        EXPECT_EQ(Shown(), c.opened);
        // Without a reward no window opens, and this case makes no statement about what is sent.
        if (!c.opened.empty()) {
            auto sent = Next();
            ASSERT_TRUE(sent && sent->has_quest_log_state_change());
            // Claiming asks the server to move the log from REWARD to END.
            EXPECT_EQ(sent->quest_log_state_change().quest_log_state(), ::QuestLog::END);
        }
        // The END request gets no answer in this test, so both the windows and the loading overlay
        // are ended by hand before the next case starts.
        controller->CloseAllImmediately();
        LoadingShortTransition::EndLoading();
    }
}

TEST_F(QuestWindowsTest, RewardWindowsWaitForTheNextQuestAndLeadIntoIt) {
    // END answers: still REWARD waits, NEW and END show the dismiss, ONGOING replaces the window.
    struct Case {
        // The state is the one the server's answer brings while the reward window is open. For
        // ONGOING the dismissShown value is not checked, because the window is gone by then.
        State state;
        bool dismissShown;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {::QuestLog::REWARD, false, {"SubPageQuestCompleteCoinTransition"}},
        {::QuestLog::NEW, true, {"SubPageQuestCompleteCoinTransition"}},
        {::QuestLog::END, true, {"SubPageQuestCompleteCoinTransition"}},
        {::QuestLog::ONGOING, false, {"SubPageQuestDetailTransition"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        auto* coins =
            OpenView<SubPageQuestCompleteCoinView, SubPageQuestCompleteCoinTransition>(int32_t{1500});
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(coins->_textCoinReward->text(), "1,500");
        EXPECT_FALSE(coins->_buttonClose->gameObject()->activeSelf())
            << "hidden outside the tutorials until the answer";
        // Opening the window sends the state change by itself, without a click. It is taken from
        // the queue before the answer is played.
        auto sent = Next();
        ASSERT_TRUE(sent && sent->has_quest_log_state_change());
        SetLog(Log(c.state));
        Frames(6);
        EXPECT_EQ(Shown(), c.shown);
        // On ONGOING the coin window has been replaced by the sheet, so the coins pointer must not
        // be used any more.
        if (c.state != ::QuestLog::ONGOING) {
            EXPECT_EQ(coins->_buttonClose->gameObject()->activeSelf(), c.dismissShown);
        }
        controller->CloseAllImmediately();
    }

    // Dismissing a new quest asks for ONGOING, whose answer opens the new quest's sheet.
    auto* tokens = OpenView<SubPageQuestRewardTokenView, SubPageQuestRewardTokenTransition>(int64_t{3});
    ASSERT_NE(tokens, nullptr);
    EXPECT_EQ(tokens->_textDetail->text(),
              "WELL DONE!\nYOU ARE REWARDED WITH\n<color=#07dfff>3</color> UPGRADE TOKENS!");
    // Removes the request the token window sent on opening; otherwise it would be read below in
    // place of the one from the dismiss click.
    Drain();
    // The NEW answer brings out the dismiss button, which is hidden until then. Its loot of 0 out
    // of 4 is what the sheet must show at the end.
    SetLog(Log(::QuestLog::NEW, {{4, 0}}));
    tokens->_buttonClose->Click();
    auto sent = Next();
    ASSERT_TRUE(sent && sent->has_quest_log_state_change());
    EXPECT_EQ(sent->quest_log_state_change().quest_log_state(), ::QuestLog::ONGOING);
    SetLog(Log(::QuestLog::ONGOING, {{4, 0}}));
    Frames(6);
    EXPECT_EQ(Shown(), std::vector<std::string>{"SubPageQuestDetailTransition"});
    auto* detail = Top<SubPageQuestDetailView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->_textProgress->text(), "0/4") << "the sheet shows the header's log as it is now";
}

// The item window's share, answered by the server: the old picture goes, the overlay level of the share
// ends (the window's own, opened while its END is pending, stays), and the sheet opens once the capture
// lands, with the link and two blanks closing the subject.
TEST_F(QuestWindowsTest, TheItemWindowSharesItsPictureWithTheLinkFromTheServer) {
    const auto& Q = CraftingQuestTexts.quest;
    auto log = Log(::QuestLog::REWARD);
    log.mutable_avatar()->set_avatar_name("Acorn hat");
    SetLog(log);
    auto* view = OpenView<SubPageQuestCompleteAvatarRewardView, SubPageQuestCompleteAvatarRewardTransition>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->animator);
    EXPECT_EQ(view->animator->GetCurrentStateName(), "OpenRewardWindowCurrency");
    // The window's own END request is read first, so that the next request in the queue is the one
    // for the link.
    auto end = Next();
    ASSERT_TRUE(end && end->has_quest_log_state_change());
    // Counted after the window has opened, so its own pending level is included. The share must
    // add exactly one to this and take exactly one away.
    const int levels = shortAsset->LoadingCount();

    const auto picture = data.Path() / Q.questFile;
    // A leftover picture is put in place to show that it is deleted, and not shared in place of
    // the new capture.
    std::ofstream(picture) << "old";
    view->_buttonShare->Click();
    EXPECT_EQ(shortAsset->LoadingCount(), levels + 1);
    auto ask = Next();
    ASSERT_TRUE(ask && ask->has_referral_link());
    EXPECT_EQ(ask->referral_link().source(), ::Request_ReferralLink_Source_SHARE_REWARD_QUEST);

    Response link;
    link.mutable_referral_link()->set_short_link("http://x/r/7");
    Answer<std::string>(link, QMGameEvent::GAME_GET_REFERRAL_LINK);
    EXPECT_FALSE(std::filesystem::exists(picture)) << "the old picture goes first";
    EXPECT_EQ(shortAsset->LoadingCount(), levels);
    // Reads the records afresh on each call, so the same name serves before and after the sheet
    // opens.
    const auto shares = [this] { return recording->Share.Log().Records(); };
    EXPECT_TRUE(shares().empty()) << "no sheet before the capture lands";
    std::ofstream(picture) << "png";  // the capture lands
    // The share waits for the file to appear, so some time must run between writing it and looking
    // for the sheet.
    Run(0.3f);
    ASSERT_EQ(shares().size(), 1u);
    EXPECT_EQ(shares()[0]["title"], "Quillmoor");
    EXPECT_EQ(shares()[0]["subject"], std::string(Q.questSubject) + "http://x/r/7  ");
    // The text closes with one blank after the link, where the subject has two.
    EXPECT_EQ(shares()[0]["text"], std::string(Q.questText) + "http://x/r/7 ");
    EXPECT_NE(shares()[0]["file"].get<std::string>().find(Q.questFile), std::string::npos);
    EXPECT_EQ(Shown(), std::vector<std::string>{"SubPageQuestCompleteAvatarRewardTransition"});
}

TEST_F(QuestWindowsTest, TheForestTutorialsTokenWindowSendsNothingAndMovesItsStep) {
    header->SetCurrentTutorialLog(true, false, true);
    tutorial->SetCurrentTutorialState(TutorialState::T0_10_FOREST_ShowQuestRewardWindow);
    Frames(2);
    // Clears whatever the change of step has sent, leaving the queue to the token window.
    Drain();
    auto* tokens = OpenView<SubPageQuestRewardTokenView, SubPageQuestRewardTokenTransition>(int64_t{1});
    ASSERT_NE(tokens, nullptr);
    // In the tutorial no answer is awaited, so the dismiss button is there from the start.
    EXPECT_TRUE(tokens->_buttonClose->gameObject()->activeSelf());
    tokens->_buttonClose->Click();
    Frames(6);
    EXPECT_EQ(tutorial->CurrentTutorialState(), TutorialState::T0_11_FOREST_HighlightMenuUprage);
    // Reads on until 100 ms stay quiet. Other requests are allowed here; only a quest state change
    // would be wrong.
    while (auto request = server.NextRequest(std::chrono::milliseconds(100)))
        EXPECT_FALSE(request->has_quest_log_state_change());
}

TEST_F(QuestWindowsTest, TheGreenhouseCopyPlaysItsUpgradeWithoutTheServer) {
    header->SetCurrentTutorialLog(false, false, true);
    // One token is exactly the price the copy shows, and both balances are compared again at the
    // end to prove that the played upgrade spends nothing.
    world->CraftingTokenValue.SetValue(1);
    world->GoldValue.SetValue(200);
    Drain();
    auto model = std::make_shared<SubPageCraftingFurnitureViewModel>(
        SubPageCraftingFurnitureViewModel::Levels{}, SubPageCraftingFurnitureViewModel::Levels{},
        SubPageCraftingFurnitureViewModel::Levels{});
    auto* copy =
        OpenView<SubPageTutorialCraftingFurnitureView, SubPageTutorialCraftingFurnitureTransition>(model);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->_textLevel->text(), "Lv 1/8");
    EXPECT_EQ(copy->_textTokenNeed->text(), "1 Token");
    copy->_buttonCrafting->Click();
    Frames(4);
    auto* confirm = Top<SubPageCraftingFurnitureConfirmView>();
    ASSERT_NE(confirm, nullptr);
    // The click on close must leave the same confirm window on top, so the player cannot back out
    // at this point.
    confirm->_buttonClose->Click();
    Frames(4);
    EXPECT_EQ(Top<SubPageCraftingFurnitureConfirmView>(), confirm)
        << "the tutorial's upgrade can only be confirmed";
    confirm->_buttonConfirm->Click();
    Frames(8);
    auto* result = Top<SubPageRewardUpgradeView>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->_textDetail->text(),
              "YOUR POTTERY POTTER IS UPGRADED TO <color=#FFD012>LEVEL 2!</color>");
    EXPECT_TRUE(copy->Upgraded());
    EXPECT_EQ(copy->_textLevel->text(), "Lv 2/8");
    EXPECT_EQ(copy->_textTokenNeed->text(), "3 Token");
    EXPECT_EQ(copy->_textDescription->text(), "Increase number of pots on the rack to 6");
    // Level 2 of 8 fills a quarter of the bar: 2 / 8 = 0.25.
    EXPECT_FLOAT_EQ(copy->_imageFillLevel->fillAmount(), 0.25f);
    EXPECT_EQ(world->CraftingTokenValue.Value(), 1);
    EXPECT_EQ(world->GoldValue.Value(), 200);
    EXPECT_TRUE(NothingSent());
    // Closing the result moves the basic tutorial on, which the step machine reports.
    result->_buttonClose->Click();
    Frames(6);
    EXPECT_EQ(tutorial->CurrentTutorialState(), TutorialState::T18_GH_ShowRichmanCompleteUpgrade);
    auto sent = Next();
    ASSERT_TRUE(sent && sent->has_analytics());
    // The upgraded copy's own button no longer answers.
    copy->_buttonCrafting->Click();
    Frames(4);
    // The confirm window does not come up a second time, so the played upgrade cannot be repeated
    // from the same copy.
    EXPECT_EQ(Top<SubPageCraftingFurnitureConfirmView>(), nullptr);
}

TEST_F(QuestWindowsTest, TheQuestCopyKeepsItsRowWhileTheResultSaysLevelOne) {
    header->SetCurrentTutorialLog(true, false, true);
    auto model = std::make_shared<SubPageCraftingFurnitureViewModel>(
        SubPageCraftingFurnitureViewModel::Levels{}, SubPageCraftingFurnitureViewModel::Levels{},
        SubPageCraftingFurnitureViewModel::Levels{});
    auto* copy =
        OpenView<SubPageTutorialCraftingQuestFurnitureView, SubPageTutorialCraftingQuestFurnitureTransition>(
            model);
    ASSERT_NE(copy, nullptr);
    // Fires the confirmation directly on the copy's subject, so the result window opens without a
    // confirm window in between.
    copy->ConfirmSubject().OnNext(0);
    Frames(6);
    auto* result = Top<SubPageRewardUpgradeView>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->_textDetail->text(),
              "YOUR SHIELD OF BRAVERY IS UPGRADED TO <color=#FFD012>LEVEL 1!</color>");
    // The row stays at level 0 although the result has just announced level 1; this copy does not
    // advance its own display.
    EXPECT_EQ(copy->_textLevel->text(), "Lv 0/10");
    EXPECT_EQ(copy->CurrentGroup(), Domain::Environment::CraftingFurnitureTypeEnum::QUEST);
}

TEST_F(QuestWindowsTest, TheTutorialSheetMovesOnOnlyAtItsStep) {
    header->SetCurrentTutorialLog(true, false, true);
    // Each pair is the step the sheet is opened in and the step expected after closing it. The
    // first moves on to T0_5, while the second names the same step twice because closing must
    // change nothing there.
    for (const auto& [step, after] :
         {std::pair{TutorialState::T0_4_FOREST_OpenQuestWindow, TutorialState::T0_5_FOREST_MoveToNextMobEnv},
          std::pair{TutorialState::T0_9_FOREST_CollectLootAndFert,
                    TutorialState::T0_9_FOREST_CollectLootAndFert}}) {
        SCOPED_TRACE(static_cast<int>(step));
        tutorial->SetCurrentTutorialState(step);
        Frames(2);
        // Closes anything already open once the step is set, so that the sheet opened next is the
        // only window.
        controller->CloseAllImmediately();
        auto* sheet = OpenView<SubPageTutorialQuestDetailView, SubPageTutorialQuestDetailTransition>();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->_textDetail->text(), CraftingQuestTexts.quest.sheet);
        sheet->_buttonClose->Click();
        Frames(6);
        EXPECT_EQ(tutorial->CurrentTutorialState(), after);
        // The sheet closes in both cases, whether or not the step moves.
        EXPECT_EQ(Top<SubPageTutorialQuestDetailView>(), nullptr);
        controller->CloseAllImmediately();
    }
}

}  // namespace
