/*
 * Creates the visible effects of fights and shakes the screen. Player skills pass through Shoot,
 * which picks the landing point and the firing mode, and end in Launch, as the monsters' shots do;
 * heals and gas are spawned for a fixed time instead. Effects are chosen by their position in the
 * template lists, and a position past the end shows nothing. A critical hit runs as one timed
 * sequence that starts the half shake on its way. In the test scene typed letters are queued by a
 * subscription and carried out in Update.
 */
#include "world/effects/CombatEffectController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "characters/NPCMonsterSkilHelper.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/KeyboardInput.h"
#include "engine/ui/Text.h"
#include "net/SocketHandler.h"
#include "shell/SpriteLoader.h"
#include "world/GameController.h"
#include "world/RegionCamera.h"
#include "world/WorldTexts.h"
#include "world/effects/EffectCameraController.h"

namespace {

// 180 divided by pi: atan2 answers in radians, while SetRotationZ is given degrees.
constexpr float kRadiansToDegrees = 57.29577951308232f;

// Draws points from the cube around the sphere until one falls inside, which spreads them evenly
// over the volume. (0.9, 0.9, 0) has a squared length of 1.62 and is drawn again; (0.5, 0.5, 0.5)
// has 0.75 and is kept. About half of the draws succeed, so the loop is short.
engine::Vector3 InsideUnitSphere() {
    for (;;) {
        const engine::Vector3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                                engine::Random::Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

// The pointer leads into the list itself and holds only until the list changes. Null stands for an
// index past the end, so callers need no size check of their own.
template <class T>
const T* At(const std::vector<T>& list, size_t index) {
    return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

void CombatEffectController::RegisterTemplateType() {
    // Registers the two particle helpers along with the controller, so one call makes all three
    // known to templates.
    OnDespawnOnLoad::RegisterTemplateType();
    ParticlesSystemController::RegisterTemplateType();
    engine::ComponentFactory::Register<CombatEffectController>(TemplateTypeName)
        .Field("_gas", &CombatEffectController::_gas)
        .Field("_laser", &CombatEffectController::_laser)
        .Field("_projectiles", &CombatEffectController::_projectiles)
        .Field("_mobSkill", &CombatEffectController::_mobSkill)
        .Field("_heals", &CombatEffectController::_heals)
        .Field("_projectilesName", &CombatEffectController::_projectilesName)
        .Field("_healsName", &CombatEffectController::_healsName)
        .Field("_speedDown", &CombatEffectController::_speedDown)
        .Field("_speedForward", &CombatEffectController::_speedForward)
        .Field("_speedForPosionSkill", &CombatEffectController::_speedForPosionSkill)
        .Field("_offsetYForSky", &CombatEffectController::_offsetYForSky)
        .Field("_offsetYForAvatar", &CombatEffectController::_offsetYForAvatar)
        .Field("_offsetXMin", &CombatEffectController::_offsetXMin)
        .Field("_offsetXMax", &CombatEffectController::_offsetXMax)
        .Field("_destXForFixPosition", &CombatEffectController::_destXForFixPosition)
        .Field("_offsetXForFixPosition", &CombatEffectController::_offsetXForFixPosition)
        .Field("_isTestScene", &CombatEffectController::_isTestScene)
        .Field("_isAvatarEffect", &CombatEffectController::_isAvatarEffect)
        .Field("_textEffectName", &CombatEffectController::_textEffectName)
        .Field("_textEffectMode", &CombatEffectController::_textEffectMode)
        .Field("_offSetBossEvilTree", &CombatEffectController::_offSetBossEvilTree)
        .Field("_offSetPositionHornet", &CombatEffectController::_offSetPositionHornet)
        .Field("_curveShaking", &CombatEffectController::_curveShaking)
        .Field("_durationShaking", &CombatEffectController::_durationShaking)
        .Field("CameraObject", &CombatEffectController::CameraObject)
        .Field("_destOffset", &CombatEffectController::_destOffset)
        .Field("_srcOffset", &CombatEffectController::_srcOffset)
        .Field("_strShakingText", &CombatEffectController::_strShakingText)
        .Field("_durationHalfSecondShaking", &CombatEffectController::_durationHalfSecondShaking);
}

// ---- monster attacks

void CombatEffectController::ShowPosionMobToAvatar(engine::Vector3 mobPosition, bool isLeft) {
    // The order of _mobSkill matters: entry 0 is this shot and entry 1 the red fire.
    ShowMobProjectile(0, _offSetPositionHornet, mobPosition, isLeft);
}

void CombatEffectController::ShowRedFireMobToAvatar(engine::Vector3 mobPosition, bool isLeft) {
    ShowMobProjectile(1, _offSetBossEvilTree, mobPosition, isLeft);
}

// The offset is written for a shot to the left, and a shot to the right mirrors its x. With an
// offset x of -0.5 and the monster at 3, the left shot starts at 2.5 and looks at 2.45; the right
// one starts at 3.5 and looks at 3.55.
void CombatEffectController::ShowMobProjectile(size_t skill, engine::Vector2 offset,
                                               engine::Vector3 mobPosition, bool isLeft) {
    const engine::Template* templ = At(_mobSkill, skill);
    if (!templ) return;
    const engine::Vector3 at{isLeft ? mobPosition.x + offset.x : mobPosition.x - offset.x,
                             mobPosition.y + offset.y, mobPosition.z};
    // A hair to the target's side, so the shot flies level.
    const engine::Vector3 lookAt{isLeft ? at.x - 0.05f : at.x + 0.05f, at.y, at.z};
    // Launch normalises the direction, so the distance of 0.05 decides only the side and has no
    // effect on the force.
    Launch(*templ, at, lookAt, _speedForPosionSkill);
}

void CombatEffectController::PlaySkillLaser(engine::Transform* src, engine::Transform* dir) {
    const engine::Template* templ = At(_laser, 0);
    if (!templ || !*templ || !scene()) return;
    // The beam is made at the origin because its ends come from the two transforms, which the
    // helper gets before its shoot animation starts.
    engine::GameObject* laser = scene()->Instantiate(*templ, engine::Vector3{0, 0, 0});
    if (!laser) return;
    if (auto* helper = laser->GetComponent<Characters::NPCMonsterSkilHelper>()) {
        helper->beamScrPosition = src;
        helper->beamDirPosition = dir;
        helper->PlayShootAnimation();
    }
    // Real seconds: the beam ends on time even while the game is slowed.
    engine::tween::DelayedCall(
        LASER_LIFETIME,
        [laser = engine::Ref<engine::GameObject>(laser)] {
            // The delayed call is not linked to the beam, which may be gone by the time it fires.
            if (laser) engine::Object::Destroy(laser.Get());
        },
        /*ignoreTimeScale=*/true);
}

void CombatEffectController::SkakingScreen() {
    StartRoutine(Shaking());
}

float CombatEffectController::CurveShaking(float t) const {
    if (_curveShaking.empty()) return 0;
    if (t <= _curveShaking.front().x) return _curveShaking.front().y;
    for (size_t i = 1; i < _curveShaking.size(); ++i) {
        const engine::Vector2 a = _curveShaking[i - 1], b = _curveShaking[i];
        if (t <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
    }
    return _curveShaking.back().y;
}

engine::Routine CombatEffectController::Shaking() {
    return ShakeFor(_durationShaking);
}

engine::Routine CombatEffectController::ShakingHalfSeconds() {
    return ShakeFor(_durationHalfSecondShaking);
}

// Picks a new random offset in each frame, scaled by the curve, until the given seconds have
// passed. The offset goes either into ShakeOffset or straight onto the camera object, and both
// ways end by taking it back.
engine::Routine CombatEffectController::ShakeFor(float seconds) {
    // Only where the region camera places this very camera object; elsewhere the object itself moves.
    if (ShakenRegionCamera && CameraObject && ShakenRegionCamera->cam &&
        ShakenRegionCamera->cam->gameObject() == CameraObject.Get()) {
        float elapsed = 0;
        while (elapsed < seconds) {
            elapsed += engine::Time::deltaTime();
            // A full length of zero or less reads the curve at 1 instead of dividing by zero.
            const float amplitude = CurveShaking(_durationShaking > 0 ? elapsed / _durationShaking : 1);
            ShakeOffset = InsideUnitSphere() * amplitude;
            co_await engine::NextFrame();
        }
        // Without this the last random offset would stay on after the shake.
        ShakeOffset = {0, 0, 0};
        co_return;
    }
    // A reference of its own keeps the shake on the same object if CameraObject is set to another
    // one meanwhile. It is tested again in each frame, since the object can be destroyed during
    // the wait.
    const engine::Ref<engine::GameObject> shaken = CameraObject;
    if (!shaken) co_return;
    // Each frame's offset is added to this position and not to the last one, so the object does
    // not wander off and can be put back exactly.
    const engine::Vector3 start = shaken->transform()->position();
    float elapsed = 0;
    while (elapsed < seconds) {
        elapsed += engine::Time::deltaTime();
        // Sampled against the full length, so the half shake plays the curve's first half.
        const float amplitude = CurveShaking(_durationShaking > 0 ? elapsed / _durationShaking : 1);
        if (!shaken) co_return;
        shaken->transform()->SetPosition(start + InsideUnitSphere() * amplitude);
        co_await engine::NextFrame();
    }
    if (shaken) shaken->transform()->SetPosition(start);
}

// ---- critical hit

void CombatEffectController::SendBossHit(std::string_view type) {
    auto* socket = SocketHandler::Instance();
    if (!socket) return;
    // The double braces build a JSON object with the single key TypeResponse, not an array.
    socket->SendDebugRequest(nlohmann::json{{"TypeResponse", std::string(type)}}.dump(), /*toRoom=*/true);
}

// Both messages are arranged before the template is looked up, so the room hears of the hit even
// when no effect can be shown. The source's position is read once: the effect stays where the hit
// fell and does not follow a moving character. A null source sends nothing.
void CombatEffectController::PlayCritEffect(engine::Transform* src) {
    if (!src) return;
    const engine::Vector3 p = src->position();
    SendBossHit(HIT_BY_BOSS);
    // Sent whatever happens in between: the others' avatars must recover.
    engine::tween::DelayedCall(
        END_HIT_BY_BOSS_DELAY, [] { SendBossHit(END_HIT_BY_BOSS); }, /*ignoreTimeScale=*/true);

    GameController* world = GameController::Instance();
    // CRIT_EFFECT_TEMPLATE is an index, so the list must be longer than its value.
    if (!world || world->ParticleSystemObjectTemplates.size() <= CRIT_EFFECT_TEMPLATE) return;
    const engine::Template& templ = world->ParticleSystemObjectTemplates[CRIT_EFFECT_TEMPLATE];
    if (!templ) return;
    engine::GameObject* effect = engine::pool::Spawn(templ, p + _srcOffset, nullptr);
    if (!effect) return;
    engine::Transform* moved = effect->transform();
    // A pooled effect can come back with the turn, scale and colour of its last showing, so all
    // three are set anew. Alpha 0 keeps it unseen until the fade-in.
    moved->SetRotationZ(0);
    moved->SetLocalScale({1, 1, 1});
    engine::SpriteRenderer* sprite = effect->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (sprite) sprite->SetColor({1, 1, 1, 0});
    // The sequence below has its last step at 1.85 seconds; a lifetime shorter than that would cut
    // it off.
    engine::pool::Despawn(effect, CRIT_EFFECT_LIFETIME);

    // The sequence is linked to the effect and not to this controller, so the controller may be
    // gone when the callback at 0.5 seconds runs.
    const engine::Ref<CombatEffectController> self(this);
    const engine::Ref<engine::GameObject> shown(effect);
    // The times are seconds from the start: shake from 0 to 0.25, fade in until 0.5, then the
    // screen shake and the blink, the move from 1.0 to 1.35, fade out from 1.6 to 1.85, and hidden
    // after that. Inserted steps keep their own times, so a changed duration does not push the
    // later ones back.
    auto sequence = engine::tween::NewSequence();
    sequence.Insert(0, engine::tween::ShakePosition(moved, 0.25f, _strShakingText, 10, 90, true));
    if (sprite) {
        sequence.Insert(0.25f,
                        engine::tween::Fade(static_cast<engine::tween::IColorTarget*>(sprite), 1, 0.25f));
    }
    sequence.InsertCallback(0.5f, [self] {
        if (!self) return;
        self->StartRoutine(self->ShakingHalfSeconds());
        GameController* controller = GameController::Instance();
        if (controller && controller->EffectCameraController)
            controller->EffectCameraController->StartRoutine(
                controller->EffectCameraController->ShowBlinkCritical());
    });
    // The effect was spawned without a parent, so its local position is its world position and p
    // can be used as it is.
    sequence.Insert(
        1.0f,
        engine::tween::MoveLocal(moved, p + _destOffset, 0.35f).SetEase(engine::tween::Ease::InOutSine));
    if (sprite) {
        sequence.Insert(1.6f,
                        engine::tween::Fade(static_cast<engine::tween::IColorTarget*>(sprite), 0, 0.25f));
    }
    sequence.InsertCallback(1.85f, [shown] {
        if (shown) shown->SetActive(false);
    });
    sequence.SetLink(effect);
}

void CombatEffectController::PlayCritEffectText() {
    GameController* world = GameController::Instance();
    if (world && world->UserCharacterController) PlayCritEffect(world->UserCharacterController->transform());
}

// ---- player skills

void CombatEffectController::SkillFireball(int skillLV) {
    // d is the middle landing point relative to the base and s the distance to the side ones: with
    // d = 3 and s = 1, shots land at 3, 4 and 2. Levels outside 1 to 10 fire nothing.
    const float d = _destXForFixPosition;
    const float s = _offsetXForFixPosition;
    if (skillLV >= 1 && skillLV <= 3) {
        ShowLabel(_textEffectName, WorldTexts::combat.fireballLow);
        CallProjectile(Projectile::DumbDumb, true, d);
        // With the shot fired just before, these make nine in three rounds of middle, far and
        // near. For d = 3 and s = 1 they land at 3, 4, 2, 3, 4, 2, 3, 4, 2, the last one eight
        // intervals after the first.
        const float offsets[] = {d + s, d - s, d, d + s, d - s, d, d + s, d - s};
        const engine::Ref<CombatEffectController> self(this);
        for (size_t i = 0; i < std::size(offsets); ++i) {
            // The offset is captured by value because the array is gone when the call fires. The
            // link and the test of self keep a destroyed controller from shooting.
            engine::tween::DelayedCall(FIREBALL_INTERVAL * static_cast<float>(i + 1), [self,
                                                                                       offset = offsets[i]] {
                if (self) self->CallProjectile(Projectile::DumbDumb, true, offset);
            }).SetLink(this);
        }
    } else if (skillLV >= 4 && skillLV <= 6) {
        ShowLabel(_textEffectName, WorldTexts::combat.fireballMid);
        for (float offset : {d, d + s, d - s}) CallProjectile(Projectile::Fireball, true, offset);
    } else if (skillLV >= 7 && skillLV <= 9) {
        ShowLabel(_textEffectName, WorldTexts::combat.fireballHigh);
        for (float offset : {d, d + s, d - s}) CallProjectile(Projectile::BigFireball, true, offset);
    } else if (skillLV == 10) {
        ShowLabel(_textEffectName, WorldTexts::combat.fireballMax);
        CallProjectile(Projectile::Nuke, true, d);
        CallProjectile(Projectile::BigFireball, true, d + s);
        CallProjectile(Projectile::BigFireball, true, d - s);
    }
}

void CombatEffectController::CallProjectile(Projectile projectile, bool fixPosition, float fixOffsetX) {
    // The enum's value is the list index, so the order of Projectile has to match both
    // _projectiles and _projectilesName.
    Shoot(static_cast<size_t>(projectile), fixPosition, fixOffsetX);
}

engine::Vector3 CombatEffectController::BasePoint() const {
    // The controller's own place serves in the test scene, and also in a room as long as there is
    // no player character.
    engine::Vector3 base = transform()->position();
    if (!_isTestScene) {
        GameController* world = GameController::Instance();
        if (world && world->UserCharacterController)
            base = world->UserCharacterController->transform()->position();
    }
    // Heights count from the ground line at 0, whatever height the character stands at, so sky
    // shots start equally high and shots aim at y = 0.
    base.y = 0;
    return base;
}

void CombatEffectController::Shoot(size_t index, bool fixPosition, float fixOffsetX) {
    const engine::Vector3 base = BasePoint();
    if (const std::string* name = At(_projectilesName, index)) ShowLabel(_textEffectName, *name);
    // x is the landing point in both firing modes. With the base at 5, a fixed offset of 2 lands
    // at 7; without a fixed position the offset is drawn between _offsetXMin and _offsetXMax.
    const float x = base.x + (fixPosition ? fixOffsetX : engine::Random::Range(_offsetXMin, _offsetXMax));
    if (_isAvatarEffect)
        ShowEffectAvatar(index, x, base);
    else
        ShowEffect(index, x, base);
}

void CombatEffectController::ShowEffect(size_t index, float x, engine::Vector3 base) {
    const engine::Template* templ = At(_projectiles, index);
    if (!templ) return;
    // Start and target share x, so the shot falls straight down.
    Launch(*templ, {x, base.y + _offsetYForSky, base.z}, {x, base.y, base.z}, _speedDown);
}

void CombatEffectController::ShowEffectAvatar(size_t index, float x, engine::Vector3 base) {
    const engine::Template* templ = At(_projectiles, index);
    if (!templ) return;
    // Starts above the base and slants down to the landing point. With a height of 1 and a landing
    // point 3 to the right the direction is (3, -1), a turn of about -18 degrees.
    Launch(*templ, {base.x, base.y + _offsetYForAvatar, base.z}, {x, base.y, base.z}, _speedForward);
}

// Creates the shot, turns it towards lookAt and pushes it once. The force does not depend on the
// distance, since the direction is brought to length 1. A target straight below gives -90 degrees,
// one to the left 180. No lifetime is set here, unlike in SpawnForAWhile, and the result is null
// when nothing could be made.
engine::GameObject* CombatEffectController::Launch(const engine::Template& templ, engine::Vector3 at,
                                                   engine::Vector3 lookAt, float force) {
    if (!templ || !scene()) return nullptr;
    engine::GameObject* shot = scene()->Instantiate(templ, at);
    if (!shot) return nullptr;
    engine::Vector2 way{lookAt.x - at.x, lookAt.y - at.y};
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    // With start and target in one place there is no direction to divide out; the shot stays
    // unturned and unpushed.
    if (length <= 0) return shot;
    way = {way.x / length, way.y / length};
    // The shot's forward is its +x, turned about z towards the point it looks at.
    shot->transform()->SetRotationZ(std::atan2(way.y, way.x) * kRadiansToDegrees);
    if (auto* body = shot->GetComponent<engine::Rigidbody2D>())
        body->AddForce({way.x * force, way.y * force});
    return shot;
}

engine::GameObject* CombatEffectController::SpawnForAWhile(const engine::Template& templ,
                                                           engine::Vector3 at) {
    if (!templ || !scene()) return nullptr;
    engine::GameObject* made = scene()->Instantiate(templ, at);
    if (made) engine::Object::Destroy(made, SPAWNED_EFFECT_LIFETIME);
    return made;
}

// Names and templates are looked up separately, so a heal without a name still shows. Entries 0 to
// 3 belong to the four heal methods that follow, in their order.
void CombatEffectController::ShowHeal(size_t index) {
    if (const std::string* name = At(_healsName, index)) ShowLabel(_textEffectName, *name);
    if (const engine::Template* templ = At(_heals, index)) SpawnForAWhile(*templ, BasePoint());
}

void CombatEffectController::CallHealLV_1_Effect() {
    ShowHeal(0);
}
void CombatEffectController::CallHealLV_2_Effect() {
    ShowHeal(1);
}
void CombatEffectController::CallHealSpaceLV_1_Effect() {
    ShowHeal(2);
}
void CombatEffectController::CallHealSpaceLV_2_Effect() {
    ShowHeal(3);
}

void CombatEffectController::CallGasLV_1_Effect() {
    if (const engine::Template* templ = At(_gas, 0)) SpawnForAWhile(*templ, BasePoint());
}

// Does nothing outside the test scene, so the skills can call it without asking where they run.
void CombatEffectController::ShowLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (!_isTestScene || !label) return;
    label->SetText(text);
    // The text is cleared after LABEL_SECONDS; the link drops the call if the label goes first.
    engine::tween::DelayedCall(LABEL_SECONDS, [label] {
        if (label) label->SetText("");
    }).SetLink(label.Get());
}

// ---- test-scene tester

void CombatEffectController::Start() {
    if (!_isTestScene) return;
    // Typed letters are the tester's keys; the frame loop acts on them.
    _keys = engine::ui::KeyboardInput::TextInputs().Subscribe([this](const std::string& typed) {
        // Upper case makes both cases of a letter count as the same key. The cast is needed
        // because toupper is undefined for negative char values.
        for (char c : typed)
            _keysPressed.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    });
    // Ends the subscription with this component, whose pointer the callback holds.
    _keys.AddTo(this);
}

void CombatEffectController::Update() {
    if (_keysPressed.empty()) return;
    std::vector<char> keys;
    // Swapping empties the queue before any key is acted on, so a key that arrives meanwhile waits
    // for the next frame and does not disturb the loop.
    keys.swap(_keysPressed);
    if (!_isTestScene) return;
    for (char key : keys) PressTesterKey(key);
}

// For shots and heals the letter's place in its string is the list index: D is projectile 0, G is
// 2 and L is 6, while T is heal 2. Changing the order of either string or list changes what a key
// shows. Unknown keys are ignored.
void CombatEffectController::PressTesterKey(char key) {
    static constexpr std::string_view kShots = "DFGHJKL";
    static constexpr std::string_view kHeals = "ERTY";
    // The mode stays switched for later shots, including those of the fireball keys.
    if (key == 'C') {
        _isAvatarEffect = !_isAvatarEffect;
        ShowLabel(_textEffectMode,
                  _isAvatarEffect ? WorldTexts::combat.fireFromAvatar : WorldTexts::combat.dropFromSky);
        return;
    }
    if (key == 'Q' || key == 'W') {
        ShowPosionMobToAvatar(BasePoint(), key == 'Q');
        return;
    }
    if (auto shot = kShots.find(key); shot != std::string_view::npos) {
        // Tester shots land at a random x; the last argument is unused without a fixed position.
        Shoot(shot, false, 0);
        return;
    }
    if (auto heal = kHeals.find(key); heal != std::string_view::npos) {
        ShowHeal(heal);
        return;
    }
    // One key for each fireball tier, with a level that falls into it: 1, 4, 8 and 10.
    switch (key) {
        case 'V':
            SkillFireball(1);
            break;
        case 'B':
            SkillFireball(4);
            break;
        case 'N':
            SkillFireball(8);
            break;
        case 'M':
            SkillFireball(10);
            break;
        default:
            break;
    }
}

// ---- the puff of smoke and the particle helpers

void EffectController::ShowPoofSmokeEffectOnAvatar(engine::Transform* parentTransform) {
    if (!parentTransform) return;
    const engine::Template templ = SpriteLoader::Instance().LoadEffect(POOF_SMOKE_EFFECT_STRING);
    if (!templ) return;
    // A child at a local offset, so the puff shows on the character wherever this controller stands.
    engine::GameObject* puff = engine::pool::Spawn(templ, parentTransform, VECTOR_EFFECT_AVATAR_OFFSET);
    if (!puff) return;
    // A puff taken from the pool may still carry the turn of its last use.
    puff->transform()->SetRotationZ(0);
    engine::pool::Despawn(puff, POOF_SMOKE_SECONDS);
}

void OnDespawnOnLoad::RegisterTemplateType() {
    engine::ComponentFactory::Register<OnDespawnOnLoad>(TemplateTypeName)
        .Field("_particleSystemEffect", &OnDespawnOnLoad::_particleSystemEffect);
}

void OnDespawnOnLoad::OnEnable() {
    // Runs at each enable and not just the first, so an effect that is switched on again plays its
    // particles again.
    if (_particleSystemEffect) _particleSystemEffect->Play();
}

void ParticlesSystemController::RegisterTemplateType() {
    engine::ComponentFactory::Register<ParticlesSystemController>(TemplateTypeName)
        .Field("_particleSystem", &ParticlesSystemController::_particleSystem);
}

void ParticlesSystemController::Play() {
    // Unlike the component above, this one starts its particles only when told to.
    if (_particleSystem) _particleSystem->Play();
}
