#pragma once
// Homes as places: the settings and size of the home the player is in and the requests that change them,
// home templates for sale, the answers to buying a home and to placing, moving and removing furniture, and
// the neighbours and weather of an environment.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <google/protobuf/timestamp.pb.h>

#include "engine/core/Math.h"
#include "net/Domain/Avatar/AvatarBag.h"
#include "net/Domain/Home/HomeRoom.h"
#include "net/Domain/UserProfile/UserProfile.h"
#include "net/Domain/World/JoinRoomWorld.h"
#include "net/Factory/ErrorType.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

// What a home is built for.
enum class EnumHouseType : int32_t { None = 0, Fish = 1, Plants = 2 };

}  // namespace Networks::Factory

namespace Domain::Home {

// The weather effect shown in an environment.
enum class EnvEffect : int32_t { NORMAL = 0, RAIN = 1, FOG = 2, LEAF = 3, GAS = 4 };

// The settings to send: the four values a player can change.
struct HomeSettingRequest {
    std::string HomeName;
    HomeCategoryEnum HomeCategory = HomeCategoryEnum::PERSONALSPACE;
    bool HomeLock = false;
    // Pixels, y down.
    engine::Vector2Int SpawnPointPosition;
};

class HomeSettingResponse {
public:
    // The home editor's cells are this many pixels square.
    static constexpr int32_t TILE_CELL_SIZE = 4;

    // A refused answer: the outcome and every other value at zero.
    explicit HomeSettingResponse(Networks::Factory::ErrorType errorType) : _errorType(errorType) {}
    HomeSettingResponse(uint64_t homeId, std::string homeName, HomeCategoryEnum homeCategory,
                        int32_t maxUserSize, float maxXSize, float maxYSize, float minYSize,
                        float maxFishSize, std::shared_ptr<Domain::UserProfile::UserProfile> ownUser,
                        bool homeLock, engine::Vector2Int spawnPointPosition, engine::Color homeColor,
                        bool isHomeInsideFurniture, bool isColorHome,
                        Networks::Factory::EnumHouseType houseType);

    Networks::Factory::ErrorType ErrorType() const { return _errorType; }
    uint64_t HomeId() const { return _homeId; }
    int32_t MaxUserSize() const { return _maxUserSize; }
    // The building area in world units, y up.
    float MaxXSize() const { return _maxXSize; }
    float MaxYSize() const { return _maxYSize; }
    float MinYSize() const { return _minYSize; }
    // How many fish the home holds (a count).
    float MaxFishSize() const { return _maxFishSize; }
    const std::shared_ptr<Domain::UserProfile::UserProfile>& OwnUser() const { return _ownUser; }
    // Background of a colour home; transparent black when none.
    engine::Color HomeColor() const { return _homeColor; }
    // The home is the inside of a house item in the owner's bag.
    bool IsHomeInsideFurniture() const { return _isHomeInsideFurniture; }
    Networks::Factory::EnumHouseType HouseType() const { return _houseType; }

    // Takes the name, category, lock and spawn point of a newer answer; nothing else.
    void UpdateData(const HomeSettingResponse& newer);
    // Requests from the current values with one of them replaced; the record itself is unchanged.
    HomeSettingRequest ReturnHomeSettingRequestSpawnPosition(engine::Vector2Int spawnPoint) const;
    HomeSettingRequest ReturnHomeSettingRequestChangLock() const;
    HomeSettingRequest ReturnHomeSettingRequestChangeName(std::string name) const;
    HomeSettingRequest ReturnHomeSettingRequestChangeCategory(HomeCategoryEnum category) const;

    std::string HomeName;
    HomeCategoryEnum HomeCategory = HomeCategoryEnum::PERSONALSPACE;
    // Only the owner may enter.
    bool HomeLock = false;
    // Where visitors appear: pixels with y down, as the server sends it.
    engine::Vector2Int SpawnPointPosition;
    // The home has a colour text.
    bool IsColorHome = false;

private:
    Networks::Factory::ErrorType _errorType = Networks::Factory::ErrorType::None;
    uint64_t _homeId = 0;
    int32_t _maxUserSize = 0;
    float _maxXSize = 0;
    float _maxYSize = 0;
    float _minYSize = 0;
    float _maxFishSize = 0;
    std::shared_ptr<Domain::UserProfile::UserProfile> _ownUser;
    engine::Color _homeColor = engine::Color::Clear();
    bool _isHomeInsideFurniture = false;
    Networks::Factory::EnumHouseType _houseType = Networks::Factory::EnumHouseType::None;
};

// A home template the player can buy.
class HomeCreateResponse {
public:
    HomeCreateResponse(uint64_t createHomeId, std::string createHomeName, std::string createHomePath,
                       bool isCash, int64_t createHomeCurrencyAmount,
                       std::optional<google::protobuf::Timestamp> endTime);

    uint64_t CreateHomeId() const { return _createHomeId; }
    const std::string& CreateHomeName() const { return _createHomeName; }
    // Empty for a plain colour home.
    const std::string& CreateHomePath() const { return _createHomePath; }
    bool IsCash() const { return _isCash; }
    int64_t CreateHomeCurrencyAmount() const { return _createHomeCurrencyAmount; }
    const std::optional<google::protobuf::Timestamp>& EndTime() const { return _endTime; }
    bool IsColorBackground() const { return _createHomePath.empty(); }

    // Keeps the colour as six upper-case hexadecimal digits, red, green, blue; the alpha is dropped.
    void SetColorString(engine::Color color);

    // The colour picked for a colour home; none until one is picked.
    std::optional<std::string> ColorString;

private:
    uint64_t _createHomeId;
    std::string _createHomeName;
    std::string _createHomePath;
    bool _isCash;
    int64_t _createHomeCurrencyAmount;
    std::optional<google::protobuf::Timestamp> _endTime;
};

// The answer to buying a home.
struct HomeAddResponse {
    bool IsSuccess = false;
    Networks::Factory::ErrorType Error = Networks::Factory::ErrorType::None;
    uint64_t HomeId = 0;
    // The new balance of the currency paid.
    int32_t CurrencyValue = 0;
    bool IsCash = false;
};

// The answers to placing, moving and removing furniture; Uuid is the id the editor sent.
struct HomeEquipResponse {
    bool CanPlace = false;
    std::string Uuid;
    std::shared_ptr<Domain::Avatar::AvatarBag> BagEquip;
};

struct HomeMoveResponse {
    bool CanMove = false;
    std::string Uuid;
};

struct HomeUnEquipResponse {
    bool CanUnPlace = false;
    std::string Uuid;
    std::shared_ptr<Domain::Avatar::AvatarBag> BagUnEquip;
};

// The neighbours, arrival points and weather of an environment.
class RoomSettingResponse {
public:
    // `joinRoomWorld` must be the join of an environment (it carries the environment summary).
    explicit RoomSettingResponse(const Domain::World::JoinRoomWorld& joinRoomWorld);

    ::RoomKey RoomLeftId;
    ::RoomKey RoomRightId;
    // Pixels with y up.
    int32_t RoomSpawnLeftX = 0;
    int32_t RoomSpawnLeftY = 0;
    int32_t RoomSpawnRightX = 0;
    int32_t RoomSpawnRightY = 0;
    EnvEffect ShowEnvEffect = EnvEffect::NORMAL;
};

}  // namespace Domain::Home
