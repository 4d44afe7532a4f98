#pragma once
// Quest progress, attacks between monsters and players, and combat states.

#include <memory>

#include "net/Domain/Combat/CombatModels.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class QuestJobFactory {
public:
    // A quest_log_update payload; the log is none when the payload carries none.
    static QuestLogModel ToQuestLogModel(const Response& response);
    // A mob_attack payload; the attack the reporting client sent must be there.
    static MobAttackModel ToMobAttackModel(const Response& response);
    static PlayerAttackModel ToPlayerAttackModel(const Response& response);
    // A user_combat_update payload; its combat state must be there.
    static UserCombatUpdateModel ToUserCombatUpModel(const Response& response);
    // The first active level of each of the five kept effect types; a level without its upgrade fails the
    // conversion.
    static std::shared_ptr<CombatDataModel> ToCombatDataModel(const ::UserCombat& userCombat);
};

}  // namespace Networks::Factory
