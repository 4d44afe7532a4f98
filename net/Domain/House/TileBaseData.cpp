/*
 * Describes a piece of furniture or a fish from the player's bag as a block of tiles for the home
 * editor: its drawing layer, the cells it covers and the tile or sprite that shows it. A fish bag,
 * where there is one, takes precedence over the plain furniture data for layer, resource path and
 * sprite. Sizes are clamped and cell sums saturate, so odd sizes or positions can neither wrap nor
 * ask for an endless list of cells.
 */
#include "net/Domain/House/TileBaseData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "net/Factory/NumberConversion.h"
#include "shell/BundleLoader.h"
#include "shell/SpriteLoader.h"

namespace Domain::House {

namespace {

// A negative size becomes 0, and the upper bound limits how many cells TilePositionFrom reserves
// and fills.
int32_t CellCount(int32_t size) {
    return std::clamp(size, 0, TileBaseData::MAX_CELLS_A_SIDE);
}

// a + b within the 32-bit range: editor cells plus a size must not wrap.
int32_t SaturatingAdd(int32_t a, int32_t b) {
    // Added in 64 bits, since the 32-bit sum could overflow before being clamped; 2147483647 + 1
    // stays 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

TileBaseData::TileBaseData(std::shared_ptr<Domain::Avatar::AvatarBag> avatarBag, uint64_t roomFurnitureId,
                           std::shared_ptr<Domain::Environment::EnvironmentFurniture> environmentFurniture)
    : _avatarBag(std::move(avatarBag)),
      _roomFurnitureId(roomFurnitureId),
      _environmentFurniture(std::move(environmentFurniture)) {
    // Checks the members because the parameters have been moved from. The environment furniture is
    // not checked and may be null.
    if (!_avatarBag || !_avatarBag->FurnitureItem)
        throw std::invalid_argument("TileBaseData needs a furniture bag entry");
}

Domain::Environment::FurnitureLayer TileBaseData::FurnitureLayer() const {
    return Kind().FurnitureLayerTile();
}

int32_t TileBaseData::LayerIndex() const {
    using Domain::Environment::FurnitureLayer;
    // Comes before the switch, so a fish bag is on 6 whatever layer its furniture data names.
    if (Kind().FishBag()) return 6;
    switch (this->FurnitureLayer()) {  // "this->": the type of the same name is in scope
        case FurnitureLayer::Block:
        case FurnitureLayer::Wall:
            return 2;
        case FurnitureLayer::Decor:
            return 3;
        case FurnitureLayer::Furniture:
            return 4;
        case FurnitureLayer::Fish:
            return 6;
        case FurnitureLayer::Background:
            return 1;
    }
    // Reached only by a layer value outside the cases above, which is then treated like
    // Background.
    return 1;
}

const std::string& TileBaseData::TileBaseResourceString() const {
    return Kind().FishBag() ? Kind().FishBag()->FishPath() : Kind().FurniturePath();
}

int32_t TileBaseData::Width() const {
    return CellCount(Kind().FurnitureSize().x);
}

int32_t TileBaseData::Height() const {
    return CellCount(Kind().FurnitureSize().y);
}

// The count lives in two places, the observable item count and the bag entry; change it through
// here to keep them equal.
void TileBaseData::SetItemCount(int32_t count) {
    Kind().ItemCount.SetValue(count);
    _avatarBag->BagAmount = count;
}

// Runs column by column from the given cell towards larger x and y: a 2 by 3 piece at (5, 7) gives
// (5, 7), (5, 8), (5, 9), then (6, 7) to (6, 9). A zero side gives an empty list.
std::vector<engine::Vector3Int> TileBaseData::TilePositionFrom(engine::Vector3Int cell) const {
    const int32_t width = Width();
    const int32_t height = Height();
    std::vector<engine::Vector3Int> cells;
    cells.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int32_t i = 0; i < width; ++i) {
        for (int32_t j = 0; j < height; ++j) {
            cells.emplace_back(SaturatingAdd(cell.x, i), SaturatingAdd(cell.y, j), cell.z);
        }
    }
    return cells;
}

// One past the last covered column: a width of 2 at x = 5 covers 5 and 6, and this returns 7.
engine::Vector3Int TileBaseData::ReturnRightBottomPosition(engine::Vector3Int cell) const {
    return {SaturatingAdd(cell.x, Width()), cell.y, cell.z};
}

// Likewise one past the last covered row, in y.
engine::Vector3Int TileBaseData::ReturnLeftTopPosition(engine::Vector3Int cell) const {
    return {cell.x, SaturatingAdd(cell.y, Height()), cell.z};
}

std::shared_ptr<engine::Sprite> TileBaseData::ReturnTileSprite() const {
    if (Kind().FishBag()) return Kind().FishBag()->ReturnTileSprite();
    return SpriteLoader::Instance().LoadFurnitureItem(Kind().ItemType(), Kind().FurnitureThumbnailPath());
}

std::shared_ptr<engine::Tile> TileBaseData::ReturnTileBaseData() const {
    return BundleLoader::Instance().LoadTileBase(TileBaseResourceString());
}

// Uses the same resource path as ReturnTileBaseData but returns nothing, so the caller is not told
// here whether the tile was set.
void TileBaseData::LoadTileBaseToLayer(engine::Ref<engine::Tilemap> tileMap, engine::Vector3Int cell) const {
    BundleLoader::Instance().LoadAndSetTileBaseWithQueue(TileBaseResourceString(), std::move(tileMap), cell);
}

// The server's layer less 2, so 5 gives 3.
int32_t FutureTileBaseData::TileLayerIndex() const {
    return Networks::Factory::SaturatingSubtract(_serverLayer, 2);
}

}  // namespace Domain::House
