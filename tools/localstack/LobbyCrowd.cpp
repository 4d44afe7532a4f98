// What the stand-in's crowd asks of the lobby beyond a client's requests: its members' own looks.
#include "tools/localstack/Lobby.h"

namespace localstack {

void Lobby::Dress(ConnectionId member, const std::vector<Avatar>& looks) {
    std::lock_guard lock(_mutex);
    auto session = _sessions.find(member);
    if (session == _sessions.end()) return;
    auto player = _players.find(session->second.userId);
    if (player == _players.end()) return;
    player->second.account.looks = looks;
    player->second.user.clear_avatars();
    for (const auto& piece : looks) *player->second.user.add_avatars() = piece;
}

}  // namespace localstack
