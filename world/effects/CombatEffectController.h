#pragma once
// The fight effects monsters call for: the laser beam, the red fire and poison shots, and the boss's
// camera shake. The effect templates are wired in the scene; a missing one plays nothing.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "foundation/SceneSingleton.h"

class CombatEffectController : public SceneSingleton<CombatEffectController> {
public:
    static constexpr std::string_view FullName = "World.CombatEffectController";
    // How long a laser object stays before it is destroyed, whatever its beam does.
    static constexpr float kLaserLifetime = 5;
    static constexpr float kShotLifetime = 2;

    engine::Template LaserTemplate;
    engine::Template RedFireTemplate;
    engine::Template PoisonTemplate;
    // Shaken by the boss; the world's play camera when none is set.
    engine::Ref<engine::Transform> ShakeTarget;

    // A beam from `src` to `dir`; the object goes after kLaserLifetime seconds.
    engine::GameObject* PlaySkillLaser(engine::Transform* src, engine::Transform* dir);
    // A shot from `at` flying left or right.
    engine::GameObject* ShowRedFireMobToAvatar(engine::Vector3 at, bool left);
    engine::GameObject* ShowPosionMobToAvatar(engine::Vector3 at, bool left);
    void SkakingScreen();

private:
    engine::GameObject* Shot(const engine::Template& shot, engine::Vector3 at, bool left);
};
