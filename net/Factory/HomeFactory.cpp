#include "net/Factory/HomeFactory.h"

#include "net/Factory/ConversionError.h"
#include "net/Factory/JoinRoomWorldFactory.h"

namespace Networks::Factory {

std::vector<Domain::Home::HomeRoom> HomeFactory::ToHomeRoomList(const Response& response) {
    Require(response.has_world_search(), "Response.world_search");
    std::vector<Domain::Home::HomeRoom> homes;
    homes.reserve(static_cast<size_t>(response.world_search().room_models_size()));
    for (const ::RoomModel& model : response.world_search().room_models()) homes.push_back(ToHomeRoom(model));
    return homes;
}

Domain::Home::HomeRoom HomeFactory::ToHomeRoom(const ::RoomModel& roomModel) {
    Require(roomModel.has_room_key(), "RoomModel.room_key");
    Domain::Home::HomeRoom home;
    home.HomeRoomId = roomModel.room_key().id();
    home.RoomKey = JoinRoomWorldFactory::ConvertToRoomType(roomModel.room_key().room_type());
    home.RoomName = roomModel.room_name();
    home.MaxUserSize = roomModel.max_user_size();
    home.Count = roomModel.count();
    home.FavouriteCount = roomModel.favorite_count();
    home.HomeUserName = roomModel.user_name();
    home.HomeCategory = static_cast<Domain::Home::HomeCategoryEnum>(roomModel.home_category());
    home.IsLock = roomModel.home_lock();
    home.IsPin = roomModel.home_pin();
    home.EnvFeature = roomModel.env_function();
    return home;
}

}  // namespace Networks::Factory
