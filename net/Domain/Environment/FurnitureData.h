#pragma once
// A furniture kind (also a fish shown as furniture) and its drawing group.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/graphics/Sprite.h"
#include "engine/rx/ReactiveProperty.h"
#include "net/Domain/Enums/DomainEnums.h"

namespace Domain::Environment {

// The drawing group of a furniture kind; there is no 5.
enum class FurnitureLayer : int32_t {
    Background = 0,
    Block = 1,
    Wall = 2,
    Decor = 3,
    Furniture = 4,
    Fish = 6
};

// A fish that is shown and held as furniture.
class FishBag {
public:
    FishBag(uint64_t uniqueId, std::string fishName, std::string fishPath);

    const std::string& FishName() const { return _fishName; }
    const std::string& FishPath() const { return _fishPath; }
    // The fish's icon, through the sprite loader; empty while it cannot be loaded.
    std::shared_ptr<engine::Sprite> ReturnTileSprite() const;

    uint64_t UniqueId;

private:
    std::string _fishName;
    std::string _fishPath;
};

class FurnitureData {
public:
    FurnitureData(uint64_t furnitureId, std::string furnitureName, std::string furnitureThumbnailPath,
                  bool furnitureAutoTile, std::string furnitureDescription, engine::Vector2Int furnitureSize,
                  Domain::Enums::FurnitureAction furnitureAction, int32_t frameActionDuration,
                  std::string furniturePath, Domain::Enums::FurnitureItemType itemType, bool systemItem,
                  int64_t createHomeId, int32_t layerIndex, int32_t furnitureAvatarActionOrder,
                  std::shared_ptr<Domain::Environment::FishBag> fishBag, bool isPlantFromGreenHouse,
                  bool isRare);

    uint64_t FurnitureId() const { return _furnitureId; }
    // Set only for a fish; then the item is drawn from the fish's art.
    const std::shared_ptr<Domain::Environment::FishBag>& FishBag() const { return _fishBag; }
    // FISH for a fish.
    Domain::Enums::FurnitureItemType ItemType() const { return _itemType; }
    const std::string& FurnitureName() const { return _furnitureName; }
    const std::string& FurnitureDescription() const { return _furnitureDescription; }
    // An auto-tile that the home editor places repeatedly.
    bool FurnitureAutoTile() const { return _furnitureAutoTile; }
    // Atlas name and sprite name separated by a slash.
    const std::string& FurnitureThumbnailPath() const { return _furnitureThumbnailPath; }
    // For room objects: template name, "-", order number.
    const std::string& FurniturePath() const { return _furniturePath; }
    // Width and height in tile cells.
    engine::Vector2Int FurnitureSize() const { return _furnitureSize; }
    // A fixed item the owner may not move.
    bool SystemItem() const { return _systemItem; }
    // The home template the item stands for when it is a home the player can build; 0 otherwise.
    int64_t CreateHomeId() const { return _createHomeId; }
    Domain::Enums::FurnitureAction FurnitureAction() const { return _furnitureAction; }
    // 1 draws an avatar using the item behind it; anything else in front.
    int32_t FurnitureAvatarActionOrder() const { return _furnitureAvatarActionOrder; }
    // Frames of the use animation.
    int32_t FrameActionDuration() const { return _frameActionDuration; }
    bool IsPlantFromGreenHouse() const { return _isPlantFromGreenHouse; }

    // Fish for a fish; else by the server layer: 2 a wall (WALL items) or block, 3 decor, 4 furniture,
    // anything else background.
    FurnitureLayer FurnitureLayerTile() const;

    // How many the player holds; bag views write and watch it.
    engine::rx::ReactiveProperty<int32_t> ItemCount{0};
    bool IsRare;

private:
    uint64_t _furnitureId;
    std::shared_ptr<Domain::Environment::FishBag> _fishBag;
    Domain::Enums::FurnitureItemType _itemType;
    std::string _furnitureName;
    std::string _furnitureDescription;
    bool _furnitureAutoTile;
    std::string _furnitureThumbnailPath;
    std::string _furniturePath;
    engine::Vector2Int _furnitureSize;
    bool _systemItem;
    int64_t _createHomeId;
    // The server z layer of the kind; read through FurnitureLayerTile.
    int32_t _layerIndex;
    Domain::Enums::FurnitureAction _furnitureAction;
    int32_t _furnitureAvatarActionOrder;
    int32_t _frameActionDuration;
    bool _isPlantFromGreenHouse;
};

}  // namespace Domain::Environment
