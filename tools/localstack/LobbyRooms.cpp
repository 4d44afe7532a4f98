#include "tools/localstack/Lobby.h"

namespace localstack {

namespace {
// How thick the outlines of the floor and the walls are, and how high the walls stand over the floor's
// top, in room pixels.
constexpr int32_t kThickness = 32;
constexpr int32_t kWallHeight = 256;
}  // namespace

Response Lobby::CollidersOf(const LiveRoom& room) {
    Response response;
    auto* debug = response.mutable_collider_debug();
    auto add = [&](int32_t x, int32_t y, int32_t width, int32_t height) {
        auto* rectangle = debug->add_colliders();
        rectangle->set_x(x);
        rectangle->set_y(y);
        rectangle->set_width(width);
        rectangle->set_height(height);
    };
    // The floor under the lowest row the players walk on; y grows downwards.
    add(room.minX, room.maxY, room.maxX - room.minX, kThickness);
    const int32_t wallTop = room.minY - kWallHeight;
    const int32_t wallHeight = room.maxY - wallTop + kThickness;
    add(room.minX - kThickness, wallTop, kThickness, wallHeight);
    add(room.maxX, wallTop, kThickness, wallHeight);
    return response;
}

}  // namespace localstack
