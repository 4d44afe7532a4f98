// What the stand-in adds for the forest's bosses: when a client reports a boss's attack, the room hears
// the boss's hit points and every living player within its attack radius, so each of their clients marks
// them as struck.

#include <string>

#include "tools/localstack/Lobby.h"

namespace localstack {

void Lobby::BossSlam(LiveRoom& room, const LiveMob& mob, Out& out) {
    if (!room.env || mob.spawn >= room.env->monsters.size()) return;
    const auto kind = _world.mobs.find(room.env->monsters[mob.spawn].mobId);
    if (kind == _world.mobs.end() || !kind->second.boss) return;
    const int64_t reach = kind->second.attackRadius;
    Response update;
    auto* boss = update.mutable_mob_boss_update();
    boss->set_env_mob_id(mob.wire.env_mob_id());
    boss->set_boss_hp(mob.wire.hp());
    for (ConnectionId occupant : room.occupants) {
        const Session& session = _sessions.at(occupant);
        const Player& player = _players.at(session.userId);
        if (player.reviveIn > 0) continue;
        // Avatars stand in pixels growing downwards, monsters in pixels growing upwards.
        const int64_t dx = int64_t{session.state.position_x()} - mob.wire.env_mob_x();
        const int64_t dy = -int64_t{session.state.position_y()} - mob.wire.env_mob_y();
        if (dx * dx + dy * dy <= reach * reach) boss->add_user_ids(session.userId);
    }
    TellRoom(room, update, out);
}

}  // namespace localstack
