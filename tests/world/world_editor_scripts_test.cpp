// The world pages' object factory, as the registered page templates carry it, over fixture bundles of
// action furniture and monsters: room furniture from the built-in templates, monsters and their boss
// notice, and a ladder's climbing read from its template.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/NPCMonsterController.h"
#include "engine/assets/ContentBundle.h"
#include "engine/assets/Resources.h"
#include "net/EventCenter.h"
#include "screens/PageTransitions/PageScreens.h"
#include "shell/ContentBundleManager.h"
#include "shell/FurnitureActionLoader.h"
#include "shell/QuestLoader.h"
#include "shell/navigation/TransitionLoader.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "social/ChatManagerView.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/BundleFixtures.h"
#include "world/GameController.h"
#include "world/GiftObject.h"
#include "world/WorldObject.h"
#include "world/page/WorldEditorScripts.h"
#include "world/page/WorldPageTransition.h"

namespace {

// Given to RegisterPageScreens and used again in the path of the page that SetUp loads, so the two
// must match.
constexpr std::string_view PageFolder = "Test/EditorPages";

// The path decides which template the factory looks for, as in "Ladder-4". The position is in
// pixels: 300 shows up as 3.0 in the scene.
Domain::Environment::EnvironmentFurniture Furniture(uint64_t id, std::string path) {
    auto data = std::make_shared<Domain::Environment::FurnitureData>(
        id, "Item", "", false, "", engine::Vector2Int{1, 1}, Domain::Enums::FurnitureAction::None, 0,
        std::move(path), Domain::Enums::FurnitureItemType::LIGHTING, false, 0, 0, 0, nullptr, false, false);
    return {id,
            std::move(data),
            engine::Vector3Int{300, -200, 0},
            Domain::Enums::FurnitureAction::None,
            {},
            1,
            0,
            {},
            false};
}

// Boss and plain monsters differ in this one flag. The resource is the template's name, while the
// name in the announcement is always Slimelord, so a notice cannot be mistaken for the template's
// name.
Domain::NPCMonster::MonsterState Monster(uint64_t id, std::string resource, bool boss) {
    return {id,
            {1, "Slimelord", std::move(resource), 1, 50, 2, 0.5f},
            50,
            {1.5f, -2.0f},
            Domain::Enums::AvatarDirection::Left,
            0,
            boss};
}

class WorldEditorScriptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        // Comes before the page is built from its template, since that template carries this
        // component.
        WorldEditorScripts::RegisterTemplateType();
        // A ladder 32 by 64 pixels with an offset of 14 and two frame positions; the climbing test
        // computes its expected sizes from these numbers.
        Open("resources/home-actions", "Ladder",
             {{"type", "WorldObject"},
              {"fields",
               {{"_objectActionType", 5},
                {"LadderType", 2},
                {"_spriteSize", {32, 64}},
                {"_offSetLadder", {0, 14}},
                {"_positionOfFrame", {{0, 0.1}, {0, 0.2}}},
                {"_spriteRenderer", {{"node", ""}}}}}});
        Open("resources/mob", "Slime",
             {{"type", "NPCMonsterController"}, {"fields", nlohmann::json::object()}});
        PageTransitions::RegisterPageScreens(PageFolder);
        world = GameController::Instance();
        world->ChatManagerView = scene.CreateObject("Chat")->AddComponent<ChatManagerView>();
        toast = LoadingToastTransition::Instance();
        // The test supplies the toast's text object itself, so that it can read the boss notice
        // from it.
        toastText = scene.CreateObject("ToastText")->AddComponent<engine::ui::Text>();
        toast->_toastText = toastText;
        // The town page as the router makes it.
        auto page = engine::Resources::Load<PageTransitions::GameWorldHomePageTransition>(
            TransitionLoader::PathOf(PageFolder, "GameWorldHomePageTransition"));
        ASSERT_TRUE(page);
        root = scene.Instantiate(page->PageTemplate());
        editor = root->GetComponentInChildren<WorldEditorScripts>();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use editor
        // and root without checking them again.
        ASSERT_TRUE(editor);
    }
    void TearDown() override {
        // The bundle table and the loaders are static and outlive the scene, so each is emptied
        // here before the next test opens its own bundles.
        ContentBundleManager::ResetForTesting();
        FurnitureActionLoader::Instance().ResetForTesting();
        QuestLoader::Instance().ResetForTesting();
        EventCenter::ResetForTests();
    }

    // One bundle holding one template: a sprite and `component`.
    void Open(const std::string& bundleName, const std::string& name, const nlohmann::json& component) {
        testsupport::BundleFolder folder(temp.Path() / bundleName);
        folder.Png("look.png", 32, 64, {200, 120, 60, 255})
            .Json(
                name + ".template.json",
                {{"components",
                  {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", {{"asset", "look"}}}}}}, component}}});
        const auto packed = folder.Pack(bundleName, temp.Path() / (name + ".bundle"));
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(engine::ContentBundle::ReadArchiveFile(packed.archive, bytes));
        std::string error;
        // The bytes are moved into the bundle and must not be used after this line.
        auto bundle = engine::ContentBundle::Open(std::move(bytes), &error);
        ASSERT_TRUE(bundle) << error;
        // The bundle is entered in the table of loaded ones under its name, so the loaders find it
        // there with no download. An entry of the same name would be replaced.
        ContentBundleManager::m_LoadedContentBundles[bundleName] = {bundle, {}};
    }

    // Declared first and therefore destroyed last, so the files remain until the scene is gone.
    testing_support::TempFolder temp;
    engine::Scene scene;
    GameController* world = nullptr;
    LoadingToastTransition* toast = nullptr;
    engine::ui::Text* toastText = nullptr;
    engine::GameObject* root = nullptr;
    WorldEditorScripts* editor = nullptr;
};

TEST_F(WorldEditorScriptsTest, ThePageTemplateGivesTheFactoryItsRootsWallsAndRegions) {
    ASSERT_TRUE(editor->ItemRootTransform());
    // Exactly two walls are expected, and their order matters: front is the left one and back the
    // right one.
    ASSERT_EQ(editor->BordersTransform().size(), 2u);
    EXPECT_GT(editor->BordersTransform().back()->position().x,
              editor->BordersTransform().front()->position().x)
        << "the last wall is the right one";
    // The handler found by searching the page must be the same object the factory holds, not a
    // second one.
    EXPECT_EQ(root->GetComponentInChildren<RegionHandler>(), editor->RegionHandler());
    EXPECT_TRUE(editor->_rootForMob && editor->_rootForBoss);
}

TEST_F(WorldEditorScriptsTest, RoomFurnitureComesFromTheBuiltInTemplateNamedByItsPath) {
    WorldObject* ladder = editor->CreateFurnitureActions(Furniture(31, "Ladder-4"), false);
    ASSERT_TRUE(ladder);
    EXPECT_EQ(ladder->transform()->parent(), editor->ItemRootTransform());
    EXPECT_EQ(ladder->ObjectId(), 31u);
    EXPECT_EQ(ladder->_objectActionType, Domain::World::ObjectActionType::Climb);
    EXPECT_EQ(ladder->_spriteRenderer->sortingOrder(), 4);
    // 300 pixels at 100 to the unit give 3.0.
    EXPECT_FLOAT_EQ(ladder->transform()->localPosition().x, 3.0f);

    // A door that opens on the greenhouse, built in by its own name.
    WorldObject* door = editor->CreateFurnitureActions(Furniture(32, "GreenHouseDoor-2"), false);
    ASSERT_TRUE(door);
    EXPECT_EQ(door->_objectActionType, Domain::World::ObjectActionType::GreenHouse);
    // No built-in template of that name, or no name at all: no object.
    EXPECT_EQ(editor->CreateFurnitureActions(Furniture(33, "Fountain-1"), false), nullptr);
    // An empty name is answered with null before anything can be made from it.
    EXPECT_EQ(editor->LoadTemplatesAndInstantiate(""), nullptr);
    // Something other than a template kept under the folder makes nothing either.
    engine::Resources::Register("WorldTemplates/Odd", std::make_shared<std::string>("not a template"));
    // A string is registered under that path, so something is found there, but it is not a
    // template and the result must be null.
    EXPECT_EQ(editor->LoadTemplatesAndInstantiate("Odd"), nullptr);
}

TEST_F(WorldEditorScriptsTest, AClimbReadsTheLadderFromItsTemplate) {
    // This is a static hook that can be empty, so it is checked before the calls below go through
    // it.
    ASSERT_TRUE(GameController::LoadClimbingTemplate);
    // A home ladder by its whole path in the action furniture content.
    const auto ladder = GameController::LoadClimbingTemplate("Ladder");
    ASSERT_TRUE(ladder);
    EXPECT_EQ(ladder->LadderType, GameController::LadderType::VERTICAL_TOP);
    ASSERT_EQ(ladder->PositionOfFrame.size(), 2u);
    EXPECT_FLOAT_EQ(ladder->PositionOfFrame[1].y, 0.2f);
    EXPECT_FLOAT_EQ(ladder->LadderFurnitureSize.x, 0.32f);
    // The height leaves out the ladder's offset: (64 - 14) / 100 = 0.5. The width has no offset to
    // lose: 32 / 100 = 0.32.
    EXPECT_FLOAT_EQ(ladder->LadderFurnitureSize.y, 0.5f);
    // A room's ladder through its built-in template, which wears the same content.
    const auto room = GameController::LoadClimbingTemplate("Ladder-4");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->PositionOfFrame.size(), 2u);
    // With no template of that name the result is empty, so a caller has to test it before reading
    // the ladder's values.
    EXPECT_FALSE(GameController::LoadClimbingTemplate("Fountain-1"));
}

TEST_F(WorldEditorScriptsTest, MonstersStandUnderTheirRootAndABossIsAnnounced) {
    NPCMonsterController* slime = editor->CreateNpcMonster(Monster(7, "Slime", false));
    ASSERT_TRUE(slime);
    EXPECT_EQ(slime->transform()->parent(), editor->_rootForMob.Get());
    EXPECT_TRUE(slime->IsBound());
    EXPECT_EQ(slime->EditorScripts(), editor);
    EXPECT_TRUE(world->ChatManagerView->Messages().empty());

    // The same template as before with the boss flag set, so the different parent and the notice
    // come from the flag and not from the content.
    NPCMonsterController* boss = editor->CreateNpcMonster(Monster(8, "Slime", true));
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->transform()->parent(), editor->_rootForBoss.Get());
    EXPECT_TRUE(boss->IsBoss());
    // The toast already shows its text in the same call, before a frame has run, unlike the chat
    // log checked after the step.
    EXPECT_EQ(toastText->text(), "Slimelord Boss has appeared!");
    // The chat log takes its lines at the frame's end.
    scene.Step(0.02f);
    ASSERT_EQ(world->ChatManagerView->Messages().size(), 1u);
    EXPECT_EQ(world->ChatManagerView->Messages()[0].Text, "Slimelord Boss has appeared!");

    // A monster whose template does not load gives no monster.
    EXPECT_EQ(editor->CreateNpcMonster(Monster(9, "NoSuchMob", false)), nullptr);
}

}  // namespace
