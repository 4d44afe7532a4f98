// The stand-in's home searches and pins: a player's own or another player's homes, the homes whose name
// holds a term, and the public lists by category; each home carries the asking player's pin.

#include <algorithm>
#include <cctype>
#include <string>

#include "tools/localstack/Lobby.h"

namespace localstack {

namespace {

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void Lobby::HomeSearch(ConnectionId from, const Session& session, const Request::HomeSearch& search, Out& out) {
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
                         std::ranges::find(search.home_categories(), Home::PERSONAL) != search.home_categories().end();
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

}  // namespace localstack
