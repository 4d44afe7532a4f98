#pragma once
// The demo world as data: rooms, the furniture catalogue and where pieces stand, the home every player
// gets, a small shop, a friend list and the starter values of a new guest. Loaded from a JSON file so the
// town is edited without touching code; every id in it is checked when it loads.

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/protocol.pb.h"

namespace localstack {

struct WorldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

// Where a door leads: an environment room and the door there, or the user's own home.
struct DoorTarget {
    RoomKey::RoomType type = RoomKey::ENV;
    uint64_t roomId = 0;    // ENV only
    uint64_t arriveAt = 0;  // the placed piece the traveller appears at; 0 for the room's spawn
};

struct Placement {
    uint64_t id = 0;
    uint64_t furniId = 0;
    int32_t x = 0, y = 0, z = 0;
    bool foreground = false;
    Direction facing = STOP;
    std::optional<DoorTarget> door;
};

struct EnvRoom {
    uint64_t id = 0;
    std::string name;
    int32_t maxUsers = 30;
    RoomModel::EnvFunction function = RoomModel::NONE;
    uint64_t left = 0, right = 0;
    Point spawn, spawnLeft, spawnRight;
    int32_t minX = 0, maxX = 1440, minY = 0, maxY = 1280;
    std::vector<Placement> furniture;
};

struct HomeTemplate {
    std::string nameSuffix = "'s Home";
    int32_t maxUsers = 10;
    Point spawn;
    int32_t minX = 0, maxX = 1440, minY = 0, maxY = 1280;
    std::vector<Placement> furniture;
};

struct ShopEntry {
    uint64_t id = 0;
    uint64_t furniId = 0;
    CurrencyType currency = COIN;
    int32_t amount = 0;
};

struct FriendEntry {
    uint64_t id = 0;
    std::string name;
    bool online = false;
    User::UserGender gender = User::MALE;
};

struct Starter {
    std::string namePrefix = "Guest";
    int32_t coin = 0, cash = 0, craftToken = 0, hp = 100;
    bool tutorialDone = true;
    std::vector<Avatar> avatars;  // the worn look, skin first
};

struct World {
    Starter starter;
    HomeTemplate home;
    std::map<uint64_t, EnvRoom> rooms;
    std::map<uint64_t, Furni> furni;
    std::vector<ShopEntry> shop;
    std::vector<FriendEntry> friends;
    int32_t walkStep = 48;    // pixels a walk request moves at once
    int32_t walkSpeed = 240;  // pixels per second while walking
    int32_t rowStep = 64;     // pixels per vertical step

    // Throws WorldError naming the first thing that is wrong.
    static World FromJsonText(const std::string& text);
    static World FromFile(const std::string& path);
};

}  // namespace localstack
