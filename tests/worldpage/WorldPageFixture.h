/*
 * Lets a test put a GameWorldHomePageView into a live scene, feed it domain objects from small
 * builders and step it frame by frame. SetUp builds the shell, swaps in a recording header and
 * prepares the templates and view model. A test then calls BindPage, or MakePage and its own Bind
 * when fields must change in between, and advances time with Step or Run. The world and the page
 * share one own avatar controller, set in MakePage. TearDown undoes the process-wide state, which
 * would otherwise reach the next test.
 */
#pragma once
// A world page built by hand in a shell scene: the own avatar, a group for other players, the editor
// scripts with their item root, borders and regions, a guide, pot and loot templates and, on request, a
// home editor. The world controller, header bar and tutorial controller are the real ones.

#include <gtest/gtest.h>
#include <optional>

#include <memory>
#include <string>
#include <vector>

#include "app/ShellScene.h"
#include "characters/AvatarView.h"
#include "characters/NPCMonsterController.h"
#include "characters/OtherCharacterController.h"
#include "characters/UserCharacterController.h"
#include "engine/assets/ContentBundle.h"
#include "engine/core/Scene.h"
#include "engine/pool/ObjectPool.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "shell/ContentBundleManager.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/SceneDirector.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/BundleFixtures.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/WorldObject.h"
#include "world/effects/EffectCameraController.h"
#include "world/page/GameWorldHomePageView.h"
#include "world/page/GameWorldHomePageViewModel.h"
#include "world/page/WorldEditorScripts.h"

namespace worldpagetest {

// The header as the page drives it: what the last join and the controls' switch were.
class RecordingHeader : public HeaderTopGroupAView {
public:
    // The arguments of one JoinEnv call as the page passed them.
    struct Join {
        Networks::Factory::EnumRoomType RoomType;
        bool IsOwn;
        bool IsHomeInFurniture;
    };
    // Empty until the first JoinEnv, so a page that has not joined differs from one that joined
    // with false flags. A later join overwrites it.
    std::optional<Join> LastJoin;
    // Starts true, so reading true does not prove that UpdateUIHeader was called; reading false
    // does.
    bool IsControlsShown = true;

    // Records first and then forwards, so the real header still does its work and LastJoin is
    // already set while it runs.
    void JoinEnv(Networks::Factory::EnumRoomType roomType, bool isOwn, bool isHomeInFurniture) override {
        LastJoin = Join{roomType, isOwn, isHomeInFurniture};
        HeaderTopGroupAView::JoinEnv(roomType, isOwn, isHomeInFurniture);
    }
    // Forwards as JoinEnv does; without the base call the real controls would not follow the
    // switch.
    void UpdateUIHeader(bool isShow) override {
        IsControlsShown = isShow;
        HeaderTopGroupAView::UpdateUIHeader(isShow);
    }
};

using Domain::Enums::AvatarDirection;
using Domain::World::EnviromentTypeEnum;
using Furniture = std::shared_ptr<Domain::Environment::EnvironmentFurniture>;
using Domain::Enums::FurnitureAction;
using Domain::Enums::FurnitureItemType;
using Domain::Enums::TutorialState;

// Id of the player under test. SetUp gives it to the current profile and Home uses it as default
// owner, so other players need another id.
constexpr uint64_t Own = 7;

// The display name comes from the id, so id 7 gives "P7". The combat model is present even for a
// plain profile, and deadTimeMs goes nowhere else.
inline std::shared_ptr<Domain::UserProfile::UserProfile> Profile(uint64_t id, int64_t deadTimeMs = 0) {
    return std::make_shared<Domain::UserProfile::UserProfile>(
        id, "P" + std::to_string(id), true, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0,
        0, 0,
        std::make_shared<::CombatDataModel>(10, deadTimeMs, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// The same id goes into the profile and the avatar state, so both halves name one player. Walking
// and final direction are both Left, so a turn to another side can be told from the start.
inline std::shared_ptr<Domain::UserProfile::User> User(uint64_t id, engine::Vector2 at = {1, -2},
                                                       int64_t deadTimeMs = 0) {
    auto user = std::make_shared<Domain::UserProfile::User>();
    user->UserProfile = Profile(id, deadTimeMs);
    Domain::Avatar::AvatarState state;
    state.UserUniqueId = id;
    state.Position = at;
    state.WalkingDirection = AvatarDirection::Left;
    state.FinalFaceAvatarDirection = AvatarDirection::Left;
    user->AvatarState = state;
    return user;
}

// The one id serves both the furniture data and the placed piece, and the action is likewise given
// to both. Pieces that must be told apart need different ids.
inline Furniture Piece(uint64_t id, engine::Vector3Int pixels,
                       FurnitureItemType type = FurnitureItemType::SEATING,
                       FurnitureAction action = FurnitureAction::None, std::string path = "Lamp-1",
                       uint64_t stateId = 0,
                       std::vector<Domain::Environment::EnvironmentFurnitureStates> states = {}) {
    auto data = std::make_shared<Domain::Environment::FurnitureData>(
        id, "Item", "items/x", false, "", engine::Vector2Int{1, 1}, action, 3, std::move(path), type, false,
        0, 4, 0, nullptr, false, false);
    return std::make_shared<Domain::Environment::EnvironmentFurniture>(
        id, std::move(data), pixels, action, std::vector<Domain::Environment::EnvironmentAction>{}, 1,
        stateId, std::move(states), false);
}

// Both names are "Slime", the name of a template that OpenMonsterBundle packs. The id serves the
// state and, cast to signed, the monster itself.
inline std::shared_ptr<Domain::NPCMonster::MonsterState> Mob(uint64_t id, int64_t aggro = 0,
                                                             bool boss = false, engine::Vector2 at = {2, 0}) {
    return std::make_shared<Domain::NPCMonster::MonsterState>(
        id, Domain::NPCMonster::Monster(static_cast<int64_t>(id), "Slime", "Slime", 1, 10, 1.5f, 0.3f), 10,
        at, AvatarDirection::Right, aggro, boss);
}

// The name goes into the crafting data and the path into the level. Data and level ids stay 1 and
// the furniture type stays GREENHOUSE whatever type is passed, so levels differ just by the
// arguments.
inline std::shared_ptr<Domain::Environment::CraftingLevelData> Level(::Craft_CraftEffectType type,
                                                                     double effect, std::string path = "",
                                                                     int32_t level = 1,
                                                                     std::string name = "Station") {
    auto data = std::make_shared<Domain::Environment::CraftingData>(
        1, std::move(name), "", Domain::Environment::CraftingFurnitureTypeEnum::GREENHOUSE, type, 0, nullptr);
    return std::make_shared<Domain::Environment::CraftingLevelData>(1, level, effect, 0, 0, std::move(path),
                                                                    "", data, false, 10);
}

// The owner id is turned into a full profile, so Home(type, 8) belongs to "P8" and not to the own
// player. The colour channels all differ, so a swapped channel would show in a comparison.
inline Domain::Home::HomeSettingResponse Home(Networks::Factory::EnumHouseType type, uint64_t owner = Own) {
    return Domain::Home::HomeSettingResponse(1, "Home", Domain::Home::HomeCategoryEnum::PERSONALSPACE, 10, 12,
                                             3, -4, 0, Profile(owner), false, {}, {0.2f, 0.4f, 0.6f, 1}, true,
                                             true, type);
}

// A derived fixture that overrides SetUp has to call this one first, because the pointers below
// are null until it has run, and should call this TearDown last.
class WorldPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops listeners left by an earlier test. It comes before the shell is built, so that
        // whatever the shell subscribes stays in place.
        EventCenter::ResetForTests();
        // A static flag that outlives the fixture; TearDown sets it back to false.
        SceneDirector::NoNeedRestartGame = true;
        auto shell = BuildShellScene(scene, {nullptr, {}, "Test/WorldPagePages"});
        world = shell.world;
        router = shell.router;
        // The recording header takes the place of the world's header, so joins made through the
        // world end up in LastJoin.
        header = scene.CreateObject("Header")->AddComponent<RecordingHeader>();
        world->HeaderTopGroupAView = header;
        // Every flag starts true; InTutorial later passes false for the third one to put a test
        // inside the tutorial.
        header->SetCurrentTutorialLog(true, true, true);
        // The room's furniture and monsters come from templates, as in the game.
        WorldEditorScripts::RegisterTemplateType();
        WorldEditorScripts::RegisterWorldTemplate(
            engine::Template("Lamp", [](engine::GameObject& lamp) { lamp.AddComponent<WorldObject>(); }));
        OpenMonsterBundle();
        effects = scene.CreateObject("Effects")->AddComponent<EffectCameraController>();
        world->EffectCameraController = effects;
        // All four layers must exist before the first ShownLayer call, which reads them without a
        // null check.
        for (auto* layer :
             {&effects->_mistObject, &effects->_rainObject, &effects->_leafEffect, &effects->_gasEffect})
            *layer = scene.CreateObject("Layer", effects->transform());
        effects->HideAllEffect();
        tutorial = TutorialController::Instance();
        // One short frame gives the freshly added components their first update before the profile
        // and the view model are set.
        Step(1, 0.02f);
        world->CurrentUserProfile = Profile(Own);
        viewModel = std::make_shared<GameWorldHomePageViewModel>(world->AvatarViewModel);
        // The template's function runs on an instance's root, so another player carries its
        // controller, view and bubble on one object.
        otherTemplate = engine::Template("Other", [](engine::GameObject& root) {
            auto* other = root.AddComponent<OtherCharacterController>();
            other->AvatarView = root.AddComponent<AvatarView>();
            other->CharacterBubbleController = root.AddComponent<CharacterBubbleController>();
        });
        potTemplate =
            engine::Template("Pot", [](engine::GameObject& root) { root.AddComponent<WorldObject>(); });
        lootTemplate =
            engine::Template("Loot", [](engine::GameObject& root) { root.AddComponent<LootObjectView>(); });
    }
    // Runs while the scene still exists, since the scene is a member and is destroyed after
    // TearDown.
    void TearDown() override {
        SceneDirector::NoNeedRestartGame = false;
        EventCenter::ResetForTests();
        // Must be the key used in OpenMonsterBundle; the map is static and would keep the bundle
        // for later tests.
        ContentBundleManager::m_LoadedContentBundles.erase("resources/mob");
    }

    // The monsters' content: a "Slime" template carrying its controller.
    void OpenMonsterBundle() {
        // The picture is written as look.png and the templates refer to it as "look", without the
        // extension.
        testsupport::BundleFolder folder(temp.Path() / "resources/mob");
        folder.Png("look.png", 32, 32, {90, 200, 90, 255})
            .Json("Slime.template.json",
                  {{"components",
                    {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", {{"asset", "look"}}}}}},
                     {{"type", "NPCMonsterAnimationController"}, {"fields", nlohmann::json::object()}},
                     {{"type", "NPCMonsterController"}, {"fields", nlohmann::json::object()}}}}});
        // The tutorial's scripted monster has a look of its own.
        folder.Json("Mob0003.template.json",
                    {{"components",
                      {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", {{"asset", "look"}}}}}},
                       {{"type", "NPCMonsterAnimationController"}, {"fields", nlohmann::json::object()}},
                       {{"type", "NPCMonsterController"}, {"fields", nlohmann::json::object()}}}}});
        // Packs the folder, reads the archive back as bytes and opens it from memory, so the
        // monsters come through the real bundle format.
        const auto packed = folder.Pack("resources/mob", temp.Path() / "Slime.bundle");
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(engine::ContentBundle::ReadArchiveFile(packed.archive, bytes));
        std::string error;
        auto bundle = engine::ContentBundle::Open(std::move(bytes), &error);
        ASSERT_TRUE(bundle) << error;
        // Entered directly under the folder's path, which stands in for a load by the manager.
        ContentBundleManager::m_LoadedContentBundles["resources/mob"] = {bundle, {}};
    }
    // Holds source folders and packed archives; tests that need further bundles pack them here
    // too. Declared before the scene, so it outlives it.
    testing_support::TempFolder temp;

    // Run turns seconds into frames by rounding to the nearest: 0.25 s at 0.05 s gives 5 frames,
    // while 0.02 s gives none.
    void Step(int frames, float delta = 0.05f) {
        for (int i = 0; i < frames; ++i) scene.Step(delta);
    }
    // Steps until `seconds` of scene time have passed.
    void Run(float seconds, float delta = 0.05f) { Step(static_cast<int>(seconds / delta + 0.5f), delta); }

    // Builds the page and fills its references but does not bind it, so a test can still change
    // fields. Each call replaces own, pageRoot and the world's avatar controller with those of the
    // new page.
    GameWorldHomePageView* MakePage(RoomEnum kind, EnviromentTypeEnum env = EnviromentTypeEnum::TheForest,
                                    bool tutorialRoom = false) {
        engine::GameObject* root = scene.CreateObject("Page");
        pageRoot = root;
        auto* page = root->AddComponent<GameWorldHomePageView>();
        page->RoomEnumOfPage = kind;
        page->EnvironmentTypePage = env;
        page->IsTutorialEnv = tutorialRoom;
        engine::GameObject* avatar = scene.CreateObject("Avatar", root->transform());
        own = avatar->AddComponent<UserCharacterController>();
        own->AvatarView = avatar->AddComponent<AvatarView>();
        own->CharacterBubbleController = CharacterBubbleController::BuildHeadTop(*avatar);
        page->UserCharacterController = own;
        // Page and world must hold the same controller; otherwise the world would act on an avatar
        // the page does not show.
        world->UserCharacterController = own;
        page->UserGroupTransform = scene.CreateObject("Users", root->transform())->transform();
        page->OtherUserTemplate = otherTemplate;
        page->LootTemplate = lootTemplate;
        auto* scripts = scene.CreateObject("Editor", root->transform())->AddComponent<WorldEditorScripts>();
        scripts->_itemRootTransform = scene.CreateObject("Items", scripts->transform())->transform();
        scripts->_regionHandler = scripts->gameObject()->AddComponent<RegionHandler>();
        // Monsters and bosses share the furniture's root, so a child count there covers all three.
        scripts->_rootForMob = scripts->_itemRootTransform;
        scripts->_rootForBoss = scripts->_itemRootTransform;
        // The order matters to readers of the list: left border first, then right.
        scripts->_bordersTransform = {scene.CreateObject("LeftBorder", scripts->transform())->transform(),
                                      scene.CreateObject("RightBorder", scripts->transform())->transform()};
        page->WorldEditorScripts = scripts;
        page->TutorialNPC = scene.CreateObject("Guide", root->transform())
                                ->AddComponent<Characters::NPCCharacterController>();
        // Both pot slots use one template, so a test cannot tell them apart by what was made.
        page->PotFurnitureTemplate = potTemplate;
        page->PotFurnitureBottomTemplate = potTemplate;
        page->LandSpriteGroup = scene.CreateObject("Land", root->transform())->transform();
        page->BackgroundGroup = scene.CreateObject("Background", root->transform())->transform();
        engine::GameObject* colour = scene.CreateObject("Colour", root->transform());
        // Starts switched off, so a test can see whether the page turns the colour on.
        colour->SetActive(false);
        page->BackgroundSpriteColor = colour->AddComponent<engine::SpriteRenderer>();
        // An Environment page gets neither tilemap nor home UI; every other kind gets both.
        if (kind != RoomEnum::Environment) {
            auto* editor =
                scene.CreateObject("Tilemap", root->transform())->AddComponent<TilemapController>();
            editor->itemRootTransform = scene.CreateObject("HomeItems", editor->transform())->transform();
            page->TileMapController = editor;
            page->HomeUiObject = scene.CreateObject("HomeUi", root->transform());
        }
        return page;
    }
    GameWorldHomePageView* BindPage(RoomEnum kind, EnviromentTypeEnum env = EnviromentTypeEnum::TheForest,
                                    bool tutorialRoom = false) {
        auto* page = MakePage(kind, env, tutorialRoom);
        page->Bind(viewModel);
        return page;
    }
    // Sets the header's log first and the step second. The step is cast to TutorialState
    // unchecked, so callers must pass a value the enum has.
    void InTutorial(bool basicDone, bool questDone, int32_t step) {
        header->SetCurrentTutorialLog(basicDone, questDone, false);
        tutorial->SetCurrentTutorialState(static_cast<TutorialState>(step));
    }
    int32_t CurrentStep() const { return static_cast<int32_t>(tutorial->CurrentTutorialState()); }

    // Owns the objects behind the raw pointers here, so tests must not delete them. The view model
    // and templates are declared later and are released before it.
    engine::Scene scene;
    GameController* world = nullptr;
    PageRouter* router = nullptr;
    RecordingHeader* header = nullptr;
    EffectCameraController* effects = nullptr;
    // The one weather layer the camera shows, or "None".
    std::string ShownLayer() const {
        // The layers are tested in a fixed order, so with mist and rain both active the answer is
        // "Fog".
        if (effects->_mistObject->activeSelf()) return "Fog";
        if (effects->_rainObject->activeSelf()) return "Rain";
        if (effects->_leafEffect->activeSelf()) return "Leaf";
        if (effects->_gasEffect->activeSelf()) return "Gas";
        return "None";
    }
    TutorialController* tutorial = nullptr;
    // Null until MakePage, as is pageRoot.
    UserCharacterController* own = nullptr;
    engine::GameObject* pageRoot = nullptr;
    std::shared_ptr<GameWorldHomePageViewModel> viewModel;
    // SetUp fills these and MakePage hands them to the page, so a test that wants another template
    // changes it before MakePage.
    engine::Template otherTemplate, potTemplate, lootTemplate;
};

}  // namespace worldpagetest
