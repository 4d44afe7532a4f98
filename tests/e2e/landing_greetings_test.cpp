// A player's sign-ins against the local stack with every tutorial done, in this process: the greetings over
// the landing page come one after another in their order, each once the one before it was closed, at every
// sign-in; the navigator's banners are named after their rooms, so a play file's name reaches the park,
// where Return in the chat field sends the line; and the pages nothing here can open give their address.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "account/SubPageNewsWebviewView.h"
#include "engine/ui/KeyboardInput.h"
#include "homes/SubPageNavigatorSelectView.h"
#include "homes/WorldBannerItemListView.h"
#include "net/SocketHandler.h"
#include "shell/Autoplay.h"
#include "shell/overlays/CommonPopup.h"
#include "social/ChatManagerView.h"
#include "social/InviteRewardWindows.h"
#include "social/SubPageFriendListFacebookOnlyView.h"
#include "startup/GameUILoginPageView.h"
#include "startup/GameWorldLostPageTransition.h"
#include "startup/SubPageConfirmDownloadContentBundleView.h"
#include "startup/SubPageGDPRView.h"
#include "startup/SubPageGuestLoginView.h"
#include "tests/e2e/WorldRoad.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

namespace {

using e2etest::Showing;

constexpr const char* kPrivacyPage = "https://quillmoor.example/privacy_policy.html";

// The terminal's lines while it lives.
class TerminalCapture {
public:
    TerminalCapture() : _kept(std::cerr.rdbuf(_lines.rdbuf())) {}
    ~TerminalCapture() { std::cerr.rdbuf(_kept); }
    std::string Text() const { return _lines.str(); }

private:
    std::ostringstream _lines;
    std::streambuf* _kept;
};

const std::vector<std::string> GreetingOrder{"invite", "friends", "news"};

class LandingGreetingsTest : public e2etest::WorldRoadTest {
protected:
    // Nothing on this machine opens addresses: the opener is a program that is not there.
    std::vector<std::string> ClientOptions() const override {
        return {"--opener", (temp.Path() / "no-such-opener").string(), "--privacy-policy", kPrivacyPage};
    }
    CommonPopup* Notice() {
        for (auto* popup : Scene().FindObjectsOfType<CommonPopup>())
            if (popup->gameObject()->activeInHierarchy()) return popup;
        return nullptr;
    }

    // The first start up to the consent window.
    void ToTheConsentWindow() {
        StartClient();
        AcceptTheDownload();
        if (HasFatalFailure()) return;
        ReachTheConsent();
    }
    // A later start: the title page's tap to start.
    void SignInAgain() {
        StartClient();
        TapToStart();
    }

    // The greetings as the player meets them on the landing page: each window's name when it stands ready
    // to be closed, closed a moment later by its button, until the news has been closed or `timeout`.
    std::vector<std::string> MeetTheGreetings(std::chrono::seconds timeout = std::chrono::seconds(90)) {
        std::vector<std::string> met;
        int standing = 0;
        client->StepUntil(
            [&] {
                const auto meet = [&](const std::string& name, auto* window) {
                    if (!window || !Tappable(window->_buttonClose)) return false;
                    if (met.empty() || met.back() != name) {
                        met.push_back(name);
                        standing = 0;
                    }
                    // Once it has stood a moment, as a player reads it.
                    if (++standing == 20) client->Tap(*window->_buttonClose);
                    return true;
                };
                if (meet("invite", Showing<SubPageFriendListInviteFacebookView>(Scene()))) return false;
                if (meet("friends", Showing<SubPageFriendListFacebookOnlyView>(Scene()))) return false;
                if (auto* news = Showing<SubPageNewsWebviewView>(Scene())) {
                    if (meet("news", news) && standing == 19) newsNote = news->_noteText->text();
                    return false;
                }
                return !met.empty() && met.back() == "news";
            },
            timeout);
        return met;
    }

    // A new guest's first start to the landing page, its greetings closed, then into the park through the
    // banner a play file names.
    void JoinTheParkByItsBannersName() {
        SignInAsNewGuest();
        if (HasFatalFailure()) return;
        ReachTheLandingPage();
        if (HasFatalFailure()) return;
        ASSERT_EQ(MeetTheGreetings(), GreetingOrder);

        auto* world = GameController::Instance();
        SubPageNavigatorSelectView* navigator = nullptr;
        engine::Vector2 park;
        ASSERT_TRUE(Reach(
            [&] {
                auto* header = world->HeaderTopGroupAView.Get();
                if (!Showing<SubPageNavigatorSelectView>(Scene()) && header &&
                    Tappable(header->_buttonNavigator))
                    client->Tap(*header->_buttonNavigator);
                navigator = Showing<SubPageNavigatorSelectView>(Scene());
                return navigator &&
                       Autoplay::FindTappable(Scene(), WorldBannerItemListView::NameFor(1), &park);
            },
            "the park's banner by its name"));
        std::set<std::string> names;
        size_t banners = 0;
        for (const auto& child : navigator->_bannerContent->children()) {
            auto* banner = child->activeSelf() ? child->GetComponent<WorldBannerItemListView>() : nullptr;
            if (!banner || !banner->ViewModel()) continue;
            ++banners;
            EXPECT_EQ(child->Name(), WorldBannerItemListView::NameFor(banner->ViewModel()->World.UniqueID));
            names.insert(child->Name());
        }
        EXPECT_GT(banners, 1u);
        EXPECT_EQ(names.size(), banners) << "two banners share a name";

        client->Press(park);
        client->Release();
        ASSERT_TRUE(Reach(
            [&] {
                const auto& room = world->CurrentEnvironment();
                return room && room->RoomKey == 1 && !Showing<SubPageNavigatorSelectView>(Scene());
            },
            "the park"));
    }

    std::string newsNote;  // what the news window said, the last time it was met
};

// The friends' room answer that closed the invite page on a loaded machine comes at any moment: at every
// sign-in the three greetings still come in their order, and one asked for again while the invite page
// stands leaves it standing.
TEST_F(LandingGreetingsTest, EverySignInGreetsInOrderEachAfterThePlayerClosedTheOneBefore) {
    SignInAsNewGuest();
    if (HasFatalFailure()) return;
    ReachTheLandingPage();
    if (HasFatalFailure()) return;
    EXPECT_EQ(MeetTheGreetings(), GreetingOrder) << "first sign-in";
    // The news page is there but nothing opens it here: the window gives its address.
    EXPECT_NE(newsNote.find(stack->HttpBase() + "news"), std::string::npos) << newsNote;

    constexpr int kSignIns = 4;
    for (int i = 0; i < kSignIns; ++i) {
        SCOPED_TRACE("sign-in " + std::to_string(i + 2));
        SignInAgain();
        if (HasFatalFailure()) return;
        if (i == 0) {
            // A friends' room answer while the invite page stands, as one arriving late does.
            ASSERT_TRUE(Reach(
                [&] {
                    auto* invite = Showing<SubPageFriendListInviteFacebookView>(Scene());
                    return invite && Tappable(invite->_buttonClose);
                },
                "the invite page"));
            SocketHandler::Instance()->SendJoinFriendRoom();
            client->Frames(60);
            EXPECT_TRUE(Showing<SubPageFriendListInviteFacebookView>(Scene()))
                << "the answer closed the invite page";
            EXPECT_FALSE(Showing<SubPageFriendListFacebookOnlyView>(Scene()));
        }
        EXPECT_EQ(MeetTheGreetings(), GreetingOrder);
        // Nothing comes after the news.
        client->Frames(60);
        EXPECT_FALSE(Showing<SubPageFriendListInviteFacebookView>(Scene()));
        EXPECT_FALSE(Showing<SubPageFriendListFacebookOnlyView>(Scene()));
        EXPECT_FALSE(Showing<SubPageNewsWebviewView>(Scene()));
    }
}

// Each banner of the navigator is named after its room: the park's name, as a play file gives it, finds
// the park's banner, and a tap there takes the player into the park.
TEST_F(LandingGreetingsTest, ABannerFoundByItsRoomsNameJoinsThatRoom) {
    JoinTheParkByItsBannersName();
}

// In the park, a line typed into the chat field and ended with Return goes out as the Send button sends
// it: the other player there hears it, and the field is emptied and no longer edited.
TEST_F(LandingGreetingsTest, ReturnInTheChatFieldSendsTheLine) {
    JoinTheParkByItsBannersName();
    if (HasFatalFailure()) return;
    auto* world = GameController::Instance();
    const uint64_t me = world->CurrentUserProfile->UserUniqueId();
    localstacktest::WireClient other(stack->GamePort());
    ASSERT_TRUE(other.Login("second-player"));
    auto joined = other.Join(RoomKey::ENV, 1);
    ASSERT_TRUE(joined && joined->join_room().success());

    // The dimming behind the closed navigator fades before the panel takes taps.
    ASSERT_TRUE(Reach([&] { return world->ChatManagerView && Tappable(world->ChatManagerView->ButtonSend); },
                      "the chat panel"));
    auto* field = world->ChatManagerView->MessageInput.Get();
    client->Tap(*field);
    ASSERT_TRUE(Reach([&] { return field->isFocused(); }, "the chat field focused"));
    engine::ui::KeyboardInput::PushText("hello by return");
    client->Frames(2);
    ASSERT_EQ(field->text(), "hello by return");
    engine::ui::KeyboardInput::PushKeyDown({engine::ui::Key::Return, engine::ui::KeyModifier::kNone, false});
    client->Frames(2);
    EXPECT_FALSE(field->isFocused()) << "Return still ends the edit";
    EXPECT_EQ(field->text(), "") << "the sent line stays in the field";

    std::optional<Response::Chat> said;
    for (auto answer = other.NextOf(Response::kChat); answer && !said; answer = other.NextOf(Response::kChat))
        if (answer->chat().user_id() == me) said = answer->chat();
    ASSERT_TRUE(said) << "the other player heard no line";
    EXPECT_EQ(said->message(), "hello by return");
}

// The consent window's privacy policy with nothing here to open it: the notice gives its address, and the
// terminal says it once however often the player taps.
TEST_F(LandingGreetingsTest, APageNothingOpensGivesThePlayerItsAddress) {
    ToTheConsentWindow();
    if (HasFatalFailure()) return;
    auto terminal = std::make_unique<TerminalCapture>();
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap + 1));
        client->Tap(*Showing<SubPageGDPRView>(Scene())->_buttonPolicy);
        ASSERT_TRUE(Reach(
            [&] {
                auto* notice = Notice();
                return notice && notice->_content &&
                       notice->_content->text().find(kPrivacyPage) != std::string::npos &&
                       !notice->ButtonNodes().empty() && Tappable(notice->ButtonNodes().front().second);
            },
            "the notice with the address"));
        client->Tap(*Notice()->ButtonNodes().front().second);
        ASSERT_TRUE(Reach([&] { return !Notice(); }, "the notice closed"));
    }
    // Terms have no address on this start: the notice says so.
    client->Tap(*Showing<SubPageGDPRView>(Scene())->_buttonConditions);
    ASSERT_TRUE(Reach(
        [&] {
            auto* notice = Notice();
            return notice && notice->_content &&
                   notice->_content->text().find("no address") != std::string::npos &&
                   !notice->ButtonNodes().empty() && Tappable(notice->ButtonNodes().front().second);
        },
        "the notice without an address"));
    const std::string printed = terminal->Text();
    terminal.reset();
    size_t lines = 0;
    for (size_t at = printed.find(kPrivacyPage); at != std::string::npos;
         at = printed.find(kPrivacyPage, at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << printed;
    EXPECT_NE(printed.find("terms page"), std::string::npos) << printed;
    // Once answered, the consent window is the player's again.
    client->Tap(*Notice()->ButtonNodes().front().second);
    ASSERT_TRUE(Reach([&] { return !Notice() && Tappable(Showing<SubPageGDPRView>(Scene())->_buttonYes); },
                      "the consent window again"));
}

}  // namespace
