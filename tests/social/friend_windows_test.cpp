/*
 * Opens the friend search, profile, confirmation and bonus windows, builds list cells on their
 * own, and checks both what they show and which requests reach a scripted server. A test fills the
 * shared world first, opens a window through its transition, presses buttons or hands the view an
 * answer, then steps frames, because rows, debounces and photos take time to come through. Reading
 * a request takes it off the queue, so the order of reads matters. Loading levels are counted
 * across windows, so tests that leave one open end it themselves.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Texture2D.h"
#include "engine/pool/ObjectPool.h"
#include "foundation/RuntimeUtils.h"
#include "social/FriendListCells.h"
#include "social/FriendWindowLinks.h"
#include "social/SocialSubPageTransitions.h"
#include "social/SubPageBonusFacebookLinkView.h"
#include "social/SubPageFriendConfirmView.h"
#include "social/SubPageFriendProfileView.h"
#include "social/SubPageFriendSearchView.h"
#include "tests/social/FriendFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using namespace testsupport;
using Parts::FriendList::AllFriendListItemView;

// Starts a test with the search page already open. Terms go in through Type and are read back from
// the server through Searches.
class FriendSearchTest : public FriendFixture {
protected:
    void SetUp() override {
        FriendFixture::SetUp();
        auto screen = Open<SubPageSearchFriendsTransition>();
        view = ViewOf<SubPageFriendSearchView>(screen);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use view
        // without checking it again.
        ASSERT_TRUE(view);
    }
    // Sets the whole text at once, then runs 0.02 s frames until the pause is covered. A pause of
    // 0.25 takes 13 frames, or 0.26 s, which is past the 0.2 s debounce; a pause of 0.05 takes
    // three frames, or 0.06 s, and stays inside it.
    void Type(const std::string& text, float pause) {
        view->_inputField->SetText(text);
        for (float t = 0; t < pause; t += 0.02f) scene.Step(0.02f);
    }
    // Returns the terms in the order they arrived and empties the queue: it reads until 100 ms
    // pass without a request and drops requests of other kinds. A second call therefore reports
    // what was sent after the first.
    std::vector<std::string> Searches() {
        std::vector<std::string> terms;
        // Three frames of 0.001 s let pending traffic move while adding just 0.003 s to a running
        // debounce.
        StepFrames(scene, 3, 0.001f);
        while (auto r = server.NextRequest(std::chrono::milliseconds(100)))
            if (r->has_friend_search()) terms.push_back(r->friend_search().term());
        return terms;
    }
    int Rows() const { return static_cast<int>(view->_content->childCount()); }
    // A plain pointer to the open page's view, set by SetUp and not freed here.
    SubPageFriendSearchView* view = nullptr;
};

TEST_F(FriendSearchTest, SearchesAfterAPauseAndAgainAfterClearing) {
    Type("ab", 0.25f);
    Type("abc", 0.25f);
    EXPECT_EQ(Searches(), (std::vector<std::string>{"ab", "abc"}));
    // No answer has been given yet, so the loading sign must still be up.
    EXPECT_TRUE(view->_loadingGroup->activeSelf());
    // Typing that never pauses 0.2 s sends nothing.
    Type("abcd", 0.1f);
    Type("abcde", 0.1f);
    // This pause is long enough to search, but "abc" is also the term last sent, so the page has
    // nothing new to ask for.
    Type("abc", 0.25f);
    EXPECT_TRUE(Searches().empty());

    // The answer goes straight into the view without passing through the server, so no request or
    // response is left over for later reads.
    view->InitUiBySearchResult({Entry(5, "abc1")});
    Frames(3);
    EXPECT_EQ(Rows(), 1);
    // Blanks clear the rows and send nothing; the same term then searches again.
    Type("   ", 0.25f);
    EXPECT_EQ(Rows(), 0);
    // Without the blanks this would be a repeat of the last term and stay silent, as above.
    // Clearing the field makes the page forget that term.
    Type("abc", 0.25f);
    EXPECT_EQ(Searches(), (std::vector<std::string>{"abc"}));
}

// The answer to "ab" comes in while "abz" is still inside its debounce. Taking in that answer must
// neither cancel the waiting term nor mark it as already searched, so "abz" goes out exactly once.
TEST_F(FriendSearchTest, AnAnswerDuringADebounceLeavesItToSend) {
    Type("ab", 0.25f);
    ASSERT_EQ(Searches().size(), 1u);
    Type("abz", 0.05f);
    view->InitUiBySearchResult({});
    Type("abz", 0.25f);
    EXPECT_EQ(Searches(), (std::vector<std::string>{"abz"}));
}

TEST_F(FriendSearchTest, RowKindsAndThreeRowsAFrame) {
    // The flags choose the row: an entry with neither flag gets the friend cell, while an inbound
    // or outbound request gets the search cell. Rows keep the order of the entries, which is why
    // they can be fetched by index below.
    view->InitUiBySearchResult(
        {Entry(1, "plain"), Entry(2, "asker", {.inbound = true}), Entry(3, "asked", {.outbound = true})});
    Frames(3);
    ASSERT_EQ(Rows(), 3);
    auto* plain = view->_content->GetChild(0)->gameObject()->GetComponent<AllFriendListItemView>();
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->_groupFriend->activeSelf());
    auto* asker = view->_content->GetChild(1)->gameObject()->GetComponent<SearchFriendListItemView>();
    auto* asked = view->_content->GetChild(2)->gameObject()->GetComponent<SearchFriendListItemView>();
    ASSERT_TRUE(asker && asked);
    // A request from the other player can still be answered with add, so the button works and no
    // pending text shows. For a request already sent it is the other way round.
    EXPECT_TRUE(asker->_buttonAddFriend->interactable());
    EXPECT_FALSE(asker->_textPending->activeSelf());
    EXPECT_FALSE(asked->_buttonAddFriend->interactable());
    EXPECT_TRUE(asked->_textPending->activeSelf());
    // The add press sends once, opens a level and disables the button.
    asker->_buttonAddFriend->Click();
    auto add = Next();
    ASSERT_TRUE(add && add->has_friend_add());
    EXPECT_EQ(add->friend_add().friend_user_id(), 2u);
    EXPECT_EQ(Loading(), 1);
    EXPECT_EQ(Social::PendingFriendRequests::Count(), 1);
    EXPECT_FALSE(asker->_buttonAddFriend->interactable());
    // No answer to the add is sent in this test, so the level opened by the press has to be ended
    // by hand.
    EndAllLoading();

    // Seven entries: three, three and one over three frames.
    FriendEntries seven;
    for (int i = 0; i < 7; ++i) seven.push_back(Entry(10 + i, "p" + std::to_string(i)));
    view->InitUiBySearchResult(seven);
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
        // The count is read before the frame is stepped, so the first value shows the rows present
        // before a frame has run since the call. The final 7, rather than 10, also shows that the
        // three earlier rows were replaced.
        counts.push_back(Rows());
        Frames(1);
    }
    EXPECT_EQ(counts.front(), 3);
    EXPECT_EQ(Rows(), 7);
    EXPECT_FALSE(view->_noResultNotice->activeSelf());
    // An empty answer is a result too: the rows go and the notice appears, whereas seven results
    // kept it hidden.
    view->InitUiBySearchResult({});
    Frames(2);
    EXPECT_TRUE(view->_noResultNotice->activeSelf());
}

class FriendProfileTest : public FriendFixture {
protected:
    // Wraps the entry in a view model, opens the profile on it and runs four frames before looking
    // for the view. Callers pass false for isFriend when the person is not on the friend list; the
    // result can be null if the page did not come up.
    SubPageFriendProfileView* OpenProfile(std::shared_ptr<Domain::Friend::UserFriend> entry,
                                          bool isFriend = true) {
        auto screen = Windows::Open<SubPageFriendProfileTransition>(
            std::shared_ptr<IAllFriendListViewModel>(std::make_shared<AllFriendListViewModel>(entry)),
            isFriend);
        Frames(4);
        return ViewOf<SubPageFriendProfileView>(screen);
    }
};

TEST_F(FriendProfileTest, OwnProfileNamesAndButtons) {
    // On the player's own profile the add button stays visible but cannot be pressed, chat is
    // disabled as well, and remove and kick are hidden.
    auto* own = OpenProfile(std::make_shared<Domain::Friend::UserFriend>(
        world->CurrentUserProfile, Domain::Avatar::Avatar{}, "", true, false, false, false, 0, 0, 0));
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->_buttonAdd->gameObject()->activeSelf());
    EXPECT_FALSE(own->_buttonAdd->interactable());
    EXPECT_FALSE(own->_buttonRemove->gameObject()->activeSelf());
    EXPECT_FALSE(own->_buttonChat->interactable());
    EXPECT_FALSE(own->_buttonKick->gameObject()->activeSelf());
    EXPECT_EQ(own->_textQuestPoint->text(), "<color=#FF62F2>3</color>/0");
    CloseAll();

    // The limit is 24 characters with the dots included. A name of 24 is left whole; one of 25
    // keeps its first 21 letters and gains three dots, which makes 24 again.
    EXPECT_EQ(SubPageFriendProfileView::ShownName(std::string(24, 'n')), std::string(24, 'n'));
    EXPECT_EQ(SubPageFriendProfileView::ShownName(std::string(25, 'n')), std::string(21, 'n') + "...");

    // An inbound request: add shown and usable, remove hidden, chat gives pop-up 25.
    auto asker = Entry(40, "Asker", {.inbound = true});
    world->UserFriendList = {asker};
    // OpenProfile passes true for isFriend here, yet remove stays hidden: an open request
    // outweighs that flag.
    auto* view = OpenProfile(asker);
    EXPECT_TRUE(view->_buttonAdd->interactable());
    EXPECT_FALSE(view->_buttonRemove->gameObject()->activeSelf());
    Click(view->_buttonChat);
    EXPECT_EQ(TopPopup(), 25);
    // The pop-up is answered before the windows are closed, so that it does not lie over the next
    // case.
    AnswerTopPopup();
    CloseAll();

    // A request sent: add shown but not usable until an update makes a friend.
    auto asked = Entry(41, "Asked", {.outbound = true});
    world->UserFriendList = {asked};
    view = OpenProfile(asked);
    EXPECT_FALSE(view->_buttonAdd->interactable());
    // Calls the listener directly with a fresh entry that has the same id, 41, and no request
    // flags. The open profile must take it over in place, swap add for remove and report a friend,
    // without being opened again.
    view->ListenerUpdateFriendList({Entry(41, "Asked")});
    EXPECT_FALSE(view->_buttonAdd->gameObject()->activeSelf());
    EXPECT_TRUE(view->_buttonRemove->gameObject()->activeSelf());
    EXPECT_TRUE(view->ViewModel()->IsFriend());
}

TEST_F(FriendProfileTest, KickOnlyForTheOwnHomesGuestsAndPhotoRule) {
    auto guest = Entry(50, "Guest");
    // Puts the guest among the characters present. That is not enough for a kick, because no home
    // settings are loaded yet.
    world->OtherCharactersUserProfile[50] = guest->FriendProfile;
    auto* view = OpenProfile(guest, false);
    EXPECT_FALSE(view->_buttonKick->gameObject()->activeSelf());
    // The button group has one size with the kick button and another without it, so the size has
    // to change together with the button's visibility.
    EXPECT_EQ(view->_groupFriendButtons->sizeDelta, SubPageFriendProfileView::SIZE_DELTA_WITHOUT_KICK_BUTTON);
    CloseAll();
    // Loads home settings that name the current player as the owner. With the guest still present,
    // both conditions for the kick button now hold.
    world->HomeSettingResponse.emplace(
        1, "Home", Domain::Home::HomeCategoryEnum{}, 10, 1.f, 1.f, 0.f, 1.f, world->CurrentUserProfile, false,
        engine::Vector2Int{}, engine::Color::White(), false, false, Networks::Factory::EnumHouseType{});
    view = OpenProfile(guest, false);
    EXPECT_TRUE(view->_buttonKick->gameObject()->activeSelf());
    EXPECT_EQ(view->_groupFriendButtons->sizeDelta, SubPageFriendProfileView::SIZE_DELTA_WITH_KICK_BUTTON);
    Click(view->_buttonKick);
    // The kick goes out on the press itself, with no confirmation window in between, unlike a
    // removal.
    auto kick = Next();
    ASSERT_TRUE(kick && kick->has_home_kick());
    CloseAll();
    // Someone not in the room: no kick. A linked user with no photo address: the full-body picture.
    auto away = std::make_shared<Domain::Friend::UserFriend>(FriendProfile(51, "Away", true, "777", ""),
                                                             Domain::Avatar::Avatar{}, "", false, false,
                                                             false, false, 0, 0, 0);
    view = OpenProfile(away, false);
    EXPECT_FALSE(view->_buttonKick->gameObject()->activeSelf());
    EXPECT_FALSE(view->_groupFacebookPhoto->activeSelf());
    EXPECT_TRUE(view->_nodeFactoryAvatarFull->gameObject()->activeSelf());
}

// The photo of a linked user comes over HTTP: shown once served, and the loading text stays up for a
// slow answer cut off by the shrunk time-out, and for an address of another scheme.
TEST_F(FriendProfileTest, ThePhotoIsFetchedOverHttpOrTheLoadingTextStays) {
    testsupport::LoopbackHttpServer http;
    auto png = engine::Texture2D::Create(6, 6)->EncodeToPng();
    http.SetFile("/photo.png", std::string(png.begin(), png.end()), "image/png");
    http.SetFile("/slow.png", std::string(png.begin(), png.end()), "image/png");
    http.SetBehaviour("/slow.png",
                      testsupport::LoopbackHttpServer::Behaviour::Slow(std::chrono::milliseconds(1500)));
    const auto kept = Utilities::RuntimeUtils::urlPictureTimeout;
    // The time-out is a setting shared by the whole program, so its old value is kept above and
    // put back after the loop. At 200 ms it expires long before the 1500 ms answer of the slow
    // address.
    Utilities::RuntimeUtils::urlPictureTimeout = std::chrono::milliseconds(200);
    const struct {
        std::string url;
        bool shown;
    } cases[] = {
        {http.Url("/photo.png"), true}, {http.Url("/slow.png"), false}, {"file:///etc/hostname", false}};
    uint64_t id = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Every case gets its own user and linked id, 60 with 960, then 61 with 961 and 62 with
        // 962, so the three profiles are never the same person.
        auto entry = std::make_shared<Domain::Friend::UserFriend>(
            FriendProfile(id, "Linked", true, std::to_string(900 + id), c.url), Domain::Avatar::Avatar{}, "",
            false, false, false, false, 0, 0, 0);
        ++id;
        auto* view = OpenProfile(entry, false);
        ASSERT_TRUE(view);
        // A non-empty address is enough to show the photo group, even one that will not load. The
        // empty address in the previous test gave the full-body picture instead.
        EXPECT_TRUE(view->_groupFacebookPhoto->activeSelf());
        EXPECT_TRUE(view->_loadingGroup->activeSelf());  // still waiting
        StepFrames(scene, 30, 0.05f);
        // Waits for the loading sign to go, for at most 1000 ms. The two failing cases use up that
        // whole wait, well past the 200 ms time-out, before the sign is checked to be still there.
        StepUntil(
            scene, [&] { return !view->_loadingGroup->activeSelf(); }, std::chrono::milliseconds(1000));
        EXPECT_EQ(view->_loadingGroup->activeSelf(), !c.shown);
        EXPECT_EQ(view->_imageFacebookPhoto->sprite() != nullptr, c.shown);
        CloseAll();
    }
    // The photo was opened once and must have been asked for once, so a second fetch for the same
    // window would fail here.
    EXPECT_EQ(http.RequestCount("/photo.png"), 1);
    Utilities::RuntimeUtils::urlPictureTimeout = kept;
}

TEST_F(FriendProfileTest, AConfirmedRemovalEndsExactlyOneLevelAndClosesTheProfile) {
    auto pal = Entry(60, "Pal", {.online = true});
    world->UserFriendList = {pal};
    // The friend list is opened first so that it lies under the profile. It is the window that
    // must remain once the removal is confirmed.
    auto list = Windows::Open<SubPageFriendListTransition>(world->SubjectForOpenFriendList().AsObserver());
    Frames(4);
    auto* view = OpenProfile(pal);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->_buttonRemove->gameObject()->activeSelf());
    Click(view->_buttonRemove);
    Frames(3);
    // Pressing remove sends nothing yet; it puts a confirmation on top, and the request follows
    // from the yes button there.
    ASSERT_EQ(Shown().back(), "SubPageFriendRemoveConfirmTransition");
    // The button opened this window, not the test, so its transition has to be fetched from the
    // controller.
    auto confirm = controller->GetTransition<SubPageFriendRemoveConfirmTransition>();
    auto* yes = ViewOf<SubPageFriendRemoveConfirmView>(confirm);
    ASSERT_TRUE(yes);
    Click(yes->_buttonYes);
    auto remove = Next();
    ASSERT_TRUE(remove && remove->has_friend_remove());
    EXPECT_EQ(Loading(), 1);
    Response removed;
    removed.mutable_friend_remove()->set_friend_user_id(60);
    LoadingShortTransition::StartLoading(true);  // another flow's level stays open
    Answer(removed);
    // One level from the yes press plus one from the other flow makes two, and the answer takes
    // away exactly one. Ending all levels would leave 0 here, and ending none would leave 2.
    EXPECT_EQ(Loading(), 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPageFriendListTransition"}));
    // A removal the other player made ends no level.
    removed.mutable_friend_remove()->set_friend_user_id(61);
    // Id 61 is not the removal this player asked for. If the handler ended a level for it, the
    // other flow's loading sign would vanish too early.
    Answer(removed);
    EXPECT_EQ(Loading(), 1);
    EndAllLoading();
}

class FriendConfirmTest : public FriendFixture {};

// Opens the same add confirmation twice with one entry, first answering no and then yes, so the
// two outcomes can be compared directly.
TEST_F(FriendConfirmTest, NoSendsNothingYesSendsOnceAndLeavesOneLevel) {
    auto she = std::make_shared<Domain::Friend::UserFriend>(
        FriendProfile(70, "Mia", false), Domain::Avatar::Avatar{}, "", false, false, false, false, 0, 0, 0);
    auto entry = std::shared_ptr<IAllFriendListViewModel>(std::make_shared<AllFriendListViewModel>(she));
    auto screen = Windows::Open<SubPageFriendAddConfirmTransition>(entry);
    Frames(4);
    auto* view = ViewOf<SubPageFriendAddConfirmView>(screen);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->_usernameText->text(), "Mia");
    EXPECT_EQ(view->_usernameText->color(), view->_femaleUsernameColor);
    ASSERT_TRUE(view->_avatarProfileTopView);
    // The avatar picture is for looking at in this window, so it must not react to taps.
    EXPECT_FALSE(view->_avatarProfileTopView->ListensForTaps());
    Click(view->_buttonNo);
    EXPECT_TRUE(NothingSent());
    EXPECT_EQ(Loading(), 0);
    EXPECT_TRUE(Shown().empty());

    screen = Windows::Open<SubPageFriendAddConfirmTransition>(entry);
    Frames(4);
    view = ViewOf<SubPageFriendAddConfirmView>(screen);
    Click(view->_buttonYes);
    auto add = Next();
    ASSERT_TRUE(add && add->has_friend_add());
    EXPECT_EQ(add->friend_add().friend_user_id(), 70u);
    // The first request has just been read, so an empty queue now means that one press sent
    // exactly one add.
    EXPECT_TRUE(NothingSent());
    EXPECT_EQ(Loading(), 1);
    // The window closes on the press, without waiting for the answer; the loading level is what
    // remains open meanwhile.
    EXPECT_TRUE(Shown().empty());
    // The add result, then a friend-list update: one level in all.
    Response added;
    added.mutable_friend_add()->set_success(true);
    Answer(added);
    Response update;
    update.mutable_friend_list_update()->set_friend_list_type(::FRIEND);
    LoadingShortTransition::StartLoading(true);
    Answer(update);
    // One level from the yes press, plus one started before the update, minus one ended by the two
    // answers together leaves 1. If both answers ended a level, the other flow would lose its own
    // and this would be 0.
    EXPECT_EQ(Loading(), 1);
    EndAllLoading();
}

TEST_F(FriendConfirmTest, TheBonusShowsPlainDigits) {
    for (const auto& [bonus, shown] :
         {std::pair{500, "+500"}, std::pair{0, "+0"}, std::pair{12345, "+12345"}}) {
        // The amount is set before the window opens. Zero still gets its plus sign, and 12345 is
        // written without a thousands separator.
        world->FacebookBonusCoin = bonus;
        auto screen = Open<SubPageBonusFacebookLinkTransition>();
        auto* view = ViewOf<SubPageBonusFacebookLinkView>(screen);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->_textCoinBonus->text(), shown);
        CloseAll();
    }
}

class FriendCellTest : public FriendFixture {
protected:
    // Builds a cell from its template on a bare scene object, with no window or list around it.
    // The result is null if the template holds no such component, so callers assert on it first.
    template <class Cell>
    Cell* Make(const engine::Template& cellTemplate) {
        auto* object = scene.CreateObject("Cell");
        cellTemplate.Build(*object);
        return object->GetComponent<Cell>();
    }
};

TEST_F(FriendCellTest, ARequestCellBecomesAFriendCellAndNamesAreCut) {
    auto* cell = Make<AllFriendListItemView>(Parts::FriendList::FriendCellTemplate("IsFriendListItem"));
    ASSERT_TRUE(cell);
    auto entry = Entry(80, std::string(14, 'r'), {.inbound = true});
    auto model = std::make_shared<AllFriendListViewModel>(entry);
    cell->Bind(model);
    EXPECT_TRUE(cell->_groupRequest->activeSelf());
    // The request layout cuts 14 letters to 10 plus dots. The friend layout has more room: further
    // down, 24 letters become 20 plus dots.
    EXPECT_EQ(cell->_textNameRequest->text(), std::string(10, 'r') + "...");
    // Accepted while shown: the friend layout with its name, online text and chat button.
    auto accepted = Entry(80, std::string(24, 'r'), {.online = true});
    // The update goes to the model, not to the cell. The cell has to notice it and change its
    // layout without a new Bind.
    model->UpdateUserFriendInfo(accepted);
    EXPECT_TRUE(cell->_groupFriend->activeSelf());
    EXPECT_FALSE(cell->_groupRequest->activeSelf());
    EXPECT_EQ(cell->_textNameFriend->text(), std::string(20, 'r') + "...");
    EXPECT_EQ(cell->_textOnline->text(), "Online");
    EXPECT_EQ(cell->_textOnline->color(), cell->_onlineColor);
    // The change is made on the first entry, not on accepted, and still reaches the cell, so the
    // update leaves the model's original entry in use.
    entry->IsOnline.SetValue(false);
    EXPECT_EQ(cell->_textOnline->text(), "Offline");

    // A reused cell: the old entry's later change does not reach it.
    auto other = std::make_shared<AllFriendListViewModel>(Entry(81, "Other", {.online = true}));
    cell->Bind(other);
    entry->IsOnline.SetValue(true);
    // Both people are online at this point, so the online text could not tell them apart. The name
    // and the unread mark can.
    EXPECT_EQ(cell->_textNameFriend->text(), "Other");
    entry->IsUnRead.SetValue(true);
    EXPECT_FALSE(cell->_notiUnread->activeSelf());
}

TEST_F(FriendCellTest, SocialCellActionsAndThePlaceholder) {
    world->FbCoin = 10;
    world->FbCoinRecvDailyLimit = 1;
    auto* cell = Make<Parts::FriendList::AllFacebookFriendListItemView>(
        Parts::FriendList::FacebookFriendCellTemplate());
    ASSERT_TRUE(cell);
    auto placeholder = std::make_shared<FacebookFriendListViewModel>(Placeholder());
    cell->Bind(placeholder, true);
    EXPECT_EQ(cell->_textName->text(), "Invite Friends");
    EXPECT_EQ(cell->_textAction->text(), "INVITE");
    EXPECT_EQ(cell->_textState->text(), "Get Free Coins!");
    EXPECT_FALSE(cell->_notiUnread->activeSelf());
    // The placeholder stands for no person, so chat and profile must open nothing.
    Click(cell->_buttonChat);
    Click(cell->_buttonProfile);
    EXPECT_TRUE(Shown().empty());

    // The invite page's own link answer, asked before the cell's press, is not the cell's.
    int pageLinks = 0;
    Social::ReferralLinkQueue::Enter(engine::Ref<engine::Object>(cell->gameObject()),
                                     [&](const std::string&) { ++pageLinks; });
    Click(cell->_buttonAction);
    auto asked = Next();
    ASSERT_TRUE(asked && asked->has_referral_link());
    EXPECT_TRUE(cell->WaitsForLink());
    Response link;
    link.mutable_referral_link()->set_short_link("https://example.invalid/a");
    // The answer carries a link but no hint of who asked, so the queue's order decides. The same
    // answer is sent twice: the first goes to the page, which entered first, and the second to the
    // cell.
    Answer(link);
    EXPECT_EQ(pageLinks, 1);
    EXPECT_TRUE(cell->WaitsForLink());
    Answer(link);
    EXPECT_FALSE(cell->WaitsForLink());
    EXPECT_EQ(Loading(), 0);

    // A friend with coins waiting, with the day's limit reached: pop-up 33 and nothing sent.
    auto giver = Entry(90, std::string(14, 'g'), {}, 0, now.count() - 3600, 30);
    auto model = std::make_shared<FacebookFriendListViewModel>(giver);
    cell->Bind(model, false);
    // The "FB " in front counts towards the limit of 10: three characters and seven letters are
    // kept, then the dots follow.
    EXPECT_EQ(cell->_textName->text(), "FB ggggggg...");
    // The limit set above is 1, and this list holds one friend stamped 60 seconds ago.
    world->UserFacebookFriendList = {Entry(91, "done", {}, now.count() - 60)};
    giver->RefreshAction();
    ASSERT_EQ(giver->FacebookFriendActionEnumValue.Value(), Domain::Friend::FacebookFriendActionEnum::SENT);
    EXPECT_EQ(cell->_textAction->text(), "SEND");
    EXPECT_EQ(cell->_textState->text(), "Gift 10 free coins");
    // With the action at SENT the press is refused with pop-up 34; with COLLECT, set by hand
    // below, it is refused with 33. The queue check at the end covers both presses.
    Click(cell->_buttonAction);
    EXPECT_EQ(TopPopup(), 34);
    AnswerTopPopup();
    // Sets the button state directly, because the refresh above settled on SENT. The 30 in the
    // text is the last number given to the entry.
    cell->UpdateUIActionButton(Domain::Friend::FacebookFriendActionEnum::COLLECT);
    EXPECT_EQ(cell->_textState->text(), "Sent you 30 coins");
    Click(cell->_buttonAction);
    EXPECT_EQ(TopPopup(), 33);
    AnswerTopPopup();
    EXPECT_TRUE(NothingSent());
}

}  // namespace
