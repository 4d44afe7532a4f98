/*
 * Turns the text of a world file into a checked World, or throws a WorldError that tells what is
 * wrong. Small readers turn one JSON node each into a struct or protobuf message, filling in a
 * default where a key is missing. FromJsonText calls them section by section and collects the
 * results in a local World. Check then follows the ids that point from one section to another,
 * which can't be judged while sections are still being read. After that the quest's monster is
 * completed from its kind and the World is returned, so a caller gets a whole world or an
 * exception.
 */
#include "tools/localstack/World.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace localstack {

namespace {

using nlohmann::json;

// Marked [[noreturn]] so that a function such as Get may end in a call to it without returning a
// value.
[[noreturn]] void Fail(const std::string& what) {
    throw WorldError(what);
}

// A missing key gives the fallback, while a key that is there with an unfit value is an error, and
// that includes null. Numbers are converted as the JSON library does it, so 2.7 read as int32_t
// becomes 2.
template <class T>
T Get(const json& node, const char* key, T fallback) {
    // On a node that is no object, find() reports the key as missing instead of throwing. A list
    // entry such as 5 therefore reads as an entry with nothing but defaults, and it is the later
    // id checks that refuse it.
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        Fail(std::string("\"") + key + "\" has the wrong type");
    }
}

// Enumerations are written by their schema names ("SIT", "SEATING"), parsed by the generated parsers.
template <class E>
E Enum(const json& node, const char* key, E fallback, bool (*parse)(const std::string&, E*)) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    // Just names are taken: "facing": 2 fails here even if 2 is the number of a direction.
    if (!it->is_string()) Fail(std::string("\"") + key + "\" is not a text");
    E value{};
    if (!parse(it->get<std::string>(), &value)) Fail("\"" + it->get<std::string>() + "\" is no " + key);
    return value;
}

// Stricter than Get: exactly two whole numbers are taken, so [10, 20] passes while [10, 20, 0],
// [10] and [10.5, 20] fail.
Point ReadPoint(const json& node, const char* key, Point fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number_integer() || !(*it)[1].is_number_integer())
        Fail(std::string("\"") + key + "\" is not [x, y]");
    return {(*it)[0].get<int32_t>(), (*it)[1].get<int32_t>()};
}

// A missing list reads as an empty one, so callers can loop over the result without a test. The
// reference points into node or at the static empty array, so it stays valid as long as node does.
const json& Array(const json& node, const char* key) {
    static const json empty = json::array();
    auto it = node.find(key);
    if (it == node.end()) return empty;
    if (!it->is_array()) Fail(std::string("\"") + key + "\" is not a list");
    return *it;
}

Furni ReadFurni(const json& node) {
    Furni furni;
    furni.set_furni_id(Get<uint64_t>(node, "id", 0));
    // 0 is what a missing id reads as. It also means "no furniture" where a gift or the tutorial's
    // painting names a kind, so a kind with id 0 could not be told from none.
    if (furni.furni_id() == 0) Fail("a furniture has no id");
    furni.set_furni_name(Get<std::string>(node, "name", ""));
    furni.set_furni_description(Get<std::string>(node, "description", ""));
    furni.set_furni_path(Get<std::string>(node, "path", ""));
    // Falls back to the path just stored, so the path has to be set first.
    furni.set_furni_thumbnail_path(Get<std::string>(node, "thumbnail", furni.furni_path()));
    furni.set_furni_action(Enum(node, "action", Furni::NONE, &Furni_FurniAction_Parse));
    furni.set_furni_action_frame_duration(Get<int32_t>(node, "frameDuration", 0));
    furni.set_furni_action_avatar_order(Get<int32_t>(node, "avatarOrder", 0));
    furni.set_furni_tile_width(Get<int32_t>(node, "tileWidth", 1));
    furni.set_furni_tile_height(Get<int32_t>(node, "tileHeight", 1));
    auto* category = furni.mutable_category();
    category->set_category_type(Enum(node, "category", Category::OTHERS, &Category_CategoryType_Parse));
    // The category id is derived from the enum number plus one, which keeps it off 0 for the first
    // value: number 0 gives id 1, number 4 gives id 5. Pieces of one category type thus share one
    // id, and ReadAvatar uses the same rule.
    category->set_category_id(static_cast<uint64_t>(category->category_type()) + 1);
    category->set_category_name(Category_CategoryType_Name(category->category_type()));
    for (const auto& entry : Array(node, "actions")) {
        auto* action = furni.add_actions();
        action->set_action_id(Get<uint64_t>(entry, "id", 0));
        action->set_action_x(Get<int32_t>(entry, "x", 0));
        action->set_action_y(Get<int32_t>(entry, "y", 0));
        action->set_action_pose_y(Get<int32_t>(entry, "poseY", 0));
        // The owner's id is copied into each action, and below into each state, so the file
        // doesn't repeat it.
        action->set_furni_id(furni.furni_id());
    }
    for (const auto& entry : Array(node, "states")) {
        auto* state = furni.add_furni_states();
        state->set_furni_state_id(Get<uint64_t>(entry, "id", 0));
        state->set_furni_state_type(Enum(entry, "type", FurniState::OPEN, &FurniState_FurniStateType_Parse));
        state->set_furni_id(furni.furni_id());
    }
    // A fish of the aquarium: the kind the tank's fish template is named by.
    if (auto fish = node.find("fish"); fish != node.end()) {
        if (!fish->is_object())
            Fail("the fish of furniture " + std::to_string(furni.furni_id()) + " is no object");
        // Asking for the mutable message is what makes has_fish() true, and Check goes by that
        // when it decides what may stand in the aquarium.
        auto* kind = furni.mutable_fish();
        kind->set_fish_id(Get<uint64_t>(*fish, "id", 0));
        kind->set_fish_name(Get<std::string>(*fish, "name", ""));
        kind->set_fish_path(Get<std::string>(*fish, "path", ""));
        if (kind->fish_id() == 0 || kind->fish_path().empty())
            Fail("the fish of furniture " + std::to_string(furni.furni_id()) + " has no id or no path");
    }
    return furni;
}

// Reads without judging: a missing id or furniture id stays 0 and is refused by Check, which can
// see the catalogue and the other pieces.
Placement ReadPlacement(const json& node) {
    Placement placed;
    placed.id = Get<uint64_t>(node, "id", 0);
    placed.furniId = Get<uint64_t>(node, "furni", 0);
    placed.x = Get<int32_t>(node, "x", 0);
    placed.y = Get<int32_t>(node, "y", 0);
    placed.z = Get<int32_t>(node, "z", 0);
    placed.foreground = Get<bool>(node, "foreground", false);
    placed.facing = Enum(node, "facing", STOP, &Direction_Parse);
    // The door is set only if the key is there, so an ordinary piece keeps an empty optional. A
    // door of type ENV without a room keeps room 0, which Check refuses because no room may have
    // id 0.
    if (auto it = node.find("door"); it != node.end()) {
        DoorTarget door;
        door.type = Enum(*it, "type", RoomKey::ENV, &RoomKey_RoomType_Parse);
        door.roomId = Get<uint64_t>(*it, "room", 0);
        door.arriveAt = Get<uint64_t>(*it, "arriveAt", 0);
        placed.door = door;
    }
    return placed;
}

// The four references carry the defaults in and the result out. A bound left out keeps its old
// value and is compared all the same: with the usual maxX of 1440, a node that gives just minX
// 1500 fails. Equal bounds pass.
void ReadBounds(const json& node, int32_t& minX, int32_t& maxX, int32_t& minY, int32_t& maxY) {
    minX = Get<int32_t>(node, "minX", minX);
    maxX = Get<int32_t>(node, "maxX", maxX);
    minY = Get<int32_t>(node, "minY", minY);
    maxY = Get<int32_t>(node, "maxY", maxY);
    if (minX > maxX || minY > maxY) Fail("a room's bounds are empty");
}

Avatar ReadAvatar(const json& node) {
    Avatar avatar;
    avatar.set_avatar_id(Get<uint64_t>(node, "id", 0));
    avatar.set_avatar_name(Get<std::string>(node, "name", ""));
    avatar.set_avatar_path(Get<std::string>(node, "path", ""));
    auto* category = avatar.mutable_category();
    category->set_category_type(Enum(node, "category", Category::SKIN, &Category_CategoryType_Parse));
    category->set_category_id(static_cast<uint64_t>(category->category_type()) + 1);
    category->set_category_name(Category_CategoryType_Name(category->category_type()));
    return avatar;
}

Loot ReadLoot(const json& node) {
    Loot loot;
    loot.set_loot_id(Get<uint64_t>(node, "id", 0));
    loot.set_loot_name(Get<std::string>(node, "name", ""));
    loot.set_loot_path(Get<std::string>(node, "path", ""));
    loot.set_quest_loot_count(Get<int32_t>(node, "count", 0));
    return loot;
}

// The ids that count as coins. 0 is among them, so a loot whose id is left out is taken for a
// coin: fine for "coinLoot", but "loot" and "treasure" must give an id of their own.
bool IsCoinLoot(uint64_t id) {
    return id == 0 || id == 315 || id == 316;
}

MobKind ReadMob(const json& node) {
    MobKind mob;
    mob.id = Get<uint64_t>(node, "id", 0);
    if (mob.id == 0) Fail("a monster kind has no id");
    mob.name = Get<std::string>(node, "name", "");
    // With no path the monster's name serves as its template name, so the name has to be read
    // first.
    mob.path = Get<std::string>(node, "path", mob.name);
    mob.hp = Get<int32_t>(node, "hp", mob.hp);
    mob.attackInterval = Get<int32_t>(node, "attackInterval", mob.attackInterval);
    mob.attackRadius = Get<int32_t>(node, "attackRadius", mob.attackRadius);
    mob.aggroRadius = Get<int32_t>(node, "aggroRadius", mob.aggroRadius);
    mob.boss = Get<bool>(node, "boss", false);
    // The default is 10, so this is reached only when the file itself gives 0 or less.
    if (mob.hp <= 0) Fail("monster kind " + std::to_string(mob.id) + " has no hit points");
    return mob;
}

// Reads a time span that must be above zero, and tests the fallback by the same rule. The test is
// written as a negation so that a NaN, which compares false with everything, would be refused too.
double Seconds(const json& node, const char* key, double fallback) {
    const double value = Get<double>(node, key, fallback);
    if (!(value > 0)) Fail(std::string("\"") + key + "\" is not a positive number of seconds");
    return value;
}

// Starts from the defaults in Combat and passes each one as its own fallback, so a file that sets
// only "mobHitDamage" leaves the rest of the fight as it was.
Combat ReadCombat(const json& node) {
    Combat combat;
    combat.updateSeconds = Seconds(node, "updateSeconds", combat.updateSeconds);
    combat.aggroDistance = Get<int32_t>(node, "aggroDistance", combat.aggroDistance);
    combat.reachDistance = Get<int32_t>(node, "reachDistance", combat.reachDistance);
    combat.playerHitSeconds = Seconds(node, "playerHitSeconds", combat.playerHitSeconds);
    combat.playerHitDamage = Get<int32_t>(node, "playerHitDamage", combat.playerHitDamage);
    combat.mobHitSeconds = Seconds(node, "mobHitSeconds", combat.mobHitSeconds);
    combat.mobHitDamage = Get<int32_t>(node, "mobHitDamage", combat.mobHitDamage);
    combat.reviveSeconds = Seconds(node, "reviveSeconds", combat.reviveSeconds);
    combat.respawnSeconds = Seconds(node, "respawnSeconds", combat.respawnSeconds);
    auto drops = node.find("drops");
    // Without "drops" the three messages stay empty and the coin rules below don't apply. Within
    // "drops" each of the three may be left out as well, and only those given are tested.
    if (drops == node.end()) return combat;
    if (auto it = drops->find("loot"); it != drops->end()) {
        combat.drops.loot = ReadLoot(*it);
        if (IsCoinLoot(combat.drops.loot.loot_id())) Fail("the quest loot of a fallen monster has a coin id");
    }
    if (auto it = drops->find("coinLoot"); it != drops->end()) {
        combat.drops.coin = ReadLoot(*it);
        if (!IsCoinLoot(combat.drops.coin.loot_id()))
            Fail("the coin loot of a fallen monster is no coin (0, 315 or 316)");
    }
    if (auto it = drops->find("treasure"); it != drops->end()) {
        auto& treasure = combat.drops.treasure;
        treasure.set_treasure_id(Get<uint64_t>(*it, "id", 0));
        treasure.set_treasure_path(Get<std::string>(*it, "path", ""));
        treasure.set_treasure_type(Enum(*it, "type", Treasure::FERTILIZER, &Treasure_TreasureType_Parse));
        if (IsCoinLoot(treasure.treasure_id())) Fail("the treasure of a fallen monster has a coin id");
    }
    return combat;
}

CraftLevel ReadCraftLevel(const json& node) {
    CraftLevel level;
    level.set_craft_level_id(Get<uint64_t>(node, "id", 0));
    if (level.craft_level_id() == 0) Fail("a crafting level has no id");
    level.set_craft_level(Get<int32_t>(node, "level", 1));
    level.set_craft_level_furni_path(Get<std::string>(node, "furniPath", ""));
    level.set_craft_level_thumbnail_path(Get<std::string>(node, "thumbnail", level.craft_level_furni_path()));
    level.set_craft_level_effect(Get<double>(node, "effect", 0));
    level.set_craft_level_effect2(Get<double>(node, "effect2", 0));
    level.set_craft_level_token_amount(Get<int32_t>(node, "tokenAmount", 0));
    // The highest level defaults to the level itself, so a lone entry with level 3 and no
    // "levelMax" counts as fully raised at 3.
    level.set_level_max(Get<int32_t>(node, "levelMax", level.craft_level()));
    auto craftNode = node.find("craft");
    // Unlike the other parts of a level, the craft has no default: a level without one is refused.
    if (craftNode == node.end())
        Fail("crafting level " + std::to_string(level.craft_level_id()) + " has no craft");
    auto* craft = level.mutable_craft();
    craft->set_craft_id(Get<uint64_t>(*craftNode, "id", 0));
    craft->set_craft_name(Get<std::string>(*craftNode, "name", ""));
    craft->set_craft_description(Get<std::string>(*craftNode, "description", ""));
    craft->set_craft_effect_type(Enum(*craftNode, "effect", Craft::PLANT_POT, &Craft_CraftEffectType_Parse));
    craft->set_craft_category(Enum(*craftNode, "category", Craft::PLANT, &Craft_CraftCategory_Parse));
    return level;
}

Pot ReadPot(const json& node) {
    Pot pot;
    // The default is -1 and not 0 so that a pot without an index fails the range test in Check
    // instead of quietly becoming pot 0.
    pot.set_pot_index(Get<int32_t>(node, "index", -1));
    pot.set_pot_state(Enum(node, "state", Pot::GROW, &Pot_PotState_Parse));
    pot.set_pot_minute_left(Get<int32_t>(node, "minuteLeft", 0));
    pot.set_pot_water(Get<int32_t>(node, "water", 0));
    pot.set_pot_pest(Get<int32_t>(node, "pest", 0));
    pot.set_grow_level(Get<int32_t>(node, "growLevel", 1));
    pot.set_grow_coin_reward(Get<int32_t>(node, "coinReward", 0));
    if (auto it = node.find("plant"); it != node.end()) {
        auto* plant = pot.mutable_plant();
        plant->set_plant_id(Get<uint64_t>(*it, "id", 0));
        plant->set_plant_name(Get<std::string>(*it, "name", ""));
        plant->set_plant_path(Get<std::string>(*it, "path", ""));
        plant->set_plant_category(Enum(*it, "category", COMMON, &RarityCategory_Parse));
        // Called just for its effect, which is to create the field with its default contents; no
        // key of the file fills it.
        plant->mutable_plant_end_date_time();
    }
    return pot;
}

// A kind of home every player has; what the node leaves out keeps the value `home` came with.
void ReadHome(const json& node, HomeTemplate& home) {
    home.nameSuffix = Get<std::string>(node, "nameSuffix", home.nameSuffix);
    home.maxUsers = Get<int32_t>(node, "maxUsers", home.maxUsers);
    home.spawn = ReadPoint(node, "spawn", {});
    ReadBounds(node, home.minX, home.maxX, home.minY, home.maxY);
    // The lists are appended to, not replaced, so a template should go through here once. A second
    // pass would double the furniture, and Check would then refuse the repeated piece ids.
    for (const auto& piece : Array(node, "furniture")) home.furniture.push_back(ReadPlacement(piece));
    home.houseType = Enum(node, "houseType", home.houseType, &CreateHome_CreateHomeFunction_Parse);
    for (const auto& entry : Array(node, "craftLevels")) home.craftLevels.push_back(ReadCraftLevel(entry));
    for (const auto& entry : Array(node, "pots")) home.pots.push_back(ReadPot(entry));
}

// Takes the root and not the quest's node because it reads two keys, "quest" and "fishCast".
// Without a quest the log keeps quest id 0, and Check takes that to mean there is none. The
// monster gets only its id here; FromJsonText adds name, path and hit points once the kinds are
// known to exist.
QuestOffer ReadQuest(const json& root) {
    QuestOffer offer;
    if (auto it = root.find("quest"); it != root.end()) {
        auto& log = offer.log;
        log.set_quest_log_id(Get<uint64_t>(*it, "logId", 1));
        log.set_quest_log_state(QuestLog::NEW);
        log.set_quest_npc_first(Get<bool>(*it, "npcFirst", true));
        log.set_coin(Get<int32_t>(*it, "coin", 0));
        auto* quest = log.mutable_quest();
        quest->set_quest_id(Get<uint64_t>(*it, "id", 0));
        if (quest->quest_id() == 0) Fail("the quest has no id");
        // Has to come before the npc, which is given the same room a few lines further down.
        quest->set_env_id(Get<uint64_t>(*it, "room", 0));
        if (auto npc = it->find("npc"); npc != it->end()) {
            quest->mutable_npc()->set_npc_id(Get<uint64_t>(*npc, "id", 0));
            quest->mutable_npc()->set_npc_name(Get<std::string>(*npc, "name", ""));
            quest->mutable_npc()->set_env_id(quest->env_id());
        }
        for (const auto& node : Array(*it, "loots")) *quest->add_loots() = ReadLoot(node);
        // A missing "mob" leaves id 0, meaning the quest names no monster; both Check and the end
        // of FromJsonText skip it then.
        quest->mutable_mob()->set_mob_id(Get<uint64_t>(*it, "mob", 0));
    }
    if (auto it = root.find("fishCast"); it != root.end()) {
        offer.cast.set_fish_cast_id(Get<uint64_t>(*it, "id", 1));
        offer.cast.set_fish_cast_count(Get<int32_t>(*it, "count", 0));
    }
    // Outside the test above, so the cast is NEW even when the file has no "fishCast"; its id and
    // count then stay at 0.
    offer.cast.set_fish_cast_state(FishCast::NEW);
    return offer;
}

// Every reference names something that exists, and no placed-piece id is used twice.
void Check(const World& world) {
    // One set serves streets, tutorial rooms, the home and the aquarium, so piece 12 in a street
    // and piece 12 in the home clash. Doors are only gathered in the first passes and checked near
    // the end, because a door may arrive at a piece of a room that comes later. The stored
    // pointers lead into the world's own vectors, which nothing here changes.
    std::set<uint64_t> placedIds;
    std::map<uint64_t, const Placement*> doors;
    auto checkPieces = [&](const std::vector<Placement>& pieces, const std::string& where) {
        for (const auto& piece : pieces) {
            if (piece.id == 0) Fail("a piece in " + where + " has no id");
            if (!placedIds.insert(piece.id).second)
                Fail("piece " + std::to_string(piece.id) + " is placed twice");
            if (!world.furni.contains(piece.furniId))
                Fail("piece " + std::to_string(piece.id) + " names unknown furniture " +
                     std::to_string(piece.furniId));
            if (piece.door) doors[piece.id] = &piece;
        }
    };
    for (const auto& [id, room] : world.rooms) {
        checkPieces(room.furniture, room.name);
        // 0 means that no room lies on that side.
        for (uint64_t neighbour : {room.left, room.right})
            if (neighbour != 0 && !world.rooms.contains(neighbour))
                Fail(room.name + " borders unknown room " + std::to_string(neighbour));
    }
    // A tutorial room leads only to another tutorial room: the client walks on by its own kind of join.
    for (const auto& [id, room] : world.tutorialRooms) {
        checkPieces(room.furniture, room.name);
        for (uint64_t neighbour : {room.left, room.right})
            if (neighbour != 0 && !world.tutorialRooms.contains(neighbour))
                Fail(room.name + " borders unknown tutorial room " + std::to_string(neighbour));
    }
    checkPieces(world.home.furniture, "the home");
    if (world.fishHome) {
        // Must run before the loop below: it proves that each piece's furniture exists, so the
        // at() there can't throw std::out_of_range in place of a WorldError.
        checkPieces(world.fishHome->furniture, "the aquarium");
        // The tank holds fish only: anything else would stand in it as a piece the fish mode cannot edit.
        for (const auto& piece : world.fishHome->furniture)
            if (!world.furni.at(piece.furniId).has_fish())
                Fail("piece " + std::to_string(piece.id) + " of the aquarium is no fish");
    }
    // Both room maps have the same type, so one loop over their addresses covers them. A monster
    // entry without "mob" has id 0 and fails here, as ReadMob lets no kind have that id.
    for (const auto* rooms : {&world.rooms, &world.tutorialRooms})
        for (const auto& [id, room] : *rooms)
            for (const auto& spawn : room.monsters)
                if (!world.mobs.contains(spawn.mobId))
                    Fail(room.name + " holds unknown monster kind " + std::to_string(spawn.mobId));
    // Used for the gifts first, then cleared and used again for the crafting levels, so a gift and
    // a crafting level may share a number but two gifts may not.
    std::set<uint64_t> ids;
    for (const auto& gift : world.gifts) {
        if (gift.id == 0) Fail("a gift has no id");
        if (!ids.insert(gift.id).second) Fail("gift " + std::to_string(gift.id) + " twice");
        if (gift.path.empty()) Fail("gift " + std::to_string(gift.id) + " has no template path");
        if (gift.furni != 0 && !world.furni.contains(gift.furni))
            Fail("gift " + std::to_string(gift.id) + " gives unknown furniture " +
                 std::to_string(gift.furni));
        // A gift that names no furniture must give coins. Leaving "coins" out is fine, since the
        // default is 50; it takes an explicit 0 or less to get here.
        if (gift.furni == 0 && gift.coins <= 0) Fail("gift " + std::to_string(gift.id) + " gives nothing");
    }
    ids.clear();
    for (const auto& level : world.home.craftLevels)
        if (!ids.insert(level.craft_level_id()).second)
            Fail("crafting level " + std::to_string(level.craft_level_id()) + " twice");
    std::set<int32_t> potIndexes;
    for (const auto& pot : world.home.pots) {
        // The greenhouse has sixteen pots, numbered from 0.
        if (pot.pot_index() < 0 || pot.pot_index() > 15)
            Fail("pot index " + std::to_string(pot.pot_index()) + " is not 0 to 15");
        if (!potIndexes.insert(pot.pot_index()).second)
            Fail("pot " + std::to_string(pot.pot_index()) + " twice");
    }
    const auto& quest = world.quest.log.quest();
    // The room and monster are looked at only if there is a quest, because an absent one has room
    // 0, which would fail.
    if (quest.quest_id() != 0) {
        if (!world.rooms.contains(quest.env_id()))
            Fail("the quest is in unknown room " + std::to_string(quest.env_id()));
        if (quest.mob().mob_id() != 0 && !world.mobs.contains(quest.mob().mob_id()))
            Fail("the quest names unknown monster kind " + std::to_string(quest.mob().mob_id()));
    }
    // By now placedIds holds the pieces of all rooms and homes, so arriveAt can be looked up
    // whatever order the rooms came in. Only a door of type ENV has its room checked, and only
    // among the streets: the tutorial rooms are in another map and may use the same ids. A door of
    // type HOME needs no room.
    for (const auto& [id, piece] : doors) {
        const auto& door = *piece->door;
        if (door.type == RoomKey::ENV && !world.rooms.contains(door.roomId))
            Fail("door " + std::to_string(id) + " leads to unknown room " + std::to_string(door.roomId));
        if (door.type != RoomKey::ENV && door.type != RoomKey::HOME)
            Fail("door " + std::to_string(id) + " leads to a room kind the town does not have");
        if (door.arriveAt != 0 && !placedIds.contains(door.arriveAt))
            Fail("door " + std::to_string(id) + " arrives at unknown piece " + std::to_string(door.arriveAt));
    }
    // The crowd's room is 1 unless the file says otherwise, and with no players it may name a room
    // that doesn't exist.
    if (world.crowd.players > 0 && !world.rooms.contains(world.crowd.room))
        Fail("the crowd is for unknown room " + std::to_string(world.crowd.room));
    for (const auto& entry : world.shop)
        if (!world.furni.contains(entry.furniId))
            Fail("shop entry " + std::to_string(entry.id) + " sells unknown furniture");
}

}  // namespace

// The order of the sections matters in one place: the furniture must be read before "starter",
// whose painting is looked up at once. Other references between sections wait for Check, so
// sections that only Check ties together can be read in any order.
World World::FromJsonText(const std::string& text) {
    json root;
    try {
        // Called with its default settings, parse takes strict JSON, so a comment or a trailing
        // comma in the world file is an error. The library's message is passed on.
        root = json::parse(text);
    } catch (const json::exception& error) {
        Fail(std::string("not JSON: ") + error.what());
    }
    // Without this test a file holding just [] would read as a world with all keys missing and
    // fail later with the less helpful "the world has no rooms".
    if (!root.is_object()) Fail("the world is not a JSON object");
    World world;
    world.walkStep = Get<int32_t>(root, "walkStep", world.walkStep);
    world.rowStep = Get<int32_t>(root, "rowStep", world.rowStep);
    world.walkSpeed = Get<int32_t>(root, "walkSpeed", world.walkSpeed);
    // 1440 minutes are 24 hours. Both ends are allowed, so -1440 and 1440 pass and 1441 fails.
    world.clockOffsetMinutes = Get<int32_t>(root, "clockOffsetMinutes", world.clockOffsetMinutes);
    // More than a day either way is a typing slip, not a time of day.
    if (world.clockOffsetMinutes < -1440 || world.clockOffsetMinutes > 1440)
        Fail("clockOffsetMinutes is beyond a day: " + std::to_string(world.clockOffsetMinutes));
    world.debugColliders = Get<bool>(root, "debugColliders", world.debugColliders);
    if (root.contains("crowd")) {
        const json& crowd = root.at("crowd");
        world.crowd.players = Get<int32_t>(crowd, "players", 0);
        world.crowd.room = Get<uint64_t>(crowd, "room", world.crowd.room);
        // A crowd is for trying a busy room, not for loading the machine.
        if (world.crowd.players < 0 || world.crowd.players > kMaxCrowd)
            Fail("crowd players is not 0 to " + std::to_string(kMaxCrowd) + ": " +
                 std::to_string(world.crowd.players));
    }
    for (const auto& node : Array(root, "furni")) {
        Furni furni = ReadFurni(node);
        // The id is copied first because emplace is handed the furniture by move; the error text
        // can't count on the moved object any more. Rooms and monster kinds below follow the same
        // pattern.
        const uint64_t id = furni.furni_id();
        if (!world.furni.emplace(id, std::move(furni)).second)
            Fail("furniture " + std::to_string(id) + " twice");
    }
    // A street and a tutorial room read alike.
    const auto readRoom = [](const json& node) {
        EnvRoom room;
        room.id = Get<uint64_t>(node, "id", 0);
        if (room.id == 0) Fail("a room has no id");
        room.name = Get<std::string>(node, "name", "");
        room.maxUsers = Get<int32_t>(node, "maxUsers", room.maxUsers);
        room.function = Enum(node, "function", RoomModel::NONE, &RoomModel_EnvFunction_Parse);
        room.left = Get<uint64_t>(node, "left", 0);
        room.right = Get<uint64_t>(node, "right", 0);
        // The side spawns fall back to this one, so it is read first. With "spawn": [100, 200]
        // alone, all three points are (100, 200); with none given, all are (0, 0).
        room.spawn = ReadPoint(node, "spawn", {});
        room.spawnLeft = ReadPoint(node, "spawnLeft", room.spawn);
        room.spawnRight = ReadPoint(node, "spawnRight", room.spawn);
        ReadBounds(node, room.minX, room.maxX, room.minY, room.maxY);
        for (const auto& row : Array(node, "floors")) {
            // Tested by hand because a plain get would turn a row of 64.5 into 64 without a word.
            if (!row.is_number_integer())
                Fail("room " + std::to_string(room.id) + " has a floor that is no pixel row");
            room.floors.push_back(row.get<int32_t>());
        }
        for (const auto& piece : Array(node, "furniture")) room.furniture.push_back(ReadPlacement(piece));
        for (const auto& entry : Array(node, "monsters")) {
            MobSpawn spawn;
            spawn.mobId = Get<uint64_t>(entry, "mob", 0);
            spawn.x = Get<int32_t>(entry, "x", 0);
            spawn.y = Get<int32_t>(entry, "y", 0);
            spawn.facing = Enum(entry, "facing", LEFT, &Direction_Parse);
            room.monsters.push_back(spawn);
        }
        return room;
    };
    for (const auto& node : Array(root, "rooms")) {
        EnvRoom room = readRoom(node);
        const uint64_t id = room.id;
        if (!world.rooms.emplace(id, std::move(room)).second) Fail("room " + std::to_string(id) + " twice");
    }
    // The tutorial's own rooms, joined by their own kind of key: their ids may be those of streets.
    for (const auto& node : Array(root, "tutorialRooms")) {
        EnvRoom room = readRoom(node);
        const uint64_t id = room.id;
        if (!world.tutorialRooms.emplace(id, std::move(room)).second)
            Fail("tutorial room " + std::to_string(id) + " twice");
    }
    // Only the streets count here: a file with nothing but tutorial rooms is refused.
    if (world.rooms.empty()) Fail("the world has no rooms");
    if (auto it = root.find("home"); it != root.end()) ReadHome(*it, world.home);
    if (auto it = root.find("fishHome"); it != root.end()) {
        // The aquarium's own suffix and house type are put in before ReadHome runs, because it
        // uses what the template holds as its fallbacks. Set afterwards, they would overwrite what
        // the file says.
        world.fishHome.emplace();
        world.fishHome->nameSuffix = "'s Aquarium";
        world.fishHome->houseType = CreateHome::FISH;
        ReadHome(*it, *world.fishHome);
    }
    for (const auto& node : Array(root, "mobs")) {
        MobKind mob = ReadMob(node);
        const uint64_t id = mob.id;
        if (!world.mobs.emplace(id, std::move(mob)).second)
            Fail("monster kind " + std::to_string(id) + " twice");
    }
    if (auto it = root.find("combat"); it != root.end()) world.combat = ReadCombat(*it);
    if (auto it = root.find("idleCoin"); it != root.end()) {
        world.idleCoin.seconds = Get<int32_t>(*it, "seconds", world.idleCoin.seconds);
        world.idleCoin.coins = Get<int32_t>(*it, "coins", world.idleCoin.coins);
        world.idleCoin.bonus = Get<int32_t>(*it, "bonus", world.idleCoin.bonus);
        if (world.idleCoin.seconds <= 0) Fail("\"idleCoin\" needs a positive number of seconds");
        // The bonus is a part of the coins, so it can't exceed them, and this also keeps the coins
        // from being negative. The defaults are tested along with the rest: a file that sets only
        // "coins" to 20 fails, as the bonus is still 30.
        if (world.idleCoin.bonus < 0 || world.idleCoin.bonus > world.idleCoin.coins)
            Fail("\"idleCoin\" needs a bonus from 0 to its coins");
    }
    world.linkBonusCoins = Get<int32_t>(root, "linkBonusCoins", world.linkBonusCoins);
    world.quest = ReadQuest(root);
    for (const auto& node : Array(root, "gifts")) {
        GiftEntry gift;
        gift.id = Get<uint64_t>(node, "id", 0);
        gift.path = Get<std::string>(node, "path", "");
        gift.x = Get<int32_t>(node, "x", 0);
        gift.y = Get<int32_t>(node, "y", 0);
        gift.coins = Get<int32_t>(node, "coins", gift.coins);
        gift.title = Get<std::string>(node, "title", "");
        gift.furni = Get<uint64_t>(node, "furni", 0);
        world.gifts.push_back(gift);
    }
    if (auto it = root.find("starter"); it != root.end()) {
        auto& starter = world.starter;
        starter.namePrefix = Get<std::string>(*it, "namePrefix", starter.namePrefix);
        starter.coin = Get<int32_t>(*it, "coin", 0);
        starter.cash = Get<int32_t>(*it, "cash", 0);
        starter.craftToken = Get<int32_t>(*it, "craftToken", 0);
        starter.hp = Get<int32_t>(*it, "hp", starter.hp);
        starter.tutorialDone = Get<bool>(*it, "tutorialDone", true);
        // Falls back to the value just read, so "tutorialDone": false alone leaves both tutorials
        // open, and adding "basicTutorialDone": true skips just the basic one.
        starter.basicTutorialDone = Get<bool>(*it, "basicTutorialDone", starter.tutorialDone);
        starter.tutorialPainting = Get<uint64_t>(*it, "tutorialPainting", 0);
        if (starter.tutorialPainting != 0 && !world.furni.contains(starter.tutorialPainting))
            Fail("the tutorial's painting is unknown furniture " + std::to_string(starter.tutorialPainting));
        starter.withoutAvatar = Get<bool>(*it, "withoutAvatar", false);
        for (const auto& node : Array(*it, "avatars")) starter.avatars.push_back(ReadAvatar(node));
    }
    for (const auto& node : Array(root, "shop")) {
        ShopEntry entry;
        entry.id = Get<uint64_t>(node, "id", 0);
        entry.furniId = Get<uint64_t>(node, "furni", 0);
        entry.currency = Enum(node, "currency", COIN, &CurrencyType_Parse);
        entry.amount = Get<int32_t>(node, "amount", 0);
        world.shop.push_back(entry);
    }
    for (const auto& node : Array(root, "friends")) {
        FriendEntry entry;
        entry.id = Get<uint64_t>(node, "id", 0);
        entry.name = Get<std::string>(node, "name", "");
        entry.online = Get<bool>(node, "online", false);
        entry.gender = Enum(node, "gender", User::MALE, &User_UserGender_Parse);
        world.friends.push_back(entry);
    }
    // Has to come after the last section is read and before the lookup below, which relies on it.
    Check(world);
    // The quest names its monster by kind; the quest sheet draws it by the kind's template name.
    if (auto* mob = world.quest.log.mutable_quest()->mutable_mob(); mob->mob_id() != 0) {
        // at() finds the kind because Check has looked it up. Check does so only for a quest with
        // an id, but ReadQuest refuses a quest without one, so a monster id other than 0 implies
        // that the test was made.
        const MobKind& kind = world.mobs.at(mob->mob_id());
        mob->set_mob_name(kind.name);
        mob->set_mob_path(kind.path);
        mob->set_mob_hp(kind.hp);
    }
    return world;
}

// Opened in binary so that the parser sees the bytes as they are stored, with no line-end
// translation. An empty file can be opened and gives an empty text, which FromJsonText then
// refuses as not JSON.
World World::FromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return FromJsonText(text.str());
}

}  // namespace localstack
