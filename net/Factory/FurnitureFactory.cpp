/*
 * Turns placed room furniture from several kinds of server message into shared domain objects.
 * Each message-level call checks its payload and hands the pieces to the ToEnvironmentFurniture
 * overload for a single RoomFurni. That one converts actions and states, gets the description of
 * the furniture from ToFurnitureData, and adds what belongs to the placement: position,
 * environment and current state. ToFurnitureData also settles whether a piece is a fish, which
 * changes both its action and its item type.
 */
#include "net/Factory/FurnitureFactory.h"

#include "net/Factory/ConversionError.h"
#include "net/Factory/NumberConversion.h"

namespace Networks::Factory {

using Domain::Enums::FurnitureAction;
using Domain::Enums::FurnitureItemType;
using Domain::Enums::FurnitureStatesType;
using Domain::Environment::EnvironmentFurniture;
using Domain::Environment::FurnitureData;

namespace {

// Shared by the add and clear messages. The result has one object per wire piece in the same
// order; a piece that fails to convert throws, and the whole list is lost with it.
std::vector<FurnitureFactory::EnvironmentFurniturePtr> ConvertAll(
    const google::protobuf::RepeatedPtrField<::RoomFurni>& pieces) {
    std::vector<FurnitureFactory::EnvironmentFurniturePtr> result;
    result.reserve(static_cast<size_t>(pieces.size()));
    for (const ::RoomFurni& piece : pieces) result.push_back(FurnitureFactory::ToEnvironmentFurniture(piece));
    return result;
}

}  // namespace

std::vector<FurnitureFactory::EnvironmentFurniturePtr> FurnitureFactory::ToEnvironmentFurniture(
    const Response& response) {
    Require(response.has_room_furni_add(), "Response.room_furni_add");
    return ConvertAll(response.room_furni_add().room_furnis());
}

std::vector<FurnitureFactory::EnvironmentFurniturePtr> FurnitureFactory::ToEnvironmentFurnitureFromClearHome(
    const Response& response) {
    Require(response.has_room_furni_clear(), "Response.room_furni_clear");
    return ConvertAll(response.room_furni_clear().room_furnis());
}

FurnitureFactory::EnvironmentFurniturePtr FurnitureFactory::ToEnvironmentFurnitureUpdate(
    const Response& response) {
    Require(response.has_room_furni_move(), "Response.room_furni_move");
    // Payload and piece are checked separately, so the error names the level that is absent. The
    // state and remove conversions follow the same pattern.
    Require(response.room_furni_move().has_room_furni(), "Response.RoomFurniMove.room_furni");
    return ToEnvironmentFurniture(response.room_furni_move().room_furni());
}

FurnitureFactory::EnvironmentFurniturePtr FurnitureFactory::ToEnvironmentFurnitureStateUpdate(
    const Response& response) {
    Require(response.has_room_furni_state(), "Response.room_furni_state");
    Require(response.room_furni_state().has_room_furni(), "Response.RoomFurniState.room_furni");
    return ToEnvironmentFurniture(response.room_furni_state().room_furni());
}

FurnitureFactory::EnvironmentFurniturePtr FurnitureFactory::ToEnvironmentFurnitureRemove(
    const Response& response) {
    Require(response.has_room_furni_remove(), "Response.room_furni_remove");
    Require(response.room_furni_remove().has_room_furni(), "Response.RoomFurniRemove.room_furni");
    return ToEnvironmentFurniture(response.room_furni_remove().room_furni());
}

FurnitureFactory::EnvironmentFurniturePtr FurnitureFactory::ToEnvironmentFurniture(
    const ::RoomFurni& roomFurni) {
    // An unset record would otherwise read as a default furniture, with id and name taken from
    // defaults.
    Require(roomFurni.has_furni(), "RoomFurni.furni");
    const ::Furni& furni = roomFurni.furni();

    std::vector<Domain::Environment::EnvironmentAction> actions;
    actions.reserve(static_cast<size_t>(furni.actions_size()));
    for (const ::Action& action : furni.actions()) actions.push_back(ConvertToEnvironmentAction(action));

    std::vector<Domain::Environment::EnvironmentFurnitureStates> states;
    states.reserve(static_cast<size_t>(furni.furni_states_size()));
    for (const ::FurniState& state : furni.furni_states()) {
        // A state of unknown type keeps its id and gets type None, so the list stays as long as
        // the wire list and in its order.
        states.push_back({state.furni_state_id(), ConvertToFurnitureStatesType(state.furni_state_type())});
    }

    auto data = ToFurnitureData(&furni);
    // Taken from the converted data and not from the wire, because ToFurnitureData replaces the
    // action of a fish. It must also be read before the call below moves `data` away: arguments
    // have no fixed evaluation order, so reading it inside that call could go through an empty
    // pointer.
    const FurnitureAction action = data->FurnitureAction();
    // The environment id is one case of a oneof. A piece that carries another case, or none, gets
    // 0.
    const int64_t environmentId =
        roomFurni.roomId_case() == ::RoomFurni::kEnvId ? static_cast<int64_t>(roomFurni.env_id()) : 0;
    // Only y changes sign, so a wire position of (3, 5, 1) becomes (3, -5, 1).
    const engine::Vector3Int position{roomFurni.room_furni_x(), SaturatingNegate(roomFurni.room_furni_y()),
                                      roomFurni.room_furni_z()};
    return std::make_shared<EnvironmentFurniture>(
        roomFurni.room_furni_id(), std::move(data), position, action, std::move(actions), environmentId,
        roomFurni.furni_state_id(), std::move(states), roomFurni.room_furni_foreground());
}

std::shared_ptr<FurnitureData> FurnitureFactory::ToFurnitureData(const ::Furni* furni) {
    if (!furni) return nullptr;
    FurnitureAction action = ConvertToFurnitureAction(furni->furni_action());
    // Stays null for everything but a fish.
    std::shared_ptr<Domain::Environment::FishBag> fishBag;
    FurnitureItemType itemType;
    // A fish record with id 0 is no fish.
    if (furni->has_fish() && furni->fish().fish_id() != 0) {
        const ::Fish& fish = furni->fish();
        fishBag = std::make_shared<Domain::Environment::FishBag>(fish.fish_id(), fish.fish_name(),
                                                                 fish.fish_path());
        // Replaces whatever action the wire gave. A fish takes its item type from here as well,
        // which is why it may come without a category.
        action = FurnitureAction::FishMoving;
        itemType = FurnitureItemType::FISH;
    } else {
        // Required in this branch only, since the item type of ordinary furniture has no other
        // source.
        Require(furni->has_category(), "Furni.category");
        itemType = ConvertToFurnitureCategory(furni->category());
    }
    // The arguments go by position, and several neighbours share a kind, such as name and
    // thumbnail path, so a swapped pair could still compile. The plant flag is derived: any plant
    // id above 0 sets it.
    return std::make_shared<FurnitureData>(
        furni->furni_id(), furni->furni_name(), furni->furni_thumbnail_path(), furni->furni_auto_tile(),
        furni->furni_description(), engine::Vector2Int{furni->furni_tile_width(), furni->furni_tile_height()},
        action, furni->furni_action_frame_duration(), furni->furni_path(), itemType, furni->furni_system(),
        furni->create_home_id(), furni->furni_z(), furni->furni_action_avatar_order(), std::move(fishBag),
        furni->plant_id() > 0, furni->furni_rare());
}

FurnitureAction FurnitureFactory::ConvertToFurnitureAction(::Furni_FurniAction action) {
    // FishMoving has no case because no wire action leads to it; ToFurnitureData sets it for a
    // fish. Action numbers not listed here become None.
    switch (action) {
        case ::Furni::SIT:
            return FurnitureAction::Sit;
        case ::Furni::TELEPORT:
            return FurnitureAction::Teleport;
        case ::Furni::STATE:
            return FurnitureAction::State;
        case ::Furni::FISH_LOG:
            return FurnitureAction::FishLog;
        case ::Furni::CLIMB:
            return FurnitureAction::Climb;
        case ::Furni::FIREWORKS:
            return FurnitureAction::Firework;
        case ::Furni::GREENHOUSE:
            return FurnitureAction::GreenHouse;
        case ::Furni::PLANT_LOG:
            return FurnitureAction::PlantLog;
        default:
            return FurnitureAction::None;
    }
}

FurnitureStatesType FurnitureFactory::ConvertToFurnitureStatesType(::FurniState_FurniStateType type) {
    switch (type) {
        case ::FurniState::OPEN:
            return FurnitureStatesType::Open;
        case ::FurniState::FLASH:
            return FurnitureStatesType::Flash;
        case ::FurniState::LIGHT:
            return FurnitureStatesType::Light;
        default:
            return FurnitureStatesType::None;
    }
}

Domain::Environment::EnvironmentAction FurnitureFactory::ConvertToEnvironmentAction(const ::Action& action) {
    // The coordinates pass through as sent, without the change of sign that the y of a placed
    // piece gets.
    return {static_cast<int64_t>(action.action_id()), action.action_x(), action.action_y(),
            action.action_pose_y()};
}

FurnitureItemType FurnitureFactory::ConvertToFurnitureCategory(const ::Category& category) {
    // The category id is used directly as the enumerator's number, with no table and no range
    // check, so an id without an enumerator passes through and code that switches on the result
    // needs a default. The step through uint32_t keeps the low 32 bits: 7 stays 7, while
    // 4294967295 becomes -1.
    return static_cast<FurnitureItemType>(
        static_cast<int32_t>(static_cast<uint32_t>(category.category_id())));
}

}  // namespace Networks::Factory
