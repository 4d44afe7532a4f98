// The stand-in's looks name pictures the placeholder content has, so a guest and the players of a room
// are drawn from their parts instead of as empty figures; and every piece its shop sells has a picture name
// of its own, since the client tells two items apart by their slot and that name alone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "net/Factory/AvatarSetFactory.h"
#include "shell/SpriteLoader.h"
#include "tests/support/StackProcess.h"
#include "tools/localstack/LobbyShop.h"
#include "tools/localstack/World.h"

namespace {

// Every picture name of one bundle of the content list.
std::set<std::string> Pictures(const nlohmann::json& list, const std::string& bundle) {
    std::set<std::string> names;
    for (const auto& group : list.at("bundles").at(bundle).at("pictures"))
        for (const auto& name : group.at("names")) names.insert(name.get<std::string>());
    return names;
}

using Domain::Enums::ItemType;
using Domain::Enums::SkinType;

struct ContentPictures {
    std::set<std::string> skins, items;
};

ContentPictures ReadPictures() {
    const char* source = std::getenv("QM_SOURCE_DIR");
    if (!source) return {};
    std::ifstream in(std::string(source) + "/tools/content/assets.json");
    const auto list = nlohmann::json::parse(in);
    return {Pictures(list, "resources/skin"), Pictures(list, "resources/items")};
}

// The pictures one piece is drawn from: its skin parts, or its slot's layer and texture (a shoe's by halves).
void ExpectDrawable(const ContentPictures& content, const Avatar& avatar) {
    const std::string& path = avatar.avatar_path();
    SCOPED_TRACE(path);
    if (avatar.category().category_type() == Category::SKIN) {
        for (SkinType piece :
             {SkinType::Head, SkinType::Body, SkinType::LegLeft, SkinType::LegRight, SkinType::GhostTail}) {
            for (bool sit : {false, true})
                EXPECT_TRUE(content.skins.contains(SpriteLoader::SkinName(piece, path, sit)));
        }
        return;
    }
    const ItemType type = Networks::Factory::AvatarSetFactory::ConvertToAvatarCategory(avatar.category());
    // The paper doll's layer and the profile picture's sprite.
    EXPECT_TRUE(content.items.contains(*SpriteLoader::ItemKey(type, path, false)));
    if (type == ItemType::Shoe) {
        for (ItemType half : {ItemType::ShoeLeft, ItemType::ShoeRight}) {
            EXPECT_TRUE(content.items.contains(*SpriteLoader::TextureItemName(half, path, false)));
            EXPECT_TRUE(content.items.contains(*SpriteLoader::TextureItemName(half, path, true)));
        }
    } else {
        EXPECT_TRUE(content.items.contains(*SpriteLoader::TextureItemName(type, path, false)));
    }
}

}  // namespace

TEST(LocalStackLooks, StarterLookNamesTexturesAndSpritesOfTheContent) {
    const auto content = ReadPictures();
    ASSERT_FALSE(content.items.empty());
    const auto world = localstack::World::FromFile(QM_LOCALSTACK_WORLD);
    std::set<ItemType> worn;
    for (const auto& avatar : world.starter.avatars) {
        ExpectDrawable(content, avatar);
        if (avatar.category().category_type() != Category::SKIN)
            worn.insert(Networks::Factory::AvatarSetFactory::ConvertToAvatarCategory(avatar.category()));
    }
    for (ItemType type : {ItemType::Eye, ItemType::Hair, ItemType::Cloth, ItemType::Pants, ItemType::Shoe})
        EXPECT_TRUE(worn.contains(type)) << static_cast<int>(type);
    // The skin the NPCs wear.
    EXPECT_TRUE(content.skins.contains("Head-SkinWhite"));
}

// The shop's pieces: the starter's, and every offer's.
std::set<std::pair<int, std::string>> Keys(const std::vector<Avatar>& avatars) {
    std::set<std::pair<int, std::string>> keys;
    for (const auto& avatar : avatars) keys.emplace(avatar.category().category_type(), avatar.avatar_path());
    return keys;
}

std::vector<Avatar> ShopPieces() {
    std::vector<Avatar> pieces;
    for (uint64_t collection = 0; collection <= 10; ++collection) {
        Response::ShopList shops;
        localstack::AddAvatarOffers(collection, 0, shops);
        for (const auto& shop : shops.shops()) {
            pieces.insert(pieces.end(), shop.set_of_avatar().avatars().begin(),
                          shop.set_of_avatar().avatars().end());
            if (shop.has_avatar()) pieces.push_back(shop.avatar());
        }
    }
    return pieces;
}

// A piece is known by its category and picture name: no two offers share one, none is a starter piece.
TEST(LocalStackLooks, EveryShopPieceHasAPictureNameOfItsOwn) {
    const auto content = ReadPictures();
    ASSERT_FALSE(content.items.empty());
    const auto world = localstack::World::FromFile(QM_LOCALSTACK_WORLD);
    std::set<std::pair<int, std::string>> starter, sold;
    for (const auto& avatar : world.starter.avatars)
        starter.emplace(avatar.category().category_type(), avatar.avatar_path());
    int pieces = 0;
    for (uint64_t collection = 0; collection <= 10; ++collection) {
        Response::ShopList shops;
        localstack::AddAvatarOffers(collection, 0, shops);
        for (const auto& shop : shops.shops()) {
            std::vector<Avatar> offered(shop.set_of_avatar().avatars().begin(),
                                        shop.set_of_avatar().avatars().end());
            if (shop.has_avatar()) offered.push_back(shop.avatar());
            for (const auto& avatar : offered) {
                const std::pair<int, std::string> key{avatar.category().category_type(),
                                                      avatar.avatar_path()};
                EXPECT_FALSE(starter.contains(key)) << key.second << " is a starter piece's";
                EXPECT_TRUE(sold.insert(key).second) << key.second << " is sold twice";
                ExpectDrawable(content, avatar);
                ++pieces;
            }
        }
    }
    EXPECT_EQ(pieces, 30 + 2 + 2 + 4);
}

// The pieces a new player's wardrobe holds beside the starter look are told apart from it and from the
// shop's, and each is drawn from the content.
TEST(LocalStackLooks, EveryWardrobePieceHasAPictureNameOfItsOwn) {
    const auto content = ReadPictures();
    ASSERT_FALSE(content.items.empty());
    const auto world = localstack::World::FromFile(QM_LOCALSTACK_WORLD);
    const auto starter = Keys({world.starter.avatars.begin(), world.starter.avatars.end()});
    const auto sold = Keys(ShopPieces());

    localstacktest::StackProcess stack({"--content", "/nonexistent/quillmoor-content"});
    ASSERT_TRUE(stack.Started()) << stack.Line();
    localstacktest::WireClient client(stack.GamePort());
    auto login = client.Login("guest:looks");
    ASSERT_TRUE(login && login->login().success());
    Request request;
    request.mutable_bag_list()->set_asset_type(AVATAR);
    client.Send(request);
    auto bags = client.NextOf(Response::kBagList);
    ASSERT_TRUE(bags);
    std::set<std::pair<int, std::string>> held;
    int extras = 0;
    for (const auto& bag : bags->bag_list().bags()) {
        const Avatar& avatar = bag.avatar();
        const std::pair<int, std::string> key{avatar.category().category_type(), avatar.avatar_path()};
        EXPECT_TRUE(held.insert(key).second) << key.second << " is held twice";
        EXPECT_FALSE(sold.contains(key)) << key.second << " is also sold";
        ExpectDrawable(content, avatar);
        if (!starter.contains(key)) ++extras;
    }
    EXPECT_EQ(extras, 7);
    EXPECT_EQ(stack.Stop(), 0);
}
