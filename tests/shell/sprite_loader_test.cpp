// The sprite loader against real bundles downloaded from the loopback store: each method's bundle, asset,
// cache and key, the avatar naming rules, and the entries that two methods share.
#include "shell/SpriteLoader.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/Resources.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/Texture2D.h"
#include "net/Domain/Enums/EnumNames.h"
#include "net/Domain/Environment/Crafting.h"
#include "shell/SpriteCache.h"
#include "tests/shell/GameContentFixture.h"

namespace {

using Domain::Enums::FurnitureItemType;
using Domain::Enums::ItemType;
using Domain::Enums::SkinType;
using Manager = ContentBundleManager;

// The loader is a singleton and keeps what it loads in shared caches, so results inside a test
// depend on which loads came before.
class SpriteLoaderTest : public shelltest::GameContentTest {
protected:
    SpriteLoader& loader = SpriteLoader::Instance();
};

// Fixes everything but the path and the level, the two values that make up an asset name: "Sword"
// at level 3 becomes "Sword-3".
Domain::Environment::CraftingLevelData Level(std::string path, int level) {
    return Domain::Environment::CraftingLevelData(1, level, 0, 0, 0, std::move(path), "", nullptr, true, 5);
}

TEST_F(SpriteLoaderTest, CachedSpritesComeFromTheirBundleUnderTheirKey) {
    // One row per method: what to call, the bundle and asset the sprite must come from, and the
    // key it must be cached under. The asset can differ from the argument, as with "Slime", which
    // loads "Slime_Quest".
    struct Row {
        const char* method;
        std::function<std::shared_ptr<engine::Sprite>(SpriteLoader&)> load;
        const char* bundle;
        const char* asset;
        const char* key;
    };
    const std::vector<Row> rows = {
        {"HomeListCreate", [](auto& l) { return l.LoadHomeListCreateThumbnail("cottage"); },
         "resources/home-list", "cottage", "cottage-list"},
        {"ConsumeIcon", [](auto& l) { return l.LoadConsumeIconThumbnail("apple"); }, "ui/consumes", "apple",
         "apple-consume-icon"},
        {"FishIcon", [](auto& l) { return l.LoadFishIconThumbnail("bass"); }, "ui/fishing", "bass",
         "bass-icon"},
        {"StatusIcon", [](auto& l) { return l.LoadStatusIcon("poison"); }, "ui/icons", "poison",
         "poison-ui-icon"},
        {"CraftingIcon", [](auto& l) { return l.LoadCraftingFurrnitureIconThumbnail("lamp"); }, "ui/crafting",
         "lamp", "lamp-icon"},
        {"Plant", [](auto& l) { return l.LoadPlantThumbnail("rose"); }, "asset/plants", "rose", "rose-plant"},
        {"QuestMobIcon", [](auto& l) { return l.LoadQuestMobIconThumbnail("Slime"); }, "ui/quest",
         "Slime_Quest", "Slime_Quest-icon"},
        {"LootSingle", [](auto& l) { return l.LoadLootItemSpriteSingle("coin"); }, "resources/mob", "coin",
         "coin-loot"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method);
        const auto sprite = row.load(loader);
        ASSERT_TRUE(sprite);
        // Both checks compare objects, not pictures: the loader must return the bundle's own
        // sprite, and the cache must hold that same sprite under the expected key.
        EXPECT_EQ(sprite, Manager::LoadSpriteFromContentBundle(row.bundle, row.asset));
        EXPECT_EQ(SpriteCache::Instance().Get(row.key), sprite);
    }

    // A bait of a fish's name shares its entry; so do a tutorial icon and a crafting icon of one path,
    // whichever came first.
    EXPECT_EQ(loader.LoadBaitIconThumbnail("bass"), loader.LoadFishIconThumbnail("bass"));
    // The tutorial bundle has its own "lamp", but the crafting row above already filled
    // "lamp-icon". The tutorial method finds that entry first and returns the crafting picture, so
    // the order of calls decides the result.
    const auto tutorialLamp = Manager::LoadSpriteFromContentBundle("ui/tutorial", "lamp");
    ASSERT_TRUE(tutorialLamp);
    EXPECT_NE(loader.LoadTutorialIconThumbnail("lamp"), tutorialLamp);
    EXPECT_EQ(loader.LoadTutorialIconThumbnail("lamp"), SpriteCache::Instance().Get("lamp-icon"));

    // A miss is cached as none and loads again; a destroyed sprite is a miss too.
    EXPECT_EQ(loader.LoadStatusIcon("nothing"), nullptr);
    // Destroys the sprite that the fish and bait loads share, then steps once before looking it
    // up.
    engine::Object::Destroy(SpriteCache::Instance().Get("bass-icon").get());
    scene.Step(1.0f / 60);
    EXPECT_EQ(SpriteCache::Instance().Get("bass-icon"), nullptr);
}

// Templates of plants, weapons, mounts and effects share one cache, so the suffix in each key
// keeps equal names apart: "lamp" becomes "lamp-furni-crafting" and "heal" becomes "heal-effect".
TEST_F(SpriteLoaderTest, CachedTemplatesComeFromTheirBundleUnderTheirKey) {
    struct Row {
        const char* method;
        std::function<engine::Template(SpriteLoader&)> load;
        const char* bundle;
        const char* asset;
        const char* key;
    };
    const std::vector<Row> rows = {
        {"PlantUI", [](auto& l) { return l.LoadPlantUIObjectThumbnail("rose"); }, "ui/plant-animation",
         "rose", "rose-ui-animation"},
        {"PlantOnPot", [](auto& l) { return l.LoadPlantObjectOnPotThumbnail("rose"); },
         "resources/pot-plants", "rose", "rose-pot"},
        {"CraftingFurniture", [](auto& l) { return l.LoadCraftingFurniture("lamp"); },
         "resources/home-actions", "lamp", "lamp-furni-crafting"},
        {"Effect", [](auto& l) { return l.LoadEffect("heal"); }, "effect/plus", "heal", "heal-effect"},
        {"Mount", [](auto& l) { return l.LoadMountObject("horse"); }, "resources/mount", "horse",
         "horse-mount"},
        {"CombatWeapon", [](auto& l) { return l.LoadAvatarCombatWeapon(Level("Sword", 3)); },
         "resources/weapon", "Sword-3", "Sword-3-weapon-avatar"},
        {"CombatShield", [](auto& l) { return l.LoadAvatarCombatShield(Level("Buckler", 1)); },
         "resources/weapon", "Buckler-1", "Buckler-1-shield-avatar"},
        {"WeaponByLevel", [](auto& l) { return l.LoadAvatarCombatWeaponByLevel(2); }, "resources/weapon",
         "Weapon_Combat-2", "Weapon_Combat-2-weapon-avatar"},
        {"ShieldByLevel", [](auto& l) { return l.LoadAvatarCombatShieldByLevel(2); }, "resources/weapon",
         "Shield_Combat-2", "Shield_Combat-2-shield-avatar"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method);
        const auto loaded = row.load(loader);
        ASSERT_TRUE(loaded);
        // Templates are compared by identity, which tells whether two handles stand for the same
        // loaded object.
        EXPECT_EQ(loaded.Identity(),
                  Manager::LoadTemplateFromContentBundle(row.bundle, row.asset).Identity());
        // Despite its name this lookup serves every row of the table, weapons and effects
        // included.
        EXPECT_EQ(loader.CachedPlantObject(row.key).Identity(), loaded.Identity());
    }
    // A missing asset gives an empty template that tests as false.
    EXPECT_FALSE(loader.LoadEffect("nothing"));
}

TEST_F(SpriteLoaderTest, AvatarItemsAndSkinsFollowTheNamingRules) {
    // The rules alone, including the forms that give no name.
    struct Rule {
        ItemType type;
        const char* name;
        bool sit;
        // Three separate names: the key used for the atlas and the cache, the name of the full
        // sprite, and the name of the texture. Each is empty when the rule gives no name.
        std::optional<std::string> key, full, texture;
    };
    using std::nullopt;
    // Left and right parts take the text after the dash: "shoe-07" as a left shoe gives
    // "ShoeLeft-07", while "shoe07" has no dash and gives no name. Clothes add "-Sit" to all three
    // names when seated, shoes to the texture alone. Seated left trousers have no name at all.
    for (const Rule& r : std::vector<Rule>{
             {ItemType::Cloth, "c12", true, "Cloth-c12-Sit", "c12-Sit", "c12-Sit"},
             {ItemType::Cloth, "c12", false, "Cloth-c12", "c12", "c12"},
             {ItemType::ShoeLeft, "shoe-07", false, "ShoeLeft-07", "ShoeLeft-07", "ShoeLeft-07"},
             {ItemType::ShoeRight, "shoe-07", true, "ShoeRight-07", "ShoeRight-07", "ShoeRight-07-Sit"},
             {ItemType::Shoe, "s3", true, "Shoe-s3", "s3", "s3-Sit"},
             {ItemType::PantsLeft, "pants-02", true, nullopt, nullopt, nullopt},
             {ItemType::PantsLeft, "pants-02", false, "PantsLeft-02", "PantsLeft-02", "PantsLeft-02"},
             {ItemType::ShoeLeft, "shoe07", false, nullopt, nullopt, nullopt},
         }) {
        SCOPED_TRACE(std::string(Domain::Enums::EnumName(r.type)) + " " + r.name + (r.sit ? " seated" : ""));
        EXPECT_EQ(SpriteLoader::ItemKey(r.type, r.name, r.sit), r.key);
        EXPECT_EQ(SpriteLoader::FullItemName(r.type, r.name, r.sit), r.full);
        EXPECT_EQ(SpriteLoader::TextureItemName(r.type, r.name, r.sit), r.texture);
    }
    EXPECT_EQ(SpriteLoader::SkinName(SkinType::HandLeft, "skin01", true), "HandLeft-skin01-Sit");

    // Through the bundles: the item atlas, the skin atlas and the uncached loads.
    SpriteCache& cache = SpriteCache::Instance();
    // Without a name the method returns null before it loads the item atlas, which the next check
    // relies on.
    EXPECT_EQ(loader.LoadAvatarItem(ItemType::PantsLeft, "pants-02", true), nullptr);
    EXPECT_FALSE(cache.SpriteAtlas());  // no cache touched
    const auto cloth = loader.LoadAvatarItem(ItemType::Cloth, "c12", true);
    ASSERT_TRUE(cloth);
    // Inside the atlas the sprite carries the full key as its name, item type included.
    EXPECT_EQ(cloth->Name(), "Cloth-c12-Sit");
    EXPECT_EQ(cache.Get("Cloth-c12-Sit"), cloth);
    const auto shoe = loader.LoadAvatarItem(ItemType::ShoeLeft, "shoe-07", false);
    ASSERT_TRUE(shoe);
    EXPECT_EQ(cache.Get("ShoeLeft-07"), shoe);
    const auto skin = loader.LoadAvatarSkin(SkinType::HandLeft, "skin01", true);
    ASSERT_TRUE(skin);
    EXPECT_EQ(cache.Get("HandLeft-skin01-Sit"), skin);
    const auto texture = loader.LoadTextureOfAvatarItem(ItemType::ShoeRight, "shoe-07", true);
    // The seated right shoe uses the "-Sit" texture, although its key and sprite name are the same
    // seated or standing.
    EXPECT_EQ(texture, Manager::LoadTexture2DFromContentBundle("resources/items", "ShoeRight-07-Sit"));
    EXPECT_TRUE(texture);
    // The full sprite lies in the bundle under the plain name "c12-Sit", without the type prefix
    // that the atlas uses.
    EXPECT_EQ(loader.LoadAvatarItemFull(ItemType::Cloth, "c12", true),
              Manager::LoadSpriteFromContentBundle("resources/items", "c12-Sit"));
    EXPECT_TRUE(loader.LoadAvatarSkinFull(SkinType::HandLeft, "skin01", false));
    EXPECT_TRUE(loader.LoadTextureOfAvatarSkin(SkinType::HandLeft, "skin01", false));

    // Clear drops the item atlas and the picks but keeps the skin atlas.
    const auto* skinAtlas = &*cache.SkinSpriteAtlas();
    cache.Clear();
    EXPECT_FALSE(cache.SpriteAtlas());
    // After Clear the item atlas has to be loaded again, and it must yield the very sprite handed
    // out before.
    EXPECT_EQ(loader.LoadAvatarItem(ItemType::Cloth, "c12", true), cloth);
    EXPECT_TRUE(cache.SpriteAtlas());
    EXPECT_EQ(loader.LoadAvatarSkin(SkinType::HandLeft, "skin01", true), skin);
    EXPECT_EQ(&*cache.SkinSpriteAtlas(), skinAtlas);
}

TEST_F(SpriteLoaderTest, FurnitureAndLootPicturesComeFromNamedAtlases) {
    // The path splits into atlas and sprite: "floors/wood01" reads "wood01" from the atlas
    // "floors". The cache key is built from the furniture type and the sprite name, giving
    // "FLOOR-wood01".
    const auto wood = loader.LoadFurnitureItem(FurnitureItemType::FLOOR, "floors/wood01");
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood->Name(), "wood01");
    EXPECT_EQ(FurnitureCache::Instance().Get("FLOOR-wood01"), wood);
    ASSERT_TRUE(FurnitureCache::Instance().GetSpriteAtlas("floors"));
    // The first part of the path picks the atlas and the last the sprite. The part between them
    // plays no role.
    EXPECT_EQ(loader.LoadFurnitureItem(FurnitureItemType::FLOOR, "floors/any/stone")->Name(), "stone");
    // A path without a slash names no atlas and gives null, even though "FLOOR-wood01" is in the
    // cache by now.
    EXPECT_EQ(loader.LoadFurnitureItem(FurnitureItemType::FLOOR, "wood01"), nullptr);
    // The key names the sprite, not its atlas.
    EXPECT_EQ(loader.LoadFurnitureItem(FurnitureItemType::FLOOR, "walls/wood01"), wood);
    EXPECT_EQ(loader.LoadFurnitureItem(FurnitureItemType::FLOOR, "walls/brick"), nullptr);
    EXPECT_FALSE(FurnitureCache::Instance().GetSpriteAtlas("walls"));  // no atlas: nothing kept

    // A bundle's sprite names are unique, so the two loot atlases of one bundle hold different names.
    const auto trim = loader.LoadLootItemSpriteTrim("ruby");
    const auto outline = loader.LoadLootItemSpriteOutline("gem");
    ASSERT_TRUE(trim && outline);
    EXPECT_EQ(MobAndLootCache::Instance().Get("loot-trim-ruby"), trim);
    EXPECT_EQ(MobAndLootCache::Instance().Get("loot-gem"), outline);
    EXPECT_EQ(loader.LoadLootItemSpriteTrim("gem"), nullptr);  // not in the trimmed atlas
    ASSERT_TRUE(MobAndLootCache::Instance().GetSpriteAtlas("LootAtlas"));
    // A single sprite shows that the two loot atlases were not merged under this name.
    EXPECT_EQ(MobAndLootCache::Instance().GetSpriteAtlas("LootAtlas")->size(), 1u);

    EXPECT_EQ(loader.LoadMaterialAsset("Flash")->shaderName(), "Sprites/HitFlash");
}

TEST_F(SpriteLoaderTest, EmojiBannerAndTheAsynchronousFurnitureTemplate) {
    auto emojis = std::make_shared<engine::SpriteAtlas>("EmojisAtlas");
    auto smile = engine::Sprite::Create({0, 0, 4, 4}, {0, 0});
    // The loader asks the atlas for a sprite by name, so the sprite needs its name set.
    smile->SetName("smile");
    emojis->Add(smile);
    // These assets come from the engine's resources and not from a bundle, so the test registers
    // them itself and must unregister them afterwards.
    engine::Resources::Register("Icon/Emoji/EmojisAtlas", emojis);
    engine::Resources::Register("Banner/Spring", smile);
    EXPECT_EQ(loader.LoadEmojiIcon("smile"), smile);
    EXPECT_EQ(loader.LoadEmojiIcon("frown"), nullptr);
    EXPECT_EQ(loader.LoadBannerSprite("Banner/Spring"), smile);
    engine::Resources::Unregister("Icon/Emoji/EmojisAtlas");
    engine::Resources::Unregister("Banner/Spring");

    // Collects every call of the action, so the count shows that it ran exactly once.
    std::vector<engine::Template> got;
    auto handle = loader.ProcessLoadFurnitureObjectWithAction(*host, "sofa",
                                                              [&](engine::Template t) { got.push_back(t); });
    // The template arrives through a routine on the host object, so the scene has to be stepped
    // until the handle stops running. The size assertion below then guards the access to the first
    // element.
    EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return !handle.IsRunning(); }));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Identity(), Manager::LoadTemplateFromContentBundle("resources/home", "sofa").Identity());
}

}  // namespace
