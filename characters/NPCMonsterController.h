#pragma once
// A monster of a forest room and its animation controller. For now they keep the state they are given
// and place the drops; patrolling, the attack loop and the drawing come with the monsters.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "net/Domain/Combat/CombatModels.h"
#include "net/Domain/NPCMonster/Monster.h"
#include "protocol/protocol.pb.h"

class GameWorldHomePageView;
class WorldEditorScripts;

class NPCMonsterAnimationController : public engine::Cloneable<NPCMonsterAnimationController> {
public:
    static constexpr const char* TemplateTypeName = "NPCMonsterAnimationController";
    // The attack being played; its target's hit reaction is timed by the animation.
    std::optional<MobAttackModel> CurrentAttack;
    // The attacked character's hit reaction and life for the attack held.
    void ShowAnimationByTiming() { ++HitReactions; }
    int HitReactions = 0;
};

class NPCMonsterController : public engine::Cloneable<NPCMonsterController> {
public:
    static constexpr const char* TemplateTypeName = "NPCMonsterController";
    // Makes the two monster components known to object templates read from content; once at start-up.
    static void RegisterTemplateType();

    // Set in the template; the component on this object when none is set.
    engine::Ref<NPCMonsterAnimationController> AnimationController;

    // Stands at the state's position facing its direction, with its life.
    void Bind(const Domain::NPCMonster::MonsterState& state, WorldEditorScripts* editorScripts = nullptr);
    bool IsBoss() const { return _state && _state->IsBossMonster; }
    void UpdateHPToMob(int32_t currentHp) { _currentHp = currentHp; }
    void UpdateMobPosition(engine::Vector2 position, Domain::Enums::AvatarDirection direction);
    // Follows `target` (or none) when angry, else patrols again.
    void SetAggroStatus(bool isAggro, engine::Transform* target, int64_t targetUserId);
    void PlayAttackAnimation(const MobAttackModel& model);
    void ShowPlayerHitMobEffect() { ++_hitEffects; }
    // Hides the life bar and fades out while sinking.
    void DeSpawn() { _isDespawning = true; }
    // A drop from the pool under the room's item root beside the monster, handed to its loot view.
    void ShowLoot(const engine::Template& lootTemplate, const ::Loot& loot, GameWorldHomePageView* page,
                  int32_t index, int32_t count);
    void ShowTreasure(const engine::Template& lootTemplate, const ::Treasure& treasure,
                      GameWorldHomePageView* page);

    const std::optional<Domain::NPCMonster::MonsterState>& State() const { return _state; }
    bool IsBound() const { return _state.has_value(); }
    // The room's object factory that made it; its drops go under that room's item root.
    WorldEditorScripts* EditorScripts() const { return _editorScripts.Get(); }
    int32_t CurrentHp() const { return _currentHp; }
    Domain::Enums::AvatarDirection FacingDirection() const { return _facing; }
    bool IsAggro() const { return _isAggro; }
    engine::Transform* AggroTarget() const { return _aggroTarget.Get(); }
    int64_t AggroUserId() const { return _aggroUserId; }
    int AggroChanges() const { return _aggroChanges; }
    int HitEffects() const { return _hitEffects; }
    bool IsDespawning() const { return _isDespawning; }
    const std::vector<MobAttackModel>& AttacksPlayed() const { return _attacks; }

private:
    // Away from the player it follows, else behind its own walking direction.
    Domain::Enums::AvatarDirection DropFacing() const;
    engine::GameObject* SpawnDrop(const engine::Template& lootTemplate, GameWorldHomePageView* page);

    std::optional<Domain::NPCMonster::MonsterState> _state;
    engine::Ref<WorldEditorScripts> _editorScripts;
    int32_t _currentHp = 0;
    Domain::Enums::AvatarDirection _facing = Domain::Enums::AvatarDirection::Right;
    bool _isAggro = false;
    engine::Ref<engine::Transform> _aggroTarget;
    int64_t _aggroUserId = 0;
    int _aggroChanges = 0;
    int _hitEffects = 0;
    bool _isDespawning = false;
    std::vector<MobAttackModel> _attacks;
};
