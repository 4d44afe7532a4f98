#pragma once
// The fights' visuals: monster projectiles and the laser, the screen shakes, the critical hit (which also
// tells the room its boss hit), the player-skill shots and heals with their test-scene key tester; the
// puff of smoke on a character that changes into a boat or onto a mount; and the two small helpers of
// pooled effects that start their particles.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "foundation/SceneSingleton.h"

class RegionCamera;

namespace engine::ui {
class Text;
}

class GameController;

class CombatEffectController : public engine::Cloneable<CombatEffectController> {
public:
    static constexpr const char* TemplateTypeName = "CombatEffectController";
    static void RegisterTemplateType();

    // The room messages of a critical hit.
    static constexpr std::string_view HIT_BY_BOSS = "HitByBoss";
    static constexpr std::string_view END_HIT_BY_BOSS = "EndHitByBoss";
    static constexpr float END_HIT_BY_BOSS_DELAY = 4;
    static constexpr float LASER_LIFETIME = 5;
    static constexpr float SPAWNED_EFFECT_LIFETIME = 5;
    static constexpr float CRIT_EFFECT_LIFETIME = 3;
    static constexpr float LABEL_SECONDS = 2;
    static constexpr float FIREBALL_INTERVAL = 0.15f;
    // Index of the critical-hit effect among the world controller's particle templates.
    static constexpr size_t CRIT_EFFECT_TEMPLATE = 2;

    std::vector<engine::Template> _gas;
    std::vector<engine::Template> _laser;
    std::vector<engine::Template> _projectiles;
    std::vector<engine::Template> _mobSkill;
    std::vector<engine::Template> _heals;
    std::vector<std::string> _projectilesName;
    std::vector<std::string> _healsName;
    float _speedDown = 1000;
    float _speedForward = 1000;
    float _speedForPosionSkill = 300;
    float _offsetYForSky = 4;
    float _offsetYForAvatar = 1.2f;
    float _offsetXMin = 0.7f;
    float _offsetXMax = 1.2f;
    float _destXForFixPosition = 0.8f;
    float _offsetXForFixPosition = 0.2f;
    bool _isTestScene = false;
    bool _isAvatarEffect = false;
    engine::Ref<engine::ui::Text> _textEffectName;
    engine::Ref<engine::ui::Text> _textEffectMode;
    engine::Vector2 _offSetBossEvilTree;
    engine::Vector2 _offSetPositionHornet;
    // Amplitude (world units) over normalised time: (time, amplitude) keys, straight lines between them.
    std::vector<engine::Vector2> _curveShaking{{0, 0.12f}, {0.5f, 0.08f}, {1, 0}};
    float _durationShaking = 1;
    engine::Ref<engine::GameObject> CameraObject;
    // The region camera that places CameraObject every frame, when the scene has one: the shake is then
    // an offset it adds after its own placement (ShakeOffset), which would otherwise undo the shake.
    engine::Ref<RegionCamera> ShakenRegionCamera;
    engine::Vector3 ShakeOffset{0, 0, 0};
    // What the region camera added last frame, taken off before it places the camera again.
    engine::Vector3 ShakeAppliedByCamera{0, 0, 0};
    engine::Vector3 _destOffset{0, 0.9f, 0};
    engine::Vector3 _srcOffset{0, 0.5f, 0};
    float _strShakingText = 0.1f;
    float _durationHalfSecondShaking = 0.5f;

    // Monster attacks.
    void ShowPosionMobToAvatar(engine::Vector3 mobPosition, bool isLeft);
    void ShowRedFireMobToAvatar(engine::Vector3 mobPosition, bool isLeft);
    void PlaySkillLaser(engine::Transform* src, engine::Transform* dir);
    void SkakingScreen();
    engine::Routine Shaking();
    engine::Routine ShakingHalfSeconds();

    // Critical hit.
    void PlayCritEffect(engine::Transform* src);
    void PlayCritEffectText();

    // Player skills.
    void SkillFireball(int skillLV);
    // The projectiles, by their index among the templates.
    enum class Projectile : size_t { DumbDumb, Fireball, BigFireball, Cluster, FatMissile, Nuke, Rocket };
    // Fired at `fixOffsetX` from the base point, or at a random offset.
    void CallProjectile(Projectile projectile, bool fixPosition = false, float fixOffsetX = 0);
    void CallHealLV_1_Effect();
    void CallHealLV_2_Effect();
    void CallHealSpaceLV_1_Effect();
    void CallHealSpaceLV_2_Effect();
    void CallGasLV_1_Effect();

    // The shake amplitude at normalised time t.
    float CurveShaking(float t) const;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowMobProjectile(size_t skill, engine::Vector2 offset, engine::Vector3 mobPosition, bool isLeft);
    void Shoot(size_t index, bool fixPosition, float fixOffsetX);
    // Sky mode: dropped from above the aimed point; avatar mode: fired from above the base point.
    void ShowEffect(size_t index, float x, engine::Vector3 base);
    void ShowEffectAvatar(size_t index, float x, engine::Vector3 base);
    void ShowHeal(size_t index);
    engine::Routine ShakeFor(float seconds);
    // Where the player's shots and heals start: the own avatar (this object in the test scene), on y 0.
    engine::Vector3 BasePoint() const;
    // Made at `at`, turned to face `lookAt` and pushed once along that way.
    engine::GameObject* Launch(const engine::Template& templ, engine::Vector3 at, engine::Vector3 lookAt,
                               float force);
    engine::GameObject* SpawnForAWhile(const engine::Template& templ, engine::Vector3 at);
    void ShowLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text);
    static void SendBossHit(std::string_view type);
    void PressTesterKey(char key);

    std::vector<char> _keysPressed;
    engine::rx::Disposable _keys;
};

// The puff of smoke on a character that changes into a boat or onto a mount.
class EffectController : public SceneSingleton<EffectController> {
public:
    static constexpr std::string_view FullName = "EffectController";
    static constexpr std::string_view POOF_SMOKE_EFFECT_STRING = "PoofSmokeEffect";
    static constexpr float POOF_SMOKE_SECONDS = 1.5f;
    // Where on the character the puff shows, in the character's own units.
    engine::Vector3 VECTOR_EFFECT_AVATAR_OFFSET{0, 0.07f, 0};

    void ShowPoofSmokeEffectOnAvatar(engine::Transform* parentTransform);
};

// Restarts its effect's particles each time the pool hands the object out.
class OnDespawnOnLoad : public engine::Cloneable<OnDespawnOnLoad> {
public:
    static constexpr const char* TemplateTypeName = "OnDespawnOnLoad";
    static void RegisterTemplateType();

    engine::Ref<engine::ParticleSystem> _particleSystemEffect;

protected:
    void OnEnable() override;
};

// Starts its particles when a scene or animation event asks.
class ParticlesSystemController : public engine::Cloneable<ParticlesSystemController> {
public:
    static constexpr const char* TemplateTypeName = "ParticlesSystemController";
    static void RegisterTemplateType();

    engine::Ref<engine::ParticleSystem> _particleSystem;

    void Play();
};

namespace engine {
class Scene;
}

// The scene's controller with its templates, handed to the world controller.
CombatEffectController* BuildCombatEffects(engine::Scene& scene, GameController& world);
