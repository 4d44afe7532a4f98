/*
 * Runs one monster: patrol, chase, attack requests, hit point display and drops. Bind has to come
 * first, since the physics step does nothing without a state. Each step then picks a move mode in
 * DecideAggro or DecidePeaceful, and Move turns the mode into facing, velocity and status, which
 * reaches the animator through the status subscription. The physics step and the attack coroutine
 * meet in _attackNow: the step sets it, the loop polls it. SetAggroStatus, UpdateHPToMob and the
 * effect methods bring in outside events between steps.
 */
#include "characters/NPCMonsterController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "characters/NPCMonsterHpBar.h"
#include "characters/NPCMonsterSkilHelper.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Material.h"
#include "engine/physics/SmoothDamp.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "net/SocketHandler.h"
#include "world/GameController.h"
#include "world/effects/LootObjectView.h"
#include "world/page/GameWorldHomePageView.h"
#include "world/page/WorldEditorScripts.h"

namespace Characters {

using Domain::Enums::AvatarDirection;

namespace {

// The change between two of the server's figures, which may lie too far apart for 32 bits; held at the
// ends of the range then.
int32_t HpChange(int32_t from, int32_t to) {
    // The subtraction runs in 64 bits: 100 to 70 gives -30, while 2000000000 to -2000000000 gives
    // -4000000000 and is held at INT32_MIN.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{to} - from, INT32_MIN, INT32_MAX));
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would never
    // end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The second of the minute (0 to 59) of the shared clock, the beat every client's monsters walk to.
int SecondOfMinute() {
    auto* world = GameController::Instance();
    const auto now = world ? world->CurentDateTime() : std::chrono::system_clock::now();
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    // The remainder of a negative count is negative in C++, so 60 is added and the remainder taken
    // again: -5 gives -5, then 55, then 55.
    return static_cast<int>(((seconds % 60) + 60) % 60);
}

}  // namespace

void NPCMonsterController::RegisterTemplateType() {
    engine::ComponentFactory::Register<NPCMonsterController>(TemplateTypeName)
        .Field("WalkSpeed", &NPCMonsterController::WalkSpeed)
        .Field("WalkSpeedAggro", &NPCMonsterController::WalkSpeedAggro)
        .Field("_movementSmoothing", &NPCMonsterController::_movementSmoothing)
        .Field("_paddingWithLand", &NPCMonsterController::_paddingWithLand)
        .Field("RigidBody2DOfMonster", &NPCMonsterController::RigidBody2DOfMonster)
        .Field("_hpRectTransform", &NPCMonsterController::_hpRectTransform)
        .Field("_imageHpFill", &NPCMonsterController::_imageHpFill)
        .Field("_textHpView", &NPCMonsterController::_textHpView)
        .Field("_hpTextTemplate", &NPCMonsterController::_hpTextTemplate)
        .Field("_hpGroupTransform", &NPCMonsterController::_hpGroupTransform)
        .Field("_timeForFadeOff", &NPCMonsterController::_timeForFadeOff)
        .Field("_timeForStay", &NPCMonsterController::_timeForStay)
        .Field("_textLv", &NPCMonsterController::_textLv)
        .Field("_paddingLootJumpPosition", &NPCMonsterController::_paddingLootJumpPosition)
        .Field("_spriteRenderers", &NPCMonsterController::_spriteRenderers)
        .Field("_monsterHitAnimator", &NPCMonsterController::_monsterHitAnimator)
        .Field("_monsterAnimator", &NPCMonsterController::_monsterAnimator)
        .Field("_npcMonsterAnimationController", &NPCMonsterController::_npcMonsterAnimationController);
    engine::ComponentFactory::Register<Characters::NPCMonsterAnimationController>(
        Characters::NPCMonsterAnimationController::TemplateTypeName)
        .Field("_haveSkill", &NPCMonsterAnimationController::_haveSkill)
        .Field("_skillSrcPosition", &NPCMonsterAnimationController::_skillSrcPosition)
        .Field("_hpBar", &NPCMonsterAnimationController::_hpBar);
    NPCMonsterSkilHelper::RegisterTemplateType();
    NPCMonsterHpBar::RegisterTemplateType();
}

void NPCMonsterController::Awake() {
    if (!_npcMonsterAnimationController)
        _npcMonsterAnimationController =
            gameObject()->GetComponent<Characters::NPCMonsterAnimationController>();
    if (!RigidBody2DOfMonster) RigidBody2DOfMonster = gameObject()->GetComponent<engine::Rigidbody2D>();
    // Comes after the lookups, so the display component receives a monster whose references are
    // already filled in.
    if (auto* display = gameObject()->GetComponent<NPCMonsterHpBar>()) display->Fill(*this);
}

void NPCMonsterController::Bind(const Domain::NPCMonster::MonsterState& monsterState,
                                WorldEditorScripts* worldEditorScripts) {
    _monsterState = monsterState;
    _worldEditorScripts = worldEditorScripts;
    const auto& monster = monsterState.Monster;

    // A generator of its own: reseeding the shared one would pull every other draw of the scene along.
    _random.InitState(static_cast<uint32_t>(monsterState.UniqueId & 0xffffffffu));
    // Patrol reaches this far to both sides of the spawn point: aggro radius 5 and attack radius 1
    // give 4, so a monster at x 10 walks between 6 and 14.
    const float reach = monster.MobAggroRadius - monster.MobAttackRadius;
    _middlePosition = monsterState.Position.x;
    _startPosition = _middlePosition - reach;
    _endPosition = _middlePosition + reach;
    // Clients agree on both facings because they seed with the same id and draw in the same order,
    // start before end; another draw placed ahead of these would change them.
    _startFaceDirection = _random.Range(0, 2) == 1 ? AvatarDirection::Right : AvatarDirection::Left;
    _endFaceDirection = _random.Range(0, 2) == 1 ? AvatarDirection::Right : AvatarDirection::Left;

    _isShowingHp = false;
    _beginDirection = monsterState.MonsterDirection == AvatarDirection::Left;
    _movingDirection = monsterState.MonsterDirection;
    // Set before UpdateHP compares against it, so a monster bound at 80 of 100 does not float a
    // damage number for the missing 20.
    _currentHp = monsterState.CurrentHp;
    _serverHp = monsterState.CurrentHp;
    UpdateHP(monster.MobMaxHP, monsterState.CurrentHp);

    _monsterMoveType = MonsterMoveType::Paths;
    if (_textLv) _textLv->SetText(monster.MobName);
    transform()->SetLocalPosition(
        {monsterState.Position.x, monsterState.Position.y + _paddingWithLand, -1.5f});

    // Ends the subscription of an earlier Bind, whose handler still carries the clip prefix of
    // that earlier state.
    _monsterStatusDisposable.Dispose();
    // The result is the prefix of the clip names in PlayStatus: a resource string of Mob7 leads to
    // Monster7_Moving and Monster7_Aggro.
    const std::string mobPath = ReplaceAll(monster.MobResourceString, "Mob", "Monster");
    engine::Ref<NPCMonsterController> self(this);
    _monsterStatusDisposable = _monsterStatus.Subscribe([self, mobPath](const MonsterStatusType& status) {
        if (self) self->PlayStatus(status, mobPath);
    });

    _distanceForIdle = monster.MobAttackRadius;

    // A second Bind on a live monster would otherwise leave two loops running, and the server
    // would be asked twice per interval.
    if (_routineForAttack.IsRunning()) StopRoutine(_routineForAttack);
    _routineForAttack = StartRoutine(AttackLoop());
}

void NPCMonsterController::PlayStatus(MonsterStatusType status, const std::string& mobPath) {
    if (!_monsterAnimator) return;
    switch (status) {
        case MonsterStatusType::Moving:
            _monsterAnimator->Play(mobPath + "_Moving");
            break;
        case MonsterStatusType::Aggro:
            _monsterAnimator->Play(mobPath + "_Aggro");
            break;
        case MonsterStatusType::Idle:
            _monsterAnimator->Play("Idle");
            break;
    }
}

void NPCMonsterController::SetAggroStatus(bool isAggro, engine::Transform* followTransform, int64_t aggroId) {
    ++_aggroChanges;
    _userAggroId = static_cast<uint64_t>(aggroId);
    // Needs the old _isAggro, so it stays ahead of the assignment below. It is true just for a
    // change from aggro to peaceful, which sends the monster home.
    _switchAggroToPeaceful = _isAggro && !isAggro;
    _isAggro = isAggro;
    _followTransform = followTransform;
}

// Physics step.

void NPCMonsterController::FixedUpdate() {
    if (!_monsterState) return;
    if (_isAggro)
        DecideAggro();
    else
        DecidePeaceful();
    Move();
}

// Keeps the monster at the edge of its attack radius, measured along x alone. With a radius of 1,
// a distance of 1.5 makes it approach, 0.95 lies in the window from 0.92 to 1 and makes it stand
// and attack, and 0.5 makes it back away until it reaches the window again.
void NPCMonsterController::DecideAggro() {
    double distance = _currentDsitanceWithPlayer;
    if (_followTransform) {
        const float m = transform()->position().x;
        const float p = _followTransform->position().x;
        // _isRerverse still holds the previous step's result here, so a change between approaching
        // and backing away turns the monster one step later.
        if (!_isRerverse)
            _movingDirection = m > p ? AvatarDirection::Left : AvatarDirection::Right;
        else
            _movingDirection = m > p ? AvatarDirection::Right : AvatarDirection::Left;
        _currentDsitanceWithPlayer = std::fabs(m - p);
        distance = _currentDsitanceWithPlayer;
    } else {
        // Without a target nothing is measured, and the window test below works on the last known
        // distance, which is 99 before the first measurement.
        _movingDirection = _monsterState->MonsterDirection;
    }
    // The lower bound in double, so a float radius minus 0.08 does not round into the window.
    const double lower = static_cast<double>(_distanceForIdle) - 0.08;
    if (distance < _distanceForIdle && distance > lower) {
        // The Standing case of Move applies no velocity, so without this the body would keep the
        // speed of its last step.
        StopBody();
        _monsterMoveType = MonsterMoveType::Standing;
        _isRerverse = false;
        _attackNow = true;
        return;
    }
    _attackNow = false;
    _isRerverse = distance < lower;
    _monsterMoveType = MonsterMoveType::Aggro;
    // Move sets no status in its Aggro case, so the chase clip depends on this call.
    SetStatus(MonsterStatusType::Aggro);
}

void NPCMonsterController::DecidePeaceful() {
    _attackNow = false;
    if (!_switchAggroToPeaceful) return;
    // Cleared at once, so the way home is chosen a single time; the ComeBack mode and this
    // direction then last until Move finds the monster near the middle.
    _switchAggroToPeaceful = false;
    _monsterMoveType = MonsterMoveType::ComeBack;
    _movingDirection =
        transform()->position().x > _middlePosition ? AvatarDirection::Left : AvatarDirection::Right;
    SetStatus(MonsterStatusType::Aggro);
}

bool NPCMonsterController::PathLegIsLeft() const {
    // The minute splits into ten legs of six seconds. Second 7 falls in leg 1, which is odd: a
    // monster that began facing left heads for the left end, one that began facing right heads for
    // the right end.
    const bool odd = (SecondOfMinute() / 6) % 2 == 1;
    return odd != !_beginDirection;
}

void NPCMonsterController::Face(AvatarDirection facing) {
    const bool right = facing == AvatarDirection::Right;
    // ApplyVelocity multiplies by this sign, which is why Move calls Face first.
    _direction = right ? 1.0f : -1.0f;
    const engine::Vector3 scale = right ? _rightDirection : _leftDirection;
    transform()->SetLocalScale(scale);
    // The label mirrors with the body, so the same scale again reads it the right way round.
    if (_textLv) _textLv->transform()->SetLocalScale(scale);
}

void NPCMonsterController::ApplyVelocity(float speed) {
    const float dt = engine::Time::fixedDeltaTime();
    // The step length is part of the target speed, so changing the physics rate changes how fast
    // monsters walk: 0.02 s at speed 3 gives 0.02 * 3 * 10 = 0.6.
    _movingVector = {dt * (_direction * speed * 10.0f), 0};
    if (!RigidBody2DOfMonster) return;
    const engine::Vector2 current = RigidBody2DOfMonster->velocity();
    // _velocity is the smoothing's own running state and must survive from step to step. The goal
    // has y 0, so vertical speed is damped away too.
    const engine::Vector3 next = engine::SmoothDamp(engine::Vector3{current.x, current.y, 0},
                                                    engine::Vector3{_movingVector.x, _movingVector.y, 0},
                                                    _velocity, _movementSmoothing, dt);
    RigidBody2DOfMonster->SetVelocity({next.x, next.y});
}

void NPCMonsterController::StopBody() {
    if (RigidBody2DOfMonster) RigidBody2DOfMonster->SetVelocity({0, 0});
}

void NPCMonsterController::Move() {
    // Local x, the space in which Bind placed the monster and from which it derived the patrol
    // ends.
    const float x = transform()->localPosition().x;
    switch (_monsterMoveType) {
        case MonsterMoveType::Standing:
            Face(_movingDirection);
            // _currentPathIsLeft changes in the Paths case alone, so a difference here means the
            // clock has moved on to the next leg and the rest at the patrol end is over.
            if (!_isAggro && PathLegIsLeft() != _currentPathIsLeft) _monsterMoveType = MonsterMoveType::Paths;
            SetStatus(MonsterStatusType::Idle);
            break;
        case MonsterMoveType::Paths: {
            Face(_movingDirection);
            ApplyVelocity(WalkSpeed);
            const bool leg = PathLegIsLeft();
            if (leg != _currentPathIsLeft) {
                // Facing and speed were already applied for this step, so the new direction takes
                // effect in the next one.
                _currentPathIsLeft = leg;
                isEndPosition = !leg;
                const float target = leg ? _startPosition : _endPosition;
                _movingDirection =
                    target < transform()->position().x ? AvatarDirection::Left : AvatarDirection::Right;
            }
            const bool arrived = isEndPosition ? x > _endPosition : x < _startPosition;
            if (arrived) {
                StopBody();
                _monsterMoveType = MonsterMoveType::Standing;
                // Turns the resting monster to the facing drawn in Bind. Leaving here skips the
                // Moving status, and the Standing case sets Idle in the next step.
                _movingDirection = isEndPosition ? _endFaceDirection : _startFaceDirection;
                return;
            }
            SetStatus(MonsterStatusType::Moving);
            break;
        }
        case MonsterMoveType::Aggro:
            Face(_movingDirection);
            ApplyVelocity(WalkSpeedAggro);
            break;
        case MonsterMoveType::ComeBack:
            Face(_movingDirection);
            ApplyVelocity(WalkSpeedAggro);
            // The tolerance of 0.2 to either side keeps a step from jumping over the exact spot: a
            // middle of 10 accepts 9.8 to 10.2. The patrol then picks up the current leg.
            if (IsNearThePosition(x, _middlePosition)) _monsterMoveType = MonsterMoveType::Paths;
            break;
    }
}

// Attack loop.

engine::Routine NPCMonsterController::AttackLoop() {
    while (true) {
        // Checked again after each wait, so a target that leaves the attack window during the
        // interval gets no further request.
        if (!_attackNow) {
            co_await engine::Seconds(kAttackPollSeconds);
            continue;
        }
        auto* world = GameController::Instance();
        const uint64_t own =
            world && world->CurrentUserProfile ? world->CurrentUserProfile->UserUniqueId() : 0;
        // The test for 0 matters because a missing profile also gives 0, and a monster without a
        // target would then look like ours.
        if (_userAggroId != 0 && _userAggroId == own) {
            if (auto* socket = SocketHandler::Instance())
                socket->SendRequestMobAttack(ReturnMobAttackModel());
        }
        // A server interval of 0, below 0 or not a number would ask every frame; the poll step is the floor.
        const double interval =
            _monsterState ? static_cast<double>(_monsterState->Monster.MobAttackInterval) : 0.0;
        co_await engine::Seconds(interval >= kAttackPollSeconds ? interval : kAttackPollSeconds);
    }
}

MobAttackModel NPCMonsterController::ReturnMobAttackModel() const {
    // Takes off the padding that Bind and UpdateMobPosition add, so the server gets a y on its own
    // scale: 2.5 with a padding of 0.5 is sent as 2.
    const engine::Vector3 at = transform()->localPosition();
    return MobAttackModel(
        _monsterState ? _monsterState->UniqueId : 0, 0,
        _movingDirection == AvatarDirection::Left ? AvatarDirection::Left : AvatarDirection::Right,
        engine::Vector3{at.x, at.y - _paddingWithLand, 0}, 0);
}

void NPCMonsterController::OnEnable() {
    // Brings the sprites back to full opacity, which a monster enabled again after DeSpawn needs,
    // as that fades them to 0.
    StartRoutine(FadeInAtEndOfFrame());
}

engine::Routine NPCMonsterController::FadeInAtEndOfFrame() {
    co_await engine::EndOfFrame();
    for (auto& sprite : _spriteRenderers)
        if (sprite) engine::tween::Fade(sprite.Get(), 1.0f, 0.4f).SetLink(sprite.Get());
}

void NPCMonsterController::OnDisable() {
    // Component routines stop with the component; the handle must not look alive on the next bind.
    _routineForAttack = {};
}

void NPCMonsterController::OnDestroy() {
    _monsterStatusDisposable.Dispose();
}

// Hit points.

void NPCMonsterController::UpdateHPToMob(int32_t currentHp) {
    // Stored before drawing because UpdateHP can return early, and CurrentHp has to report the
    // server's figure even while no bar is shown.
    _serverHp = currentHp;
    UpdateHP(_monsterState ? _monsterState->Monster.MobMaxHP : 0, currentHp);
}

void NPCMonsterController::UpdateHP(int32_t maxHp, int32_t currentHp) {
    if (!_hpRectTransform) return;
    engine::GameObject* group = _hpGroupTransform ? _hpGroupTransform->gameObject() : nullptr;
    // Leaves _currentHp untouched while hidden, so losses add up: shown at 100, hidden through 80
    // and 60, then visible at 50, the monster floats a single 50.
    if (_npcMonsterAnimationController && !_npcMonsterAnimationController->IsShowingHp()) {
        if (group) group->SetActive(false);
        return;
    }
    if (group) group->SetActive(true);
    if (_textHpView) _textHpView->SetText(std::to_string(currentHp));
    // The loss is measured against the last shown value, so this block must run before _currentHp
    // is overwritten. A rise in hit points floats no number.
    if (currentHp == 0)
        ShowHpUpdateValue(HpChange(_currentHp, 0), true);
    else if (currentHp < _currentHp)
        ShowHpUpdateValue(HpChange(_currentHp, currentHp), false);
    _currentHp = currentHp;
    // A server maximum of 0 or less would divide by zero: no bar then, as for no hit points.
    float ratio = maxHp > 0 ? static_cast<float>(currentHp) / static_cast<float>(maxHp) : 0.0f;
    // Catches negative hit points, and the negated test would catch a value that is not a number
    // as well.
    if (!(ratio >= 0.0f)) ratio = 0.0f;
    _isShowingHp = ratio != 0.0f;
    // At exactly 0 the bar is not switched here; the callback in ShowHpUpdateValue hides the group
    // after the last number has faded.
    if (currentHp != 0) _hpRectTransform->gameObject()->SetActive(_isShowingHp);
    if (_imageHpFill) {
        _imageHpFill->SetColor({1, 0, 0, 1});
        _imageHpFill->SetFillAmount(std::fmin(ratio, 1.0f));
    }
    if (ratio != 1.0f && _monsterHitAnimator) _monsterHitAnimator->Play("Play");
}

void NPCMonsterController::ShowHpUpdateValue(int32_t hpDiff, bool disableHpGroup) {
    if (!_hpTextTemplate || !_hpGroupTransform) return;
    const float x = engine::Random::Range(-5.0f, 5.0f);
    engine::GameObject* number = engine::pool::Spawn(_hpTextTemplate, _hpGroupTransform.Get(), {x, 8, 0});
    if (!number) return;
    // Must outlast the sequence below. With 0.8 and 0.4 the number returns to the pool after 1.4
    // s, while the sequence takes 0.01 + 0.4 + 0.2 + 0.2 = 0.81 s.
    engine::pool::Despawn(number, _timeForFadeOff + _timeForStay + 0.2f);
    auto* text = number->GetComponentInChildren<engine::ui::Text>(true);
    // Widened before the sign is turned, because the negative of INT32_MIN does not fit into 32
    // bits.
    const int64_t magnitude = hpDiff < 0 ? -static_cast<int64_t>(hpDiff) : hpDiff;
    if (text) {
        // A pooled number can come back as its last use left it, hidden and faded out, so
        // visibility, color and scale are set anew.
        text->gameObject()->SetActive(true);
        text->SetText(std::to_string(magnitude));
        text->SetColor({1, 1, 1, 1});
    }
    number->transform()->SetLocalScale({1, 1, 1});
    const float y = engine::Random::Range(20.0f, 35.0f);
    // The callback runs later, when the text or the group may be gone, so it holds references it
    // can test instead of raw pointers.
    engine::Ref<engine::ui::Text> heldText(text);
    engine::Ref<engine::Transform> group(_hpGroupTransform.Get());
    auto sequence = engine::tween::NewSequence();
    sequence.AppendInterval(0.01f)
        .Append(engine::tween::MoveLocal(number->transform(), {x, y, 0}, _timeForFadeOff * 0.5f)
                    .SetEase(engine::tween::Ease::OutSine))
        .AppendInterval(_timeForStay * 0.5f);
    // Both branches last 0.2 s, so the group is hidden at the same moment with or without a text.
    if (text)
        sequence.Append(engine::tween::Fade(text, 0.0f, 0.2f));
    else
        sequence.AppendInterval(0.2f);
    sequence.AppendCallback([heldText, group, disableHpGroup] {
        if (heldText) heldText->gameObject()->SetActive(false);
        if (disableHpGroup && group) group->gameObject()->SetActive(false);
    });
    sequence.SetLink(number);
}

// Attacks and effects.

void NPCMonsterController::PlayAttackAnimation(const MobAttackModel& mobAttackModel) {
    // The model goes in before the trigger, because the events of the attack clip read their
    // target from it.
    if (_npcMonsterAnimationController) _npcMonsterAnimationController->SetAttackUserId(mobAttackModel);
    if (_monsterAnimator) _monsterAnimator->SetTrigger("Attack");
}

void NPCMonsterController::TriggerSpecAttack() {
    // No model is passed along, so events of this clip work with the one last set.
    if (_monsterAnimator) _monsterAnimator->SetTrigger("SpecAttack");
}

void NPCMonsterController::UpdateMobPosition(engine::Vector2 position, AvatarDirection mobFacing) {
    _movingDirection = mobFacing;
    transform()->SetLocalPosition({position.x, position.y + _paddingWithLand, 0});
    // Turns the body right away; the name label and the sign used for walking follow at the next
    // Face.
    transform()->SetLocalScale(mobFacing == AvatarDirection::Right ? _rightDirection : _leftDirection);
}

void NPCMonsterController::ShowPlayerHitMobEffect() {
    ++_hitEffects;
    auto sequence = engine::tween::NewSequence();
    bool first = true;
    for (auto& sprite : _spriteRenderers) {
        if (!sprite) continue;
        auto rise = engine::tween::MaterialFloat(sprite->material(), "_HitEffectBlend", 0.8f, 0.04f);
        // The first tween opens the sequence and the others join it, so all sprites flash
        // together: up to 0.8 within 0.04 s, held until 0.16 s, then down.
        if (first)
            sequence.Append(rise);
        else
            sequence.Join(rise);
        first = false;
    }
    // Still true when no sprite is present, and then there is nothing to play; the call has been
    // counted all the same.
    if (first) return;
    // Back to 0 over the last 0.04 s, so the flash is gone at 0.20 s.
    for (auto& sprite : _spriteRenderers)
        if (sprite)
            sequence.Insert(0.16f,
                            engine::tween::MaterialFloat(sprite->material(), "_HitEffectBlend", 0.0f, 0.04f));
    sequence.SetLink(this);
}

void NPCMonsterController::DeSpawn() {
    // Plays the exit and sets the flag, but neither destroys the object nor returns it to a pool.
    // The bar vanishes at once, while the sprites take 0.3 s to fade.
    _isDespawning = true;
    if (_hpRectTransform) _hpRectTransform->gameObject()->SetActive(false);
    for (auto& sprite : _spriteRenderers)
        if (sprite) engine::tween::Fade(sprite.Get(), 0.0f, 0.3f).SetLink(sprite.Get());
    engine::tween::MoveY(transform(), _paddingWithLand + 0.2f, 0.3f).SetLink(this);
}

// Drops.

std::pair<AvatarDirection, float> NPCMonsterController::DropFacingAndSide() const {
    if (_followTransform) {
        const bool right = _followTransform->position().x > transform()->position().x;
        // The drop lands on the far side from the player: with the player at x 8 and the monster
        // at x 5 it faces right and appears at 4.8.
        return {right ? AvatarDirection::Right : AvatarDirection::Left, right ? -0.2f : 0.2f};
    }
    return {_movingDirection, _movingDirection == AvatarDirection::Left ? 0.2f : -0.2f};
}

engine::GameObject* NPCMonsterController::SpawnDrop(const engine::Template& lootTemplate, float side,
                                                    GameWorldHomePageView* page) {
    if (!lootTemplate) throw std::runtime_error("no loot template");
    engine::Transform* root = nullptr;
    // The scripts given to Bind win over those of the page; with neither, the drop is spawned
    // without a parent.
    if (_worldEditorScripts)
        root = _worldEditorScripts->ItemRootTransform();
    else if (page && page->WorldEditorScripts)
        root = page->WorldEditorScripts->ItemRootTransform();
    const engine::Vector3 at = transform()->position();
    const float jitter = engine::Random::Range(-0.05f, 0.05f);
    // The padding's x is not used, since the side already sets the horizontal offset; the small
    // random height keeps several drops from lining up exactly.
    return engine::pool::Spawn(lootTemplate,
                               engine::Vector3{at.x + side, at.y + _paddingLootJumpPosition.y + jitter,
                                               at.z + _paddingLootJumpPosition.z},
                               root);
}

void NPCMonsterController::ShowLoot(const engine::Template& lootTemplate, const ::Loot& loot,
                                    GameWorldHomePageView* page, int32_t index, int32_t count) {
    const auto [facing, side] = DropFacingAndSide();
    engine::GameObject* drop = SpawnDrop(lootTemplate, side, page);
    // A failed spawn and a template without the view component both end in the exception below.
    auto* view = drop ? drop->GetComponent<LootObjectView>() : nullptr;
    if (!view) throw std::runtime_error("the loot template has no loot view");
    view->ShowLootSpawn(page, facing, loot, index, count, IsBoss());
}

void NPCMonsterController::ShowTreasure(const engine::Template& lootTemplate, const ::Treasure& treasure,
                                        GameWorldHomePageView* page) {
    // Takes the same path as ShowLoot, but a treasure comes alone, so no index or count is handed
    // to the view.
    const auto [facing, side] = DropFacingAndSide();
    engine::GameObject* drop = SpawnDrop(lootTemplate, side, page);
    auto* view = drop ? drop->GetComponent<LootObjectView>() : nullptr;
    if (!view) throw std::runtime_error("the loot template has no loot view");
    view->ShowTreasureSpawn(page, facing, treasure, IsBoss());
}

}  // namespace Characters
