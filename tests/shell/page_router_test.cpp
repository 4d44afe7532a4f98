/*
 * Runs the page router inside a stepped scene with in-memory pages, a counting world controller, a
 * real pop-up stack and a region camera. Most tests start a page change, then read which page is
 * current, which overlays are up and what the world was told, both right after the start and after
 * enough frames for it to end. Others cover restart, the loading watchdog, the page cache and the
 * start-up of the whole shell. Pages, events, overlays and the restart flag are shared beyond a
 * scene, so set-up and clean-up restore them around the tests.
 */
#include "shell/navigation/PageRouter.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ShellScene.h"
#include "characters/UserCharacterController.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/graphics/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/SoundPlayer.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "screens/PageTransitions/PageScreens.h"
#include "shell/SpriteCache.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/SceneDirector.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/TransitionController.h"
#include "shell/overlays/CommonPopupTable.h"
#include "startup/GameWorldLostPageTransition.h"
#include "startup/StartupPageTransitions.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/ScriptedGameServer.h"
#include "world/GameController.h"
#include "world/page/GameWorldHomePageView.h"
#include "world/page/WorldPageTransition.h"

namespace {

constexpr std::string_view Folder = "Test/RouterPages";
constexpr std::string_view PopupFolder = "Test/RouterPopups";

// A page that records its binding and can fail where a real page might.
class Page : public PageTransition {
public:
    int loadSteps = 1;
    bool failLoad = false;
    bool failBind = false;
    int binds = 0;
    // The value -1 means not bound yet; the timing test checks for it before measuring from this
    // moment.
    double boundAt = -1;

    engine::Routine LoadAsync() override {
        _loading.SetValue(true);
        for (int i = 0; i < loadSteps; ++i) co_await engine::NextFrame();
        // Throwing here leaves _loading at true. The failure test relies on this: the change must
        // still go on and bind the page.
        if (failLoad) throw std::runtime_error("bundle missing");
        _loading.SetValue(false);
    }
    engine::Routine LoadImage() override { co_return; }
    void BindLoadedModels() override {
        // The throw comes before the counter, so a failed bind leaves binds unchanged.
        if (failBind) throw std::runtime_error("no view");
        ++binds;
        boundAt = engine::Time::time();
    }
};

class Window : public Popup {
public:
    engine::Routine Open() override { co_return; }
    // Closing takes a frame, so a stack that is empty before the next step was dropped at once and
    // did not wait for its windows to close.
    engine::Routine Close() override { co_await engine::NextFrame(); }
};

engine::Template WindowTemplate() {
    return engine::Template("Window", [](engine::GameObject& root) {
        // The canvas is made first because the popup is handed a pointer to it.
        auto* canvas = root.AddComponent<engine::ui::Canvas>();
        root.AddComponent<Window>()->SetPopupCanvas(canvas);
    });
}

class Menu : public CommonSubPageTransition {
public:
    engine::Routine LoadAsync() override { co_return; }
    engine::Routine LoadImage() override { co_return; }
    void BindLoadedModels() override {}
};

// The world controller with its binds counted.
class RecordingWorld : public GameController {
public:
    int binds = 0, canvasResets = 0, viewResets = 0;
    void Bind() override { ++binds; }
    void ResetCanvasOrder() override {
        ++canvasResets;
        GameController::ResetCanvasOrder();
    }
    void ResetViews() override { ++viewResets; }
};

// A page view holding the own avatar and the room's camera regions.
engine::Template AvatarPage(std::string name) {
    return engine::Template(name, [](engine::GameObject& root) {
        auto* scene = engine::Scene::Current();
        auto* avatarObject = scene->CreateObject("Avatar", root.transform());
        auto* avatar = avatarObject->AddComponent<UserCharacterController>();
        avatar->AvatarTransform = scene->CreateObject("Body", avatarObject->transform())->transform();
        avatar->CameraRenderObject = scene->CreateObject("AvatarCamera", avatarObject->transform());
        avatar->CharacterBubbleController = scene->CreateObject("Bubble", avatarObject->transform())
                                                ->AddComponent<CharacterBubbleController>();
        // The regions sit beside the avatar and not under it, so the router has to search the
        // whole page for both.
        scene->CreateObject("Regions", root.transform())->AddComponent<RegionHandler>();
    });
}
engine::Template PlainPage(std::string name) {
    return engine::Template(name, [](engine::GameObject&) {});
}

// The returned object is the one registered, so a test can set its failure flags or read its
// counters after the router has used it. An empty template is replaced by a plain page of the same
// name.
std::shared_ptr<Page> RegisterPage(std::string_view name, ScreenAsset asset) {
    auto page = std::make_shared<Page>();
    if (!asset.pageTemplate) asset.pageTemplate = PlainPage(std::string(name));
    ApplyScreenAsset(*page, std::string(name), asset);
    engine::Resources::Register(TransitionLoader::PathOf(Folder, name), page);
    return page;
}

// Clears all names the tests may register in the two folders, whether or not the current test used
// them, so that a page left behind cannot turn up in the next router's cache.
void UnregisterAll() {
    for (auto name : PageRouter::WorldPageNames())
        engine::Resources::Unregister(TransitionLoader::PathOf(Folder, name));
    for (auto name :
         {"DownloadPageTransition", "GameUILoginPageTransition", "Long", "Short", "Both", "Neither"})
        engine::Resources::Unregister(TransitionLoader::PathOf(Folder, name));
    engine::Resources::Unregister(TransitionLoader::PathOf(PopupFolder, "Menu"));
    for (const auto& row : CommonPopupTable())
        engine::Resources::Unregister(
            TransitionLoader::PathOf(PopupFolder, TransitionLoader::PopupAssetName(row.id)));
}

class PageRouterTest : public ::testing::Test {
protected:
    // The events are reset before the subscription, which would otherwise be lost. The restart
    // flag has to be set before the router exists: without it the shell begins by restarting to
    // the download page, as the start test further down shows.
    void SetUp() override {
        EventCenter::ResetForTests();
        SceneDirector::NoNeedRestartGame = true;
        errors = EventCenter::Subscribe<int>(QMGameEvent::GAME_ERROR,
                                             [this](const int& id) { raised.push_back(id); });

        // The values after the template are the page id, the long-loading flag and the
        // short-loading flag. Shop and home deliberately share id 1, so a search by id has to
        // choose between them by list order.
        shop = RegisterPage("GameWorldShopPageTransition", {AvatarPage("Shop"), 1, false, true});
        home = RegisterPage("GameWorldHomePageTransition", {PlainPage("Home"), 1, true, false});
        download = RegisterPage("DownloadPageTransition", {PlainPage("Download"), -2, false, false});
        login = RegisterPage("GameUILoginPageTransition", {PlainPage("Login"), -2, false, false});

        world = scene.CreateObject("GameController")->AddComponent<RecordingWorld>();
        MakePopups();
        queue = scene.CreateObject("TransitionController")->AddComponent<TransitionController>();
        camera = scene.CreateObject("GamePlayCamera")->AddComponent<RegionCamera>();
        // The router is added last, when the world, the pop-up stack, the queue and the camera are
        // already in the scene, and one frame runs before a test touches it.
        router = AddPageRouter(scene, {shortAsset, {}, std::string(Folder)}, camera);
        Frames(1);
    }
    // The scene is a member, so it still exists here. The subscription goes first because its
    // callback captures the fixture.
    void TearDown() override {
        errors.Dispose();
        LoadingLongTransition::EndLoading();
        SceneDirector::NoNeedRestartGame = false;
        UnregisterAll();
        EventCenter::ResetForTests();
    }
    void MakePopups() {
        auto* stack = scene.CreateObject("PopupController");
        auto* filter = scene.CreateObject("BlackFilter", stack->transform());
        auto* canvas = filter->AddComponent<engine::ui::Canvas>();
        scene.CreateObject("Image", filter->transform())->AddComponent<engine::ui::Image>();
        // The stack stays off until its filter, frame count and folders are filled in, so the
        // controller is not active while half configured.
        stack->SetActive(false);
        popups = stack->AddComponent<PopupController>();
        popups->BlackFilter = canvas;
        popups->_filterAnimationFrames = 1;
        popups->_subPageResourcePath = std::string(PopupFolder);
        popups->_commonPopupResourcePath = std::string(PopupFolder);
        stack->SetActive(true);
        RegisterCommonPopups(PopupFolder);
        RegisterScreen<Menu>(PopupFolder, {WindowTemplate()});
    }

    void Frames(int n, float delta = 0.05f) {
        for (int i = 0; i < n; ++i) scene.Step(delta);
    }
    // Runs a page change on the router to its end.
    void Change(const std::shared_ptr<PageTransition>& page, bool isForce) {
        // The limit of 400 frames is 20 s of scene time, well over the long page's five-second
        // hold plus its one-second block. A failed ASSERT in this helper leaves the helper alone;
        // the calling test carries on.
        auto handle = router->StartRoutine(router->Transition(page, isForce));
        for (int i = 0; i < 400 && handle.IsRunning(); ++i) Frames(1);
        ASSERT_FALSE(handle.IsRunning());
    }
    int PopupsShown(int id) const {
        int shown = 0;
        for (const auto& entry : popups->PopupList()) {
            // The list also holds windows that are not common pop-ups, such as Menu; the cast
            // gives null for those and they are skipped.
            auto* common = dynamic_cast<CommonPopupTransition*>(entry.PopupTransition.get());
            if (common && common->ID() == id) ++shown;
        }
        return shown;
    }

    // Declared first, so it is destroyed last, after the page pointers, the overlay asset and the
    // subscription below it.
    engine::Scene scene;
    std::shared_ptr<LoadingShortTransition> shortAsset = DefaultLoadingShort();
    RecordingWorld* world = nullptr;
    PopupController* popups = nullptr;
    TransitionController* queue = nullptr;
    RegionCamera* camera = nullptr;
    PageRouter* router = nullptr;
    std::shared_ptr<Page> shop, home, download, login;
    EventCenter::Subscription errors;
    std::vector<int> raised;
};

TEST_F(PageRouterTest, TheSamePageIsKeptUnlessForcedAndQueuedPagesAreNotForced) {
    Change(shop, false);
    // Held as a Ref: a destroyed page's address may be handed straight to its successor.
    engine::Ref<engine::GameObject> first = shop->PageInstance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->parent(), router->transform());

    // Asking for the current page again without force is refused at once: no change begins and no
    // overlay opens, even though shop is flagged for short loading.
    router->StartRoutine(router->Transition(shop, false));
    EXPECT_FALSE(router->IsTransiting().Value());
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    // The queue passes its pages on unforced, so the instance and the single bind must survive
    // this request as well.
    queue->Transition(shop);
    Frames(5);
    EXPECT_TRUE(first);
    EXPECT_EQ(shop->PageInstance(), first.Get());
    EXPECT_EQ(shop->binds, 1);

    // The start of the change runs inside StartRoutine, which is why the flag and the overlay
    // level can be read before any frame.
    router->StartRoutine(router->Transition(shop, true));
    EXPECT_TRUE(router->IsTransiting().Value());
    EXPECT_EQ(shortAsset->LoadingCount(), 1);
    Frames(10);
    EXPECT_FALSE(first) << "the forced change makes the page anew";
    EXPECT_NE(shop->PageInstance(), nullptr);
    EXPECT_EQ(shop->binds, 2);
    EXPECT_EQ(router->CurrentPageTransition(), shop);

    queue->Transition(home);
    // Home is a long page; 200 frames give 10 s, enough for its hold and block to run out.
    Frames(200);
    EXPECT_EQ(router->CurrentPageTransition(), home);
    EXPECT_EQ(shop->PageInstance(), nullptr);
}

TEST_F(PageRouterTest, OverlaysFollowThePageFlagsAndTheChangeAlwaysEndsOneShortLevel) {
    struct Case {
        const char* name;
        bool longLoading, shortLoading;
        // The long flag wins when both are set: "Both" shows the long page and adds no short
        // level, so the count stays at the caller's 1. "Short" adds its own and reaches 2.
        bool longShown;
        int shortLevels;  // during the change, over the caller's own level
    } cases[] = {
        {"Long", true, false, true, 1},
        {"Short", false, true, false, 2},
        {"Both", true, true, true, 1},
        {"Neither", false, false, false, 1},
    };
    for (const auto& c : cases) {
        auto page = RegisterPage(c.name, {PlainPage(c.name), 7, c.longLoading, c.shortLoading});
        LoadingShortTransition::StartLoading(true);  // the caller's level, closed by the change's end
        auto handle = router->StartRoutine(router->Transition(page, false));
        EXPECT_EQ(LoadingLongTransition::LoadingPage() != nullptr, c.longShown) << c.name;
        EXPECT_EQ(shortAsset->LoadingCount(), c.shortLevels) << c.name;
        for (int i = 0; i < 400 && handle.IsRunning(); ++i) Frames(1);
        EXPECT_EQ(LoadingLongTransition::LoadingPage(), nullptr) << c.name;
        // Exactly one level is given back whatever the flags, so "Short" falls from 2 to 1 and the
        // other three from 1 to 0.
        EXPECT_EQ(shortAsset->LoadingCount(), c.shortLevels - 1) << c.name;
        // Releases a possible hold first, since the draining loop could not lower the count under
        // one.
        LoadingShortTransition::SetDestroyable(true);
        while (LoadingShortTransition::IsLoading()) LoadingShortTransition::EndLoading();
    }
}

TEST_F(PageRouterTest, ALongPageHoldsItsOverlayFiveSecondsAndTheNavigatorStaysBlockedOneSecond) {
    auto handle = router->StartRoutine(router->Transition(home, false));
    double overlayGoneAt = -1, unblockedAt = -1;
    // The navigator may read as unblocked before its block begins, so a drop counts only after a
    // block has been seen.
    bool wasBlocked = false;
    for (int i = 0; i < 400 && handle.IsRunning(); ++i) {
        Frames(1);
        const double now = engine::Time::time();
        if (overlayGoneAt < 0 && !LoadingLongTransition::LoadingPage()) {
            overlayGoneAt = now;
            // By the frame in which the overlay is found gone, the change already has to count as
            // finished; just the navigator block outlasts it.
            EXPECT_FALSE(router->IsTransiting().Value());
        }
        if (router->IsBlockingNavigator()) wasBlocked = true;
        if (wasBlocked && unblockedAt < 0 && !router->IsBlockingNavigator()) unblockedAt = now;
    }
    ASSERT_GE(home->boundAt, 0);
    // Times are sampled once a frame, at 0.05 s apart, so the margins allow about two frames here
    // and one below.
    EXPECT_NEAR(overlayGoneAt - home->boundAt, 5.0, 0.11);
    EXPECT_NEAR(unblockedAt - overlayGoneAt, 1.0, 0.06);
}

TEST_F(PageRouterTest, OnlyPageIdMinusTwoSkipsTheWorldBindButEveryChangeResetsTheCanvasOrder) {
    struct Case {
        int64_t pageId;
        int binds;
    } cases[] = {{7, 1}, {-2, 0}};
    for (const auto& c : cases) {
        auto page = RegisterPage("Neither", {PlainPage("Neither"), c.pageId, false, false});
        world->binds = world->canvasResets = 0;
        // Uses up an order before the change, so that the reset has something to undo. After it
        // the next call must give 101, for the page without a world bind too.
        world->GetCanvasOrder();
        Change(page, true);
        EXPECT_EQ(world->binds, c.binds) << c.pageId;
        EXPECT_EQ(world->canvasResets, 1) << c.pageId;
        EXPECT_EQ(world->GetCanvasOrder(), 101) << c.pageId;
    }
}

TEST_F(PageRouterTest, ThePageAvatarBecomesTheOwnCharacterAndAPageWithoutOneLeavesItAlone) {
    // The profile, its combat model and the skin go into the world before the change, because the
    // router reads them when it hands the page's avatar its user.
    auto combat = std::make_shared<CombatDataModel>(0, 5000, nullptr, nullptr, nullptr, nullptr, nullptr);
    world->CurrentUserProfile = std::make_shared<Domain::UserProfile::UserProfile>(
        7, "Mika", false, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0, 0, 0, combat);
    auto skin = std::make_shared<Domain::Avatar::AvatarSkin>(1, Domain::Enums::SkinType::Head, "Skin01", "",
                                                             "", 1, false);
    world->AvatarViewModel =
        std::make_shared<AvatarViewModel>(std::vector<IAvatarViewModel::ItemPtr>{}, skin);

    Change(shop, false);
    // Found the way the router must find it, by searching the new page, so the pointers below are
    // compared with the real instance.
    auto* avatar = shop->PageInstance()->GetComponentInChildren<UserCharacterController>();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(world->UserCharacterController.Get(), avatar);
    const auto& bubble = *avatar->CharacterBubbleController;
    ASSERT_TRUE(bubble.User().has_value());
    EXPECT_EQ(bubble.User()->UserProfile, world->CurrentUserProfile);
    EXPECT_EQ(bubble.User()->Avatar.AvatarSkin, skin);
    EXPECT_FALSE(bubble.User()->AvatarState.has_value());
    EXPECT_TRUE(bubble.IsDead());
    EXPECT_EQ(bubble.AvatarTransform(), avatar->AvatarTransform.Get());
    // The avatar's own camera object is switched off, while the room camera takes its regions and
    // its target from the same page.
    EXPECT_FALSE(avatar->CameraRenderObject->activeSelf());
    EXPECT_EQ(camera->regionHandler.Get(), shop->PageInstance()->GetComponentInChildren<RegionHandler>());
    EXPECT_EQ(camera->objectToFollow.Get(), avatar->gameObject());

    // The old view goes; what pointed into it reads as absent, and nothing new is written.
    Change(download, false);
    EXPECT_FALSE(world->UserCharacterController);
    EXPECT_FALSE(camera->objectToFollow);
    // These objects live outside any page, so the old view's removal cannot clear them. If they
    // change, the router wrote to them although the login page has no avatar.
    auto* other = scene.CreateObject("Elsewhere");
    world->UserCharacterController = other->AddComponent<UserCharacterController>();
    camera->objectToFollow = other;
    Change(login, false);
    EXPECT_EQ(world->UserCharacterController.Get(), other->GetComponent<UserCharacterController>());
    EXPECT_EQ(camera->objectToFollow.Get(), other);
}

TEST_F(PageRouterTest, AFailedPageChangeTakesTheOverlaysDownAndRaisesErrorSix) {
    // A failing bind breaks the change itself: error 6 is raised and the page is not counted as
    // bound. In all three rows both overlays, the transiting flag and the navigator block must be
    // gone at the end.
    struct Case {
        const char* name;
        bool longLoading, shortLoading, failLoad, failBind;
        std::vector<int> raised;
        int binds;
    } cases[] = {
        {"Short", false, true, false, true, {6}, 0},
        {"Long", true, false, false, true, {6}, 0},
        // The page's own loading failing ends only that routine; the change goes on.
        {"Both", true, true, true, false, {}, 1},
    };
    for (const auto& c : cases) {
        auto page = RegisterPage(c.name, {PlainPage(c.name), 7, c.longLoading, c.shortLoading});
        page->failLoad = c.failLoad;
        page->failBind = c.failBind;
        // The subscription collects ids for the whole test, so the list is emptied before each
        // row.
        raised.clear();
        Change(page, false);
        EXPECT_EQ(raised, c.raised) << c.name;
        EXPECT_EQ(page->binds, c.binds) << c.name;
        EXPECT_FALSE(router->IsTransiting().Value()) << c.name;
        EXPECT_FALSE(router->IsBlockingNavigator()) << c.name;
        EXPECT_FALSE(LoadingShortTransition::IsLoading()) << c.name;
        EXPECT_EQ(LoadingLongTransition::LoadingPage(), nullptr) << c.name;
    }
}

TEST_F(PageRouterTest, RestartDropsWindowsAtOnceResetsTheShortOverlayAndForcesTheDownloadPage) {
    Change(download, false);
    // The same menu is asked for twice and counts once; with common pop-up 6 that makes the two
    // entries expected below.
    for (int i = 0; i < 2; ++i) popups->StartRoutine(popups->Open(popups->GetTransition<Menu>()));
    popups->StartRoutine(popups->OpenCommonPopup(6));
    Frames(3);
    ASSERT_EQ(popups->PopupList().size(), 2u);  // the second menu is refused
    // Three levels under a hold are more than ordinary ends could clear, so the restart has to
    // drop both the hold and the count.
    for (int i = 0; i < 3; ++i) LoadingShortTransition::StartLoading(true);
    LoadingShortTransition::SetDestroyable(false);
    world->EnvironmentFurnitureList.push_back(nullptr);
    world->IsInitEnvHome = true;
    world->IsDownloadAssetComplete = true;

    router->RestartGame();
    // No frame has run since the restart, so all the checks up to the next Frames call concern
    // what it does immediately.
    EXPECT_TRUE(popups->PopupList().empty());
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    EXPECT_EQ(shortAsset->LoadingCount(), 0);
    EXPECT_EQ(world->viewResets, 1);
    EXPECT_TRUE(world->EnvironmentFurnitureList.empty());
    EXPECT_FALSE(world->IsInitEnvHome);
    EXPECT_FALSE(world->IsDownloadAssetComplete);
    EXPECT_TRUE(router->IsTransiting().Value());  // the same page again, forced
    Frames(60);
    // The first bind comes from the opening change, the second from the restart, which forces the
    // page although it is already current.
    EXPECT_EQ(download->binds, 2);

    // The count starts again from nothing: no close ever takes it below zero.
    LoadingShortTransition::EndLoading();
    LoadingShortTransition::StartLoading(true);
    EXPECT_EQ(shortAsset->LoadingCount(), 1);
}

TEST_F(PageRouterTest, TheTitlePageFollowsTheDownload) {
    Change(download, false);
    popups->StartRoutine(popups->Open(popups->GetTransition<Menu>()));
    LoadingShortTransition::StartLoading(true);
    Frames(2);
    // As with the restart, the windows and the overlay must go before the next frame; the login
    // page itself needs frames to arrive.
    router->TransitionToTitlePage();
    EXPECT_TRUE(popups->PopupList().empty());
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    EXPECT_TRUE(world->IsDownloadAssetComplete);
    Frames(60);
    EXPECT_EQ(router->CurrentPageTransition(), login);
}

TEST_F(PageRouterTest, TheWatchdogShowsPopupSixOnlyAfterThreeHundredSecondsUnbroken) {
    // Raises the cap on a frame's time to a full second, so that a step of 1 counts as 1 s and the
    // 300 s can be covered in few frames.
    scene.time().maximumDeltaTime = 1;
    LoadingShortTransition::StartLoading(true);
    Frames(299, 1);
    LoadingShortTransition::StartLoading(true);  // a new level counts the time again
    Frames(299, 1);
    // Since the second start this makes 299 + 19 x 0.05 = 299.95 s, just short of the limit. The
    // four further frames bring it to 300.15 s.
    Frames(19);
    EXPECT_EQ(PopupsShown(6), 0);
    Frames(4);
    EXPECT_EQ(PopupsShown(6), 1);
    // Another 400 s with the overlay still up must not add a second window while the first is
    // open.
    Frames(400, 1);
    ASSERT_EQ(PopupsShown(6), 1);

    // Any answer restarts: the window and the overlay go at once and the download page comes back.
    auto* asked = popups->CurrentPopupTransition()->GetPopupInstance<CommonPopup>();
    // Guards the front() below, which is undefined on an empty list.
    ASSERT_FALSE(asked->ButtonNodes().empty());
    asked->ButtonNodes().front().second->Click();
    EXPECT_TRUE(popups->PopupList().empty());
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    Frames(60);
    EXPECT_EQ(router->CurrentPageTransition(), download);
    EXPECT_EQ(world->viewResets, 1);
}

TEST_F(PageRouterTest, ClosingTheShortOverlayStopsTheWatchdog) {
    scene.time().maximumDeltaTime = 1;
    LoadingShortTransition::StartLoading(true);
    // The two stretches add up to 400 s, past the limit, so a watchdog that kept running after the
    // overlay closed would show its window.
    Frames(200, 1);
    LoadingShortTransition::EndLoading();
    Frames(200, 1);
    EXPECT_EQ(PopupsShown(6), 0);
}

TEST_F(PageRouterTest, CachedPagesAreFoundByIdAndNameInListOrder) {
    const auto& cached = router->Transitions();
    ASSERT_EQ(cached.size(), 2u);  // only the world pages the folder has, in the router's order
    EXPECT_EQ(cached[0], shop);
    EXPECT_EQ(cached[1], home);
    // Both cached pages carry id 1, and shop comes first in the router's list.
    EXPECT_EQ(router->GetPageTransition(int64_t{1}), shop);
    EXPECT_EQ(router->GetPageTransition("GameWorldHomePageTransition"), home);
    // Names are matched exactly, letter case included.
    EXPECT_EQ(router->GetPageTransition("gameworldhomepagetransition"), nullptr);
    // The download page is not among the world pages, so it is unknown until GetTransition loads
    // it by name; from then on it is found by its id.
    EXPECT_EQ(router->GetPageTransition(int64_t{-2}), nullptr);
    router->GetTransition("DownloadPageTransition");
    EXPECT_EQ(router->GetPageTransition(int64_t{-2}), download);

    // A name with no page behind it starts no change, even when forced.
    router->DoTransition("NoSuchPage", true);
    EXPECT_FALSE(router->IsTransiting().Value());
}

TEST_F(PageRouterTest, DestroyingTheRouterTakesItsPageAndTheSpriteCache) {
    // The page instance hangs under the router's transform, so it is expected to go with the
    // router's object.
    Change(shop, false);
    // The cache is a shared instance that does not belong to the scene, so it is emptied only if
    // the router's end does it. The added sprite makes that visible.
    SpriteCache::Instance().Add("Sprites/Coin", engine::Sprite::Create({0, 0, 8, 8}, {0, 0}));
    engine::Object::Destroy(router->gameObject());
    // The checks wait for one frame so that the destruction has taken effect.
    Frames(1);
    EXPECT_EQ(SpriteCache::Instance().Get("Sprites/Coin"), nullptr);
    EXPECT_EQ(shop->PageInstance(), nullptr);
}

TEST(PageRouterCreation, TheRouterStartsTheTownMusicAndAppliesTheStoredSwitches) {
    struct Row {
        bool music, sound, photo;
    };
    // The mixed row, with sound alone switched off, catches switches that are read from each
    // other's setting, which equal values would hide.
    for (const Row row : {Row{true, true, true}, Row{false, false, false}, Row{true, false, true}}) {
        SCOPED_TRACE(testing::Message() << row.music << row.sound << row.photo);
        testing_support::TempFolder folder;
        engine::SettingsStore::OpenDefault(folder.Path());
        // The switches are stored before the shell is built, because the router applies them as it
        // starts.
        Utilities::RuntimeUtils::SetMusicStatus(row.music);
        Utilities::RuntimeUtils::SetSoundStatus(row.sound);
        Utilities::RuntimeUtils::SetFacebookProfilePhotoStatus(row.photo);
        SceneDirector::NoNeedRestartGame = true;
        {
            // The scene lives in its own block, so it and its sound player are gone before the
            // settings store closes and the temporary folder is removed.
            engine::Scene scene;
            ShellSceneAssets assets;
            assets.pageFolder = std::string(Folder);
            ShellObjects shell = BuildShellScene(scene, std::move(assets));
            scene.Step(0.05f);

            auto* player = Sound::SoundPlayer::Instance();
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->CurrentMusicIndex(), Sound::MusicIndex::PUBLIC_ROOM);
            EXPECT_EQ(player->IsMusicState.Value(), row.music);
            // This state is the inverse of the stored one: the setting says sound is on, the
            // player says effects are muted.
            EXPECT_EQ(player->IsSeMute(), !row.sound);
            EXPECT_EQ(shell.world->IsShowFacebookPic.Value(), row.photo);
        }
        SceneDirector::NoNeedRestartGame = false;
        engine::SettingsStore::CloseDefault();
    }
}

TEST(PageRouterStart, WithoutTheFlagTheShellRestartsFromTheDownloadPageAndDisconnects) {
    for (const bool noNeedRestart : {false, true}) {
        EventCenter::ResetForTests();
        SceneDirector::NoNeedRestartGame = noNeedRestart;
        auto download = RegisterPage("DownloadPageTransition", {PlainPage("Download"), -2, false, false});
        // Declared before the scene, so the server outlives the socket component that is connected
        // to it.
        testsupport::ScriptedGameServer server;
        engine::Scene scene;
        auto* socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        // The connection is made and accepted before the shell is built; otherwise a closed socket
        // at the end would not prove that the restart cut it.
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());

        ShellSceneAssets assets;
        assets.pageFolder = std::string(Folder);
        ShellObjects shell = BuildShellScene(scene, std::move(assets));
        for (int i = 0; i < 30; ++i) scene.Step(0.05f);

        // With the flag set the connection survives and no download page is shown. Without it the
        // socket closes and the page binds once. Comparing with the flag covers both passes.
        EXPECT_EQ(socket->IsConnected(), noNeedRestart);
        EXPECT_EQ(shell.router->CurrentPageTransition() == download, !noNeedRestart);
        EXPECT_EQ(download->binds, noNeedRestart ? 0 : 1);
        if (!noNeedRestart) {
            EXPECT_TRUE(server.ClientClosed());
            EXPECT_FALSE(SceneDirector::NoNeedRestartGame);  // cleared by the change's end
        }
        // In the pass with the flag the socket is still open, so it is closed here before the
        // scene and the server go.
        socket->StartToDisconnect();
        SceneDirector::NoNeedRestartGame = false;
        UnregisterAll();
    }
    EventCenter::ResetForTests();
}

TEST(PageRouterCatalogue, TheRouterListsTheWorldPagesInOrderAndChangesToThem) {
    constexpr std::string_view catalogue = "Test/RouterCatalogue";
    // Registers the real page screens under a folder of their own, so they do not mix with the
    // small pages of the tests above.
    PageTransitions::RegisterPageScreens(catalogue);
    {
        // This block ends the scene before the pages it uses are unregistered.
        engine::Scene scene;
        ShellSceneAssets assets;
        assets.pageFolder = std::string(catalogue);
        ShellObjects shell = BuildShellScene(scene, std::move(assets));
        for (int i = 0; i < 30; ++i) scene.Step(0.05f);
        EXPECT_TRUE(std::dynamic_pointer_cast<PageTransitions::DownloadPageTransition>(
            shell.router->CurrentPageTransition()));

        std::vector<std::string> listed;
        for (const auto& page : shell.router->Transitions()) listed.push_back(page->AssetName());
        // The list may go on with pages loaded after the world pages, such as the download page,
        // so it is cut to their number. If it were too short, the empty names added by resize
        // would make the comparison fail.
        listed.resize(PageRouter::WorldPageNames().size());
        EXPECT_EQ(listed, std::vector<std::string>(PageRouter::WorldPageNames().begin(),
                                                   PageRouter::WorldPageNames().end()));
        // Both home pages share an id no room has; the first listed wins.
        EXPECT_EQ(shell.router->GetPageTransition(PageTransitions::NoRoom)->AssetName(),
                  "GameWorldLongMyHomePageTransition");

        // The page is chosen by its type here, not by name. Finding the same object under id 3
        // afterwards shows that both ways lead to one cached page.
        shell.router->DoTransition<PageTransitions::GameWorldTheForestPageTransition>(false);
        for (int i = 0; i < 60; ++i) scene.Step(0.05f);
        auto forest = shell.router->CurrentPageTransition();
        ASSERT_TRUE(std::dynamic_pointer_cast<PageTransitions::GameWorldTheForestPageTransition>(forest));
        EXPECT_EQ(forest, shell.router->GetPageTransition(int64_t{3}));
        ASSERT_NE(forest->PageInstance(), nullptr);
        EXPECT_NE(forest->PageInstance()->GetComponent<GameWorldHomePageView>(), nullptr);
    }
    // The folder is emptied by hand, since UnregisterAll clears only the two folders of the small
    // pages.
    for (auto name : PageRouter::WorldPageNames())
        engine::Resources::Unregister(TransitionLoader::PathOf(catalogue, name));
    for (auto name : {"DownloadPageTransition", "GameUILoginPageTransition", "GameWorldLostPageTransition"})
        engine::Resources::Unregister(TransitionLoader::PathOf(catalogue, name));
}

}  // namespace
