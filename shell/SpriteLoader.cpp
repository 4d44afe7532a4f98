/*
 * Finds sprites, textures, materials and object templates by type and resource name: it works out
 * a cache key and an asset name, asks a cache, and goes to the content bundles on a miss. Single
 * sprites and templates are fetched one asset at a time, while avatar parts, furniture and loot
 * outlines are picked from atlases that are loaded whole and kept. Different kinds share the same
 * caches, so the prefix or suffix in a key is what tells them apart. When an item naming function
 * gives none, the loader returns null before it touches a cache or a bundle.
 */
#include "shell/SpriteLoader.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/Texture2D.h"
#include "foundation/ImageExtension.h"
#include "net/Domain/Enums/EnumNames.h"
#include "net/Domain/Environment/Crafting.h"
#include "shell/ContentBundleManager.h"
#include "shell/SpriteCache.h"

using Domain::Enums::EnumName;
using Domain::Enums::ItemType;
using Domain::Enums::SkinType;
using Manager = ContentBundleManager;

namespace {

// Not owned; null means that the built-in loader is in use.
SpriteLoader* replacement = nullptr;

constexpr std::string_view kSit = SpriteLoader::SIT_FORMAT_STRING;

// The second "-"-separated part of a multi-sprite name ("shoe-07" gives "07").
std::optional<std::string> SecondPart(std::string_view name) {
    // For "shoe-07-b" the first dash is at 4, the rest is "07-b", and it is cut at its own dash to
    // "07". Without a second dash, find gives npos and substr takes the whole rest. "shoe" gives
    // none, but "shoe-" gives an empty text, which callers treat as a part that is there.
    const size_t first = name.find('-');
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view rest = name.substr(first + 1);
    return std::string(rest.substr(0, rest.find('-')));
}

bool IsPantsHalf(ItemType type) {
    return type == ItemType::PantsLeft || type == ItemType::PantsRight;
}

// Cached single sprite: the entry, or the asset loaded and kept even when none.
template <class Cache>
std::shared_ptr<engine::Sprite> CachedSprite(Cache& cache, const std::string& key, std::string_view bundle,
                                             std::string_view asset) {
    // Null means a miss, whether the key is new or its asset was not found before, so a missing
    // sprite is asked for again on a later call.
    if (auto found = cache.Get(key)) return found;
    auto loaded = Manager::LoadSpriteFromContentBundle(bundle, asset);
    cache.Add(key, loaded);
    return loaded;
}

// The first sprite of that name wins. Empty slots in the list are skipped, and null means that the
// atlas has no such sprite.
std::shared_ptr<engine::Sprite> Named(const SpriteList& atlas, std::string_view name) {
    for (const auto& sprite : atlas) {
        if (sprite && sprite->Name() == name) return sprite;
    }
    return nullptr;
}

// A sprite picked from an atlas that `held` gives once loaded and `keep` stores; the pick is cached under
// `key` even when the atlas lacks it. No atlas: none, and nothing is cached, so the next call tries again.
template <class Cache, class Held, class Keep>
std::shared_ptr<engine::Sprite> FromAtlas(Cache& cache, const std::string& key, Held held, Keep keep,
                                          std::string_view bundle, std::string_view atlasAsset,
                                          std::string_view spriteName) {
    // A cached null looks the same as no entry. A sprite the atlas lacks is therefore searched for
    // again on the next call, but in the atlas already held, without another bundle load.
    if (auto found = cache.Get(key)) return found;
    if (!held()) {
        auto sprites = Manager::LoadSpritesFromContentBundle(bundle, atlasAsset);
        if (!sprites.empty()) keep(std::move(sprites));
    }
    // Asked a second time because the loaded list was moved into the cache by keep. The pick must
    // come from the stored list, and an empty load, which is not stored, still shows as null here.
    const SpriteList* atlas = held();
    if (!atlas) return nullptr;
    auto picked = Named(*atlas, spriteName);
    cache.Add(key, picked);
    return picked;
}

// The sprite cache has one slot for the skin atlas and one for the item atlas, and `skin` chooses
// between them. Once a slot is filled, atlasAsset is no longer looked at, so each value of `skin`
// must go with one atlas.
std::shared_ptr<engine::Sprite> FromSpriteCacheAtlas(const std::string& key, std::string_view atlasAsset,
                                                     bool skin, std::string_view bundle) {
    SpriteCache& cache = SpriteCache::Instance();
    auto held = [&cache, skin]() -> const SpriteList* {
        const auto& atlas = skin ? cache.SkinSpriteAtlas() : cache.SpriteAtlas();
        return atlas ? &*atlas : nullptr;
    };
    auto keep = [&cache, skin](SpriteList sprites) {
        skin ? cache.SetSkinSpriteAtlas(std::move(sprites)) : cache.SetSpriteAtlas(std::move(sprites));
    };
    // The key is passed twice, as the cache key and as the sprite's name inside the atlas. A
    // prefix added to it for the cache alone would make the atlas search fail.
    return FromAtlas(cache, key, held, keep, bundle, atlasAsset, key);
}

// This kind of cache holds its atlases by name, so one cache can serve several. Key and sprite
// name are separate here, which lets sprites of the same name from two atlases have their own
// entries. The lambdas capture by reference, so they must not be kept beyond this call.
std::shared_ptr<engine::Sprite> FromNamedAtlas(AtlasSpriteCache& cache, const std::string& key,
                                               std::string_view bundle, const std::string& atlasName,
                                               std::string_view spriteName) {
    auto held = [&cache, &atlasName] { return cache.GetSpriteAtlas(atlasName); };
    auto keep = [&cache, &atlasName](SpriteList sprites) {
        cache.SetSpriteAtlas(atlasName, std::move(sprites));
    };
    return FromAtlas(cache, key, held, keep, bundle, atlasName, spriteName);
}

// The asset name carries the level: path "Sword" at level 3 gives "Sword-3".
std::string CombatName(const Domain::Environment::CraftingLevelData& data) {
    return data.CraftingFurniturePath + "-" + std::to_string(data.CraftingFurnitureCurrentLevel);
}

}  // namespace

SpriteLoader& SpriteLoader::Instance() {
    static SpriteLoader builtIn;
    return replacement ? *replacement : builtIn;
}

// Null brings the built-in loader back. Only the pointer is stored, so the caller must keep the
// loader alive for as long as it is set.
void SpriteLoader::SetInstance(SpriteLoader* loader) {
    replacement = loader;
}

// ---- naming rules

std::string SpriteLoader::SkinName(SkinType skinType, std::string_view resourceName, bool isSit) {
    return EnumName(skinType) + "-" + std::string(resourceName) + (isSit ? std::string(kSit) : "");
}

// Gives the sprite's name in the item atlas, which is its cache key too. An ordinary item gets its
// type's name, a dash and the resource name. A multi-sprite item keeps only the second part of the
// resource name, so "shoe-07" ends in "-07"; without a dash there is no such part and the result
// is none.
std::optional<std::string> SpriteLoader::ItemKey(ItemType itemType, std::string_view resourceName,
                                                 bool isSit) {
    std::string name(resourceName);
    if (isSit) {
        if (itemType == ItemType::Cloth || itemType == ItemType::Pants) name += kSit;
        // The two pants halves have no sitting name, so a sitting avatar gets no sprite for them.
        if (IsPantsHalf(itemType)) return std::nullopt;
    }
    if (ImageExtension::IsMultiSpriteResource(itemType)) {
        const auto second = SecondPart(name);
        if (!second) return std::nullopt;
        return EnumName(itemType) + "-" + *second;
    }
    return EnumName(itemType) + "-" + name;
}

// Names an asset of its own in "resources/items", not a sprite in the atlas. Ordinary items
// therefore go by the bare resource name, without the type in front that ItemKey adds. A sitting
// pants half gives none only if it counts as multi-sprite, since only then does ItemKey decide.
std::optional<std::string> SpriteLoader::FullItemName(ItemType itemType, std::string_view resourceName,
                                                      bool isSit) {
    if (!ImageExtension::IsMultiSpriteResource(itemType)) {
        if (isSit && (itemType == ItemType::Cloth || itemType == ItemType::Pants)) {
            return std::string(resourceName) + std::string(kSit);
        }
        return std::string(resourceName);
    }
    return ItemKey(itemType, resourceName, isSit);  // the multi-sprite form is the item key itself
}

// The texture names follow rules of their own. The shoe types take the sit suffix here as well as
// Cloth and Pants, and a sitting pants half gives none before its kind is looked at. A
// multi-sprite name is built as in ItemKey, but a sitting one ends in the suffix whatever its
// type.
std::optional<std::string> SpriteLoader::TextureItemName(ItemType itemType, std::string_view resourceName,
                                                         bool isSit) {
    std::string name(resourceName);
    if (isSit) {
        using enum ItemType;
        if (itemType == Cloth || itemType == Pants || itemType == ShoeLeft || itemType == ShoeRight ||
            itemType == Shoe) {
            name += kSit;
        }
        if (IsPantsHalf(itemType)) return std::nullopt;
    }
    if (!ImageExtension::IsMultiSpriteResource(itemType)) return name;
    const auto second = SecondPart(name);
    if (!second) return std::nullopt;
    return EnumName(itemType) + "-" + *second + (isSit ? std::string(kSit) : "");
}

// ---- cached sprites

std::shared_ptr<engine::Sprite> SpriteLoader::LoadHomeListCreateThumbnail(std::string_view homeCreatePath) {
    return CachedSprite(SpriteCache::Instance(), std::string(homeCreatePath) + "-list", "resources/home-list",
                        homeCreatePath);
}

std::shared_ptr<engine::Sprite> SpriteLoader::LoadConsumeIconThumbnail(std::string_view consumePath) {
    return CachedSprite(SpriteCache::Instance(), std::string(consumePath) + "-consume-icon", "ui/consumes",
                        consumePath);
}

// Fish and bait icons use the same bundle and the same key form, so a name asked for through one
// loader is a cache hit for the other.
std::shared_ptr<engine::Sprite> SpriteLoader::LoadFishIconThumbnail(std::string_view fishPath) {
    return CachedSprite(SpriteCache::Instance(), std::string(fishPath) + "-icon", "ui/fishing", fishPath);
}

std::shared_ptr<engine::Sprite> SpriteLoader::LoadBaitIconThumbnail(std::string_view baitPath) {
    return CachedSprite(SpriteCache::Instance(), std::string(baitPath) + "-icon", "ui/fishing", baitPath);
}

std::shared_ptr<engine::Sprite> SpriteLoader::LoadStatusIcon(std::string_view iconPath) {
    return CachedSprite(SpriteCache::Instance(), std::string(iconPath) + "-ui-icon", "ui/icons", iconPath);
}

std::shared_ptr<engine::Sprite> SpriteLoader::LoadCraftingFurrnitureIconThumbnail(
    std::string_view craftingPath) {
    return CachedSprite(SpriteCache::Instance(), std::string(craftingPath) + "-icon", "ui/crafting",
                        craftingPath);
}

std::shared_ptr<engine::Sprite> SpriteLoader::LoadPlantThumbnail(std::string_view plantPath) {
    return CachedSprite(SpriteCache::Instance(), std::string(plantPath) + "-plant", "asset/plants",
                        plantPath);
}

std::shared_ptr<engine::Sprite> SpriteLoader::LoadTutorialIconThumbnail(std::string_view tutorialPath) {
    return CachedSprite(SpriteCache::Instance(), std::string(tutorialPath) + "-icon", "ui/tutorial",
                        tutorialPath);
}

std::shared_ptr<engine::Sprite> SpriteLoader::LoadQuestMobIconThumbnail(std::string_view questMobPath) {
    // The "_Quest" ending belongs to the asset's name and so to the key as well: "wolf" loads
    // "wolf_Quest" and is cached under "wolf_Quest-icon".
    const std::string asset = std::string(questMobPath) + "_Quest";
    return CachedSprite(SpriteCache::Instance(), asset + "-icon", "ui/quest", asset);
}

std::shared_ptr<engine::Sprite> SpriteLoader::LoadLootItemSpriteSingle(std::string_view resourceName) {
    return CachedSprite(SpriteCache::Instance(), std::string(resourceName) + "-loot", "resources/mob",
                        resourceName);
}

// ---- cached templates

engine::Template SpriteLoader::CachedTemplate(std::string key, std::string_view bundle,
                                              std::string_view asset) {
    // One map holds every kind of template, so the key's suffix is what separates, for example, a
    // plant's pot object from its UI animation. An empty entry counts as a miss and is loaded
    // again.
    if (const auto found = _cachePlantObject.find(key); found != _cachePlantObject.end() && found->second) {
        return found->second;
    }
    auto loaded = Manager::LoadTemplateFromContentBundle(bundle, asset);
    // Overwrites, because an empty entry from an earlier miss may still be there; a plain emplace
    // would leave it in place.
    _cachePlantObject.insert_or_assign(std::move(key), loaded);
    return loaded;
}

engine::Template SpriteLoader::LoadPlantUIObjectThumbnail(std::string_view plantPath) {
    return CachedTemplate(std::string(plantPath) + "-ui-animation", "ui/plant-animation", plantPath);
}

engine::Template SpriteLoader::LoadPlantObjectOnPotThumbnail(std::string_view plantPath) {
    return CachedTemplate(std::string(plantPath) + "-pot", "resources/pot-plants", plantPath);
}

engine::Template SpriteLoader::LoadCraftingFurniture(std::string_view furniturePath) {
    return CachedTemplate(std::string(furniturePath) + "-furni-crafting", "resources/home-actions",
                          furniturePath);
}

engine::Template SpriteLoader::LoadEffect(std::string_view effectPathString) {
    return CachedTemplate(std::string(effectPathString) + "-effect", "effect/plus", effectPathString);
}

engine::Template SpriteLoader::LoadMountObject(std::string_view mountObjectString) {
    return CachedTemplate(std::string(mountObjectString) + "-mount", "resources/mount", mountObjectString);
}

engine::Template SpriteLoader::LoadAvatarCombatWeapon(
    const Domain::Environment::CraftingLevelData& weaponData) {
    const std::string asset = CombatName(weaponData);
    return CachedTemplate(asset + "-weapon-avatar", "resources/weapon", asset);
}

engine::Template SpriteLoader::LoadAvatarCombatShield(
    const Domain::Environment::CraftingLevelData& shieldData) {
    const std::string asset = CombatName(shieldData);
    return CachedTemplate(asset + "-shield-avatar", "resources/weapon", asset);
}

// Builds the same asset name and key as the loader that takes crafting data. A weapon with the
// path "Weapon_Combat" at level 3 and a call with 3 share the entry
// "Weapon_Combat-3-weapon-avatar".
engine::Template SpriteLoader::LoadAvatarCombatWeaponByLevel(int lv) {
    const std::string asset = "Weapon_Combat-" + std::to_string(lv);
    return CachedTemplate(asset + "-weapon-avatar", "resources/weapon", asset);
}

engine::Template SpriteLoader::LoadAvatarCombatShieldByLevel(int lv) {
    const std::string asset = "Shield_Combat-" + std::to_string(lv);
    return CachedTemplate(asset + "-shield-avatar", "resources/weapon", asset);
}

// ---- sprites from atlases

std::shared_ptr<engine::Sprite> SpriteLoader::LoadAvatarSkin(SkinType skinType, std::string_view resourceName,
                                                             bool isSit) {
    return FromSpriteCacheAtlas(SkinName(skinType, resourceName, isSit), "SkinAtlas", true, "resources/skin");
}

// Cuts a sprite down to the box around its visible pixels. It reads each pixel of the sprite's
// rectangle until the box is known and caches nothing, so the cost grows with the area on each
// call. Without a sprite or a texture, the argument comes back as it is.
std::shared_ptr<engine::Sprite> SpriteLoader::DrawnPart(const std::shared_ptr<engine::Sprite>& sprite) {
    const engine::Texture2D* texture = sprite ? sprite->texture() : nullptr;
    if (!texture) return sprite;
    const engine::Rect r = sprite->packingRect();
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    // x1 and y1 are exclusive ends. They are limited to the texture's size, as the loop starts are
    // to 0, so GetPixel is not asked for a pixel outside the texture.
    const int x1 = std::min(texture->width(), static_cast<int>(r.xMax()));
    const int y1 = std::min(texture->height(), static_cast<int>(r.yMax()));
    // The box starts inside out, so the first visible pixel sets all four sides. For a rectangle
    // from x 10 with width 32, minX starts at 42 and maxX at 9.
    int minX = x1, minY = y1, maxX = x0 - 1, maxY = y0 - 1;
    for (int y = std::max(0, y0); y < y1; ++y)
        for (int x = std::max(0, x0); x < x1; ++x)
            if (texture->GetPixel(x, y).a > 0.01f) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    // Still inside out means that no pixel had an alpha above 0.01. There is nothing to cut to, so
    // the whole sprite is returned.
    if (maxX < minX) return sprite;
    // With nothing to trim, the same sprite is returned and keeps its own pivot.
    if (minX == x0 && minY == y0 && maxX == x1 - 1 && maxY == y1 - 1) return sprite;
    // The maxima are inclusive, hence the + 1: visible columns 14 to 29 give a width of 16. The
    // new sprite shares the texture and the scale, but its pivot is the middle of the visible
    // part, so it may sit elsewhere than the untrimmed one.
    return engine::Sprite::Create(
        sprite->sharedTexture(),
        engine::Rect(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
                     static_cast<float>(maxY - minY + 1)),
        {0.5f, 0.5f}, sprite->pixelsPerUnit());
}

std::shared_ptr<engine::Sprite> SpriteLoader::LoadAvatarItem(ItemType itemType, std::string_view resourceName,
                                                             bool isSit) {
    const auto key = ItemKey(itemType, resourceName, isSit);
    if (!key) return nullptr;
    return FromSpriteCacheAtlas(*key, "AssetsAtlas", false, "resources/items");
}

// The text before the first slash names the atlas and the text after the last one names the
// sprite: "chairs/set1/oak" looks for "oak" in the atlas "chairs", and the middle is ignored.
// Without a slash there is no atlas to ask, so the result is null. The key holds the type and the
// sprite but not the atlas, so sprite names must be unique within a furniture type.
std::shared_ptr<engine::Sprite> SpriteLoader::LoadFurnitureItem(Domain::Enums::FurnitureItemType itemType,
                                                                std::string_view thumbnailPath) {
    const size_t slash = thumbnailPath.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const std::string atlas(thumbnailPath.substr(0, slash));
    const std::string_view sprite = thumbnailPath.substr(thumbnailPath.rfind('/') + 1);
    return FromNamedAtlas(FurnitureCache::Instance(), EnumName(itemType) + "-" + std::string(sprite),
                          "resources/home-sprite", atlas, sprite);
}

std::shared_ptr<engine::Sprite> SpriteLoader::LoadLootItemSpriteOutline(std::string_view resourceName) {
    return FromNamedAtlas(MobAndLootCache::Instance(), "loot-" + std::string(resourceName), "resources/mob",
                          "LootOutlineAtlas", resourceName);
}

// The outline and the trimmed picture of an item have the same sprite name and live in the same
// cache; the different key prefixes keep one from being returned for the other.
std::shared_ptr<engine::Sprite> SpriteLoader::LoadLootItemSpriteTrim(std::string_view resourceName) {
    return FromNamedAtlas(MobAndLootCache::Instance(), "loot-trim-" + std::string(resourceName),
                          "resources/mob", "LootAtlas", resourceName);
}

// ---- uncached

std::shared_ptr<engine::Sprite> SpriteLoader::LoadAvatarSkinFull(SkinType skinType,
                                                                 std::string_view resourceName, bool isSit) {
    // Uses the name the skin has in the atlas, but loads it as an asset of its own from the same
    // bundle.
    return Manager::LoadSpriteFromContentBundle("resources/skin", SkinName(skinType, resourceName, isSit));
}

std::shared_ptr<engine::Texture2D> SpriteLoader::LoadTextureOfAvatarSkin(SkinType skinType,
                                                                         std::string_view resourceName,
                                                                         bool isSit) {
    return Manager::LoadTexture2DFromContentBundle("resources/skin", SkinName(skinType, resourceName, isSit));
}

std::shared_ptr<engine::Sprite> SpriteLoader::LoadAvatarItemFull(ItemType itemType,
                                                                 std::string_view resourceName, bool isSit) {
    const auto name = FullItemName(itemType, resourceName, isSit);
    return name ? Manager::LoadSpriteFromContentBundle("resources/items", *name) : nullptr;
}

std::shared_ptr<engine::Texture2D> SpriteLoader::LoadTextureOfAvatarItem(ItemType itemType,
                                                                         std::string_view resourceName,
                                                                         bool isSit) {
    const auto name = TextureItemName(itemType, resourceName, isSit);
    return name ? Manager::LoadTexture2DFromContentBundle("resources/items", *name) : nullptr;
}

std::shared_ptr<engine::Material> SpriteLoader::LoadMaterialAsset(std::string_view materialPath) {
    return Manager::LoadMaterialFromContentBundle("asset/material", materialPath);
}

// Emojis and banners come through Resources, not through the bundle manager. A missing atlas and
// an unknown emoji name both give null.
std::shared_ptr<engine::Sprite> SpriteLoader::LoadEmojiIcon(std::string_view resourceName) {
    const auto atlas = engine::Resources::Load<engine::SpriteAtlas>("Icon/Emoji/EmojisAtlas");
    return atlas ? Named(atlas->GetSprites(), resourceName) : nullptr;
}

std::shared_ptr<engine::Sprite> SpriteLoader::LoadBannerSprite(std::string_view bannerResourceString) {
    return engine::Resources::Load<engine::Sprite>(bannerResourceString);
}

engine::RoutineHandle SpriteLoader::ProcessLoadFurnitureObjectWithAction(
    engine::Component& component, std::string furniturePath, std::function<void(engine::Template)> callback) {
    // The lambda captures nothing and takes all it needs as parameters. A coroutine keeps its
    // parameters in its own frame, whereas captures would stay in the lambda object, which is gone
    // once this function returns. The path and the callback are taken by value for the same
    // reason; `owner` is only a reference, so the component must live as long as the routine runs.
    auto run = [](engine::Component& owner, std::string path,
                  std::function<void(engine::Template)> done) -> engine::Routine {
        // Named first: the compiler mishandles temporaries inside a co_await expression.
        const engine::RoutineHandle load = Manager::ProcessLoadTemplateFromContentBundle(
            owner, "resources/home", std::move(path), std::move(done));
        co_await load;
    };
    // The handle belongs to the outer routine, which goes on until the load it waits for has
    // ended, so a caller can wait on it for the whole load.
    return component.StartRoutine(run(component, std::move(furniturePath), std::move(callback)));
}

// Looks only and never loads. It needs the full key with its suffix, such as "rose-pot", and finds
// any template CachedTemplate has stored, not just plants.
engine::Template SpriteLoader::CachedPlantObject(std::string_view key) const {
    const auto found = _cachePlantObject.find(std::string(key));
    return found != _cachePlantObject.end() ? found->second : engine::Template();
}

void SpriteLoader::ResetForTesting() {
    SpriteCache::Instance().ResetForTesting();
    FurnitureCache::Instance().ResetForTesting();
    MobAndLootCache::Instance().ResetForTesting();
    // Clears the templates of the loader that Instance gives at this moment, which is the
    // replacement while one is set.
    Instance()._cachePlantObject.clear();
}
