#pragma once
// The client's room kind. One more than the wire RoomKey.RoomType for the four wire kinds; Plants has no
// wire value.

#include <cstdint>

namespace Networks::Factory {

enum class EnumRoomType : int32_t {
    None = 0,
    Env = 1,
    Home = 2,
    Friend = 3,
    Tutorial = 4,
    Plants = 5,
};

}  // namespace Networks::Factory
