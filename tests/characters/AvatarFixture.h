/*
 * Serves avatar textures, sprites and templates from memory and builds small item, skin and
 * crafting records. RecordingLoader makes itself the current SpriteLoader while it lives; its
 * texture and sprite overrides turn type, resource and sitting flag into a name and answer from a
 * map kept by name. Tests can therefore look in the maps to see which names were asked for, and a
 * repeated request returns the same object.
 */
#pragma once
// A sprite loader that makes an 80 x 80 texture (and a sprite of it) for every avatar name asked for,
// except the names listed as missing, and weapon and shield templates that carry their name; plus item and
// skin records for the avatar tests.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "characters/CharacterAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Texture2D.h"
#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Avatar/AvatarSkin.h"
#include "net/Domain/Environment/Crafting.h"
#include "shell/SpriteLoader.h"

namespace avatartest {

using Domain::Enums::ItemType;
using Domain::Enums::SkinType;

struct RecordingLoader : SpriteLoader {
    RecordingLoader() { SpriteLoader::SetInstance(this); }
    // Sets the instance to null instead of restoring an earlier one, so only one loader should be
    // alive at a time, and it has to outlive the code that loads through it.
    ~RecordingLoader() override { SpriteLoader::SetInstance(nullptr); }

    // Consulted before the maps, so a name added here later returns null even if its texture or
    // sprite was already made. Refused names leave no entry in the maps.
    std::set<std::string> missing;
    std::map<std::string, std::shared_ptr<engine::Texture2D>> textures;
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;

    std::shared_ptr<engine::Texture2D> Texture(const std::string& name) {
        if (missing.count(name)) return nullptr;
        // The subscript inserts an empty entry on first use, and the reference lets the next line
        // fill it in place.
        auto& texture = textures[name];
        if (!texture) texture = engine::Texture2D::Create(80, 80, name);
        return texture;
    }
    std::shared_ptr<engine::Sprite> SpriteNamed(const std::string& name) {
        if (missing.count(name)) return nullptr;
        auto& sprite = sprites[name];
        // The texture comes from Texture, so a new sprite also leaves its name in textures. The
        // rectangle covers the whole 80 x 80 image.
        if (!sprite) sprite = engine::Sprite::Create(Texture(name), {0, 0, 80, 80}, {0.5f, 0.5f}, 100, name);
        return sprite;
    }
    static engine::Template Named(const std::string& name) {
        return engine::Template(name, [](engine::GameObject& root) {
            // Added before the controller, so the Animator is already on the object when the
            // controller arrives.
            root.AddComponent<engine::Animator>();
            root.AddComponent<CharacterAnimatorController>();
        });
    }

    std::shared_ptr<engine::Texture2D> LoadTextureOfAvatarSkin(SkinType type, std::string_view resource,
                                                               bool sit) override {
        return Texture(SkinName(type, resource, sit));
    }
    std::shared_ptr<engine::Texture2D> LoadTextureOfAvatarItem(ItemType type, std::string_view resource,
                                                               bool sit) override {
        const auto name = TextureItemName(type, resource, sit);
        // Some requests have no name; these return null and record nothing.
        return name ? Texture(*name) : nullptr;
    }
    std::shared_ptr<engine::Sprite> LoadAvatarSkin(SkinType type, std::string_view resource,
                                                   bool sit) override {
        return SpriteNamed(SkinName(type, resource, sit));
    }
    std::shared_ptr<engine::Sprite> LoadAvatarItem(ItemType type, std::string_view resource,
                                                   bool sit) override {
        // Sprites take their name from ItemKey, while textures use TextureItemName, so a test has
        // to look up each map with the matching function.
        const auto key = ItemKey(type, resource, sit);
        return key ? SpriteNamed(*key) : nullptr;
    }
    engine::Template LoadAvatarCombatWeaponByLevel(int lv) override {
        // Names carry the level here and the furniture id in the overloads below: level 3 gives
        // "Weapon_Combat-3", id 12 gives "CombatWeapon-12". The missing set does not affect
        // templates.
        return Named("Weapon_Combat-" + std::to_string(lv));
    }
    engine::Template LoadAvatarCombatShieldByLevel(int lv) override {
        return Named("Shield_Combat-" + std::to_string(lv));
    }
    engine::Template LoadAvatarCombatWeapon(const Domain::Environment::CraftingLevelData& data) override {
        return Named("CombatWeapon-" + std::to_string(data.CraftingLevelFurnitureId));
    }
    engine::Template LoadAvatarCombatShield(const Domain::Environment::CraftingLevelData& data) override {
        return Named("CombatShield-" + std::to_string(data.CraftingLevelFurnitureId));
    }
};

// The defaults describe a plain one-part item that leaves the hair visible; a test changes only
// the flags it is about.
struct ItemSpec {
    bool singlePart = true;
    bool below = false;
    bool animated = false;
    bool allowHair = true;
};

inline std::shared_ptr<Domain::Avatar::AvatarItem> Item(ItemType type, std::string resource,
                                                        ItemSpec spec = {}) {
    // Every item gets id 1, so tests tell items apart by type and resource. An item that disallows
    // hair also names "SkinWhite"; one that allows it leaves that field empty.
    return std::make_shared<Domain::Avatar::AvatarItem>(
        1, type, std::move(resource), "item", 1, spec.singlePart, "", spec.allowHair,
        spec.allowHair ? "" : "SkinWhite", spec.below, spec.animated, false);
}

// Always a Head skin with id 1; only the resource varies.
inline std::shared_ptr<Domain::Avatar::AvatarSkin> Skin(std::string resource) {
    return std::make_shared<Domain::Avatar::AvatarSkin>(1, SkinType::Head, std::move(resource), "skin", "", 1,
                                                        false);
}

// Only the id varies between levels. Each call builds its own crafting line, so two levels never
// share one.
inline std::shared_ptr<Domain::Environment::CraftingLevelData> Level(uint64_t id) {
    auto line = std::make_shared<Domain::Environment::CraftingData>(
        1, "Forge", "", Domain::Environment::CraftingFurnitureTypeEnum::GREENHOUSE, ::Craft::QUEST_WEAPON, 0,
        nullptr);
    return std::make_shared<Domain::Environment::CraftingLevelData>(id, 1, 1, 0, 0, "", "", line, false, 10);
}

}  // namespace avatartest
