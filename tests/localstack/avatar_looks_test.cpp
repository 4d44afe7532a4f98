// The stand-in's looks name pictures the placeholder content has, so a guest and the players of a room
// are drawn from their parts instead of as empty figures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "net/Factory/AvatarSetFactory.h"
#include "shell/SpriteLoader.h"
#include "tools/localstack/World.h"

namespace {

// Every picture name of one bundle of the content list.
std::set<std::string> Pictures(const nlohmann::json& list, const std::string& bundle) {
    std::set<std::string> names;
    for (const auto& group : list.at("bundles").at(bundle).at("pictures"))
        for (const auto& name : group.at("names")) names.insert(name.get<std::string>());
    return names;
}

}  // namespace

TEST(LocalStackLooks, StarterLookNamesTexturesAndSpritesOfTheContent) {
    using Domain::Enums::ItemType;
    using Domain::Enums::SkinType;
    const char* source = std::getenv("QM_SOURCE_DIR");
    ASSERT_TRUE(source);
    std::ifstream in(std::string(source) + "/tools/content/assets.json");
    const auto list = nlohmann::json::parse(in);
    const auto skins = Pictures(list, "resources/skin");
    const auto items = Pictures(list, "resources/items");

    const auto world = localstack::World::FromFile(QM_LOCALSTACK_WORLD);
    std::set<ItemType> worn;
    for (const auto& avatar : world.starter.avatars) {
        const std::string& path = avatar.avatar_path();
        SCOPED_TRACE(path);
        if (avatar.category().category_type() == Category::SKIN) {
            for (SkinType piece : {SkinType::Head, SkinType::Body, SkinType::LegLeft, SkinType::LegRight,
                                   SkinType::GhostTail}) {
                for (bool sit : {false, true}) EXPECT_TRUE(skins.contains(SpriteLoader::SkinName(piece, path, sit)));
            }
            continue;
        }
        const ItemType type = Networks::Factory::AvatarSetFactory::ConvertToAvatarCategory(avatar.category());
        worn.insert(type);
        // The paper doll's layer and the profile picture's sprite.
        EXPECT_TRUE(items.contains(*SpriteLoader::ItemKey(type, path, false)));
        if (type == ItemType::Shoe) {
            for (ItemType half : {ItemType::ShoeLeft, ItemType::ShoeRight}) {
                EXPECT_TRUE(items.contains(*SpriteLoader::TextureItemName(half, path, false)));
                EXPECT_TRUE(items.contains(*SpriteLoader::TextureItemName(half, path, true)));
            }
        } else {
            EXPECT_TRUE(items.contains(*SpriteLoader::TextureItemName(type, path, false)));
        }
    }
    for (ItemType type : {ItemType::Eye, ItemType::Hair, ItemType::Cloth, ItemType::Pants, ItemType::Shoe})
        EXPECT_TRUE(worn.contains(type)) << static_cast<int>(type);
    // The skin the NPCs wear.
    EXPECT_TRUE(skins.contains("Head-SkinWhite"));
}
