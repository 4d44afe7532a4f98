// The landing page in a scene with the window stack, the screen queue, the page router and its play camera:
// reached through a failed join, with gift templates read from a real bundle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/LogBookTransitions.h"
#include "characters/AvatarViewModel.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/assets/ContentBundle.h"
#include "engine/assets/Resources.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "screens/PageTransitions/PageScreens.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/ContentBundleManager.h"
#include "shell/FurnitureActionLoader.h"
#include "shell/ShellParts.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/TransitionController.h"
#include "shell/overlays/CommonPopupTable.h"
#include "startup/GameWorldLostPageTransition.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PixelScene.h"
#include "tests/support/PopupStackScene.h"
#include "tutorial/RewardTransitions.h"
#include "world/GameController.h"
#include "world/GiftObject.h"
#include "world/HeaderTopGroupAView.h"
#include "world/page/GameWorldHomePageViewModel.h"

namespace {

using Networks::Factory::EnumRoomType;
using Networks::Factory::ErrorType;
using PageTransitions::GameWorldLostPageTransition;

constexpr std::string_view PageFolder = "Test/LandingPages";
constexpr const char* GiftBundle = "resources/home-actions";
constexpr engine::Color32 GiftColour{230, 180, 40, 255};

// A world room the player stands in before a join fails.
class StandInPage : public PageTransition {
public:
    engine::Routine LoadAsync() override { co_return; }
    engine::Routine LoadImage() override { co_return; }
    void BindLoadedModels() override {}
};

std::shared_ptr<Domain::Avatar::AvatarItem> Item(int64_t id, Domain::Enums::ItemType type, std::string name) {
    return std::make_shared<Domain::Avatar::AvatarItem>(id, type, name, name, 1, true, "", true, "", false,
                                                        false, false);
}

class LandingPageTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        GiftObject::RegisterTemplateType();
        OpenGiftBundle();
        RegisterCommonPopups(Folder);
        RegisterRewardSubPages(Folder);
        PageTransitions::RegisterPageScreens(PageFolder);
        auto room = std::make_shared<StandInPage>();
        ApplyScreenAsset(*room, "World1", {engine::Template("World1", [](engine::GameObject&) {}), 1});
        engine::Resources::Register(TransitionLoader::PathOf(PageFolder, "World1"), room);

        scene.CreateObject("TransitionController")->AddComponent<TransitionController>();
        engine::GameObject* rig = scene.CreateObject("GamePlayCamera");
        regionCamera = rig->AddComponent<RegionCamera>();
        engine::GameObject* lens = scene.CreateObject("Camera", rig->transform());
        lens->tag = "MainCamera";
        lens->transform()->SetLocalPosition({0, 0, -10});
        camera = lens->AddComponent<engine::Camera>();
        // 100 pixels to the world unit on a 1280-pixel-high phone screen.
        camera->orthographicSize = 6.4f;
        camera->backgroundColor = {0.1f, 0.3f, 0.2f, 1};
        router = AddPageRouter(scene, {shortAsset, {}, std::string(PageFolder)}, regionCamera);

        world = GameController::Instance();
        header = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
        world->HeaderTopGroupAView = header;
        // The world controller starts and makes its look and page view model; the router's first restart
        // runs to its end, so no change of it overlaps a test's own.
        ASSERT_TRUE(
            StepUntil([&] { return router->CurrentPageTransition() && !router->IsTransiting().Value(); }));
        // The download page of that restart has no remote settings to read here and says so; the landing
        // page is what is under test.
        controller->CloseAllImmediately();
        world->CurrentUserProfile = std::make_shared<Domain::UserProfile::UserProfile>(
            501, "Wren", true, Domain::Enums::UserPermission::Normal, true, "", "", false, 0, 0, 0, 0,
            std::make_shared<CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
        world->AvatarViewModel->ChangeEquipItem(Item(7, Domain::Enums::ItemType::Hat, "Hat-0007"));
        world->GiftsSerwers = {{11, "GiftBox", {250, 120}},
                               {12, "GiftBox", {400, 80}},
                               {13, "NoSuchGift", {0, 0}},
                               {14, "GiftBox", {150, 300}}};
    }
    void TearDown() override {
        ContentBundleManager::ResetForTesting();
        FurnitureActionLoader::Instance().ResetForTesting();
        engine::ComponentFactory::Unregister(GiftObject::TemplateTypeName);
        EventCenter::ResetForTests();
    }

    // The gift template as content carries it: a sprite and the gift component pointing at it.
    void OpenGiftBundle() {
        testsupport::BundleFolder folder(temp.Path() / "gifts");
        folder.Png("giftbox.png", 40, 40, GiftColour)
            .Json("GiftBox.template.json",
                  {{"components",
                    {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", {{"asset", "giftbox"}}}}}},
                     {{"type", "GiftObject"}, {"fields", {{"_spriteRenderer", {{"node", ""}}}}}}}}});
        const auto packed = folder.Pack(GiftBundle, temp.Path() / "gifts.bundle");
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(engine::ContentBundle::ReadArchiveFile(packed.archive, bytes));
        std::string error;
        auto bundle = engine::ContentBundle::Open(std::move(bytes), &error);
        ASSERT_TRUE(bundle) << error;
        ContentBundleManager::m_LoadedContentBundles[GiftBundle] = {bundle, {}};
    }

    std::vector<std::string> Windows() const {
        std::vector<std::string> names;
        for (const auto& entry : controller->PopupList()) names.push_back(entry.PopupTransition->AssetName());
        return names;
    }
    std::string CurrentPage() const {
        const auto& page = router->CurrentPageTransition();
        return page ? page->AssetName() : std::string();
    }
    bool StepUntil(const std::function<bool()>& done) { return testsupport::StepUntil(scene, done); }

    // Changes to the stand-in room and waits until the change is over.
    void ToRoom() {
        router->DoTransition("World1", true);
        ASSERT_TRUE(StepUntil([&] { return CurrentPage() == "World1" && !router->IsTransiting().Value(); }));
    }
    // The player stands in a room and a join fails with `error`, as the connection reports it.
    void FailAJoin(ErrorType error) {
        ToRoom();
        Domain::World::JoinRoomWorld refused;
        refused.RoomType = EnumRoomType::Env;
        refused.RoomKey = 5;
        refused.ErrorType = error;
        SocketHandler::Instance()->ListenerJoinRoomResult(refused);
    }
    // Lands on the page after login, as the connection does, and waits for it to be bound.
    GameWorldLostPageView* Land() {
        router->GetTransition<GameWorldLostPageTransition>()->BindData(ErrorType::None);
        router->DoTransition<GameWorldLostPageTransition>(true);
        EXPECT_TRUE(StepUntil([&] { return Page() != nullptr && !router->IsTransiting().Value(); }));
        return Page();
    }
    GameWorldLostPageView* Page() const {
        if (CurrentPage() != "GameWorldLostPageTransition") return nullptr;
        auto* instance = router->CurrentPageTransition()->PageInstance();
        auto* view = instance ? instance->GetComponent<GameWorldLostPageView>() : nullptr;
        return view && view->ViewModel() ? view : nullptr;
    }
    // The claim answer as the connection raises it.
    static void Claim(bool isSuccess, uint64_t giftId, int32_t coins = 0,
                      std::shared_ptr<Domain::Avatar::AvatarItem> item = nullptr) {
        GiftSewerReward reward;
        reward.IsSuccess = isSuccess;
        reward.UniqueID = giftId;
        reward.CoinReward = coins;
        reward.AvatarItem = std::move(item);
        EventCenter::Broadcast(QMGameEvent::GAME_GET_REWARD_GIFT_ON_SERWERS, reward);
    }
    std::vector<uint64_t> GiftsLeft() const {
        std::vector<uint64_t> ids;
        for (const auto& gift : world->GiftsSerwers) ids.push_back(gift.UniqueID);
        return ids;
    }
    bool GiftShown(const GameWorldLostPageView& page, uint64_t id) const {
        const auto found = page.DictionaryGifts().find(id);
        return found != page.DictionaryGifts().end() && found->second;
    }

    testing_support::TempFolder temp;
    RegionCamera* regionCamera = nullptr;
    engine::Camera* camera = nullptr;
    PageRouter* router = nullptr;
    GameController* world = nullptr;
    HeaderTopGroupAView* header = nullptr;
};

TEST_F(LandingPageTest, AFailedJoinLandsOnThePageWithThePopupOfItsKind) {
    struct Case {
        ErrorType error;
        std::string popup;
    };
    for (const auto& c :
         {Case{ErrorType::RoomFull, "PopupId0008"}, Case{ErrorType::Unexpected, "PopupId0009"},
          Case{ErrorType::HomeLock, "PopupId0010"}, Case{ErrorType::Kicked, "PopupId0011"}}) {
        const int error = static_cast<int>(c.error);
        FailAJoin(c.error);
        ASSERT_TRUE(StepUntil([&] { return Page() && Windows() == std::vector<std::string>{c.popup}; }))
            << error << " shows " << ::testing::PrintToString(Windows());
        EXPECT_EQ(Page()->BoundErrorType(), c.error);
        EXPECT_EQ(Page()->NpcCharacterController->CharacterBubbleController->Username(), "Wren") << error;

        Frames(5);  // the window is listed before it has opened
        auto* popup = controller->CurrentPopupTransition()->GetPopupInstance<CommonPopup>();
        popup->ButtonNodes().front().second->Click();
        EXPECT_TRUE(StepUntil([&] { return Windows().empty(); })) << error;
    }

    // A failure is told once: landing again by name, as the login road does, says nothing more.
    EXPECT_EQ(world->ErrorType, ErrorType::None);
    router->DoTransition("GameWorldLostPageTransition", true);
    ASSERT_TRUE(StepUntil([&] { return Page() != nullptr && !router->IsTransiting().Value(); }));
    Frames(5);
    EXPECT_TRUE(Windows().empty());
    // A description handed its outcome tells that one, whatever the world controller last saw.
    world->ErrorType = ErrorType::RoomFull;
    router->GetTransition<GameWorldLostPageTransition>()->BindData(ErrorType::HomeLock);
    router->DoTransition<GameWorldLostPageTransition>(true);
    EXPECT_TRUE(StepUntil([&] { return Windows() == std::vector<std::string>{"PopupId0010"}; }));
}

TEST_F(LandingPageTest, GiftsStandAtTheirPixelsAndEachClaimAnswerTakesOnlyItsGift) {
    GameWorldLostPageView* page = Land();
    ASSERT_NE(page, nullptr);
    // A path without a template places nothing and stays listed.
    EXPECT_TRUE(GiftShown(*page, 11) && GiftShown(*page, 12) && GiftShown(*page, 14));
    EXPECT_FALSE(page->DictionaryGifts().contains(13));
    auto* first = page->DictionaryGifts().at(11)->GetComponent<GiftObject>();
    EXPECT_EQ(first->GiftId(), 11u);
    EXPECT_EQ(first->transform()->localPosition(), (engine::Vector3{2.5f, 1.2f, 0}));
    EXPECT_EQ(first->transform()->parent(), page->ItemTransform.Get());

    // Refused: the gift goes from the page and the list, pop-up 40 comes up and its answer closes it.
    Claim(false, 12);
    Frames(1);
    EXPECT_FALSE(GiftShown(*page, 12));
    EXPECT_TRUE(GiftShown(*page, 11) && GiftShown(*page, 14));
    EXPECT_EQ(GiftsLeft(), (std::vector<uint64_t>{11, 13, 14}));
    ASSERT_TRUE(StepUntil([&] { return Windows() == std::vector<std::string>{"PopupId0040"}; }));
    controller->CurrentPopupTransition()
        ->GetPopupInstance<CommonPopup>()
        ->ButtonNodes()
        .front()
        .second->Click();
    ASSERT_TRUE(StepUntil([&] { return Windows().empty(); }));

    // Coins: the coin window; the gift stays until the window is closed by its button.
    Claim(true, 11, 50);
    ASSERT_TRUE(
        StepUntil([&] { return Windows() == std::vector<std::string>{"SubPageRewardCoinTransition"}; }));
    EXPECT_EQ(GiftsLeft(), (std::vector<uint64_t>{13, 14}));
    EXPECT_TRUE(GiftShown(*page, 11));
    auto* coins =
        controller->CurrentPopupTransition()->GetPopupInstance<SubPageRewardGiftCashCoinCompleteView>();
    EXPECT_EQ(coins->_textReward->text(), "+50 COINS");
    coins->_buttonClose->Click();
    ASSERT_TRUE(StepUntil([&] { return Windows().empty() && !GiftShown(*page, 11); }));

    // An item: the furniture-or-avatar window; collected, it reports the same way.
    Claim(true, 14, 0, Item(3, Domain::Enums::ItemType::Cloth, "Scarf"));
    ASSERT_TRUE(StepUntil(
        [&] { return Windows() == std::vector<std::string>{"SubPageRewardFurnitureOrAvatarTransition"}; }));
    auto* item = controller->CurrentPopupTransition()->GetPopupInstance<SubPageRewardFurnitureOrAvatarView>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->_textNameItem->text(), "Scarf");
    item->_buttonComplete->Click();
    ASSERT_TRUE(StepUntil([&] { return Windows().empty() && !GiftShown(*page, 14); }));
    EXPECT_EQ(GiftsLeft(), (std::vector<uint64_t>{13}));

    // An answer for a gift that is not listed removes nothing.
    Claim(false, 99);
    ASSERT_TRUE(StepUntil([&] { return Windows() == std::vector<std::string>{"PopupId0040"}; }));
    EXPECT_EQ(GiftsLeft(), (std::vector<uint64_t>{13}));

    // A later landing page places only what is still listed.
    world->GiftsSerwers.push_back({15, "GiftBox", {10, 10}});
    controller->CloseAllImmediately();
    ToRoom();
    page = Land();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->DictionaryGifts().size(), 1u);
    EXPECT_TRUE(GiftShown(*page, 15));
}

TEST_F(LandingPageTest, TheStandingFigureFollowsTheLookAndAnAcceptedNameChange) {
    GameWorldLostPageView* page = Land();
    ASSERT_NE(page, nullptr);
    auto* npc = page->NpcCharacterController.Get();
    const auto& shown = npc->OwnAvatarViewModel();
    ASSERT_EQ(shown->AvatarItemList().size(), 1u);
    EXPECT_EQ(shown->AvatarItemList()[0]->ResourceName(), "Hat-0007");
    EXPECT_NE(shown, world->AvatarViewModel) << "the figure keeps its own look";
    // The own character draws the player's look itself, out of combat.
    auto* own = page->UserCharacterController->GetComponent<AvatarView>();
    EXPECT_EQ(own->ViewModel(), world->AvatarViewModel);
    EXPECT_FALSE(own->IsCombatWeapon());
    EXPECT_EQ(own->CombatData(), nullptr);
    EXPECT_EQ(npc->CharacterBubbleController->User()->UserProfile, world->CurrentUserProfile);
    EXPECT_EQ(npc->CharacterBubbleController->AvatarTransform(), npc->AvatarTransform.Get());

    // Equipping, taking off and a new skin show at once.
    world->AvatarViewModel->ChangeEquipItem(Item(8, Domain::Enums::ItemType::Hair, "Hair-0002"));
    EXPECT_EQ(shown->AvatarItemList().size(), 2u);
    world->AvatarViewModel->ChangeUnEquipItem(Item(7, Domain::Enums::ItemType::Hat, "Hat-0007"));
    ASSERT_EQ(shown->AvatarItemList().size(), 1u);
    EXPECT_EQ(shown->AvatarItemList()[0]->ResourceName(), "Hair-0002");
    auto skin = std::make_shared<Domain::Avatar::AvatarSkin>(6, Domain::Enums::SkinType::Head, "SkinTan",
                                                             "Tan", "", 1, false);
    world->AvatarViewModel->ChangeAvatarSkin(skin);
    EXPECT_EQ(shown->AvatarSkin(), skin);

    // A refused name change leaves the label; an accepted one renames it in the player's colour.
    using Result = std::pair<ErrorType, std::string>;
    EXPECT_EQ(npc->CharacterBubbleController->Username(), "Wren");
    EventCenter::Broadcast(QMGameEvent::GAME_SETTING_CHANGE_USERNAME_RESULT,
                           Result{ErrorType::NameTaken, "Bad"});
    EXPECT_EQ(npc->CharacterBubbleController->Username(), "Wren");
    world->CurrentUserProfile->SetNameAndGender("Robin", false);
    EventCenter::Broadcast(QMGameEvent::GAME_SETTING_CHANGE_USERNAME_RESULT,
                           Result{ErrorType::None, "Robin"});
    EXPECT_EQ(npc->CharacterBubbleController->Username(), "Robin");
    EXPECT_FALSE(npc->CharacterBubbleController->IsMale());

    // Once the page is gone its listeners are too.
    ToRoom();
    EventCenter::Broadcast(QMGameEvent::GAME_SETTING_CHANGE_USERNAME_RESULT, Result{ErrorType::None, "Ash"});
    Claim(false, 13);
    EXPECT_EQ(GiftsLeft(), (std::vector<uint64_t>{11, 12, 13, 14}));
}

// The name plate shows the player as the world controller holds them, whatever look the page is handed;
// binding also runs the greeting of the run.
TEST_F(LandingPageTest, TheNamePlateShowsTheWorldsLookAndBindingGreetsOnce) {
    header->SetCurrentTutorialLog(true, true, false);
    auto* socket = SocketHandler::Instance();
    ASSERT_FALSE(socket->IsShowNewsWhenOpenApp());
    GameWorldLostPageView* page = Land();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(socket->IsShowNewsWhenOpenApp()) << "the greeting ran when the page was bound";

    auto other =
        std::make_shared<AvatarViewModel>(std::vector<std::shared_ptr<Domain::Avatar::AvatarItem>>{Item(
                                              9, Domain::Enums::ItemType::Cloth, "Cloth-0009")},
                                          nullptr);
    page->Bind(std::make_shared<GameWorldHomePageViewModel>(other), ErrorType::None);
    const auto& user = page->NpcCharacterController->CharacterBubbleController->User();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->UserProfile, world->CurrentUserProfile);
    ASSERT_EQ(user->Avatar.AvatarItems.size(), 1u);
    EXPECT_EQ(user->Avatar.AvatarItems[0]->ResourceName(), "Hat-0007");
    EXPECT_EQ(user->Avatar.AvatarSkin, world->AvatarViewModel->AvatarSkin());
}

TEST_F(LandingPageTest, TheCameraSlidesAsideWhileTheHeaderShowsOnTheFrameClock) {
    world->SetStatusOfTopView(false);
    router->GetTransition<GameWorldLostPageTransition>()->BindData(ErrorType::None);
    router->DoTransition<GameWorldLostPageTransition>(true);
    // The page binds within the change's first frames; from then on the slide runs on scaled time.
    ASSERT_TRUE(StepUntil([&] { return Page() != nullptr; }));
    EXPECT_EQ(header->transform()->localScale(), engine::Vector3::One());
    const float start = camera->transform()->localPosition().x;
    EXPECT_LT(start, 0.5f);
    scene.Step(0.1f);
    const float halfway = camera->transform()->localPosition().x;
    EXPECT_GT(halfway, start);
    EXPECT_LT(halfway, GameWorldLostPageView::CameraSlideLocalX);
    scene.Step(0.15f);
    EXPECT_FLOAT_EQ(camera->transform()->localPosition().x, GameWorldLostPageView::CameraSlideLocalX);
    EXPECT_EQ(camera->transform()->localPosition().y, 0);
}

// QM_RENDER_DUMP=<folder> keeps the picture.
TEST_F(LandingPageTest, ThePageDrawsTheGiftsAndTheHint) {
    constexpr int kWidth = 720, kHeight = 1280;
    engine::Screen::SetSize(kWidth, kHeight);
    GameWorldLostPageView* page = Land();
    ASSERT_NE(page, nullptr);
    Frames(20);  // the slide ends
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::sdl::OffscreenRenderer offscreen(kWidth, kHeight);
    offscreen.Render(scene);
    auto frame = offscreen.Capture();
    if (const char* dir = std::getenv("QM_RENDER_DUMP"))
        engine::sdl::WritePngFile(*frame, std::string(dir) + "/landing-page.png");

    // Pixels inside a rectangle given by two opposite corners in screen pixels.
    auto count = [&](engine::Vector3 a, engine::Vector3 b, auto&& accept) {
        int n = 0;
        for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y)); ++y)
            for (int x = static_cast<int>(std::min(a.x, b.x)); x < static_cast<int>(std::max(a.x, b.x)); ++x)
                n += accept(testsupport::PixelAt(*frame, x, y)) ? 1 : 0;
        return n;
    };

    // A gift at server pixels (250, 120) is drawn about its point.
    const auto gift = camera->WorldToScreenPoint(page->DictionaryGifts().at(11)->transform()->position());
    EXPECT_NEAR(gift.x, kWidth / 2 + 250 - 145, 1);
    auto giftInk = [](engine::Color32 c) { return c.r > 200 && c.g > 150 && c.g < 210 && c.b < 80; };
    EXPECT_EQ(count({gift.x - 15, gift.y - 15, 0}, {gift.x + 15, gift.y + 15, 0}, giftInk), 900);

    // The hint sits in its panel near the bottom, across the middle: 170 units up on the landscape canvas,
    // which this upright screen scales by the mean of its two ratios to 1136 x 640.
    const auto corners = page->HintText->rectTransform()->GetWorldCorners();
    const float scale = std::sqrt((kWidth / 1136.0f) * (kHeight / 640.0f));
    EXPECT_NEAR((corners[0].x + corners[2].x) / 2, kWidth / 2, 1);
    EXPECT_NEAR((corners[0].y + corners[2].y) / 2, 170 * scale, 1);
    auto white = [](engine::Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(count(corners[0], corners[2], white), 300);
    EXPECT_EQ(count({0, corners[2].y + 10, 0}, {kWidth, gift.y - 15, 0}, white), 0)
        << "hint ink only in its panel";
}

}  // namespace
