#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "social/FriendListCells.h"
#include "social/FriendWindowLinks.h"
#include "social/SubPageFriendListFacebookOnlyView.h"
#include "social/SubPageFriendListView.h"
#include "social/SubPageFriendListViewModel.h"
#include "tests/social/FriendFixture.h"

namespace {

using namespace testsupport;
using Action = Domain::Friend::FacebookFriendActionEnum;
using Type = FriendListSelectType;

TEST(FriendListOrderTest, GameAndSocialOrders) {
    Utils::Culture::SetLocale("en_US");
    struct Case {
        const char* what;
        FriendEntries in;
        std::vector<uint64_t> game, social;
    };
    const std::vector<Case> cases{
        {"unread above requests",
         {Entry(1, "a", {.inbound = true}), Entry(2, "b", {.unread = true})},
         {2, 1},
         {2, 1}},
        {"offline unread above online read",
         {Entry(1, "a", {.online = true}), Entry(2, "b", {.unread = true})},
         {2, 1},
         {2, 1}},
        {"requests above online",
         {Entry(1, "a", {.online = true}), Entry(2, "b", {.inbound = true})},
         {2, 1},
         {1, 2}},
        {"alice before Bob", {Entry(1, "Bob"), Entry(2, "alice")}, {2, 1}, {2, 1}},
        {"Anna and anna keep their order", {Entry(1, "anna"), Entry(2, "Anna")}, {1, 2}, {1, 2}},
        {"placeholder last though online",
         {Entry(0, "Invite Friends", {.online = true}), Entry(5, "zed")},
         {0, 5},
         {5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SubPageFriendListViewModel model({}, c.in, c.in);
        EXPECT_EQ(Ids(model.AllFriendList()), c.game);
        EXPECT_EQ(Ids(model.AllFacebookFriendList()), c.social);
        // The view models stay in the order they were made, one per entry.
        ASSERT_EQ(model.AllFriendViewModelList().size(), c.in.size());
    }
    Utils::Culture::SetLocale({});
}

TEST(FriendListOrderTest, MergesReplaceSlotsAppendNewcomersAndResort) {
    Utils::Culture::SetLocale("en_US");
    auto bob = Entry(2, "Bob");
    SubPageFriendListViewModel model({}, {Entry(1, "alice"), bob}, {});

    // A newcomer: appended, its view model last, nothing updated; the entries re-sorted.
    EXPECT_FALSE(model.UpdateAllFriend({Entry(3, "Aaron")}));
    EXPECT_EQ(Ids(model.AllFriendList()), (std::vector<uint64_t>{3, 1, 2}));
    EXPECT_EQ(model.AllFriendViewModelList().back()->UserId(), 3u);

    // A known user: the slot takes the newer object, the view model takes its values, the social name stays.
    auto bobModel = model.ReturnAllFriendViewMode(*bob);
    ASSERT_TRUE(bobModel);
    auto newer = Entry(2, "Bob", {.online = true, .inbound = true});
    newer->UserFacebookName = "renamed";
    EXPECT_TRUE(model.UpdateAllFriend({newer}));
    EXPECT_EQ(model.AllFriendList().front(), newer);  // a received request now sorts first
    EXPECT_TRUE(bobModel->IsInboundRequest().Value());
    EXPECT_TRUE(bob->IsOnline.Value());  // the view model's own entry took the values
    EXPECT_EQ(bobModel->UserFacebookName().Value(), "FB Bob");
    EXPECT_EQ(model.AllFriendViewModelList().size(), 3u);

    // An empty update still re-sorts two or more entries, so changes made in place take effect.
    model.AllFriendList()[1]->IsUnRead.SetValue(true);
    const uint64_t flagged = model.AllFriendList()[1]->FriendProfile->UserUniqueId();
    EXPECT_FALSE(model.UpdateAllFriend({}));
    EXPECT_EQ(model.AllFriendList().front()->FriendProfile->UserUniqueId(), flagged);

    // One entry is never re-sorted (nothing to order), and a removal touches only the game list.
    SubPageFriendListViewModel single({}, {Entry(9, "x")}, {Entry(9, "x"), Entry(0, "Invite Friends")});
    EXPECT_TRUE(single.UpdateAllFriend({Entry(9, "x", {.unread = true})}));
    single.RemoveFriend(9);
    single.RemoveFriend(404);
    EXPECT_TRUE(single.AllFriendList().empty());
    EXPECT_TRUE(single.AllFriendViewModelList().empty());
    EXPECT_EQ(Ids(single.AllFacebookFriendList()), (std::vector<uint64_t>{9, 0}));
    EXPECT_EQ(single.AllFacebookFriendViewModelList().size(), 2u);
    Utils::Culture::SetLocale({});
}

class FriendModelTest : public FriendFixture {};

TEST_F(FriendModelTest, CoinActionsFollowTheInjectedClock) {
    world->FbCoinRecvDailyLimit = 5;
    const int64_t t = now.count();
    // Collected today; the last gift sent 24 h ago: GIFTBACK; 23 h ago: SENT.
    EXPECT_EQ(Entry(4, "g", {}, t - 60, t - 24 * 3600)->ReturnAction(), Action::GIFTBACK);
    EXPECT_EQ(Entry(4, "g", {}, t - 60, t - 23 * 3600)->ReturnAction(), Action::SENT);
    EXPECT_EQ(Entry(4, "g", {}, 0, 0, 30)->ReturnAction(), Action::COLLECT);
    EXPECT_EQ(Entry(0, "Invite Friends")->ReturnAction(), Action::INVITE);
}

TEST_F(FriendModelTest, AcceptAndRejectSendAndEachLevelEndsOnce) {
    auto asking = Entry(21, "Cara", {.inbound = true});
    auto model = std::make_shared<AllFriendListViewModel>(asking);
    model->OnClickAcceptRequest();
    auto add = Next();
    ASSERT_TRUE(add && add->has_friend_add());
    EXPECT_EQ(add->friend_add().friend_user_id(), 21u);
    EXPECT_EQ(Loading(), 1);

    // A private message meanwhile is an update of another kind of news: it ends no level.
    Response pm;
    pm.mutable_pm_recv()->mutable_pm()->set_pm_message("hi");
    Answer(pm);
    EXPECT_EQ(Loading(), 1);
    // The friend-list update comes first and ends the level; the add result after it ends none.
    Response update;
    update.mutable_friend_list_update()->set_friend_list_type(::FRIEND);
    Answer(update);
    EXPECT_EQ(Loading(), 0);
    Response added;
    added.mutable_friend_add()->set_success(true);
    added.mutable_friend_add()->set_friend_user_id(21);
    Answer(added);
    EXPECT_EQ(Loading(), 0);
    EXPECT_EQ(Social::PendingFriendRequests::Count(), 0);

    model->OnClickRejectRequest();
    auto remove = Next();
    ASSERT_TRUE(remove && remove->has_friend_remove());
    EXPECT_EQ(remove->friend_remove().friend_user_id(), 21u);
    EXPECT_EQ(Loading(), 1);
    EXPECT_EQ(Social::PendingFriendRemovals::Count(), 1);
    EndAllLoading();
}

class FriendWindowTest : public FriendFixture {
protected:
    SubPageFriendListView* OpenList() {
        auto screen =
            Windows::Open<SubPageFriendListTransition>(world->SubjectForOpenFriendList().AsObserver());
        Frames(4);
        return ViewOf<SubPageFriendListView>(screen);
    }
    void FinishFacebookRoutine() {
        for (int i = 0; i < 30; ++i) Frames(1);
    }
    long CoinRewardsShown() const {
        const auto names = Shown();
        return std::count(names.begin(), names.end(), "SubPageFriendListCoinBatchRewardTransition");
    }
};

TEST_F(FriendWindowTest, CountsNoticeAndTheRequestsTab) {
    world->UserFriendList = {Entry(1, "On", {.online = true}), Entry(2, "Off")};
    auto* view = OpenList();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->CurrentFriendType(), Type::AllFriend);
    EXPECT_EQ(view->_textCount->text(), "1/2 Online");
    EXPECT_FALSE(view->_noFriendNotice->activeSelf());
    EXPECT_FALSE(view->_buttonReceivedRequest->gameObject()->activeSelf());
    EXPECT_EQ(view->_listAllFriend->numberOfCells(), 2);
    CloseAll();

    world->UserFriendList.clear();
    view = OpenList();
    EXPECT_EQ(view->_textCount->text(), "0/0 Online");
    EXPECT_TRUE(view->_noFriendNotice->activeSelf());
    // The first request shows the tab button.
    view->ListenerUpdateFriendList({Entry(3, "Asker", {.inbound = true})});
    EXPECT_TRUE(view->_buttonReceivedRequest->gameObject()->activeSelf());
    Click(view->_buttonReceivedRequest);
    EXPECT_EQ(view->CurrentFriendType(), Type::ReceivedRequest);
    EXPECT_EQ(view->_listReceivedRequest->numberOfCells(), 1);
    auto* cell = dynamic_cast<Parts::FriendList::AllFriendListItemView*>(
        view->_listReceivedRequest->activeCellViews().at(0).Get());
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->_groupRequest->activeSelf());
    // Accepting the last request: the update makes a friend, the window goes back to the friends tab.
    view->ListenerUpdateFriendList({Entry(3, "Asker", {.online = true})});
    EXPECT_EQ(view->CurrentFriendType(), Type::AllFriend);
    EXPECT_FALSE(view->_buttonReceivedRequest->gameObject()->activeSelf());
    EXPECT_EQ(view->_textCount->text(), "1/1 Online");
    // The selected tab pressed again does not reload: a reload would bind the cell's name again.
    auto* shown = dynamic_cast<Parts::FriendList::AllFriendListItemView*>(
        view->_listAllFriend->activeCellViews().at(0).Get());
    ASSERT_TRUE(shown);
    shown->_textNameFriend->SetText("marker");
    Click(view->_buttonAllFriend);
    EXPECT_EQ(shown->_textNameFriend->text(), "marker");
    EXPECT_EQ(Ids(view->ViewModel()->AllFriendList()), (std::vector<uint64_t>{3}));
}

TEST_F(FriendWindowTest, TheSocialTabLinkPromptCountsAndBatches) {
    world->FbCoinRecvDailyLimit = 5;
    world->FbCoin = 10;
    world->UserFacebookFriendList = {Entry(11, "A"), Entry(12, "B"), Entry(13, "C"), Placeholder()};
    auto* view = OpenList();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->_textLinkPrompt->text(),
              "Login with Facebook to get up to <color=#FFE017>50</color> free coins daily from your "
              "Facebook friends!");
    Click(view->_buttonFacebookFriend);
    FinishFacebookRoutine();
    EXPECT_TRUE(view->_groupLink->activeSelf());
    EXPECT_FALSE(view->_groupFacebookFriend->activeSelf());
    EXPECT_EQ(Loading(), 0);

    // Linked (a numeric social id): the list, "3 Friends" for three and the placeholder, every cell 57 high.
    world->CurrentUserProfile->FacebookUid = "1234";
    world->CurrentUserProfile->FacebookUrl.SetValue("http://127.0.0.1:1/none.png");
    EXPECT_FALSE(view->_groupLink->activeSelf());
    EXPECT_TRUE(view->_groupFacebookFriend->activeSelf());
    EXPECT_EQ(view->_textCount->text(), "3 Friends");
    EXPECT_EQ(view->GetCellViewSize(*view->_listFacebookFriend, 0), 57.0f);

    // A game-friend update on the social tab changes neither the model nor the tab buttons.
    view->ListenerUpdateFriendList({Entry(30, "Asker", {.inbound = true})});
    EXPECT_TRUE(view->ViewModel()->AllFriendList().empty());
    EXPECT_FALSE(view->_buttonReceivedRequest->gameObject()->activeSelf());

    // A batch of 0 coins closes its level and opens no reward window.
    LoadingShortTransition::StartLoading(true);
    view->ListenerFbCoinBatch({{Entry(11, "A")}, 0, 0});
    EXPECT_EQ(Loading(), 0);
    EXPECT_EQ(CoinRewardsShown(), 0);
    LoadingShortTransition::StartLoading(true);
    view->ListenerFbCoinBatch({{}, 0, 30});
    EXPECT_EQ(CoinRewardsShown(), 1);
    // On another tab a batch only closes the overlay.
    Click(view->_buttonAllFriend);
    LoadingShortTransition::StartLoading(true);
    view->ListenerFbCoinBatch({{Entry(99, "New")}, 0, 30});
    EXPECT_EQ(Loading(), 0);
    EXPECT_EQ(CoinRewardsShown(), 1);
    EXPECT_EQ(view->ViewModel()->AllFacebookFriendList().size(), 4u);
}

TEST_F(FriendWindowTest, LinkPromptMultipliesInSixtyFourBitsAndLinkAnswersQueueTheBonus) {
    world->FbCoinRecvDailyLimit = std::numeric_limits<int32_t>::max();
    world->FbCoin = 4;
    auto* view = OpenList();
    ASSERT_TRUE(view);
    EXPECT_NE(view->_textLinkPrompt->text().find(">8589934588<"), std::string::npos)
        << view->_textLinkPrompt->text();

    // A failed collect changes nothing; a good one sets the balance.
    ::Response_FbCoinRecv recv;
    recv.set_success(false);
    recv.set_user_coin(900);
    view->ListenerFbCoinRecv(recv);
    EXPECT_EQ(world->GoldValue.Value(), 0);
    recv.set_success(true);
    view->ListenerFbCoinRecv(recv);
    EXPECT_EQ(world->GoldValue.Value(), 900);

    // A link answer of 0 coins only ends the level; one above 0 stores the link and queues the bonus.
    LoadingShortTransition::StartLoading(true);
    view->ListenerGameSettingLinkResult({0, "55", "http://x/p.png"});
    EXPECT_EQ(Loading(), 0);
    EXPECT_EQ(world->CurrentUserProfile->FacebookUid, "");
    LoadingShortTransition::StartLoading(true);
    view->ListenerGameSettingLinkResult({500, "55", "http://x/p.png"});
    Frames(4);
    EXPECT_EQ(world->GoldValue.Value(), 500);
    EXPECT_EQ(world->CurrentUserProfile->FacebookUrl.Value(), "http://x/p.png");
    EXPECT_EQ(Shown().back(), "SubPageBonusFacebookLinkTransition");
}

TEST_F(FriendWindowTest, OpeningTwiceBuildsTwoModelsOverTheCurrentListsAndReportsThroughOneSubject) {
    std::vector<bool> reports;
    auto sub = world->SubjectForOpenFriendList().Subscribe([&](const bool& v) { reports.push_back(v); });
    world->UserFriendList = {Entry(1, "a")};
    auto* first = OpenList();
    ASSERT_TRUE(first);
    auto firstModel = first->ViewModel();
    CloseAll();
    world->UserFriendList.push_back(Entry(2, "b"));
    auto* second = OpenList();
    ASSERT_TRUE(second);
    EXPECT_NE(second->ViewModel(), firstModel);
    EXPECT_EQ(second->ViewModel()->AllFriendList().size(), 2u);
    CloseAll();
    // The social-only list, queued by name as the start-of-play windows are, reports through the same one.
    Windows::OpenByName("SubPageFriendListFacebookOnlyTransition");
    Frames(10);
    // Each binding told the subject it opened.
    EXPECT_EQ(std::count(reports.begin(), reports.end(), true), 3);
    sub.Dispose();
}

TEST_F(FriendWindowTest, TheSocialOnlyListClosedDuringItsShortWaitLeavesNoLoadingLevel) {
    Windows::OpenByName("SubPageFriendListFacebookOnlyTransition");
    Frames(2);
    ASSERT_EQ(Loading(), 1);  // the 0.1 s wait's level
    Windows::CloseTop();
    Frames(20);
    EXPECT_EQ(Loading(), 0);
}

TEST_F(FriendWindowTest, TheSocialOnlyListShowsTheLinkGroupOrTheListWithCellsOf57) {
    world->UserFacebookFriendList = {Entry(11, "A"), Entry(12, "B"), Placeholder()};
    Windows::OpenByName("SubPageFriendListFacebookOnlyTransition");
    Frames(4);
    auto screen = controller->GetTransition<SubPageFriendListFacebookOnlyTransition>();
    auto* view = ViewOf<SubPageFriendListFacebookOnlyView>(screen);
    ASSERT_TRUE(view);
    FinishFacebookRoutine();
    EXPECT_TRUE(view->_groupLink->activeSelf());
    EXPECT_FALSE(view->_groupList->activeSelf());
    EXPECT_EQ(Loading(), 0);
    // The link answer: the profile takes the uid and address, the list shows, the bonus is queued.
    LoadingShortTransition::StartLoading(true);
    view->ListenerGameSettingLinkResult({500, "4321", "http://127.0.0.1:1/p.png"});
    Frames(4);
    EXPECT_EQ(Loading(), 0);
    EXPECT_FALSE(view->_groupLink->activeSelf());
    EXPECT_TRUE(view->_groupList->activeSelf());
    EXPECT_EQ(view->_textCount->text(), "2 Friends");
    EXPECT_EQ(view->_list->numberOfCells(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(view->GetCellViewSize(*view->_list, i), 57.0f);
    EXPECT_EQ(Shown().back(), "SubPageBonusFacebookLinkTransition");
    // One batch answer: one reward window, one level closed.
    LoadingShortTransition::StartLoading(true);
    world->FacebookFriendCoinBatchSubject.OnNext({{Entry(11, "A")}, 0, 20});
    EXPECT_EQ(CoinRewardsShown(), 1);
    EXPECT_EQ(Loading(), 0);
}

}  // namespace
