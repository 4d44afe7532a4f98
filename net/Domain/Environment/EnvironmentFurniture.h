#pragma once
// One furniture item placed in a room, with the values the world derives from it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/Environment/FurnitureData.h"

namespace Domain::Environment {

// One state a placed item can show.
struct EnvironmentFurnitureStates {
    uint64_t FurnitureStatesId = 0;
    Domain::Enums::FurnitureStatesType FurnitureStatesTypes = Domain::Enums::FurnitureStatesType::None;
};

// One spot where an avatar uses the item; pixels as sent.
struct EnvironmentAction {
    int64_t ActionId = 0;
    int32_t ActionPositionX = 0;
    int32_t ActionPositionY = 0;
    // The vertical offset of the pose at this spot.
    int32_t ActionPosePositionY = 0;
};

class EnvironmentFurniture {
public:
    // `furnitureData` must be set.
    EnvironmentFurniture(uint64_t roomFurnitureId,
                         std::shared_ptr<Domain::Environment::FurnitureData> furnitureData,
                         engine::Vector3Int furniturePosition, Domain::Enums::FurnitureAction furnitureAction,
                         std::vector<EnvironmentAction> actions, int64_t environmentId,
                         uint64_t currentStateId, std::vector<EnvironmentFurnitureStates> furnitureStates,
                         bool isFrontOfAvatar);

    uint64_t RoomFurnitureId() const { return _roomFurnitureId; }
    const std::shared_ptr<Domain::Environment::FurnitureData>& FurnitureData() const {
        return _furnitureData;
    }
    Domain::Enums::FurnitureAction FurnitureAction() const { return _furnitureAction; }
    const std::vector<EnvironmentAction>& Actions() const { return _actions; }
    // The environment that holds the item; 0 for an item in a home.
    int64_t EnvironmentId() const { return _environmentId; }
    const std::vector<EnvironmentFurnitureStates>& FurnitureStates() const { return _furnitureStates; }

    // The template of a room object: the path before its first "-" (the whole path without one).
    std::string FurnitureTemplateNameForEnv() const;
    // The sprite order inside the template: the path after its last "-" as a 32-bit decimal number; 0 when
    // that part is no such number.
    int32_t FurnitureOrderNumber() const;
    // Drawing order from the z layer: 3 gives 25, 4 gives 30, 5 and above 35, anything else 20.
    int32_t WorldOrderValue() const;
    // Plane distance in world units from the character; 0 for land and backgrounds. z is ignored.
    float DistanceWithCharacter(engine::Vector3 characterPosition) const;
    // 0 for no state.
    uint64_t CurrentFurnitureStatesId() const { return _currentStateId; }
    // The type of the first state with the current id; None when none has it.
    Domain::Enums::FurnitureStatesType CurrentFurnitureStatesType() const;
    // 1-based position of the current state: 0 for no state, 1 when the item has no states, the number of
    // states + 1 when none matches.
    int32_t CurrentStateIndex() const;
    // (0, pose y / 100) of the first action with that id; (0, 0) when none has it.
    engine::Vector2 GetPositionPoseOfAction(int64_t actionId) const;
    // The home editor's tile-map layer: z - 2.
    int32_t TileLayer() const;
    // Takes the position and the foreground flag of a newer record of the same item.
    void UpdateEnvironment(const EnvironmentFurniture& other);

    // (x, -y, z): pixels with y up, and the server z layer.
    engine::Vector3Int FurniturePosition;
    // Drawn in front of avatars.
    bool IsFrontOfAvatar;

private:
    uint64_t _roomFurnitureId;
    std::shared_ptr<Domain::Environment::FurnitureData> _furnitureData;
    Domain::Enums::FurnitureAction _furnitureAction;
    std::vector<EnvironmentAction> _actions;
    int64_t _environmentId;
    uint64_t _currentStateId;
    std::vector<EnvironmentFurnitureStates> _furnitureStates;
};

}  // namespace Domain::Environment
