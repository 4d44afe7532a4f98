#pragma once
// Furniture kinds and placed furniture: the record every converter reuses for a Furni, and the room
// furniture answers and pushes. Placed positions keep pixels with y negated and the server z layer.

#include <memory>
#include <vector>

#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"
#include "net/Domain/Environment/FurnitureData.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class FurnitureFactory {
public:
    using EnvironmentFurniturePtr = std::shared_ptr<Domain::Environment::EnvironmentFurniture>;

    // Every room_furnis entry of a room_furni_add payload, in wire order.
    static std::vector<EnvironmentFurniturePtr> ToEnvironmentFurniture(const Response& response);
    // Every room_furnis entry of a room_furni_clear payload, in wire order.
    static std::vector<EnvironmentFurniturePtr> ToEnvironmentFurnitureFromClearHome(const Response& response);
    // The one piece of a room_furni_move, room_furni_state or room_furni_remove payload.
    static EnvironmentFurniturePtr ToEnvironmentFurnitureUpdate(const Response& response);
    static EnvironmentFurniturePtr ToEnvironmentFurnitureStateUpdate(const Response& response);
    static EnvironmentFurniturePtr ToEnvironmentFurnitureRemove(const Response& response);

    // None for none. A fish (fish_id not 0) is of kind FISH with the action FishMoving; any other item
    // takes its kind from its category id, and a non-fish without a category fails the conversion.
    static std::shared_ptr<Domain::Environment::FurnitureData> ToFurnitureData(const ::Furni* furni);
    // Wire 1 to 8 by their table; anything else None.
    static Domain::Enums::FurnitureAction ConvertToFurnitureAction(::Furni_FurniAction action);
    // OPEN, FLASH and LIGHT keep their numbers; anything else None.
    static Domain::Enums::FurnitureStatesType ConvertToFurnitureStatesType(::FurniState_FurniStateType type);
    static Domain::Environment::EnvironmentAction ConvertToEnvironmentAction(const ::Action& action);
    // The low 32 bits of the category id (not its type).
    static Domain::Enums::FurnitureItemType ConvertToFurnitureCategory(const ::Category& category);

    // One placed piece; its Furni must be there.
    static EnvironmentFurniturePtr ToEnvironmentFurniture(const ::RoomFurni& roomFurni);
};

}  // namespace Networks::Factory
