/*
 * Turns the monsters of an add or update payload into shared state objects, each holding its
 * placement and a description of its kind. Distances are divided by the game's pixels per unit,
 * and y keeps its sign.
 */
#include "net/Factory/MonsterFactory.h"

#include "foundation/RuntimeUtils.h"
#include "net/Factory/ConversionError.h"

namespace Networks::Factory {

using Domain::Enums::AvatarDirection;
using Domain::NPCMonster::MonsterState;
using Utilities::RuntimeUtils;

std::vector<std::shared_ptr<MonsterState>> MonsterFactory::ToListMonsterState(const Response& response,
                                                                              bool isUpdate) {
    // Both payloads carry the same entry type, so a pointer to the chosen list lets one loop serve
    // both. A flag that doesn't match the payload fails the conversion.
    const google::protobuf::RepeatedPtrField<::EnvMob>* mobs = nullptr;
    if (isUpdate) {
        Require(response.has_env_mob_update(), "Response.env_mob_update");
        mobs = &response.env_mob_update().env_mobs();
    } else {
        Require(response.has_env_mob_add(), "Response.env_mob_add");
        mobs = &response.env_mob_add().env_mobs();
    }
    std::vector<std::shared_ptr<MonsterState>> states;
    states.reserve(static_cast<size_t>(mobs->size()));
    for (const ::EnvMob& mob : *mobs) {
        Require(mob.has_mob(), "EnvMob.mob");
        const engine::Vector2 position{static_cast<float>(mob.env_mob_x()) / RuntimeUtils::PPU_GAME,
                                       static_cast<float>(mob.env_mob_y()) / RuntimeUtils::PPU_GAME};
        // Any direction other than LEFT, unknown ones included, faces right.
        const AvatarDirection facing =
            mob.env_mob_facing() == ::Direction::LEFT ? AvatarDirection::Left : AvatarDirection::Right;
        states.push_back(std::make_shared<MonsterState>(mob.env_mob_id(), ToMonster(mob.mob()), mob.hp(),
                                                        position, facing, mob.aggro_user_id(), false));
    }
    return states;
}

// The hit points here belong to the kind; the placed monster's own come from its entry. The attack
// interval is divided by 1000, so 1500 becomes 1.5.
Domain::NPCMonster::Monster MonsterFactory::ToMonster(const ::Mob& mob) {
    return {static_cast<int64_t>(mob.mob_id()),
            mob.mob_name(),
            mob.mob_path(),
            static_cast<float>(mob.mob_aggro_radius()) / RuntimeUtils::PPU_GAME,
            mob.mob_hp(),
            static_cast<float>(mob.mob_attack_interval()) / 1000.0f,
            static_cast<float>(mob.mob_attack_radius()) / RuntimeUtils::PPU_GAME};
}

}  // namespace Networks::Factory
