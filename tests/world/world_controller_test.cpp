/*
 * Drives a real world controller in a small scene through broadcast events and direct calls, then
 * checks what reaches the page, header, chat log, popup list and game server. The base fixture
 * builds the scene, registers popups and adds a router; stepping frames lets starts, page changes
 * and popups finish before a result is read. Pages are small templates whose view records the
 * calls it gets. A derived fixture connects a socket to a scripted server so that requests can be
 * read back. Listeners, registered resources and stored settings outlive a test, so tear-down
 * clears them.
 */
#include "world/GameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "foundation/Culture.h"
#include "foundation/StoredSettings.h"
#include "net/EventCenter.h"
#include "net/Factory/AvatarSetFactory.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "shell/ShellParts.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/SceneDirector.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/overlays/CommonPopup.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/CommonPopupTransition.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "social/ChatManagerView.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "tests/world/RoomPageFixture.h"
#include "world/HavePointHeaderCurrencyViewModel.h"
#include "world/page/GameWorldHomePageView.h"

namespace {

using Domain::Enums::FurnitureItemType;
using Networks::Factory::EnumRoomType;
namespace Stored = Utilities::StoredSettings;

// Pages are registered under this folder, while the popups use the Folder that comes with the
// popup scene. TearDown has to pair each with its own.
constexpr std::string_view PageFolder = "Test/WorldPages";

// A page with nothing to load: both coroutines end as soon as they run, so a transition waits for
// nothing but the router's own steps.
class Page : public PageTransition {
public:
    engine::Routine LoadAsync() override { co_return; }
    engine::Routine LoadImage() override { co_return; }
    void BindLoadedModels() override {}
};

// Builds a page whose template makes one RecordingPageView of the given kind. The kind is captured
// by value because the template's function runs when the page is instantiated, after this call has
// returned.
std::shared_ptr<Page> MakePage(std::string name, int64_t id, RoomEnum kind) {
    auto page = std::make_shared<Page>();
    ApplyScreenAsset(*page, name,
                     {engine::Template(name,
                                       [kind](engine::GameObject& root) {
                                           root.AddComponent<worldtest::RecordingPageView>()->RoomEnumOfPage =
                                               kind;
                                       }),
                      id, false, false});
    return page;
}

// The world controller with the game's restarts counted.
class RecordingWorld : public GameController {
public:
    int restarts = 0;
    void ResetViews() override {
        ++restarts;
        GameController::ResetViews();
    }
};

// The same id serves the piece and its data. The default type ROOF is one the world passes on as a
// move; LAND is the type the furniture test uses for the other case.
std::shared_ptr<Domain::Environment::EnvironmentFurniture> Furniture(
    uint64_t id, FurnitureItemType type = FurnitureItemType::ROOF) {
    auto data = std::make_shared<Domain::Environment::FurnitureData>(
        id, "Stool", "", false, "", engine::Vector2Int{1, 1}, Domain::Enums::FurnitureAction{}, 0, "", type,
        false, 0, 0, 0, nullptr, false, false);
    return std::make_shared<Domain::Environment::EnvironmentFurniture>(
        id, data, engine::Vector3Int{1, 2, 0}, Domain::Enums::FurnitureAction{},
        std::vector<Domain::Environment::EnvironmentAction>{}, 1, 0,
        std::vector<Domain::Environment::EnvironmentFurnitureStates>{}, false);
}

Domain::World::JoinRoomWorld Room(EnumRoomType type, uint64_t key) {
    Domain::World::JoinRoomWorld room;
    room.RoomType = type;
    room.RoomKey = key;
    return room;
}

// The scene, the popup controller, Folder and Frames come from the popup scene base. The pointers
// kept here belong to objects in that scene and are set again for each test.
class WorldControllerTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        SceneDirector::NoNeedRestartGame = true;
        RegisterCommonPopups(Folder);
        download = MakePage("DownloadPageTransition", -2, RoomEnum::Environment);
        // Stored under the path that TearDown later unregisters; the fixture's own shared pointer
        // keeps the page alive beside the registry's entry.
        engine::Resources::Register(TransitionLoader::PathOf(PageFolder, "DownloadPageTransition"), download);

        world = scene.CreateObject("GameController")->AddComponent<RecordingWorld>();
        header = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
        chat = scene.CreateObject("Chat")->AddComponent<ChatManagerView>();
        // The header and chat are handed over before the first frame, so the controller already
        // has them when it starts.
        world->HeaderTopGroupAView = header;
        world->ChatManagerView = chat;

        router = AddPageRouter(scene, {shortAsset, {}, std::string(PageFolder)});
        // The objects made above start during these frames; until then the controller has no
        // profile.
        Frames(2);
    }
    void TearDown() override {
        SceneDirector::NoNeedRestartGame = false;
        engine::Resources::Unregister(TransitionLoader::PathOf(PageFolder, "DownloadPageTransition"));
        for (const auto& row : CommonPopupTable())
            engine::Resources::Unregister(
                TransitionLoader::PathOf(Folder, TransitionLoader::PopupAssetName(row.id)));
        // Stored settings are not part of the scene, so a name or bundle size set by one test
        // would be read by the next if it stayed.
        Stored::LoginUsername.Delete();
        Stored::LoginIsMale.Delete();
        Stored::IsLogined.Delete();
        Stored::BundleSize.Delete();
        EventCenter::ResetForTests();
    }

    // Runs a page change on the router to its end; returns the new page's world page.
    worldtest::RecordingPageView* ShowPage(RoomEnum kind) {
        // The transition is a coroutine that advances with the frames. The loop gives it up to 400
        // of them, and a change that never ends becomes a failed check instead of a hang.
        auto handle = router->StartRoutine(router->Transition(MakePage("World", 1, kind), true));
        for (int i = 0; i < 400 && handle.IsRunning(); ++i) Frames(1);
        EXPECT_FALSE(handle.IsRunning());
        auto* instance = router->CurrentPageTransition()->PageInstance();
        // Null when the router holds no page instance; the tests that use the result assert on it
        // first.
        return instance ? instance->GetComponent<worldtest::RecordingPageView>() : nullptr;
    }
    // Counts the popups in the list that carry this id. Entries of another transition type fail
    // the cast and are passed over, so the result can be 0 while the list is not empty.
    int Shown(int id) const {
        int shown = 0;
        for (const auto& entry : controller->PopupList()) {
            auto* common = dynamic_cast<CommonPopupTransition*>(entry.PopupTransition.get());
            if (common && common->ID() == id) ++shown;
        }
        return shown;
    }
    // Clicks the popup's first button and gives it ten frames to close. A failed ASSERT here
    // leaves this helper and not the test that called it, so the test's later checks still run.
    void Answer(int id) {
        auto transition = controller->GetCommonPopupTransition(id);
        ASSERT_TRUE(transition && transition->PageInstance());
        auto* popup = transition->GetPopupInstance<CommonPopup>();
        ASSERT_FALSE(popup->ButtonNodes().empty());
        popup->ButtonNodes().front().second->Click();
        Frames(10);
    }

    RecordingWorld* world = nullptr;
    HeaderTopGroupAView* header = nullptr;
    ChatManagerView* chat = nullptr;
    PageRouter* router = nullptr;
    std::shared_ptr<Page> download;
};

TEST_F(WorldControllerTest, StartsWithItsDefaultsAndListensUntilDestroyed) {
    // A second controller reads the stored name and gender at its start.
    Stored::LoginUsername.Set("Mira");
    // Zero is read back as not male, the opposite of a plain true, so the check on IsMale shows
    // that the setting was used.
    Stored::LoginIsMale.Set(0);
    auto* fresh = scene.CreateObject("Second")->AddComponent<GameController>();
    EXPECT_EQ(fresh->CurrentUserProfile, nullptr) << "the placeholder is made at start, not at creation";
    // The start happens in this frame; the profile is null before it and must not be dereferenced
    // earlier.
    Frames(1);

    const auto& profile = *fresh->CurrentUserProfile;
    EXPECT_EQ(profile.UserUniqueId(), 0u);
    EXPECT_EQ(profile.Username(), "Mira");
    EXPECT_FALSE(profile.IsMale());
    EXPECT_FALSE(profile.CombatDataModel->IsDead());
    EXPECT_EQ(profile.CombatDataModel->CurrentHp, 10);
    EXPECT_EQ(fresh->GameVersion, GameController::ApplicationVersion);
    EXPECT_FALSE(fresh->IsSignedInIdentity.Value());
    EXPECT_TRUE(fresh->AvatarViewModel->AvatarItemList().empty());
    EXPECT_EQ(fresh->AvatarViewModel->AvatarSkin(), nullptr);
    ASSERT_NE(fresh->PageViewModel, nullptr);
    EXPECT_EQ(fresh->NpcMonsterStates.Count(), 0);
    EXPECT_EQ(fresh->FurnitureShopTabDefault, ShopFurnitureTabType::NEW);
    EXPECT_EQ(fresh->CraftingFurnitureTypeEnumSelect, Domain::Environment::CraftingFurnitureTypeEnum::NONE);
    EXPECT_EQ(fresh->GetCanvasOrder(), 101);
    fresh->GoldValue.SetValue(250);
    EXPECT_EQ(fresh->CurrencyViewModel->goldCount.Value(), 250) << "the header copies the balances";

    // Two controllers live in the scene, the fixture's and this one, and each listens once. After
    // the second is destroyed the count falls to 1, so it took its own listeners off and left the
    // other's.
    EXPECT_EQ(EventCenter::ListenerCount(QMGameEvent::GAME_ERROR), 2u);
    EXPECT_EQ(EventCenter::ListenerCount(QMGameEvent::ENV_FEATURE_LEFT_RIGHT_NEXT_ENV_ID), 2u);
    // The count is read after a frame has passed, not straight after the call.
    engine::Object::Destroy(fresh);
    Frames(1);
    EXPECT_EQ(EventCenter::ListenerCount(QMGameEvent::GAME_ERROR), 1u);
    EXPECT_EQ(EventCenter::ListenerCount(QMGameEvent::ENV_FEATURE_LEFT_RIGHT_NEXT_ENV_ID), 1u);

    // The stored profile takes the login's own points and the login's name-change permission.
    auto loginProfile = std::make_shared<Domain::UserProfile::UserProfile>(
        77, "Oren", true, Domain::Enums::UserPermission::Normal, false, "", "", true, 9, 4, 5, 6,
        std::make_shared<::CombatDataModel>(20, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
    Domain::Login::Login login;
    login.UserNameAllowChange = true;
    // The 1, 2 and 3 passed here differ from the 4, 5 and 6 inside the profile, so the stored
    // points show which of the two sets was kept.
    world->StoreLoginData(login, loginProfile, 1, 2, 3);
    const auto& stored = *world->CurrentUserProfile;
    EXPECT_EQ(stored.UserUniqueId(), 77u);
    EXPECT_EQ(std::vector<int32_t>({stored.QuestPoint, stored.FishPoint, stored.PlantingPoint}),
              std::vector<int32_t>({4, 5, 6}));
    EXPECT_TRUE(stored.UsernameAllowChange().Value());
    EXPECT_TRUE(stored.IsVipUser().Value());
    EXPECT_EQ(Stored::LoginUsername.Get(), "Oren");
    EXPECT_TRUE(world->CheckIsLogined());
}

TEST_F(WorldControllerTest, TheClockAddsTheServerOffset) {
    // No offset, an hour ahead and a day behind, so both signs are covered.
    for (int64_t offset : {int64_t{0}, int64_t{3600}, int64_t{-86400}}) {
        world->ServerTimeDifference = offset;
        // The controller reads the clock before this line reads it again, so the gap is small but
        // not zero; two seconds leave room for that.
        auto gap = world->CurentDateTime() - (Utils::Culture::UtcNow() + std::chrono::seconds(offset));
        EXPECT_LT(std::chrono::abs(gap), std::chrono::seconds(2)) << offset;
    }
}

TEST_F(WorldControllerTest, DownloadSizeIsTheRemainderToTwoPlacesNeverNegative) {
    struct Case {
        float remote, stored;
        double expected;
    };
    // Rounding sends an exact half to the even digit: 10.125 becomes 10.12 and 10.375 becomes
    // 10.38. Both values are exact in a float, so the half is real. With 5 stored against 3.5 on
    // the server the difference is -1.5, which is reported as 0.
    for (const auto& c :
         {Case{10.125f, 0, 10.12}, Case{10.375f, 0, 10.38}, Case{3.5f, 5, 0}, Case{2, 2, 0}}) {
        world->ServerContentBundleSize = c.remote;
        Stored::BundleSize.Set(c.stored);
        EXPECT_DOUBLE_EQ(world->NeedDownloadAssetSize(), c.expected) << c.remote << " - " << c.stored;
    }
}

TEST_F(WorldControllerTest, CanvasOrdersWrapAfterTheLargestAndTheSpriteLockHoldsItsFirstTime) {
    // Starts the counter afresh, so the next order is 101 whatever was drawn from it before.
    world->ResetCanvasOrder();
    EXPECT_EQ(world->GetCanvasOrder(), 101);
    int32_t last = 101;
    while (last < 30001) last = world->GetCanvasOrder();
    // The loop stops at the first order that is 30001 or more, so this equality also fails if the
    // counter steps past the largest value.
    EXPECT_EQ(last, 30001);
    EXPECT_EQ(world->GetCanvasOrder(), 101);

    // A second tap 0.1 s later does not extend the first tap's 0.2 s.
    world->ClickedOnSprite(0.2f);
    scene.Step(0.1f);
    world->ClickedOnSprite(0.2f);
    scene.Step(0.05f);
    EXPECT_TRUE(world->IsClickToSprite);
    // The first tap is now 0.21 s old and its 0.2 s are over. Had the second tap at 0.1 s started
    // the time again, the lock would last until 0.3 s and still hold here.
    scene.Step(0.06f);
    EXPECT_FALSE(world->IsClickToSprite);
}

TEST_F(WorldControllerTest, EditModeHidesTheBarsAndOpensTheEditorOnlyInAHome) {
    struct Case {
        RoomEnum kind;
        std::vector<int> editCalls;
        float chatYWhileEditing, headerScaleWhileEditing;
    };
    // Outside a home, edit mode leaves the header at scale 1 and the chat at -240, and the page
    // gets no editor call. In the player's house the chat goes to -800, the header shrinks to 0,
    // and the page gets one call on entering and one on leaving.
    for (const auto& c :
         {Case{RoomEnum::Environment, {}, -240, 1}, Case{RoomEnum::MyHouse, {0, -1}, -800, 0}}) {
        worldtest::RecordingPageView* page = ShowPage(c.kind);
        ASSERT_NE(page, nullptr);
        // Both rounds use the same world, so the chat state and header scale are set again before
        // each. This is also the state that leaving edit mode must bring back.
        world->SetStatusOfChatView(true, true);
        header->transform()->SetLocalScale(engine::Vector3::One());
        // Gives the bars time to reach their places before edit mode moves them again.
        Frames(10);
        std::vector<bool> emitted;
        auto watch = world->EditModeChangeObservable().Subscribe([&](bool on) { emitted.push_back(on); });

        world->ShowBagAndEditUI(false);
        Frames(10);
        EXPECT_TRUE(world->IsEditMode());
        EXPECT_FLOAT_EQ(chat->transform()->localPosition().y, c.chatYWhileEditing);
        EXPECT_FLOAT_EQ(header->transform()->localScale().x, c.headerScaleWhileEditing);

        world->HideBagAndEditUI();
        Frames(10);
        EXPECT_FALSE(world->IsEditMode());
        EXPECT_EQ(page->EditUiCalls, c.editCalls);
        EXPECT_EQ(emitted, std::vector<bool>({true, false}));
        EXPECT_FLOAT_EQ(chat->transform()->localPosition().y, -240) << "the remembered chat state comes back";
        EXPECT_FLOAT_EQ(header->transform()->localScale().x, 1);
        // The subscription writes into this round's emitted vector, so it ends before that vector
        // goes out of scope.
        watch.Dispose();
    }
}

TEST_F(WorldControllerTest, AnErrorPopupShowsOnceRestartsOnceAndShowsAgainAfterBeingDropped) {
    EventCenter::Broadcast(QMGameEvent::GAME_ERROR, 6);
    // Sent before a frame has run, so the second error arrives while the first window is still
    // opening. It must be ignored even then.
    EventCenter::Broadcast(QMGameEvent::GAME_ERROR, 6);
    Frames(10);
    EXPECT_EQ(Shown(6), 1);
    EXPECT_EQ(controller->PopupList().size(), 1u);
    // Read before the answer, because the restart is expected to raise it by exactly one.
    const uint64_t generation = world->JoinGeneration();
    Answer(6);
    EXPECT_EQ(world->restarts, 1);
    EXPECT_EQ(world->JoinGeneration(), generation + 1) << "a restart leaves the room's routines behind";
    EXPECT_EQ(Shown(6), 0);

    // A window dropped unanswered frees the next error: a lost connection still gets its restart.
    EventCenter::Broadcast(QMGameEvent::GAME_ERROR, 6);
    Frames(10);
    ASSERT_EQ(Shown(6), 1);
    // Takes the window away without a click, so the restart count must stay at 1. The next error
    // then has to open a window again, which shows that closing cleared the mark left by the
    // first.
    controller->CloseAllImmediately();
    Frames(5);
    EXPECT_EQ(world->restarts, 1);
    EventCenter::Broadcast(QMGameEvent::GAME_ERROR, 6);
    Frames(10);
    EXPECT_EQ(Shown(6), 1);
    Answer(6);
    EXPECT_EQ(world->restarts, 2);
}

TEST_F(WorldControllerTest, AWarningClosesEveryWindowAndItsAnswerOnlyClosesIt) {
    // Two ordinary windows are opened first, so the single entry left after the warning proves
    // that both were closed and not just covered.
    controller->StartRoutine(controller->OpenCommonPopup(1));
    controller->StartRoutine(controller->OpenCommonPopup(17));
    Frames(10);
    ASSERT_EQ(controller->PopupList().size(), 2u);

    EventCenter::Broadcast(QMGameEvent::GAME_WARNING, 16);
    Frames(10);
    ASSERT_EQ(controller->PopupList().size(), 1u);
    EXPECT_EQ(Shown(16), 1);
    Answer(16);
    EXPECT_TRUE(controller->PopupList().empty());
    EXPECT_EQ(world->restarts, 0);
}

TEST_F(WorldControllerTest, TheFirstFurnitureBatchIsLeftToThePageAndLaterOnesArePlaced) {
    // The page has to be on show before the events, since the world passes furniture on to the
    // current page.
    worldtest::RecordingPageView* page = ShowPage(RoomEnum::MyHouse);
    ASSERT_NE(page, nullptr);
    using List = std::vector<GameController::FurniturePtr>;
    const List first = {Furniture(1), Furniture(2, FurnitureItemType::LAND)};
    const List later = {Furniture(3)};

    // The first batch goes into the world's list and sets IsInitEnvHome, but makes no call on the
    // page. The second is handed over by itself, without the two earlier pieces, while the list
    // grows to 3.
    EventCenter::Broadcast(QMGameEvent::GAME_ENVIRONMENT_FURNITURE_ADD_RESULT, first);
    EXPECT_TRUE(world->IsInitEnvHome);
    EXPECT_TRUE(page->LoadedFurnitureBatches.empty());
    EventCenter::Broadcast(QMGameEvent::GAME_ENVIRONMENT_FURNITURE_ADD_RESULT, later);
    ASSERT_EQ(page->LoadedFurnitureBatches.size(), 1u);
    EXPECT_EQ(page->LoadedFurnitureBatches[0], later);
    EXPECT_EQ(world->EnvironmentFurnitureList.size(), 3u);
    EXPECT_EQ(world->GameWorldHomePageViewData(), page);

    // Land is not moved, but its removal reaches the page; furniture the room does not hold is not moved
    // either.
    EventCenter::Broadcast(QMGameEvent::GAME_ENVIRONMENT_FURNITURE_UPDATE_RESULT, first[1]);
    EventCenter::Broadcast(QMGameEvent::GAME_ENVIRONMENT_FURNITURE_UPDATE_RESULT, Furniture(99));
    EventCenter::Broadcast(QMGameEvent::GAME_ENVIRONMENT_FURNITURE_UPDATE_RESULT, first[0]);
    EventCenter::Broadcast(QMGameEvent::GAME_ENVIRONMENT_FURNITURE_REMOVE_RESULT, first[1]);
    // Three updates were sent and one arrives: the roof piece. The lists compare shared pointers,
    // so the page must get the very same objects and not equal copies.
    EXPECT_EQ(page->MovedFurniture, List{first[0]});
    EXPECT_EQ(page->RemovedFurniture, List{first[1]});
    // The removal was passed to the page; the world's own list still has its three entries.
    EXPECT_EQ(world->EnvironmentFurnitureList.size(), 3u);
}

TEST_F(WorldControllerTest, ABossLeavingIsAnnouncedAndTheForestBannerCountsItsLevels) {
    // The monsters share name and health and differ in id and boss flag, so what is announced can
    // depend on those alone.
    auto monster = [](uint64_t id, bool boss) {
        return std::make_shared<Domain::NPCMonster::MonsterState>(
            id, Domain::NPCMonster::Monster(1, "Bramble", "", 1, 10, 1, 1), 10, engine::Vector2{},
            Domain::Enums::AvatarDirection{}, 0, boss);
    };
    EventCenter::Broadcast(
        QMGameEvent::GAME_ENVIRONMENT_MONSTER_ADD_RESULT,
        std::vector<GameController::MonsterPtr>{monster(1, false), monster(2, true), monster(3, true)});
    auto remove = [](uint64_t id, ::Response_EnvMobRemove::Reason reason) {
        ::Response_EnvMobRemove message;
        message.set_env_mob_id(id);
        message.set_reason(reason);
        EventCenter::Broadcast(QMGameEvent::GAME_ENVIRONMENT_MONSTER_REMOVE_RESULT, message);
    };
    // Id 9 was never added, so this removal has nothing to take away and must pass quietly.
    remove(9, ::Response_EnvMobRemove::KILL);
    remove(1, ::Response_EnvMobRemove::KILL);
    // The chat log takes its lines at the frame's end.
    Frames(1);
    EXPECT_TRUE(chat->Messages().empty()) << "an unknown id and a plain monster say nothing";
    // One boss is killed and one flees, which gives two different texts; the log must keep them in
    // the order of the events.
    remove(2, ::Response_EnvMobRemove::KILL);
    remove(3, ::Response_EnvMobRemove::FLEE);
    Frames(1);
    ASSERT_EQ(chat->Messages().size(), 2u);
    EXPECT_EQ(chat->Messages()[0].Text, "Bramble Boss is killed!");
    EXPECT_EQ(chat->Messages()[1].Text, "Bramble Boss has fled!");
    EXPECT_TRUE(LoadingToastTransition::Instance()->IsShowing());
    EXPECT_EQ(world->NpcMonsterStates.Count(), 0);

    auto banner = [](uint64_t id) {
        return std::make_shared<WorldBannerItemListViewModel>(
            Domain::World::World(id, "", "", Domain::World::EnviromentTypeEnum::NONE, false, false, false,
                                 std::nullopt, std::nullopt));
    };
    auto room = [](uint64_t id, int32_t count, ::RoomModel_EnvFunction feature) {
        Domain::Home::HomeRoom r;
        r.HomeRoomId = id;
        r.Count = count;
        r.EnvFeature = feature;
        return r;
    };
    // The world's banners are replaced by three of the test's own. The last begins with 8 users,
    // so that a level with no room in the answer can be seen to change.
    world->ListWorldViewModels = {banner(GameController::RadezodiWoodsEnvID), banner(4), banner(5)};
    world->ListWorldViewModels[2]->SetOnlineUserCount(8);
    EventCenter::Broadcast(
        QMGameEvent::GAME_GET_LIST_ENV_BY_WORLD_SEARCH,
        std::vector<Domain::Home::HomeRoom>{room(3, 1, ::RoomModel::NONE), room(11, 2, ::RoomModel::QUEST),
                                            room(12, 3, ::RoomModel::QUEST), room(4, 4, ::RoomModel::FISH)});
    std::vector<int32_t> counts;
    for (const auto& b : world->ListWorldViewModels) counts.push_back(b->OnlineUserCount.Value());
    // Rooms 3, 11 and 12 add up for the forest banner: 1 + 2 + 3 = 6. Room 4 gives banner 4 its
    // own count of 4. No room belongs to banner 5, so its earlier 8 becomes 0.
    EXPECT_EQ(counts, std::vector<int32_t>({6, 4, 0}));
}

// The scripted game server sees what the senders and the teleport answers ask for.
class WorldRequestTest : public WorldControllerTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the socket is added to the scene it prepares.
        WorldControllerTest::SetUp();
        socket = scene.CreateObject("Socket")->AddComponent<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        // The client connects before the server accepts; both ends must be up before a test sends
        // anything.
        ASSERT_TRUE(server.Accept());
    }
    // Steps past the join delays while the request travels.
    std::optional<Request> Next(Request::PayloadCase kind) {
        // 40 steps of 0.02 s move the scene 0.8 s forward. The wait that follows is real time, up
        // to two seconds, and the result is empty if no such request comes.
        testsupport::StepFrames(scene, 40, 0.02f);
        return server.Expect(kind, std::chrono::milliseconds(2000));
    }

    // As a member of the derived fixture, the server is destroyed before the scene that holds the
    // socket.
    testsupport::ScriptedGameServer server;
    SocketConnect* socket = nullptr;
};

TEST_F(WorldRequestTest, ATeleportWithinTheRoomSendsNothingAndOneElsewhereJoinsThroughTheFurniture) {
    const uint64_t generation = world->JoinGeneration();
    // A result of type None is a refusal: the join generation must not move, whereas the Env
    // result below raises it by one.
    EventCenter::Broadcast(QMGameEvent::GAME_JOINROOM_RESULT, Room(EnumRoomType::None, 0));
    EXPECT_EQ(world->JoinGeneration(), generation) << "a refused join leaves the player where they were";
    EventCenter::Broadcast(QMGameEvent::GAME_JOINROOM_RESULT, Room(EnumRoomType::Env, 5));
    EXPECT_EQ(world->JoinGeneration(), generation + 1);
    ASSERT_TRUE(world->CurrentEnvironment());

    EventCenter::Broadcast(QMGameEvent::GAME_FURNITURE_TELEPORT_RESULT,
                           Domain::AvatarState::TeleportPort{9, 5, EnumRoomType::Env});
    // The port leads to Env room 5, where the player already is, so no join begins. The next port
    // leads to Home 7, and its furniture id 9 must come back as the source of the join.
    EXPECT_FALSE(SocketHandler::Instance()->IsJoiningRoom());
    EventCenter::Broadcast(QMGameEvent::GAME_FURNITURE_TELEPORT_RESULT,
                           Domain::AvatarState::TeleportPort{9, 7, EnumRoomType::Home});
    auto join = Next(Request::kJoinRoom);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::HOME);
    EXPECT_EQ(join->join_room().room_key().id(), 7u);
    EXPECT_EQ(join->join_room().src_room_furni_id(), 9u);
}

TEST_F(WorldRequestTest, TheSendersFillTheirRequestsAndAPendingJoinBlocksTheNext) {
    world->SetStatusOfChatView(true, true);
    // The Ref turns false when the page is destroyed; a raw pointer would be left dangling and
    // could not be tested.
    engine::Ref<GameWorldHomePageView> page = ShowPage(RoomEnum::Environment);
    SocketHandler::Instance()->JoinRoomTypeEnv(3, 11);
    Frames(1);
    EXPECT_FALSE(page) << "the page goes before the overlay comes up";
    EXPECT_TRUE(LoadingShortTransition::IsLoading());
    // Sent while the join to room 3 is still pending. The request read next must therefore be for
    // ENV, id 3, from furniture 11, with no trace of 8 or 12.
    SocketHandler::Instance()->JoinRoomTypeHome(8, 12);
    auto join = Next(Request::kJoinRoom);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::ENV);
    EXPECT_EQ(join->join_room().room_key().id(), 3u);
    EXPECT_EQ(join->join_room().src_room_furni_id(), 11u);

    world->EquipItemOrSkinByBagId(42);
    auto equip = Next(Request::kAvatarEquip);
    ASSERT_TRUE(equip);
    EXPECT_EQ(equip->avatar_equip().bag_id(), 42u);
    world->UnEquipItemOrSkin(Domain::Enums::ItemType::Hat);
    auto unequip = Next(Request::kAvatarUnequip);
    ASSERT_TRUE(unequip);
    // The expected category comes from the same conversion the game uses, so the test fixes the
    // item type and not a number.
    EXPECT_EQ(unequip->avatar_unequip().category_type(),
              Networks::Factory::AvatarSetFactory::ConvertToCategory(Domain::Enums::ItemType::Hat));
    EXPECT_FALSE(server.NextRequest(std::chrono::milliseconds(100))) << "the second join was never sent";

    // An equip answer for a skin changes the skin and leaves the items.
    auto hat = std::make_shared<Domain::Avatar::AvatarItem>(5, Domain::Enums::ItemType::Hat, "Hat", "Hat", 1,
                                                            true, "", true, "", false, false, false);
    // The hat is worn before the answer arrives, so that there is an item which the skin could
    // wrongly replace.
    world->AvatarViewModel->ChangeEquipItem(hat);
    auto skin = std::make_shared<Domain::Avatar::AvatarSkin>(6, Domain::Enums::SkinType::Head, "Skin", "Skin",
                                                             "", 1, false);
    auto bag =
        std::make_shared<Domain::Avatar::AvatarBag>(1, google::protobuf::Timestamp{}, 1, 0, false, skin);
    EventCenter::Broadcast(
        QMGameEvent::USER_AVATAR_EQUIP_ITEM,
        std::pair<GameController::AvatarBagPtr, GameController::AvatarBagPtr>{bag, nullptr});
    // Shared pointers are compared, so the view model must hold this very skin, and the list below
    // this very hat.
    EXPECT_EQ(world->AvatarViewModel->AvatarSkin(), skin);
    EXPECT_EQ(world->AvatarViewModel->AvatarItemList(), std::vector<::AvatarViewModel::ItemPtr>{hat});
}

}  // namespace
