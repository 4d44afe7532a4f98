/*
 * Fills source folders with tiny pictures, templates, sprite sheets, tiles and sounds, packs them
 * into the base fixture's store, then publishes, sets up the bundle manager and downloads the lot,
 * so a derived test starts with content at hand. The work sits in the constructor and its order
 * matters: the manifest is written from the list that Pack fills, and the batch takes its names
 * from the installed manifest. The loaders are reset through one static function at both ends of a
 * test, because they keep state beyond the fixture's life.
 */
#pragma once
// The game's content in small: one or two assets in each bundle the loaders read, downloaded through the
// content bundle manager from the loopback store before each test, with every loader cache emptied.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/FurnitureActionLoader.h"
#include "shell/QuestLoader.h"
#include "shell/SpriteLoader.h"
#include "tests/shell/ContentStoreFixture.h"

namespace shelltest {

class GameContentTest : public ContentStoreTest {
protected:
    // The base constructor has already reset the bundle manager, shortened its delays and started
    // serving the store folder. Checks in here are EXPECT ones, since gtest's ASSERT macros return
    // from the function and cannot be used in a constructor; a failed step is recorded and the
    // rest still runs.
    GameContentTest() {
        ResetLoaders();
        // The bundle name doubles as the name of the source folder, so each bundle needs its own.
        // The pictures are 4x4 in a single colour.
        auto pictures = [this](const std::string& bundle, std::vector<std::string> names,
                               engine::Color32 colour = {200, 40, 40, 255}) {
            auto folder = Source(bundle);
            for (const auto& name : names) folder.Png(name + ".png", 4, 4, colour);
            return folder;
        };
        // Takes a folder and hands it back, so it can be wrapped round pictures() to put both
        // kinds of asset in one bundle, as the mob bundle does.
        auto templates = [](testsupport::BundleFolder folder, std::vector<std::string> names) {
            for (const auto& name : names) folder.Json(name + ".template.json", {{"name", name}});
            return folder;
        };
        // An atlas texture of 2x2 sprites side by side.
        auto atlas = [](testsupport::BundleFolder folder, const std::string& file,
                        const std::string& atlasName, std::vector<std::string> sprites) {
            nlohmann::json rects = nlohmann::json::array();
            for (std::size_t i = 0; i < sprites.size(); ++i) {
                // Sprite i starts at x = 2 * i: the third of three gets the rect {4, 0, 2, 2} in a
                // texture 6 wide and 2 high.
                rects.push_back({{"name", sprites[i]}, {"rect", {2 * i, 0, 2, 2}}});
            }
            folder.Png(file + ".png", static_cast<int>(2 * sprites.size()), 2);
            // The sheet is keyed by the texture's file name, so that name must match the picture
            // written just above.
            folder.Json("sprites.json", {{file + ".png", {{"atlas", atlasName}, {"sprites", rects}}}});
            return folder;
        };

        Pack(pictures("ui/fishing", {"bass"}), "ui/fishing");
        Pack(pictures("ui/crafting", {"lamp"}), "ui/crafting");
        // The name "lamp" is also in ui/crafting, but there the picture is mostly red and here
        // mostly blue, so a pixel tells which bundle a sprite came from.
        Pack(pictures("ui/tutorial", {"lamp"}, {40, 40, 200, 255}), "ui/tutorial");
        Pack(pictures("resources/home-list", {"cottage"}), "resources/home-list");
        Pack(pictures("ui/consumes", {"apple"}), "ui/consumes");
        Pack(pictures("ui/icons", {"poison"}), "ui/icons");
        Pack(pictures("asset/plants", {"rose", "PlantDie_01"}), "asset/plants");
        Pack(pictures("ui/quest", {"Slime_Quest"}), "ui/quest");
        auto mob = templates(pictures("resources/mob", {"coin"}), {"Slime"});
        // Each texture has room for two 2x2 sprites, but only one is named: ruby in the left half
        // of the loot sheet, gem in the right half of the outline sheet.
        mob.Png("loot.png", 4, 2).Png("outline.png", 4, 2);
        mob.Json(
            "sprites.json",
            {{"loot.png",
              {{"atlas", "LootAtlas"}, {"sprites", {{{"name", "ruby"}, {"rect", {0, 0, 2, 2}}}}}}},
             {"outline.png",
              {{"atlas", "LootOutlineAtlas"}, {"sprites", {{{"name", "gem"}, {"rect", {2, 0, 2, 2}}}}}}}});
        Pack(mob, "resources/mob");
        Pack(templates(Source("ui/plant-animation"), {"rose"}), "ui/plant-animation");
        Pack(templates(Source("resources/pot-plants"), {"rose"}), "resources/pot-plants");
        Pack(templates(Source("resources/home-actions"), {"lamp"}), "resources/home-actions");
        // Each tile names its sprite by the asset name of a picture in this same bundle, so the
        // two pictures must be packed along with the tiles.
        Pack(templates(Source("resources/home"), {"sofa"})
                 .Png("grass.png", 4, 4)
                 .Png("sand.png", 4, 4)
                 .Json("Grass.tile.json", {{"sprite", {{"asset", "grass"}}}})
                 .Json("Sand.tile.json", {{"sprite", {{"asset", "sand"}}}}),
             "resources/home");
        Pack(templates(Source("effect/plus"), {"heal"}), "effect/plus");
        Pack(templates(Source("resources/mount"), {"horse"}), "resources/mount");
        Pack(templates(Source("resources/weapon"),
                       {"Sword-3", "Buckler-1", "Weapon_Combat-2", "Shield_Combat-2"}),
             "resources/weapon");
        Pack(templates(Source("resources/fish-action"), {"koi-Moving"}), "resources/fish-action");
        Pack(templates(Source("ui/avatar"), {"fire", "Slime"}), "ui/avatar");
        Pack(templates(Source("effect/avatar"), {"fire"}), "effect/avatar");
        // One skin sprite is a picture of its own and the other is cut from an atlas, so both ways
        // of storing a sprite occur in the bundle.
        Pack(atlas(pictures("resources/skin", {"HandLeft-skin01"}), "skin", "SkinAtlas",
                   {"HandLeft-skin01-Sit"}),
             "resources/skin");
        Pack(atlas(pictures("resources/items", {"ShoeRight-07-Sit", "c12-Sit"}), "items", "AssetsAtlas",
                   {"Cloth-c12-Sit", "Cloth-c12", "ShoeLeft-07"}),
             "resources/items");
        Pack(atlas(Source("resources/home-sprite"), "floors", "Floors", {"wood01", "stone"}),
             "resources/home-sprite");
        Pack(Source("asset/material").Json("Flash.material.json", {{"shader", "Sprites/HitFlash"}}),
             "asset/material");
        Pack(Source("sound/sfx").Wav("bell.wav"), "sound/sfx");
        Pack(Source("sound/music").Wav("bell.wav", 400), "sound/music");
        Pack(Source("sound/atm").Wav("wind.wav"), "sound/atm");
        // Has to follow the last Pack: a bundle packed later would be missing from the manifest
        // and so from the download below.
        Publish();
        // This is the base fixture's function that steps the set-up routine to its end, not a
        // gtest hook.
        EXPECT_TRUE(SetUp());
        const auto batch = RunBatch(ContentBundleManager::ManifestAllContentBundles());
        // The message prefers the manager's first recorded download error and falls back on the
        // batch's own.
        EXPECT_TRUE(batch.completed) << (ContentBundleManager::m_DownloadingErrors.empty()
                                             ? batch.error
                                             : ContentBundleManager::m_DownloadingErrors.begin()->second);
    }
    // Runs before the base destructor, so the loaders drop what they hold before the bundle
    // manager is reset.
    ~GameContentTest() override { ResetLoaders(); }

    static void ResetLoaders() {
        SpriteLoader::ResetForTesting();
        FurnitureActionLoader::Instance().ResetForTesting();
        QuestLoader::Instance().ResetForTesting();
    }
};

}  // namespace shelltest
