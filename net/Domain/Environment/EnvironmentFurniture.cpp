/*
 * Holds a placed item and derives what the room needs from it: names and order from the kind's
 * path, layers from z, distance and pose in world units, and the position of the current state.
 * The constructor refuses a missing kind, which lets the path and distance methods dereference it
 * unchecked. Results are computed on each call, so they follow UpdateEnvironment without a refresh
 * step.
 */
#include "net/Domain/Environment/EnvironmentFurniture.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "foundation/RuntimeUtils.h"
#include "net/Factory/NumberConversion.h"

namespace Domain::Environment {

using Domain::Enums::FurnitureItemType;
using Domain::Enums::FurnitureStatesType;
using Utilities::RuntimeUtils;

EnvironmentFurniture::EnvironmentFurniture(
    uint64_t roomFurnitureId, std::shared_ptr<Domain::Environment::FurnitureData> furnitureData,
    engine::Vector3Int furniturePosition, Domain::Enums::FurnitureAction furnitureAction,
    std::vector<EnvironmentAction> actions, int64_t environmentId, uint64_t currentStateId,
    std::vector<EnvironmentFurnitureStates> furnitureStates, bool isFrontOfAvatar)
    : FurniturePosition(furniturePosition),
      IsFrontOfAvatar(isFrontOfAvatar),
      _roomFurnitureId(roomFurnitureId),
      _furnitureData(std::move(furnitureData)),
      _furnitureAction(furnitureAction),
      _actions(std::move(actions)),
      _environmentId(environmentId),
      _currentStateId(currentStateId),
      _furnitureStates(std::move(furnitureStates)) {
    // Tests the member, because the parameter has been moved from by now and would be null even
    // for a valid kind.
    if (!_furnitureData) throw std::invalid_argument("EnvironmentFurniture needs its furniture kind");
}

// The path "tree-big-12" gives "tree". Without a dash, find returns npos and substr then takes the
// whole path.
std::string EnvironmentFurniture::FurnitureTemplateNameForEnv() const {
    const std::string& path = _furnitureData->FurniturePath();
    return path.substr(0, path.find('-'));
}

int32_t EnvironmentFurniture::FurnitureOrderNumber() const {
    const std::string& path = _furnitureData->FurniturePath();
    const size_t dash = path.rfind('-');
    // A view into the kind's own string, which outlives this call, so nothing is copied.
    const std::string_view last =
        dash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(dash + 1);
    int32_t order = 0;
    // Parsing "7a" stops at the "a" without an error, so only the end pointer reveals the
    // leftover. A path ending in "-" leaves an empty part, which does report an error.
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), order);
    // A part that is not wholly a number in range sorts as 0 rather than failing the room.
    if (error != std::errc() || end != last.data() + last.size()) return 0;
    return order;
}

int32_t EnvironmentFurniture::WorldOrderValue() const {
    const int32_t z = FurniturePosition.z;
    if (z >= 5) return 35;
    if (z == 4) return 30;
    if (z == 3) return 25;
    return 20;
}

float EnvironmentFurniture::DistanceWithCharacter(engine::Vector3 characterPosition) const {
    const FurnitureItemType type = _furnitureData->ItemType();
    // These kinds count as being at the character's place wherever the character stands.
    if (type == FurnitureItemType::LAND || type == FurnitureItemType::BACKGROUND) return 0.0f;
    // The item's position is in pixels and the character's in world units. Casting before the
    // division keeps the fraction: at 100 pixels per unit, 250 becomes 2.5.
    const float dx = characterPosition.x - static_cast<float>(FurniturePosition.x) / RuntimeUtils::PPU_GAME;
    const float dy = characterPosition.y - static_cast<float>(FurniturePosition.y) / RuntimeUtils::PPU_GAME;
    return std::sqrt(dx * dx + dy * dy);
}

// Unlike CurrentStateIndex, this gives id 0 no special treatment; it is simply looked up.
FurnitureStatesType EnvironmentFurniture::CurrentFurnitureStatesType() const {
    for (const auto& state : _furnitureStates) {
        if (state.FurnitureStatesId == _currentStateId) return state.FurnitureStatesTypes;
    }
    return FurnitureStatesType::None;
}

// With state ids 7 and 9, a current id of 9 gives 2, 8 gives 3 and 0 gives 0. To index
// FurnitureStates, subtract 1 and check the bounds first.
int32_t EnvironmentFurniture::CurrentStateIndex() const {
    if (_currentStateId == 0) return 0;
    size_t position = 0;
    while (position < _furnitureStates.size() &&
           _furnitureStates[position].FurnitureStatesId != _currentStateId) {
        ++position;
    }
    // No match lands one past the last state, as does a found state at its 1-based place.
    const size_t index = position + 1;
    // Compared as size_t before narrowing, so a huge list cannot wrap to a negative index.
    return index > static_cast<size_t>(std::numeric_limits<int32_t>::max())
               ? std::numeric_limits<int32_t>::max()
               : static_cast<int32_t>(index);
}

engine::Vector2 EnvironmentFurniture::GetPositionPoseOfAction(int64_t actionId) const {
    for (const auto& action : _actions) {
        if (action.ActionId == actionId) {
            return {0.0f, static_cast<float>(action.ActionPosePositionY) / RuntimeUtils::PPU_GAME};
        }
    }
    // Also the answer for an action whose offset is 0, so a caller cannot tell a missing action
    // from a flat one.
    return {0.0f, 0.0f};
}

// Layer 3 becomes 1 and 0 becomes -2. A plain subtraction would be undefined for the two lowest
// int32 values.
int32_t EnvironmentFurniture::TileLayer() const {
    return Networks::Factory::SaturatingSubtract(FurniturePosition.z, 2);
}

// The ids are not compared, so the caller must pair the records. The current state and the state
// list are not taken over.
void EnvironmentFurniture::UpdateEnvironment(const EnvironmentFurniture& other) {
    IsFrontOfAvatar = other.IsFrontOfAvatar;
    FurniturePosition = other.FurniturePosition;
}

}  // namespace Domain::Environment
