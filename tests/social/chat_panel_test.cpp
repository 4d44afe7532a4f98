#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/ShellScene.h"
#include "characters/OtherCharacterController.h"
#include "characters/UserCharacterController.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/Culture.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "services/Registry.h"
#include "services/local/LoggingShareSheet.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/SceneDirector.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "social/ChatLine.h"
#include "social/ChatManagerShortView.h"
#include "social/ChatManagerView.h"
#include "social/ChatMessageView.h"
#include "social/DragWindowView.h"
#include "social/EmojiAtlas.h"
#include "social/EmojiIconBoxView.h"
#include "social/ImageResizeWithTextView.h"
#include "social/PendingFriendRequests.h"
#include "social/ReferralLinkQueue.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/FrameClock.h"
#include "tests/support/ScriptedGameServer.h"
#include "world/DayNightCycle.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

namespace {

using std::chrono::milliseconds;
using Perm = Domain::Enums::UserPermission;
using FriendList = std::vector<std::shared_ptr<Domain::Friend::UserFriend>>;

constexpr uint64_t Own = 7;
constexpr uint64_t Bob = 12;  // a man in the room
constexpr uint64_t Ann = 13;  // a woman in the room

std::shared_ptr<Domain::UserProfile::UserProfile> Profile(uint64_t id, std::string name, bool male = true,
                                                          Perm permission = Perm::Normal) {
    return std::make_shared<Domain::UserProfile::UserProfile>(
        id, std::move(name), male, permission, false, "", "", false, 0, 0, 0, 0,
        std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
}

std::shared_ptr<Domain::Friend::UserFriend> Friend(uint64_t id) {
    return std::make_shared<Domain::Friend::UserFriend>(Profile(id, "F" + std::to_string(id)),
                                                        Domain::Avatar::Avatar{}, "", true, false, false,
                                                        false, 0, 0, 0);
}

// What a line of markup shows: its spans' texts, and the colour of the first span.
std::string Visible(const std::string& markup) {
    std::string shown;
    for (const auto& span : engine::ui::RichText::Parse(markup)) shown += span.text;
    return shown;
}

// The shell scene as the client builds it (the chat panel included), signed in with the tutorial done.
class ChatPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::OpenDefault(folder.Path());
        engine::Screen::SetSize(1136, 640);
        EventCenter::ResetForTests();
        Social::PendingFriendRequests::ResetForTests();
        Social::ReferralLinkQueue::ResetForTests();
        SceneDirector::NoNeedRestartGame = true;
        RegisterCommonPopups();
        scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
        auto shell = BuildShellScene(scene, {nullptr, {}, "Test/ChatPages"});
        world = shell.world;
        chat = world->ChatManagerView.Get();
        ASSERT_TRUE(chat);
        Frames(1);
        world->CurrentUserProfile = Profile(Own, "Me");
        world->UserCharacterController =
            scene.CreateObject("Avatar")->AddComponent<UserCharacterController>();
        world->HeaderTopGroupAView->SetCurrentTutorialLog(true, true, true);
        world->DownloadComplete();
        chat->Bind();
        Enter(Bob, Profile(Bob, "Bob", true));
        Enter(Ann, Profile(Ann, "Ann", false));
        Utils::Culture::SetClock([this] { return std::chrono::system_clock::time_point(now); });
        Frames(1);
    }
    void TearDown() override {
        Utils::Culture::SetClock({});
        SceneDirector::NoNeedRestartGame = false;
        EventCenter::ResetForTests();
        Social::PendingFriendRequests::ResetForTests();
        Social::ReferralLinkQueue::ResetForTests();
        DayNightCycle::timeOfDay = -1;
        engine::SettingsStore::CloseDefault();
    }
    void Enter(uint64_t id, std::shared_ptr<Domain::UserProfile::UserProfile> profile) {
        world->OtherCharactersController[id] =
            scene.CreateObject("Other" + std::to_string(id))->AddComponent<OtherCharacterController>();
        world->OtherCharactersUserProfile[id] = std::move(profile);
    }
    void Frames(int n, float delta = 0.02f) {
        for (int i = 0; i < n; ++i) scene.Step(delta);
    }
    void Type(const std::string& text) { chat->MessageInput->SetText(text); }
    void Send(const std::string& text) {
        Type(text);
        chat->ButtonSend->Click();
    }
    void Receive(uint64_t from, std::string text) { chat->ListenerOfUserChat({from, std::move(text)}); }
    std::string Hint() const { return chat->MessageInputHint->text(); }

    testing_support::TempFolder folder;
    engine::Scene scene;
    GameController* world = nullptr;
    ChatManagerView* chat = nullptr;
    std::chrono::milliseconds now{1'700'000'000'000};
};

// The spam test alone, on a fresh panel for each row: a send locks when it and the two before it lie
// within one second; the send that locks still counts.
TEST_F(ChatPanelTest, TheSpamTestLocksOnThreeSendsWithinASecond) {
    struct Case {
        std::vector<int> sendsMs;
        int locksAt;  // index of the send that locks; -1 for none
    };
    const std::vector<Case> cases{
        {{0, 300, 600, 900}, 3},
        {{0, 100, 200, 5000, 5100}, -1},
        {{0, 100, 200, 5000, 5100, 5200}, 5},
        {{0, 999, 1998, 2997}, -1},
        {{0, 400, 999}, -1},  // three sends are never tested
    };
    for (const auto& c : cases) {
        auto* bare = scene.CreateObject("Bare")->AddComponent<ChatManagerView>();
        bare->isSpammingLock.SetValue(false);
        const auto start = now;
        for (size_t i = 0; i < c.sendsMs.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "send " << i << " at " << c.sendsMs[i]);
            now = start + milliseconds(c.sendsMs[i]);
            bare->AddMessageTimestampAndCheckSpam();
            EXPECT_EQ(bare->isSpammingLock.Value(), c.locksAt >= 0 && static_cast<int>(i) >= c.locksAt);
        }
        engine::Object::DestroyImmediate(bare->gameObject());
    }
}

class ChatRequestTest : public ChatPanelTest {
protected:
    void SetUp() override {
        ChatPanelTest::SetUp();
        auto* socket = scene.FindObjectOfType<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
    }
    // The requests that arrive within `wait`, stepping the scene past the join delays meanwhile.
    std::vector<Request> Requests(milliseconds wait = milliseconds(300)) {
        std::vector<Request> got;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < deadline) {
            testsupport::StepFrames(scene, 3, 0.05f);
            while (auto request = server.NextRequest(milliseconds(10))) got.push_back(*request);
        }
        return got;
    }
    std::vector<std::string> ChatLinesSent(milliseconds wait = milliseconds(300)) {
        std::vector<std::string> lines;
        for (const auto& r : Requests(wait))
            if (r.payload_case() == Request::kChat) lines.push_back(r.chat().message());
        return lines;
    }

    testsupport::ScriptedGameServer server;
};

TEST_F(ChatRequestTest, TheFourthQuickSendIsSentAndLocksTheChatForAFifteenSecondCountdown) {
    EXPECT_EQ(Hint(), "Text message here");
    for (int i = 0; i < 4; ++i) {
        now += milliseconds(300);
        Send("line " + std::to_string(i));
        EXPECT_EQ(chat->MessageInput->text(), "");
    }
    EXPECT_TRUE(chat->isSpammingLock.Value());
    EXPECT_EQ(Hint(), "Too fast ... Try again in 15s");
    EXPECT_FALSE(chat->ButtonSend->interactable());
    EXPECT_FALSE(chat->ButtonEmoji->interactable());
    EXPECT_TRUE(chat->MessageInput->readOnly);
    // Locked: neither a typed line nor an emoji goes out.
    Send("blocked");
    chat->OnEmojiChosen("Icon0001");
    EXPECT_EQ(ChatLinesSent(), (std::vector<std::string>{"line 0", "line 1", "line 2", "line 3"}));

    // The countdown runs on the frame clock from 15 to 0; halves go to the even neighbour. The wait above
    // stepped the clock, so the countdown is measured from the hint it shows now.
    Frames(1, 0);
    const std::string shown = Hint();
    EXPECT_NE(shown.find("Try again in"), std::string::npos) << shown;
    Frames(70, 0.25f);
    EXPECT_EQ(Hint(), "Text message here");
    EXPECT_FALSE(chat->isSpammingLock.Value());
    EXPECT_TRUE(chat->MessageTimestamps().empty());
    EXPECT_TRUE(chat->ButtonSend->interactable());
    EXPECT_FALSE(chat->MessageInput->readOnly);
    // The next three sends are never tested.
    for (int i = 0; i < 3; ++i) Send("again");
    EXPECT_FALSE(chat->isSpammingLock.Value());
    EXPECT_EQ(ChatLinesSent().size(), 3u);
}

TEST_F(ChatPanelTest, TheCountdownShowsWholeSecondsWithHalvesToEven) {
    chat->isSpammingLock.SetValue(true);
    EXPECT_EQ(Hint(), "Too fast ... Try again in 15s");
    // Quarter-second frames land on the halves: 14.5 and 13.5 both show 14, so 14 is seen on five frames
    // (14.5 to 13.5) and 15 only while more than 14.5 is left.
    std::map<std::string, int> frames;
    for (int i = 0; i < 70 && chat->isSpammingLock.Value(); ++i) {
        Frames(1, 0.25f);
        ++frames[Hint()];
    }
    EXPECT_EQ(frames["Too fast ... Try again in 14s"], 5);
    EXPECT_EQ(frames["Too fast ... Try again in 13s"], 3);
    EXPECT_EQ(frames["Too fast ... Try again in 12s"], 5);
    EXPECT_EQ(Hint(), "Text message here");
    EXPECT_FALSE(chat->isSpammingLock.Value());
}

TEST_F(ChatRequestTest, HiddenCommandsActOrAreIgnoredAndNeverTakePartInTheSpamTest) {
    DayNightCycle::timeOfDay = 7 * 3600 + 30 * 60 + 48;
    world->OtherCharactersUserProfile[Bob] = Profile(Bob, "BoB");
    auto* toast = LoadingToastTransition::Instance();
    ASSERT_TRUE(toast);
    auto* toastText = scene.CreateObject("ToastText")->AddComponent<engine::ui::Text>();
    toast->_toastText = toastText;
    struct Case {
        std::string typed;
        std::optional<Request::PayloadCase> sent;
        uint64_t id;
        bool cleared;
    };
    const std::vector<Case> cases{
        {"##WhatTimeIsIt?", std::nullopt, 0, false},
        {"##join home 42", Request::kJoinRoom, 42, true},
        {"##join home", std::nullopt, 0, false},
        {"##join home x", std::nullopt, 0, false},
        {"##join home -1", std::nullopt, 0, false},
        {"##join home 18446744073709551616", std::nullopt, 0, false},  // beyond 64 bits
        {"##join shop 5", std::nullopt, 0, true},
        {"##kick 55", Request::kHomeKick, 55, true},
        {"##KICK bob", Request::kHomeKick, Bob, true},
        {"##kick nobody", std::nullopt, 0, true},
        {"##kick", std::nullopt, 0, false},
        {"##hide", std::nullopt, 0, true},
        {"##dance", std::nullopt, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        world->IsShortChatLogShowing = false;
        Send(c.typed);
        auto requests = Requests(milliseconds(c.sent ? 1500 : 300));
        if (c.sent) {
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].payload_case(), *c.sent);
            if (*c.sent == Request::kJoinRoom) {
                EXPECT_EQ(requests[0].join_room().room_key().id(), c.id);
                EXPECT_EQ(requests[0].join_room().room_key().room_type(),
                          c.typed.find("home") != std::string::npos ? ::RoomKey::HOME : ::RoomKey::ENV);
            } else {
                EXPECT_EQ(requests[0].home_kick().user_id(), c.id);
            }
        } else {
            EXPECT_TRUE(requests.empty());
        }
        EXPECT_EQ(chat->MessageInput->text(), c.cleared ? "" : c.typed);
        if (c.typed == "##WhatTimeIsIt?") {
            EXPECT_EQ(toastText->text(), "Game Time : 7h : 30m");
        }
        if (c.cleared) {
            EXPECT_TRUE(world->IsShortChatLogShowing) << "collapsed to the short view";
        }
        // A join leaves its overlay level open until the server answers; this test has no answers.
        while (LoadingShortTransition::IsLoading()) LoadingShortTransition::EndLoading();
        world->ResetViews();
    }
    EXPECT_TRUE(chat->MessageTimestamps().empty());
}

// A join stays pending until its answer, so the room join has its own test.
TEST_F(ChatRequestTest, JoinEnvAsksForTheRoomFacingNowhere) {
    Send("##join env 3");
    auto requests = Requests(milliseconds(1500));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].join_room().room_key().room_type(), ::RoomKey::ENV);
    EXPECT_EQ(requests[0].join_room().room_key().id(), 3u);
    EXPECT_EQ(requests[0].join_room().src_direction(), ::STOP);
    EXPECT_EQ(chat->MessageInput->text(), "");
}

TEST_F(ChatRequestTest, DuringTheTutorialACommandIsAnOrdinaryLine) {
    world->HeaderTopGroupAView->SetCurrentTutorialLog(false, false, false);
    Send("##hide");
    EXPECT_EQ(ChatLinesSent(), std::vector<std::string>{"##hide"});
    EXPECT_EQ(chat->MessageInput->text(), "");
}

TEST_F(ChatPanelTest, ReceivedLinesAreLoggedByTheirSpeakerColourAndBadge) {
    Enter(20, Profile(20, "Mo", true, Perm::Moderator));
    Enter(21, Profile(21, "Ad", false, Perm::Admin));
    Enter(22, Profile(22, "Odd", true, static_cast<Perm>(7)));
    struct Case {
        uint64_t from;
        std::string text;
        std::string shown;   // the log line as it reads; empty: no entry
        std::string colour;  // the name's colour in the markup
    };
    const std::vector<Case> cases{
        {Own, "hello", "You: hello", "#24B13F"},
        {Bob, "hi there", "Bob: hi there", "#25CEFF"},
        {Ann, "  hey  ", "Ann: hey", "#FF87A9"},
        {20, "calm down", "Mo (Mod): calm down", "#25CEFF"},
        {21, "rules", "Ad (Admin): rules", "#FF87A9"},
        {22, "odd rank", "", ""},
        {99, "not in the room", "", ""},
        {Bob, "   ", "", ""},
        {Own, ":Icon0007:", "", ""},
        {Bob, ":Icon0007:", "", ""},
        {Bob, ":", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const size_t before = chat->Messages().size();
        Receive(c.from, c.text);
        Frames(1);
        if (c.shown.empty()) {
            EXPECT_EQ(chat->Messages().size(), before);
            continue;
        }
        ASSERT_EQ(chat->Messages().size(), before + 1);
        const auto& entry = chat->Messages().back();
        EXPECT_EQ(entry.Kind, Domain::Enums::ChatMessageEnums::USER);
        EXPECT_EQ(Visible(entry.Text), c.shown);
        EXPECT_EQ(entry.Text.rfind("<color=" + c.colour + ">", 0), 0u) << entry.Text;
        EXPECT_GT(entry.Height, 0);
    }
    // The badges carry their own colours.
    EXPECT_NE(chat->Messages()[3].Text.find("<color=#FFA500>(Mod)</color>"), std::string::npos);
    EXPECT_NE(chat->Messages()[4].Text.find("<color=#FF0000>(Admin)</color>"), std::string::npos);

    // In the background lines are lost for good.
    chat->gameObject()->scene()->SetApplicationFocus(false);
    Receive(Bob, "missed");
    Frames(1);
    chat->gameObject()->scene()->SetApplicationFocus(true);
    EXPECT_EQ(Visible(chat->Messages().back().Text), "Ad (Admin): rules");
}

TEST_F(ChatPanelTest, MarkupInANameOrLineIsShownAsTypedAndFakesNoBadge) {
    const std::string hostile = "</color><size=200>Big";
    Enter(30, Profile(30, hostile, true));
    Receive(30, "<color=#FF0000>(Admin)</color> obey");
    Frames(1);
    ASSERT_EQ(chat->Messages().size(), 1u);
    const auto spans = engine::ui::RichText::Parse(chat->Messages()[0].Text);
    EXPECT_EQ(Visible(chat->Messages()[0].Text), hostile + ": <color=#FF0000>(Admin)</color> obey");
    for (const auto& span : spans)
        EXPECT_NE(span.style.color, std::optional<engine::Color>(engine::Color{1, 0, 0, 1}));
    // System lines (room names are players' words) are plain text.
    chat->AddSystemMessageToList("  <b>Home</b> of Bob  ");
    Frames(1);
    EXPECT_EQ(chat->Messages().back().Kind, Domain::Enums::ChatMessageEnums::SYSTEM);
    EXPECT_EQ(chat->Messages().back().Text, "<b>Home</b> of Bob");
}

// The log's cells draw each entry through its kind's text-fitted view at the height measured when the line
// arrived, against the font's own metrics, and drawing signals no measurement.
TEST_F(ChatPanelTest, LogCellsDrawEachLineAtItsMeasuredHeightWithoutMeasuringAgain) {
    using Kind = Domain::Enums::ChatMessageEnums;
    const std::string longLine =
        "a line far longer than the log is wide, so that the font has to wrap it over more than one line "
        "here";
    chat->AddSystemMessageToList("Welcome to the park");
    Receive(Own, longLine);
    Receive(Bob, "hi");
    Frames(1);
    const auto& log = chat->Messages();
    ASSERT_EQ(log.size(), 3u);

    // The heights against a fresh text of the log's look at the log's width.
    const float width = std::trunc(chat->LogWidth());
    auto measured = [&](const ChatLogEntry& entry) {
        auto* ruler = engine::ui::build::Text(*chat->gameObject(), "Ruler")
                          .Size(width, 24)
                          .Size(20)
                          .Wrap(true)
                          .component();
        ruler->SetSupportRichText(entry.Kind == Kind::USER);
        ruler->SetText(entry.Text);
        engine::ui::Canvas::ForceUpdateCanvases();
        const float height = std::max(30.0f, std::ceil(ruler->preferredHeight()) + 8);
        engine::Object::DestroyImmediate(ruler->gameObject());
        return height;
    };
    for (const auto& entry : log) EXPECT_EQ(entry.Height, measured(entry)) << entry.Text;
    ASSERT_GT(log[1].Height, log[2].Height) << "the long line wraps";

    // Every drawn cell (the list reloaded at its top) shows its own kind's view at the stored size, and none
    // reports a measurement.
    int signals = 0;
    auto visit = [&](auto check) {
        for (const auto& ref : chat->ListView->activeCellViews()) {
            auto* cell = dynamic_cast<ChatMessageView*>(ref.Get());
            ASSERT_TRUE(cell);
            check(*cell, log[static_cast<size_t>(cell->dataIndex())]);
        }
    };
    chat->gameObject()->SetActive(true);
    chat->ListView->ReloadData();
    visit([&](ChatMessageView& cell, const ChatLogEntry&) {
        for (const auto& view : cell._chatMessageViews)
            view->ResizeCompleteObservable().Subscribe([&](const auto&) { ++signals; }).AddTo(view.Get());
    });
    chat->ListView->ReloadData();
    Frames(4);
    std::set<Kind> seen;
    visit([&](ChatMessageView& cell, const ChatLogEntry& entry) {
        SCOPED_TRACE(entry.Text);
        const auto kind = static_cast<size_t>(entry.Kind);
        seen.insert(entry.Kind);
        EXPECT_EQ(cell.cellIdentifier, ChatMessageView::IdentifierOf(entry.Kind));
        for (size_t i = 0; i < ChatMessageView::KindCount; ++i)
            EXPECT_EQ(cell.KindObjects[i]->activeSelf(), i == kind);
        auto* view = cell._chatMessageViews[kind].Get();
        EXPECT_EQ(view->_messegerText->text(), entry.Text);
        EXPECT_EQ(view->_messegerText->supportRichText(), entry.Kind == Kind::USER);
        EXPECT_EQ(view->_imageBackgroundRectTransform->sizeDelta, (engine::Vector2{width, entry.Height}));
        EXPECT_EQ(view->_messegerTextRectTransform->rect().width, width);
        EXPECT_EQ(view->_messegerTextRectTransform->rect().height, entry.Height) << "the text spans its line";
        EXPECT_LE(std::ceil(view->_messegerText->preferredHeight()), entry.Height);
    });
    EXPECT_TRUE(seen.count(Kind::SYSTEM));
    EXPECT_TRUE(seen.count(Kind::USER));
    EXPECT_EQ(signals, 0);
}

// Cells pass between rows of other kinds, lengths and speakers as the log takes a line a frame and as the
// reader scrolls back and forth through it: every cell in view shows its own row's kind alone, with that
// row's text, look and height at the row's place, and no cell out of view is left showing.
TEST_F(ChatPanelTest, CellsReusedAsTheLogScrollsShowTheirNewRowsKindTextAndHeight) {
    using Kind = Domain::Enums::ChatMessageEnums;
    const std::string longLine =
        "a line far longer than the log is wide, so that the font has to wrap it over more than one line "
        "here";
    const std::vector<std::function<void()>> lines{
        [&] { chat->AddSystemMessageToList("Welcome to the park"); },
        [&] { Receive(Bob, longLine); },
        [&] { Receive(Ann, "hi"); },
        [&] { chat->AddMessageToList("fresh bread at the stall", true, 0, true, false, "Baker"); },
        [&] { Receive(Own, "on my way"); },
        [&] { chat->AddSystemMessageToList(longLine); },
        [&] { chat->AddMessageToList("the server restarts soon", true, 2, false, true, "Admin"); },
        [&] { Receive(Ann, longLine + ", and longer still, for it goes on over a third line of the log"); },
    };
    auto* list = chat->ListView.Get();
    const float width = std::trunc(chat->LogWidth());
    auto check = [&](const std::string& where) {
        SCOPED_TRACE(where);
        const auto& log = chat->Messages();
        int live = 0;
        for (const auto& child : list->scrollRect()->content->gameObject()->children())
            live += child->activeSelf() ? 1 : 0;
        EXPECT_EQ(live, static_cast<int>(list->activeCellViews().size())) << "a cell out of view shows";
        for (const auto& ref : list->activeCellViews()) {
            auto* cell = dynamic_cast<ChatMessageView*>(ref.Get());
            ASSERT_TRUE(cell && cell->gameObject()->activeInHierarchy());
            const auto& entry = log[static_cast<size_t>(cell->dataIndex())];
            SCOPED_TRACE(entry.Text);
            const auto kind = static_cast<size_t>(entry.Kind);
            EXPECT_EQ(cell->cellIdentifier, ChatMessageView::IdentifierOf(entry.Kind));
            for (size_t i = 0; i < ChatMessageView::KindCount; ++i)
                EXPECT_EQ(cell->KindObjects[i]->activeSelf(), i == kind);
            auto* view = cell->_chatMessageViews[kind].Get();
            EXPECT_EQ(view->_messegerText->text(), entry.Text);
            EXPECT_EQ(view->_messegerText->supportRichText(), entry.Kind == Kind::USER);
            EXPECT_EQ(view->_imageBackgroundRectTransform->sizeDelta, (engine::Vector2{width, entry.Height}));
            auto* rect = static_cast<engine::RectTransform*>(cell->transform());
            EXPECT_EQ(rect->sizeDelta.y, entry.Height);
            EXPECT_EQ(rect->localPosition().y + rect->rect().yMax(),
                      -list->GetScrollPositionForDataIndex(cell->dataIndex()));
        }
    };
    for (int i = 0; i < 30; ++i) {
        lines[static_cast<size_t>(i) % lines.size()]();
        Frames(1);
        check("line " + std::to_string(i));
    }
    std::set<Kind> kinds;
    for (const auto& entry : chat->Messages()) kinds.insert(entry.Kind);
    ASSERT_EQ(kinds, (std::set<Kind>{Kind::SYSTEM, Kind::NPC, Kind::USER}));
    ASSERT_GT(list->scrollSize(), 300) << "the log holds many screens";
    for (float p = list->scrollSize(); p > 0; p -= 17) {
        list->SetScrollPosition(p);
        check("back to " + std::to_string(p));
    }
    for (float p = 0; p < list->scrollSize(); p += 41) {
        list->SetScrollPosition(p);
        check("down to " + std::to_string(p));
    }
}

// Whatever a player's words hold (blanks to trim at either end, markup, the no-parse closer, other scripts),
// the line is logged trimmed and shown as written, at the height its own layout gives.
TEST_F(ChatPanelTest, PlayerLinesAreTrimmedAndMeasuredAsTheirLayoutWhateverTheyHold) {
    const std::vector<std::pair<std::string, std::string>> said{
        {"  padded at both ends\t", "padded at both ends"},
        {"ends in an ideographic space\u3000", "ends in an ideographic space"},
        {"holds </noparse> a closer", "holds </noparse> a closer"},
        {"<b>looks bold</b> and <size=40>big</size>", "<b>looks bold</b> and <size=40>big</size>"},
        {"ローディング中です、しばらくお待ちください、もう少しだけ待ってね",
         "ローディング中です、しばらくお待ちください、もう少しだけ待ってね"},
        {"hi", "hi"},
    };
    for (const auto& [words, trimmed] : said) Receive(Bob, words);
    Frames(1);
    const auto& log = chat->Messages();
    ASSERT_EQ(log.size(), said.size());
    const float width = std::trunc(chat->LogWidth());
    for (size_t i = 0; i < said.size(); ++i) {
        std::string expected;
        Social::AppendPlayerLine(expected, ChatManagerView::COLOR_MALE_MESSAGE, "Bob", said[i].second);
        EXPECT_EQ(log[i].Text, expected);
        auto* ruler = engine::ui::build::Text(*chat->gameObject(), "Ruler")
                          .Size(width, 24)
                          .Size(20)
                          .Wrap(true)
                          .component();
        ruler->SetSupportRichText(true);
        ruler->SetText(log[i].Text);
        engine::ui::Canvas::ForceUpdateCanvases();
        EXPECT_EQ(log[i].Height, std::max(30.0f, std::ceil(ruler->preferredHeight()) + 8)) << log[i].Text;
        engine::Object::DestroyImmediate(ruler->gameObject());
    }
}

// A frame's lines of both kinds, in turns, are each measured on their own kind's text: a system line shows
// any markup as written (a size tag read would make it taller), a player's line reads its colour tags.
TEST_F(ChatPanelTest, PlayerAndSystemLinesOfOneFrameAreEachMeasuredAsTheirOwnKind) {
    const std::string markup = "<size=40>big</size> and <b>bold</b>";
    const std::string wraps(120, 'w');
    Receive(Bob, markup);
    chat->AddSystemMessageToList(markup);
    Receive(Bob, wraps);
    chat->AddSystemMessageToList(wraps);
    Receive(Bob, "hi");
    Frames(1);
    const auto& log = chat->Messages();
    ASSERT_EQ(log.size(), 5u);
    const float width = std::trunc(chat->LogWidth());
    for (size_t i = 0; i < log.size(); ++i) {
        const bool player = i % 2 == 0;
        auto* ruler = engine::ui::build::Text(*chat->gameObject(), "Ruler")
                          .Size(width, 24)
                          .Size(20)
                          .Wrap(true)
                          .component();
        ruler->SetSupportRichText(player);
        ruler->SetText(log[i].Text);
        engine::ui::Canvas::ForceUpdateCanvases();
        EXPECT_EQ(log[i].Height, std::max(30.0f, std::ceil(ruler->preferredHeight()) + 8)) << log[i].Text;
        engine::Object::DestroyImmediate(ruler->gameObject());
    }
    // The long lines do wrap.
    EXPECT_GT(log[2].Height, log[4].Height);
    EXPECT_GT(log[3].Height, log[4].Height);
}

// A player's line says where the characters it shows lie in it, unless a piece had to be cut around a
// no-parse closer; they are the name, ": " and the words, as its tags read.
TEST(ChatLineTest, APlayerLineNamesWhereItsShownCharactersLie) {
    struct Case {
        std::string_view name, said;
        bool whole;
    };
    for (const Case& c :
         {Case{"BoB", "see you at the wharf", true}, Case{"ロード", "mixed ロード text", true},
          Case{"You", "", true}, Case{"Ann", "<b>not bold</b> <sprite=0>", true},
          Case{"Ann", "holds </NOPARSE> a closer", false}, Case{"</noparse>Eve", "hi", false}}) {
        std::string line = "kept before ";
        const Social::ShownPieces shown = Social::AppendPlayerLine(line, "#25CEFF", c.name, c.said);
        std::string visible;
        for (const auto& span : engine::ui::RichText::Parse(line)) visible += span.text;
        EXPECT_EQ(visible, "kept before " + std::string(c.name) + ": " + std::string(c.said));
        ASSERT_EQ(shown.count, c.whole ? 3 : 0) << c.name << c.said;
        if (!c.whole) continue;
        std::string pieces;
        for (const auto& piece : shown.pieces) pieces += line.substr(piece.at, piece.size);
        EXPECT_EQ(pieces, std::string(c.name) + ": " + std::string(c.said));
    }
}

// Lines that come in one frame join the log at its end, in order and each measured; the list reloads once
// and lands on the newest line, binding only the rows it ends up showing. A reader who has scrolled up
// stays where he is for other players' lines and is brought down by his own.
TEST_F(ChatPanelTest, ABurstOfLinesJoinsTheLogAtTheFramesEndWithTheNewestInView) {
    auto* list = chat->ListView.Get();
    std::vector<int> bound;
    list->CellViewVisibilityChangedAsObservable()
        .Subscribe([&](engine::ui::ListCellView* cell) {
            if (cell->active()) bound.push_back(cell->dataIndex());
        })
        .AddTo(chat);
    for (int i = 0; i < 8; ++i) Receive(i % 2 ? Ann : Bob, "line " + std::to_string(i));
    Frames(1);
    ASSERT_EQ(chat->Messages().size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(Visible(chat->Messages()[i].Text),
                  (i % 2 ? "Ann: line " : "Bob: line ") + std::to_string(i));
        EXPECT_GE(chat->Messages()[i].Height, 30);
    }
    ASSERT_EQ(list->numberOfCells(), 8);
    ASSERT_GT(list->scrollSize(), 0) << "eight lines overflow the collapsed log";
    EXPECT_EQ(list->scrollPosition(), list->scrollSize());
    std::vector<int> shown;
    for (const auto& cell : list->activeCellViews()) shown.push_back(cell->dataIndex());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 7);
    // The first line reloads the list at its top on its own; the other seven land at the end at once.
    std::erase(bound, 0);
    EXPECT_EQ(bound, shown);

    list->SetScrollPosition(0);
    Receive(Bob, "while he reads");
    Receive(Ann, "the old lines");
    Frames(1);
    EXPECT_EQ(chat->Messages().size(), 10u);
    EXPECT_EQ(list->scrollPosition(), 0);
    Receive(Bob, "and another");
    Receive(Own, "back to the end");
    Frames(1);
    EXPECT_EQ(Visible(chat->Messages().back().Text), "You: back to the end");
    EXPECT_EQ(list->scrollPosition(), list->scrollSize());
}

// What the log shows once it is in view: its rows' tops, the scroll place, the cells in view (row, kind's
// text, place in the content), whether the button to the end shows, and the short view's text.
struct LogPicture {
    std::vector<float> tops, heights;
    float position = 0, scrollSize = 0;
    std::vector<std::tuple<int, std::string, engine::Vector2, engine::Vector2>> cells;
    bool endButton = false;
    std::string shortText;
};

LogPicture PictureOf(ChatManagerView& chat) {
    LogPicture picture;
    auto* list = chat.ListView.Get();
    for (int i = 0; i < list->numberOfCells(); ++i) {
        picture.tops.push_back(list->GetScrollPositionForDataIndex(i));
        picture.heights.push_back(chat.Messages()[static_cast<size_t>(i)].Height);
    }
    picture.position = list->scrollPosition();
    picture.scrollSize = list->scrollSize();
    for (const auto& ref : list->activeCellViews()) {
        auto* cell = dynamic_cast<ChatMessageView*>(ref.Get());
        if (!cell || !cell->gameObject()->activeInHierarchy()) continue;
        const auto kind = static_cast<size_t>(chat.Messages()[static_cast<size_t>(cell->dataIndex())].Kind);
        auto* rect = dynamic_cast<engine::RectTransform*>(cell->transform());
        picture.cells.emplace_back(cell->dataIndex(), cell->_chatMessageViews[kind]->_messegerText->text(),
                                   rect->anchoredPosition, rect->sizeDelta);
    }
    picture.endButton = chat.ButtonScrollDown->gameObject()->activeSelf();
    picture.shortText = chat.ShortView->_textDisplayMessage->text();
    return picture;
}

// The log's buttons sit in the strip under its list, so the newest line, where a full log stops, is not
// hidden under them: in the collapsed log and in the expanded one.
TEST_F(ChatPanelTest, TheNewestLineOfAFullLogLiesWholeAboveTheLogsButtons) {
    auto* list = chat->ListView.Get();
    const std::vector<engine::ui::Button*> buttons{chat->ButtonShowShort.Get(), chat->ButtonExpand.Get(),
                                                   chat->ButtonScrollDown.Get()};
    // The lowest and highest world y of a rectangle, whichever way it is turned (the arrow turns over).
    const auto extent = [](const engine::Component* c) {
        const auto corners = static_cast<const engine::RectTransform*>(c->transform())->GetWorldCorners();
        float low = corners[0].y, high = corners[0].y;
        for (const auto& corner : corners) low = std::min(low, corner.y), high = std::max(high, corner.y);
        return std::pair{low, high};
    };
    auto check = [&](const char* state) {
        SCOPED_TRACE(state);
        for (int i = 0; i < 12; ++i) Receive(i % 2 ? Ann : Bob, "line " + std::to_string(i));
        Frames(30);
        engine::ui::Canvas::ForceUpdateCanvases();
        ASSERT_EQ(list->scrollPosition(), list->scrollSize());
        const engine::ui::ListCellView* newest = nullptr;
        for (const auto& cell : list->activeCellViews())
            if (!newest || cell->dataIndex() > newest->dataIndex()) newest = cell.Get();
        ASSERT_TRUE(newest);
        ASSERT_EQ(newest->dataIndex(), list->numberOfCells() - 1);
        const float lineBottom = extent(newest).first;
        EXPECT_GE(lineBottom + 0.5f, extent(list).first) << "the newest line ends below the list";
        const float logBottom = extent(chat->LogBackground.Get()).first;
        for (const auto* button : buttons) {
            ASSERT_TRUE(button);
            const auto [low, high] = extent(button);
            EXPECT_LE(high, lineBottom + 0.5f) << button->gameObject()->Name() << " lies over the line";
            EXPECT_GE(low + 0.5f, logBottom) << button->gameObject()->Name() << " hangs below the log";
        }
    };
    check("five lines high");
    chat->ButtonExpand->Click();
    Frames(30);
    check("expanded");
}

// Collapsed, the short view's lines stand beside the button that opens the log, never under it.
TEST_F(ChatPanelTest, TheShortViewsLinesLieBesideItsButton) {
    chat->ButtonShowShort->Click();
    Frames(30);
    for (const char* line : {"one", "two", "three", "four"}) Receive(Bob, line);
    Frames(2);
    engine::ui::Canvas::ForceUpdateCanvases();
    const auto box = [](const engine::Component* c) {
        const auto corners = static_cast<const engine::RectTransform*>(c->transform())->GetWorldCorners();
        return std::pair{corners[0], corners[2]};
    };
    const auto [textLow, textHigh] = box(chat->ShortView->_textDisplayMessage.Get());
    const auto [buttonLow, buttonHigh] = box(chat->ButtonShowFull.Get());
    ASSERT_TRUE(chat->ButtonShowFull->gameObject()->activeInHierarchy());
    ASSERT_GT(textHigh.y - textLow.y, buttonHigh.y - buttonLow.y) << "four lines are taller than the button";
    const bool apart = textLow.x >= buttonHigh.x || textHigh.x <= buttonLow.x || textLow.y >= buttonHigh.y ||
                       textHigh.y <= buttonLow.y;
    EXPECT_TRUE(apart) << "lines x " << textLow.x << ".." << textHigh.x << ", y " << textLow.y << ".."
                       << textHigh.y << "; button x " << buttonLow.x << ".." << buttonHigh.x << ", y "
                       << buttonLow.y << ".." << buttonHigh.y;
}

// Lines that come while the log is out of sight (collapsed to the short view, or the whole panel asleep)
// bind no cells until it is shown; shown, it is as a log that was open all along: the same rows at the same
// tops, the same place (kept while the reader reads earlier lines, at the end after his own line), the same
// cells in view and the same button to the end. The short view is the same too.
TEST_F(ChatPanelTest, LinesThatCameWhileTheLogWasOutOfSightShowAsInALogOpenAllAlong) {
    enum class Hide { None, Collapse, Asleep };
    struct Case {
        const char* name;
        int earlier;
        bool readingEarlierLines;
        std::vector<std::pair<uint64_t, std::string>> lines;
    };
    const std::vector<Case> cases{
        {"an empty log's first lines", 0, false, {{Bob, "one"}, {Ann, "two"}, {Bob, "three"}, {Ann, "four"}}},
        {"at the end", 8, false, {{Bob, "one"}, {Ann, "two"}, {Bob, "three"}}},
        {"reading earlier lines", 8, true, {{Bob, "one"}, {Ann, "two"}, {Bob, "three"}}},
        {"reading, then his own line", 8, true, {{Bob, "one"}, {Own, "mine"}, {Ann, "two"}}},
        {"one long line",
         3,
         false,
         {{Ann,
           "a line far longer than the log is wide, so that it wraps over more than one line of the log"}}},
    };
    int bound = 0;
    chat->ListView->CellViewVisibilityChangedAsObservable()
        .Subscribe([&](engine::ui::ListCellView* cell) { bound += cell->active() ? 1 : 0; })
        .AddTo(chat);
    auto play = [&](const Case& c, Hide hide, const LogPicture* open) {
        chat->ClearChatLog();
        Frames(1);
        for (int i = 0; i < c.earlier; ++i) Receive(i % 2 ? Ann : Bob, "earlier line " + std::to_string(i));
        Frames(30);
        if (c.readingEarlierLines) chat->ListView->SetScrollPosition(0);
        Frames(30);
        if (hide == Hide::Collapse) chat->ButtonShowShort->Click();
        if (hide == Hide::Asleep) chat->gameObject()->SetActive(false);
        Frames(20);
        const int boundBefore = bound;
        // Two frames' worth, as the server sends them.
        const size_t half = c.lines.size() / 2;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            Receive(c.lines[i].first, c.lines[i].second);
            if (i + 1 == half) Frames(1);
        }
        Frames(20);
        if (hide != Hide::None) {
            EXPECT_EQ(bound, boundBefore) << "a cell was bound out of sight";
        }
        if (hide == Hide::Collapse) chat->ButtonShowFull->Click();
        if (hide == Hide::Asleep) chat->gameObject()->SetActive(true);
        if (open) {
            EXPECT_EQ(PictureOf(*chat).cells, open->cells) << "the cells in view as soon as it shows";
        }
        Frames(40);
        return PictureOf(*chat);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LogPicture open = play(c, Hide::None, nullptr);
        ASSERT_EQ(open.tops.size(), static_cast<size_t>(c.earlier) + c.lines.size());
        ASSERT_FALSE(open.cells.empty());
        for (Hide hide : {Hide::Collapse, Hide::Asleep}) {
            SCOPED_TRACE(hide == Hide::Collapse ? "collapsed" : "asleep");
            const LogPicture shown = play(c, hide, &open);
            EXPECT_EQ(shown.tops, open.tops);
            EXPECT_EQ(shown.heights, open.heights);
            EXPECT_EQ(shown.position, open.position);
            EXPECT_EQ(shown.scrollSize, open.scrollSize);
            EXPECT_EQ(shown.cells, open.cells);
            EXPECT_EQ(shown.shortText, open.shortText);
            if (hide == Hide::Collapse) {
                EXPECT_EQ(shown.endButton, open.endButton);
            }
        }
    }
}

TEST_F(ChatPanelTest, TheShortViewShowsTheNewestFourLinesOfSpeakersStillThere) {
    Receive(Bob, "one");
    Receive(Ann, "two");
    Receive(Own, "three");
    Receive(Bob, ":Icon0002:");  // emoji never reach the short view
    Receive(99, "four");         // kept, but shown without a speaker
    Receive(Ann, "five");
    Frames(1);
    auto* text = chat->ShortView->_textDisplayMessage.Get();
    ASSERT_TRUE(text);
    EXPECT_EQ(chat->ShortView->MessageCount(), 4u);
    EXPECT_EQ(Visible(text->text()), "Ann: two\nYou: three\nAnn: five");
    EXPECT_NE(text->text().find("<color=#24B13F>"), std::string::npos);
    EXPECT_NE(text->text().find("<color=#FF87A9>"), std::string::npos);
}

// The collapsed log lies over the world's pots: its lines get a plate as tall as they are, which no tap
// hits, so a tap there still reaches the room.
TEST_F(ChatPanelTest, TheShortViewsPlateHoldsItsLinesAndTakesNoTap) {
    auto* text = chat->ShortView->_textDisplayMessage.Get();
    ASSERT_TRUE(text);
    auto* plate = text->transform()->parent()->gameObject();
    auto* events = scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
    auto height = [&] {
        engine::ui::Canvas::ForceUpdateCanvases();
        return static_cast<engine::RectTransform*>(plate->transform())->rect().height;
    };
    EXPECT_LT(height(), 1) << "no plate without lines";
    Receive(Bob, "one");
    Receive(Ann, "two");
    Frames(1);
    const float two = height();
    EXPECT_GE(two, text->layout().heightPixels() / text->pixelsPerUnit() - 1);
    EXPECT_GT(two, 30);
    const auto corners = static_cast<engine::RectTransform*>(plate->transform())->GetWorldCorners();
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    for (const auto& hit : events->RaycastAll(middle))
        EXPECT_FALSE(hit.gameObject && hit.gameObject->transform()->IsChildOf(chat->ShortView->transform()))
            << "the collapsed log took a tap at " << hit.gameObject->Name();
}

TEST_F(ChatPanelTest, ALineFromAPlayerWhoLeftEndsWithItsLineFeedWhenItIsNotTheLast) {
    Receive(Bob, "one");
    Receive(Ann, "two");
    world->OtherCharactersUserProfile.erase(Ann);
    Receive(Bob, "three");
    Frames(1);
    EXPECT_EQ(Visible(chat->ShortView->_textDisplayMessage->text()), "Bob: one\nBob: three");
    world->OtherCharactersUserProfile.erase(Bob);
    Receive(Own, "four");
    Frames(1);
    EXPECT_EQ(Visible(chat->ShortView->_textDisplayMessage->text()), "You: four");
}

// Lines stay in the short view for several texts in a row; each text names its speakers as they are now.
TEST_F(ChatPanelTest, TheShortViewsEarlierLinesFollowTheirSpeakersNewNameAndColourAndRedraw) {
    auto* text = chat->ShortView->_textDisplayMessage.Get();
    ASSERT_TRUE(text);
    Receive(Bob, "one");
    Receive(Ann, "two");
    Frames(1);
    EXPECT_EQ(Visible(text->text()), "Bob: one\nAnn: two");
    EXPECT_NE(text->text().find("<color=#25CEFF>"), std::string::npos);

    world->OtherCharactersUserProfile[Bob] = Profile(Bob, "Bobby", false);
    const auto drawn = text->verticesVersion();
    Receive(Ann, "three");
    Frames(1);
    EXPECT_EQ(Visible(text->text()), "Bobby: one\nAnn: two\nAnn: three");
    EXPECT_EQ(text->text().find("<color=#25CEFF>"), std::string::npos) << "Bob's old colour stayed";
    EXPECT_GT(text->verticesVersion(), drawn);

    // A text switched off elsewhere is shown again by the next line, as before.
    text->SetEnabled(false);
    Receive(Own, "four");
    Frames(1);
    EXPECT_TRUE(text->isActiveAndEnabled());
    EXPECT_EQ(Visible(text->text()), "Bobby: one\nAnn: two\nAnn: three\nYou: four");
}

// The short view takes a line from the log only where the log wrote what it would itself: lines the log
// trimmed or badged, lines cut around a closer, and speakers who changed before the frame's end are written
// by the view as they show now.
TEST_F(ChatPanelTest, TheShortViewsLinesReadAsItWritesThemWhateverTheLogMadeOfThem) {
    Enter(20, Profile(20, "Mo", true, Perm::Moderator));
    auto* text = chat->ShortView->_textDisplayMessage.Get();
    ASSERT_TRUE(text);
    struct Line {
        uint64_t from;
        std::string said;
    };
    const auto expected = [&](const std::vector<Line>& lines) {
        std::string out;
        for (const auto& line : lines) {
            const bool you = line.from == Own;
            const auto& speaker =
                you ? *world->CurrentUserProfile : *world->OtherCharactersUserProfile[line.from];
            const std::string_view colour = you                ? ChatManagerView::COLOR_ME_MESSAGE
                                            : speaker.IsMale() ? ChatManagerView::COLOR_MALE_MESSAGE
                                                               : ChatManagerView::COLOR_FEMALE_MESSAGE;
            if (!out.empty()) out += '\n';
            Social::AppendPlayerLine(out, colour, you ? "You" : speaker.Username(), line.said);
        }
        return out;
    };
    const std::vector<std::vector<Line>> frames{
        {{Bob, "hi there"}, {Ann, "  hey  "}, {20, "calm down"}, {Own, "a </noparse> b"}},
        {{Own, "plain"}, {Ann, "hey\t"}, {Bob, "<b>bold</b>"}, {20, "again"}},
    };
    for (const auto& lines : frames) {
        for (const auto& line : lines) Receive(line.from, line.said);
        Frames(1);
        EXPECT_EQ(text->text(), expected(lines));
    }
    // A speaker renamed after his line came and before the frame's end shows under his new name.
    Receive(Bob, "one");
    world->OtherCharactersUserProfile[Bob] = Profile(Bob, "Bobby", false);
    Receive(Own, "two");
    Frames(1);
    EXPECT_EQ(text->text(), expected({{Bob, "<b>bold</b>"}, {20, "again"}, {Bob, "one"}, {Own, "two"}}));
    EXPECT_EQ(Visible(text->text()), "Bobby: <b>bold</b>\nMo: again\nBobby: one\nYou: two");
}

TEST_F(ChatPanelTest, TheEmojiBoxOpensClosesAndClosesBeforeTheOwnerSends) {
    auto* box = chat->EmojiIconBox.Get();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->IsShowing());
    chat->ButtonEmoji->Click();
    EXPECT_TRUE(box->IsShowing());
    EXPECT_TRUE(box->gameObject()->activeSelf());
    chat->ButtonEmoji->Click();
    EXPECT_FALSE(box->IsShowing());
    chat->ButtonEmoji->Click();

    // Forty buttons in order, Icon0001 first.
    auto* grid = box->_listViewTransform.Get();
    ASSERT_EQ(grid->childCount(), 40);
    EXPECT_EQ(grid->GetChild(0)->gameObject()->GetComponent<IconButton>()->ResourceName(), "Icon0001");
    EXPECT_EQ(grid->GetChild(39)->gameObject()->GetComponent<IconButton>()->ResourceName(), "Icon0040");

    // The click reaches the box before the panel: it is already closed when the send is tested.
    grid->GetChild(6)->gameObject()->GetComponent<IconButton>()->_buttonComponent->Click();
    EXPECT_FALSE(box->IsShowing());
    EXPECT_EQ(chat->MessageTimestamps().size(), 1u);
}

TEST_F(ChatPanelTest, TheArrowExpandsTheLogToSixTenthsOfTheCanvasAndTheKeyboardCollapsesIt) {
    engine::Screen::SetSize(1280, 800);
    auto* root = scene.CreateObject("Canvas800");
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    auto* owner = scene.CreateObject("Chat800", root->transform());
    owner->SetActive(false);
    auto* bare = owner->AddComponent<ChatManagerView>();
    bare->LogBackground = scene.CreateObject("Log", owner->transform())->MakeRect();
    bare->ListContent = scene.CreateObject("List", owner->transform())->MakeRect();
    auto* arrowObject = scene.CreateObject("Arrow", owner->transform());
    arrowObject->MakeRect();
    auto* arrow = arrowObject->AddComponent<engine::ui::Button>();
    auto* drag = arrowObject->AddComponent<DragWindowView>();
    drag->_chatManagerView = bare;
    drag->_currentCanvas = canvas;
    drag->_buttonArrow = arrow;
    drag->_buttonArrowObject = arrowObject->transform();
    owner->SetActive(true);
    Frames(1);

    arrow->Click();
    EXPECT_TRUE(drag->IsExpanded());
    EXPECT_FLOAT_EQ(bare->ListContent->sizeDelta.y, 430);
    EXPECT_FLOAT_EQ(bare->LogBackground->sizeDelta.y, 480);
    EXPECT_EQ(arrowObject->transform()->localScale(), DragWindowView::SCALE_FOR_ARROW_ICON_DOWN);
    arrow->Click();
    EXPECT_FLOAT_EQ(bare->ListContent->sizeDelta.y, 76.5f);
    EXPECT_FLOAT_EQ(bare->LogBackground->sizeDelta.y, 126.5f);
    EXPECT_EQ(arrowObject->transform()->localScale(), engine::Vector3::One());

    // Expanded, then the keyboard shows: the next camera offset collapses the log.
    arrow->Click();
    world->IsKeyShowing = true;
    bare->Bind();  // publishes the camera offset
    Frames(1);
    EXPECT_FALSE(drag->IsExpanded());
    EXPECT_FLOAT_EQ(bare->LogBackground->sizeDelta.y, 126.5f);
    engine::Screen::SetSize(1136, 640);
}

TEST_F(ChatPanelTest, TheBuiltInAtlasNamesTheFortyEmojiAndNoMore) {
    Social::RegisterEmojiAtlas();
    for (const char* name : {"Icon0001", "Icon0007", "Icon0040"}) {
        auto sprite = SpriteLoader::Instance().LoadEmojiIcon(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(sprite->rect().width, 32);
    }
    EXPECT_FALSE(SpriteLoader::Instance().LoadEmojiIcon("Icon0041"));
    EXPECT_FALSE(SpriteLoader::Instance().LoadEmojiIcon(""));
}

TEST_F(ChatPanelTest, APrivateMessageMarksItsSenderAndEndsNoOverlayLevel) {
    auto both = Friend(40);
    auto socialTwin = Friend(40);
    auto socialOnly = Friend(41);
    world->UserFriendList = {both};
    world->UserFacebookFriendList = {socialTwin, socialOnly};
    std::vector<std::string> heard;
    auto game = EventCenter::Subscribe<FriendList>(
        QMGameEvent::GAME_UPDATE_ALL_FRIEND_LIST,
        [&](const FriendList& l) { heard.push_back("game " + std::to_string(l.size())); });
    auto social = EventCenter::Subscribe<FriendList>(
        QMGameEvent::GAME_UPDATE_ALL_FACEBOOK_FRIEND_LIST,
        [&](const FriendList& l) { heard.push_back("social " + std::to_string(l.size())); });
    LoadingShortTransition::StartLoading(true);  // someone else's level, a join's say

    auto pm = [](uint64_t from) { return Domain::Chat::FriendChatMessage{from, Own, "hi", 0}; };
    EventCenter::Broadcast(QMGameEvent::GAME_PRIVATE_MESSAGE_RECEIVER, pm(40));
    EXPECT_TRUE(both->IsUnRead.Value());
    EXPECT_FALSE(socialTwin->IsUnRead.Value()) << "the game entry takes the mark";
    EXPECT_EQ(heard, (std::vector<std::string>{"game 1", "social 1"}));
    EXPECT_TRUE(world->ChatManagerView->NotificationForPm->activeSelf());

    heard.clear();
    EventCenter::Broadcast(QMGameEvent::GAME_PRIVATE_MESSAGE_RECEIVER, pm(41));
    EXPECT_TRUE(socialOnly->IsUnRead.Value());
    EXPECT_EQ(heard, std::vector<std::string>{"social 1"});
    heard.clear();
    EventCenter::Broadcast(QMGameEvent::GAME_PRIVATE_MESSAGE_RECEIVER, pm(Own));
    EventCenter::Broadcast(QMGameEvent::GAME_PRIVATE_MESSAGE_RECEIVER, pm(77));
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(LoadingShortTransition::IsLoading()) << "the join's level is still open";

    // With one add request out, the first answer ends its level and the second ends none.
    LoadingShortTransition::StartLoading(true);
    Social::PendingFriendRequests::Register();
    const int levels = LoadingShortTransition::Current()->LoadingCount();
    EventCenter::Broadcast(QMGameEvent::GAME_UPDATE_ALL_FRIEND_LIST, FriendList{Friend(42)});
    EXPECT_EQ(LoadingShortTransition::Current()->LoadingCount(), levels - 1);
    EventCenter::Broadcast(QMGameEvent::GAME_ADD_FRIEND_RESULT, std::pair<bool, int64_t>{true, 42});
    EXPECT_EQ(LoadingShortTransition::Current()->LoadingCount(), levels - 1);
}

TEST_F(ChatPanelTest, KeyboardReportsOutsideAWorldPageOnlyKeepTheHeightAndClosingPublishesTheDefault) {
    std::vector<float> offsets;
    auto offset = chat->CameraMovingWithChatKeyBroadSubjectObservable().Subscribe(
        [&](float v) { offsets.push_back(v); });
    offsets.clear();
    chat->MessageInput->ActivateInputField();
    chat->UpdateKeyboardHeight(300);
    EXPECT_EQ(chat->KeyboardHeight(), 300);
    EXPECT_EQ(world->KeyBoardHeight.Value(), 300);
    EXPECT_FALSE(world->IsKeyShowing);
    EXPECT_TRUE(offsets.empty()) << "no page: the camera is left alone";
    chat->ResetKeyboardHeight();
    EXPECT_EQ(world->KeyBoardHeight.Value(), 0);
    EXPECT_EQ(offsets, std::vector<float>{0.4f});
    EXPECT_TRUE(chat->ButtonShowShort->gameObject()->activeSelf());
    offset.Dispose();
}

// The snapshot share with the recording services in a data folder of its own. No frame is drawn here, so
// the capture lands only when the test writes the file.
class ChatShareTest : public ChatPanelTest {
protected:
    void SetUp() override {
        ChatPanelTest::SetUp();
        services::Configuration config;
        config.DataFolder = data.Path();
        recording.emplace(services::Registry::StartRecording(config));
        world->SetStatusOfChatView(true, false);
        Frames(30);
    }
    void TearDown() override {
        recording.reset();
        services::Registry::Stop();
        ChatPanelTest::TearDown();
    }
    std::vector<nlohmann::json> Shares() const { return recording->Share.Log().Records(); }
    // What the snapshot button does, but with no connection to send on (a send here would open the
    // disconnection pop-up): its level, then the chat enters the queue.
    void AskSnapshot() {
        LoadingShortTransition::StartLoading(true);
        engine::Ref<ChatManagerView> self(chat);
        Social::ReferralLinkQueue::Enter(self, [self](const std::string& link) {
            if (self) self->ListenerGetReferralLink(link);
        });
    }
    bool ChatShown() const { return chat->transform()->localPosition().y > -300; }

    testing_support::TempFolder data;
    std::optional<services::RecordingServices> recording;
};

TEST_F(ChatShareTest, TheSnapshotIsSharedWithTheLinkOnceTheCaptureLands) {
    AskSnapshot();
    EXPECT_TRUE(LoadingShortTransition::IsLoading());
    EventCenter::Broadcast(QMGameEvent::GAME_GET_REFERRAL_LINK, std::string("http://x/invite/7"));
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    EXPECT_TRUE(world->UserCharacterController->LostFocus);
    Frames(30);  // 0.6 s: the chat and header hidden, the capture asked for
    EXPECT_FALSE(ChatShown());
    EXPECT_TRUE(Shares().empty());
    std::ofstream(data.Path() / "Snapshot.png") << "png";
    Frames(10);
    ASSERT_EQ(Shares().size(), 1u);
    const auto share = Shares()[0];
    EXPECT_EQ(share["title"], "Quillmoor");
    EXPECT_EQ(share["subject"], "Check out my life in Quillmoor! http://x/invite/7 ");
    EXPECT_EQ(share["text"], "Check out my life in Quillmoor! http://x/invite/7 ");
    EXPECT_NE(share["file"].get<std::string>().find("Snapshot.png"), std::string::npos);
    EXPECT_FALSE(world->UserCharacterController->LostFocus);
    Frames(30);
    EXPECT_TRUE(ChatShown());
}

// Two askers answered in request order; an asker that has gone takes its answer and nothing more, and an
// answer nobody asked for reaches no one, the chat included.
TEST_F(ChatShareTest, LinkAnswersGoToTheirAskersInOrder) {
    std::vector<std::string> got;
    auto* first = scene.CreateObject("First");
    auto* gone = scene.CreateObject("Gone");
    auto* last = scene.CreateObject("Last");
    Social::ReferralLinkQueue::Enter(first, [&](const std::string& link) { got.push_back("first " + link); });
    Social::ReferralLinkQueue::Enter(gone, [&](const std::string& link) { got.push_back("gone " + link); });
    Social::ReferralLinkQueue::Enter(last, [&](const std::string& link) { got.push_back("last " + link); });
    engine::Object::Destroy(gone);
    Frames(1);
    for (const char* link : {"a", "b", "c", "d"})
        EventCenter::Broadcast(QMGameEvent::GAME_GET_REFERRAL_LINK, std::string(link));
    EXPECT_EQ(got, (std::vector<std::string>{"first a", "last c"}));
    EXPECT_EQ(Social::ReferralLinkQueue::Waiting(), 0u);
    EXPECT_FALSE(world->UserCharacterController->LostFocus) << "the chat asked for none of them";
    EXPECT_EQ(EventCenter::ListenerCount(QMGameEvent::GAME_GET_REFERRAL_LINK), 0u);
}

TEST_F(ChatShareTest, ACaptureThatNeverLandsGivesUpAfterFiveSecondsAndRestoresTheWorld) {
    LoadingShortTransition::StartLoading(true);  // another flow's level
    AskSnapshot();
    EventCenter::Broadcast(QMGameEvent::GAME_GET_REFERRAL_LINK, std::string("http://x/invite/7"));
    Frames(4 * 50);  // 4 s
    EXPECT_TRUE(world->UserCharacterController->LostFocus) << "still waiting";
    Frames(2 * 50);
    EXPECT_FALSE(world->UserCharacterController->LostFocus);
    EXPECT_TRUE(Shares().empty());
    EXPECT_TRUE(LoadingShortTransition::IsLoading()) << "the other flow's level stays open";
    Frames(30);
    EXPECT_TRUE(ChatShown());
}

TEST_F(ChatShareTest, TheSnapshotsAnswerWhileAWindowIsOpenEndsItsLevelAndSharesNothing) {
    auto popup = PopupController::Instance()->ObservableCommonPopupSelectButton(6).Subscribe([](auto) {});
    ASSERT_TRUE(testsupport::StepUntil(
        scene, [] { return PopupController::Instance()->CurrentPopupTransition() != nullptr; }));
    AskSnapshot();
    EventCenter::Broadcast(QMGameEvent::GAME_GET_REFERRAL_LINK, std::string("http://x/invite/7"));
    EXPECT_FALSE(world->UserCharacterController->LostFocus);
    EXPECT_FALSE(LoadingShortTransition::IsLoading()) << "the snapshot's own level ends";
    Frames(50);
    EXPECT_TRUE(ChatShown());
    EXPECT_TRUE(Shares().empty());
    popup.Dispose();
}

}  // namespace
