/*
 * Builds items, skins and furniture with fixed filler values and wraps them in the view models
 * that the shop pages bind to. Pieces are made first and handed to an offer, which adds the shop
 * id, the price and the currency. The arguments are what the tests vary; the rest is the same in
 * each object.
 */
#pragma once
// Small offers for the shop tests: items, skins, sets and furniture as the converters would make them.

#include <memory>
#include <string>
#include <vector>

#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Avatar/AvatarSkin.h"
#include "net/Domain/Environment/FurnitureData.h"
#include "shop/ShopItemViewModel.h"

namespace shoptest {

using Domain::Enums::FurnitureItemType;
using Domain::Enums::ItemType;
using Domain::Enums::SkinType;

// The id also makes the resource name, so id 3 gives "res3", but the shown name stays "Item"
// unless one is passed. Pass different ids where a test has to tell two items apart.
inline std::shared_ptr<Domain::Avatar::AvatarItem> Item(ItemType type, int64_t id = 1, bool rare = false,
                                                        std::string name = "Item") {
    return std::make_shared<Domain::Avatar::AvatarItem>(id, type, "res" + std::to_string(id), std::move(name),
                                                        1, true, "About it", true, "", false, false, rare);
}

inline std::shared_ptr<Domain::Avatar::AvatarSkin> Skin(int64_t id = 50, bool rare = false) {
    return std::make_shared<Domain::Avatar::AvatarSkin>(id, SkinType::Head, "skin" + std::to_string(id),
                                                        "Skin name", "Skin story", 1, rare);
}

// The offer's rare flag is an argument of its own and is not taken from the pieces: a rare item in
// an offer left at the default makes an offer that is not marked rare.
inline std::shared_ptr<ShopItemViewModel> Offer(
    uint64_t shopId, std::vector<std::shared_ptr<Domain::Avatar::AvatarItem>> items,
    std::shared_ptr<Domain::Avatar::AvatarSkin> skin = nullptr, bool isSet = false, int64_t price = 100,
    bool cash = false, bool rare = false) {
    return std::make_shared<ShopItemViewModel>(shopId, "Offer name", false, cash, price, std::move(items),
                                               std::move(skin), std::nullopt, false, isSet, "Offer story",
                                               rare);
}

inline std::shared_ptr<Domain::Environment::FurnitureData> Furniture(
    FurnitureItemType type, bool rare = false, std::shared_ptr<Domain::Environment::FishBag> fish = nullptr,
    bool fromGreenhouse = false) {
    return std::make_shared<Domain::Environment::FurnitureData>(
        9, "Chair", "chairs/chair", false, "A chair", engine::Vector2Int{1, 1},
        Domain::Enums::FurnitureAction::None, 0, "chairs/chair", type, false, 0, 0, 0, std::move(fish),
        fromGreenhouse, rare);
}

// Null furniture is accepted and gives the offer an empty name.
inline std::shared_ptr<ShopFurnitureItemViewModel> FurnitureOffer(
    uint64_t shopId, std::shared_ptr<Domain::Environment::FurnitureData> furniture, int64_t price = 100,
    bool cash = false) {
    // The name is read from the same pointer that is moved further on. std::move only casts here,
    // and the pointer is given up inside make_shared, after the arguments have been evaluated.
    return std::make_shared<ShopFurnitureItemViewModel>(shopId, furniture ? furniture->FurnitureName() : "",
                                                        false, cash, price, std::move(furniture),
                                                        std::nullopt, false, "");
}

}  // namespace shoptest
