/*
 * Holds the settings of the current home, prepares the requests that change them, and derives the
 * neighbours and weather of an environment from its join data. A change goes out as a full request
 * built from the stored values, and the stored values move only when UpdateData takes in a newer
 * answer. Spawn points of homes stay in the server's y-down pixels, while the arrival points of an
 * environment are flipped to y up.
 */
#include "net/Domain/Home/HomeSetting.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "net/Factory/ConversionError.h"
#include "net/Factory/JoinRoomWorldFactory.h"
#include "net/Factory/NumberConversion.h"

namespace Domain::Home {

// Leaves _errorType at its default None, which sets a full answer apart from one built from an
// error.
HomeSettingResponse::HomeSettingResponse(uint64_t homeId, std::string homeName, HomeCategoryEnum homeCategory,
                                         int32_t maxUserSize, float maxXSize, float maxYSize, float minYSize,
                                         float maxFishSize,
                                         std::shared_ptr<Domain::UserProfile::UserProfile> ownUser,
                                         bool homeLock, engine::Vector2Int spawnPointPosition,
                                         engine::Color homeColor, bool isHomeInsideFurniture,
                                         bool isColorHome, Networks::Factory::EnumHouseType houseType)
    : HomeName(std::move(homeName)),
      HomeCategory(homeCategory),
      HomeLock(homeLock),
      SpawnPointPosition(spawnPointPosition),
      IsColorHome(isColorHome),
      _homeId(homeId),
      _maxUserSize(maxUserSize),
      _maxXSize(maxXSize),
      _maxYSize(maxYSize),
      _minYSize(minYSize),
      _maxFishSize(maxFishSize),
      _ownUser(std::move(ownUser)),
      _homeColor(homeColor),
      _isHomeInsideFurniture(isHomeInsideFurniture),
      _houseType(houseType) {}

// The error type is not looked at here: a refused answer carries an empty name and default values,
// and these would be copied as well. Callers should pass only an answer whose ErrorType is None.
void HomeSettingResponse::UpdateData(const HomeSettingResponse& newer) {
    HomeName = newer.HomeName;
    HomeCategory = newer.HomeCategory;
    HomeLock = newer.HomeLock;
    SpawnPointPosition = newer.SpawnPointPosition;
}

HomeSettingRequest HomeSettingResponse::ReturnHomeSettingRequestSpawnPosition(
    engine::Vector2Int spawnPoint) const {
    // The values are matched by position, so their order must follow the fields of
    // HomeSettingRequest, here and in the three methods below.
    return HomeSettingRequest{HomeName, HomeCategory, HomeLock, spawnPoint};
}

HomeSettingRequest HomeSettingResponse::ReturnHomeSettingRequestChangLock() const {
    // Flips the stored lock, so calling this twice without an UpdateData in between gives the same
    // request, not the opposite one.
    return HomeSettingRequest{HomeName, HomeCategory, !HomeLock, SpawnPointPosition};
}

HomeSettingRequest HomeSettingResponse::ReturnHomeSettingRequestChangeName(std::string name) const {
    return HomeSettingRequest{std::move(name), HomeCategory, HomeLock, SpawnPointPosition};
}

HomeSettingRequest HomeSettingResponse::ReturnHomeSettingRequestChangeCategory(
    HomeCategoryEnum category) const {
    return HomeSettingRequest{HomeName, category, HomeLock, SpawnPointPosition};
}

HomeCreateResponse::HomeCreateResponse(uint64_t createHomeId, std::string createHomeName,
                                       std::string createHomePath, bool isCash,
                                       int64_t createHomeCurrencyAmount,
                                       std::optional<google::protobuf::Timestamp> endTime)
    : _createHomeId(createHomeId),
      _createHomeName(std::move(createHomeName)),
      _createHomePath(std::move(createHomePath)),
      _isCash(isCash),
      _createHomeCurrencyAmount(createHomeCurrencyAmount),
      _endTime(std::move(endTime)) {}

void HomeCreateResponse::SetColorString(engine::Color color) {
    const auto channel = [](float value) {
        // NaN is the only value unequal to itself; it is replaced before clamping because
        // converting NaN to an integer is undefined.
        const float clamped = engine::math::Clamp01(value != value ? 0.0f : value);  // NaN as 0
        // Rounds to the nearest step instead of cutting off: 0.5 becomes 127.5 and then 128,
        // written as 80. The colour (1, 0.5, 0) therefore gives FF8000.
        return static_cast<unsigned>(std::nearbyint(clamped * 255.0f));
    };
    // Six digits and the terminator; the clamp keeps each channel at 255 or less, so two digits
    // are enough.
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    ColorString = std::string(text, 6);
}

RoomSettingResponse::RoomSettingResponse(const Domain::World::JoinRoomWorld& joinRoomWorld) {
    // Has to come before the dereference below, which is undefined on an empty optional.
    Networks::Factory::Require(joinRoomWorld.EnvRoomModel.has_value(), "JoinRoomWorld.EnvRoomModel");
    const ::EnvRoomModel& model = *joinRoomWorld.EnvRoomModel;
    // One type serves both neighbours, as the model carries a single room key beside the two ids.
    const ::RoomKey_RoomType type =
        Networks::Factory::JoinRoomWorldFactory::ConvertBackToRoomType(model.RoomKey);
    RoomLeftId.set_room_type(type);
    RoomLeftId.set_id(model.RoomIdLeft);
    RoomRightId.set_room_type(type);
    RoomRightId.set_id(model.RoomIdRight);
    RoomSpawnLeftX = model.SpawnLeftX;
    // Only y changes sign; x runs the same way in both systems.
    RoomSpawnLeftY = Networks::Factory::SaturatingNegate(model.SpawnLeftY);
    RoomSpawnRightX = model.SpawnRightX;
    RoomSpawnRightY = Networks::Factory::SaturatingNegate(model.SpawnRightY);
    // The effect hangs on the RoomKey of the join itself, not on the model's RoomKey used for the
    // type above. For example, 16 gives RAIN, and a value outside 13 to 21 gives NORMAL.
    switch (joinRoomWorld.RoomKey) {
        case 13:
        case 14:
            ShowEnvEffect = EnvEffect::LEAF;
            break;
        case 15:
        case 16:
        case 17:
            ShowEnvEffect = EnvEffect::RAIN;
            break;
        case 18:
        case 19:
        case 20:
            ShowEnvEffect = EnvEffect::FOG;
            break;
        case 21:
            ShowEnvEffect = EnvEffect::GAS;
            break;
        default:
            ShowEnvEffect = EnvEffect::NORMAL;
            break;
    }
}

}  // namespace Domain::Home
