#pragma once
// The world controller: the scene-wide holder of the signed-in player's state and the current room's. This
// declares the state that holds the server's room, furniture, pot, crafting and log-book records; the rest
// of the controller, its start-up and its handlers come with the world runtime.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/SceneSingleton.h"
#include "net/Domain/Environment/Crafting.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"
#include "net/Domain/Fishing/FishLog.h"
#include "net/Domain/Plants/PlantLog.h"
#include "net/Domain/Plants/PotModel.h"
#include "net/Domain/World/JoinRoomWorld.h"
#include "net/Factory/ErrorType.h"

class GameController : public SceneSingleton<GameController> {
public:
    static constexpr std::string_view FullName = "GameController";

    // The last joined world room or home; none before the first join.
    const std::optional<Domain::World::JoinRoomWorld>& CurrentEnvironment() const {
        return _currentEnvironment;
    }

    // Outcome of the last room join, or Kicked after the server took the player out of a room.
    Networks::Factory::ErrorType ErrorType = Networks::Factory::ErrorType::None;
    // Furniture of the current room as the server reported it.
    std::vector<std::shared_ptr<Domain::Environment::EnvironmentFurniture>> EnvironmentFurnitureList;
    // One entry per greenhouse pot position, indexed by pot index.
    std::vector<std::shared_ptr<PotModel>> ListPotModels;
    // The last crafting levels of the greenhouse furniture.
    std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>> ListCraftingDatas;
    // The last fish and plant log books; none before the first.
    std::shared_ptr<Domain::Fishing::FishLogResult> FishLogResult;
    std::shared_ptr<Domain::Plants::PlantLogResult> PlantLogResult;

private:
    std::optional<Domain::World::JoinRoomWorld> _currentEnvironment;
};
