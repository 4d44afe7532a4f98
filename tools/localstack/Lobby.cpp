/*
 * Holds the whole game state (players, their connections, the rooms with furniture and monsters)
 * behind one mutex and turns requests and passing time into messages. Handle finds a request's row
 * in a table, runs its method and has the changes kept; Tick moves walkers, monsters and timers
 * on. Neither sends anything: both return messages addressed to connections, in the order they
 * should arrive. Money and names are saved inside the methods that change them, with the change
 * undone when the save throws. FrameHandler, at the end, feeds a connection's bytes in as
 * requests.
 */
#include "tools/localstack/Lobby.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "tools/localstack/LobbyShop.h"

namespace localstack {

namespace {

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Directions come off the wire as any number; only the four real ones move anybody.
Direction Sane(int value) {
    // The test relies on LEFT and DOWN being the two ends of an unbroken run of enum values. Walk
    // passes both its directions through here, so a number outside the run acts as STOP instead of
    // becoming an enum value nobody handles.
    return value >= LEFT && value <= DOWN ? static_cast<Direction>(value) : STOP;
}

// A client's text for one log line: printable characters only, and not many of them.
std::string Printable(const std::string& text) {
    std::string shown;
    // The cut and the replacement both work on bytes: a two-byte UTF-8 letter shows as two
    // question marks, and the dots appear once the text is longer than 32 bytes.
    for (char c : text.substr(0, 32)) shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    return text.size() > 32 ? shown + "..." : shown;
}

std::string KindName(const Request& request) {
    // The payload case is the field's number in the schema, so the descriptor can name it. A
    // request with no payload has case 0, which is no field number, and is logged as "empty".
    const auto* field = Request::descriptor()->FindFieldByNumber(request.payload_case());
    return field ? field->name() : "empty";
}

// Used for the time a player fell, which goes out in milliseconds; the times in the login answer
// are in seconds.
int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Drops of one kind a player may leave lying: past this the oldest are gone.
constexpr int32_t kMaxWaitingDrops = 20;

// A greenhouse door stands open this long before it closes by itself.
constexpr double kGreenhouseDoorSeconds = 1.0;

// Names are compared as the players would read them: letters of either case are the same.
std::string Folded(const std::string& text) {
    // Only A to Z are folded, so "ANNA" and "anna" compare equal, while the bytes of multi-byte
    // UTF-8 letters pass through unchanged.
    std::string folded = text;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// The length the client counts, in 16-bit units; none for text that is not UTF-8.
std::optional<size_t> Utf16Units(const std::string& text) {
    // A four-byte sequence lies outside the basic plane and takes a surrogate pair, hence two
    // units; the shorter ones take one. A text of a one-byte, a two-byte and a four-byte character
    // is 7 bytes long and counts 1 + 1 + 2 = 4 units. A continuation byte in the lead's place
    // gives length 0, and a sequence cut off by the end of the text fails the length test; both
    // end in none.
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<uint8_t>(text[i + k]) & 0xC0) != 0x80) return std::nullopt;
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

Response RefusedJoin(Error error) {
    Response response;
    auto* join = response.mutable_join_room();
    join->set_success(false);
    join->set_error(error);
    return response;
}

}  // namespace

// Builds the rooms from the world first and then the kept players, because a player's homes are
// added to the same table of rooms. Without an account book of the caller's, the lobby's own
// `_memory` serves as one, so the other methods can use `_accounts` without a test for null.
Lobby::Lobby(World world, std::string serverVersion, LogLine log, AccountBook* accounts)
    : _world(std::move(world)),
      _serverVersion(std::move(serverVersion)),
      _log(std::move(log)),
      _accounts(accounts ? accounts : &_memory) {
    // The result is dropped: the call is here to build the request table, so that a kind listed
    // twice throws at construction and not at the first request.
    RowOf(Request::PAYLOAD_NOT_SET);
    for (const auto& [kind, rooms] :
         {std::pair{RoomKey::ENV, &_world.rooms}, std::pair{RoomKey::ENV_TUTORIAL, &_world.tutorialRooms}})
        for (const auto& [id, env] : *rooms) {
            LiveRoom room;
            room.ref = {kind, id};
            room.name = env.name;
            room.maxUsers = env.maxUsers;
            // The crowd is the stack's own: it takes none of the places the room has for real players.
            if (kind == RoomKey::ENV && id == _world.crowd.room && _world.crowd.players > 0)
                room.maxUsers += _world.crowd.players;
            // Points into `_world`, so the world's room maps must not change while the lobby
            // lives. Homes are made without an env, and the rest of the code tells the two sorts
            // of room apart by this pointer.
            room.env = &env;
            room.spawn = env.spawn;
            room.minX = env.minX, room.maxX = env.maxX, room.minY = env.minY, room.maxY = env.maxY;
            for (const auto& piece : env.furniture) Place(room, piece, piece.id);
            for (size_t i = 0; i < env.monsters.size(); ++i) SpawnMob(room, i);
            room.mobUpdateIn = _world.combat.updateSeconds;
            _rooms.emplace(room.ref, std::move(room));
        }
    // Every kept player is there from the start, so friends, homes and lists read as before the restart
    // before anybody signs in again.
    try {
        for (const Account& account : _accounts->All()) {
            // Take comes first because it creates the player and the homes and resets the hit
            // points; the saved state is then laid over the result. The snapshot in `_keptStates`
            // is taken from the restored player and not copied from the book's text.
            Player& player = Take(account);
            if (const auto state = _accounts->StateOf(account.userId)) RestoreState(player, *state);
            _keptStates[account.userId] = StateOf(player);
        }
        if (const auto shared = _accounts->SharedState()) RestoreShared(*shared);
    } catch (const std::exception& error) {
        // The lobby still starts when the book cannot be read: players taken in before the
        // exception stay, and the others are looked up again when they sign in.
        _log(std::string("the kept players cannot be read (") + error.what() + ")");
    }
    _keptShared = SharedState();
}

void Lobby::SetHttpBase(std::string base) {
    std::lock_guard lock(_mutex);
    _httpBase = std::move(base);
}

ConnectionId Lobby::Open() {
    std::lock_guard lock(_mutex);
    const ConnectionId id = _nextConnection++;
    // Indexing creates the session, with no user and no room yet. Handle drops requests from a
    // connection that has no entry here, so Open has to come before the first one.
    _sessions[id];
    return id;
}

// Forgets a connection after telling its room and the player's friends. The session is erased
// last, because LeaveRoom and the lookup of the player still read it. An unknown id, or a second
// call for the same one, returns no messages.
std::vector<Outgoing> Lobby::Close(ConnectionId from) {
    std::lock_guard lock(_mutex);
    Out out;
    auto it = _sessions.find(from);
    if (it == _sessions.end()) return out;
    // The connection is going away, so it is not told that it left; only the others in the room
    // are.
    LeaveRoom(from, it->second, false, out);
    // The player is marked offline only if this connection is the one it is signed in on;
    // otherwise closing an old connection would cut off a newer one.
    if (auto player = _players.find(it->second.userId);
        player != _players.end() && player->second.online == from) {
        player->second.online = 0;
        TellFriendsOnline(player->first, out);
    }
    _sessions.erase(it);
    return out;
}

// Moves walkers first, then runs the coin timers, the rooms, the fallen players and the
// activities. Monsters therefore measure their distances against positions already moved in this
// tick.
std::vector<Outgoing> Lobby::Tick(double seconds) {
    std::lock_guard lock(_mutex);
    Out out;
    // At most one second of walking is made up at once, so a tick that comes very late does not
    // throw walkers across the room. The timers below use the full elapsed time.
    const double pixels = _world.walkSpeed * std::clamp(seconds, 0.0, 1.0);
    for (auto& [id, session] : _sessions) {
        AvatarState& state = session.state;
        if (!session.room || (state.walking() != LEFT && state.walking() != RIGHT)) continue;
        const LiveRoom& room = _rooms.at(*session.room);
        // Whole pixels on the wire; the rest carries to the next tick, so any tick period keeps the pace.
        session.walkCarry += pixels;
        // At 125 pixels a second and ticks of 0.1 s, 12.5 pixels are added each time: the steps
        // are 12, 13, 12, 13. The tiny addition keeps a sum such as 12.9999999999, left by
        // floating-point rounding, from being cut down to 12.
        const auto step = static_cast<int32_t>(session.walkCarry + 1e-9);
        session.walkCarry -= step;
        const int32_t x =
            std::clamp(state.position_x() + (state.walking() == LEFT ? -step : step), room.minX, room.maxX);
        // Nothing is sent for a step of 0 or for a walker pressed against the room's edge.
        // `walking` stays set there, so the edge does not count as a stop.
        if (x == state.position_x()) continue;
        state.set_position_x(x);
        Response update;
        *update.mutable_avatar_state_update()->add_avatar_states() = state;
        TellRoom(room, update, out);
    }
    const double elapsed = std::max(0.0, seconds);
    TickIdleCoins(elapsed, out);
    for (auto& [ref, room] : _rooms) TickRoom(room, elapsed, out);
    TickFallen(elapsed, out);
    TickActivities(elapsed, out);
    // What the clock grew is kept; a change the book refused is tried again at the next tick.
    if (!_touched.empty() && Persist(_touched)) _touched.clear();
    return out;
}

namespace {

// Who may ask, and whether the answer can change what the accounts keep (so the book is looked at after it).
enum class Asker { Anyone, Player };
enum class Kept { Nothing, MayChange };

}  // namespace

// One line of the request table. `answer` is a plain function pointer, so the lambdas in the table
// can capture nothing; whatever they need reaches them through Call. Call holds references only
// and is good just for the duration of one Handle.
struct Lobby::Row {
    struct Call {
        Lobby& lobby;
        ConnectionId from;
        Session& session;
        const Request& request;
        Out& out;
    };
    Request::PayloadCase kind;
    Asker asker;
    Kept kept;
    void (*answer)(const Call&);
};

// Returns the row for a kind, or null when there is none. The rows and the map over them are
// function statics, built once on the first call; the map's pointers stay good because the array
// does not move. When a row is added, its third value matters: Handle calls Persist only after
// rows marked as changing something, so a method that alters what the accounts keep must not be
// marked Nothing.
const Lobby::Row* Lobby::RowOf(Request::PayloadCase kind) {
    using C = const Row::Call&;
    constexpr Asker Anyone = Asker::Anyone, Player = Asker::Player;
    constexpr Kept Nothing = Kept::Nothing, Changes = Kept::MayChange;
    // Every request the stand-in answers, one row each; any other kind is refused.
    static const Row rows[] = {
        // The connection and signing in.
        {Request::kPing, Anyone, Nothing,
         [](C c) {
             Response response;
             *response.mutable_pong()->mutable_client_timestamp() = c.request.ping().client_timestamp();
             c.out.push_back({c.from, std::move(response)});
         }},
        {Request::kVersion, Anyone, Nothing,
         [](C c) {
             Response response;
             response.mutable_version()->set_version(c.lobby._serverVersion);
             c.out.push_back({c.from, std::move(response)});
         }},
        {Request::kLogin, Anyone, Changes,
         [](C c) { c.lobby.Login(c.from, c.session, c.request.login(), c.out); }},
        {Request::kCreateAvatarSet, Player, Nothing, [](C c) { c.lobby.CreateAvatarSet(c.from, c.out); }},
        {Request::kCreateAvatar, Player, Changes,
         [](C c) { c.lobby.CreateAvatar(c.from, c.session, c.request.create_avatar(), c.out); }},
        {Request::kUserNameChange, Player, Changes,
         [](C c) {
             c.lobby.UserNameChange(c.from, c.session, c.request.user_name_change().user_name(), c.out);
         }},
        {Request::kFirebaseUserRecord, Player, Changes,
         [](C c) { c.lobby.FirebaseUserRecord(c.from, c.session, c.out); }},
        {Request::kDebugger, Player, Nothing,
         [](C c) { c.lobby.Debugger(c.from, c.session, c.request.debugger(), c.out); }},

        // Rooms, walking, furniture that acts, chat and the world's searches.
        {Request::kJoinRoom, Player, Changes,
         [](C c) { c.lobby.JoinRoom(c.from, c.session, c.request.join_room(), c.out); }},
        {Request::kWalk, Player, Nothing, [](C c) { c.lobby.Walk(c.session, c.request.walk(), c.out); }},
        {Request::kAction, Player, Changes,
         [](C c) { c.lobby.Action(c.from, c.session, c.request.action().room_furni_id(), c.out); }},
        {Request::kChat, Player, Nothing,
         [](C c) { c.lobby.Chat(c.session, c.request.chat().message(), c.out); }},
        {Request::kEnvSearch, Player, Nothing, [](C c) { c.lobby.WorldSearch(c.request, c.from, c.out); }},

        // The shops and the free rewards.
        {Request::kShopList, Player, Nothing,
         [](C c) { c.lobby.ShopList(c.from, c.request.shop_list(), c.out); }},
        {Request::kShopBuy, Player, Changes,
         [](C c) { c.lobby.ShopBuyAndKeep(c.from, c.session, c.request.shop_buy(), c.out); }},
        {Request::kShopNewCategory, Player, Nothing, [](C c) { c.lobby.ShopNewCategory(c.from, c.out); }},
        {Request::kIdleCoinReward, Player, Changes,
         [](C c) { c.lobby.IdleCoinReward(c.from, c.session, c.out); }},
        {Request::kGiftClaim, Player, Changes,
         [](C c) { c.lobby.GiftClaim(c.from, c.session, c.request.gift_claim().gift_id(), c.out); }},

        // Monsters, their drops and the quest.
        {Request::kMobAttack, Player, Nothing,
         [](C c) { c.lobby.MobAttack(c.session, c.request.mob_attack(), c.out); }},
        {Request::kMobLoot, Player, Changes,
         [](C c) { c.lobby.MobLoot(c.from, c.session, c.request.mob_loot().loot_id(), c.out); }},
        {Request::kMobLootCoin, Player, Changes,
         [](C c) { c.lobby.MobLootCoin(c.from, c.session, c.request.mob_loot_coin(), c.out); }},
        {Request::kMobTreasure, Player, Changes,
         [](C c) { c.lobby.MobTreasure(c.from, c.session, c.request.mob_treasure().treasure_id(), c.out); }},
        {Request::kQuestLogStateChange, Player, Changes,
         [](C c) {
             // The state travels on as a plain number; QuestLogStateChange checks that it names a
             // real state before casting it.
             c.lobby.QuestLogStateChange(c.from, c.session,
                                         c.request.quest_log_state_change().quest_log_state(), c.out);
         }},

        // The tutorials.
        {Request::kAnalytics, Player, Changes,
         [](C c) { c.lobby.Analytics(c.session, c.request.analytics()); }},
        {Request::kTutorialComplete, Player, Changes,
         [](C c) { c.lobby.TutorialComplete(c.from, c.session, c.request.tutorial_complete(), c.out); }},

        // Crafting and the log books.
        {Request::kCraftLog, Player, Changes, [](C c) { c.lobby.CraftLog(c.from, c.session, c.out); }},
        {Request::kCraftLevelBuy, Player, Changes,
         [](C c) {
             c.lobby.CraftLevelBuy(c.from, c.session, c.request.craft_level_buy().craft_level_id(), c.out);
         }},
        {Request::kLogBook, Player, Changes, [](C c) { c.lobby.LogBook(c.from, c.session, c.out); }},
        {Request::kLogBookReward, Player, Changes,
         [](C c) { c.lobby.LogBookReward(c.from, c.session, c.request.log_book_reward(), c.out); }},

        // The bags, wearing and trashing.
        {Request::kBagList, Player, Changes,
         [](C c) { c.lobby.BagList(c.from, c.session, c.request, c.out); }},
        {Request::kAvatarEquip, Player, Changes,
         [](C c) { c.lobby.AvatarEquip(c.from, c.session, c.request.avatar_equip(), c.out); }},
        {Request::kAvatarUnequip, Player, Changes,
         [](C c) { c.lobby.AvatarUnequip(c.from, c.session, c.request.avatar_unequip(), c.out); }},
        {Request::kBagTrash, Player, Changes,
         [](C c) { c.lobby.BagTrash(c.from, c.session, c.request.bag_trash(), c.out); }},

        // Homes: the editor, the settings, the lists, the offers, clearing, deleting and kicking out.
        {Request::kFurniEquip, Player, Changes,
         [](C c) { c.lobby.FurniEquip(c.from, c.session, c.request.furni_equip(), c.out); }},
        {Request::kFurniMove, Player, Changes,
         [](C c) { c.lobby.FurniMove(c.from, c.session, c.request.furni_move(), c.out); }},
        {Request::kFurniUnequip, Player, Changes,
         [](C c) { c.lobby.FurniUnequip(c.from, c.session, c.request.furni_unequip(), c.out); }},
        {Request::kHomeSetting, Player, Changes,
         [](C c) { c.lobby.HomeSetting(c.from, c.session, c.request.home_setting(), c.out); }},
        {Request::kHomeSearch, Player, Nothing,
         [](C c) { c.lobby.HomeSearch(c.from, c.session, c.request.home_search(), c.out); }},
        {Request::kHomePin, Player, Changes,
         [](C c) { c.lobby.HomePin(c.from, c.session, c.request.home_pin().home_id(), c.out); }},
        {Request::kFavorite, Player, Changes, [](C c) { c.lobby.Favorite(c.from, c.session, c.out); }},
        {Request::kCreateHomeList, Player, Nothing, [](C c) { c.lobby.CreateHomeList(c.from, c.out); }},
        {Request::kCreateHomeBuy, Player, Changes,
         [](C c) { c.lobby.CreateHomeBuy(c.from, c.session, c.request.create_home_buy(), c.out); }},
        {Request::kHomeClear, Player, Changes,
         [](C c) { c.lobby.HomeClear(c.from, c.session, c.request, c.out); }},
        {Request::kHomeDelete, Player, Changes,
         [](C c) { c.lobby.HomeDelete(c.from, c.session, c.request, c.out); }},
        {Request::kHomeKick, Player, Changes,
         [](C c) { c.lobby.HomeKick(c.session, c.request.home_kick().user_id(), c.out); }},

        // Private messages and the invite link.
        {Request::kPmSend, Player, Nothing,
         [](C c) { c.lobby.PmSend(c.from, c.session, c.request.pm_send(), c.out); }},
        {Request::kPmList, Player, Nothing,
         [](C c) { c.lobby.PmList(c.from, c.session, c.request.pm_list(), c.out); }},
        {Request::kReferralLink, Player, Nothing,
         [](C c) { c.lobby.ReferralLink(c.from, c.session, c.out); }},
        {Request::kReferralReward, Player, Changes, [](C c) { c.lobby.ReferralReward(c.from, c.out); }},

        // Friends and the social friends' coin gifts.
        {Request::kFriendListSetting, Player, Changes,
         [](C c) { c.lobby.FriendList(c.from, c.request.friend_list_setting(), c.out); }},
        {Request::kFriendSearch, Player, Changes,
         [](C c) { c.lobby.FriendSearch(c.from, c.request.friend_search().term(), c.out); }},
        {Request::kFriendAdd, Player, Changes,
         [](C c) { c.lobby.FriendAdd(c.from, c.request.friend_add().friend_user_id(), c.out); }},
        {Request::kFriendRemove, Player, Changes,
         [](C c) { c.lobby.FriendRemove(c.from, c.request.friend_remove().friend_user_id(), c.out); }},
        {Request::kFbCoinSend, Player, Changes,
         [](C c) { c.lobby.FbCoinSend(c.from, c.request.fb_coin_send().fb_coin_recv_user_id()); }},
        {Request::kFbCoinRecv, Player, Changes,
         [](C c) { c.lobby.FbCoinRecv(c.from, c.request.fb_coin_recv().fb_coin_send_user_id(), c.out); }},
        {Request::kFbCoinBatch, Player, Changes, [](C c) { c.lobby.FbCoinBatch(c.from, c.out); }},

        // The greenhouse pots and fishing.
        {Request::kPotSeedCoin, Player, Nothing, [](C c) { c.lobby.PotSeedCoin(c.from, c.out); }},
        {Request::kPotSeedBuy, Player, Changes,
         [](C c) { c.lobby.PotSeedBuy(c.from, c.session, c.request.pot_seed_buy().pot_index(), c.out); }},
        {Request::kPotWater, Player, Changes,
         [](C c) { c.lobby.PotWater(c.from, c.session, c.request.pot_water().pot_index(), c.out); }},
        {Request::kPotPest, Player, Changes,
         [](C c) { c.lobby.PotPest(c.from, c.session, c.request.pot_pest().pot_index(), c.out); }},
        {Request::kPotFertilizer, Player, Changes,
         [](C c) { c.lobby.PotFertilizer(c.from, c.session, c.request.pot_fertilizer().pot_index(), c.out); }},
        {Request::kPotHarvest, Player, Changes,
         [](C c) { c.lobby.PotHarvest(c.from, c.session, c.request.pot_harvest(), c.out); }},
        {Request::kPotRemoveDead, Player, Changes,
         [](C c) { c.lobby.PotRemoveDead(c.from, c.session, c.request.pot_remove_dead().pot_index(), c.out); }},
        {Request::kFishBaitBuy, Player, Changes,
         [](C c) { c.lobby.FishBaitBuy(c.from, c.session, c.request.fish_bait_buy().bait_id(), c.out); }},
        {Request::kFishReel, Player, Changes, [](C c) { c.lobby.FishReel(c.from, c.session, c.out); }},
        {Request::kFishCastRush, Player, Changes,
         [](C c) { c.lobby.FishCastRush(c.from, c.session, c.out); }},
    };
    // A kind listed twice is a slip in the table above: the stand-in refuses to start (the lobby reads the
    // table as it is made) rather than answer with either row.
    static const std::map<Request::PayloadCase, const Row*> byKind = [] {
        std::map<Request::PayloadCase, const Row*> found;
        for (const Row& row : rows)
            if (!found.emplace(row.kind, &row).second)
                throw std::logic_error("two rows answer request kind " + std::to_string(row.kind));
        return found;
    }();
    const auto it = byKind.find(kind);
    return it == byKind.end() ? nullptr : it->second;
}

// Answers one request under the lobby's mutex, from the lookup of the session to the persisting of
// what changed, so no tick and no other request can see a half-made change.
std::vector<Outgoing> Lobby::Handle(ConnectionId from, const Request& request) {
    std::lock_guard lock(_mutex);
    Out out;
    auto it = _sessions.find(from);
    if (it == _sessions.end()) return out;
    Session& session = it->second;
    // Login can replace the session's user. Remembering the old one lets both be persisted: a
    // connection that goes from user 7 to user 9 hands over {7, 9}.
    const uint64_t before = session.userId;
    const Row* row = RowOf(request.payload_case());
    // The book keeps what the answer changed once it is whole, in one transaction.
    struct Held {
        AccountBook& book;
        // The destructor ends the hold on each way out of the block, an exception included. The
        // block closes before Persist is called below, so the hold covers the row's method or the
        // refusal and no more.
        explicit Held(AccountBook& b) : book(b) { book.Hold(true); }
        ~Held() { book.Hold(false); }
    };
    {
        Held held(*_accounts);
        // A null `row` counts here too, so an unknown kind sent before login is logged as such.
        // Rows open to anyone, such as ping and login, go through to their answer without a user.
        if (session.userId == 0 && (!row || row->asker == Asker::Player))
            Refuse(from, request, out, " before login");
        else if (!row)
            Refuse(from, request, out);
        else
            row->answer({*this, from, session, request, out});
    }
    if (!row || row->kept == Kept::Nothing) return out;
    // The set merges the two ids when they are equal, and 0, which stands for no user, is taken
    // out.
    std::set<uint64_t> users{before, session.userId};
    users.erase(0);
    if (!Persist(users)) {
        // Not kept is not done: the players are read back as kept, and the request is refused.
        Reload(users);
        // This drops the messages meant for others in the room as well as the answer, so nobody
        // hears of a change that was taken back.
        out.clear();
        Refuse(from, request, out, ": the accounts cannot keep what it changed");
    }
    return out;
}

// Finds or creates the account named by the token, lets Take build the player in memory, lays the
// saved state over it, and only then binds the connection to the player and answers. The refusals
// all come before the session is touched, so a failed login leaves the connection as it was.
void Lobby::Login(ConnectionId from, Session& session, const Request::Login& login, Out& out) {
    Response response;
    auto* answer = response.mutable_login();
    // Moves `response` into `out`, which leaves `answer` of no further use; that is why each call
    // is returned from at once.
    auto refuse = [&](const std::string& why) {
        _log(why);
        answer->set_success(false);
        answer->set_error(UNEXPECTED);
        out.push_back({from, std::move(response)});
    };
    // The token names the player; it is a secret of the client's and never reaches the log.
    const auto signIn = ReadToken(login.firebase_id_token());
    if (!signIn) return refuse("refused a login without an identity token");
    std::optional<Account> account;
    std::optional<std::string> keptState;
    bool fresh = false;
    try {
        account = _accounts->Find(signIn->identity);
        // A first sign-in starts from the world's starter values. With `withoutAvatar` the looks
        // stay empty in the account, and Take then shows the player in the starter pieces.
        if (!account) {
            Account wished;
            wished.identity = signIn->identity;
            wished.userId = signIn->wishedUserId;
            wished.name = signIn->name;
            if (!_world.starter.withoutAvatar) wished.looks = _world.starter.avatars;
            wished.coin = _world.starter.coin;
            wished.cash = _world.starter.cash;
            wished.craftToken = _world.starter.craftToken;
            // Guests get the world's own prefix and everybody else "Player"; it is handed to the
            // book together with the wished account, whose name may be empty.
            const std::string prefix =
                signIn->kind == SignIn::Kind::Guest ? _world.starter.namePrefix : std::string("Player");
            account = _accounts->Add(std::move(wished), prefix);
            fresh = true;
        }
        keptState = _accounts->StateOf(account->userId);
    } catch (const std::exception& error) {
        return refuse(std::string("refused a login: the accounts cannot be read or kept (") + error.what() +
                      ")");
    }
    // From here on the copy returned by the book is used, not the wished account.
    Player& player = Take(*account);
    // The state goes on after Take, which has just reset hit points and looks from the account.
    if (keptState) {
        RestoreState(player, *keptState);
        _keptStates[player.account.userId] = StateOf(player);
        if (!BasicTutorialDone(player) && player.basicTutorialStep != 0)
            _log("user " + std::to_string(player.account.userId) + " left the basic tutorial at step " +
                 std::to_string(player.basicTutorialStep));
        else if (!QuestTutorialDone(player) && player.questTutorialStep != 0)
            _log("user " + std::to_string(player.account.userId) + " left the quest tutorial at step " +
                 std::to_string(player.questTutorialStep));
    }
    Arm(player);
    // The same player signing in again elsewhere is taken out of the old connection's room.
    if (player.online != 0 && player.online != from) {
        // The room is left while the old session still has its user, since the farewell to the
        // others names that id. With the user then set to 0, later requests on the old connection
        // are refused as before login, except those open to anyone, and its Close no longer finds
        // a player to mark offline.
        if (auto old = _sessions.find(player.online); old != _sessions.end()) {
            LeaveRoom(player.online, old->second, true, out);
            old->second.userId = 0;
        }
    }
    // The same connection signing in as somebody else: the earlier user leaves the room and goes
    // offline, or it would stay marked as online on a connection that now belongs to another.
    if (session.userId != 0 && session.userId != player.user.user_id()) {
        LeaveRoom(from, session, true, out);
        if (auto previous = _players.find(session.userId); previous != _players.end())
            previous->second.online = 0;
    }
    session.userId = player.user.user_id();
    session.state.set_user_id(session.userId);
    player.online = from;
    if (signIn->kind == SignIn::Kind::Guest) NoteGuest(session.userId);
    TellFriendsOnline(session.userId, out);
    const char* kind = signIn->kind == SignIn::Kind::Guest         ? "guest "
                       : signIn->kind == SignIn::Kind::Development ? "development identity "
                                                                   : "player ";
    _log(std::string(fresh ? "new " : "") + kind + player.user.user_name() + " (user " +
         std::to_string(session.userId) + ") signed in, client version " + Printable(login.version()) +
         (signIn->kind == SignIn::Kind::Unnamed && fresh
              ? "; its token names no user (neither dev:USER nor a web token with user_id or sub)"
              : ""));

    const Account& kept = player.account;
    answer->set_success(true);
    *answer->mutable_user() = player.user;
    answer->set_user_avatar_created(AvatarCreated(kept));
    answer->set_user_coin(kept.coin);
    answer->set_user_cash(kept.cash);
    answer->set_user_craft_token(kept.craftToken);
    answer->set_user_tutorial_basic(BasicTutorialDone(player));
    answer->set_user_tutorial_quest(QuestTutorialDone(player));
    answer->set_user_tutorial_fish(_world.starter.tutorialDone);
    answer->set_home_id(kept.homeId);
    answer->set_referral_count_max(10);
    FriendLoginValues(*answer);
    // The offset lets the client live at another time of day: 90 minutes adds 5400 seconds. It is
    // widened to 64 bits before the multiplication.
    answer->mutable_server_timestamp()->set_seconds(NowSeconds() + int64_t{_world.clockOffsetMinutes} * 60);
    // No featured home: the dates are there, at zero, because the client reads them.
    answer->mutable_system()->mutable_featured_home_start_date();
    answer->mutable_system()->mutable_featured_home_end_date();
    answer->set_user_name_allow_change(!player.nameChanged);
    // A quest id of 0 means that the world has no quest; the field is then left out.
    // QuestLogStateChange makes the same test.
    if (_world.quest.log.quest().quest_id() != 0) *answer->mutable_quest_log() = QuestOf(player);
    *answer->mutable_fish_cast() = _world.quest.cast;
    answer->mutable_fish_cast()->mutable_fish_cast_date_time()->set_seconds(NowSeconds());
    ActivityLoginValues(player, *answer);
    for (const auto& gift : _world.gifts) {
        // Only gifts this player has not claimed are laid out again, and GiftClaim refuses a
        // claimed one too if the client still asks.
        if (player.claimedGifts.contains(gift.id)) continue;
        auto* lying = answer->add_gifts();
        lying->set_gift_id(gift.id);
        lying->set_gift_path(gift.path);
        lying->set_gift_x(gift.x);
        lying->set_gift_y(gift.y);
    }
    out.push_back({from, std::move(response)});
    // Comes after the login answer so that the client has its user before the countdown starts. A
    // new login starts the countdown from the full time again.
    StartIdleCoin(from, session, out);
}

// Makes or refreshes the player in memory from its account. It can be run again for a player
// already known: name, hit points and looks are set anew, while homes are made only if they are
// not there yet, so a second sign-in does not put the furniture back to the template.
Lobby::Player& Lobby::Take(const Account& account) {
    Player& player = _players[account.userId];
    player.account = account;
    player.user.set_user_id(account.userId);
    player.user.set_user_name(account.name);
    player.user.set_user_gender(account.gender);
    player.user.mutable_user_combat()->set_hp(_world.starter.hp);
    player.user.mutable_user_combat()->set_dead_timestamp(0);
    player.reviveIn = 0;
    // Cleared first, or a second sign-in would add the same pieces again.
    player.user.clear_avatars();
    for (const auto& piece : account.looks.empty() ? _world.starter.avatars : account.looks)
        *player.user.add_avatars() = piece;
    if (!_rooms.contains({RoomKey::HOME, account.homeId})) MakeHome(player, _world.home, account.homeId);
    if (_world.fishHome && !_rooms.contains({RoomKey::HOME, FishHomeId(account.homeId)}))
        MakeHome(player, *_world.fishHome, FishHomeId(account.homeId));
    // The one home is a greenhouse house: the tutorial's greenhouse and the home are the same room.
    player.user.set_plant_home_id(account.homeId);
    GardenOf(player);
    return player;
}

// Builds a home from its template, adds it to the table of rooms and returns the stored room. The
// name and the owner are copied from `player.user`, which Take has filled before it calls this;
// UserNameChange has to update those copies later.
Lobby::LiveRoom& Lobby::MakeHome(const Player& player, const HomeTemplate& kind, uint64_t homeId) {
    LiveRoom room;
    room.ref = {RoomKey::HOME, homeId};
    // Only the address is kept, so the template must outlive the room. Take passes templates that
    // belong to `_world`.
    room.kind = &kind;
    room.name = player.user.user_name() + kind.nameSuffix;
    room.ownerName = player.user.user_name();
    room.ownerId = player.user.user_id();
    room.maxUsers = kind.maxUsers;
    room.spawn = kind.spawn;
    room.minX = kind.minX, room.maxX = kind.maxX;
    room.minY = kind.minY, room.maxY = kind.maxY;
    // Pieces of every home come from the same few template ids; joining them with the home's id
    // gives each home its own. JoinRoom makes the same conversion when a door names the piece to
    // arrive at.
    for (const auto& piece : kind.furniture) Place(room, piece, HomePieceId(homeId, piece.id));
    return _rooms.emplace(room.ref, std::move(room)).first->second;
}

// Puts one piece into a room with a full copy of its catalogue entry, so that changing the state
// of a placed piece leaves the catalogue alone. A piece id that the catalogue lacks throws from
// `at`. Tutorial rooms take the env id like ordinary ones.
void Lobby::Place(LiveRoom& room, const Placement& piece, uint64_t pieceId) const {
    RoomFurni placed;
    placed.set_room_furni_id(pieceId);
    placed.set_room_furni_x(piece.x);
    placed.set_room_furni_y(piece.y);
    placed.set_room_furni_z(piece.z);
    placed.set_room_furni_foreground(piece.foreground);
    placed.set_room_furni_facing(piece.facing);
    *placed.mutable_furni() = _world.furni.at(piece.furniId);
    if (room.ref.type == RoomKey::HOME) {
        placed.set_home_id(room.ref.id);
    } else {
        placed.set_env_id(room.ref.id);
    }
    room.furniture.push_back(std::move(placed));
    // Doors are found by the placed id, the one the client sends back, and not by the template's.
    if (piece.door) room.doors[pieceId] = *piece.door;
}

// Describes a room for the client's lists and for the join answer. The count is of connections
// present, so members of the crowd are in it as well. Neighbouring rooms and entry points exist
// only for rooms with an env; an owner and fans only for homes.
RoomModel Lobby::ModelOf(const LiveRoom& room) const {
    RoomModel model;
    model.mutable_room_key()->set_id(room.ref.id);
    model.mutable_room_key()->set_room_type(room.ref.type);
    model.set_room_name(room.name);
    model.set_max_user_size(room.maxUsers);
    model.set_count(static_cast<int32_t>(room.occupants.size()));
    if (room.env) {
        model.set_room_id_left(room.env->left);
        model.set_room_id_right(room.env->right);
        model.set_spawn_left_x(room.env->spawnLeft.x);
        model.set_spawn_left_y(room.env->spawnLeft.y);
        model.set_spawn_right_x(room.env->spawnRight.x);
        model.set_spawn_right_y(room.env->spawnRight.y);
        model.set_env_function(room.env->function);
    } else {
        model.set_user_name(room.ownerName);
        model.set_home_category(Home::PERSONAL);
        if (auto fans = _favorites.find(room.ref.id); fans != _favorites.end())
            model.set_favorite_count(static_cast<int32_t>(fans->second.size()));
    }
    return model;
}

// Searches by the placed id and gives none when the piece is not in the room; JoinRoom then falls
// back to the room's own entry point.
std::optional<Point> Lobby::PiecePosition(const LiveRoom& room, uint64_t pieceId) const {
    for (const auto& piece : room.furniture)
        if (piece.room_furni_id() == pieceId) return Point{piece.room_furni_x(), piece.room_furni_y()};
    return std::nullopt;
}

// Puts one copy of the message in `out` for each occupant. JoinRoom leaves out the newcomer, who
// has already been given the full list of people with itself in it.
void Lobby::TellRoom(const LiveRoom& room, const Response& response, Out& out, ConnectionId except) const {
    for (ConnectionId occupant : room.occupants)
        if (occupant != except) out.push_back({occupant, response});
}

void Lobby::LeaveRoom(ConnectionId from, Session& session, bool tellSelf, Out& out) {
    if (!session.room) return;
    // Looked up before the reset on the next line, which destroys the reference used here.
    auto it = _rooms.find(*session.room);
    session.room.reset();
    if (it == _rooms.end()) return;
    // Erased before the others are told, so the one who leaves does not receive its own removal;
    // with `tellSelf` it gets the separate leave message instead.
    it->second.occupants.erase(from);
    Response gone;
    gone.mutable_user_remove()->set_user_id(session.userId);
    TellRoom(it->second, gone, out);
    if (tellSelf) {
        Response left;
        left.mutable_leave_room()->mutable_room_key()->set_id(it->second.ref.id);
        left.mutable_leave_room()->mutable_room_key()->set_room_type(it->second.ref.type);
        out.push_back({from, std::move(left)});
    }
}

// Checks the wish completely before it changes anything: a refused join leaves the player in the
// room it was in. Once accepted, the player leaves the old room, gets a place and a fresh state in
// the new one, is sent the answer followed by what is in the room, and only then is announced to
// the others.
void Lobby::JoinRoom(ConnectionId from, Session& session, const Request::JoinRoom& join, Out& out) {
    const RoomKey& key = join.room_key();
    if (key.room_type() == RoomKey::FRIEND) {
        // The friend room is the player's presence for friends, not a place: the answer names the player.
        Response response;
        auto* answer = response.mutable_join_room();
        answer->set_success(true);
        answer->mutable_room_key()->set_room_type(RoomKey::FRIEND);
        answer->mutable_room_key()->set_id(session.userId);
        *answer->mutable_room_model()->mutable_room_key() = answer->room_key();
        out.push_back({from, std::move(response)});
        PushFriendLists(from, out);
        return;
    }
    if (key.room_type() != RoomKey::ENV && key.room_type() != RoomKey::HOME &&
        key.room_type() != RoomKey::ENV_TUTORIAL) {
        out.push_back({from, RefusedJoin(ROOM_NOT_FOUND)});
        return;
    }
    auto target = _rooms.find({key.room_type(), key.id()});
    // Id 0 is refused even if the table should hold such a room.
    if (key.id() == 0 || target == _rooms.end()) {
        _log("user " + std::to_string(session.userId) + " asked for unknown room " +
             std::to_string(key.id()));
        out.push_back({from, RefusedJoin(ROOM_NOT_FOUND)});
        return;
    }
    LiveRoom& room = target->second;
    // A player already inside may join again when the room is full, because its own place is given
    // up first. In a room for 20 with 20 inside, a newcomer is refused and any of the 20 is not.
    if (!room.occupants.contains(from) && static_cast<int32_t>(room.occupants.size()) >= room.maxUsers) {
        out.push_back({from, RefusedJoin(ROOM_FULL)});
        return;
    }

    Point spawn = room.spawn;
    if (join.teleport_case() == Request::JoinRoom::kSrcRoomFurniId && session.room) {
        // Through a door: only a door of the room the player stands in, leading here, counts.
        const LiveRoom& here = _rooms.at(*session.room);
        auto door = here.doors.find(join.src_room_furni_id());
        if (door != here.doors.end()) {
            // A door to a home matches by type alone, because its target differs from player to
            // player: Action sends each user to its own home. A door to any other room must name
            // exactly that room.
            const bool leadsHere = door->second.type == room.ref.type &&
                                   (room.ref.type == RoomKey::HOME || door->second.roomId == room.ref.id);
            // 0 means the door names no piece to arrive at, and the room's entry is kept. For a
            // home the id is the template's and has to be turned into that of the piece in this
            // very home.
            uint64_t arriveAt = door->second.arriveAt;
            if (arriveAt != 0 && room.ref.type == RoomKey::HOME)
                arriveAt = HomePieceId(room.ref.id, arriveAt);
            if (leadsHere && arriveAt != 0) spawn = PiecePosition(room, arriveAt).value_or(spawn);
        }
    } else if (join.teleport_case() == Request::JoinRoom::kSrcDirection && room.env) {
        // Walking off the left edge arrives at this room's right side, and the other way round.
        if (join.src_direction() == LEFT) spawn = room.env->spawnRight;
        if (join.src_direction() == RIGHT) spawn = room.env->spawnLeft;
    }

    // Also done when the player joins the room it is already in, so that the others see it go and
    // come. `room` stays valid, since leaving removes an occupant and not a room.
    LeaveRoom(from, session, true, out);
    spawn = FreeSpotNear(room, spawn, from);
    room.occupants.insert(from);
    session.room = room.ref;
    // Drops the seat, the pose and the walking direction from the old room; the user id goes with
    // them and is set again.
    session.state.Clear();
    session.state.set_user_id(session.userId);
    // Newcomers look towards the middle. In a room from 0 to 1000, one who arrives at 800 faces
    // left, and one at 500 or less faces right.
    session.state.set_facing(spawn.x > (room.minX + room.maxX) / 2 ? LEFT : RIGHT);
    session.state.set_position_x(spawn.x);
    session.state.set_position_y(spawn.y);

    Response answer;
    auto* joined = answer.mutable_join_room();
    joined->set_success(true);
    *joined->mutable_room_key() = key;
    *joined->mutable_room_model() = ModelOf(room);
    out.push_back({from, std::move(answer)});

    Response present;
    // The newcomer is among the occupants by now, so it finds itself in the list. Both `at` calls
    // need every occupant to have a session with a signed-in user; Close and Login keep that true
    // by calling LeaveRoom before they drop either.
    for (ConnectionId occupant : room.occupants) {
        const Session& other = _sessions.at(occupant);
        *present.mutable_user_add()->add_users() = _players.at(other.userId).user;
        *present.mutable_user_add()->add_avatar_states() = other.state;
    }
    out.push_back({from, std::move(present)});
    if (room.ref.type == RoomKey::HOME) JoinHome(from, room, out);
    if (!room.furniture.empty()) {
        Response pieces;
        for (const auto& piece : room.furniture) *pieces.mutable_room_furni_add()->add_room_furnis() = piece;
        out.push_back({from, std::move(pieces)});
    }
    if (!room.mobs.empty()) {
        Response mobs;
        for (const auto& mob : room.mobs) *mobs.mutable_env_mob_add()->add_env_mobs() = mob.wire;
        out.push_back({from, std::move(mobs)});
    }
    if (_world.debugColliders) out.push_back({from, CollidersOf(room)});
    Response arrived;
    *arrived.mutable_user_add()->add_users() = _players.at(session.userId).user;
    *arrived.mutable_user_add()->add_avatar_states() = session.state;
    TellRoom(room, arrived, out, from);
    _log("user " + std::to_string(session.userId) + " joined " + room.name);
}

// Chooses where a newcomer stands so that it does not cover somebody. It looks only along the
// entry's row and never refuses: when no try succeeds, the entry itself is the answer.
Point Lobby::FreeSpotNear(const LiveRoom& room, Point spawn, ConnectionId except) const {
    // Room pixels between two players' feet: a few body widths, so that neither the bodies nor the names
    // above them cover each other.
    constexpr int32_t kApart = 64;
    constexpr int kTries = 24;
    // A place is taken only if another player is closer than 64 pixels both across and up or down,
    // so somebody on a distant floor at the same x does not block it.
    auto freeAt = [&](int32_t x) {
        for (ConnectionId occupant : room.occupants) {
            if (occupant == except) continue;
            const AvatarState& other = _sessions.at(occupant).state;
            if (std::abs(other.position_x() - x) < kApart && std::abs(other.position_y() - spawn.y) < kApart)
                return false;
        }
        return true;
    };
    // Out from the entry, right and left in turn, on the entry's row and within the room.
    for (int i = 0; i < kTries; ++i) {
        // For i = 0, 1, 2, 3, 4 the step is 0, 1, -1, 2, -2: from an entry at 500 the tries are
        // 500, 564, 436, 628 and 372. The 24 tries reach 768 pixels to the right and 704 to the
        // left.
        const int32_t step = (i + 1) / 2 * (i % 2 == 1 ? 1 : -1);
        // Worked out in 64 bits, so that the sum cannot overflow before it is compared with the
        // room's edges. The entry itself, step 0, is not held to those edges.
        const int64_t wanted = int64_t{spawn.x} + int64_t{step} * kApart;
        if (step != 0 && (wanted < room.minX || wanted > room.maxX)) continue;
        if (freeAt(static_cast<int32_t>(wanted))) return {static_cast<int32_t>(wanted), spawn.y};
    }
    return spawn;  // a full row: the entry itself
}

// Up is towards smaller pixel rows. A room without floors steps by the world's one row; past the top or
// bottom floor the player stays where it is.
int32_t Lobby::NextFloor(const LiveRoom& room, int32_t y, bool up) const {
    if (!room.env || room.env->floors.empty()) return up ? y - _world.rowStep : y + _world.rowStep;
    // Takes the closest row strictly beyond `y`, so the floors need no particular order. With
    // floors 100, 300 and 500, going up from 300 gives 100, going up from 350 gives 300, and going
    // down from 500 finds none and stays.
    std::optional<int32_t> next;
    for (const int32_t row : room.env->floors) {
        if (up ? row < y && (!next || row > *next) : row > y && (!next || row < *next)) next = row;
    }
    return next.value_or(y);
}

// Takes one step at once and records the direction; Tick then carries the walk on until another
// request changes it. A request to stop goes through the same path: the place stays, the direction
// is cleared, and the room, the walker included, is told.
void Lobby::Walk(Session& session, const Request::Walk& walk, Out& out) {
    if (!session.room) return;
    const LiveRoom& room = _rooms.at(*session.room);
    AvatarState& state = session.state;
    const Direction walking = Sane(walk.walking());
    const Direction vertical = Sane(walk.vertical());
    int32_t x = state.position_x(), y = state.position_y();
    if (walking == LEFT) x -= _world.walkStep;
    if (walking == RIGHT) x += _world.walkStep;
    if (vertical == UP || vertical == DOWN) y = NextFloor(room, y, vertical == UP);
    // The leftover part of a pixel belongs to the old direction. This has to be tested before the
    // new direction is stored below.
    if (state.walking() != walking) session.walkCarry = 0;
    state.set_position_x(std::clamp(x, room.minX, room.maxX));
    state.set_position_y(std::clamp(y, room.minY, room.maxY));
    // Up and down are single floor changes and are not kept as walking, or Tick would be handed a
    // direction it does not move in.
    state.set_walking(walking == LEFT || walking == RIGHT ? walking : STOP);
    if (walking == LEFT || walking == RIGHT) state.set_facing(walking);
    state.set_pose(AvatarState::STAND);
    // Any walk request makes the player stand up, so the link to the piece it sat on or climbed is
    // cleared with the pose.
    state.set_room_furni_id(0);
    state.set_action_id(0);
    state.set_action_frame(0);
    Response update;
    *update.mutable_avatar_state_update()->add_avatar_states() = state;
    TellRoom(room, update, out);
}

// Lets the player use a piece of the room it is in; what happens depends on the piece's own
// action. Ids that are not in the room are logged and dropped, and pieces without a known action
// do nothing. Apart from a teleport, the outcome goes to the whole room, the user included.
void Lobby::Action(ConnectionId from, Session& session, uint64_t pieceId, Out& out) {
    if (!session.room) return;
    LiveRoom& room = _rooms.at(*session.room);
    auto piece = std::find_if(room.furniture.begin(), room.furniture.end(),
                              [&](const RoomFurni& f) { return f.room_furni_id() == pieceId; });
    if (piece == room.furniture.end()) {
        _log("user " + std::to_string(session.userId) + " used piece " + std::to_string(pieceId) +
             ", which is not in " + room.name);
        return;
    }
    const Furni& furni = piece->furni();
    AvatarState& state = session.state;
    switch (furni.furni_action()) {
        case Furni::SIT:
        case Furni::CLIMB: {
            if (furni.actions().empty()) return;
            const auto& spot = furni.actions(0);
            // Stops the walk, or the next tick would slide the seated player away.
            state.set_walking(STOP);
            state.set_pose(furni.furni_action() == Furni::SIT ? AvatarState::SIT : AvatarState::CLIMB);
            state.set_room_furni_id(pieceId);
            state.set_action_id(spot.action_id());
            state.set_action_frame(furni.furni_action() == Furni::CLIMB ? 1 : 0);
            // The spot is an offset from the piece: a piece at 400 with an offset of -10 puts the
            // player at 390.
            state.set_position_x(piece->room_furni_x() + spot.action_x());
            state.set_position_y(piece->room_furni_y() + spot.action_y());
            Response update;
            *update.mutable_avatar_state_update()->add_avatar_states() = state;
            TellRoom(room, update, out);
            return;
        }
        case Furni::TELEPORT: {
            // Nothing moves yet. The client is only told where the door leads and with which
            // piece; it then sends a join request naming that piece, and JoinRoom checks the door
            // again.
            auto door = room.doors.find(pieceId);
            if (door == room.doors.end()) return;
            Response response;
            auto* teleport = response.mutable_teleport();
            teleport->mutable_dest_room_key()->set_room_type(door->second.type);
            teleport->mutable_dest_room_key()->set_id(door->second.type == RoomKey::HOME
                                                          ? _players.at(session.userId).account.homeId
                                                          : door->second.roomId);
            teleport->set_src_room_furni_id(pieceId);
            out.push_back({from, std::move(response)});
            return;
        }
        case Furni::GREENHOUSE: {
            // The door opens for a moment and closes by itself; a use while it stands open keeps it open.
            if (furni.furni_states().empty()) return;
            auto open = std::find_if(room.closing.begin(), room.closing.end(),
                                     [&](const Closing& c) { return c.pieceId == pieceId; });
            if (open != room.closing.end()) {
                open->in = kGreenhouseDoorSeconds;
                return;
            }
            piece->set_furni_state_id(furni.furni_states(0).furni_state_id());
            // TickRoom counts this down and sets the state back to 0. The entry holds the piece's
            // id and not a pointer, as the furniture can change in between.
            room.closing.push_back({pieceId, kGreenhouseDoorSeconds});
            Response response;
            *response.mutable_room_furni_state()->mutable_room_furni() = *piece;
            TellRoom(room, response, out);
            return;
        }
        case Furni::STATE: {
            // Each use moves to the next state, and past the last back to none.
            uint64_t next = furni.furni_states().empty() ? 0 : furni.furni_states(0).furni_state_id();
            // With states 7 and 8 the uses go from 0 to 7, to 8 and back to 0. A state that is not
            // in the list, 0 among them, leads to the first one, and a piece without states stays
            // at 0.
            for (int i = 0; i < furni.furni_states_size(); ++i) {
                if (furni.furni_states(i).furni_state_id() != piece->furni_state_id()) continue;
                next = i + 1 < furni.furni_states_size() ? furni.furni_states(i + 1).furni_state_id() : 0;
                break;
            }
            piece->set_furni_state_id(next);
            Response response;
            *response.mutable_room_furni_state()->mutable_room_furni() = *piece;
            TellRoom(room, response, out);
            return;
        }
        default:
            return;
    }
}

// Passes a line on to everyone in the room, the speaker included. Empty lines vanish silently; one
// that is too long is dropped with a log line that gives its size in bytes and not its text.
void Lobby::Chat(Session& session, const std::string& line, Out& out) {
    if (!session.room || line.empty()) return;
    if (line.size() > MaxChatBytes) {
        _log("dropped a chat line of " + std::to_string(line.size()) + " bytes from user " +
             std::to_string(session.userId));
        return;
    }
    Response response;
    response.mutable_chat()->set_user_id(session.userId);
    response.mutable_chat()->set_message(line);
    TellRoom(_rooms.at(*session.room), response, out);
}

// Lists homes for a home search and public rooms for anything else. Tutorial rooms have a type of
// their own and so do not appear. A search for one user's home compares with the id in the
// account, so that player's fish home is not listed, and an unknown user gets an empty list, not a
// refusal.
void Lobby::WorldSearch(const Request& request, ConnectionId from, Out& out) {
    const bool homes = request.has_home_search();
    Response response;
    auto* search = response.mutable_world_search();
    search->set_room_type(homes ? RoomKey::HOME : RoomKey::ENV);
    for (const auto& [ref, room] : _rooms) {
        if (ref.type != search->room_type()) continue;
        if (homes && request.home_search().mode() == Request::HomeSearch::USER) {
            auto owner = _players.find(request.home_search().user_id());
            if (owner == _players.end() || owner->second.account.homeId != ref.id) continue;
        }
        *search->add_room_models() = ModelOf(room);
    }
    out.push_back({from, std::move(response)});
}

void Lobby::FriendList(ConnectionId from, const Request::FriendListSetting& setting, Out& out) {
    Response response;
    auto* list = response.mutable_friend_list();
    list->set_friend_list_type(setting.friend_list_type());
    list->set_online(setting.online());
    if (setting.friend_list_type() == FRIEND) {
        for (const auto& entry : _world.friends) {
            // The flag narrows the list only when it is set; without it friends who are offline
            // are listed too.
            if (setting.online() && !entry.online) continue;
            auto* added = list->add_friends();
            added->set_online(entry.online);
            added->mutable_user()->set_user_id(entry.id);
            added->mutable_user()->set_user_name(entry.name);
            added->mutable_user()->set_user_gender(entry.gender);
            added->mutable_user()->mutable_user_combat()->set_hp(_world.starter.hp);
            // Touching the two dates puts them in the message with zero values; otherwise the
            // fields would be absent.
            added->mutable_fb_coin_send_date_time();
            added->mutable_fb_coin_recv_date_time();
        }
    }
    // The other two sources of friends append to the same list, after the world's own.
    AddPairedGuest(from, setting, *list);
    AddGraphFriends(from, setting, *list);
    out.push_back({from, std::move(response)});
}

void Lobby::ShopList(ConnectionId from, const Request::ShopList& list, Out& out) {
    Response response;
    auto* shops = response.mutable_shop_list();
    if (list.asset_type() == FURNI) {
        for (const auto& entry : _world.shop) {
            const Furni& furni = _world.furni.at(entry.furniId);
            // Category 0 asks for all of them. A shop entry whose piece is not in the catalogue
            // throws from `at` just above.
            if (list.category_id() != 0 && furni.category().category_id() != list.category_id()) continue;
            auto* shop = shops->add_shops();
            shop->set_shop_id(entry.id);
            shop->set_shop_currency_type(entry.currency);
            shop->set_shop_currency_amount(entry.amount);
            *shop->mutable_furni() = furni;
        }
    } else if (list.asset_type() == AVATAR) {
        AddAvatarOffers(list.category_id(), NowSeconds(), *shops);
    }
    out.push_back({from, std::move(response)});
}

// Takes the price out of the player's coins or cash and saves the account. Only an unknown offer
// is answered without a balance; the other refusals carry the unchanged one, so that the client
// can show the right amount.
void Lobby::ShopBuy(ConnectionId from, Session& session, const Request::ShopBuy& buy, Out& out) {
    Response response;
    auto* answer = response.mutable_shop_buy();
    auto entry = std::find_if(_world.shop.begin(), _world.shop.end(),
                              [&](const ShopEntry& e) { return e.id == buy.shop_id(); });
    Player& player = _players.at(session.userId);
    // Larger counts are bought as 99. Counts below 1 pass through here and are refused below,
    // since a negative one would make the price negative and add money.
    const int64_t quantity = std::min<int64_t>(buy.transact_qty(), 99);
    if (entry == _world.shop.end()) {
        answer->set_error(UNEXPECTED);
    } else if (quantity < 1) {
        // Nothing is bought by a count below one, as the client reads any other refusal.
        _log("refused a purchase of " + std::to_string(buy.transact_qty()) + " by user " +
             std::to_string(session.userId));
        answer->set_shop_currency_type(entry->currency);
        answer->set_error(UNEXPECTED);
        answer->set_currency_post_balance(entry->currency == CASH ? player.account.cash
                                                                  : player.account.coin);
    } else {
        int32_t& purse = entry->currency == CASH ? player.account.cash : player.account.coin;
        // Worked out in 64 bits: 99 pieces at 50,000,000 cost 4,950,000,000, which does not fit in
        // 32. It is narrowed only after the comparison has shown it to be no more than the purse.
        const int64_t price = int64_t{entry->amount} * quantity;
        answer->set_shop_currency_type(entry->currency);
        if (price > purse) {
            answer->set_error(entry->currency == CASH ? INSUFFICIENT_CASH : INSUFFICIENT_COIN);
        } else {
            const int32_t before = purse;
            purse -= static_cast<int32_t>(price);
            try {
                _accounts->Save(player.account);
                answer->set_success(true);
            } catch (const std::exception& error) {
                // A purchase the book did not keep would come back after a restart: it did not happen.
                purse = before;
                _log("refused a purchase of user " + std::to_string(session.userId) +
                     ": the accounts cannot be kept (" + error.what() + ")");
                answer->set_error(UNEXPECTED);
            }
        }
        // `purse` is a reference into the account, so this is the new balance after a purchase and
        // the old one after a refusal or a failed save.
        answer->set_currency_post_balance(purse);
    }
    out.push_back({from, std::move(response)});
}

void Lobby::Refuse(ConnectionId from, const Request& request, Out& out, const char* why) {
    // The answer of the same name, with `success` false and `error` UNEXPECTED where it has them. A kind
    // whose answer has neither cannot be refused in the schema: an empty answer would read as a result.
    const auto* asked = Request::descriptor()->FindFieldByNumber(request.payload_case());
    // Request and answer are matched by the name of their field in the two messages; a request
    // without a payload has no field and ends up with no answer type.
    const auto* answerField = asked ? Response::descriptor()->FindFieldByName(asked->name()) : nullptr;
    const auto* type = answerField ? answerField->message_type() : nullptr;
    const auto* success = type ? type->FindFieldByName("success") : nullptr;
    const auto* error = type ? type->FindFieldByName("error") : nullptr;
    const bool hasSuccess = success && success->type() == google::protobuf::FieldDescriptor::TYPE_BOOL;
    // A field that is no enum has a null enum type, so this also rules out a field that is merely
    // called `error`.
    const bool hasError = error && error->enum_type() == Error_descriptor();
    if (!hasSuccess && !hasError) {
        _log("not answered: " + KindName(request) + why + " (no refusal form in its answer)");
        return;
    }
    Response response;
    // MutableMessage marks the answer as present even when nothing more is set. `success` needs no
    // line of its own, because a new message has it at false.
    auto* payload = response.GetReflection()->MutableMessage(&response, answerField);
    if (hasError) payload->GetReflection()->SetEnumValue(payload, error, UNEXPECTED);
    _log("refused " + KindName(request) + why);
    out.push_back({from, std::move(response)});
}

// Starts the wait for the next free coins, at login and after each payment. The time is noted on
// the session and sent to the client, so both count the same number of seconds.
void Lobby::StartIdleCoin(ConnectionId to, Session& session, Out& out) const {
    session.idleCoinIn = _world.idleCoin.seconds;
    session.idleCoinReady = false;
    Response start;
    start.mutable_idle_coin_start()->set_seconds(_world.idleCoin.seconds);
    out.push_back({to, std::move(start)});
}

void Lobby::TickIdleCoins(double seconds, Out& out) {
    for (auto& [id, session] : _sessions) {
        // Once the time is up the flag stops the countdown, so the end is announced a single time
        // and the next round begins only when the reward has been taken. Being in a room is not
        // required.
        if (session.userId == 0 || session.idleCoinReady) continue;
        session.idleCoinIn -= seconds;
        if (session.idleCoinIn > 0) continue;
        session.idleCoinReady = true;
        Response end;
        end.mutable_idle_coin_end();
        out.push_back({id, std::move(end)});
    }
}

void Lobby::IdleCoinReward(ConnectionId from, Session& session, Out& out) {
    // The answer has no refusal form: a reward asked for too early is not answered.
    if (!session.idleCoinReady) {
        _log("user " + std::to_string(session.userId) + " asked for the free coins before they were earned");
        return;
    }
    Player& player = _players.at(session.userId);
    player.account.coin += _world.idleCoin.coins;
    try {
        _accounts->Save(player.account);
    } catch (const std::exception& error) {
        // The coins are taken off again but the session stays ready, because only StartIdleCoin
        // clears that; the client can ask once more without waiting.
        player.account.coin -= _world.idleCoin.coins;
        _log("kept back the free coins of user " + std::to_string(session.userId) +
             ": the accounts cannot be kept (" + error.what() + ")");
        return;
    }
    Response response;
    auto* reward = response.mutable_idle_coin_reward();
    reward->set_idle_coin_sec(_world.idleCoin.seconds);
    // One payment in two parts, as the client adds them up again.
    reward->set_idle_coin_per_interval(_world.idleCoin.coins - _world.idleCoin.bonus);
    // With 100 coins of which 20 are a bonus, the answer says 80 and 20. The minutes below are
    // whole ones: 90 seconds count as 1.
    reward->set_bonus(_world.idleCoin.bonus);
    reward->set_cumulative_minutes(_world.idleCoin.seconds / 60);
    reward->set_user_coin(player.account.coin);
    out.push_back({from, std::move(response)});
    StartIdleCoin(from, session, out);
}

// The world holds one quest as a pattern; the player's copy is put together here each time from
// its state, its reward and its counted loot, so no full log is stored per player.
QuestLog Lobby::QuestOf(const Player& player) const {
    QuestLog log = _world.quest.log;
    log.set_quest_log_state(player.questState);
    SetQuestReward(player, log);
    CountQuestLoots(player, log);
    return log;
}

void Lobby::QuestLogStateChange(ConnectionId from, Session& session, int state, Out& out) {
    Player& player = _players.at(session.userId);
    if (_world.quest.log.quest().quest_id() == 0 || !QuestLog::QuestLogState_IsValid(state)) {
        _log("user " + std::to_string(session.userId) + " asked to move its quest to state " +
             std::to_string(state) + ", which it cannot take");
        return;
    }
    Response response;
    // The move comes before the log is read on the next line, so the answer shows the state the
    // quest is in afterwards.
    MoveQuest(player, static_cast<QuestLog::QuestLogState>(state), *response.mutable_quest_log_update());
    *response.mutable_quest_log_update()->mutable_quest_log() = QuestOf(player);
    out.push_back({from, std::move(response)});
}

void Lobby::Favorite(ConnectionId from, Session& session, Out& out) {
    // Only a home of somebody else can be favoured; the answer has no refusal form.
    if (!session.room || session.room->type != RoomKey::HOME ||
        _rooms.at(*session.room).ownerId == session.userId) {
        _log("user " + std::to_string(session.userId) + " favoured a room that is no other player's home");
        return;
    }
    auto& fans = _favorites[session.room->id];
    // Erasing tells whether the player was a fan: the first request finds nothing, adds it and
    // answers on with a count of 1; the second removes it and answers off with 0.
    const bool on = !fans.erase(session.userId);
    if (on) fans.insert(session.userId);
    Response response;
    response.mutable_favorite()->set_on(on);
    response.mutable_favorite()->set_count(static_cast<int32_t>(fans.size()));
    out.push_back({from, std::move(response)});
}

// Looks through the players in memory, signed in or not, and the world's friends. The exception
// for the asker's own id lets a player change only the case of its own name.
bool Lobby::NameTaken(const std::string& name, uint64_t except) const {
    const std::string wanted = Folded(name);
    for (const auto& [id, player] : _players)
        if (id != except && Folded(player.user.user_name()) == wanted) return true;
    for (const auto& entry : _world.friends)
        if (entry.id != except && Folded(entry.name) == wanted) return true;
    return false;
}

void Lobby::UserNameChange(ConnectionId from, Session& session, const std::string& name, Out& out) {
    Player& player = _players.at(session.userId);
    Response response;
    auto* answer = response.mutable_user_name_change();
    // The length counts UTF-16 units, not bytes or characters: eleven characters from outside the
    // basic plane make 22 units and are too long. Text that is not valid UTF-8 has no count and is
    // refused as invalid.
    const auto units = Utf16Units(name);
    // Refuses control bytes, DEL and angle brackets. The cast to an unsigned byte matters: as a
    // signed char, the bytes of multi-byte letters would be negative and count as below 0x20.
    const bool printable = std::none_of(name.begin(), name.end(), [](char c) {
        return static_cast<uint8_t>(c) < 0x20 || c == 0x7F || c == '<' || c == '>';
    });
    Error error = NONE;
    if (player.nameChanged) {
        error = CHANGE_USER_NAME;
    } else if (!units || *units < 3 || *units > 20 || !printable) {
        error = NAME_INVALID;
    } else if (NameTaken(name, session.userId)) {
        error = NAME_TAKEN;
    }
    if (error == NONE) {
        const std::string before = player.account.name;
        // Only the account changes before the save. The name others see and the rooms' names
        // follow after it has succeeded, so a failure has just this one field to put back.
        player.account.name = name;
        try {
            _accounts->Save(player.account);
        } catch (const std::exception& failure) {
            player.account.name = before;
            _log("refused a new name for user " + std::to_string(session.userId) +
                 ": the accounts cannot be kept (" + failure.what() + ")");
            error = UNEXPECTED;
        }
    }
    if (error != NONE) {
        answer->set_error(error);
        _log("refused a new name for user " + std::to_string(session.userId) + " (" + Error_Name(error) +
             ")");
        out.push_back({from, std::move(response)});
        return;
    }
    player.nameChanged = true;
    player.user.set_user_name(name);
    // Both homes carry copies of the owner's name made by MakeHome, and they are renamed here so
    // that lists do not go on showing the old one.
    if (auto home = _rooms.find({RoomKey::HOME, player.account.homeId}); home != _rooms.end()) {
        home->second.ownerName = name;
        home->second.name = name + _world.home.nameSuffix;
    }
    if (auto tank = _rooms.find({RoomKey::HOME, FishHomeId(player.account.homeId)});
        _world.fishHome && tank != _rooms.end()) {
        tank->second.ownerName = name;
        tank->second.name = name + _world.fishHome->nameSuffix;
    }
    answer->set_success(true);
    answer->set_user_name(name);
    out.push_back({from, std::move(response)});
    _log("user " + std::to_string(session.userId) + " is now called " + Printable(name));
    if (session.room) {
        Response update;
        *update.mutable_user_update()->mutable_user() = player.user;
        TellRoom(_rooms.at(*session.room), update, out);
    }
}

// Links the player to a social account. Only the first link that is saved pays and sends the
// user's values; a later one gets an empty record.
void Lobby::FirebaseUserRecord(ConnectionId from, Session& session, Out& out) {
    Player& player = _players.at(session.userId);
    Response response;
    auto* record = response.mutable_firebase_user_record();
    if (!player.linked) {
        // The first link of the run is the social one and pays its bonus; later ones are the game
        // services' and pay nothing.
        player.account.coin += _world.linkBonusCoins;
        try {
            _accounts->Save(player.account);
        } catch (const std::exception& error) {
            // `linked` has not been set yet, so the bonus is not lost: the next request tries it
            // again.
            player.account.coin -= _world.linkBonusCoins;
            _log("kept back the link bonus of user " + std::to_string(session.userId) +
                 ": the accounts cannot be kept (" + error.what() + ")");
            record->set_user_coin(0);
            out.push_back({from, std::move(response)});
            return;
        }
        player.linked = true;
        player.user.set_user_facebook_uid("local-" + std::to_string(session.userId));
        player.user.set_facebook_picture_url(_httpBase + "picture.png");
        record->set_user_coin(player.account.coin);
        record->set_user_facebook_uid(player.user.user_facebook_uid());
        record->set_facebook_picture_url(player.user.facebook_picture_url());
    }
    out.push_back({from, std::move(response)});
}

// Gives a gift lying in the world once to each player. An unknown or already claimed gift is
// answered without success and with the present coins.
void Lobby::GiftClaim(ConnectionId from, Session& session, uint64_t giftId, Out& out) {
    Player& player = _players.at(session.userId);
    Response response;
    auto* claim = response.mutable_gift_claim();
    claim->set_gift_id(giftId);
    auto gift = std::find_if(_world.gifts.begin(), _world.gifts.end(),
                             [&](const GiftEntry& g) { return g.id == giftId; });
    if (gift == _world.gifts.end() || player.claimedGifts.contains(giftId)) {
        _log("user " + std::to_string(session.userId) + " claimed gift " + std::to_string(giftId) +
             (gift == _world.gifts.end() ? ", which does not exist" : " again"));
        claim->set_user_coin(player.account.coin);
        out.push_back({from, std::move(response)});
        return;
    }
    // A gift is either a piece of furniture or coins. When it has a piece, its coin value is
    // ignored and the save below leaves the purse as it was.
    const int32_t coins = gift->furni != 0 ? 0 : gift->coins;
    player.account.coin += coins;
    try {
        _accounts->Save(player.account);
    } catch (const std::exception& error) {
        player.account.coin -= coins;
        _log("refused gift " + std::to_string(giftId) + " to user " + std::to_string(session.userId) +
             ": the accounts cannot be kept (" + error.what() + ")");
        claim->set_user_coin(player.account.coin);
        out.push_back({from, std::move(response)});
        return;
    }
    // Marked only after the save, so a claim that failed can be made again.
    player.claimedGifts.insert(giftId);
    claim->set_success(true);
    if (gift->furni != 0) {
        // The piece goes into the bag; the client shows it in its item window.
        *claim->mutable_furni() = BagOf(gift->furni, 1).furni();
        if (player.furnitureBagFilled) ++player.furnitureBag[gift->furni];
    } else {
        claim->set_user_coin(player.account.coin);
        claim->set_gift_coin_title(gift->title.empty() ? std::to_string(gift->coins) + " Coins"
                                                       : gift->title);
        claim->set_gift_coin(gift->coins);
    }
    out.push_back({from, std::move(response)});
}

// Sends what a client needs on entering a home besides its people and furniture: the home's
// settings, the craft levels if its template has some, and the greenhouse. A home whose owner is
// not among the players gets none of it.
void Lobby::JoinHome(ConnectionId from, const LiveRoom& room, Out& out) const {
    auto owner = _players.find(room.ownerId);
    if (owner == _players.end()) return;
    const HomeTemplate& home = KindOf(room);
    Response setting;
    auto* answer = setting.mutable_home_setting();
    answer->set_success(true);
    auto* model = answer->mutable_home();
    model->set_home_id(room.ref.id);
    model->set_home_name(room.name);
    model->set_home_category(Home::PERSONAL);
    model->set_home_spawn_x(room.spawn.x);
    model->set_home_spawn_y(room.spawn.y);
    model->set_home_color(HomeColourOf(room.ref.id));
    *model->mutable_user() = owner->second.user;
    model->set_max_x(room.maxX);
    // The furnished height, y growing downwards: max_y names its top edge, min_y its bottom edge.
    model->set_min_y(room.maxY);
    model->set_max_y(room.minY - HomeHeadroomPixels);
    model->set_max_user_size(room.maxUsers);
    model->set_create_home_function(home.houseType);
    out.push_back({from, std::move(setting)});
    if (!home.craftLevels.empty()) {
        Response levels;
        for (const auto& level : home.craftLevels)
            *levels.mutable_craft_level_plant()->add_craft_levels() = level;
        out.push_back({from, std::move(levels)});
    }
    // Compares addresses and not contents: the greenhouse belongs to homes made from the main
    // template, not to those made from the fish one.
    if (&home == &_world.home) GreenhouseJoin(from, owner->second, out);
}

// Puts a monster on one of the room's spawn places. The index of the place stays with it, so that
// the one that follows its death appears at the same spot. Each gets a new id, so a late report
// about a killed monster does not hit its successor. The new monster is the last in the list, and
// adding it may move the others in memory.
void Lobby::SpawnMob(LiveRoom& room, size_t spawn) {
    const MobSpawn& where = room.env->monsters.at(spawn);
    const MobKind& kind = _world.mobs.at(where.mobId);
    LiveMob mob;
    mob.spawn = spawn;
    mob.wire.set_env_mob_id(_nextMobId++);
    mob.wire.set_env_id(room.ref.id);
    mob.wire.set_env_mob_x(where.x);
    // Room rows grow downwards and monster positions upwards, so row 300 becomes -300.
    mob.wire.set_env_mob_y(-where.y);
    mob.wire.set_env_mob_facing(where.facing);
    mob.wire.set_hp(kind.hp);
    auto* wireKind = mob.wire.mutable_mob();
    wireKind->set_mob_id(kind.id);
    wireKind->set_mob_name(kind.name);
    wireKind->set_mob_path(kind.path);
    wireKind->set_mob_hp(kind.hp);
    wireKind->set_mob_attack_interval(kind.attackInterval);
    wireKind->set_mob_attack_radius(kind.attackRadius);
    wireKind->set_mob_aggro_radius(kind.aggroRadius);
    mob.playerHitIn = _world.combat.playerHitSeconds;
    mob.mobHitIn = _world.combat.mobHitSeconds;
    room.mobs.push_back(std::move(mob));
}

// Finds the closest player still on its feet within `distance`, or an empty result. `best` begins
// at the limit squared, so nobody further off can be chosen, and somebody exactly at the limit
// can. Of two at the same distance the later one in the list wins.
Lobby::Near Lobby::NearestTo(const LiveRoom& room, const EnvMob& mob, int32_t distance) {
    Near nearest;
    int64_t best = int64_t{distance} * distance;
    for (ConnectionId occupant : room.occupants) {
        const Session& session = _sessions.at(occupant);
        Player& player = _players.at(session.userId);
        if (player.reviveIn > 0) continue;
        // Avatars stand in pixels growing downwards, monsters in units growing upwards.
        const int64_t dx = int64_t{session.state.position_x()} - mob.env_mob_x();
        // An avatar at pixel (100, 300) and a monster at (130, -260) are -30 and -40 apart. The
        // square is 2500, which is just within a distance of 50. The 64-bit values keep the
        // squares from overflowing.
        const int64_t dy = -int64_t{session.state.position_y()} - mob.env_mob_y();
        const int64_t squared = dx * dx + dy * dy;
        if (squared <= best) {
            best = squared;
            nearest = {&player, &session};
        }
    }
    return nearest;
}

void Lobby::CombatUpdate(const LiveRoom& room, const Player& player, Out& out) const {
    Response update;
    update.mutable_user_combat_update()->set_user_id(player.user.user_id());
    *update.mutable_user_combat_update()->mutable_user_combat() = player.user.user_combat();
    TellRoom(room, update, out);
}

// Takes hit points off, never below 0, treats negative damage as none and tells the room. At 0 the
// time of death is set and the revive clock starts. MobAttack and TickRoom leave out players whose
// clock is already running; a further hit would start it anew.
void Lobby::Hurt(LiveRoom& room, Player& player, int32_t damage, Out& out) {
    auto* combat = player.user.mutable_user_combat();
    combat->set_hp(std::max(0, combat->hp() - std::max(0, damage)));
    if (combat->hp() == 0) {
        combat->set_dead_timestamp(NowMilliseconds());
        player.reviveIn = _world.combat.reviveSeconds;
    }
    CombatUpdate(room, player, out);
}

void Lobby::MobAttack(Session& session, const Request::MobAttack& attack, Out& out) {
    if (!session.room) return;
    LiveRoom& room = _rooms.at(*session.room);
    auto mob = std::find_if(room.mobs.begin(), room.mobs.end(),
                            [&](const LiveMob& m) { return m.wire.env_mob_id() == attack.env_mob_id(); });
    if (mob == room.mobs.end()) {
        _log("user " + std::to_string(session.userId) + " reported an attack of monster " +
             std::to_string(attack.env_mob_id()) + ", which is not in " + room.name);
        return;
    }
    // The client plays this monster's attacks now: the stand-in stops pushing its own.
    mob->reported = true;
    Player& player = _players.at(session.userId);
    if (player.reviveIn > 0) return;  // a fallen player takes no more hits
    // The attack is announced before Hurt changes anything, so the value it is about to set is
    // worked out ahead: 100 hit points and 10 damage are announced as 90.
    const int32_t hp = std::max(0, player.user.user_combat().hp() - _world.combat.mobHitDamage);
    Response response;
    response.mutable_mob_attack()->set_user_id(session.userId);
    *response.mutable_mob_attack()->mutable_request_mob_attack() = attack;
    response.mutable_mob_attack()->set_hp(hp);
    TellRoom(room, response, out);
    Hurt(room, player, _world.combat.mobHitDamage, out);
    BossSlam(room, *mob, out);
}

// Moves one room on: doors that close, monsters that come back, the regular report of monsters and
// their targets, and then the fights. A home has no env and is finished after its doors.
void Lobby::TickRoom(LiveRoom& room, double seconds, Out& out) {
    for (auto it = room.closing.begin(); it != room.closing.end();) {
        it->in -= seconds;
        if (it->in > 0) {
            ++it;
            continue;
        }
        // Copied because the erase on the next line destroys the entry. The piece itself may have
        // been taken away while it stood open; then there is nothing to close.
        const uint64_t pieceId = it->pieceId;
        it = room.closing.erase(it);
        auto piece = std::find_if(room.furniture.begin(), room.furniture.end(),
                                  [&](const RoomFurni& f) { return f.room_furni_id() == pieceId; });
        if (piece == room.furniture.end()) continue;
        piece->set_furni_state_id(0);
        Response response;
        *response.mutable_room_furni_state()->mutable_room_furni() = *piece;
        TellRoom(room, response, out);
    }
    if (!room.env) return;
    const Combat& combat = _world.combat;

    for (auto it = room.respawns.begin(); it != room.respawns.end();) {
        it->in -= seconds;
        if (it->in > 0) {
            ++it;
            continue;
        }
        // The index is read before the entry goes. SpawnMob adds at the end of the list, which is
        // why the new monster is then found at the back.
        const size_t spawn = it->spawn;
        it = room.respawns.erase(it);
        SpawnMob(room, spawn);
        Response added;
        *added.mutable_env_mob_add()->add_env_mobs() = room.mobs.back().wire;
        TellRoom(room, added, out);
    }

    room.mobUpdateIn -= seconds;
    if (room.mobUpdateIn <= 0) {
        // What the tick overshot is carried on: with a report every 0.5 s and ticks of 0.2 s, the
        // clock goes 0.3, 0.1, -0.1 and starts again at 0.4. After a very long tick it stops at 0,
        // so missed reports do not pile up.
        room.mobUpdateIn = std::max(room.mobUpdateIn + combat.updateSeconds, 0.0);
        if (!room.mobs.empty() && !room.occupants.empty()) {
            Response update;
            for (auto& mob : room.mobs) {
                const Player* target = NearestTo(room, mob.wire, combat.aggroDistance).player;
                // 0 tells the clients that the monster is after nobody. The target is chosen anew
                // only with each report, and not at every tick.
                mob.wire.set_aggro_user_id(target ? static_cast<int64_t>(target->user.user_id()) : 0);
                *update.mutable_env_mob_update()->add_env_mobs() = mob.wire;
            }
            TellRoom(room, update, out);
        }
    }

    // The index moves on only for a monster that is still there; after a kill the next one has
    // slid into the same place.
    for (size_t i = 0; i < room.mobs.size();) {
        LiveMob& mob = room.mobs[i];
        const Near found = NearestTo(room, mob.wire, combat.reachDistance);
        Player* near = found.player;
        if (!near) {
            // The clocks start again when somebody comes near.
            mob.playerHitIn = combat.playerHitSeconds;
            mob.mobHitIn = combat.mobHitSeconds;
            ++i;
            continue;
        }
        const uint64_t userId = near->user.user_id();
        mob.playerHitIn -= seconds;
        if (mob.playerHitIn <= 0) {
            // Adding keeps the rhythm: with 1 second between hits, 0.05 left and a tick of 0.1,
            // the clock lands on -0.05 and goes to 0.95. A tick deals one hit at most, however
            // long it was.
            mob.playerHitIn += combat.playerHitSeconds;
            mob.wire.set_hp(std::max(0, mob.wire.hp() - std::max(0, combat.playerHitDamage)));
            Response hit;
            hit.mutable_user_attack()->set_user_id(userId);
            hit.mutable_user_attack()->set_env_mob_id(mob.wire.env_mob_id());
            hit.mutable_user_attack()->set_hp(mob.wire.hp());
            TellRoom(room, hit, out);
            // Clients hear of the last hit first, then of the removal, then of the drop, which
            // still names the monster by its id.
            if (mob.wire.hp() == 0) {
                Response removed;
                removed.mutable_env_mob_remove()->set_env_mob_id(mob.wire.env_mob_id());
                removed.mutable_env_mob_remove()->set_reason(Response::EnvMobRemove::KILL);
                TellRoom(room, removed, out);
                Response drop;
                auto* dropped = drop.mutable_mob_drop();
                dropped->set_env_mob_id(mob.wire.env_mob_id());
                *dropped->add_loots() = combat.drops.loot;
                *dropped->add_loots() = combat.drops.coin;
                *dropped->mutable_treasure() = combat.drops.treasure;
                TellRoom(room, drop, out);
                // The coins and the treasure are the fighter's to pick up, once each.
                for (auto [waiting, id] :
                     {std::pair{&near->coinDrops, combat.drops.coin.loot_id()},
                      std::pair{&near->treasureDrops, combat.drops.treasure.treasure_id()}}) {
                    int32_t& count = (*waiting)[id];
                    // What is counted here is what the player may later pick up; others in the
                    // room see the drop but are not credited with it.
                    count = std::min(count + 1, kMaxWaitingDrops);
                }
                // Has to come before the erase, which ends the life of `mob`. The `continue` also
                // skips the attack of the monster that has just died.
                room.respawns.push_back({mob.spawn, combat.respawnSeconds});
                room.mobs.erase(room.mobs.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
        }
        // Once a client has reported an attack of this monster, MobAttack deals the damage;
        // pushing attacks here as well would hurt players twice.
        if (!mob.reported) {
            mob.mobHitIn -= seconds;
            if (mob.mobHitIn <= 0) {
                mob.mobHitIn += combat.mobHitSeconds;
                Response attack;
                auto* pushed = attack.mutable_mob_attack();
                pushed->set_user_id(userId);
                auto* reported = pushed->mutable_request_mob_attack();
                reported->set_env_mob_id(mob.wire.env_mob_id());
                reported->set_mob_attack_x(mob.wire.env_mob_x());
                reported->set_mob_attack_y(mob.wire.env_mob_y());
                reported->set_mob_attack_facing(
                    found.session->state.position_x() < mob.wire.env_mob_x() ? LEFT : RIGHT);
                pushed->set_hp(std::max(0, near->user.user_combat().hp() - combat.mobHitDamage));
                TellRoom(room, attack, out);
                Hurt(room, *near, combat.mobHitDamage, out);
            }
        }
        ++i;
    }
}

// Brings fallen players back with full hit points when their clock runs out. It runs for players
// who are offline too, so nobody has to stay connected to recover; the room is told only if the
// player is in one.
void Lobby::TickFallen(double seconds, Out& out) {
    for (auto& [id, player] : _players) {
        if (player.reviveIn <= 0) continue;
        player.reviveIn -= seconds;
        if (player.reviveIn > 0) continue;
        player.reviveIn = 0;
        player.user.mutable_user_combat()->set_hp(_world.starter.hp);
        player.user.mutable_user_combat()->set_dead_timestamp(0);
        auto session = _sessions.find(player.online);
        if (player.online == 0 || session == _sessions.end() || !session->second.room) continue;
        CombatUpdate(_rooms.at(*session->second.room), player, out);
    }
}

// Adds the new bytes and answers every complete frame among them, in order. It returns when the
// rest is not yet a whole frame, or with `close` set when the length prefix cannot be accepted.
// Answers to frames before a bad prefix are still in the result, and the server delivers them
// before it closes.
FrameHandler::Result FrameHandler::Feed(std::string_view bytes) {
    Result result;
    _reader.Append(bytes);
    while (true) {
        auto frame = _reader.Next();
        switch (frame.status) {
            case FrameReader::Status::NeedMore:
                return result;
            case FrameReader::Status::Oversized:
                _log("connection " + std::to_string(_id) + ": a frame of " + std::to_string(frame.announced) +
                     " bytes is over the cap; closing it");
                result.close = true;
                return result;
            case FrameReader::Status::Malformed:
                _log("connection " + std::to_string(_id) + ": malformed length prefix; closing it");
                result.close = true;
                return result;
            case FrameReader::Status::Frame:
                break;
        }
        Request request;
        // The length prefix was sound, so the reader is already at the start of the next frame; a
        // body that cannot be parsed costs only itself and not the connection.
        if (!request.ParseFromString(frame.body)) {
            std::string head;
            for (size_t i = 0; i < std::min<size_t>(frame.body.size(), 8); ++i) {
                static constexpr char kHex[] = "0123456789abcdef";
                const auto byte = static_cast<uint8_t>(frame.body[i]);
                // The upper half of the byte comes first: the bytes 10 and 31 are logged as
                // "0a1f". Eight bytes at most are shown.
                head += kHex[byte >> 4];
                head += kHex[byte & 15];
            }
            _log("connection " + std::to_string(_id) + ": skipped a frame of " +
                 std::to_string(frame.body.size()) + " bytes that is no request (" + head + ")");
            continue;
        }
        auto answers = _lobby.Handle(_id, request);
        std::move(answers.begin(), answers.end(), std::back_inserter(result.outgoing));
    }
}

}  // namespace localstack
