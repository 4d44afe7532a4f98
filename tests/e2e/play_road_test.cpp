// A new player's whole road against the local play stack, in this process: the content download with its
// confirmation, consent, the guest sign-in, login, the landing page and the first room; then a second
// player on the wire sees the first one walk and talk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "account/SubPageNewsWebviewView.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/EventSystem.h"
#include "homes/SubPageNavigatorSelectView.h"
#include "homes/WorldBannerItemListView.h"
#include "net/EventCenter.h"
#include "net/SocketHandler.h"
#include "shell/ContentBundleManager.h"
#include "shell/navigation/PageRouter.h"
#include "shell/overlays/LoadingLongTransition.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "social/ChatManagerView.h"
#include "startup/GameUILoginPageView.h"
#include "startup/GameWorldLostPageTransition.h"
#include "startup/GameWorldLostPageView.h"
#include "tests/e2e/WorldRoad.h"
#include "tests/support/PixelScene.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/page/WorldPageTransition.h"

namespace {

using e2etest::Showing;
using e2etest::WireClient;
using testsupport::ClientDriver;

class PlayRoadTest : public e2etest::WorldRoadTest {
protected:
    // A run that wants the played data folder afterwards (the title page's window check) names it.
    std::filesystem::path DataFolder() const override {
        const char* keep = std::getenv("QM_E2E_KEEP_DATA");
        return keep && *keep ? std::filesystem::path(keep) : temp.Path() / "data";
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

    // From a first start to the landing page, tapping as a player would; the content is there by the
    // consent window.
    void PlayToTheLandingPage() {
        StartClient();
        AcceptTheDownload();
        if (HasFatalFailure()) return;
        ReachTheConsent();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(ContentBundleManager::HasManifest());
        EXPECT_GT(ContentBundleManager::TotalContentBundleLoaded(), 1);
        AgreeToTheConsent();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Reach(
            [&] {
                auto* title = Showing<GameUILoginPageView>(Scene());
                return title && Tappable(title->_buttonGuestLogin) && !Showing<SubPageGDPRView>(Scene());
            },
            "the title page"));
        Dump("play-road-title");
        SignInAsGuest();
        if (HasFatalFailure()) return;
        ReachTheLandingPage();
        if (HasFatalFailure()) return;
        CloseTheGreetings();
    }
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
