/*
 * Converts the server's answers about homes into the client's own records. Each method that takes
 * a whole answer first requires its payload, then copies the plain fields and leaves nested values
 * to the room, user, error and furniture factories. Submessages that may be absent are tested
 * before they are read, because protobuf hands back a default instance for an unset one and
 * absence would pass as real data. No state is kept between calls, so they may come in any order.
 */
#include "net/Factory/HomeFactory.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Hex.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/ErrorFactory.h"
#include "net/Factory/FurnitureFactory.h"
#include "net/Factory/JoinRoomWorldFactory.h"
#include "net/Factory/UserFactory.h"

namespace Networks::Factory {

std::vector<Domain::Home::HomeRoom> HomeFactory::ToHomeRoomList(const Response& response) {
    Require(response.has_world_search(), "Response.world_search");
    std::vector<Domain::Home::HomeRoom> homes;
    homes.reserve(static_cast<size_t>(response.world_search().room_models_size()));
    for (const ::RoomModel& model : response.world_search().room_models()) homes.push_back(ToHomeRoom(model));
    return homes;
}

Domain::Home::HomeRoom HomeFactory::ToHomeRoom(const ::RoomModel& roomModel) {
    // An unset key would read as a default id and room type, and the home would look valid while
    // pointing at the wrong room.
    Require(roomModel.has_room_key(), "RoomModel.room_key");
    Domain::Home::HomeRoom home;
    home.HomeRoomId = roomModel.room_key().id();
    home.RoomKey = JoinRoomWorldFactory::ConvertToRoomType(roomModel.room_key().room_type());
    home.RoomName = roomModel.room_name();
    home.MaxUserSize = roomModel.max_user_size();
    home.Count = roomModel.count();
    home.FavouriteCount = roomModel.favorite_count();
    home.HomeUserName = roomModel.user_name();
    // The wire number is cast without a range test, so a category that the client enum doesn't
    // name comes through with its number unchanged.
    home.HomeCategory = static_cast<Domain::Home::HomeCategoryEnum>(roomModel.home_category());
    home.IsLock = roomModel.home_lock();
    home.IsPin = roomModel.home_pin();
    home.EnvFeature = roomModel.env_function();
    return home;
}

}  // namespace Networks::Factory

namespace Networks::Factory {

std::optional<engine::Color> HomeFactory::ParseHtmlColor(std::string_view hex) {
    // Every character is checked before the length is looked at, so the arithmetic below never
    // meets a negative digit value. Empty text passes this loop and is turned down by the length
    // switch.
    for (char c : hex) {
        if (engine::HexDigitValue(c) < 0) return std::nullopt;
    }
    // Alpha starts at 1, so the 3 and 6 digit forms, which fill just the first three channels,
    // come out opaque.
    float channels[4] = {0, 0, 0, 1};
    switch (hex.size()) {
        case 3:
        // Multiplying by 17 is the same as writing the digit twice: for "f80" the channels are
        // 255, 136 and 0, and 136 / 255 gives about 0.53.
        case 4:  // one digit a channel, doubled
            for (size_t i = 0; i < hex.size(); ++i)
                channels[i] = static_cast<float>(engine::HexDigitValue(hex[i]) * 17) / 255.0f;
            break;
        case 6:
        case 8:
            // Channel i takes the digits at 2i and 2i + 1. In "ff8000" channel 1 reads "80", which
            // is 8 * 16 + 0 = 128, or about 0.50.
            for (size_t i = 0; i < hex.size() / 2; ++i) {
                channels[i] = static_cast<float>(engine::HexDigitValue(hex[2 * i]) * 16 +
                                                 engine::HexDigitValue(hex[2 * i + 1])) /
                              255.0f;
            }
            break;
        default:
            return std::nullopt;
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

// Negating y swaps the roles of the vertical bounds, so the wire's max_y is passed before its
// min_y. A max_y of 250 becomes -2.5 and a min_y of -100 becomes 1, which keeps the lower value
// first.
Domain::Home::HomeSettingResponse HomeFactory::ToHomeSetting(const Response& response) {
    Require(response.has_home_setting(), "Response.home_setting");
    const auto& setting = response.home_setting();
    // A refusal returns before the home is required, so it converts even when the server sends no
    // home with it.
    if (!setting.success())
        return Domain::Home::HomeSettingResponse(ErrorFactory::ConvertToErrorType(setting.error()));
    Require(setting.has_home(), "Response.HomeSetting.home");
    const ::Home& home = setting.home();
    Require(home.has_user(), "Home.user");
    // The flag tells whether any colour text was sent, while the colour depends on whether that
    // text parses. Text that doesn't parse therefore gives a set flag together with the clear
    // colour.
    const bool isColorHome = !home.home_color().empty();
    const engine::Color color = ParseHtmlColor(home.home_color()).value_or(engine::Color::Clear());
    // Bounds are negated into y up, then divided, as floats.
    return Domain::Home::HomeSettingResponse(
        home.home_id(), home.home_name(), static_cast<Domain::Home::HomeCategoryEnum>(home.home_category()),
        home.max_user_size(), static_cast<float>(home.max_x()) / 100.0f,
        -static_cast<float>(home.max_y()) / 100.0f, -static_cast<float>(home.min_y()) / 100.0f,
        static_cast<float>(home.max_fish()), UserFactory::ToUserProfileByUser(home.user()), home.home_lock(),
        engine::Vector2Int(home.home_spawn_x(), home.home_spawn_y()), color, home.in_bag(), isColorHome,
        ConvertToHouseType(home.create_home_function()));
}

EnumHouseType HomeFactory::ConvertToHouseType(::CreateHome_CreateHomeFunction function) {
    switch (function) {
        case ::CreateHome::PLANT:
            return EnumHouseType::Plants;
        case ::CreateHome::FISH:
            return EnumHouseType::Fish;
        default:
            return EnumHouseType::None;
    }
}

// The error is converted for a success as well as for a failure, so the outcome has to be read
// from both. The last value is true for CASH and false for any other currency.
Domain::Home::HomeAddResponse HomeFactory::ToHomeAdd(const Response& response) {
    Require(response.has_create_home_buy(), "Response.create_home_buy");
    const auto& buy = response.create_home_buy();
    return Domain::Home::HomeAddResponse{buy.success(), ErrorFactory::ConvertToErrorType(buy.error()),
                                         buy.home_id(), buy.currency_post_balance(),
                                         buy.create_home_currency_type() == ::CASH};
}

std::vector<Domain::Home::HomeCreateResponse> HomeFactory::ToHomeCreateList(const Response& response) {
    Require(response.has_create_home_list(), "Response.create_home_list");
    std::vector<Domain::Home::HomeCreateResponse> homes;
    for (const ::CreateHome& home : response.create_home_list().create_homes()) {
        std::optional<google::protobuf::Timestamp> end;
        // An unset timestamp would read as second 0, in 1970, so a template without an end date
        // keeps an empty optional instead.
        if (home.has_create_home_end_date_time()) end = home.create_home_end_date_time();
        homes.emplace_back(home.create_home_id(), home.create_home_name(), home.create_home_path(),
                           home.create_home_currency_type() == ::CASH, home.create_home_currency_amount(),
                           std::move(end));
    }
    return homes;
}

std::array<uint64_t, 8> HomeFactory::ToHomeShortcutBarList(const Response& response) {
    Require(response.has_shortcut_list(), "Response.shortcut_list");
    // The braces zero all eight slots, which is what marks a slot without an entry.
    std::array<uint64_t, 8> slots{};
    for (const auto& [key, value] : response.shortcut_list().shortcuts()) {
        // Both bounds are tested while the key is still signed; cast first, a key of -1 would turn
        // into a huge index. Keys in a protobuf map are unique, so the unspecified iteration order
        // can't change the result.
        if (key < 0 || key >= static_cast<int32_t>(slots.size())) {
            throw std::out_of_range("shortcut slot " + std::to_string(key) + " is outside 0 to 7");
        }
        slots[static_cast<size_t>(key)] = value;
    }
    return slots;
}

// The bag is passed as null when unset, which lets the helper tell a missing bag from a default
// one. The same holds for the unequip answer.
Domain::Home::HomeEquipResponse HomeFactory::ConvertEquipFurnitureResult(const Response& response) {
    Require(response.has_furni_equip(), "Response.furni_equip");
    const auto& equip = response.furni_equip();
    return Domain::Home::HomeEquipResponse{
        equip.can_place(), equip.uuid(),
        ToAvatarFurnitureBag(equip.has_equip_bag() ? &equip.equip_bag() : nullptr)};
}

Domain::Home::HomeMoveResponse HomeFactory::ConvertMoveFurnitureResult(const Response& response) {
    Require(response.has_furni_move(), "Response.furni_move");
    return Domain::Home::HomeMoveResponse{response.furni_move().can_move(), response.furni_move().uuid()};
}

Domain::Home::HomeUnEquipResponse HomeFactory::ConvertUnEquipFurnitureResult(const Response& response) {
    Require(response.has_furni_unequip(), "Response.furni_unequip");
    const auto& unequip = response.furni_unequip();
    return Domain::Home::HomeUnEquipResponse{
        unequip.can_unplace(), unequip.uuid(),
        ToAvatarFurnitureBag(unequip.has_bag() ? &unequip.bag() : nullptr)};
}

std::shared_ptr<Domain::Avatar::AvatarBag> HomeFactory::ToAvatarFurnitureBag(const ::Bag* bag) {
    // Null is tested first because the next test reads the bag. A bag holding some other item
    // gives null too, so its id and quantity don't reach the caller.
    if (!bag || bag->item_case() != ::Bag::kFurni) return nullptr;
    return std::make_shared<Domain::Avatar::AvatarBag>(bag->bag_id(), bag->bag_date_time(), bag->bag_qty(), 0,
                                                       true, FurnitureFactory::ToFurnitureData(&bag->furni()),
                                                       false, nullptr);
}

}  // namespace Networks::Factory
