/*
 * Drives the private chat window against a scripted game server and checks paging, live messages,
 * bubble sizes, head pictures, sending and closing. The fixture seeds the world with two friends
 * and opens the window on one of them. Open must come first in a test: it sets the chat pointer
 * that the other helpers use and takes the first page request off the server. After that a test
 * feeds responses through Answer, which steps frames until measuring is over, and reads what the
 * window sends through Next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/AvatarProfileTopView.h"
#include "characters/ImageHelpers.h"
#include "engine/core/Transform.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/NodeFactory.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "social/AllFriendListViewModel.h"
#include "social/ChatMessageView.h"
#include "social/ChatSubPageTransitions.h"
#include "social/EmojiAtlas.h"
#include "social/EmojiIconBoxView.h"
#include "social/ImageResizeWithTextView.h"
#include "social/PrivateChatWindow.h"
#include "tests/characters/AvatarFixture.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "tests/support/WindowsWorld.h"
#include "world/GameController.h"

namespace {

using std::chrono::milliseconds;
using Kind = Domain::Enums::PrivateMessageEnums;
using FriendList = std::vector<std::shared_ptr<Domain::Friend::UserFriend>>;

constexpr uint64_t Own = 7;
constexpr uint64_t Pal = 21;    // the friend of the window
constexpr uint64_t Other = 22;  // another friend

std::shared_ptr<Domain::UserProfile::UserProfile> Profile(uint64_t id, std::string name) {
    return std::make_shared<Domain::UserProfile::UserProfile>(
        id, std::move(name), true, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0, 0, 0,
        std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// The name is built from the id, so 21 gives "Pal21", the title the sending test expects. Two
// calls with the same id give two separate objects that share no flags.
std::shared_ptr<Domain::Friend::UserFriend> Friend(uint64_t id, bool online) {
    return std::make_shared<Domain::Friend::UserFriend>(Profile(id, "Pal" + std::to_string(id)),
                                                        Domain::Avatar::Avatar{}, "", online, false, false,
                                                        true, 0, 0, 0);
}

void Fill(::Pm& pm, uint64_t from, uint64_t to, std::string text, int64_t seconds) {
    pm.set_pm_message(std::move(text));
    pm.set_pm_send_user_id(from);
    pm.set_pm_recv_user_id(to);
    pm.mutable_pm_date_time()->set_seconds(seconds);
}

// A page of the conversation with Pal, as the server sends it: newest first from `offset`, message i
// (0 the oldest) saying "m<i>" and sent at second 1000 + i, alternately by Pal and by the player.
Response Page(int offset, int total) {
    Response response;
    auto* list = response.mutable_pm_list();
    list->set_friend_user_id(Pal);
    // The count covers the whole conversation, not this page; the window reports it as
    // TotalMessages.
    list->set_pm_count(total);
    // A page holds at most 20 messages and stops at the total: offset 40 of 45 gives k from 40 to
    // 44, five messages. An offset at or past the total gives an empty page.
    for (int k = offset; k < std::min(total, offset + 20); ++k) {
        // k counts back from the newest. With 45 in total, offset 0 covers i from 44 down to 25,
        // and offset 20 continues at 24 and ends at 5.
        const int i = total - 1 - k;
        const bool fromPal = i % 2 == 0;
        Fill(*list->add_pms(), fromPal ? Pal : Own, fromPal ? Own : Pal, "m" + std::to_string(i), 1000 + i);
    }
    return response;
}

// The push of one live message. Second 5000 is later than the 1000 + i of the pages used here, and
// pushes share it, so time alone cannot order two of them.
Response Received(uint64_t from, uint64_t to, std::string text) {
    Response response;
    Fill(*response.mutable_pm_recv()->mutable_pm(), from, to, std::move(text), 5000);
    return response;
}

class PrivateChatTest : public testsupport::WindowsWorldFixture {
protected:
    void RegisterWindows() override {
        RegisterCommonPopups(Folder);
        RegisterChatSubPages(Folder);
        Social::RegisterEmojiAtlas();
    }
    // The world controller starts with an empty player and empty lists.
    void AfterTheWorldStarts() override {
        world->CurrentUserProfile = Profile(Own, "Me");
        pal = Friend(Pal, true);
        world->UserFriendList = {pal, Friend(Other, true)};
        // The main list holds the very object kept in pal, while this list gets another object
        // with the same id. The closing test depends on that to see which of the two loses its
        // unread mark.
        world->UserFacebookFriendList = {Friend(Pal, true)};
    }

    // Opens the window on Pal and answers nothing yet; the first request must be the newest page.
    void Open() {
        screen = Windows::Open<SubPageFriendChatTransition>(
            std::shared_ptr<IAllFriendListViewModel>(std::make_shared<AllFriendListViewModel>(pal)));
        // The page is looked up only after some frames, to give the window time to build it.
        Frames(4);
        // Each lookup tolerates a missing predecessor, so a window that failed to open ends in the
        // assertion below and not in a null access.
        auto* instance = screen ? screen->PageInstance() : nullptr;
        auto* link = instance ? instance->GetComponent<SubPageFriendChatLinkView>() : nullptr;
        ASSERT_TRUE(link);
        chat = link->FriendChatView();
        ASSERT_TRUE(chat);
        // Taking this request here means that a later Next sees only what the test itself caused.
        auto first = Next();
        ASSERT_TRUE(first);
        ASSERT_EQ(first->payload_case(), Request::kPmList);
        EXPECT_EQ(first->pm_list().offset(), 0);
        EXPECT_EQ(first->pm_list().friend_user_id(), Pal);
    }
    // Steps a few frames first so that the last action can turn into a request. The result is
    // empty when none arrives in time, which is how a test checks that nothing was sent.
    std::optional<Request> Next(milliseconds timeout = milliseconds(1000)) {
        testsupport::StepFrames(scene, 3, 0.02f);
        return server.NextRequest(timeout);
    }
    // Sends the answers and steps until the window has measured everything.
    void Answer(const std::vector<Response>& responses) {
        server.Send(responses);
        // Measuring has not begun when the answer is sent, so waiting only for its end would
        // return at once. The start is awaited first; both waits are bounded and their results
        // ignored, so a timeout shows up in the test's own expectations.
        testsupport::StepUntil(
            scene, [&] { return chat->IsMeasuring(); }, milliseconds(1000));
        testsupport::StepUntil(
            scene, [&] { return !chat->IsMeasuring(); }, milliseconds(3000));
        Frames(2);
    }
    // Plays a pull by calling the handlers directly. The scroll must be reported between the begin
    // and the end of the drag, because the request for older messages is expected from a release
    // after a pull.
    void Pull() {
        chat->OnBeginDrag();
        auto* content = chat->_listView->scrollRect()->content.Get();
        // Zero puts the content at its start, where the oldest loaded message stands; the
        // horizontal position is kept.
        content->anchoredPosition = {content->anchoredPosition.x, 0};
        chat->ScrollerScrolled();
        chat->OnEndDrag();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& entry : chat->Messages()) texts.push_back(entry.Message.MessageString);
        return texts;
    }
    // A list with no scroll size is never at its end. Otherwise the position may differ by less
    // than half a unit: with a scroll size of 500 and a bottom padding of 10, 490 passes and 489.5
    // does not.
    bool AtEnd() const {
        const auto* list = chat->_listView.Get();
        // The last row's end on the view's end: the list's bottom padding stays below it.
        return list->scrollSize() > 0 &&
               std::abs(list->scrollSize() - list->paddingBottom - list->scrollPosition()) < 0.5f;
    }
    // The font's own measure of a message: a fresh text of the bubbles' size in the window's canvas.
    engine::ui::Text* Ruler(const std::string& text, float width, bool wrap) {
        // Each call adds another text object under the chat window, so a measure never disturbs
        // the texts of the bubbles.
        auto* ruler = engine::ui::build::Text(*chat->gameObject(), "Ruler")
                          .Size(width, 30)
                          .Size(18)
                          .Wrap(wrap)
                          .component();
        ruler->SetText(text);
        // The layout is brought up to date at once, so the preferred sizes can be read without
        // stepping a frame.
        engine::ui::Canvas::ForceUpdateCanvases();
        return ruler;
    }

    // The same object is in the world's friend list and behind the window's view model, so a
    // change made through this pointer reaches both.
    std::shared_ptr<Domain::Friend::UserFriend> pal;
    std::shared_ptr<SubPageFriendChatTransition> screen;
    // Not owned here. It stays null until Open succeeds, and the helpers above use it without a
    // check.
    SubPageFriendChatView* chat = nullptr;
};

// With 45 messages and pages of 20 the window needs offsets 0, 20 and 40. The loaded range grows
// from m25..m44 to m5..m44 and then to m0..m44.
TEST_F(PrivateChatTest, PagesLoadNewestFirstAndOlderOnesStandInFrontOnAPull) {
    Open();
    Answer({Page(0, 45)});
    ASSERT_EQ(chat->Messages().size(), 20u);
    EXPECT_EQ(chat->TotalMessages(), 45);
    EXPECT_EQ(Texts().front(), "m25");
    EXPECT_EQ(Texts().back(), "m44");
    EXPECT_EQ(chat->Messages().back().Kind, Kind::OTHERMESSAGES);  // 44 is Pal's
    // Index 18 is m43, as the first entry is m25; odd numbers are the player's own.
    EXPECT_EQ(chat->Messages()[18].Kind, Kind::USERMESSAGES);
    EXPECT_TRUE(AtEnd());
    EXPECT_FALSE(LoadingShortTransition::IsLoading());

    Pull();
    auto older = Next();
    ASSERT_TRUE(older);
    ASSERT_EQ(older->payload_case(), Request::kPmList);
    // The offset asked for equals the number of messages already held.
    EXPECT_EQ(older->pm_list().offset(), 20);
    EXPECT_FALSE(chat->PullArmed());
    Answer({Page(20, 45)});
    ASSERT_EQ(chat->Messages().size(), 40u);
    EXPECT_EQ(Texts().front(), "m5");
    // The former first message moves to index 20, so the older page went in front as a block.
    EXPECT_EQ(Texts()[20], "m25");
    // The view stays at the start, on the messages just loaded, and does not jump to the end as
    // after the first page.
    EXPECT_EQ(chat->_listView->scrollPosition(), 0);

    Pull();
    ASSERT_TRUE(Next());
    Answer({Page(40, 45)});
    ASSERT_EQ(chat->Messages().size(), 45u);
    EXPECT_EQ(Texts().front(), "m0");
    // All of it shown: a pull arms nothing and asks nothing.
    chat->OnBeginDrag();
    chat->ScrollerScrolled();
    // Checked while the drag is still on, because a pull is no longer armed after its release.
    EXPECT_FALSE(chat->PullArmed());
    EXPECT_FALSE(chat->releaseToRefreshText->gameObject()->activeSelf());
    chat->OnEndDrag();
    // An expected silence costs the whole timeout, so it is kept short.
    EXPECT_FALSE(Next(milliseconds(150)));
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
}

TEST_F(PrivateChatTest, OnlyMessagesWithTheFriendJoinAtTheEndAndAMessageDuringAPageLandsLast) {
    Open();
    // The friend's line arrives in the same frame as the page: it is measured after the page, at the end.
    Answer({Page(0, 45), Received(Pal, Own, "just now")});
    ASSERT_EQ(chat->Messages().size(), 21u);
    EXPECT_EQ(Texts().back(), "just now");
    // m44 keeps the last place of the page, so the live line was not mixed into it.
    EXPECT_EQ(Texts()[19], "m44");
    // A height above zero shows that the late line was measured and not merely appended.
    EXPECT_GT(chat->Messages().back().Height, 0);
    EXPECT_FALSE(LoadingShortTransition::IsLoading());

    // Only the second message has Pal on one side, so the count goes from 21 to 22.
    Answer({Received(Other, Own, "not for this window"), Received(Own, Pal, "mine")});
    ASSERT_EQ(chat->Messages().size(), 22u);
    EXPECT_EQ(Texts().back(), "mine");
    EXPECT_EQ(chat->Messages().back().Kind, Kind::USERMESSAGES);
    EXPECT_TRUE(AtEnd());
}

// The expected sizes come from the same font through Ruler, so the test holds no text measurements
// of its own.
TEST_F(PrivateChatTest, BubblesAreSizedToTheirTextByTheFontsOwnMetrics) {
    Open();
    const std::string longLine = "a longer line that no bubble of either width can hold on one line at all";
    Answer({Received(Own, Pal, "hi"), Received(Own, Pal, longLine), Received(Pal, Own, longLine),
            Received(Own, Pal, ":Icon0003:"), Received(Pal, Own, ":Icon0004:"), Received(Pal, Own, ":")});
    const auto& got = chat->Messages();
    ASSERT_EQ(got.size(), 6u);

    // Unwrapped at a width of 4000, the text reports its natural one-line width, which the bubble
    // takes rounded up to a whole unit.
    const float hiWidth = std::ceil(Ruler("hi", 4000, false)->preferredWidth());
    // The text must be narrower than the limit, or the next checks would meet the capped width
    // instead of the natural one.
    ASSERT_LT(hiWidth, SubPageFriendChatView::MESSAGE_SIZE_FOR_USER);
    EXPECT_EQ(got[0].Kind, Kind::USERMESSAGES);
    EXPECT_EQ(got[0].Width, hiWidth);
    EXPECT_EQ(got[0].Height, std::ceil(Ruler("hi", hiWidth, true)->preferredHeight()) + 13 + 10);

    // The player's bubble wraps at 176 and adds 13 + 10 to the text height, the friend's wraps at
    // 126 and adds 34 + 10. A text 40 high would give cells of 63 and 84.
    const float ownHeight = std::ceil(Ruler(longLine, 176, true)->preferredHeight());
    const float otherHeight = std::ceil(Ruler(longLine, 126, true)->preferredHeight());
    // If both widths wrapped to the same height, the height checks could not tell which width had
    // been used.
    ASSERT_GT(otherHeight, ownHeight);  // it wraps onto more lines in the narrower bubble
    EXPECT_EQ(got[1].Width, 176);
    EXPECT_EQ(got[1].Height, ownHeight + 13 + 10);
    EXPECT_EQ(got[2].Kind, Kind::OTHERMESSAGES);
    EXPECT_EQ(got[2].Width, 126);
    EXPECT_EQ(got[2].Height, otherHeight + 34 + 10);

    EXPECT_EQ(got[3].Kind, Kind::USERICON);
    // Emoji cells have fixed sizes that do not depend on the font.
    EXPECT_EQ(got[3].Height, 53);
    EXPECT_EQ(got[3].Width, 53);
    EXPECT_EQ(got[4].Kind, Kind::OTHERICON);
    EXPECT_EQ(got[4].Height, 67);
    // A lone ":" names no emoji: it is shown as the text it is.
    EXPECT_EQ(got[5].Kind, Kind::OTHERMESSAGES);

    // The drawn cells use the stored sizes: the friend's bubble fitted to its text and the cell's height.
    Frames(6);
    // The loop visits only the cells now drawn, so without these flags the test would pass even if
    // neither row appeared.
    bool sawOtherText = false;
    bool sawOtherIcon = false;
    for (const auto& ref : chat->_listView->activeCellViews()) {
        auto* cell = dynamic_cast<ChatMessageView*>(ref.Get());
        ASSERT_TRUE(cell);
        if (cell->dataIndex() == 2) {
            sawOtherText = true;
            EXPECT_EQ(cell->cellIdentifier, "PrivateCHat-OTHERMESSAGES");
            EXPECT_TRUE(cell->PrivateKindObjects[1]->activeSelf());
            EXPECT_FALSE(cell->PrivateKindObjects[0]->activeSelf());
            auto* bubble = cell->PrivateBubbles[1].Get();
            // The background is 10 wider than the stored text width, here 136.
            EXPECT_EQ(bubble->_imageBackgroundRectTransform->sizeDelta.x, 126 + 10);
            EXPECT_EQ(bubble->_backgroundRectTransform->sizeDelta.y, got[2].Height);
            EXPECT_TRUE(bubble->HeadPicture());
        }
        if (cell->dataIndex() == 4) {
            sawOtherIcon = true;
            EXPECT_EQ(cell->cellIdentifier, "PrivateCHat-OTHERICON");
            EXPECT_TRUE(cell->OtherIcon->_iconImage->sprite());
        }
    }
    EXPECT_TRUE(sawOtherText);
    EXPECT_TRUE(sawOtherIcon);
}

// The friend's text and emoji cells show his head composed from his avatar's parts, as the friend cells do,
// with no tap action.
TEST_F(PrivateChatTest, TheFriendsCellsShowHisComposedHeadWithoutATapAction) {
    avatartest::RecordingLoader loader;
    // Pal's avatar lists only a hat, so the Default and Round layers expected below come from
    // these two settings. They are set before the window opens and its cells compose their heads.
    world->DefaultResourceSkin = "Default";
    world->DefaultResourceEye = "Round";
    pal->AvatarViewModel = std::make_shared<::AvatarViewModel>(
        std::vector{avatartest::Item(avatartest::ItemType::Hat, "Cap")}, nullptr);
    Open();
    Answer({Received(Pal, Own, "hello"), Received(Pal, Own, ":Icon0004:")});
    Frames(6);
    // Heads are composed over several frames. The limit of 20 keeps a job that never finishes from
    // hanging the test; the checks below then fail instead.
    for (int i = 0; i < 20 && ImageHelpers::Instance()->PendingWindowJobs() > 0; ++i) Frames(1);

    // Works backwards from a shown sprite to the key it is cached under, whose entries name the
    // layers. An empty key means no sprite, or one that is not in the cache.
    auto keyOf = [](const engine::ui::Image* image) {
        for (const auto& [key, sprite] : ImageHelpers::Instance()->CachedSprites())
            if (image && image->sprite() && sprite == image->sprite()) return key;
        return ImageHelpers::LayerKey{};
    };
    // A failed assertion leaves only this lambda, so the loop still checks the other head; the
    // trace tells which cell it was.
    auto checkHead = [&](AvatarProfileTopView* head) {
        ASSERT_TRUE(head);
        EXPECT_FALSE(head->ListensForTaps());
        ASSERT_EQ(head->_avaratParts.size(), 2u);
        // His own skin's head under the default eyes and his hat; nothing of his stands behind the head.
        const auto face = keyOf(head->_avaratParts[1].imageOfUi.Get());
        // Guards the call to front below, which needs at least one layer.
        ASSERT_FALSE(face.empty());
        EXPECT_EQ(face.front(), "Head-Default");
        auto holds = [&](std::string_view part) {
            return std::any_of(face.begin(), face.end(), [&](const std::string& layer) {
                return layer.find(part) != std::string::npos;
            });
        };
        EXPECT_TRUE(holds("Round"));
        EXPECT_TRUE(holds("Cap"));
        EXPECT_EQ(keyOf(head->_avaratParts[0].imageOfUi.Get()), (ImageHelpers::LayerKey{"Body-Default"}));
    };
    int heads = 0;
    for (const auto& ref : chat->_listView->activeCellViews()) {
        auto* cell = dynamic_cast<ChatMessageView*>(ref.Get());
        ASSERT_TRUE(cell);
        if (cell->cellIdentifier == "PrivateCHat-OTHERMESSAGES") {
            SCOPED_TRACE("text");
            checkHead(cell->PrivateBubbles[1]->HeadPicture());
            ++heads;
        }
        if (cell->cellIdentifier == "PrivateCHat-OTHERICON") {
            SCOPED_TRACE("emoji");
            // The emoji cell gets its head from a node factory, which may have made no instance;
            // the null then fails in checkHead.
            auto* node = cell->OtherIcon->_nodeFactory->Instance();
            checkHead(node ? node->GetComponent<AvatarProfileTopView>() : nullptr);
            ++heads;
        }
    }
    // One text cell and one emoji cell must both have been drawn and checked.
    EXPECT_EQ(heads, 2);
}

TEST_F(PrivateChatTest, SendsTextAndEmojiFollowsTheFriendAndClearsTheUnreadMarkOnClose) {
    Open();
    Answer({Page(0, 3)});
    EXPECT_EQ(chat->_friendNameText->text(), "Pal21");
    EXPECT_TRUE(chat->_friendNameText->gameObject()->activeInHierarchy());
    EXPECT_EQ(chat->_statusText->text(), "Online");
    // No frame is stepped before the next check, so the label must follow the flag directly.
    pal->IsOnline.SetValue(false);
    EXPECT_EQ(chat->_statusText->text(), "Offline");
    EXPECT_EQ(chat->_statusText->color(), chat->_colorOffline);

    // If the empty text did go out, it would be the first request in the loop below and spoil the
    // comparison of what was sent.
    chat->_buttonSend->Click();  // empty: nothing goes out
    chat->_inputField->SetText("hello there");
    chat->_buttonSend->Click();
    // The field is emptied by the click itself, before the server has answered.
    EXPECT_EQ(chat->_inputField->text(), "");
    chat->_buttonEmoji->Click();
    EXPECT_TRUE(chat->_emojiBox->IsShowing());
    std::vector<std::string> sent;
    // The first pass collects the typed text while the emoji box is open; the second picks an icon
    // and collects that, which fixes the order of the two requests.
    for (int i = 0; i < 2; ++i) {
        if (i == 1) {
            // The third icon of the box.
            auto* grid = chat->_emojiBox->_listViewTransform.Get();
            grid->GetChild(2)->gameObject()->GetComponent<IconButton>()->_buttonComponent->Click();
            EXPECT_FALSE(chat->_emojiBox->IsShowing());
        }
        auto request = Next();
        ASSERT_TRUE(request);
        ASSERT_EQ(request->payload_case(), Request::kPmSend);
        EXPECT_EQ(request->pm_send().friend_user_id(), Pal);
        sent.push_back(request->pm_send().pm_message());
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"hello there", ":Icon0003:"}));

    // Counting starts only now, so updates raised by opening the window or by sending are left
    // out.
    int gameUpdates = 0;
    int socialUpdates = 0;
    auto a = EventCenter::Subscribe<FriendList>(QMGameEvent::GAME_UPDATE_ALL_FRIEND_LIST,
                                                [&](const FriendList&) { ++gameUpdates; });
    auto b = EventCenter::Subscribe<FriendList>(QMGameEvent::GAME_UPDATE_ALL_FACEBOOK_FRIEND_LIST,
                                                [&](const FriendList&) { ++socialUpdates; });
    // The mark must still be set here, or finding it cleared after the close would prove nothing.
    ASSERT_TRUE(pal->IsUnRead.Value());
    Windows::CloseTop();
    Frames(6);
    EXPECT_FALSE(pal->IsUnRead.Value());
    EXPECT_EQ(gameUpdates, 1);
    EXPECT_EQ(socialUpdates, 1);
    EXPECT_TRUE(world->UserFacebookFriendList.front()->IsUnRead.Value());  // the social entry keeps its flag
}

}  // namespace
