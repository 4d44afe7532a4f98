/*
 * Runs the invite page and its reward windows from button press to final effect: a request to a
 * scripted server, an answer or broadcast event, then a share, an opened link or a new window.
 * Recording services take the place of the real share sheet and link opener, so what would leave
 * the program can be read back. The event center, link queue, service registry and settings store
 * are shared by the whole process, so they are set up and cleared around each test. World values
 * are written before a window is opened on them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "foundation/Culture.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/Registry.h"
#include "services/local/LoggingShareSheet.h"
#include "services/recording/RecordingLinkOpener.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shop/ItemIconForSetSplitBoxView.h"
#include "social/ChatSubPageTransitions.h"
#include "social/InviteRewardWindows.h"
#include "social/ReferralLinkQueue.h"
#include "tests/foundation/TempFolder.h"
#include "tests/shop/ShopOffers.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "tests/support/WindowsWorld.h"
#include "world/GameController.h"

namespace {

using std::chrono::milliseconds;

// Builds a reward with the given number of hats, with ids counting from 1, and a skin if asked
// for. The name is in mixed case, which lets a test see that the window turns it into capitals.
Domain::CreateAvatar::CreateAvatarSet Set(int items, bool skin) {
    Domain::CreateAvatar::CreateAvatarSet set;
    for (int i = 0; i < items; ++i)
        set.AvatarItems.push_back(shoptest::Item(Domain::Enums::ItemType::Hat, i + 1));
    if (skin) set.AvatarSkin = shoptest::Skin();
    set.SetName = "Spring Set";
    set.SetDescription = "Flowers for everyone";
    return set;
}

class InviteRewardsTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    // The order matters: leftovers from an earlier test are cleared first, the settings store and
    // social file exist before the services start, and pop-ups and sub-pages are registered before
    // a test opens one.
    void SetUp() override {
        EventCenter::ResetForTests();
        Social::ReferralLinkQueue::ResetForTests();
        engine::SettingsStore::OpenDefault(data.Path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the services are started with its path.
        std::ofstream(data.Path() / "social.json")
            << R"({"appId": "4242", "messengerShareAddress": "messenger://share"})";
        config.DataFolder = data.Path();
        config.SocialGraphFile = data.Path() / "social.json";
        recording.emplace(services::Registry::StartRecording(config));
        RegisterCommonPopups(Folder);
        RegisterChatSubPages(Folder);
        world = GameController::Instance();
        ASSERT_TRUE(world);
        world->ReferralRewardForFriend = 500;
        Frames(1);
        socket = testsupport::ConnectedSocket(scene, server);
        ASSERT_TRUE(socket) << "no connection to the scripted server";
    }
    // Undoes SetUp, letting go of the recording handles before the registry is stopped and closing
    // the settings store last.
    void TearDown() override {
        recording.reset();
        services::Registry::Stop();
        Social::ReferralLinkQueue::ResetForTests();
        EventCenter::ResetForTests();
        engine::SettingsStore::CloseDefault();
    }
    // Opens the window with the given data and runs six frames before asking for its page. Returns
    // null if the window did not open, has no page yet or lacks the wanted view, so callers assert
    // on the result.
    template <class View, class Screen, class... Data>
    View* OpenView(Data&&... data) {
        auto screen = Windows::Open<Screen>(std::forward<Data>(data)...);
        Frames(6);
        auto* instance = screen ? screen->PageInstance() : nullptr;
        return instance ? instance->template GetComponent<View>() : nullptr;
    }
    // Writes the referral state into the world before opening the page, so each call shows its own
    // numbers.
    SubPageFriendListInviteFacebookView* OpenInvite(int count, int64_t maximum, bool taken) {
        world->UserReferralCount = count;
        world->ReferralCountMax = maximum;
        world->RewardReferralStatue = taken;
        return OpenView<SubPageFriendListInviteFacebookView, SubPageFriendListFacebookInviteTransition>();
    }
    // Three frames let a press get as far as the socket, then the server is asked in real time. An
    // empty result means nothing came within the timeout, which some tests expect.
    std::optional<Request> Next(milliseconds timeout = milliseconds(1000)) {
        testsupport::StepFrames(scene, 3, 0.02f);
        return server.NextRequest(timeout);
    }
    // Answers one link request and steps until no asker is waiting, for at most 2000 ms. When two
    // are waiting, the first call cannot reach zero and runs for that whole time before it
    // returns.
    void Link(const std::string& link) {
        Response response;
        response.mutable_referral_link()->set_short_link(link);
        server.Send(response);
        testsupport::StepUntil(
            scene, [] { return Social::ReferralLinkQueue::Waiting() == 0; }, milliseconds(2000));
        Frames(2);
    }
    std::vector<nlohmann::json> Shares() const { return recording->Share.Log().Records(); }

    testing_support::TempFolder data;
    services::Configuration config;
    // Optional because the services exist only between SetUp and TearDown, which fills and empties
    // it.
    std::optional<services::RecordingServices> recording;
    GameController* world = nullptr;
    SocketConnect* socket = nullptr;
    testsupport::ScriptedGameServer server;
};

TEST_F(InviteRewardsTest, ProgressFillsByTheCountAndTheClaimWorksOnlyOnAFullSetNotYetTaken) {
    // One row of the table: the state put into the world, then the text, bar and claim expected
    // from it. The bar is count divided by maximum, held at 1: 3 of 5 gives 0.6, and 7 of 5 would
    // be 1.4 but stays at 1. The claim needs the two numbers to be equal and the reward not yet
    // taken, so 7 of 5 is refused.
    struct Case {
        int count;
        int64_t maximum;
        bool taken;
        std::string text;
        float fill;
        bool claimable;
    };
    const std::vector<Case> cases{
        {3, 5, false, "3/5", 0.6f, false}, {5, 5, false, "5/5", 1, true}, {5, 5, true, "Completed", 1, false},
        {0, 0, false, "0/0", 0, true},  // a maximum of 0: no division, an empty bar
        {7, 5, false, "7/5", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " taken " + std::to_string(c.taken));
        auto* page = OpenInvite(c.count, c.maximum, c.taken);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->_progressText->text(), c.text);
        EXPECT_FLOAT_EQ(page->_progressImage->fillAmount(), c.fill);
        EXPECT_EQ(page->CanClaim(), c.claimable);
        EXPECT_EQ(page->IsNoticePulsing(), c.claimable);
        EXPECT_EQ(page->_rewardNotice->gameObject()->activeSelf(), c.claimable);
        // The amount is right-aligned in ten places: seven spaces and then 500.
        EXPECT_EQ(page->_rewardTexts[0]->text(), "+       500");
        page->_buttonClaim->Click();
        // The button is pressed even where it must do nothing. The wait is cut to 150 ms because
        // three of the five cases expect silence and use it up.
        auto request = Next(milliseconds(150));
        EXPECT_EQ(request.has_value(), c.claimable);
        if (request) {
            EXPECT_EQ(request->payload_case(), Request::kReferralReward);
        }
        Windows::CloseTop();
        Frames(6);
        // A claim that went out opened a loading level, and no answer comes here to end it. The
        // other cases opened none, so there is nothing to end.
        if (c.claimable) LoadingShortTransition::EndLoading();
    }
}

TEST_F(InviteRewardsTest, TheInviteButtonsHandTheLinkToTheShareSheetOrTheMessengerEncoded) {
    auto* page = OpenInvite(3, 5, false);
    ASSERT_TRUE(page);
    page->_buttonInvite->Click();
    auto request = Next();
    ASSERT_TRUE(request);
    ASSERT_EQ(request->payload_case(), Request::kReferralLink);
    EXPECT_EQ(request->referral_link().source(), Request_ReferralLink_Source_FRIEND_LIST_INVITE);
    EXPECT_TRUE(LoadingShortTransition::IsLoading());
    Link("http://127.0.0.1:9/invite/7");
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    ASSERT_EQ(Shares().size(), 1u);
    EXPECT_EQ(Shares()[0]["title"], "Quillmoor");
    EXPECT_EQ(Shares()[0]["subject"], "http://127.0.0.1:9/invite/7 Check out my life in Quillmoor! ");
    EXPECT_EQ(Shares()[0]["text"], "http://127.0.0.1:9/invite/7 Come and join me! ");

    // The same page asks again but under another source, and the answer must go to the messenger
    // and not to the share sheet. That is why the number of shares stays at 1.
    page->_buttonMessengerInvite->Click();
    request = Next();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->referral_link().source(), Request_ReferralLink_Source_FRIEND_LIST_MESSENGER);
    Link("http://x/i?a=1&b=2 c");
    EXPECT_EQ(Shares().size(), 1u);
    ASSERT_EQ(recording->Links.Addresses().size(), 1u);
    // The link is percent-encoded before it is placed in the address. Left as it is, its "&b=2"
    // would read as a parameter of the messenger address instead of part of the link. The front
    // part and the 4242 come from the social file written in SetUp.
    EXPECT_EQ(recording->Links.Addresses()[0],
              "messenger://share?link=http%3A%2F%2Fx%2Fi%3Fa%3D1%26b%3D2%20c&app_id=4242");
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
}

TEST_F(InviteRewardsTest, TheClaimedSetOpensItsWindowLaidOutByTheSharedRowsAndItsShareCapturesFirst) {
    auto* page = OpenInvite(5, 5, false);
    ASSERT_TRUE(page);
    page->_buttonClaim->Click();
    ASSERT_TRUE(Next());
    // The event stands in for the server's answer to the claim. It must end the loading, mark the
    // reward as taken so that it cannot be claimed twice, and bring up the reward window.
    EventCenter::Broadcast(QMGameEvent::GAME_GET_REFERRAL_REWARD, Set(4, true));
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    EXPECT_TRUE(world->RewardReferralStatue);
    EXPECT_FALSE(page->CanClaim());
    Frames(10);
    // The event opened this window, not the test, so it is looked up as the current pop-up.
    auto* screen = PopupController::Instance()->CurrentPopupTransition().get();
    ASSERT_TRUE(screen);
    auto* reward = screen->PageInstance()->GetComponent<SubPageFriendListReferralRewardSetView>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->_setNameText->text(), "SPRING SET");
    EXPECT_TRUE(reward->OpeningPlayed());
    EXPECT_EQ(reward->animator->GetCurrentStateName(), "OpenRewardWindowCurrency");
    // Four items and a skin: a box of three, then a two-slot box with the fourth item and the skin.
    auto* grid = reward->_gridGroup->transform();
    ASSERT_EQ(grid->childCount(), 2);
    EXPECT_EQ(grid->GetChild(0)->gameObject()->GetComponent<ItemIconForSetSplitBoxView>()->imageItems.size(),
              3u);
    EXPECT_EQ(grid->GetChild(1)->gameObject()->GetComponent<ItemIconForSetSplitBoxView>()->imageItems.size(),
              2u);

    // Two askers in a row: the page's invite and the reward's share each get their own answer.
    page->_buttonInvite->Click();
    reward->_buttonShare->Click();
    ASSERT_TRUE(Next());
    auto share = Next();
    ASSERT_TRUE(share);
    EXPECT_EQ(share->referral_link().source(), Request_ReferralLink_Source_SHARE_REWARD_INVITE);
    Link("http://l/1");
    Link("http://l/2");
    // Both links have arrived, yet there is one share: the reward's share also waits for its
    // picture.
    ASSERT_EQ(Shares().size(), 1u);
    EXPECT_EQ(Shares()[0]["text"], "http://l/1 Come and join me! ");
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    // Writes the capture file by hand. Once it is there, the waiting share goes out with the
    // second link and the file's path.
    std::ofstream(data.Path() / "ShareReward.png") << "png";
    Frames(10);
    ASSERT_EQ(Shares().size(), 2u);
    EXPECT_EQ(Shares()[1]["subject"],
              "Check out the reward I got in Quillmoor! Come join me now! http://l/2 ");
    EXPECT_NE(Shares()[1]["file"].get<std::string>().find("ShareReward.png"), std::string::npos);
}

TEST_F(InviteRewardsTest, RewardBoxesFollowTheSetRowsAndTheOpeningAlwaysPlays) {
    struct Case {
        int items;
        bool skin;
        std::vector<size_t> slots;
    };
    // Slots are the items plus one for a skin, filled three to a box with the rest in the last: 4
    // and a skin make 5, so 3 and 2, while a skin alone makes a single box of one.
    const std::vector<Case> cases{{4, true, {3, 2}}, {5, true, {3, 3}}, {3, false, {3}}, {0, true, {1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + (c.skin ? " and a skin" : ""));
        auto* reward =
            OpenView<SubPageFriendListReferralRewardSetView, SubPageFriendListReferralRewardSetTransition>(
                Set(c.items, c.skin));
        ASSERT_TRUE(reward);
        Frames(6);
        auto* grid = reward->_gridGroup->transform();
        std::vector<size_t> slots;
        for (int i = 0; i < grid->childCount(); ++i) {
            auto* child = grid->GetChild(i)->gameObject();
            // Boxes that are switched off are left out, so the comparison covers what the player
            // would see.
            if (child->activeSelf())
                slots.push_back(child->GetComponent<ItemIconForSetSplitBoxView>()->imageItems.size());
        }
        EXPECT_EQ(slots, c.slots);
        EXPECT_TRUE(reward->OpeningPlayed());
        Windows::CloseTop();
        Frames(6);
    }
}

TEST_F(InviteRewardsTest, CoinWindowsShowTheAmountInTheLocalesGrouping) {
    auto* coins =
        OpenView<SubPageFriendListAcceptingCoinRewardView, SubPageFriendListAcceptingCoinRewardTransition>(
            std::optional<int32_t>(12500));
    ASSERT_TRUE(coins);
    // The grouping applies both to the amount and to the number inside the sentence below.
    EXPECT_EQ(coins->_amountText->text(), "+12,500");
    EXPECT_EQ(coins->_detailText->text(),
              "YOU HAVE RECEIVED 12,500 COINS FROM YOUR FRIENDS ACCEPTING YOUR INVITE!");
    Windows::CloseTop();
    Frames(6);
    // Queued by name without data, as the sign-in road does: the coins waiting.
    world->ReferralRewardCoinAmount = 700;
    // An empty optional makes the window take its amount from the world, which is why 700 is set
    // first. Below a thousand there is no separator.
    coins =
        OpenView<SubPageFriendListAcceptingCoinRewardView, SubPageFriendListAcceptingCoinRewardTransition>(
            std::optional<int32_t>());
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->_amountText->text(), "+700");
    Windows::CloseTop();
    Frames(6);

    // The daily window takes a whole batch instead of a number and shows its total with the same
    // grouping.
    Domain::Friend::FacebookFriendCoinBatch batch;
    batch.FBBatchTotalCoin = 1500;
    auto* daily = OpenView<SubPageFriendListCoinBatchRewardView, SubPageFriendListCoinBatchRewardTransition>(
        std::optional<Domain::Friend::FacebookFriendCoinBatch>(batch));
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->_amountText->text(), "+1,500");
}

}  // namespace
