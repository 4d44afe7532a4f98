/*
 * Stores a furniture kind and sorts it into a drawing group; a fish is a kind that carries a
 * FishBag. That pointer, not the item type, decides the fish group. The constructor sets IsRare
 * but leaves ItemCount at 0, so whoever shows a held amount must write it afterwards.
 */
#include "net/Domain/Environment/FurnitureData.h"

#include <utility>

#include "shell/SpriteLoader.h"

namespace Domain::Environment {

FishBag::FishBag(uint64_t uniqueId, std::string fishName, std::string fishPath)
    : UniqueId(uniqueId), _fishName(std::move(fishName)), _fishPath(std::move(fishPath)) {}

// The bag keeps only the path and asks the loader on each call, so an empty result is not
// remembered and a later call can succeed.
std::shared_ptr<engine::Sprite> FishBag::ReturnTileSprite() const {
    return SpriteLoader::Instance().LoadFishIconThumbnail(_fishPath);
}

// The parameters follow a different order from the members, and neighbours of the same or
// convertible types swap without a compile error; note that the thumbnail path comes well before
// the furniture path.
FurnitureData::FurnitureData(uint64_t furnitureId, std::string furnitureName,
                             std::string furnitureThumbnailPath, bool furnitureAutoTile,
                             std::string furnitureDescription, engine::Vector2Int furnitureSize,
                             Domain::Enums::FurnitureAction furnitureAction, int32_t frameActionDuration,
                             std::string furniturePath, Domain::Enums::FurnitureItemType itemType,
                             bool systemItem, int64_t createHomeId, int32_t layerIndex,
                             int32_t furnitureAvatarActionOrder,
                             std::shared_ptr<Domain::Environment::FishBag> fishBag,
                             bool isPlantFromGreenHouse, bool isRare)
    : IsRare(isRare),
      _furnitureId(furnitureId),
      _fishBag(std::move(fishBag)),
      _itemType(itemType),
      _furnitureName(std::move(furnitureName)),
      _furnitureDescription(std::move(furnitureDescription)),
      _furnitureAutoTile(furnitureAutoTile),
      _furnitureThumbnailPath(std::move(furnitureThumbnailPath)),
      _furniturePath(std::move(furniturePath)),
      _furnitureSize(furnitureSize),
      _systemItem(systemItem),
      _createHomeId(createHomeId),
      _layerIndex(layerIndex),
      _furnitureAction(furnitureAction),
      _furnitureAvatarActionOrder(furnitureAvatarActionOrder),
      _frameActionDuration(frameActionDuration),
      _isPlantFromGreenHouse(isPlantFromGreenHouse) {}

FurnitureLayer FurnitureData::FurnitureLayerTile() const {
    // Tested first, since a fish with layer 4 would otherwise come out as Furniture.
    if (_fishBag) return FurnitureLayer::Fish;
    switch (_layerIndex) {
        // The item type matters only on this layer: WALL gives Wall and DOOR gives Block, while a
        // WALL on layer 3 is still Decor.
        case 2:
            return _itemType == Domain::Enums::FurnitureItemType::WALL ? FurnitureLayer::Wall
                                                                       : FurnitureLayer::Block;
        case 3:
            return FurnitureLayer::Decor;
        case 4:
            return FurnitureLayer::Furniture;
        default:
            return FurnitureLayer::Background;
    }
}

}  // namespace Domain::Environment
