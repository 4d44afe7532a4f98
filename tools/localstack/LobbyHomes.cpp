// What the stand-in answers to the home editor: the furniture bag, and placing, moving and removing
// furniture in the player's own home. Its own check is simple: the piece must lie within the home's width
// and must not overlap a piece on the same layer. Every accepted change goes to everyone in the home.

#include <algorithm>
#include <cstdint>
#include <string>

#include "tools/localstack/Lobby.h"

namespace localstack {

namespace {

// How many of each kind a new player's bag holds; the first kind starts used up, so its slot leads to
// the shop.
constexpr int32_t kStartingCount = 3;
constexpr int32_t kCell = 4;

struct Rect {
    int32_t left, top, right, bottom;  // pixels, y down
};

Rect RectOf(const Furni& kind, int32_t x, int32_t y) {
    return {x, y, x + kind.furni_tile_width() * kCell, y + kind.furni_tile_height() * kCell};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

Lobby::LiveRoom* Lobby::OwnHome(const Session& session) {
    if (!session.room || session.room->type != RoomKey::HOME) return nullptr;
    auto it = _rooms.find(*session.room);
    if (it == _rooms.end() || it->second.ownerId != session.userId) return nullptr;
    return &it->second;
}

Bag Lobby::BagOf(uint64_t furniId, int32_t qty) const {
    Bag bag;
    bag.set_bag_id(furniId);
    bag.set_bag_qty(qty);
    if (auto kind = _world.furni.find(furniId); kind != _world.furni.end())
        *bag.mutable_furni() = kind->second;
    // The bag's pictures lie in the furniture atlas of the home's pictures, named as the kind's template
    // without its order number ("Lamp-3" is "Furniture/Lamp"), unless the world file names another.
    const std::string& thumbnail = bag.furni().furni_thumbnail_path();
    if (bag.has_furni() && thumbnail.find('/') == std::string::npos) {
        const size_t dash = thumbnail.rfind('-');
        const bool numbered = dash != std::string::npos && dash + 1 < thumbnail.size() &&
                              thumbnail.find_first_not_of("0123456789", dash + 1) == std::string::npos;
        bag.mutable_furni()->set_furni_thumbnail_path("Furniture/" +
                                                      (numbered ? thumbnail.substr(0, dash) : thumbnail));
    }
    return bag;
}

bool Lobby::FitsIn(const LiveRoom& room, const Furni& kind, int32_t x, int32_t y, int32_t z,
                   uint64_t except) const {
    const Rect wanted = RectOf(kind, x, y);
    if (wanted.left < room.minX || wanted.right > room.maxX) return false;
    for (const auto& piece : room.furniture) {
        if (piece.room_furni_id() == except || piece.room_furni_z() != z) continue;
        if (Overlap(wanted, RectOf(piece.furni(), piece.room_furni_x(), piece.room_furni_y()))) return false;
    }
    return true;
}

void Lobby::FurnitureBag(ConnectionId from, Session& session, const Request& request, Out& out) {
    Response response;
    auto* list = response.mutable_bag_list();
    list->set_asset_type(request.bag_list().asset_type());
    if (request.bag_list().asset_type() == FURNI) {
        Player& player = _players.at(session.userId);
        if (!player.furnitureBagFilled) {
            player.furnitureBagFilled = true;
            bool first = true;
            for (const auto& [id, kind] : _world.furni) {
                player.furnitureBag[id] = first ? 0 : kStartingCount;
                first = false;
            }
        }
        const uint64_t painting = TutorialPainting(player);
        if (painting != 0) *list->add_bags() = BagOf(painting, player.furnitureBag[painting]);
        for (const auto& [id, qty] : player.furnitureBag)
            if (id != painting) *list->add_bags() = BagOf(id, qty);
    }
    out.push_back({from, std::move(response)});
}

void Lobby::FurniEquip(ConnectionId from, Session& session, const Request::FurniEquip& equip, Out& out) {
    Response response;
    auto* answer = response.mutable_furni_equip();
    answer->set_uuid(equip.uuid());
    Player& player = _players.at(session.userId);
    LiveRoom* home = OwnHome(session);
    auto held = player.furnitureBag.find(equip.bag_id());
    const auto kind = _world.furni.find(equip.bag_id());
    if (!home || held == player.furnitureBag.end() || held->second <= 0 || kind == _world.furni.end() ||
        !FitsIn(*home, kind->second, equip.room_furni_x(), equip.room_furni_y(), equip.room_furni_z(), 0)) {
        _log("refused a furniture placement of bag " + std::to_string(equip.bag_id()) + " by user " +
             std::to_string(session.userId));
        answer->set_can_place(false);
        if (held != player.furnitureBag.end())
            *answer->mutable_equip_bag() = BagOf(held->first, held->second);
        out.push_back({from, std::move(response)});
        return;
    }
    --held->second;
    RoomFurni placed;
    placed.set_room_furni_id(_nextRoomFurniId++);
    placed.set_room_furni_x(equip.room_furni_x());
    placed.set_room_furni_y(equip.room_furni_y());
    placed.set_room_furni_z(equip.room_furni_z());
    placed.set_room_furni_foreground(equip.room_furni_foreground());
    *placed.mutable_furni() = kind->second;
    placed.set_home_id(home->ref.id);
    home->furniture.push_back(placed);
    answer->set_can_place(true);
    *answer->mutable_equip_bag() = BagOf(held->first, held->second);
    out.push_back({from, std::move(response)});
    Response added;
    *added.mutable_room_furni_add()->add_room_furnis() = placed;
    TellRoom(*home, added, out);
}

void Lobby::FurniMove(ConnectionId from, Session& session, const Request::FurniMove& move, Out& out) {
    Response response;
    auto* answer = response.mutable_furni_move();
    answer->set_uuid(move.uuid());
    LiveRoom* home = OwnHome(session);
    RoomFurni* piece = nullptr;
    if (home) {
        for (auto& p : home->furniture)
            if (p.room_furni_id() == move.room_furni_id()) piece = &p;
    }
    if (!piece || !FitsIn(*home, piece->furni(), move.room_furni_x(), move.room_furni_y(),
                          move.room_furni_z(), piece->room_furni_id())) {
        _log("refused a furniture move of " + std::to_string(move.room_furni_id()));
        answer->set_can_move(false);
        out.push_back({from, std::move(response)});
        return;
    }
    piece->set_room_furni_x(move.room_furni_x());
    piece->set_room_furni_y(move.room_furni_y());
    piece->set_room_furni_z(move.room_furni_z());
    piece->set_room_furni_foreground(move.room_furni_foreground());
    answer->set_can_move(true);
    out.push_back({from, std::move(response)});
    Response moved;
    *moved.mutable_room_furni_move()->mutable_room_furni() = *piece;
    TellRoom(*home, moved, out);
}

void Lobby::FurniUnequip(ConnectionId from, Session& session, const Request::FurniUnequip& unequip,
                         Out& out) {
    Response response;
    auto* answer = response.mutable_furni_unequip();
    answer->set_uuid(unequip.uuid());
    LiveRoom* home = OwnHome(session);
    Player& player = _players.at(session.userId);
    auto piece =
        home ? std::find_if(home->furniture.begin(), home->furniture.end(),
                            [&](const RoomFurni& p) { return p.room_furni_id() == unequip.room_furni_id(); })
             : std::vector<RoomFurni>::iterator{};
    if (!home || piece == home->furniture.end()) {
        _log("refused a furniture removal of " + std::to_string(unequip.room_furni_id()));
        answer->set_can_unplace(false);
        out.push_back({from, std::move(response)});
        return;
    }
    const RoomFurni removed = *piece;
    home->furniture.erase(piece);
    home->doors.erase(removed.room_furni_id());
    const int32_t qty = ++player.furnitureBag[removed.furni().furni_id()];
    answer->set_can_unplace(true);
    *answer->mutable_bag() = BagOf(removed.furni().furni_id(), qty);
    out.push_back({from, std::move(response)});
    Response gone;
    *gone.mutable_room_furni_remove()->mutable_room_furni() = removed;
    TellRoom(*home, gone, out);
}

namespace {

// The longest home name the stand-in keeps, in characters.
constexpr size_t HomeNameMaxCharacters = 24;

// A home name the stand-in keeps: one to HomeNameMaxCharacters characters, none of them a control character.
bool HomeNameValid(const std::string& name) {
    size_t characters = 0;
    for (const char c : name) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
        if ((byte & 0xC0) != 0x80) ++characters;  // continuation bytes belong to the character before
    }
    return characters >= 1 && characters <= HomeNameMaxCharacters;
}

}  // namespace

}  // namespace localstack

namespace localstack {

// The owner's settings: the name, the lock and the spawn point, which must lie inside the home. The
// answer carries the settings as stored, so a refused change shows what still holds.
void Lobby::HomeSetting(ConnectionId from, Session& session, const Request::HomeSetting& setting, Out& out) {
    Response response;
    auto* answer = response.mutable_home_setting();
    LiveRoom* home = OwnHome(session);
    const bool inside = home && setting.home_spawn_x() >= home->minX &&
                        setting.home_spawn_x() <= home->maxX && setting.home_spawn_y() >= home->minY &&
                        setting.home_spawn_y() <= home->maxY;
    if (!home || !inside) {
        _log("refused home settings from user " + std::to_string(session.userId));
        answer->set_success(false);
        answer->set_error(UNEXPECTED);
    } else if (!HomeNameValid(setting.home_name())) {
        _log("refused a home name from user " + std::to_string(session.userId));
        answer->set_success(false);
        answer->set_error(NAME_INVALID);
    } else {
        home->name = setting.home_name();
        home->locked = setting.home_lock();
        home->spawn = {setting.home_spawn_x(), setting.home_spawn_y()};
        answer->set_success(true);
    }
    if (home) {
        auto* model = answer->mutable_home();
        model->set_home_id(home->ref.id);
        model->set_home_name(home->name);
        model->set_home_category(Home::PERSONAL);
        model->set_home_spawn_x(home->spawn.x);
        model->set_home_spawn_y(home->spawn.y);
        model->set_home_lock(home->locked);
        if (auto owner = _players.find(home->ownerId); owner != _players.end())
            *model->mutable_user() = owner->second.user;
        model->set_max_x(home->maxX);
        // As the join tells it: max_y the top edge of the furnished height, min_y its bottom edge.
        model->set_min_y(home->maxY);
        model->set_max_y(home->minY - HomeHeadroomPixels);
        model->set_max_user_size(home->maxUsers);
        model->set_create_home_function(KindOf(*home).houseType);
    }
    out.push_back({from, std::move(response)});
}

}  // namespace localstack
