/*
 * Builds the client's quest, attack and combat models from server payloads. The payload methods
 * first check with Require that their payload is there, then copy the values out.
 * ToUserCombatUpModel passes the nested combat state on to ToCombatDataModel, which the profile
 * conversion in UserFactory uses as well.
 */
#include "net/Factory/QuestJobFactory.h"

#include "net/Factory/ConversionError.h"
#include "net/Factory/CraftingFactory.h"

namespace Networks::Factory {

QuestLogModel QuestJobFactory::ToQuestLogModel(const Response& response) {
    Require(response.has_quest_log_update(), "Response.quest_log_update");
    QuestLogModel model;
    if (response.quest_log_update().has_quest_log()) {
        // The model gets its own shared copy of the log, so it can outlive the response.
        model.QuestLog = std::make_shared<const ::QuestLog>(response.quest_log_update().quest_log());
    }
    return model;
}

MobAttackModel QuestJobFactory::ToMobAttackModel(const Response& response) {
    Require(response.has_mob_attack(), "Response.mob_attack");
    const auto& attack = response.mob_attack();
    // The monster, facing and position come from this nested report, the user id and hp from the
    // outer message.
    Require(attack.has_request_mob_attack(), "Response.MobAttack.request_mob_attack");
    const auto& reported = attack.request_mob_attack();
    return MobAttackModel(reported.env_mob_id(), attack.user_id(), reported.mob_attack_facing(),
                          reported.mob_attack_x(), reported.mob_attack_y(), attack.hp());
}

PlayerAttackModel QuestJobFactory::ToPlayerAttackModel(const Response& response) {
    Require(response.has_user_attack(), "Response.user_attack");
    const auto& attack = response.user_attack();
    return PlayerAttackModel{attack.user_id(), attack.env_mob_id(), attack.hp()};
}

UserCombatUpdateModel QuestJobFactory::ToUserCombatUpModel(const Response& response) {
    Require(response.has_user_combat_update(), "Response.user_combat_update");
    const auto& update = response.user_combat_update();
    Require(update.has_user_combat(), "Response.UserCombatUpdate.user_combat");
    return UserCombatUpdateModel{update.user_id(), ToCombatDataModel(update.user_combat())};
}

std::shared_ptr<CombatDataModel> QuestJobFactory::ToCombatDataModel(const ::UserCombat& userCombat) {
    // Every entry is looked at, so an entry without its upgrade fails wherever it stands.
    for (const ::CraftLevel& level : userCombat.active_craft_levels()) {
        Require(level.has_craft(), "CraftLevel.craft");
    }
    // Wire order decides among levels of the same effect: with a QUEST_HP level and then two
    // QUEST_WEAPON levels, the weapon is the first of the two, the hp slot is filled and the other
    // three are none. The early return here is why the check above needs its own loop.
    const auto firstOf = [&](::Craft_CraftEffectType effect) -> CombatDataModel::LevelPtr {
        for (const ::CraftLevel& level : userCombat.active_craft_levels()) {
            if (level.craft().craft_effect_type() == effect)
                return CraftingFactory::ToCraftingLevelData(&level);
        }
        return nullptr;
    };
    return std::make_shared<CombatDataModel>(userCombat.hp(), userCombat.dead_timestamp(),
                                             firstOf(::Craft::QUEST_WEAPON), firstOf(::Craft::QUEST_SHIELD),
                                             firstOf(::Craft::QUEST_HP), firstOf(::Craft::QUEST_REVIVE),
                                             firstOf(::Craft::QUEST_AOE_FIRE));
}

}  // namespace Networks::Factory
