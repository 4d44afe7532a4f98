#pragma once
// What the own avatar and other players show alike over their action queues: the bubble over them, their
// player's attacks heard and queued, a mob's hits, and the dead look with its respawn countdown and the
// revival after it.

#include <memory>

#include "characters/CharacterActionQueueState.h"
#include "characters/CharacterBubbleController.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "net/Domain/Combat/CombatModels.h"
#include "net/Domain/UserProfile/UserProfile.h"
#include "net/EventCenter.h"

class PlayerCharacterState : public CharacterActionQueueState {
public:
    using CharacterActionQueueState::CharacterActionQueueState;
    // A copy keeps the bubble it is wired to and starts alive, hearing nothing.
    PlayerCharacterState(const PlayerCharacterState& other)
        : CharacterActionQueueState(other), CharacterBubbleController(other.CharacterBubbleController) {}

    engine::Ref<::CharacterBubbleController> CharacterBubbleController;

    bool IsShowingDead() const { return _isDead; }

    // The dead look and the countdown to `remainTime`; nothing while it already shows.
    void ShowingDeadStatus(float remainTime);
    // The alive look, with the forest's health bar; `isFocus` shows it even on a living player.
    void ShowAliveStatus(bool isFocus);
    void HandleMobAttackPlayer();
    // Queued only when the attack is this character's player's.
    void HandlePlayerAttackMob(PlayerAttackModel model);

protected:
    void Start() override;
    void OnDestroy() override;

    // The player this character shows, if bound.
    virtual std::shared_ptr<Domain::UserProfile::UserProfile> PlayerProfile() const = 0;
    // The player's fight record for the revival's health bar; false when the revival cannot be shown.
    virtual bool ReviveCombat(std::shared_ptr<CombatDataModel>& combat) const = 0;
    // How long the dead look waits before it shows.
    virtual double DeadLookDelay() const { return 0; }

    bool _isDead = false;
    engine::RoutineHandle _routineForBlink, _deadStatusRoutine, _showREspawnTimeStatusRoutine,
        _aliveStatusRoutine;

private:
    engine::Routine DeadRoutine();
    engine::Routine AliveRoutine(bool isFocus);

    EventCenter::Subscription _attacks;
};
