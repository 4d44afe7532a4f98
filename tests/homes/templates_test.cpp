// The editor's components read from a content template: the editor's scene data, a bar with its row and
// slot, a category marker, a main-tab marker and the play/edit swap, each with the fields a template gives.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/ContentBundle.h"
#include "engine/core/Scene.h"
#include "homes/HouseEditBars.h"
#include "homes/TilemapController.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/BundleFixtures.h"

namespace hometest {
namespace {

using Domain::Enums::FurnitureItemType;
using Domain::Enums::FurnitureMainCategory;

// Packs an editor template into an archive, opens it from memory, instantiates it and compares the
// components' fields with this JSON. Node references are paths below the root, which is not named
// in them: "Bar/Row/Slot" starts at the root's child "Bar". The values here and the expectations
// in the test must be changed together. The text is parsed during static initialisation, so
// malformed JSON stops the program before a test can report it.
const nlohmann::json kEditor = nlohmann::json::parse(R"({
  "components": [{"type": "TilemapController", "fields": {
      "cameraLimitLeft": -2, "cameraLimitBottom": -4, "cameraLimitTop": 6, "offSetForCameraPosition": 3,
      "gridOverlay": {"node": "Grid"}, "itemRootTransform": {"node": "Items"}}}],
  "children": [
    {"name": "Grid"}, {"name": "Items"},
    {"name": "Bar", "components": [{"type": "HomeShortcutBarBottomMenu", "fields": {"rows": [{"node": "Bar/Row"}]}}],
     "children": [{"name": "Row",
       "components": [{"type": "HouseFurnitureButtonOnShortcutBarRowView", "fields": {"slots": [{"node": "Bar/Row/Slot"}]}}],
       "children": [{"name": "Slot",
         "components": [{"type": "HouseFurnitureButtonOnShortcutBarView", "fields": {
           "holdTime": 1.25, "soundType": 3, "emptyMarker": {"node": "Bar/Row/Slot/Empty"}}}],
         "children": [{"name": "Empty", "active": false}]}]}]},
    {"name": "Fish", "components": [{"type": "HomeFishShortcutBarBottomMenu", "fields": {
        "emptyPlaceHolder": {"node": "Fish/None"}, "listGroup": {"node": "Fish"}}}],
     "children": [{"name": "None"}]},
    {"name": "Toggle", "components": [{"type": "HouseCategoryView", "fields": {"HouseCategory": 28}}]},
    {"name": "Tab", "components": [{"type": "HouseMainCategoryView", "fields": {"HouseMainCategory": 2, "CurrentSubCategory": 20}}]},
    {"name": "Mode", "components": [{"type": "BackgroundMode", "fields": {
        "playModeGroup": {"node": "Mode/Play"}, "editModeGroup": {"node": "Mode/Edit"}, "positionWhenKeyboardShow": 1.5}}],
     "children": [{"name": "Play"}, {"name": "Edit"}]}
  ]})");

// The steps depend on each other in order: register the types, write and pack the folder, read the
// archive, open the bundle, load the template, instantiate it. The ASSERTs stop at the first step
// that fails, since the later ones use its result.
TEST(HomeTemplatesTest, TheEditorsComponentsReadTheirFieldsFromATemplate) {
    // The one registration this test makes, although the template also holds bars, slots, category
    // markers and the mode swap. It comes before the template is loaded and instantiated.
    TilemapController::RegisterTemplateType();
    testing_support::TempFolder temp;
    testsupport::BundleFolder folder(temp.Path() / "src");
    folder.Json("HomeEditor.template.json", kEditor);
    const auto packed = folder.Pack("resources/home-editor", temp.Path() / "home-editor");
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(engine::ContentBundle::ReadArchiveFile(packed.archive, bytes));
    std::string error;
    // The bytes are moved into the bundle, so `bytes` must not be read after this. `error`
    // supplies the message if opening fails.
    auto bundle = engine::ContentBundle::Open(std::move(bytes), &error);
    ASSERT_TRUE(bundle) << error;
    // Loaded by the file's name without its ".template.json" ending.
    const engine::Template made = bundle->LoadTemplate("HomeEditor");
    ASSERT_TRUE(made);

    engine::Scene scene;
    engine::GameObject* root = scene.Instantiate(made);
    // The editor sits on the root itself; the other components are reached by path from the root's
    // transform.
    auto* editor = root->GetComponent<TilemapController>();
    ASSERT_TRUE(editor);
    // The JSON writes these limits as whole numbers, so this also covers integers read into fields
    // compared as floats.
    EXPECT_FLOAT_EQ(editor->cameraLimitLeft, -2);
    EXPECT_FLOAT_EQ(editor->cameraLimitBottom, -4);
    EXPECT_FLOAT_EQ(editor->cameraLimitTop, 6);
    EXPECT_EQ(editor->offSetForCameraPosition, 3);
    // Both references are written as a node path, but the field's type decides the result: this
    // one gives the game object, the next one its transform.
    EXPECT_EQ(editor->gridOverlay.Get(), root->transform()->Find("Grid")->gameObject());
    EXPECT_EQ(editor->itemRootTransform.Get(), root->transform()->Find("Items"));

    auto* bar = root->transform()->Find("Bar")->gameObject()->GetComponent<HomeShortcutBarBottomMenu>();
    ASSERT_TRUE(bar);
    // The size is checked before indexing. A list entry names a node, yet resolves to the row
    // component on it, and the row's slots resolve in the same way.
    ASSERT_EQ(bar->rows.size(), 1u);
    ASSERT_TRUE(bar->rows[0]);
    ASSERT_EQ(bar->rows[0]->slots.size(), 1u);
    auto* slot = bar->rows[0]->slots[0].Get();
    ASSERT_TRUE(slot);
    EXPECT_FLOAT_EQ(slot->holdTime, 1.25f);
    // Enums are stored as numbers: 3 in the template must arrive as this enumerator.
    EXPECT_EQ(slot->soundType, Sound::CommonSoundType::Loot_Other_Click);
    // The marker is inactive in the template, so the reference has to resolve to an inactive node
    // too.
    EXPECT_EQ(slot->emptyMarker.Get(), root->transform()->Find("Bar/Row/Slot/Empty")->gameObject());

    auto* fish = root->transform()->Find("Fish")->gameObject()->GetComponent<HomeFishShortcutBarBottomMenu>();
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->emptyPlaceHolder.Get(), root->transform()->Find("Fish/None")->gameObject());
    // The template points this field at the node that carries the component, so a reference to its
    // own object must resolve as well.
    EXPECT_EQ(fish->listGroup.Get(), fish->gameObject());

    // The template's 28 must be read as BACKGROUND, and the tab's 2 below as BLOCKS.
    EXPECT_EQ(
        root->transform()->Find("Toggle")->gameObject()->GetComponent<HouseCategoryView>()->HouseCategory,
        FurnitureItemType::BACKGROUND);
    auto* tab = root->transform()->Find("Tab")->gameObject()->GetComponent<HouseMainCategoryView>();
    EXPECT_EQ(tab->HouseMainCategory, FurnitureMainCategory::BLOCKS);
    // Compared as a number, so the check depends on the stored value and not on an enumerator's
    // name.
    EXPECT_EQ(static_cast<int>(tab->CurrentSubCategory), 20);

    auto* mode = root->transform()->Find("Mode")->gameObject()->GetComponent<BackgroundMode>();
    ASSERT_TRUE(mode);
    EXPECT_FLOAT_EQ(mode->positionWhenKeyboardShow, 1.5f);
    EXPECT_EQ(mode->playModeGroup.Get(), root->transform()->Find("Mode/Play")->gameObject());
    EXPECT_EQ(mode->editModeGroup.Get(), root->transform()->Find("Mode/Edit")->gameObject());
}

}  // namespace
}  // namespace hometest
