#pragma once
// Monsters of a room: positions, radii in world units (pixels / 100, y not negated), the attack interval in
// seconds.

#include <memory>
#include <vector>

#include "net/Domain/NPCMonster/Monster.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class MonsterFactory {
public:
    // The env_mobs of an env_mob_update payload when isUpdate, else of an env_mob_add payload, in wire order.
    // Every monster must carry its kind.
    static std::vector<std::shared_ptr<Domain::NPCMonster::MonsterState>> ToListMonsterState(
        const Response& response, bool isUpdate);
    static Domain::NPCMonster::Monster ToMonster(const ::Mob& mob);
};

}  // namespace Networks::Factory
