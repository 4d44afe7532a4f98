// A new player's whole road against the local play stack, in this process: the content download with its
// confirmation, consent, the guest sign-in, login, the landing page and the first room; then a second
// player on the wire sees the first one walk and talk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/UserCharacterController.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/EventSystem.h"
#include "homes/SubPageNavigatorSelectView.h"
#include "homes/WorldBannerItemListView.h"
#include "net/EventCenter.h"
#include "net/SocketHandler.h"
#include "shell/ContentBundleManager.h"
#include "shell/account/SubPageNewsWebviewView.h"
#include "shell/navigation/PageRouter.h"
#include "shell/overlays/LoadingLongTransition.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/startup/GameUILoginPageView.h"
#include "shell/startup/GameWorldLostPageTransition.h"
#include "shell/startup/GameWorldLostPageView.h"
#include "shell/startup/SubPageConfirmDownloadContentBundleView.h"
#include "shell/startup/SubPageGDPRView.h"
#include "shell/startup/SubPageGuestLoginView.h"
#include "social/ChatManagerView.h"
#include "social/InviteRewardWindows.h"
#include "social/SubPageFriendListFacebookOnlyView.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/ClientDriver.h"
#include "tests/support/PixelScene.h"
#include "tests/support/StackProcess.h"
#include "world/GameController.h"
#include "world/page/WorldPageTransition.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
using testsupport::ClientDriver;

template <class View>
View* Showing(engine::Scene& scene) {
    View* view = scene.FindObjectOfType<View>();
    return view && view->gameObject()->activeInHierarchy() ? view : nullptr;
}

class PlayRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        ContentBundleManager::ResetForTesting();
        stack = std::make_unique<StackProcess>(std::vector<std::string>{"--content", QM_CONTENT_DIR},
                                               (temp.Path() / "stack.log").string());
        ASSERT_TRUE(stack->Started()) << "the stack did not start";
    }
    void TearDown() override {
        client.reset();
        ContentBundleManager::ResetForTesting();
        EventCenter::ResetForTests();
    }

    void StartClient() {
        const std::string http = stack->HttpBase();
        client = std::make_unique<ClientDriver>(
            std::vector<std::string>{"--server", "127.0.0.1:" + std::to_string(stack->GamePort()),
                                     "--remote-settings", http, "--content-store", http + "content/",
                                     "--probe", http + "probe"},
            DataFolder());
    }
    // A run that wants the played data folder afterwards (the title page's window check) names it.
    std::filesystem::path DataFolder() const {
        const char* keep = std::getenv("QM_E2E_KEEP_DATA");
        return keep && *keep ? std::filesystem::path(keep) : temp.Path() / "data";
    }

    engine::Scene& Scene() { return client->Scene(); }
    bool Tappable(const engine::Ref<engine::ui::Button>& button) {
        return button && client->Tappable(*button);
    }
    // What the player would see, kept for a look when QM_RENDER_DUMP names a folder.
    void Dump(const std::string& name) {
        if (const char* dir = std::getenv("QM_RENDER_DUMP"))
            engine::sdl::WritePngFile(*client->Draw(), std::string(dir) + "/" + name + ".png");
    }
    // Steps until `done`; when it never holds, the frame of the moment is kept under `name`.
    ::testing::AssertionResult Reach(const std::function<bool()>& done, const std::string& name) {
        if (client->StepUntil(done)) return ::testing::AssertionSuccess();
        Dump("stuck-" + name);
        std::ifstream log(temp.Path() / "stack.log");
        const std::string stackLog((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        return ::testing::AssertionFailure() << "never reached: " << name << "\nthe stack's log:\n"
                                             << stackLog;
    }
    std::shared_ptr<PageTransition> Page() {
        auto* router = PageRouter::Instance();
        return router ? router->CurrentPageTransition() : nullptr;
    }

    // The landing page's hint is laid out in its rectangle, and neither a loading overlay nor anything
    // outside the page (a window, the dimming) lies over its centre.
    bool HintShownClear(const GameWorldLostPageView& landing) {
        const engine::ui::Text* hint = landing.HintText.Get();
        if (!hint || !hint->gameObject()->activeInHierarchy() || hint->text().empty()) return false;
        if (hint->layout().lines().empty()) return false;
        if (LoadingShortTransition::IsLoading() || LoadingLongTransition::LoadingPage()) return false;
        if (auto* shortOverlay = LoadingShortTransition::Current();
            shortOverlay && shortOverlay->IsLoadingNow())
            return false;
        const auto corners = static_cast<const engine::RectTransform*>(hint->transform())->GetWorldCorners();
        if (corners[2].x <= corners[0].x || corners[2].y <= corners[0].y) return false;
        auto* events = Scene().FindObjectOfType<engine::ui::EventSystem>();
        if (!events) return false;
        const auto hits =
            events->RaycastAll({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        return hits.empty() || hits.front().gameObject->transform()->IsChildOf(landing.transform());
    }

    // From a first start to the landing page, tapping as a player would.
    void PlayToTheLandingPage() {
        StartClient();
        ASSERT_TRUE(Reach(
            [&] {
                auto* confirm = Showing<SubPageConfirmDownloadContentBundleView>(Scene());
                return confirm && Tappable(confirm->_buttonContinues);
            },
            "download confirmation"));
        client->Tap(*Showing<SubPageConfirmDownloadContentBundleView>(Scene())->_buttonContinues);

        ASSERT_TRUE(Reach(
            [&] {
                auto* consent = Showing<SubPageGDPRView>(Scene());
                return consent && Tappable(consent->_buttonYes);
            },
            "consent window"));
        EXPECT_TRUE(ContentBundleManager::HasManifest());
        EXPECT_GT(ContentBundleManager::TotalContentBundleLoaded(), 1);
        client->Tap(*Showing<SubPageGDPRView>(Scene())->_buttonYes);

        ASSERT_TRUE(Reach(
            [&] {
                auto* title = Showing<GameUILoginPageView>(Scene());
                return title && Tappable(title->_buttonGuestLogin) && !Showing<SubPageGDPRView>(Scene());
            },
            "guest button"));
        Dump("play-road-title");
        client->Tap(*Showing<GameUILoginPageView>(Scene())->_buttonGuestLogin);

        ASSERT_TRUE(Reach(
            [&] {
                auto* warning = Showing<SubPageGuestLoginView>(Scene());
                return warning && Tappable(warning->_buttonYes);
            },
            "guest warning"));
        client->Tap(*Showing<SubPageGuestLoginView>(Scene())->_buttonYes);

        ASSERT_TRUE(Reach(
            [&] {
                return std::dynamic_pointer_cast<PageTransitions::GameWorldLostPageTransition>(Page()) !=
                       nullptr;
            },
            "landing page"));
        // The greetings the sign-in queues over the landing page, one after another.
        CloseGreeting<SubPageFriendListInviteFacebookView>("invite page");
        CloseGreeting<SubPageFriendListFacebookOnlyView>("friends window");
        CloseGreeting<SubPageNewsWebviewView>("news window");
    }
    // Waits for a greeting window, taps its close button as a player would, and waits until it has gone.
    template <class View>
    void CloseGreeting(const std::string& name) {
        ASSERT_TRUE(Reach(
            [&] {
                auto* window = Showing<View>(Scene());
                return window && Tappable(window->_buttonClose);
            },
            name));
        client->Frames(30);  // once it has stood a moment
        client->Tap(*Showing<View>(Scene())->_buttonClose);
        ASSERT_TRUE(Reach([&] { return !Showing<View>(Scene()); }, name + " closed"));
    }

    testing_support::TempFolder temp;
    std::unique_ptr<StackProcess> stack;
    std::unique_ptr<ClientDriver> client;
};

TEST_F(PlayRoadTest, AGuestDownloadsSignsInAndLands) {
    PlayToTheLandingPage();
    if (HasFatalFailure()) return;

    GameController* world = GameController::Instance();
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->IsSignedInIdentity.Value());
    ASSERT_NE(world->CurrentUserProfile, nullptr);
    // The page is bound a few frames after its instance is made.
    GameWorldLostPageView* landing = nullptr;
    ASSERT_TRUE(Reach([&] { return (landing = Showing<GameWorldLostPageView>(Scene())) != nullptr; },
                      "landing page view"))
        << "page: " << (Page() ? Page()->AssetName() : "none");
    // The login's loading veil goes when the answer has been handled, which on a loaded machine may take
    // many frames: wait for the hint itself to be laid out with nothing over it.
    ASSERT_TRUE(Reach([&] { return HintShownClear(*landing); }, "landing hint laid out and uncovered"));
    Dump("play-road-landing");
    const auto frame = client->Draw();
    // Not blank, and the landing page's hint is drawn where its rectangle is.
    int distinct = 0;
    const engine::Color32 first = testsupport::PixelAt(*frame, 0, 0);
    for (int y = 0; y < frame->height(); y += 8)
        for (int x = 0; x < frame->width(); x += 8) {
            const engine::Color32 c = testsupport::PixelAt(*frame, x, y);
            distinct += c.r != first.r || c.g != first.g || c.b != first.b;
        }
    EXPECT_GT(distinct, 100) << "the frame is blank";
    ASSERT_TRUE(landing->HintText);
    const auto corners =
        static_cast<const engine::RectTransform*>(landing->HintText->transform())->GetWorldCorners();
    int bright = 0;
    for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y)
        for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
            const engine::Color32 c = testsupport::PixelAt(*frame, x, y);
            bright += c.r + c.g + c.b > 600;
        }
    EXPECT_GT(bright, 50) << "the landing page's hint is not drawn";
}

// The player travels as a player does: the header's navigator button, then room 1's banner.
TEST_F(PlayRoadTest, TwoPlayersInOneRoomSeeEachOtherWalkAndTalk) {
    PlayToTheLandingPage();
    if (HasFatalFailure()) return;
    GameController* world = GameController::Instance();
    ASSERT_NE(world->CurrentUserProfile, nullptr);
    const uint64_t me = world->CurrentUserProfile->UserUniqueId();

    // The navigator button does nothing for a second after the page change: tap until the window shows.
    WorldBannerItemListView* banner = nullptr;
    ASSERT_TRUE(Reach(
        [&] {
            auto* header = world->HeaderTopGroupAView.Get();
            if (!Showing<SubPageNavigatorSelectView>(Scene()) && header && header->_buttonNavigator &&
                Tappable(header->_buttonNavigator))
                client->Tap(*header->_buttonNavigator);
            auto* navigator = Showing<SubPageNavigatorSelectView>(Scene());
            banner = nullptr;
            if (!navigator) return false;
            for (const auto& child : navigator->_bannerContent->children()) {
                auto* view = child->activeSelf() ? child->GetComponent<WorldBannerItemListView>() : nullptr;
                if (view && view->ViewModel() && view->ViewModel()->World.UniqueID == 1) banner = view;
            }
            return banner && Tappable(banner->_bannerButton);
        },
        "the navigator's banner of room 1"));
    client->Tap(*banner->_bannerButton);
    ASSERT_TRUE(
        Reach([&] { return Page() && Page()->AssetName() == "GameWorldHomePageTransition"; }, "room 1"));

    WireClient other(stack->GamePort());
    ASSERT_TRUE(other.Login("second-player"));
    auto joined = other.Join(RoomKey::ENV, 1);
    ASSERT_TRUE(joined && joined->join_room().success());
    // The room's players, the first one among them.
    bool sawFirst = false;
    for (auto answer = other.NextOf(Response::kUserAdd); answer && !sawFirst;
         answer = other.NextOf(Response::kUserAdd, std::chrono::milliseconds(500))) {
        for (const auto& user : answer->user_add().users()) sawFirst = sawFirst || user.user_id() == me;
    }
    EXPECT_TRUE(sawFirst) << "the second player does not see the first in the room";

    // A touch held on the right half of the screen at the avatar's height walks it right, once the join
    // has closed the navigator.
    ASSERT_TRUE(Reach([&] { return !Showing<SubPageNavigatorSelectView>(Scene()); }, "the navigator closed"));
    // The dimming behind the closed window fades out before the world takes touches again.
    client->Frames(30);
    ASSERT_TRUE(
        Reach([&] { return world->UserCharacterController && world->CameraForPlayMode; }, "own avatar"));
    const engine::Vector3 avatar =
        world->CameraForPlayMode->WorldToScreenPoint(world->UserCharacterController->transform()->position());
    client->Press({ClientDriver::Width * 0.75f, avatar.y});
    client->Frames(3);
    // The walk comes on the stack's movement ticks.
    bool walked = false;
    for (auto answer = other.Next(); answer && !walked; answer = other.Next()) {
        if (answer->has_avatar_state_update())
            for (const auto& state : answer->avatar_state_update().avatar_states())
                walked = walked || (state.user_id() == me && state.walking() == ::Direction::RIGHT);
    }
    EXPECT_TRUE(walked) << "the second player did not see the first walk";
    client->Release();
    client->Frames(5);

    // A line typed into the chat panel and sent with its button reaches the other player.
    ASSERT_TRUE(Reach([&] { return world->ChatManagerView && Tappable(world->ChatManagerView->ButtonSend); },
                      "the chat panel"));
    client->Tap(*world->ChatManagerView->MessageInput);
    world->ChatManagerView->MessageInput->SetText("hello from the first player");
    client->Tap(*world->ChatManagerView->ButtonSend);
    std::optional<Response::Chat> said;
    for (auto answer = other.NextOf(Response::kChat); answer && !said;
         answer = other.NextOf(Response::kChat)) {
        if (answer->chat().user_id() == me) said = answer->chat();
    }
    ASSERT_TRUE(said) << "the second player got no chat line";
    EXPECT_EQ(said->message(), "hello from the first player");
}

}  // namespace
