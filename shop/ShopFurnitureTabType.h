#pragma once
// The tabs of the furniture shop.

#include <cstdint>

enum class ShopFurnitureTabType : int32_t { INDOOR = 0, OUTDOOR = 1, HOUSEBUILDING = 2, NEW = 3 };
