/*
 * Turns the attack stored by SetAttackUserId into what a client shows: the hit avatar's reaction
 * and hit points, laser, fire and poison effects, the boss slam and the monster's bar. Clip events
 * arrive by name through ReceiveAnimationEvent, while ShowAnimationByTiming is not in that table
 * and has to be called directly. Handlers that need a target read its id from the stored model, so
 * the model must be set before the clip fires them. A missing world, model or avatar ends those
 * handlers quietly.
 */
#include <nlohmann/json.hpp>

#include "characters/NPCMonsterController.h"
#include "characters/OtherCharacterController.h"
#include "characters/UserCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "net/SocketHandler.h"
#include "world/GameController.h"
#include "world/effects/CombatEffectController.h"

namespace Characters {

namespace {

constexpr float kBossStunSeconds = 4;

// The room's combat effects, through the world controller that holds them.
CombatEffectController* CombatEffects() {
    auto* world = GameController::Instance();
    return world ? world->CombatEffectControllerScript.Get() : nullptr;
}

void SendBossRelay(const char* typeResponse) {
    if (auto* socket = SocketHandler::Instance())
        socket->SendDebugRequest(nlohmann::json{{"TypeResponse", typeResponse}}.dump(), true);
}

uint64_t OwnUserId(const GameController& world) {
    return world.CurrentUserProfile ? world.CurrentUserProfile->UserUniqueId() : 0;
}

}  // namespace

engine::Transform* NPCMonsterAnimationController::AttackTarget() const {
    auto* world = GameController::Instance();
    if (!world || !_mobAttackModel) return nullptr;
    const uint64_t target = _mobAttackModel->AttackToUserId;
    // The local avatar is held apart from the map of other players, so its id is tried first.
    if (world->UserCharacterController && target == OwnUserId(*world))
        return world->UserCharacterController->transform();
    auto other = world->OtherCharactersController.find(target);
    if (other == world->OtherCharactersController.end() || !other->second) return nullptr;
    return other->second->transform();
}

bool NPCMonsterAnimationController::ReceiveAnimationEvent(const engine::AnimationEvent& event) {
    using C = NPCMonsterAnimationController;
    // The strings must match the event names in the clips letter for letter, Posion included; a
    // changed string cuts the clip off from its handler.
    return engine::CallAnimationMethod(
        *this, event,
        {{"ShowAnimationAttackToPlayer", &C::ShowAnimationAttackToPlayer},
         {"ShowAnimationRedFireAttackToPlayer", &C::ShowAnimationRedFireAttackToPlayer},
         {"ShowAnimationPosionAttackToPlayer", &C::ShowAnimationPosionAttackToPlayer},
         {"ShakingTheScreen", &C::ShakingTheScreen},
         {"ShowHPBar", &C::ShowHPBar},
         {"HideHPBar", &C::HideHPBar}});
}

void NPCMonsterAnimationController::ShowAnimationByTiming() {
    auto* world = GameController::Instance();
    if (!world || !_mobAttackModel) return;
    const uint64_t target = _mobAttackModel->AttackToUserId;
    // The model carries resulting hit points, not damage, so they are assigned below, and handling
    // the same attack twice leaves the same value.
    const int32_t hp = _mobAttackModel->AttackToUserHP;
    if (world->UserCharacterController && target == OwnUserId(*world)) {
        auto* own = world->UserCharacterController.Get();
        // The reaction plays before the combat data is checked, so an avatar without hit point
        // data still reacts.
        own->HandleMobAttackPlayer();
        auto& combat = world->CurrentUserProfile->CombatDataModel;
        if (!combat) return;
        combat->CurrentHp = hp;
        if (own->CharacterBubbleController)
            own->CharacterBubbleController->ShowPlayerHP(hp, combat->TotalHp());
        return;
    }
    auto other = world->OtherCharactersController.find(target);
    if (other == world->OtherCharactersController.end() || !other->second) return;
    other->second->HandleMobAttackPlayer();
    // Avatar and profile come from separate maps, and either can lack the player; without a
    // profile the reaction above stands alone.
    auto profile = world->OtherCharactersUserProfile.find(target);
    if (profile == world->OtherCharactersUserProfile.end() || !profile->second ||
        !profile->second->CombatDataModel)
        return;
    auto& combat = profile->second->CombatDataModel;
    combat->CurrentHp = hp;
    if (other->second->CharacterBubbleController)
        other->second->CharacterBubbleController->ShowPlayerHP(hp, combat->TotalHp());
}

void NPCMonsterAnimationController::ShowAnimationAttackToPlayer() {
    if (!_haveSkill) return;
    engine::Transform* target = AttackTarget();
    if (!target) return;
    if (auto* effects = CombatEffects()) effects->PlaySkillLaser(_skillSrcPosition.Get(), target);
}

void NPCMonsterAnimationController::ShowAnimationRedFireAttackToPlayer() {
    if (!_haveSkill || !_skillSrcPosition) return;
    engine::Transform* target = AttackTarget();
    if (!target) return;
    // Compares with the monster, not with the skill's starting point: a target at x 3 and a
    // monster at x 5 give true, equal x gives false.
    const bool left = target->position().x < transform()->position().x;
    if (auto* effects = CombatEffects()) effects->ShowRedFireMobToAvatar(_skillSrcPosition->position(), left);
}

void NPCMonsterAnimationController::ShowAnimationPosionAttackToPlayer() {
    if (!_haveSkill || !_skillSrcPosition) return;
    engine::Transform* target = AttackTarget();
    if (!target) return;
    const bool left = target->position().x < transform()->position().x;
    if (auto* effects = CombatEffects()) effects->ShowPosionMobToAvatar(_skillSrcPosition->position(), left);
}

void NPCMonsterAnimationController::ShakingTheScreen() {
    // Stands ahead of the target check, so the shake is not limited to the slammed player's
    // client.
    if (auto* effects = CombatEffects()) effects->SkakingScreen();
    // Every client in the room plays this clip, but the server relays the stun to all of them: only the
    // slammed player's client sends it, so each avatar is stunned once per slam.
    auto* world = GameController::Instance();
    // An id of 0 is ruled out because OwnUserId also gives 0 without a profile, and the two would
    // match.
    if (!world || !_mobAttackModel || _mobAttackModel->AttackToUserId == 0 ||
        _mobAttackModel->AttackToUserId != OwnUserId(*world))
        return;
    SendBossRelay("HitByBoss");
    // Outlives the monster: the stun must end even when the boss is gone by then.
    engine::tween::DelayedCall(kBossStunSeconds, [] { SendBossRelay("EndHitByBoss"); });
}

void NPCMonsterAnimationController::ShowHPBar() {
    if (!_hpBar) return;
    _isShowingHp = true;
    _hpBar->SetActive(true);
}

void NPCMonsterAnimationController::HideHPBar() {
    // Without a bar object the flag keeps its value, true from the start, so
    // NPCMonsterController::UpdateHP goes on drawing; once the flag is false, that method hides
    // its group and returns early.
    if (!_hpBar) return;
    _isShowingHp = false;
    _hpBar->SetActive(false);
}

}  // namespace Characters
