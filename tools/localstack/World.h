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

// A kind of monster, as the wire's Mob names it; radii in room pixels, the interval in milliseconds.
struct MobKind {
    uint64_t id = 0;
    std::string name;
    std::string path;  // the monster template's resource name
    int32_t hp = 10;
    int32_t attackInterval = 2000;
    int32_t attackRadius = 32;
    int32_t aggroRadius = 100;
    bool boss = false;  // its slams reach every player within its attack radius
};

// Where a monster of a room stands when it appears, in the room's pixels (y growing downwards, as the
// furniture's).
struct MobSpawn {
    uint64_t mobId = 0;
    int32_t x = 0, y = 0;
    Direction facing = LEFT;
};

// What a fallen monster leaves: one quest loot, one coin loot and a treasure.
struct Drops {
    Loot loot;
    Loot coin;
    Treasure treasure;
};

// The fight the stand-in plays while the monsters' own attack loop is not there. Distances in room
// pixels, times in seconds.
struct Combat {
    double updateSeconds = 5;       // env_mob_update
    int32_t aggroDistance = 100;    // the nearest player within it is the aggro target
    int32_t reachDistance = 50;     // a player this close fights the monster
    double playerHitSeconds = 1.5;  // user_attack while in reach
    int32_t playerHitDamage = 2;
    double mobHitSeconds = 2;  // mob_attack pushed while no client reports the monster's attacks
    int32_t mobHitDamage = 5;
    double reviveSeconds = 10;   // a fallen player is alive and full again after it
    double respawnSeconds = 10;  // a new monster after one falls
    Drops drops;
};

struct EnvRoom {
    uint64_t id = 0;
    std::string name;
    int32_t maxUsers = 30;
    RoomModel::EnvFunction function = RoomModel::NONE;
    uint64_t left = 0, right = 0;
    Point spawn, spawnLeft, spawnRight;
    int32_t minX = 0, maxX = 1440, minY = 0, maxY = 1280;
    // The pixel rows a walk up or down moves between, in any order; none: the world's one rowStep.
    std::vector<int32_t> floors;
    std::vector<Placement> furniture;
    std::vector<MobSpawn> monsters;
};

struct HomeTemplate {
    std::string nameSuffix = "'s Home";
    int32_t maxUsers = 10;
    Point spawn;
    int32_t minX = 0, maxX = 1440, minY = 0, maxY = 1280;
    std::vector<Placement> furniture;
    CreateHome::CreateHomeFunction houseType = CreateHome::NONE;
    std::vector<CraftLevel> craftLevels;  // the greenhouse's crafting furniture
    std::vector<Pot> pots;
};

// A gift lying on the landing page, at the server's pixels.
struct GiftEntry {
    uint64_t id = 0;
    std::string path;
    int32_t x = 0, y = 0;
    int32_t coins = 50;
    // The coin window's title; empty: "<coins> Coins".
    std::string title;
    // A furniture kind given instead of coins; 0 for a coin gift.
    uint64_t furni = 0;
};

struct IdleCoin {
    int32_t seconds = 60;  // from idle_coin_start to idle_coin_end
    int32_t coins = 100;   // paid in all at each collection
    int32_t bonus = 30;    // the part of it the answer names the online bonus
};

// What a new run offers every player: one quest to take and a fishing cast.
struct QuestOffer {
    QuestLog log;
    FishCast cast;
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
    // New players start past the basic tutorial but not the quest one, to try the forest's (defaults to
    // tutorialDone).
    bool basicTutorialDone = true;
    // The painting the mayor puts in the furniture bag during the basic tutorial (a furni id; 0: none).
    uint64_t tutorialPainting = 0;
    std::vector<Avatar> avatars;  // the worn look, skin first
    // New players start without an avatar and make one from the starter sets.
    bool withoutAvatar = false;
};

// The stand-in's own players in one town room (Crowd.h); none unless the world file or --crowd asks.
inline constexpr int32_t kMaxCrowd = 500;
struct CrowdSetting {
    int32_t players = 0;
    uint64_t room = 1;
};

struct World {
    Starter starter;
    HomeTemplate home;
    // Beside it, when the world file has one, an aquarium every player has: its pieces are fish.
    std::optional<HomeTemplate> fishHome;
    std::map<uint64_t, EnvRoom> rooms;
    // The tutorial's forest rooms, joined as ENV_TUTORIAL (3: the guide's clearing, 11: the fight).
    std::map<uint64_t, EnvRoom> tutorialRooms;
    std::map<uint64_t, Furni> furni;
    std::vector<ShopEntry> shop;
    std::vector<FriendEntry> friends;
    std::vector<GiftEntry> gifts;
    std::map<uint64_t, MobKind> mobs;
    Combat combat;
    IdleCoin idleCoin;
    QuestOffer quest;
    int32_t linkBonusCoins = 500;  // the first social link of a player in a run
    int32_t walkStep = 0;          // pixels a walk request moves at once
    int32_t walkSpeed = 75;        // pixels per second while walking: the client's 3 pixels per 0.04 s
    int32_t rowStep = 64;          // pixels per vertical step
    // Minutes added to the clock the login tells: night is from 45:00 to 15:00 past each hour, so 30
    // shows the other half of the hour at once.
    int32_t clockOffsetMinutes = 0;
    // After each join the room's floor and walls go out as the server's collider outlines.
    bool debugColliders = false;
    CrowdSetting crowd;

    // Throws WorldError naming the first thing that is wrong.
    static World FromJsonText(const std::string& text);
    static World FromFile(const std::string& path);
};

}  // namespace localstack
