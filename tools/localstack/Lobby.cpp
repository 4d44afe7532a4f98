#include "tools/localstack/Lobby.h"

#include <algorithm>
#include <chrono>

namespace localstack {

namespace {

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Directions come off the wire as any number; only the four real ones move anybody.
Direction Sane(int value) {
    return value >= LEFT && value <= DOWN ? static_cast<Direction>(value) : STOP;
}

// A client's text for one log line: printable characters only, and not many of them.
std::string Printable(const std::string& text) {
    std::string shown;
    for (char c : text.substr(0, 32)) shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    return text.size() > 32 ? shown + "..." : shown;
}

std::string KindName(const Request& request) {
    const auto* field = Request::descriptor()->FindFieldByNumber(request.payload_case());
    return field ? field->name() : "empty";
}

Response RefusedJoin(Error error) {
    Response response;
    auto* join = response.mutable_join_room();
    join->set_success(false);
    join->set_error(error);
    return response;
}

}  // namespace

Lobby::Lobby(World world, std::string serverVersion, LogLine log, AccountBook* accounts)
    : _world(std::move(world)),
      _serverVersion(std::move(serverVersion)),
      _log(std::move(log)),
      _accounts(accounts ? accounts : &_memory) {
    for (const auto& [id, env] : _world.rooms) {
        LiveRoom room;
        room.ref = {RoomKey::ENV, id};
        room.name = env.name;
        room.maxUsers = env.maxUsers;
        room.env = &env;
        room.spawn = env.spawn;
        room.minX = env.minX, room.maxX = env.maxX, room.minY = env.minY, room.maxY = env.maxY;
        for (const auto& piece : env.furniture) Place(room, piece, piece.id);
        _rooms.emplace(room.ref, std::move(room));
    }
}

ConnectionId Lobby::Open() {
    std::lock_guard lock(_mutex);
    const ConnectionId id = _nextConnection++;
    _sessions[id];
    return id;
}

std::vector<Outgoing> Lobby::Close(ConnectionId from) {
    std::lock_guard lock(_mutex);
    Out out;
    auto it = _sessions.find(from);
    if (it == _sessions.end()) return out;
    LeaveRoom(from, it->second, false, out);
    if (auto player = _players.find(it->second.userId);
        player != _players.end() && player->second.online == from)
        player->second.online = 0;
    _sessions.erase(it);
    return out;
}

std::vector<Outgoing> Lobby::Tick(double seconds) {
    std::lock_guard lock(_mutex);
    Out out;
    const auto step = static_cast<int32_t>(_world.walkSpeed * std::clamp(seconds, 0.0, 1.0) + 0.5);
    for (auto& [id, session] : _sessions) {
        AvatarState& state = session.state;
        if (!session.room || (state.walking() != LEFT && state.walking() != RIGHT)) continue;
        const LiveRoom& room = _rooms.at(*session.room);
        const int32_t x =
            std::clamp(state.position_x() + (state.walking() == LEFT ? -step : step), room.minX, room.maxX);
        if (x == state.position_x()) continue;
        state.set_position_x(x);
        Response update;
        *update.mutable_avatar_state_update()->add_avatar_states() = state;
        TellRoom(room, update, out);
    }
    return out;
}

std::vector<Outgoing> Lobby::Handle(ConnectionId from, const Request& request) {
    std::lock_guard lock(_mutex);
    Out out;
    auto it = _sessions.find(from);
    if (it == _sessions.end()) return out;
    Session& session = it->second;
    switch (request.payload_case()) {
        case Request::kPing: {
            Response response;
            *response.mutable_pong()->mutable_client_timestamp() = request.ping().client_timestamp();
            out.push_back({from, std::move(response)});
            return out;
        }
        case Request::kVersion: {
            Response response;
            response.mutable_version()->set_version(_serverVersion);
            out.push_back({from, std::move(response)});
            return out;
        }
        case Request::kLogin:
            Login(from, session, request.login(), out);
            return out;
        default:
            break;
    }
    if (session.userId == 0) {
        Refuse(from, request, out, " before login");
        return out;
    }
    switch (request.payload_case()) {
        case Request::kJoinRoom:
            JoinRoom(from, session, request.join_room(), out);
            break;
        case Request::kWalk:
            Walk(session, request.walk(), out);
            break;
        case Request::kAction:
            Action(from, session, request.action().room_furni_id(), out);
            break;
        case Request::kChat:
            Chat(session, request.chat().message(), out);
            break;
        case Request::kEnvSearch:
        case Request::kHomeSearch:
            WorldSearch(request, from, out);
            break;
        case Request::kFriendListSetting:
            FriendList(from, request.friend_list_setting(), out);
            break;
        case Request::kShopList:
            ShopList(from, request.shop_list(), out);
            break;
        case Request::kShopBuy:
            ShopBuy(from, session, request.shop_buy(), out);
            break;
        default:
            Refuse(from, request, out);
            break;
    }
    return out;
}

void Lobby::Login(ConnectionId from, Session& session, const Request::Login& login, Out& out) {
    Response response;
    auto* answer = response.mutable_login();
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
    bool fresh = false;
    try {
        account = _accounts->Find(signIn->identity);
        if (!account) {
            Account wished;
            wished.identity = signIn->identity;
            wished.userId = signIn->wishedUserId;
            wished.name = signIn->name;
            wished.looks = _world.starter.avatars;
            wished.coin = _world.starter.coin;
            wished.cash = _world.starter.cash;
            wished.craftToken = _world.starter.craftToken;
            const std::string prefix =
                signIn->kind == SignIn::Kind::Guest ? _world.starter.namePrefix : std::string("Player");
            account = _accounts->Add(std::move(wished), prefix);
            fresh = true;
        }
    } catch (const std::exception& error) {
        return refuse(std::string("refused a login: the accounts cannot be read or kept (") + error.what() +
                      ")");
    }
    Player& player = Take(*account);
    // The same player signing in again elsewhere is taken out of the old connection's room.
    if (player.online != 0 && player.online != from) {
        if (auto old = _sessions.find(player.online); old != _sessions.end()) {
            LeaveRoom(player.online, old->second, true, out);
            old->second.userId = 0;
        }
    }
    if (session.userId != 0 && session.userId != player.user.user_id()) {
        LeaveRoom(from, session, true, out);
        if (auto previous = _players.find(session.userId); previous != _players.end())
            previous->second.online = 0;
    }
    session.userId = player.user.user_id();
    session.state.set_user_id(session.userId);
    player.online = from;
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
    answer->set_user_avatar_created(true);
    answer->set_user_name_allow_change(true);
    answer->set_user_coin(kept.coin);
    answer->set_user_cash(kept.cash);
    answer->set_user_craft_token(kept.craftToken);
    answer->set_user_tutorial_basic(_world.starter.tutorialDone);
    answer->set_user_tutorial_quest(_world.starter.tutorialDone);
    answer->set_user_tutorial_fish(_world.starter.tutorialDone);
    answer->set_home_id(kept.homeId);
    answer->set_referral_count_max(10);
    answer->mutable_server_timestamp()->set_seconds(NowSeconds());
    // No featured home: the dates are there, at zero, because the client reads them.
    answer->mutable_system()->mutable_featured_home_start_date();
    answer->mutable_system()->mutable_featured_home_end_date();
    out.push_back({from, std::move(response)});
}

Lobby::Player& Lobby::Take(const Account& account) {
    Player& player = _players[account.userId];
    player.account = account;
    player.user.set_user_id(account.userId);
    player.user.set_user_name(account.name);
    player.user.set_user_gender(account.gender);
    player.user.mutable_user_combat()->set_hp(_world.starter.hp);
    player.user.clear_avatars();
    for (const auto& piece : account.looks.empty() ? _world.starter.avatars : account.looks)
        *player.user.add_avatars() = piece;
    if (!_rooms.contains({RoomKey::HOME, account.homeId})) MakeHome(player);
    return player;
}

Lobby::LiveRoom& Lobby::MakeHome(const Player& player) {
    LiveRoom room;
    room.ref = {RoomKey::HOME, player.account.homeId};
    room.name = player.user.user_name() + _world.home.nameSuffix;
    room.ownerName = player.user.user_name();
    room.maxUsers = _world.home.maxUsers;
    room.spawn = _world.home.spawn;
    room.minX = _world.home.minX, room.maxX = _world.home.maxX;
    room.minY = _world.home.minY, room.maxY = _world.home.maxY;
    for (const auto& piece : _world.home.furniture)
        Place(room, piece, HomePieceId(player.account.homeId, piece.id));
    return _rooms.emplace(room.ref, std::move(room)).first->second;
}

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
    if (piece.door) room.doors[pieceId] = *piece.door;
}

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
    }
    return model;
}

std::optional<Point> Lobby::PiecePosition(const LiveRoom& room, uint64_t pieceId) const {
    for (const auto& piece : room.furniture)
        if (piece.room_furni_id() == pieceId) return Point{piece.room_furni_x(), piece.room_furni_y()};
    return std::nullopt;
}

void Lobby::TellRoom(const LiveRoom& room, const Response& response, Out& out, ConnectionId except) const {
    for (ConnectionId occupant : room.occupants)
        if (occupant != except) out.push_back({occupant, response});
}

void Lobby::LeaveRoom(ConnectionId from, Session& session, bool tellSelf, Out& out) {
    if (!session.room) return;
    auto it = _rooms.find(*session.room);
    session.room.reset();
    if (it == _rooms.end()) return;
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
        return;
    }
    if (key.room_type() != RoomKey::ENV && key.room_type() != RoomKey::HOME) {
        out.push_back({from, RefusedJoin(ROOM_NOT_FOUND)});
        return;
    }
    auto target = _rooms.find({key.room_type(), key.id()});
    if (key.id() == 0 || target == _rooms.end()) {
        _log("user " + std::to_string(session.userId) + " asked for unknown room " +
             std::to_string(key.id()));
        out.push_back({from, RefusedJoin(ROOM_NOT_FOUND)});
        return;
    }
    LiveRoom& room = target->second;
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
            const bool leadsHere = door->second.type == room.ref.type &&
                                   (room.ref.type == RoomKey::HOME || door->second.roomId == room.ref.id);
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

    LeaveRoom(from, session, true, out);
    room.occupants.insert(from);
    session.room = room.ref;
    session.state.Clear();
    session.state.set_user_id(session.userId);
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
    for (ConnectionId occupant : room.occupants) {
        const Session& other = _sessions.at(occupant);
        *present.mutable_user_add()->add_users() = _players.at(other.userId).user;
        *present.mutable_user_add()->add_avatar_states() = other.state;
    }
    out.push_back({from, std::move(present)});
    if (!room.furniture.empty()) {
        Response pieces;
        for (const auto& piece : room.furniture) *pieces.mutable_room_furni_add()->add_room_furnis() = piece;
        out.push_back({from, std::move(pieces)});
    }
    Response arrived;
    *arrived.mutable_user_add()->add_users() = _players.at(session.userId).user;
    *arrived.mutable_user_add()->add_avatar_states() = session.state;
    TellRoom(room, arrived, out, from);
    _log("user " + std::to_string(session.userId) + " joined " + room.name);
}

void Lobby::Walk(Session& session, const Request::Walk& walk, Out& out) {
    if (!session.room) return;
    const LiveRoom& room = _rooms.at(*session.room);
    AvatarState& state = session.state;
    const Direction walking = Sane(walk.walking());
    const Direction vertical = Sane(walk.vertical());
    int32_t x = state.position_x(), y = state.position_y();
    if (walking == LEFT) x -= _world.walkStep;
    if (walking == RIGHT) x += _world.walkStep;
    if (vertical == UP) y -= _world.rowStep;
    if (vertical == DOWN) y += _world.rowStep;
    state.set_position_x(std::clamp(x, room.minX, room.maxX));
    state.set_position_y(std::clamp(y, room.minY, room.maxY));
    state.set_walking(walking == LEFT || walking == RIGHT ? walking : STOP);
    if (walking == LEFT || walking == RIGHT) state.set_facing(walking);
    state.set_pose(AvatarState::STAND);
    state.set_room_furni_id(0);
    state.set_action_id(0);
    state.set_action_frame(0);
    Response update;
    *update.mutable_avatar_state_update()->add_avatar_states() = state;
    TellRoom(room, update, out);
}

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
            state.set_walking(STOP);
            state.set_pose(furni.furni_action() == Furni::SIT ? AvatarState::SIT : AvatarState::CLIMB);
            state.set_room_furni_id(pieceId);
            state.set_action_id(spot.action_id());
            state.set_action_frame(furni.furni_action() == Furni::CLIMB ? 1 : 0);
            state.set_position_x(piece->room_furni_x() + spot.action_x());
            state.set_position_y(piece->room_furni_y() + spot.action_y());
            Response update;
            *update.mutable_avatar_state_update()->add_avatar_states() = state;
            TellRoom(room, update, out);
            return;
        }
        case Furni::TELEPORT: {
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
        case Furni::STATE: {
            // Each use moves to the next state, and past the last back to none.
            uint64_t next = furni.furni_states().empty() ? 0 : furni.furni_states(0).furni_state_id();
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
            if (setting.online() && !entry.online) continue;
            auto* added = list->add_friends();
            added->set_online(entry.online);
            added->mutable_user()->set_user_id(entry.id);
            added->mutable_user()->set_user_name(entry.name);
            added->mutable_user()->set_user_gender(entry.gender);
            added->mutable_user()->mutable_user_combat()->set_hp(_world.starter.hp);
            added->mutable_fb_coin_send_date_time();
            added->mutable_fb_coin_recv_date_time();
        }
    }
    out.push_back({from, std::move(response)});
}

void Lobby::ShopList(ConnectionId from, const Request::ShopList& list, Out& out) {
    Response response;
    auto* shops = response.mutable_shop_list();
    if (list.asset_type() == FURNI) {
        for (const auto& entry : _world.shop) {
            const Furni& furni = _world.furni.at(entry.furniId);
            if (list.category_id() != 0 && furni.category().category_id() != list.category_id()) continue;
            auto* shop = shops->add_shops();
            shop->set_shop_id(entry.id);
            shop->set_shop_currency_type(entry.currency);
            shop->set_shop_currency_amount(entry.amount);
            *shop->mutable_furni() = furni;
        }
    }
    out.push_back({from, std::move(response)});
}

void Lobby::ShopBuy(ConnectionId from, Session& session, const Request::ShopBuy& buy, Out& out) {
    Response response;
    auto* answer = response.mutable_shop_buy();
    auto entry = std::find_if(_world.shop.begin(), _world.shop.end(),
                              [&](const ShopEntry& e) { return e.id == buy.shop_id(); });
    Player& player = _players.at(session.userId);
    const int64_t quantity = std::clamp<int64_t>(buy.transact_qty(), 1, 99);
    if (entry == _world.shop.end()) {
        answer->set_error(UNEXPECTED);
    } else {
        int32_t& purse = entry->currency == CASH ? player.account.cash : player.account.coin;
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
        answer->set_currency_post_balance(purse);
    }
    out.push_back({from, std::move(response)});
}

void Lobby::Refuse(ConnectionId from, const Request& request, Out& out, const char* why) {
    // The answer of the same name, with `success` false and `error` UNEXPECTED where it has them. A kind
    // whose answer has neither cannot be refused in the schema: an empty answer would read as a result.
    const auto* asked = Request::descriptor()->FindFieldByNumber(request.payload_case());
    const auto* answerField = asked ? Response::descriptor()->FindFieldByName(asked->name()) : nullptr;
    const auto* type = answerField ? answerField->message_type() : nullptr;
    const auto* success = type ? type->FindFieldByName("success") : nullptr;
    const auto* error = type ? type->FindFieldByName("error") : nullptr;
    const bool hasSuccess = success && success->type() == google::protobuf::FieldDescriptor::TYPE_BOOL;
    const bool hasError = error && error->enum_type() == Error_descriptor();
    if (!hasSuccess && !hasError) {
        _log("not answered: " + KindName(request) + why + " (no refusal form in its answer)");
        return;
    }
    Response response;
    auto* payload = response.GetReflection()->MutableMessage(&response, answerField);
    if (hasError) payload->GetReflection()->SetEnumValue(payload, error, UNEXPECTED);
    _log("refused " + KindName(request) + why);
    out.push_back({from, std::move(response)});
}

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
        if (!request.ParseFromString(frame.body)) {
            std::string head;
            for (size_t i = 0; i < std::min<size_t>(frame.body.size(), 8); ++i) {
                static constexpr char kHex[] = "0123456789abcdef";
                const auto byte = static_cast<uint8_t>(frame.body[i]);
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
