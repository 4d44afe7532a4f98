#pragma once
// A monster of a forest room and its animation-event companion. Every client reproduces the same patrol
// and chase from the monster's seed and the shared clock; only the aggro target's client asks the server
// for the attack.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/AnimationEventReceiver.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Domain/Combat/CombatModels.h"
#include "net/Domain/NPCMonster/Monster.h"
#include "protocol/protocol.pb.h"

class GameWorldHomePageView;
class WorldEditorScripts;

namespace Characters {

// A reactive property that a copied component does not share with its original: the copy starts with
// the same value and no subscribers.
template <class T>
class OwnReactiveProperty : public engine::rx::ReactiveProperty<T> {
public:
    explicit OwnReactiveProperty(T initial) : engine::rx::ReactiveProperty<T>(std::move(initial)) {}
    OwnReactiveProperty(const OwnReactiveProperty& other) : engine::rx::ReactiveProperty<T>(other.Value()) {}
    OwnReactiveProperty& operator=(const OwnReactiveProperty&) = delete;
};

class NPCMonsterAnimationController : public engine::Cloneable<NPCMonsterAnimationController>,
                                      public engine::AnimationEventReceiver {
public:
    static constexpr const char* TemplateTypeName = "NPCMonsterAnimationController";

    // The monster's clips call the methods below by name.
    bool ReceiveAnimationEvent(const engine::AnimationEvent& event) override;

    void SetAttackUserId(const MobAttackModel& mobAttackModel) { _mobAttackModel = mobAttackModel; }
    const std::optional<MobAttackModel>& MobAttack() const { return _mobAttackModel; }

    // The hit on the attacked player, 0.2 s after the attack starts.
    void ShowAnimationByTiming();
    // Animation events of the monster's clips.
    void ShowAnimationAttackToPlayer();
    void ShowAnimationRedFireAttackToPlayer();
    void ShowAnimationPosionAttackToPlayer();
    void ShakingTheScreen();
    void ShowHPBar();
    void HideHPBar();
    bool IsShowingHp() const { return _isShowingHp; }

    std::optional<MobAttackModel> _mobAttackModel;
    bool _haveSkill = false;
    engine::Ref<engine::Transform> _skillSrcPosition;
    engine::Ref<engine::GameObject> _hpBar;
    bool _isShowingHp = true;

private:
    // The attacked player's avatar, or none when the player is not in the room.
    engine::Transform* AttackTarget() const;
};

class NPCMonsterController : public engine::Cloneable<NPCMonsterController> {
public:
    static constexpr const char* TemplateTypeName = "NPCMonsterController";
    // Makes the monster components known to object templates read from content; once at start-up.
    static void RegisterTemplateType();

    enum class MonsterMoveType { Standing = 0, Paths = 1, Aggro = 2, ComeBack = 3 };
    enum class MonsterStatusType { Moving = 0, Idle = 1, Aggro = 2 };

    // Pause after a mob attack when the server's interval is shorter or not a number, and the loop's poll.
    static constexpr double kAttackPollSeconds = 0.1;

    void Bind(const Domain::NPCMonster::MonsterState& monsterState,
              WorldEditorScripts* worldEditorScripts = nullptr);
    Characters::NPCMonsterAnimationController* NPCMonsterAnimationController() const {
        return _npcMonsterAnimationController.Get();
    }
    bool IsBoss() const { return _monsterState && _monsterState->IsBossMonster; }

    void SetAggroStatus(bool isAggro, engine::Transform* followTransform, int64_t aggroId);
    void UpdateHPToMob(int32_t currentHp);
    void UpdateHP(int32_t maxHp, int32_t currentHp);
    void ShowHpUpdateValue(int32_t hpDiff, bool disableHpGroup);
    void PlayAttackAnimation(const MobAttackModel& mobAttackModel);
    // World units; the server's y stands on the ground after the padding.
    void UpdateMobPosition(engine::Vector2 position, Domain::Enums::AvatarDirection mobFacing);
    void UpdateMobPosition(float x, float y, Domain::Enums::AvatarDirection mobFacing) {
        UpdateMobPosition(engine::Vector2{x, y}, mobFacing);
    }
    void ShowPlayerHitMobEffect();
    void ShowLoot(const engine::Template& lootTemplate, const ::Loot& loot, GameWorldHomePageView* page,
                  int32_t index, int32_t count);
    void ShowTreasure(const engine::Template& lootTemplate, const ::Treasure& treasure,
                      GameWorldHomePageView* page);
    void DeSpawn();
    MobAttackModel ReturnMobAttackModel() const;
    void TriggerSpecAttack();
    static bool IsNearThePosition(float currentPosition, float checkPosition) {
        return checkPosition - 0.2f <= currentPosition && currentPosition <= checkPosition + 0.2f;
    }

    const std::optional<Domain::NPCMonster::MonsterState>& State() const { return _monsterState; }
    bool IsBound() const { return _monsterState.has_value(); }
    WorldEditorScripts* EditorScripts() const { return _worldEditorScripts.Get(); }
    // The hit points the server last gave, whether or not a bar shows them.
    int32_t CurrentHp() const { return _serverHp; }
    int32_t ShownHp() const { return _currentHp; }
    Domain::Enums::AvatarDirection FacingDirection() const { return _movingDirection; }
    bool IsAggro() const { return _isAggro; }
    engine::Transform* AggroTarget() const { return _followTransform.Get(); }
    int64_t AggroUserId() const { return static_cast<int64_t>(_userAggroId); }
    bool AttackLoopRunning() const { return _routineForAttack.IsRunning(); }
    int HitEffects() const { return _hitEffects; }
    // How often the world page has set the aggro target.
    int AggroChanges() const { return _aggroChanges; }
    bool IsDespawning() const { return _isDespawning; }

    // Template fields, in the order the template lists them.
    float WalkSpeed = 0;
    float WalkSpeedAggro = 3;
    float _movementSmoothing = 0.05f;
    float _paddingWithLand = 0.5f;
    engine::Vector3 _rightDirection{1, 1, 1};
    engine::Vector3 _leftDirection{-1, 1, 1};
    float _direction = 1;
    engine::Vector2 _movingVector{};
    engine::Vector3 _velocity{};
    engine::Ref<engine::Rigidbody2D> RigidBody2DOfMonster;
    engine::Ref<engine::Transform> _hpRectTransform;
    engine::Ref<engine::ui::Image> _imageHpFill;
    engine::Ref<engine::ui::Text> _textHpView;
    engine::Template _hpTextTemplate;
    engine::Ref<engine::Transform> _hpGroupTransform;
    float _timeForFadeOff = 0.8f;
    float _timeForStay = 0.4f;
    bool _isShowingHp = false;
    engine::Ref<engine::ui::Text> _textLv;
    engine::Vector3 _paddingLootJumpPosition{};
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    engine::Ref<engine::Animator> _monsterHitAnimator;
    engine::Ref<engine::Animator> _monsterAnimator;

    std::optional<Domain::NPCMonster::MonsterState> _monsterState;
    int32_t _currentHp = 0;
    MonsterMoveType _monsterMoveType = MonsterMoveType::Paths;
    Domain::Enums::AvatarDirection _movingDirection = Domain::Enums::AvatarDirection(0);
    float _distanceForIdle = 0.2f;
    float _currentDsitanceWithPlayer = 99;
    OwnReactiveProperty<MonsterStatusType> _monsterStatus{MonsterStatusType::Moving};
    engine::Ref<Characters::NPCMonsterAnimationController> _npcMonsterAnimationController;
    float _startPosition = 0;
    Domain::Enums::AvatarDirection _startFaceDirection = Domain::Enums::AvatarDirection(0);
    float _endPosition = 0;
    Domain::Enums::AvatarDirection _endFaceDirection = Domain::Enums::AvatarDirection(0);
    float _middlePosition = 0;
    bool _beginDirection = false;
    engine::rx::Disposable _monsterStatusDisposable;
    engine::Ref<WorldEditorScripts> _worldEditorScripts;
    engine::RoutineHandle _routineForAttack;
    bool _attackNow = false;
    bool _isAggro = false;
    bool _isRerverse = false;
    engine::Ref<engine::Transform> _followTransform;
    bool _switchAggroToPeaceful = false;
    uint64_t _userAggroId = 0;
    bool _currentPathIsLeft = true;
    bool isEndPosition = false;

    // The leg of the patrol the shared clock gives now: true for the left end.
    bool PathLegIsLeft() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    engine::Routine AttackLoop();
    engine::Routine FadeInAtEndOfFrame();
    void Face(Domain::Enums::AvatarDirection facing);
    void ApplyVelocity(float speed);
    void StopBody();
    void DecideAggro();
    void DecidePeaceful();
    void Move();
    void SetStatus(MonsterStatusType status) { _monsterStatus.SetValue(status); }
    void PlayStatus(MonsterStatusType status, const std::string& mobPath);
    // The facing and the side of a drop, away from the player it follows.
    std::pair<Domain::Enums::AvatarDirection, float> DropFacingAndSide() const;
    engine::GameObject* SpawnDrop(const engine::Template& lootTemplate, float side,
                                  GameWorldHomePageView* page);

    int32_t _serverHp = 0;
    int _hitEffects = 0;
    int _aggroChanges = 0;
    bool _isDespawning = false;
    engine::RandomGenerator _random;
};

}  // namespace Characters

// The world page and its tests name the monster without its namespace.
using Characters::NPCMonsterAnimationController;
using Characters::NPCMonsterController;
