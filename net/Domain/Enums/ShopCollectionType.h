#pragma once
// The shop collection numbers, which are also the server's category ids: an avatar or furniture collection
// is the wire category type plus one; BAIT, TACKLE and FUEL are the fishing consumables.

#include <cstdint>

namespace Domain::Enums {

enum class ShopCollectionType : int32_t {
    SET = 0,
    BODY = 1,
    EYE = 2,
    HAIR = 3,
    CLOTH = 4,
    PANTS = 5,
    SHOE = 6,
    HAT = 7,
    ACCESSORIES = 8,
    WING = 9,
    WEAPON = 10,
    ROOF = 11,
    CEILING = 12,
    FLOOR = 13,
    WALL = 14,
    DIVIDER = 15,
    LAND = 16,
    BRICK = 17,
    SEATING = 18,
    TABLE = 19,
    BEDROOM = 20,
    LIGHTING = 21,
    POSTER = 22,
    DOOR = 23,
    WINDOW = 24,
    KITCHEN = 25,
    BATHROOM = 26,
    HOMEWARE = 27,
    BACKGROUND = 28,
    TREE = 29,
    PLANT = 30,
    LANDSCAPE = 31,
    OTHERS = 32,
    HOUSE = 33,
    LADDER = 34,
    BAIT = 35,
    TACKLE = 36,
    FUEL = 37,
    NONE = 99,
};

}  // namespace Domain::Enums
