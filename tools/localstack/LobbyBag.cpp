// The stand-in's bags: the avatar bag of the wardrobe (the starter's own pieces and a few more, made in code
// like the shop's offers), wearing and taking off its pieces with the new look relayed to the room, and
// trashing pieces of either bag for coins. The furniture bag itself is the home editor's (LobbyHomes.cpp);
// here its answer gains what trashing a piece pays.

#include <algorithm>
#include <string>

#include "tools/localstack/Lobby.h"

namespace localstack {

namespace {

constexpr int32_t kFurnitureTrashCoin = 20;
// The shirt the mayor asks for at home during the basic tutorial.
constexpr uint64_t kTutorialShirt = 8107;

Avatar Piece(uint64_t id, Category::CategoryType type, const std::string& name, const std::string& path,
             bool rare = false) {
    Avatar avatar;
    avatar.set_avatar_id(id);
    avatar.set_avatar_name(name);
    avatar.set_avatar_description("A " + name + " from the wardrobe.");
    avatar.set_avatar_path(path);
    avatar.set_avatar_rare(rare);
    avatar.mutable_category()->set_category_type(type);
    avatar.mutable_category()->set_category_id(static_cast<uint64_t>(type) + 1);
    return avatar;
}

Bag BagOfPiece(const Lobby::WardrobePiece& piece) {
    Bag bag;
    bag.set_bag_id(piece.avatar.avatar_id());
    bag.set_bag_qty(piece.qty);
    *bag.mutable_avatar() = piece.avatar;
    return bag;
}

}  // namespace

std::map<uint64_t, Lobby::WardrobePiece>& Lobby::Wardrobe(const Player& player) {
    auto& pieces = _wardrobes[player.account.userId];
    if (!pieces.empty()) return pieces;
    // Every piece worn at the start is in the bag once; the skin may not be trashed.
    for (const auto& look : player.account.looks.empty() ? _world.starter.avatars : player.account.looks) {
        const bool skin = look.category().category_type() == Category::SKIN;
        pieces[look.avatar_id()] = {look, 1, skin ? 0 : 10, !skin};
    }
    // Each has a picture name of its own, none a starter's or a shop piece's: the client tells two items
    // apart by slot and name alone.
    const WardrobePiece extras[] = {
        {Piece(8101, Category::HAT, "Straw hat", "StrawHat"), 3, 25, true},
        {Piece(8102, Category::HAT, "Lantern hood", "LanternHood", true), 1, 120, true},
        {Piece(8103, Category::TOP, "Harbour top", "HarbourTop"), 5, 15, true},
        {Piece(8104, Category::BOTTOM, "Harbour bottom", "HarbourBottom"), 2, 15, true},
        // Given by a guide: it stays.
        {Piece(8105, Category::WEAPON, "Guide's staff", "Staff"), 1, 0, false},
        {Piece(8106, Category::SKIN, "Sand skin", "Sand"), 1, 40, true},
        {Piece(kTutorialShirt, Category::TOP, "Fresh shirt", "FreshShirt"), 1, 10, true},
    };
    for (const auto& piece : extras) pieces[piece.avatar.avatar_id()] = piece;
    return pieces;
}

void Lobby::BagList(ConnectionId from, Session& session, const Request& request, Out& out) {
    if (request.bag_list().asset_type() != AVATAR) {
        const size_t before = out.size();
        FurnitureBag(from, session, request, out);
        if (out.size() == before + 1 && out.back().response.has_bag_list()) {
            auto* list = out.back().response.mutable_bag_list();
            for (const auto& bag : list->bags()) {
                (*list->mutable_trash_coins())[bag.bag_id()] = kFurnitureTrashCoin;
                (*list->mutable_trash_flags())[bag.bag_id()] = true;
            }
        }
        return;
    }
    Response response;
    auto* list = response.mutable_bag_list();
    list->set_asset_type(AVATAR);
    const Player& player = _players.at(session.userId);
    auto& pieces = Wardrobe(player);
    // The tutorial wardrobe puts on the bag's first entry: while the basic tutorial runs that is a shirt
    // not worn yet.
    std::vector<uint64_t> order;
    if (!BasicTutorialDone(player) && pieces.contains(kTutorialShirt)) order.push_back(kTutorialShirt);
    for (const auto& [id, piece] : pieces)
        if (order.empty() || id != order.front()) order.push_back(id);
    for (const uint64_t id : order) {
        const WardrobePiece& piece = pieces.at(id);
        *list->add_bags() = BagOfPiece(piece);
        (*list->mutable_trash_coins())[id] = piece.trashCoin;
        (*list->mutable_trash_flags())[id] = piece.trashAllow;
    }
    out.push_back({from, std::move(response)});
}

void Lobby::RelayLook(const Session& session, const Player& player, Out& out) {
    if (!session.room) return;
    auto room = _rooms.find(*session.room);
    if (room == _rooms.end()) return;
    Response update;
    auto* answer = update.mutable_user_avatar_update();
    answer->set_user_id(player.account.userId);
    for (const auto& look : player.account.looks) *answer->add_avatars() = look;
    TellRoom(room->second, update, out);
}

void Lobby::AvatarEquip(ConnectionId from, Session& session, const Request::AvatarEquip& equip, Out& out) {
    Player& player = _players.at(session.userId);
    auto& pieces = Wardrobe(player);
    auto piece = pieces.find(equip.bag_id());
    if (piece == pieces.end() || piece->second.qty <= 0) {
        Request request;
        *request.mutable_avatar_equip() = equip;
        Refuse(from, request, out, "no such piece in the bag");
        return;
    }
    const auto type = piece->second.avatar.category().category_type();
    Response response;
    auto* answer = response.mutable_avatar_equip();
    auto& looks = player.account.looks;
    for (auto it = looks.begin(); it != looks.end(); ++it) {
        if (it->category().category_type() != type) continue;
        if (auto off = pieces.find(it->avatar_id()); off != pieces.end())
            *answer->mutable_unequip_bag() = BagOfPiece(off->second);
        looks.erase(it);
        break;
    }
    // The skin first, as the book keeps it.
    if (type == Category::SKIN) {
        looks.insert(looks.begin(), piece->second.avatar);
    } else {
        looks.push_back(piece->second.avatar);
    }
    *answer->mutable_equip_bag() = BagOfPiece(piece->second);
    _accounts->Save(player.account);
    out.push_back({from, std::move(response)});
    RelayLook(session, player, out);
}

void Lobby::AvatarUnequip(ConnectionId from, Session& session, const Request::AvatarUnequip& unequip,
                          Out& out) {
    Player& player = _players.at(session.userId);
    auto& pieces = Wardrobe(player);
    auto& looks = player.account.looks;
    auto worn = std::find_if(looks.begin(), looks.end(), [&](const Avatar& look) {
        return look.category().category_type() == unequip.category_type();
    });
    Response response;
    auto* answer = response.mutable_avatar_unequip();
    if (worn != looks.end()) {
        if (auto off = pieces.find(worn->avatar_id()); off != pieces.end())
            *answer->mutable_bag() = BagOfPiece(off->second);
        looks.erase(worn);
        _accounts->Save(player.account);
    }
    out.push_back({from, std::move(response)});
    RelayLook(session, player, out);
}

void Lobby::BagTrash(ConnectionId from, Session& session, const Request::BagTrash& trash, Out& out) {
    Player& player = _players.at(session.userId);
    auto refuse = [&](const char* why) {
        Request request;
        *request.mutable_bag_trash() = trash;
        Refuse(from, request, out, why);
    };
    if (trash.bag_qty() <= 0) return refuse("nothing to trash");
    Response response;
    auto* answer = response.mutable_bag_trash();
    auto& pieces = Wardrobe(player);
    if (auto piece = pieces.find(trash.bag_id()); piece != pieces.end()) {
        auto& held = piece->second;
        if (!held.trashAllow || held.qty <= 0) return refuse("that piece may not be trashed");
        const int32_t gone = std::min(trash.bag_qty(), held.qty);
        held.qty -= gone;
        player.account.coin += gone * held.trashCoin;
        if (held.qty > 0) {
            *answer->mutable_bag() = BagOfPiece(held);
        } else {
            answer->set_bag_id(trash.bag_id());
            pieces.erase(piece);
        }
    } else if (auto furni = player.furnitureBag.find(trash.bag_id()); furni != player.furnitureBag.end()) {
        if (furni->second <= 0) return refuse("no such furniture left");
        const int32_t gone = std::min(trash.bag_qty(), furni->second);
        furni->second -= gone;
        player.account.coin += gone * kFurnitureTrashCoin;
        if (furni->second > 0) {
            *answer->mutable_bag() = BagOf(furni->first, furni->second);
        } else {
            answer->set_bag_id(trash.bag_id());
            player.furnitureBag.erase(furni);
        }
    } else {
        return refuse("no such bag entry");
    }
    answer->set_user_coin(player.account.coin);
    _accounts->Save(player.account);
    out.push_back({from, std::move(response)});
}

}  // namespace localstack
