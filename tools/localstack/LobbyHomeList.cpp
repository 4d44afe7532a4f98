// The stand-in's home searches and pins: a player's own or another player's homes, the homes whose name
// holds a term, and the public lists by category; each home carries the asking player's pin. Also the
// owner's home offers and purchases, and clearing, deleting and kicking out of a home.

#include <algorithm>
#include <cctype>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "tools/localstack/Lobby.h"

namespace localstack {

namespace {

int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void Lobby::HomeSearch(ConnectionId from, const Session& session, const Request::HomeSearch& search,
                       Out& out) {
    Response response;
    auto* answer = response.mutable_world_search();
    answer->set_room_type(RoomKey::HOME);
    const auto pin = _pins.find(session.userId);
    const std::string term = Lower(search.term());
    for (const auto& [ref, room] : _rooms) {
        if (ref.type != RoomKey::HOME) continue;
        bool listed = true;
        switch (search.mode()) {
            case Request::HomeSearch::USER:
                listed = room.ownerId == search.user_id();
                break;
            case Request::HomeSearch::TERM:
                listed = !term.empty() && Lower(room.name).find(term) != std::string::npos;
                break;
            default:
                // Every stand-in home is a personal space; no category asked means any.
                listed = search.home_categories().empty() ||
                         std::ranges::find(search.home_categories(), Home::PERSONAL) !=
                             search.home_categories().end();
                break;
        }
        if (!listed) continue;
        RoomModel model = ModelOf(room);
        model.set_home_lock(room.locked);
        model.set_home_pin(pin != _pins.end() && pin->second == ref.id);
        *answer->add_room_models() = std::move(model);
    }
    out.push_back({from, std::move(response)});
}

void Lobby::HomePin(ConnectionId from, const Session& session, uint64_t homeId, Out& out) {
    // One pinned home a player: pinning the pinned one unpins it.
    auto& pinned = _pins[session.userId];
    pinned = pinned == homeId ? 0 : homeId;
    Response response;
    response.mutable_home_pin()->set_home_id(homeId);
    response.mutable_home_pin()->set_home_pin(pinned == homeId);
    out.push_back({from, std::move(response)});
}

namespace {

// The stand-in's offers: a ready-made home for coins, a plain home in a colour for coins, and a ready-made
// one for cash that ends 30 hours after it was asked for.
struct Offer {
    uint64_t id;
    const char* name;
    const char* path;  // empty: a colour home
    CurrencyType currency;
    int32_t price;
    int64_t endsInSeconds;  // 0: no end
};
constexpr Offer kOffers[] = {
    {1, "Cottage", "Home_Small", COIN, 600, 0},
    {2, "Plain Home", "", COIN, 300, 0},
    {3, "Manor", "Home_Small", CASH, 20, 30 * 3600},
};

const Offer* OfferOf(uint64_t id) {
    for (const auto& offer : kOffers)
        if (offer.id == id) return &offer;
    return nullptr;
}

// Six hexadecimal digits, as the client sends a picked colour; anything else is no colour.
bool IsColourText(const std::string& text) {
    return text.size() == 6 &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

void Lobby::CreateHomeList(ConnectionId from, Out& out) const {
    Response response;
    auto* list = response.mutable_create_home_list();
    for (const auto& offer : kOffers) {
        auto* home = list->add_create_homes();
        home->set_create_home_id(offer.id);
        home->set_create_home_name(offer.name);
        home->set_create_home_path(offer.path);
        home->set_create_home_currency_type(offer.currency);
        home->set_create_home_currency_amount(offer.price);
        if (offer.endsInSeconds != 0)
            home->mutable_create_home_end_date_time()->set_seconds(UnixNow() + offer.endsInSeconds);
    }
    out.push_back({from, std::move(response)});
}

void Lobby::CreateHomeBuy(ConnectionId from, Session& session, const Request::CreateHomeBuy& buy, Out& out) {
    Response response;
    auto* answer = response.mutable_create_home_buy();
    Player& player = _players.at(session.userId);
    const Offer* offer = OfferOf(buy.create_home_id());
    const bool colourHome = offer && offer->path[0] == '\0';
    if (!offer || (colourHome && !IsColourText(buy.home_color()))) {
        _log("refused a home purchase of offer " + std::to_string(buy.create_home_id()) + " by user " +
             std::to_string(session.userId));
        answer->set_error(UNEXPECTED);
        out.push_back({from, std::move(response)});
        return;
    }
    int32_t& purse = offer->currency == CASH ? player.account.cash : player.account.coin;
    answer->set_create_home_currency_type(offer->currency);
    if (offer->price > purse) {
        answer->set_error(offer->currency == CASH ? INSUFFICIENT_CASH : INSUFFICIENT_COIN);
        answer->set_currency_post_balance(purse);
        out.push_back({from, std::move(response)});
        return;
    }
    const int32_t before = purse;
    purse -= offer->price;
    try {
        _accounts->Save(player.account);
    } catch (const std::exception& error) {
        // A purchase the book did not keep would be paid again after a restart: it did not happen.
        purse = before;
        _log("refused a home purchase of user " + std::to_string(session.userId) +
             ": the accounts cannot be kept (" + error.what() + ")");
        answer->set_error(UNEXPECTED);
        answer->set_currency_post_balance(purse);
        out.push_back({from, std::move(response)});
        return;
    }
    // A bought home is made as the ordinary home, its door and pieces placed, and kept with its owner: a
    // room with no furniture at all would leave the client waiting for its first pieces and then failing.
    LiveRoom room;
    room.ref = {RoomKey::HOME, _nextBoughtHomeId++};
    room.name = player.user.user_name() + "'s " + offer->name;
    room.ownerName = player.user.user_name();
    room.ownerId = player.user.user_id();
    room.maxUsers = _world.home.maxUsers;
    room.spawn = _world.home.spawn;
    room.minX = _world.home.minX, room.maxX = _world.home.maxX;
    room.minY = _world.home.minY, room.maxY = _world.home.maxY;
    for (const auto& piece : _world.home.furniture) Place(room, piece, HomePieceId(room.ref.id, piece.id));
    if (colourHome) _homeColours[room.ref.id] = buy.home_color();
    answer->set_success(true);
    answer->set_home_id(room.ref.id);
    answer->set_currency_post_balance(purse);
    _log("user " + std::to_string(session.userId) + " bought " + room.name);
    _rooms.emplace(room.ref, std::move(room));
    out.push_back({from, std::move(response)});
}

std::vector<Bag> Lobby::TakeBackFurniture(LiveRoom& home, Player& owner, Out& out) {
    // Everything but the pieces the home is made of (its land and background) goes back to the bag.
    std::vector<Bag> bags;
    std::vector<RoomFurni> kept;
    const auto madeOf = [&](const RoomFurni& piece) {
        if (piece.furni().furni_system()) return true;
        return std::ranges::any_of(KindOf(home).furniture, [&](const Placement& placed) {
            return piece.room_furni_id() == HomePieceId(home.ref.id, placed.id);
        });
    };
    for (auto& piece : home.furniture) {
        if (madeOf(piece)) {
            kept.push_back(std::move(piece));
            continue;
        }
        home.doors.erase(piece.room_furni_id());
        const uint64_t kind = piece.furni().furni_id();
        const int32_t qty = ++owner.furnitureBag[kind];
        std::erase_if(bags, [kind](const Bag& bag) { return bag.bag_id() == kind; });
        bags.push_back(BagOf(kind, qty));
        Response gone;
        *gone.mutable_room_furni_remove()->mutable_room_furni() = piece;
        TellRoom(home, gone, out);
    }
    home.furniture = std::move(kept);
    return bags;
}

void Lobby::HomeClear(ConnectionId from, Session& session, const Request& request, Out& out) {
    LiveRoom* home = OwnHome(session);
    if (!home) {
        Refuse(from, request, out, ": clearing a home the player does not stand in as its owner");
        return;
    }
    Response response;
    for (auto& bag : TakeBackFurniture(*home, _players.at(session.userId), out))
        *response.mutable_home_clear()->add_bags() = std::move(bag);
    response.mutable_home_clear();
    out.push_back({from, std::move(response)});
}

void Lobby::HomeDelete(ConnectionId from, Session& session, const Request& request, Out& out) {
    LiveRoom* home = OwnHome(session);
    Player& owner = _players.at(session.userId);
    // The player's first home is the greenhouse and the aquarium comes with it: both stay.
    if (!home || home->ref.id == owner.account.homeId ||
        (_world.fishHome && home->kind == &*_world.fishHome)) {
        Refuse(from, request, out,
               ": deleting the greenhouse, the aquarium or a home the player does not stand in as its owner");
        return;
    }
    const RoomRef deleted = home->ref;
    Response response;
    for (auto& bag : TakeBackFurniture(*home, owner, out))
        *response.mutable_home_delete()->add_bags() = std::move(bag);
    response.mutable_home_delete();
    out.push_back({from, std::move(response)});
    // Everyone inside is sent out, the owner last, then the room is gone.
    const std::set<ConnectionId> inside = home->occupants;
    for (ConnectionId occupant : inside)
        if (occupant != from) LeaveRoom(occupant, _sessions.at(occupant), true, out);
    LeaveRoom(from, session, true, out);
    _rooms.erase(deleted);
    _homeColours.erase(deleted.id);
    for (auto& [player, pinned] : _pins)
        if (pinned == deleted.id) pinned = 0;
    _favorites.erase(deleted.id);
}

void Lobby::HomeKick(Session& session, uint64_t userId, Out& out) {
    LiveRoom* home = OwnHome(session);
    if (!home || userId == session.userId) {
        _log("refused a kick of user " + std::to_string(userId) + " by user " +
             std::to_string(session.userId));
        return;
    }
    for (ConnectionId occupant : std::set<ConnectionId>(home->occupants)) {
        auto& other = _sessions.at(occupant);
        if (other.userId == userId) LeaveRoom(occupant, other, true, out);
    }
}

std::string Lobby::HomeColourOf(uint64_t homeId) const {
    auto colour = _homeColours.find(homeId);
    return colour == _homeColours.end() ? std::string() : colour->second;
}

}  // namespace localstack
