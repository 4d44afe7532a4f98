// The placeholder content: every name the built loaders ask for is in the asset list, the generated set
// downloads and opens through the bundle manager from a loopback store and serves each loader, its
// pictures decode as drawn, its description matches its files, and a faulty list is refused by name.
#include "tools/content/ContentSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "characters/CharacterAnimatorController.h"
#include "characters/NPCMonsterController.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/Tile.h"
#include "foundation/BgmData.h"
#include "foundation/CommonSoundType.h"
#include "foundation/SoundPlayer.h"
#include "net/Domain/Enums/EnumNames.h"
#include "net/Domain/Plants/PotModel.h"
#include "shell/BundleLoader.h"
#include "shell/FurnitureActionLoader.h"
#include "shell/MusicSoundLoader.h"
#include "shell/QuestLoader.h"
#include "shell/SpriteLoader.h"
#include "tests/shell/ContentStoreFixture.h"
#include "tools/content/PixelArt.h"
#include "world/GiftObject.h"
#include "world/WorldObject.h"
#include "world/effects/FishBehaviour.h"
#include "world/effects/LootObjectView.h"
#include "world/page/WorldEditorScripts.h"

namespace {

namespace fs = std::filesystem;
using Domain::Enums::FurnitureItemType;
using Domain::Enums::ItemType;
using Domain::Enums::SkinType;
using Manager = ContentBundleManager;

// The path starts from QM_SOURCE_DIR. When that is not set it is taken from the current directory,
// so the tests then have to be started in the source root.
fs::path ListFile() {
    const char* source = std::getenv("QM_SOURCE_DIR");
    return fs::path(source ? source : ".") / "tools/content/assets.json";
}

// Read once, on the first call, and shared by the tests as const. A test that needs a different
// list copies source() and parses the changed copy. If reading throws, the static stays unmade and
// the next call tries again.
const content::AssetList& List() {
    static const content::AssetList list = content::AssetList::Read(ListFile());
    return list;
}

// One name a loader asks for: the asset (or, with an atlas, the sprite picked from that atlas) in the
// bundle, and the loader's own call, which must find it once the content is open.
struct Ask {
    std::string what;
    std::string bundle;
    std::string asset;
    // Empty when the asset stands in the bundle by itself. Otherwise it names an atlas in the same
    // bundle, and asset is the sprite inside it.
    std::string atlas;
    // Run only after the bundles are open, long after Asks has returned, so the lambdas must hold
    // copies of what they need. It is null in the entries of AsyncAsks.
    std::function<bool()> load;
};

// The demo world's names: the local stack's world and starter avatar use these.
constexpr SkinType kSkinTypes[] = {SkinType::Head,     SkinType::Body,      SkinType::LegLeft,
                                   SkinType::LegRight, SkinType::FootLeft,  SkinType::FootRight,
                                   SkinType::HandLeft, SkinType::HandRight, SkinType::GhostTail};
// Asks puts each pair through three naming functions of SpriteLoader, standing and seated. Left
// and right pieces have entries of their own, with one resource name for both sides.
const std::pair<ItemType, std::string> kItems[] = {
    {ItemType::Cloth, "Shirt"},        {ItemType::Pants, "Jeans"},        {ItemType::Hair, "Short"},
    {ItemType::Eye, "Round"},          {ItemType::Mouth, "Smile"},        {ItemType::Hat, "Cap"},
    {ItemType::Shoe, "Sneaker"},       {ItemType::ShoeLeft, "shoe-01"},   {ItemType::ShoeRight, "shoe-01"},
    {ItemType::PantsLeft, "jeans-01"}, {ItemType::PantsRight, "jeans-01"}};
const std::string kFurniture[] = {"Chair", "Teleporter", "Lamp", "Ladder", "Door"};
// The five furniture names are here too, because each is asked for as a tile in resources/home and
// as an action object in resources/home-actions.
const std::string kTiles[] = {"Chair", "Teleporter", "Lamp",       "Ladder",    "Table",
                              "Door",  "Floor_Wood", "Wall_Brick", "Fish_Carp", "Background_Sky"};

// The loaders return various types. The static_cast also reaches an explicit operator bool, such
// as that of shared_ptr, which a plain return in a function giving bool would not.
template <class T>
bool Found(const T& value) {
    return static_cast<bool>(value);
}

SpriteLoader& Sprites() {
    return SpriteLoader::Instance();
}

// Building the list loads nothing, so the list test can use it with no content open. Each lambda
// fetches its loader when it runs, not when it is made, and so gets the one in use after the
// fixture's reset.
std::vector<Ask> Asks() {
    // The asset is the name in the bundle, which is not always the name passed to the loader:
    // Slime becomes Slime_Quest for the quest icon, and Furniture/Chair is split into the atlas
    // Furniture and the sprite Chair. Slimeball is asked for twice from one bundle, once as a
    // picture of its own and once out of LootAtlas.
    std::vector<Ask> asks = {
        {"home list", "resources/home-list", "Home_Small", "",
         [] { return Found(Sprites().LoadHomeListCreateThumbnail("Home_Small")); }},
        {"consume icon", "ui/consumes", "Apple", "",
         [] { return Found(Sprites().LoadConsumeIconThumbnail("Apple")); }},
        {"fish icon", "ui/fishing", "Fish_Carp", "",
         [] { return Found(Sprites().LoadFishIconThumbnail("Fish_Carp")); }},
        {"bait icon", "ui/fishing", "Bait_Worm", "",
         [] { return Found(Sprites().LoadBaitIconThumbnail("Bait_Worm")); }},
        {"status icon", "ui/icons", "Coin", "", [] { return Found(Sprites().LoadStatusIcon("Coin")); }},
        {"crafting icon", "ui/crafting", "Workbench", "",
         [] { return Found(Sprites().LoadCraftingFurrnitureIconThumbnail("Workbench")); }},
        {"tutorial icon", "ui/tutorial", "Tutorial_Move", "",
         [] { return Found(Sprites().LoadTutorialIconThumbnail("Tutorial_Move")); }},
        {"quest mob icon", "ui/quest", "Slime_Quest", "",
         [] { return Found(Sprites().LoadQuestMobIconThumbnail("Slime")); }},
        {"loot", "resources/mob", "Slimeball", "",
         [] { return Found(Sprites().LoadLootItemSpriteSingle("Slimeball")); }},
        {"loot outline", "resources/mob", "Slimeball.outline", "LootOutlineAtlas",
         [] { return Found(Sprites().LoadLootItemSpriteOutline("Slimeball.outline")); }},
        {"loot trim", "resources/mob", "Slimeball", "LootAtlas",
         [] { return Found(Sprites().LoadLootItemSpriteTrim("Slimeball")); }},
        {"crafting furniture", "resources/home-actions", "Workbench", "",
         [] { return Found(Sprites().LoadCraftingFurniture("Workbench")); }},
        {"effect", "effect/plus", "Sparkle", "", [] { return Found(Sprites().LoadEffect("Sparkle")); }},
        {"mount", "resources/mount", "Broom", "", [] { return Found(Sprites().LoadMountObject("Broom")); }},
        {"furniture thumbnail", "resources/home-sprite", "Chair", "Furniture",
         [] { return Found(Sprites().LoadFurnitureItem(FurnitureItemType::SEATING, "Furniture/Chair")); }},
        {"material", "asset/material", "Outline", "",
         [] { return Found(Sprites().LoadMaterialAsset("Outline")); }},
        {"monster", "resources/mob", "Slime", "",
         [] { return Found(QuestLoader::Instance().LoadMonsterTemplates("Slime")); }},
        {"forest monster", "resources/mob", "Mob0001", "",
         [] { return Found(QuestLoader::Instance().LoadMonsterTemplates("Mob0001")); }},
        {"forest boss", "resources/mob", "MobBoss0001", "",
         [] { return Found(QuestLoader::Instance().LoadMonsterTemplates("MobBoss0001")); }},
        {"avatar effect", "ui/avatar", "Glow", "",
         [] { return Found(QuestLoader::Instance().LoadAvatarEffectUITemplates("Glow")); }},
        {"avatar effect render", "effect/avatar", "Glow", "",
         [] { return Found(QuestLoader::Instance().LoadAvatarEffectRenderTemplates("Glow")); }},
        {"atmosphere", "sound/atm", "Town_Wind", "",
         [] { return Found(MusicSoundLoader::LoadATMAudioClip("Town_Wind")); }},
        {"music", "sound/music", "Town_Theme", "",
         [] { return Found(MusicSoundLoader::LoadMusicAudioClip("Town_Theme")); }},
    };
    // Gives Weapon_Combat-1 to Weapon_Combat-3, and the shields likewise. The level is captured by
    // value, as the loop variable is gone when the load runs.
    for (int level = 1; level <= 3; ++level) {
        asks.push_back({"combat weapon", "resources/weapon", "Weapon_Combat-" + std::to_string(level), "",
                        [level] { return Found(Sprites().LoadAvatarCombatWeaponByLevel(level)); }});
        asks.push_back({"combat shield", "resources/weapon", "Shield_Combat-" + std::to_string(level), "",
                        [level] { return Found(Sprites().LoadAvatarCombatShieldByLevel(level)); }});
    }
    for (const auto& name : kFurniture) {
        asks.push_back({"furniture action", "resources/home-actions", name, "", [name] {
                            return Found(FurnitureActionLoader::Instance().LoadFurnitureObject(name));
                        }});
    }
    for (const auto& name : kTiles) {
        asks.push_back({"tile", "resources/home", name, "",
                        [name] { return Found(BundleLoader::Instance().LoadTileBase(name)); }});
    }
    // Effect sounds are named by their kind; None plays nothing.
    for (int i = 0; !Sound::ToString(static_cast<Sound::CommonSoundType>(i)).empty(); ++i) {
        // The loop has no fixed end: it counts from 0 until ToString has no name for the number. A
        // new kind is therefore picked up by itself, as long as the values follow one another;
        // after a gap the rest would go unchecked.
        const auto type = static_cast<Sound::CommonSoundType>(i);
        if (type == Sound::CommonSoundType::None) continue;
        asks.push_back({"effect sound", "sound/sfx", std::string(Sound::ToString(type)), "",
                        [type] { return Found(Sound::SFXLoadData{type}.AudioClip()); }});
    }
    // The music groups by their MusicIndex names: each track's clip is there; the wharf's group is empty.
    for (int i = 0; !Sound::ToString(static_cast<Sound::MusicIndex>(i)).empty(); ++i) {
        const auto index = static_cast<Sound::MusicIndex>(i);
        const std::string name(Sound::ToString(index));
        asks.push_back({"music group", "sound/bgmdata", name, "", [name, index] {
                            const auto group = MusicSoundLoader::LoadBgmDataGroup(name);
                            if (!group) return false;
                            // This one group must exist and be empty, so an empty list is a pass
                            // here and a failure for every other index.
                            if (index == Sound::MusicIndex::NO_BACKGROUND_MUSIC)
                                return group->BgmDatas.empty();
                            // all_of is true for an empty range, so emptiness has to be ruled out
                            // first. A null track fails before its clip is read.
                            return !group->BgmDatas.empty() &&
                                   std::all_of(group->BgmDatas.begin(), group->BgmDatas.end(),
                                               [](const auto& track) { return track && track->AudioClip(); });
                        }});
    }
    // The bundle of the music groups also holds single tracks. This one must be marked as
    // atmosphere, besides having its clip.
    asks.push_back({"ambience track", "sound/bgmdata", "Town_Wind", "", [] {
                        const auto track = MusicSoundLoader::LoadBgmData("Town_Wind");
                        return track && track->IsAtmosphere && track->AudioClip();
                    }});
    // A common plant through every growth level, and the dead plant.
    auto plant =
        std::make_shared<PlantModel>(1, "Carrot", "Carrot", 0, google::protobuf::Timestamp(), ::COMMON);
    for (int level = 1; level <= 10; ++level) {
        // A new pot for each level, because the lambdas use the pot when they run and not when
        // they are made. With one shared pot they would all load level 10.
        auto pot = std::make_shared<PotModel>(1);
        pot->CurrentPlant = plant;
        pot->PotGrowLevel = level;
        const std::string name = pot->PlantPathByLevel();
        asks.push_back(
            {"plant", "asset/plants", name, "", [pot] { return Found(pot->CurrentPlantSpriteWithLevel()); }});
        asks.push_back({"plant on pot", "resources/pot-plants", name, "",
                        [pot] { return Found(pot->CurrentPlantActionObjectWithLevel()); }});
        asks.push_back({"plant in window", "ui/plant-animation", name, "",
                        [pot] { return Found(pot->CurrentPlantUIObjectWithLevel()); }});
    }
    auto dead = std::make_shared<PotModel>(1);
    asks.push_back({"dead plant", "asset/plants", std::string(PotModel::PLANT_DIE_PICTURE), "",
                    [dead] { return Found(dead->CurrentPlantDie()); }});
    // The avatar: every skin part and every demo item, standing and seated, by each of the three roads.
    for (const SkinType type : kSkinTypes) {
        // Nine parts in two poses by three roads give 54 entries. The roads are the sprite in
        // SkinAtlas, the single sprite and its texture; the last two share bundle and asset name
        // and differ only in the call.
        for (const bool sit : {false, true}) {
            const std::string name = SpriteLoader::SkinName(type, "Default", sit);
            asks.push_back({"skin", "resources/skin", name, "SkinAtlas",
                            [type, sit] { return Found(Sprites().LoadAvatarSkin(type, "Default", sit)); }});
            asks.push_back({"skin full", "resources/skin", name, "", [type, sit] {
                                return Found(Sprites().LoadAvatarSkinFull(type, "Default", sit));
                            }});
            asks.push_back({"skin texture", "resources/skin", name, "", [type, sit] {
                                return Found(Sprites().LoadTextureOfAvatarSkin(type, "Default", sit));
                            }});
        }
    }
    for (const auto& [type, resource] : kItems) {
        for (const bool sit : {false, true}) {
            const ItemType t = type;
            const std::string r = resource;
            // Each naming function may return nothing for an item and pose; then there is nothing
            // to ask for and no entry is made. Taking the names from the loader's own functions
            // keeps this list in step with them.
            if (const auto key = SpriteLoader::ItemKey(t, r, sit)) {
                asks.push_back({"item", "resources/items", *key, "AssetsAtlas",
                                [t, r, sit] { return Found(Sprites().LoadAvatarItem(t, r, sit)); }});
            }
            if (const auto full = SpriteLoader::FullItemName(t, r, sit)) {
                asks.push_back({"item full", "resources/items", *full, "",
                                [t, r, sit] { return Found(Sprites().LoadAvatarItemFull(t, r, sit)); }});
            }
            if (const auto texture = SpriteLoader::TextureItemName(t, r, sit)) {
                asks.push_back({"item texture", "resources/items", *texture, "",
                                [t, r, sit] { return Found(Sprites().LoadTextureOfAvatarItem(t, r, sit)); }});
            }
        }
    }
    return asks;
}

// The loads that run as routines on a component and hand their template to a callback.
struct AsyncAsk {
    // Its load is null here, and calling an empty std::function throws, so these entries are used
    // for their names and the loading goes through start.
    Ask ask;
    // Starts the routine on the given component and returns its handle; the template arrives
    // through the callback, not through the return value.
    std::function<engine::RoutineHandle(engine::Component&, std::function<void(engine::Template)>)> start;
};

// The fish loader is given Fish_Carp and has to find Fish_Carp-Moving. Teleporter is also in Asks,
// by the direct road, so the same asset is loaded both ways.
std::vector<AsyncAsk> AsyncAsks() {
    return {
        {{"fish action", "resources/fish-action", "Fish_Carp-Moving", "", nullptr},
         [](engine::Component& host, std::function<void(engine::Template)> done) {
             return FurnitureActionLoader::Instance().ProcessLoadFurnitureObjectTypeFish(host, "Fish_Carp",
                                                                                         std::move(done));
         }},
        {{"furniture action", "resources/home-actions", "Teleporter", "", nullptr},
         [](engine::Component& host, std::function<void(engine::Template)> done) {
             return FurnitureActionLoader::Instance().ProcessLoadFurnitureObjectWithAction(host, "Teleporter",
                                                                                           std::move(done));
         }},
    };
}

// Gives, for example, loot trim: "Slimeball" in atlas "LootAtlas" of bundle "resources/mob"; the
// atlas part is left out when there is none.
std::string Describe(const Ask& ask) {
    return ask.what + ": \"" + ask.asset + "\"" +
           (ask.atlas.empty() ? "" : " in atlas \"" + ask.atlas + "\"") + " of bundle \"" + ask.bundle + "\"";
}

// Compares names against the list alone, with no bundle built or opened. The checks do not stop at
// the first failure, so one run reports every missing name.
TEST(ContentListTest, HoldsEveryNameTheLoadersAskFor) {
    const auto& list = List();
    auto asks = Asks();
    for (const auto& async : AsyncAsks()) asks.push_back(async.ask);
    for (const Ask& ask : asks) {
        const bool listed = ask.atlas.empty() ? list.Has(ask.bundle, ask.asset)
                                              : list.HasInAtlas(ask.bundle, ask.atlas, ask.asset);
        EXPECT_TRUE(listed) << Describe(ask) << " is missing from " << ListFile();
    }
    // Every material names a shader the drawing path knows, or the bundle manager warns about it.
    for (const auto& group : list.source()["bundles"]["asset/material"]["materials"]) {
        const std::string shader = group["shader"];
        EXPECT_TRUE(shader == engine::shaders::kDefault || shader == engine::shaders::kGreyscale ||
                    shader == engine::shaders::kHitFlash || shader == engine::shaders::kGradient)
            << shader;
    }
}

class PackedContentTest : public shelltest::ContentStoreTest {
protected:
    // SpriteLoader is one shared instance, so it is reset on both sides: sprites from another
    // test's content must not answer here, nor these later on. The destructor's body runs before
    // that of the base class, so the reset comes while the store fixture still exists.
    PackedContentTest() { SpriteLoader::ResetForTesting(); }
    ~PackedContentTest() override { SpriteLoader::ResetForTesting(); }
};

// The order matters: the set is written and then served, the store address goes into the config
// before the services start, and the template types are registered before the bundles are opened.
// The loads come last, as they need the bundles in place.
TEST_F(PackedContentTest, DownloadsThroughTheBundleManagerAndServesEveryLoader) {
    const fs::path out = temp.Path() / "content";
    const auto set = content::Generate(List(), out);

    // The description matches the files it names.
    std::ifstream described(out / "content-set.json");
    const auto json = nlohmann::json::parse(described);
    EXPECT_EQ(json, set.ToJson());
    std::uintmax_t bytes = 0;
    // The store path is the file's path under the files folder with a slash in front, for example
    // /Linux/resources/skin for Linux/resources/skin.
    for (const auto& [storePath, file] : set.files) {
        ASSERT_TRUE(fs::is_regular_file(out / "files" / file)) << file;
        EXPECT_EQ(storePath, "/" + file);
        bytes += fs::file_size(out / "files" / file);
    }
    EXPECT_EQ(set.files.size(), List().BundleNames().size() + 1);  // and the manifest bundle
    // The size is kept as text, in units of 1024 x 1024 bytes; the margin of 0.001, about 1 KB,
    // leaves room for rounding.
    EXPECT_NEAR(std::stod(set.sizeMegabytes), static_cast<double>(bytes) / (1024 * 1024), 0.001);

    server.ServeFolder(out / "files");
    config.ContentStore = server.Url("/");
    store = &services::Registry::StartRecording(config).Store;
    // The templates carry the game's own components, as the client registers them at start-up.
    GiftObject::RegisterTemplateType();
    WorldEditorScripts::RegisterTemplateType();
    FishBehaviour::RegisterTemplateType();
    CharacterAnimatorController::RegisterTemplateType();
    ASSERT_TRUE(SetUp());
    auto names = Manager::ManifestAllContentBundles();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, List().BundleNames());
    const auto batch = RunBatch(names);
    ASSERT_TRUE(batch.completed) << batch.error;
    // The count includes the manifest bundle, which is not among the names in the batch.
    EXPECT_EQ(Manager::TotalContentBundleLoaded(), static_cast<int>(set.files.size()));

    for (const Ask& ask : Asks()) EXPECT_TRUE(ask.load()) << Describe(ask) << " does not load";
    for (const auto& async : AsyncAsks()) {
        // The callback owns a share of the flag, so it may still run after this pass of the loop
        // is over, for instance when StepUntil gives up first. The flag starts false, so a
        // callback that never comes counts as a failed load.
        auto loaded = std::make_shared<bool>(false);
        const auto handle =
            async.start(*host, [loaded](engine::Template t) { *loaded = static_cast<bool>(t); });
        EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return !handle.IsRunning(); }));
        EXPECT_TRUE(*loaded) << Describe(async.ask) << " does not load";
    }

    // Pictures decode at their kind's size and pivot, filled in their colour inside a darker outline.
    const auto body = Manager::LoadSpriteFromContentBundle("resources/skin", "Body-Default");
    ASSERT_TRUE(body);
    // Layers of one body part are flattened over the same 80 x 80 region, so every part sheet has that size.
    EXPECT_EQ(body->rect().width, 80);
    EXPECT_EQ(body->rect().height, 80);
    EXPECT_FLOAT_EQ(body->pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(body->pivot().y, 0.5f);
    const engine::Texture2D& skin = *body->texture();
    // The body piece is drawn in its own part of the shared region, the rest left clear.
    bool drawn = false;
    for (int y = 0; y < 80 && !drawn; ++y)
        for (int x = 0; x < 80 && !drawn; ++x) drawn = skin.GetPixel(x, y).a > 0;
    EXPECT_TRUE(drawn);
    EXPECT_EQ(skin.GetPixel(0, 79).a, 0);  // round the head the picture is clear
    const auto tile = BundleLoader::Instance().LoadTileBase("Floor_Wood");
    ASSERT_TRUE(tile && tile->sprite);
    EXPECT_EQ(tile->sprite->rect().width, 4);  // one cell of the home grid
    EXPECT_FLOAT_EQ(tile->sprite->pivot().x, 0.0f);
    const auto clip = Manager::LoadAudioClipFromContentBundle("sound/sfx", "Se_Common_0001");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.2f, 0.01f);

    // Templates with components of their own carry them, with their fields and child nodes.
    auto made = [&](const char* bundle, const char* name) {
        // A template that did not load gives null here, so the check after each call reports it
        // and Instantiate is not called with nothing.
        const auto templ = Manager::LoadTemplateFromContentBundle(bundle, name);
        return templ ? scene.Instantiate(templ) : nullptr;
    };
    engine::GameObject* lamp = made("resources/home-actions", "Lamp");
    ASSERT_TRUE(lamp);
    const auto* light = lamp->GetComponent<WorldObject>();
    ASSERT_TRUE(light);
    EXPECT_EQ(light->_objectActionType, Domain::World::ObjectActionType::Light);
    // The reference must point to the renderer on this new instance, not to one left behind in the
    // template.
    EXPECT_EQ(light->_spriteRenderer.Get(), lamp->GetComponent<engine::SpriteRenderer>());
    EXPECT_EQ(light->_spriteLightAnimation.size(), 2u);
    engine::GameObject* pot = made("resources/home-actions", "Pot");
    ASSERT_TRUE(pot && pot->GetComponent<WorldObject>());
    // The plant is drawn by a child node, so this shows that a reference to another node survives
    // packing and instantiation.
    EXPECT_EQ(pot->GetComponent<WorldObject>()->_plantSpriteRenderer->gameObject()->Name(), "Plant");
    engine::GameObject* gift = made("resources/home-actions", "GiftBox");
    ASSERT_TRUE(gift && gift->GetComponent<GiftObject>());
    EXPECT_TRUE(gift->GetComponent<GiftObject>()->_spriteRenderer);
    engine::GameObject* slime = made("resources/mob", "Slime");
    EXPECT_TRUE(slime && slime->GetComponent<NPCMonsterController>());
    // A forest monster wakes with its hit-point display and plays its walk once bound.
    engine::GameObject* bramble = made("resources/mob", "Mob0001");
    ASSERT_TRUE(bramble);
    auto* monster = bramble->GetComponent<NPCMonsterController>();
    ASSERT_TRUE(monster);
    EXPECT_TRUE(monster->_imageHpFill && monster->_textHpView && monster->_textLv &&
                monster->_hpTextTemplate);
    EXPECT_TRUE(monster->NPCMonsterAnimationController() && monster->NPCMonsterAnimationController()->_hpBar);
    ASSERT_EQ(monster->_monsterAnimator.Get(), bramble->GetComponent<engine::Animator>());
    // The walk has to start within Bind itself, as no frame is run before the state name is read.
    monster->Bind(Domain::NPCMonster::MonsterState(
                      1, Domain::NPCMonster::Monster(1, "Bramble", "Mob0001", 1, 10, 2, 0.3f), 10, {1, 0},
                      Domain::Enums::AvatarDirection::Right, 0, false),
                  nullptr);
    EXPECT_EQ(monster->_monsterAnimator->GetCurrentStateName(), "Monster0001_Moving");
    EXPECT_EQ(monster->_textLv->text(), "Bramble");
    engine::GameObject* boss = made("resources/mob", "MobBoss0001");
    ASSERT_TRUE(boss && boss->GetComponent<NPCMonsterAnimationController>());
    EXPECT_TRUE(boss->GetComponent<NPCMonsterAnimationController>()->_haveSkill);
    EXPECT_TRUE(boss->GetComponent<NPCMonsterAnimationController>()->_skillSrcPosition);
    // The aquarium's fish swims by its kind, drawn by the template's own sprite.
    engine::GameObject* carp = made("resources/fish-action", "Fish_Carp-Moving");
    ASSERT_TRUE(carp && carp->GetComponent<FishBehaviour>());
    EXPECT_EQ(carp->GetComponent<FishBehaviour>()->FishType(), FISH_TYPE::MOVING_AROUND);
}

TEST(ContentSetTest, TheSameListPacksTheSameBytesAndAChangedListAnotherDigest) {
    testing_support::TempFolder temp;
    const auto first = content::Generate(List(), temp.Path() / "a");
    // A separate folder, so the second set is written from nothing and cannot simply reuse the
    // first.
    const auto second = content::Generate(List(), temp.Path() / "b");
    EXPECT_EQ(first.digest, second.digest);
    EXPECT_EQ(testsupport::ReadBytes(temp.Path() / "a/files/Linux/resources/skin"),
              testsupport::ReadBytes(temp.Path() / "b/files/Linux/resources/skin"));

    auto changed = List().source();
    // Works on a copy, as the list is shared. One more name in an existing group changes the
    // content of ui/icons and adds no bundle, so the digest changes while the map of paths stays
    // the same.
    changed["bundles"]["ui/icons"]["pictures"][0]["names"].push_back("Moon");
    const auto third = content::Generate(content::AssetList::Parse(changed), temp.Path() / "a");
    EXPECT_NE(third.digest, first.digest);
    EXPECT_EQ(third.files, first.files);
    // No partly written description may be left behind once Generate has returned.
    EXPECT_FALSE(fs::exists(temp.Path() / "a/content-set.json.part"));
}

TEST(ContentSetTest, AFaultyListIsRefusedByName) {
    const nlohmann::json kind = {{"size", {8, 8}}, {"colour", "#102030"}};
    // Builds a whole list around the one part that is wrong. When no kinds are given, the valid
    // kind icon is filled in, so a case about a bundle is not refused for its kinds.
    auto with = [&kind](nlohmann::json bundle, nlohmann::json kinds = nullptr) {
        return nlohmann::json{{"kinds", kinds.is_null() ? nlohmann::json{{"icon", kind}} : kinds},
                              {"bundles", {{"ui/icons", std::move(bundle)}}}};
    };
    // In this JSON library, braces whose entries are all pairs beginning with a string become an
    // object, not an array. The last row relies on it: its components value is an object with type
    // X where a list is expected.
    const struct {
        const char* name;
        nlohmann::json list;
        // A piece the error text must contain. It names the wrong value, the field or the expected
        // form, so a refusal for some other reason does not pass.
        const char* message;
    } cases[] = {
        {"no bundles", nlohmann::json::object(), "\"bundles\""},
        {"unknown kind", with({{"pictures", {{{"kind", "moon"}, {"names", {"a"}}}}}}), "no kind \"moon\""},
        {"listed twice", with({{"pictures", {{{"kind", "icon"}, {"names", {"a", "a"}}}}}}),
         "\"a\" is listed twice"},
        {"bad colour", with({}, {{"icon", {{"size", {8, 8}}, {"colour", "red"}}}}), "#rrggbb"},
        {"bad size", with({}, {{"icon", {{"size", {0, 8}}, {"colour", "#102030"}}}}), "\"size\""},
        {"a group's bad colour",
         with({{"pictures", {{{"kind", "icon"}, {"colour", "blue"}, {"names", {"a"}}}}}}), "#rrggbb"},
        {"a group's bad pivot", with({{"tiles", {{{"kind", "icon"}, {"pivot", {0}}, {"names", {"a"}}}}}}),
         "\"pivot\""},
        {"data without a type", with({{"data", {{{"names", {"a"}}}}}}), "\"type\""},
        {"components not a list",
         with({{"templates", {{{"kind", "icon"}, {"names", {"a"}}, {"components", {{"type", "X"}}}}}}}),
         "\"components\""},
    };
    for (const auto& c : cases) {
        try {
            content::AssetList::Parse(c.list);
            // ADD_FAILURE lets the remaining cases run. Only ContentSetError is caught, so an
            // exception of another type fails the test.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const content::ContentSetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(PixelArtTest, LabelsFitInsideTheOutlineOrAreLeftOut) {
    // The red of 200 out of 255 is about 0.78, well above the 0.3 below which inked counts a pixel
    // as dark, so the fill is not taken for label ink.
    const content::PictureStyle style{32, 16, content::Shape::Box, {200, 100, 50, 255}};
    auto inked = [](const engine::Texture2D& texture) {
        int dark = 0;
        for (const auto& pixel : texture.GetPixels()) dark += pixel.a > 0 && pixel.r < 0.3f ? 1 : 0;
        return dark;
    };
    const auto blank = content::DrawPicture(style, "");
    const auto named = content::DrawPicture(style, "Chair");
    const auto longer = content::DrawPicture(style, "ChairChairChair");
    // The picture without a label has an outline too, so a count of 0 shows that the outline is
    // not dark enough to be taken for ink.
    EXPECT_EQ(inked(*blank), 0);
    EXPECT_GT(inked(*named), 0);
    // Cut to the seven characters that fit: no ink lands on the outline or outside it.
    for (int y = 0; y < 16; ++y) {
        EXPECT_GT(longer->GetPixel(0, y).r, 0.3f);
        EXPECT_GT(longer->GetPixel(31, y).r, 0.3f);
    }
    // A 4 x 4 picture has no room for the label, so it is dropped whole and not drawn in part.
    EXPECT_EQ(inked(*content::DrawPicture({4, 4, content::Shape::Box, {200, 100, 50, 255}}, "Floor")), 0);
}

}  // namespace
