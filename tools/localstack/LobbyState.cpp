// What the accounts keep of each player beyond the account itself (the bags, the homes with their furniture
// and settings, the pots, the fisherman, the log books, the quest, the crafting levels, the tutorials) and
// of what the players share (the friend graph, the social gifts, pins and favourites), as JSON texts with
// the wire records in them as hexadecimal protobuf bytes. The lobby keeps what each request or tick
// changed, comparing these texts with what it kept last.

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/localstack/Lobby.h"

namespace localstack {

namespace {

using nlohmann::json;

// Written the same way every time, so an unchanged record is an unchanged text.
std::string Hex(const google::protobuf::MessageLite& message) {
    // Each byte becomes two lowercase digits, high half first, so the byte 0xAF is written "af"
    // and a record of n bytes takes 2n characters.
    std::string bytes;
    {
        // The streams live in their own scope because the coded stream hands back its unused
        // buffer only when it is destroyed; read earlier, `bytes` could be incomplete or end in
        // padding.
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream coded(&stream);
        // Map fields have no fixed order on the wire otherwise, and Persist would take a reordered
        // record for a changed one.
        coded.SetSerializationDeterministic(true);
        message.SerializeToCodedStream(&coded);
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // A plain char may be signed, and a negative value shifted right would index before the
        // start of the digit table.
        const auto byte = static_cast<uint8_t>(c);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

// Gives 0 to 15, or -1 for anything else. Capitals count as anything else, since Hex writes only
// lowercase.
int Nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A record read back; throws when the text is no record of that kind, so a spoiled state is not half read.
template <typename Message>
Message FromHex(const json& text) {
    // Throws when the JSON value is not a string, which RestoreState catches like any other
    // unreadable state.
    const auto& hex = text.get_ref<const std::string&>();
    std::string bytes;
    // Stopping at i + 1 keeps the second digit inside the text. A lone last digit is passed over
    // here and refused by the size check after the loop.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = Nibble(hex[i]), low = Nibble(hex[i + 1]);
        if (high < 0 || low < 0) throw std::runtime_error("not hexadecimal");
        // For example "a7" gives 10 * 16 + 7 = 167.
        bytes += static_cast<char>(high * 16 + low);
    }
    Message message;
    if (hex.size() % 2 != 0 || !message.ParseFromString(bytes)) throw std::runtime_error("not a wire record");
    return message;
}

template <typename Range>
json HexList(const Range& records) {
    // Starting from an explicit array makes an empty range `[]` instead of null. The records keep
    // their order.
    json list = json::array();
    for (const auto& record : records) list.push_back(Hex(record));
    return list;
}

// Names come from clients and need not be UTF-8: what is not is kept replaced, never a fault.
std::string Text(const json& state) {
    // The default error handler would throw on bytes that are not UTF-8. The json type sorts its
    // object keys, so equal states also give equal texts whatever order the keys were set in.
    return state.dump(-1, ' ', false, json::error_handler_t::replace);
}

int64_t UnixNow() {
    // Wall clock time, because it is compared with dates inside saved records, which must still
    // mean the same after a restart.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The editor's pieces and the bought homes take ids above these.
constexpr uint64_t kFirstPlacedFurniId = 900000;
constexpr uint64_t kFirstBoughtHomeId = 700000;

}  // namespace

// Builds the text that Persist compares and stores and that RestoreState reads back. Key names and
// value shapes must match on both sides. RestoreState demands every key it reads except
// "wardrobe", "garden", "angler" and "logBook", so a new key read with `at` would make texts saved
// before it unreadable. A value that changes by itself would cause a write at every Persist.
std::string Lobby::StateOf(const Player& player) const {
    const uint64_t userId = player.account.userId;
    json state;
    // The account's own fields, so that a changed balance or look is a changed state; the accounts table
    // is what is read back.
    state["account"] = {{"name", player.account.name},
                        {"gender", static_cast<int>(player.account.gender)},
                        {"coin", player.account.coin},
                        {"cash", player.account.cash},
                        {"craftToken", player.account.craftToken},
                        {"looks", HexList(player.account.looks)}};
    state["nameChanged"] = player.nameChanged;
    state["linked"] = player.linked;
    state["questState"] = static_cast<int>(player.questState);
    state["claimedGifts"] = player.claimedGifts;
    // A map with number keys is written as a list of pairs, so {7: 2} becomes [[7,2]], and `get`
    // reads the same shape back. The ordered map keeps the pairs in a steady order.
    state["lootCounts"] = player.lootCounts;
    state["fertilizer"] = player.fertilizer;
    state["tutorial"] = {{"basicDone", player.basicTutorialDone},
                         {"questDone", player.questTutorialDone},
                         {"basicStep", player.basicTutorialStep},
                         {"questStep", player.questTutorialStep}};
    state["furnitureBagFilled"] = player.furnitureBagFilled;
    state["furnitureBag"] = player.furnitureBag;
    state["craftLevels"] = player.craftLevels;
    state["questRound"] = player.questRound;

    // The section is left out while the player has no entry in the wardrobes, so a bag that was
    // never made stays distinct from one that is there.
    if (auto pieces = _wardrobes.find(userId); pieces != _wardrobes.end()) {
        json wardrobe = json::array();
        for (const auto& [id, piece] : pieces->second)
            wardrobe.push_back({{"avatar", Hex(piece.avatar)},
                                {"qty", piece.qty},
                                {"trashCoin", piece.trashCoin},
                                {"trashAllow", piece.trashAllow}});
        state["wardrobe"] = std::move(wardrobe);
    }

    json homes = json::array();
    // Relies on room keys being ordered by type before id: the walk starts at the first home and
    // stops at the first key of another type. It passes the homes of all players, hence the owner
    // check.
    for (auto it = _rooms.lower_bound({RoomKey::HOME, 0});
         it != _rooms.end() && it->first.type == RoomKey::HOME; ++it) {
        const LiveRoom& room = it->second;
        if (room.ownerId != userId) continue;
        // Doors, room size and user limit are not written; RestoreState takes them from the
        // world's ordinary home when it has to make the room again.
        homes.push_back({{"id", room.ref.id},
                         {"name", room.name},
                         {"locked", room.locked},
                         {"spawn", {room.spawn.x, room.spawn.y}},
                         {"colour", HomeColourOf(room.ref.id)},
                         {"furniture", HexList(room.furniture)}});
    }
    state["homes"] = std::move(homes);

    if (auto garden = _gardens.find(userId); garden != _gardens.end()) {
        json pots = json::array();
        // The pot's index is not written beside it, because the record carries it and RestoreState
        // builds the map key from there. The harvests work the same way with their plant id.
        for (const auto& [index, pot] : garden->second.pots) pots.push_back(Hex(pot));
        json harvests = json::array();
        for (const auto& [id, plant] : garden->second.harvests) harvests.push_back(Hex(plant));
        state["garden"] = {{"pots", std::move(pots)},
                           {"harvests", std::move(harvests)},
                           {"minutes", garden->second.minutes}};
    }
    if (auto angler = _anglers.find(userId); angler != _anglers.end())
        state["angler"] = {{"cast", Hex(angler->second.cast)},
                           {"catches", angler->second.catches},
                           {"fishCount", angler->second.fishCount}};
    if (auto book = _logBooks.find(userId); book != _logBooks.end())
        state["logBook"] = {{"fish", book->second.fishCounts},
                            {"plants", book->second.plantCounts},
                            {"fishClaimed", book->second.fishClaimed},
                            {"plantClaimed", book->second.plantClaimed},
                            {"seasonalEnd", book->second.seasonalEnd}};
    return Text(state);
}

// Works in two halves: the text is read into locals, then the locals are moved into the player and
// the lobby's maps. The player's account and user must be set before the call, since the homes
// take their owner's id and name from them.
void Lobby::RestoreState(Player& player, const std::string& text) {
    const uint64_t userId = player.account.userId;
    // Everything is read before anything is changed: a state that does not read leaves the player as the
    // account alone makes it.
    Player read = player;
    std::map<uint64_t, WardrobePiece> wardrobe;
    std::vector<LiveRoom> homes;
    std::map<uint64_t, std::string> colours;
    std::optional<Garden> garden;
    std::optional<Angler> angler;
    std::optional<LogBookState> book;
    try {
        // Bad JSON, a missing key and a value of the wrong type all throw exceptions derived from
        // std::exception, so they end in the one catch below.
        const json state = json::parse(text);
        read.nameChanged = state.at("nameChanged").get<bool>();
        read.linked = state.at("linked").get<bool>();
        // The number is checked before the cast, so a value the enum does not know becomes NEW
        // instead of an invalid state.
        const int quest = state.at("questState").get<int>();
        read.questState = QuestLog::QuestLogState_IsValid(quest) ? static_cast<QuestLog::QuestLogState>(quest)
                                                                 : QuestLog::NEW;
        read.claimedGifts = state.at("claimedGifts").get<std::set<uint64_t>>();
        read.lootCounts = state.at("lootCounts").get<std::map<uint64_t, int32_t>>();
        read.fertilizer = state.at("fertilizer").get<int32_t>();
        const json& tutorial = state.at("tutorial");
        read.basicTutorialDone = tutorial.at("basicDone").get<bool>();
        read.questTutorialDone = tutorial.at("questDone").get<bool>();
        read.basicTutorialStep = tutorial.at("basicStep").get<int32_t>();
        read.questTutorialStep = tutorial.at("questStep").get<int32_t>();
        read.furnitureBagFilled = state.at("furnitureBagFilled").get<bool>();
        read.furnitureBag = state.at("furnitureBag").get<std::map<uint64_t, int32_t>>();
        read.craftLevels = state.at("craftLevels").get<std::map<uint64_t, int32_t>>();
        read.questRound = state.at("questRound").get<int32_t>();
        if (state.contains("wardrobe")) {
            for (const auto& entry : state.at("wardrobe")) {
                WardrobePiece piece{FromHex<Avatar>(entry.at("avatar")), entry.at("qty").get<int32_t>(),
                                    entry.at("trashCoin").get<int32_t>(), entry.at("trashAllow").get<bool>()};
                // The move is only a cast until the assignment runs, so the id is still read from
                // an intact piece. If two entries share an id, the later one wins.
                wardrobe[piece.avatar.avatar_id()] = std::move(piece);
            }
        }
        for (const auto& entry : state.at("homes")) {
            LiveRoom home;
            home.ref = {RoomKey::HOME, entry.at("id").get<uint64_t>()};
            home.name = entry.at("name").get<std::string>();
            home.locked = entry.at("locked").get<bool>();
            home.spawn = {entry.at("spawn").at(0).get<int32_t>(), entry.at("spawn").at(1).get<int32_t>()};
            for (const auto& piece : entry.at("furniture"))
                home.furniture.push_back(FromHex<RoomFurni>(piece));
            // An empty colour means none was kept. It is not recorded here, and the missing entry
            // later clears the home's colour.
            if (const auto colour = entry.at("colour").get<std::string>(); !colour.empty())
                colours[home.ref.id] = colour;
            homes.push_back(std::move(home));
        }
        if (state.contains("garden")) {
            Garden kept;
            for (const auto& entry : state.at("garden").at("pots")) {
                // The saved end date is replaced, so time spent stopped does not count as growth:
                // a pot with 90 minutes left ends 5400 seconds after this load. A negative count
                // is taken as 0 and ends now. Dead and empty pots keep their record as it was.
                Pot pot = FromHex<Pot>(entry);
                // The plant's end follows the minutes it still needs, counted from now.
                if (pot.has_plant() && pot.pot_state() != Pot::DEAD)
                    pot.mutable_plant()->mutable_plant_end_date_time()->set_seconds(
                        UnixNow() + int64_t{std::max(0, pot.pot_minute_left())} * 60);
                kept.pots[pot.pot_index()] = std::move(pot);
            }
            for (const auto& entry : state.at("garden").at("harvests")) {
                Plant plant = FromHex<Plant>(entry);
                kept.harvests[plant.plant_id()] = std::move(plant);
            }
            kept.minutes = state.at("garden").at("minutes").get<int32_t>();
            garden = std::move(kept);
        }
        if (state.contains("angler")) {
            Angler kept;
            // The rest is not saved as a number but worked out below from the date in the cast: a
            // date 45 seconds ahead gives 45, and one already past gives 0.
            kept.cast = FromHex<FishCast>(state.at("angler").at("cast"));
            kept.catches = state.at("angler").at("catches").get<std::map<uint64_t, int32_t>>();
            kept.fishCount = state.at("angler").at("fishCount").get<int32_t>();
            // A resting fisherman rests until the time his cast names; a cast in the water bites soon.
            if (kept.cast.fish_cast_state() == FishCast::END)
                kept.restIn = static_cast<double>(
                    std::max<int64_t>(0, kept.cast.fish_cast_date_time().seconds() - UnixNow()));
            angler = std::move(kept);
        }
        if (state.contains("logBook")) {
            const json& entry = state.at("logBook");
            LogBookState kept;
            kept.fishCounts = entry.at("fish").get<std::map<uint64_t, int32_t>>();
            kept.plantCounts = entry.at("plants").get<std::map<uint64_t, int32_t>>();
            kept.fishClaimed = entry.at("fishClaimed").get<std::set<int>>();
            kept.plantClaimed = entry.at("plantClaimed").get<std::set<int>>();
            kept.seasonalEnd = entry.at("seasonalEnd").get<int64_t>();
            book = std::move(kept);
        }
    } catch (const std::exception& error) {
        _log("the kept state of user " + std::to_string(userId) + " does not read (" + error.what() +
             "); the player starts from the account alone");
        // Only locals have been filled so far, so leaving here changes neither the player nor any
        // of the lobby's maps.
        return;
    }

    // The account, the user and `online` stay those of the player in memory; the text has no say
    // in them.
    read.account = player.account;
    read.user = player.user;
    read.online = player.online;
    player = std::move(read);
    // An empty wardrobe is not installed, so whatever the lobby already holds for this user stays.
    if (!wardrobe.empty()) _wardrobes[userId] = std::move(wardrobe);
    for (auto& kept : homes) {
        const uint64_t homeId = kept.ref.id;
        // `fresh` tells a home that had to be made just now from one already standing. A standing
        // room keeps its size and user limit and only takes over the kept name, lock, spawn,
        // furniture and colour.
        auto [it, fresh] = _rooms.try_emplace(kept.ref);
        LiveRoom& room = it->second;
        if (fresh) {
            // A bought home: a room of the ordinary home's size, its pieces as kept (below).
            room.ref = kept.ref;
            room.maxUsers = _world.home.maxUsers;
            room.minX = _world.home.minX, room.maxX = _world.home.maxX;
            room.minY = _world.home.minY, room.maxY = _world.home.maxY;
            // Keeps the next id above every bought home restored: home 700004 moves the counter to
            // at least 700005. Taking the maximum makes the order of loading irrelevant.
            if (homeId >= kFirstBoughtHomeId) _nextBoughtHomeId = std::max(_nextBoughtHomeId, homeId + 1);
        }
        // A fresh room has no owner set yet, so the ownership check applies only to rooms that
        // stood before. It comes before the first write to the room's contents.
        if (!fresh && room.ownerId != userId) continue;  // somebody else's room: not this player's to fill
        room.ownerId = userId;
        room.ownerName = player.user.user_name();
        room.name = kept.name;
        room.locked = kept.locked;
        room.spawn = kept.spawn;
        // Replaces the whole list, so pieces the room had before but the text lacks are gone. The
        // door and id steps below depend on this having happened.
        room.furniture = std::move(kept.furniture);
        if (fresh && homeId >= kFirstBoughtHomeId) {
            // Its doors are the ordinary home's that still stand; a home kept with no pieces at all (bought
            // before purchases placed them) is given them now, or the client would wait for them in vain.
            const bool bare = room.furniture.empty();
            // Doors are not part of the saved text, so they are found again through the ordinary
            // home's pieces. HomePieceId gives the id such a piece has in this home, and the kept
            // furniture is searched for that id.
            for (const auto& piece : _world.home.furniture) {
                const uint64_t id = HomePieceId(homeId, piece.id);
                if (bare) {
                    Place(room, piece, id);
                } else if (piece.door && std::ranges::any_of(room.furniture, [&](const RoomFurni& standing) {
                               return standing.room_furni_id() == id;
                           })) {
                    // Reached only when the piece is among the kept ones, so a door the player
                    // removed does not come back.
                    room.doors[id] = *piece.door;
                }
            }
        }
        // A door stays a door while its piece stands.
        std::erase_if(room.doors, [&](const auto& door) {
            // Matters for a room that stood already: it may hold doors whose pieces are not in the
            // kept furniture.
            return std::ranges::none_of(
                room.furniture, [&](const RoomFurni& piece) { return piece.room_furni_id() == door.first; });
        });
        // New pieces must not get an id already in use: a kept piece 900012 moves the counter to
        // at least 900013. Ids below the first placed one do not touch the counter.
        for (const auto& piece : room.furniture)
            if (piece.room_furni_id() >= kFirstPlacedFurniId)
                _nextRoomFurniId = std::max(_nextRoomFurniId, piece.room_furni_id() + 1);
        if (auto colour = colours.find(homeId); colour != colours.end()) {
            _homeColours[homeId] = colour->second;
        } else {
            // The kept state had no colour for this home, so one left in memory must go too.
            _homeColours.erase(homeId);
        }
    }
    // A section missing from the text leaves the lobby's entry for this user as it is; a section
    // that is there replaces it whole.
    if (garden) _gardens[userId] = std::move(*garden);
    if (angler) _anglers[userId] = std::move(*angler);
    if (book) _logBooks[userId] = std::move(*book);
}

// The counterpart of StateOf for what belongs to no single player. RestoreShared requires every
// key written here, so both must change together.
std::string Lobby::SharedState() const {
    json state;
    state["friendRequests"] = _friendRequests;
    state["friendships"] = _friendships;
    json standings = json::array();
    for (const auto& [self, demos] : _demoStandings) {
        json list = json::array();
        // Each standing is a pair of the demo's id and the enum's number. Renumbering DemoStanding
        // would change the meaning of texts already kept.
        for (const auto& [demo, standing] : demos) list.push_back({demo, static_cast<int>(standing)});
        standings.push_back({self, std::move(list)});
    }
    state["demoStandings"] = std::move(standings);
    json gifts = json::array();
    for (const auto& [self, friends] : _socialGifts) {
        json list = json::array();
        for (const auto& [other, gift] : friends)
            list.push_back({other, gift.coinsWaiting, gift.recvSeconds, gift.sendSeconds});
        gifts.push_back({self, std::move(list)});
    }
    state["socialGifts"] = std::move(gifts);
    state["collectedToday"] = _collectedToday;
    state["favorites"] = _favorites;
    state["pins"] = _pins;
    // The counters are kept as well as the furniture and homes, because the highest id given out
    // may belong to something that no longer stands. Counting from what is left could give that id
    // out again.
    state["nextRoomFurniId"] = _nextRoomFurniId;
    state["nextBoughtHomeId"] = _nextBoughtHomeId;
    return Text(state);
}

void Lobby::RestoreShared(const std::string& text) {
    // As in RestoreState, everything is read into locals first, so a text that fails halfway
    // leaves the lobby's shared data as it was.
    try {
        const json state = json::parse(text);
        auto requests = state.at("friendRequests").get<std::set<std::pair<uint64_t, uint64_t>>>();
        auto friendships = state.at("friendships").get<std::set<std::pair<uint64_t, uint64_t>>>();
        std::map<uint64_t, std::map<uint64_t, DemoStanding>> standings;
        for (const auto& entry : state.at("demoStandings")) {
            auto& demos = standings[entry.at(0).get<uint64_t>()];
            for (const auto& demo : entry.at(1)) {
                const int standing = demo.at(1).get<int>();
                // A number outside the enum drops only that one standing. A missing key or a wrong
                // type, by contrast, throws and rejects the whole text.
                if (standing < 0 || standing > static_cast<int>(DemoStanding::Gone)) continue;
                demos[demo.at(0).get<uint64_t>()] = static_cast<DemoStanding>(standing);
            }
        }
        std::map<uint64_t, std::map<uint64_t, SocialGift>> gifts;
        for (const auto& entry : state.at("socialGifts")) {
            auto& friends = gifts[entry.at(0).get<uint64_t>()];
            for (const auto& gift : entry.at(1))
                friends[gift.at(0).get<uint64_t>()] = {gift.at(1).get<int32_t>(), gift.at(2).get<int64_t>(),
                                                       gift.at(3).get<int64_t>()};
        }
        auto collected = state.at("collectedToday").get<std::map<uint64_t, int32_t>>();
        auto favorites = state.at("favorites").get<std::map<uint64_t, std::set<uint64_t>>>();
        auto pins = state.at("pins").get<std::map<uint64_t, uint64_t>>();
        const auto nextFurni = state.at("nextRoomFurniId").get<uint64_t>();
        const auto nextHome = state.at("nextBoughtHomeId").get<uint64_t>();
        // Reading is finished here. The kept collections replace those in memory instead of being
        // merged with them.
        _friendRequests = std::move(requests);
        _friendships = std::move(friendships);
        _demoStandings = std::move(standings);
        _socialGifts = std::move(gifts);
        _collectedToday = std::move(collected);
        _favorites = std::move(favorites);
        _pins = std::move(pins);
        // Reload runs RestoreState first, which may have raised these counters already. A plain
        // assignment could lower them and lead to an id being used twice.
        _nextRoomFurniId = std::max(_nextRoomFurniId, nextFurni);
        _nextBoughtHomeId = std::max(_nextBoughtHomeId, nextHome);
    } catch (const std::exception& error) {
        _log(std::string("the kept friends, pins and favourites do not read (") + error.what() +
             "); starting without them");
    }
}

// Stores the given users' changed states and the shared state in one Change. Returns true when it
// was stored or nothing differed, and false when storing failed. The shared state is compared on
// every call, even with an empty set of users.
bool Lobby::Persist(const std::set<uint64_t>& users) {
    Change change;
    for (const uint64_t userId : users) {
        auto player = _players.find(userId);
        if (player == _players.end()) continue;
        std::string state = StateOf(player->second);
        // A user with no kept text yet counts as changed and is written.
        if (auto kept = _keptStates.find(userId); kept != _keptStates.end() && kept->second == state)
            continue;
        // The account row travels with the state text, so a changed balance or look reaches the
        // accounts table in the same Keep.
        change.accounts.push_back(player->second.account);
        change.states[userId] = std::move(state);
    }
    if (std::string shared = SharedState(); shared != _keptShared) change.shared = std::move(shared);
    if (change.Empty()) return true;
    try {
        _accounts->Keep(change);
    } catch (const std::exception& error) {
        _log(std::string("the accounts cannot keep what changed (") + error.what() + ")");
        return false;
    }
    // Done only after Keep has returned. Had the texts been remembered earlier, a failed write
    // would look stored and the next Persist would skip it; as it is, the difference remains and
    // is tried again.
    for (auto& [userId, state] : change.states) _keptStates[userId] = std::move(state);
    if (change.shared) _keptShared = std::move(*change.shared);
    return true;
}

// Puts the given players and the shared data back to what the accounts hold, dropping changes in
// memory that were not stored. Users who are not loaded, or whose account is not found, are
// skipped.
void Lobby::Reload(const std::set<uint64_t>& users) {
    try {
        for (const uint64_t userId : users) {
            auto player = _players.find(userId);
            if (player == _players.end()) continue;
            const auto account = _accounts->Find(player->second.account.identity);
            if (!account) continue;
            // Take comes before RestoreState, which builds on the account and user already in the
            // player. Without a stored state the player remains as Take made it.
            Player& reloaded = Take(*account);
            if (const auto state = _accounts->StateOf(userId)) RestoreState(reloaded, *state);
            // The text is made anew instead of reusing the stored one, because restoring can alter
            // records: a growing plant gets a new end date. Compared with the stored text, the
            // player would look changed at once.
            _keptStates[userId] = StateOf(reloaded);
        }
        if (const auto shared = _accounts->SharedState()) RestoreShared(*shared);
        // Made from memory for the same reason, and after RestoreShared, so the next Persist
        // compares with what is really loaded.
        _keptShared = SharedState();
    } catch (const std::exception& error) {
        // Users handled before the failure stay reloaded, and those after it keep what they had in
        // memory.
        _log(std::string("the accounts cannot be read back (") + error.what() + ")");
    }
}

}  // namespace localstack
