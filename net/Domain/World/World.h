#pragma once
// One entry of the navigator's world list, and the enumerations of the world objects.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <google/protobuf/timestamp.pb.h>

namespace Domain::World {

// The kind of a public environment.
enum class EnviromentTypeEnum : int32_t {
    NONE = 0,
    TheForest = 1,
    TheParking = 2,
    TheShoppingStreet = 3,
    TheGreatOcean = 4,
    TheFishingWharf = 5,
};

enum class WorldObjectType : int32_t {
    BackgroundColor = 0,
    BackgroundMoveItem = 1,
    Land = 2,
    ItemOnly = 3,
    BackgroundItem = 4,
    BackgroundItemWithCollider = 5,
    ItemWithAction = 6,
    Teleport = 7,
    NPC = 8,
    Monster = 9,
};

enum class ObjectActionType : int32_t {
    None = 0,
    Sit = 1,
    Teleport = 2,
    Light = 3,
    FishLog = 4,
    Climb = 5,
    Usable = 6,
    Gift = 7,
    HarvestPlant = 8,
    CraftingUpgrade = 9,
    GreenHouse = 10,
    PlantLog = 11,
};

enum class LadderType : int32_t { LEFT_SIDE = 0, RIGHT_SIDE = 1, VERTICAL_TOP = 2, VERTICAL_BOTTOM = 3 };

struct World {
    World(uint64_t uniqueId, std::string worldName, std::string bannerResourceString, EnviromentTypeEnum type,
          bool isSea, bool isFeatureHouse, bool isHideOnlineUser,
          std::optional<google::protobuf::Timestamp> startDate,
          std::optional<google::protobuf::Timestamp> endDate)
        : UniqueID(uniqueId),
          WorldName(std::move(worldName)),
          BannerResourceString(std::move(bannerResourceString)),
          IsFeatureHouse(isFeatureHouse),
          IsSea(isSea),
          IsHideOnlineUser(isHideOnlineUser),
          StartDate(std::move(startDate)),
          EndDate(std::move(endDate)),
          EnviromentType(type) {}

    uint64_t UniqueID;  // room or home id
    std::string WorldName;
    std::string BannerResourceString;
    bool IsFeatureHouse;
    bool IsSea;
    // The banner shows no online-player count.
    bool IsHideOnlineUser;
    // The period of a featured home; none outside one.
    std::optional<google::protobuf::Timestamp> StartDate;
    std::optional<google::protobuf::Timestamp> EndDate;
    EnviromentTypeEnum EnviromentType;
};

}  // namespace Domain::World
