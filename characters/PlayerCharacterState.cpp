/*
 * Queues a player's own attacks and switches the character between its dead and alive looks. The
 * attack subscription lasts from Start to OnDestroy. Each look runs as a routine, and _isDead
 * decides whether a request still applies; subclasses supply the profile, the combat record and
 * the delay.
 */
#include "characters/PlayerCharacterState.h"

#include "net/QMGameEvent.h"
#include "world/page/GameWorldHomePageView.h"

void PlayerCharacterState::Start() {
    // The handler captures this, so the subscription must be disposed before the object goes away.
    _attacks = EventCenter::Subscribe<PlayerAttackModel>(
        QMGameEvent::PLAYER_ATTACK_MOB_RESPONSE,
        [this](const PlayerAttackModel& model) { HandlePlayerAttackMob(model); });
}

void PlayerCharacterState::OnDestroy() {
    _attacks.Dispose();
}

void PlayerCharacterState::HandlePlayerAttackMob(PlayerAttackModel model) {
    const auto profile = PlayerProfile();
    if (profile && model.AttackUserId == profile->UserUniqueId()) QueueAttack(model);
}

void PlayerCharacterState::HandleMobAttackPlayer() {
    ShowMobHit(_routineForBlink);
}

void PlayerCharacterState::ShowingDeadStatus(float remainTime) {
    if (_isDead) return;
    // During a delayed dead look _isDead is still false, so a second call gets this far; it must
    // replace the waiting routine and countdown, not run beside them.
    _deadStatusRoutine.Stop();
    _showREspawnTimeStatusRoutine.Stop();
    _deadStatusRoutine = StartRoutine(DeadRoutine());
    if (CharacterBubbleController)
        _showREspawnTimeStatusRoutine = CharacterBubbleController->StartRoutine(
            CharacterBubbleController->ShowRespawnAliveTime(remainTime));
}

engine::Routine PlayerCharacterState::DeadRoutine() {
    if (DeadLookDelay() > 0) co_await engine::Seconds(DeadLookDelay());
    if (_isDead) co_return;
    _isDead = true;
    co_await HoldLifeLook(true);
}

void PlayerCharacterState::ShowAliveStatus(bool isFocus) {
    // A revival inside a delayed dead look's wait would otherwise be overtaken by it.
    if (DeadLookDelay() > 0 && !_isDead && _deadStatusRoutine.IsRunning()) _deadStatusRoutine.Stop();
    _aliveStatusRoutine = StartRoutine(AliveRoutine(isFocus));
}

engine::Routine PlayerCharacterState::AliveRoutine(bool isFocus) {
    if (!_isDead && !isFocus) co_return;
    std::shared_ptr<CombatDataModel> combat;
    // A refusal ends the revival with _isDead unchanged.
    if (!ReviveCombat(combat)) co_return;
    GameWorldHomePageView* page = nullptr;
    while (!(page = WorldPageOf(*this))) co_await engine::Seconds(0.02);
    if (page->IsForestEnvironment() && combat && CharacterBubbleController)
        CharacterBubbleController->ShowPlayerHP(combat->CurrentHp, combat->TotalHp());
    // Cleared only once the world page is found; until then the character still counts as dead.
    _isDead = false;
    if (CharacterBubbleController) CharacterBubbleController->HideRespawnTime(false);
    co_await HoldLifeLook(false);
}
