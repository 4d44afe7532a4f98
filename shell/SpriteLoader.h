#pragma once
// The one place where windows, world objects and characters get their pictures and small object templates
// out of the content bundles. Each method turns a content path into a bundle and an asset name, loads it
// through the content bundle manager's typed loads and keeps it in one of four caches under a key built from
// the path. A missing bundle, atlas or asset gives none, never an error; a none is cached like a find but
// counts as a miss, so the next call loads again. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Scene.h"
#include "engine/graphics/Sprite.h"
#include "engine/routines/Routine.h"
#include "net/Domain/Enums/DomainEnums.h"

namespace engine {
class Component;
class Texture2D;
class Material;
}  // namespace engine

namespace Domain::Environment {
class CraftingLevelData;
}

class SpriteLoader {
public:
    static constexpr std::string_view SIT_FORMAT_STRING = "-Sit";

    // The loader in use: the built-in one unless a stand-in was put in its place.
    static SpriteLoader& Instance();
    // Puts `loader` in place of the built-in loader (nullptr: back to it); the caller keeps it alive.
    static void SetInstance(SpriteLoader* loader);

    virtual ~SpriteLoader() = default;

    // Cached sprites, bundle and key as noted.
    std::shared_ptr<engine::Sprite> LoadHomeListCreateThumbnail(std::string_view homeCreatePath);  // "-list"
    std::shared_ptr<engine::Sprite> LoadConsumeIconThumbnail(
        std::string_view consumePath);  // "-consume-icon"
    // "ui/fishing", path + "-icon" (a bait of the same name shares the entry).
    virtual std::shared_ptr<engine::Sprite> LoadFishIconThumbnail(std::string_view fishPath);
    std::shared_ptr<engine::Sprite> LoadBaitIconThumbnail(std::string_view baitPath);
    std::shared_ptr<engine::Sprite> LoadStatusIcon(std::string_view iconPath);  // "ui/icons", "-ui-icon"
    // "ui/crafting" and "ui/tutorial" both cache under path + "-icon": one entry for both.
    std::shared_ptr<engine::Sprite> LoadCraftingFurrnitureIconThumbnail(std::string_view craftingPath);
    std::shared_ptr<engine::Sprite> LoadTutorialIconThumbnail(std::string_view tutorialPath);
    // "asset/plants", path + "-plant".
    virtual std::shared_ptr<engine::Sprite> LoadPlantThumbnail(std::string_view plantPath);
    std::shared_ptr<engine::Sprite> LoadQuestMobIconThumbnail(std::string_view questMobPath);
    std::shared_ptr<engine::Sprite> LoadLootItemSpriteSingle(std::string_view resourceName);

    // Cached object templates.
    // "ui/plant-animation", path + "-ui-animation".
    virtual engine::Template LoadPlantUIObjectThumbnail(std::string_view plantPath);
    // "resources/pot-plants", path + "-pot".
    virtual engine::Template LoadPlantObjectOnPotThumbnail(std::string_view plantPath);
    engine::Template LoadCraftingFurniture(std::string_view furniturePath);
    engine::Template LoadEffect(std::string_view effectPathString);
    engine::Template LoadMountObject(std::string_view mountObjectString);
    // Virtual, as the avatar loads below, for the paper doll's tests.
    virtual engine::Template LoadAvatarCombatWeapon(const Domain::Environment::CraftingLevelData& weaponData);
    virtual engine::Template LoadAvatarCombatShield(const Domain::Environment::CraftingLevelData& shieldData);
    virtual engine::Template LoadAvatarCombatWeaponByLevel(int lv);
    virtual engine::Template LoadAvatarCombatShieldByLevel(int lv);

    // Sprites picked from an atlas that is loaded once and kept.
    virtual std::shared_ptr<engine::Sprite> LoadAvatarSkin(Domain::Enums::SkinType skinType,
                                                           std::string_view resourceName, bool isSit);
    virtual std::shared_ptr<engine::Sprite> LoadAvatarItem(Domain::Enums::ItemType itemType,
                                                           std::string_view resourceName, bool isSit);
    // A worn part's sprite spans the whole body region it is drawn over, mostly clear: an icon shows only the
    // part itself, cut to its drawn pixels (on the same texture), so that it fills the icon's box. A sprite
    // without pixels to read is given back as it is.
    static std::shared_ptr<engine::Sprite> DrawnPart(const std::shared_ptr<engine::Sprite>& sprite);
    // From a thumbnail path "atlas/sprite" (bundle "resources/home-sprite", cached under the type's name +
    // "-" + sprite); empty when the path has no "/".
    virtual std::shared_ptr<engine::Sprite> LoadFurnitureItem(Domain::Enums::FurnitureItemType itemType,
                                                              std::string_view thumbnailPath);
    std::shared_ptr<engine::Sprite> LoadLootItemSpriteOutline(std::string_view resourceName);
    std::shared_ptr<engine::Sprite> LoadLootItemSpriteTrim(std::string_view resourceName);

    // Uncached: straight from the bundle on every call.
    std::shared_ptr<engine::Sprite> LoadAvatarSkinFull(Domain::Enums::SkinType skinType,
                                                       std::string_view resourceName, bool isSit);
    virtual std::shared_ptr<engine::Texture2D> LoadTextureOfAvatarSkin(Domain::Enums::SkinType skinType,
                                                                       std::string_view resourceName,
                                                                       bool isSit);
    std::shared_ptr<engine::Sprite> LoadAvatarItemFull(Domain::Enums::ItemType itemType,
                                                       std::string_view resourceName, bool isSit);
    virtual std::shared_ptr<engine::Texture2D> LoadTextureOfAvatarItem(Domain::Enums::ItemType itemType,
                                                                       std::string_view resourceName,
                                                                       bool isSit);
    std::shared_ptr<engine::Material> LoadMaterialAsset(std::string_view materialPath);
    // The emoji sprite of that name from the built-in emoji atlas, looked up afresh on every call. Other
    // players send any text between colons, so a name that names no emoji is an ordinary miss.
    virtual std::shared_ptr<engine::Sprite> LoadEmojiIcon(std::string_view resourceName);
    // A built-in banner picture by its resource path.
    std::shared_ptr<engine::Sprite> LoadBannerSprite(std::string_view bannerResourceString);

    // The action template of a furniture from "resources/home", uncached, handed to `callback` (none when
    // missing); the handle lets a caller's routine wait for it.
    engine::RoutineHandle ProcessLoadFurnitureObjectWithAction(
        engine::Component& component, std::string furniturePath,
        std::function<void(engine::Template)> callback);

    // The naming rules: none where a rule gives no name (a seated left or right trouser half, a
    // multi-sprite name without a second "-" part).
    static std::string SkinName(Domain::Enums::SkinType skinType, std::string_view resourceName, bool isSit);
    static std::optional<std::string> ItemKey(Domain::Enums::ItemType itemType, std::string_view resourceName,
                                              bool isSit);
    static std::optional<std::string> FullItemName(Domain::Enums::ItemType itemType,
                                                   std::string_view resourceName, bool isSit);
    static std::optional<std::string> TextureItemName(Domain::Enums::ItemType itemType,
                                                      std::string_view resourceName, bool isSit);

    // The template cached under `key`, empty when none is.
    engine::Template CachedPlantObject(std::string_view key) const;
    // Empties the four caches: for tests, whose bundles close between them.
    static void ResetForTesting();

private:
    engine::Template CachedTemplate(std::string key, std::string_view bundle, std::string_view asset);

    std::unordered_map<std::string, engine::Template> _cachePlantObject;
};
