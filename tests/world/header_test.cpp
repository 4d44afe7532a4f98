/*
 * Drives the header over a real shell scene and reads the outcome off its buttons, the stored
 * settings, the open popups and the requests sent. Input arrives as EventCenter broadcasts, direct
 * listener calls or button clicks, and game time advances when the test steps the scene. The basic
 * fixture builds that scene around the current user, and a second one derived from it also
 * connects the shell's socket to a scripted server. Order matters: the tutorial flags decide
 * whether the quest and fishing buttons may show, so tests set them before feeding records, and
 * zoom tests call Bind before the first tap.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountSubPageTransitions.h"
#include "activities/CraftingQuestTransitions.h"
#include "app/ShellScene.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/storage/SettingsStore.h"
#include "foundation/StoredSettings.h"
#include "homes/HomeSubPageTransitions.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/Registry.h"
#include "services/local/LocalSocialGraph.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/SceneDirector.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/FrameClock.h"
#include "tests/support/ScriptedGameServer.h"
#include "tests/world/RoomPageFixture.h"
#include "tutorial/HeaderSubPageTransitions.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/hud/CurrencyView.h"

namespace {

using Domain::Enums::TutorialState;
using Networks::Factory::EnumHouseType;
using Networks::Factory::EnumRoomType;
using std::chrono::milliseconds;
namespace Stored = Utilities::StoredSettings;

// Id of the current user from SetUp on. A home owned by this id is the user's own, and Own + 1
// stands for somebody else's.
constexpr uint64_t Own = 7;

// The name is derived from the id, so Profile(7) is called "P7".
std::shared_ptr<Domain::UserProfile::UserProfile> Profile(uint64_t id) {
    return std::make_shared<Domain::UserProfile::UserProfile>(
        id, "P" + std::to_string(id), true, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0,
        0, 0, std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// Wraps a log in the model that the header's listeners take. With withQuest false the log keeps
// its id and state but has no quest inside, a case in which the header must hide the button.
std::shared_ptr<QuestLogModel> Quest(uint64_t id, ::QuestLog_QuestLogState state, bool withQuest = true) {
    auto log = std::make_shared<::QuestLog>();
    log->set_quest_log_id(id);
    log->set_quest_log_state(state);
    // Called for its side effect: asking for the mutable sub-message marks the quest as present,
    // although its fields keep their defaults.
    if (withQuest) log->mutable_quest();
    auto model = std::make_shared<QuestLogModel>();
    model->QuestLog = log;
    return model;
}

::FishCast Cast(uint64_t id, ::FishCast_FishCastState state) {
    ::FishCast cast;
    cast.set_fish_cast_id(id);
    cast.set_fish_cast_state(state);
    return cast;
}

// The owner and the house type are what tests vary. The owner decides whether the favourite button
// applies, the type what the house edit click asks for.
Domain::Home::HomeSettingResponse Home(uint64_t owner, EnumHouseType type) {
    return Domain::Home::HomeSettingResponse(40, "Home", Domain::Home::HomeCategoryEnum::PERSONALSPACE, 10, 8,
                                             4, -4, 0, Profile(owner), false, {}, engine::Color::Clear(),
                                             false, false, type);
}

// The shell scene as the client builds it, with a drawing camera for the zoom and a stored-settings file.
class HeaderTest : public ::testing::Test {
protected:
    // Runs in a fixed order: process-wide state first, then the popup, sub page and room page
    // registrations, then the shell that uses them. The user's profile and DownloadComplete come
    // after one frame has run on the built scene, and a second frame lets the header take them in.
    void SetUp() override {
        // Puts the stored zoom and tutorial values into this test's own folder, so that no test
        // starts from what another one stored.
        engine::SettingsStore::OpenDefault(folder.Path());
        // 1136 over 640 is 1.775, which is below the shape at which the default zoom changes, so
        // the other tests can count on a default of 2.0.
        engine::Screen::SetSize(1136, 640);
        EventCenter::ResetForTests();
        SceneDirector::NoNeedRestartGame = true;
        RegisterCommonPopups();
        RegisterHeaderSubPages();
        RegisterCraftingQuestSubPages();
        PageTransitions::SubPage::RegisterAccountSubPages();
        auto* cameraObject = scene.CreateObject("Main Camera");
        cameraObject->AddComponent<engine::Camera>();
        camera = cameraObject->AddComponent<engine::PixelPerfectCamera>();
        environment = scene.CreateObject("EnvironmentCamera", cameraObject->transform());
        roomPage = worldtest::RegisterRoomPage(PageFolder);
        // Takes the same PageFolder under which the room page was registered just before. The two
        // must match for the router to find the page.
        auto shell = BuildShellScene(scene, {nullptr, {}, std::string(PageFolder)});
        world = shell.world;
        popups = shell.popups;
        router = shell.router;
        header = world->HeaderTopGroupAView.Get();
        // The header gets the test's own camera and environment object before its first frame, so
        // zoom results can be read straight from them.
        header->_cameraPixelPerfect = camera;
        header->_cameraEnvironment = environment;
        Frames(1);
        world->CurrentUserProfile = Profile(Own);
        world->DownloadComplete();
        Frames(1);
    }
    // Undoes what outlives the fixture: the registered page, the static restart flag, the event
    // subscriptions, the default store and the screen size, which one test changes. The scene is a
    // member, so it is destroyed only after this has run.
    void TearDown() override {
        engine::Resources::Unregister(TransitionLoader::PathOf(PageFolder, "RoomPage"));
        SceneDirector::NoNeedRestartGame = false;
        EventCenter::ResetForTests();
        engine::SettingsStore::CloseDefault();
        engine::Screen::SetSize(1136, 640);
    }
    // With the default delta 50 frames make one second, so Frames(60) is 1.2 s of game time.
    void Frames(int n, float delta = 0.02f) {
        for (int i = 0; i < n; ++i) scene.Step(delta);
    }
    // In the calls below, a false first flag means the basic tutorial is still running, and true
    // followed by false means the quest tutorial is. With all three true neither holds anything
    // back.
    void DoneTutorials() { header->SetCurrentTutorialLog(true, true, true); }
    // Reads the button's own active flag, which is what the header switches to show or hide it.
    bool Shown(const engine::Ref<engine::ui::Button>& button) const {
        return button->gameObject()->activeSelf();
    }
    engine::Vector3 Place(const engine::Ref<engine::ui::Button>& button) const {
        return button->transform()->localPosition();
    }
    // Names in queue order, which is also the slot order: the first name belongs in slots[0].
    std::vector<std::string> Column() const {
        std::vector<std::string> names;
        for (const auto& entry : header->LeftMenuQueue()) names.push_back(entry->Name());
        return names;
    }
    // A transition may exist while its page does not, before loading or after closing, so both are
    // checked. Opening and closing take frames, which is why callers wait on this with StepUntil
    // instead of asking once.
    template <class Screen>
    bool IsOpen() {
        auto screen = popups->GetTransition<Screen>();
        return screen && screen->PageInstance();
    }
    void Click(const engine::Ref<engine::ui::Button>& button) {
        // A fatal assertion in a helper leaves the helper alone, not the calling test. It keeps an
        // unset reference from being dereferenced on the next line.
        ASSERT_TRUE(button);
        button->Click();
    }

    // Shared by the registration, the shell's settings and the unregistering in TearDown, which
    // all have to name the same folder.
    static constexpr std::string_view PageFolder = "Test/HeaderPages";
    // Declared before the scene and so destroyed after it: the folder still exists while the
    // scene's objects go away.
    testing_support::TempFolder folder;
    engine::Scene scene;
    std::shared_ptr<worldtest::RoomPage> roomPage;
    // This pointer and the ones after it are borrowed from the built scene; the fixture does not
    // own them.
    GameController* world = nullptr;
    PopupController* popups = nullptr;
    PageRouter* router = nullptr;
    HeaderTopGroupAView* header = nullptr;
    engine::PixelPerfectCamera* camera = nullptr;
    engine::GameObject* environment = nullptr;
};

TEST_F(HeaderTest, TheLeftColumnSlidesButtonsInOnceAndClosesTheGapOfAHiddenOne) {
    DoneTutorials();
    // The order of these three calls is the order expected in the column: quest, fishing, free
    // coin.
    header->ListenerQuestLogUpdate(Quest(1, ::QuestLog::NEW));
    header->ListenerFishCastLogUpdate(Cast(2, ::FishCast::NEW));
    EventCenter::Broadcast(QMGameEvent::GAME_IDLE_COIN_END, engine::rx::Unit{});
    EXPECT_EQ(Column(), (std::vector<std::string>{"ButtonQuest", "ButtonFishing", "ButtonClickFreeCoin"}));
    // 1.2 s is long enough for the slide-in to finish, so the places can be compared exactly with
    // the slots.
    Frames(60);
    const auto& slots = header->PositionButtons();
    EXPECT_EQ(Place(header->_buttonQuest), slots[0]);
    EXPECT_EQ(Place(header->_buttonFishing), slots[1]);
    EXPECT_EQ(Place(header->_buttonClickFreeCoin), slots[2]);

    // Showing again moves nothing; hiding buttons that never go in the column does nothing.
    header->ListenerQuestLogUpdate(Quest(1, ::QuestLog::ONGOING));
    header->HideButtonTutorial();
    header->HideLeftMenuButton(header->_buttonFreeReward.Get());
    Frames(5);
    EXPECT_EQ(Column().size(), 3u);
    EXPECT_EQ(Place(header->_buttonQuest), slots[0]);

    // Removing the middle button treats the two sides differently: the hidden one jumps to its
    // hiding place within the call, while the one below it glides up over the next frames.
    header->ListenerFishCastLogUpdate(Cast(2, ::FishCast::END));
    EXPECT_EQ(Place(header->_buttonFishing), header->HideButtonPosition()) << "at once";
    EXPECT_FALSE(Shown(header->_buttonFishing));
    Frames(12);  // 0.24 s of the 0.5 s move-up
    const float midway = Place(header->_buttonClickFreeCoin).y;
    // Slots run downwards, so slot 1 has the larger y. A value strictly between the two shows a
    // glide under way and not a jump.
    EXPECT_GT(midway, slots[2].y);
    EXPECT_LT(midway, slots[1].y);
    // 12 and 14 frames make 0.52 s, just past the 0.5 s of the move.
    Frames(14);
    EXPECT_EQ(Place(header->_buttonClickFreeCoin), slots[1]);
    EXPECT_EQ(Column(), (std::vector<std::string>{"ButtonQuest", "ButtonClickFreeCoin"}));
}

TEST_F(HeaderTest, APageChangeBindsTheHeaderAndBlocksTheNavigatorForASecond) {
    DoneTutorials();
    // Set before the page change, so the gold tab has a value to show when it is made. 1500 is
    // shown shortened as "1.5K".
    world->GoldValue.SetValue(1500);
    auto change = router->StartRoutine(router->Transition(roomPage, true));
    // The navigator is not blocked from the first frame of the change, so the test steps to the
    // moment the block begins.
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return router->IsBlockingNavigator(); }));
    ASSERT_TRUE(header->GoldView()) << "the gold tab is made on the first value";
    EXPECT_EQ(header->GoldView()->_currencyText->text(), "1.5K");
    Click(header->_buttonNavigator);
    // Ten frames are 0.2 s, well inside the second of blocking, so a click that got through would
    // have had time to open the window.
    Frames(10);
    EXPECT_FALSE(IsOpen<SubPageNavigatorSelectTransition>());
    // The block lasts no longer than the change routine. Once that has ended, the same click has
    // to work.
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return !change.IsRunning(); }));
    Click(header->_buttonNavigator);
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return IsOpen<SubPageNavigatorSelectTransition>(); }));
    Windows::CloseTop();
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return !IsOpen<SubPageNavigatorSelectTransition>(); }));
    Click(header->_buttonMenu);
    ASSERT_TRUE(testsupport::StepUntil(
        scene, [&] { return IsOpen<PageTransitions::SubPage::SubPageGameMenuTransition>(); }));
}

// The taps walk the zoom index through 1, 2, 3 and back to 0. The pixel ratio goes from 2 to 3, 4
// and 1, then returns to the default. The index and the size are both stored, because Bind reads
// them back later.
TEST_F(HeaderTest, FourZoomTapsStepTheRatioAndComeBackToTheStoredDefault) {
    DoneTutorials();
    header->Bind();
    // The zoom value is half the visible height, so 2.0 means 4 units. Those are the 400 asset
    // pixels of the message below, at 100 to the unit.
    ASSERT_FLOAT_EQ(header->DefaultZoomValue(), 2.0f);
    const int base = header->DefaultRatio();
    EXPECT_EQ(base, 2) << "640 pixels over 400 asset pixels, 1.6, rounds to 2";
    // Offsets from the default ratio by index: index 1 is one step closer, index 2 two steps
    // closer and index 3 one step further out.
    for (int offset : {1, 2, -1}) {
        Click(header->_buttonZoomView);
        // The camera's ratio need not be a whole number, so it is rounded up before it is compared
        // with the step.
        EXPECT_EQ(static_cast<int>(std::ceil(camera->pixelRatio())), base + offset);
        EXPECT_FLOAT_EQ(Stored::ZoomValues.Get(), header->CameraZoomValue());
        const float size = header->CameraZoomValue();
        // The environment camera's depth follows the half height linearly: a size of 2.0 would
        // give 4.6 * (3.4 - 2.0) = 6.44, and a smaller size, closer in, gives a larger z.
        EXPECT_NEAR(environment->transform()->localPosition().z, 4.6f * (3.4f - size), 1e-4f);
    }
    EXPECT_EQ(Stored::ZoomIndexes.Get(), 3);
    Click(header->_buttonZoomView);
    EXPECT_FLOAT_EQ(header->CameraZoomValue(), 2.0f);
    EXPECT_EQ(Stored::ZoomIndexes.Get(), 0);
    EXPECT_FLOAT_EQ(Stored::ZoomValues.Get(), 2.0f);
}

TEST_F(HeaderTest, AZoomSearchLeavingItsRangeFallsBackToTheDefault) {
    // Stored values are taken as stored: this one is too close in for any step to be found.
    Stored::ZoomIndexes.Set(0);
    // A half height of 0.2 is 0.4 units or 40 asset pixels, and 640 over 40 is a ratio of 16, far
    // above the 3 that the first tap looks for.
    Stored::ZoomValues.Set(0.2f);
    header->Bind();
    // Bind applies the stored size unchecked. The correction comes with the first tap.
    EXPECT_FLOAT_EQ(camera->targetHalfHeight, 0.2f);
    Click(header->_buttonZoomView);
    // The fallback resets the index together with the size and stores both, so the next tap starts
    // from a matching pair.
    EXPECT_EQ(header->CameraZoomIndex(), 0);
    EXPECT_FLOAT_EQ(header->CameraZoomValue(), 2.0f);
    EXPECT_EQ(Stored::ZoomIndexes.Get(), 0);
    EXPECT_FLOAT_EQ(Stored::ZoomValues.Get(), 2.0f);
}

// Keeps two zoom states apart: the one in use, which goes on changing inside furniture, and the
// stored one, which must stay as it was on the way in.
TEST_F(HeaderTest, InsideFurnitureTheZoomChangesButNothingIsStoredAndTheNextBindRestoresIt) {
    DoneTutorials();
    header->Bind();
    Click(header->_buttonZoomView);
    const float stored = Stored::ZoomValues.Get();
    ASSERT_EQ(Stored::ZoomIndexes.Get(), 1);

    // Joining with these arguments takes a zoom step by itself: the index goes from the stored 1
    // to 2, and the ratio to two above the default.
    header->JoinEnv(EnumRoomType::Home, true, true);
    EXPECT_EQ(header->CameraZoomIndex(), 2);
    EXPECT_EQ(static_cast<int>(std::ceil(camera->pixelRatio())), header->DefaultRatio() + 2);
    Click(header->_buttonZoomView);
    EXPECT_EQ(header->CameraZoomIndex(), 3);
    EXPECT_EQ(Stored::ZoomIndexes.Get(), 1);
    EXPECT_FLOAT_EQ(Stored::ZoomValues.Get(), stored);

    header->JoinEnv(EnumRoomType::Env, false, false);
    // Bind reads the stored pair again, so index 1 and its size replace the 3 reached inside.
    header->Bind();
    EXPECT_EQ(header->CameraZoomIndex(), 1);
    EXPECT_FLOAT_EQ(camera->targetHalfHeight, stored);
}

TEST_F(HeaderTest, TheScreenShapePicksTheDefaultZoom) {
    struct Case {
        int width, height;
        float zoom;
    };
    // The longer side over the shorter one decides. Exactly 2.0 still gets the normal zoom, 2.01
    // gets the wider 2.35, and turning the screen on its side changes nothing.
    for (const Case& c : {Case{2000, 1000, 2.0f}, Case{2010, 1000, 2.35f}, Case{1000, 2010, 2.35f}}) {
        engine::Screen::SetSize(c.width, c.height);
        // The fixture's header already ran its first frame at 1136 x 640, so a new one is made
        // after each size is set and given a frame to start.
        auto* fresh = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
        Frames(1);
        EXPECT_FLOAT_EQ(fresh->DefaultZoomValue(), c.zoom) << c.width << " x " << c.height;
    }
}

TEST_F(HeaderTest, TheQuestAndFishingButtonsFollowTheirRecords) {
    DoneTutorials();
    struct QuestCase {
        const char* what;
        std::shared_ptr<QuestLogModel> log;
        bool shown;
        std::string_view state;
    };
    // The cases run in this order on one header, and each starts from what the last one left. The
    // END case depends on that: it expects the shown button and the animation of the REWARD case
    // before it.
    const std::vector<QuestCase> quests = {
        {"new", Quest(1, ::QuestLog::NEW), true, HeaderTopGroupAView::QUEST_ANIMATION_NEW},
        {"ongoing", Quest(1, ::QuestLog::ONGOING), true, HeaderTopGroupAView::QUEST_ANIMATION_NORMAL},
        {"reward", Quest(1, ::QuestLog::REWARD), true, HeaderTopGroupAView::QUEST_ANIMATION_PLAY},
        {"end leaves it as it was", Quest(1, ::QuestLog::END), true,
         HeaderTopGroupAView::QUEST_ANIMATION_PLAY},
        {"id 0", Quest(0, ::QuestLog::NEW), false, HeaderTopGroupAView::QUEST_ANIMATION_NORMAL},
        {"a log without a quest", Quest(3, ::QuestLog::NEW, false), false,
         HeaderTopGroupAView::QUEST_ANIMATION_NORMAL},
        {"no log", nullptr, false, HeaderTopGroupAView::QUEST_ANIMATION_NORMAL},
    };
    for (const auto& c : quests) {
        // The event carries a model by value, so the case without a log sends an empty
        // QuestLogModel in place of a null pointer.
        EventCenter::Broadcast(QMGameEvent::GAME_QUEST_UPDATE_LOG_RESULT, c.log ? *c.log : QuestLogModel{});
        EXPECT_EQ(Shown(header->_buttonQuest), c.shown) << c.what;
        EXPECT_EQ(header->_buttonQuestAnimator->GetCurrentStateName(), c.state) << c.what;
    }

    struct FishCase {
        const char* what;
        ::FishCast cast;
        bool shown;
    };
    // Again a sequence on one header: END hides the button that ONGOING left shown, and a new cast
    // brings it back.
    for (const auto& c : {FishCase{"new", Cast(4, ::FishCast::NEW), true},
                          FishCase{"ongoing", Cast(4, ::FishCast::ONGOING), true},
                          FishCase{"end", Cast(4, ::FishCast::END), false},
                          FishCase{"new again", Cast(5, ::FishCast::NEW), true},
                          FishCase{"id 0", Cast(0, ::FishCast::NEW), false}}) {
        EventCenter::Broadcast(QMGameEvent::GAME_FISHING_FISH_CAST_UPDATE, c.cast);
        EXPECT_EQ(Shown(header->_buttonFishing), c.shown) << c.what;
        // The record is kept even when the button hides: after END the current cast still has id
        // 4, and an id of 0 replaces the earlier cast too.
        EXPECT_EQ(header->CurrentFishCast().fish_cast_id(), c.cast.fish_cast_id()) << c.what;
    }

    // A refused bait purchase changes nothing; a good one applies its cast.
    FishingBuyBaitResult refused;
    refused.Error = Networks::Factory::ErrorType::InsufficientCoin;
    // This cast would show the button if it were applied, so only the error can be what keeps it
    // hidden.
    refused.FishCast = Cast(6, ::FishCast::NEW);
    EventCenter::Broadcast(QMGameEvent::GAME_FISHING_BUY_BAIT_RESULT, refused);
    EXPECT_FALSE(Shown(header->_buttonFishing));
    // Still the id 0 of the last case above, which shows that cast 6 was not taken over.
    EXPECT_EQ(header->CurrentFishCast().fish_cast_id(), 0u);
    // A copy with the same cast. Only the error differs, so it alone decides the outcome.
    FishingBuyBaitResult bought = refused;
    bought.Error = Networks::Factory::ErrorType::None;
    EventCenter::Broadcast(QMGameEvent::GAME_FISHING_BUY_BAIT_RESULT, bought);
    EXPECT_TRUE(Shown(header->_buttonFishing));
}

TEST_F(HeaderTest, DuringTheBasicTutorialAQuestIsRememberedButNotShownAndACastHidesFishing) {
    DoneTutorials();
    header->ListenerFishCastLogUpdate(Cast(4, ::FishCast::NEW));
    ASSERT_TRUE(Shown(header->_buttonFishing));
    // Puts the header back into the basic tutorial while fishing is showing, which is the state
    // the next records arrive in.
    header->SetCurrentTutorialLog(false, false, false);
    EXPECT_FALSE(Shown(header->_buttonMenu)) << "the tutorial look";
    header->ListenerQuestLogUpdate(Quest(1, ::QuestLog::NEW));
    EXPECT_FALSE(Shown(header->_buttonQuest));
    // The log is kept although its button stays hidden. Without that the button could not come
    // back later without a new event.
    EXPECT_EQ(header->CurrentQuestLog()->QuestLog->quest_log_id(), 1u);
    header->ListenerFishCastLogUpdate(Cast(4, ::FishCast::NEW));
    EXPECT_FALSE(Shown(header->_buttonFishing));

    // Once done, both come back with the controls.
    header->SetCurrentTutorialLog(true, true, false);
    EXPECT_TRUE(Shown(header->_buttonMenu));
    EXPECT_TRUE(Shown(header->_buttonQuest));
    EXPECT_TRUE(Shown(header->_buttonFishing));
}

TEST_F(HeaderTest, TheStoredTutorialStepOrTheTestStepBecomesTheResumePoint) {
    Stored::TutorialBasicState.Set(12);
    header->SetCurrentTutorialLog(false, false, false);
    EXPECT_EQ(TutorialController::Instance()->StoredTutorialState, static_cast<TutorialState>(12));
    // The store still holds 12, so this shows that a test step set on the header wins over the
    // stored one.
    header->_tutorialBeginStepTest = TutorialState::T20_GH_RichManCompleteFillPots;
    header->SetCurrentTutorialLog(false, false, false);
    EXPECT_EQ(TutorialController::Instance()->StoredTutorialState,
              TutorialState::T20_GH_RichManCompleteFillPots);
}

TEST_F(HeaderTest, TheFavouriteAnswerShowsTheCountOrHidesTheButton) {
    // An answer ends a loading level, so one is opened first, as a real request would have done.
    LoadingShortTransition::StartLoading(true);
    world->HomeSettingResponse = Home(Own + 1, EnumHouseType::Plants);
    // The limits of the label: 99 is written out, 100 becomes "99+", and 0 still shows the button
    // with its number.
    for (auto [count, text] : {std::pair{99, "99"}, std::pair{100, "99+"}, std::pair{0, "0"}}) {
        EventCenter::Broadcast(QMGameEvent::GAME_HOME_FAVOURITE_RESULT,
                               std::pair<int32_t, bool>{count, true});
        EXPECT_TRUE(Shown(header->_buttonFavourite));
        EXPECT_EQ(header->_textFavouriteCount->text(), text);
    }
    // The owner now matches the current user's profile, so the button hides whatever the count is.
    world->HomeSettingResponse = Home(Own, EnumHouseType::Plants);
    EventCenter::Broadcast(QMGameEvent::GAME_HOME_FAVOURITE_RESULT, std::pair<int32_t, bool>{3, false});
    EXPECT_FALSE(Shown(header->_buttonFavourite)) << "the own home";

    // The world controller drops the setting on every join; the answer still ends its level.
    world->HomeSettingResponse.reset();
    // Switched on by hand, because the own home just hid it. Otherwise the check below would pass
    // without the answer doing anything.
    header->_buttonFavourite->gameObject()->SetActive(true);
    LoadingShortTransition::StartLoading(true);
    // Counted after the new level is opened and compared by difference, so other open levels do
    // not matter.
    const int levels = LoadingShortTransition::Current()->LoadingCount();
    EventCenter::Broadcast(QMGameEvent::GAME_HOME_FAVOURITE_RESULT, std::pair<int32_t, bool>{3, true});
    EXPECT_FALSE(Shown(header->_buttonFavourite));
    EXPECT_EQ(LoadingShortTransition::Current()->LoadingCount(), levels - 1);
}

// The scripted game server sees what the header's buttons and answers ask for.
class HeaderRequestTest : public HeaderTest {
protected:
    // The base SetUp goes first, because the socket component is looked up in the shell scene it
    // builds. A fatal failure here keeps the test body from running.
    void SetUp() override {
        HeaderTest::SetUp();
        auto* socket = scene.FindObjectOfType<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
    }
    // The next request of `kind`, passing over the step reports the tutorial sends on its own.
    std::optional<Request> Next(Request::PayloadCase kind, milliseconds wait = milliseconds(2000)) {
        // The deadline is in real time, since the request crosses a real socket, while each pass
        // advances the game by 5 frames of 0.05 s, a quarter of a second. Fades and delays
        // therefore pass much faster than the wait suggests. A call that expects nothing uses up
        // its whole wait, which is why those pass a short one.
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < deadline) {
            testsupport::StepFrames(scene, 5, 0.05f);
            auto request = server.NextRequest(milliseconds(20));
            // A request of another kind is taken from the server and dropped. Requests therefore
            // have to be asked for in the order they are sent, or the earlier one is lost.
            if (request && request->payload_case() == kind) return request;
        }
        return std::nullopt;
    }

    testsupport::ScriptedGameServer server;
};

TEST_F(HeaderRequestTest, FreeCoinsAreAskedForOnceUntilTheRewardAndAgainAfterARestart) {
    DoneTutorials();
    EventCenter::Broadcast(QMGameEvent::GAME_IDLE_COIN_START, int32_t{60});
    EXPECT_FALSE(Shown(header->_buttonClickFreeCoin));
    EventCenter::Broadcast(QMGameEvent::GAME_IDLE_COIN_END, engine::rx::Unit{});
    ASSERT_TRUE(Shown(header->_buttonClickFreeCoin));
    Click(header->_buttonClickFreeCoin);
    EXPECT_TRUE(Next(Request::kIdleCoinReward));
    // The button hides on the click itself, before any answer has come.
    EXPECT_FALSE(Shown(header->_buttonClickFreeCoin));
    // A later end shows the button again, but the first request is still out.
    EventCenter::Broadcast(QMGameEvent::GAME_IDLE_COIN_END, engine::rx::Unit{});
    Click(header->_buttonClickFreeCoin);
    EXPECT_FALSE(Next(Request::kIdleCoinReward, milliseconds(300)));

    Domain::IdleCoin::IdleCoinReward reward;
    reward.UserCoin = 1600;
    EventCenter::Broadcast(QMGameEvent::GAME_IDLE_COIN_REWARD, reward);
    // The reward clears the pending mark, which is what lets a later click send a request again.
    EXPECT_FALSE(header->IsRequestingReward());
    EXPECT_EQ(world->GoldValue.Value(), 1600);
    EXPECT_FALSE(Shown(header->_buttonClickFreeCoin));
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return IsOpen<SubPageIdleCoinRewardTransition>(); }));
    EXPECT_EQ(popups->GetTransition<SubPageIdleCoinRewardTransition>()->Datum<0>().UserCoin, 1600);

    // A request that went out just before a restart is never answered: the button must not stay dead.
    EventCenter::Broadcast(QMGameEvent::GAME_IDLE_COIN_END, engine::rx::Unit{});
    Click(header->_buttonClickFreeCoin);
    // Makes sure the request is really out before the reset, so the header is still waiting for a
    // reward when ResetViews comes.
    ASSERT_TRUE(Next(Request::kIdleCoinReward));
    // The reset has to clear the pending mark as well as hide the button. If it stayed set, the
    // last click below would send nothing.
    world->ResetViews();
    EXPECT_FALSE(Shown(header->_buttonClickFreeCoin));
    EventCenter::Broadcast(QMGameEvent::GAME_IDLE_COIN_END, engine::rx::Unit{});
    Click(header->_buttonClickFreeCoin);
    EXPECT_TRUE(Next(Request::kIdleCoinReward));
}

TEST_F(HeaderRequestTest, TheFavouriteAndHouseEditClicksAskByTheHomeAndNotBeforeItsSettings) {
    DoneTutorials();
    header->Bind();
    // Both buttons are switched on by hand, so the clicks are tested apart from the rules for
    // showing them.
    header->_buttonFavourite->gameObject()->SetActive(true);
    header->_buttonHouseEdit->gameObject()->SetActive(true);
    Click(header->_buttonFavourite);
    Click(header->_buttonHouseEdit);
    EXPECT_FALSE(LoadingShortTransition::IsLoading()) << "no setting yet: no overlay level either";
    // Asks the server directly and not through Next, so a request of any kind fails the test.
    EXPECT_FALSE(server.NextRequest(milliseconds(200)));

    // Somebody else's home: the favourite click sends its request here, and is expected to send
    // none for the own home at the end.
    world->HomeSettingResponse = Home(Own + 1, EnumHouseType::Fish);
    Click(header->_buttonFavourite);
    EXPECT_TRUE(Next(Request::kFavorite));
    Click(header->_buttonHouseEdit);
    auto fish = Next(Request::kBagList);
    ASSERT_TRUE(fish);
    world->HomeSettingResponse = Home(Own, EnumHouseType::Plants);
    Click(header->_buttonHouseEdit);
    auto furniture = Next(Request::kBagList);
    ASSERT_TRUE(furniture);
    // What each list asks for is left open. The check is that a fish home and a plant home do not
    // send the same request.
    EXPECT_NE(fish->bag_list().SerializeAsString(), furniture->bag_list().SerializeAsString());
    Click(header->_buttonFavourite);
    EXPECT_FALSE(Next(Request::kFavorite, milliseconds(300))) << "the own home";
}

// Follows one chain: the completion answer opens the girl's window, closing it logs the event,
// then the quest is set to ongoing and the forest joined. The checks between the steps make sure
// that nothing runs ahead of the close.
TEST_F(HeaderRequestTest, AQuestTutorialCompletionOpensTheGirlAndHerCloseLeadsIntoTheForest) {
    services::Configuration config;
    // Recording starts before the tutorial moves, so an event logged too early would be caught as
    // well.
    auto recording = services::Registry::StartRecording(config);
    header->SetCurrentTutorialLog(true, false, false);
    header->ListenerQuestLogUpdate(Quest(9, ::QuestLog::NEW));
    // The event checked below carries the T0_14 step, so the tutorial has to move on from this one
    // before the completion is logged.
    TutorialController::Instance()->SetCurrentTutorialState(TutorialState::T0_13_FOREST_ShowUpgradeWindow);

    Domain::Tutorial::TutorialCompleteModel done;
    done.UserTutorialBasic = true;
    done.UserTutorialQuest = true;
    EventCenter::Broadcast(QMGameEvent::GAME_TUTORIAL_UPDATE_LOG_RESULT, done);
    EXPECT_TRUE(header->IsDoneRequestTutorial());
    EXPECT_TRUE(header->IsDoneBasicTutorial());
    EXPECT_TRUE(header->IsDoneQuestTutorial());

    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return IsOpen<SubPageRedHoodedGirlTransition>(); }));
    EXPECT_TRUE(popups->GetTransition<SubPageRedHoodedGirlTransition>()->Datum<0>()) << "in tutorial mode";
    // This wait also drops requests of other kinds. A quest change sent before the close would be
    // lost here, and the check for it further down would fail.
    EXPECT_FALSE(Next(Request::kJoinRoom, milliseconds(300))) << "not before the window closes";
    EXPECT_TRUE(recording.Social.Events().Records().empty())
        << "the completion is logged when the girl's window closes";
    Windows::CloseTop();
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return !IsOpen<SubPageRedHoodedGirlTransition>(); }));
    const auto records = recording.Social.Events().Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["event"], "fb_mobile_tutorial_completion");
    EXPECT_EQ(records[0]["parameters"]["fb_content_type"], "QuestTutorial");
    EXPECT_EQ(records[0]["parameters"]["fb_content_id"], "T0_14_FOREST_ShowRichManCompleteQuest");
    // The quest goes out at once; the join waits out its fade first.
    auto quest = Next(Request::kQuestLogStateChange);
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->quest_log_state_change().quest_log_state(), ::QuestLog::ONGOING);
    auto join = Next(Request::kJoinRoom);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::ENV);
    EXPECT_EQ(join->join_room().room_key().id(), HeaderTopGroupAView::THE_FOREST_ENV_MOB_LV_1_UNIQUE_ID);
    services::Registry::Stop();
}

// Completes the basic tutorial alone. UserTutorialQuest is left unset, so the step moves from T29
// to T30 and the reward window opens, and the girl's window must not.
TEST_F(HeaderRequestTest, ABasicTutorialCompletionMovesToTheRewardStepAndOpensTheRewardWindow) {
    header->SetCurrentTutorialLog(false, false, false);
    TutorialController::Instance()->SetCurrentTutorialState(TutorialState::T29_HOME_CompleteTutorial);

    Domain::Tutorial::TutorialCompleteModel done;
    done.UserTutorialBasic = true;
    done.CoinAmount = 500;
    done.UserCoin = 2000;
    EventCenter::Broadcast(QMGameEvent::GAME_TUTORIAL_UPDATE_LOG_RESULT, done);
    EXPECT_EQ(TutorialController::Instance()->CurrentTutorialState(),
              TutorialState::T30_HOME_CompleteRewardTutorial);
    EXPECT_TRUE(header->IsDoneRequestTutorial());
    EXPECT_FALSE(header->IsDoneQuestTutorial());
    auto step = Next(Request::kAnalytics);
    // Setting T29 above may be reported first, with id 30. That report is passed over, since the
    // one wanted is T30's, with id 31.
    if (step && step->analytics().analytics_item_id() == 30u) step = Next(Request::kAnalytics);
    ASSERT_TRUE(step) << "the new step is reported";
    EXPECT_EQ(step->analytics().analytics_item_id(), 31u);
    ASSERT_TRUE(
        testsupport::StepUntil(scene, [&] { return IsOpen<SubPageTutorialDetailRewardTransition>(); }));
    auto reward = popups->GetTransition<SubPageTutorialDetailRewardTransition>();
    // The window gets the amount granted first and the resulting balance second.
    EXPECT_EQ(reward->Datum<0>(), 500);
    EXPECT_EQ(reward->Datum<1>(), 2000);
    EXPECT_FALSE(IsOpen<SubPageRedHoodedGirlTransition>());
}

// The same click leads to three places: the help window for a new quest, the detail window for one
// with a reward waiting, and a room join while the quest tutorial runs.
TEST_F(HeaderRequestTest, TheQuestButtonOpensByTheLogsStateAndJoinsTheForestDuringTheQuestTutorial) {
    DoneTutorials();
    header->Bind();
    header->ListenerQuestLogUpdate(Quest(1, ::QuestLog::NEW));
    Click(header->_buttonQuest);
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return IsOpen<SubPageQuestHelpTransition>(); }));
    Windows::CloseTop();
    header->ListenerQuestLogUpdate(Quest(1, ::QuestLog::REWARD));
    Click(header->_buttonQuest);
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return IsOpen<SubPageQuestDetailTransition>(); }));
    Windows::CloseTop();

    header->SetCurrentTutorialLog(true, false, false);
    // The log is NEW again, the state that opened the help window above, so the tutorial flags
    // alone make the click join instead.
    header->ListenerQuestLogUpdate(Quest(1, ::QuestLog::NEW));
    Click(header->_buttonQuest);
    auto join = Next(Request::kJoinRoom);
    ASSERT_TRUE(join);
    // During the tutorial the forest is joined as ENV_TUTORIAL, while the completion test above
    // expects a plain ENV room.
    EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::ENV_TUTORIAL);
}

}  // namespace
