// The shell scene's combat effects: one controller with its templates, which draw their pictures from the
// content bundle "effect/combat" when they are made, and the critical-hit effect among the world
// controller's pooled effects.

#include <string>

#include "characters/NPCMonsterSkilHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/ContentBundleManager.h"
#include "world/GameController.h"
#include "world/effects/CombatEffectController.h"
#include "world/hud/DetroyAfterView.h"

namespace {

constexpr std::string_view kBundle = "effect/combat";
// In front of the room's people and monsters.
constexpr int kEffectOrder = 500;

void Picture(engine::GameObject& root, std::string_view picture) {
    auto* renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingOrder(kEffectOrder);
    renderer->SetSprite(ContentBundleManager::LoadSpriteFromContentBundle(kBundle, picture));
}

// A picture that lives `seconds`.
engine::Template Still(std::string picture, float seconds) {
    return engine::Template(picture, [picture, seconds](engine::GameObject& root) {
        Picture(root, picture);
        if (seconds > 0) root.AddComponent<DetroyAfterView>()->_destroyAfterSeconds = seconds;
    });
}

// A shot the controller pushes once; it flies straight, without gravity, until its time is up.
engine::Template Shot(std::string picture, float seconds) {
    return engine::Template(picture, [picture, seconds](engine::GameObject& root) {
        Picture(root, picture);
        auto* body = root.AddComponent<engine::Rigidbody2D>();
        body->gravityScale = 0;
        root.AddComponent<DetroyAfterView>()->_destroyAfterSeconds = seconds;
    });
}

}  // namespace

CombatEffectController* BuildCombatEffects(engine::Scene& scene, GameController& world) {
    auto* object = scene.CreateObject("CombatEffectController");
    auto* combat = object->AddComponent<CombatEffectController>();
    for (const char* name : {"Shot_DumbDumb", "Shot_Fireball", "Shot_BigFireball", "Shot_Cluster",
                             "Shot_FatMissile", "Shot_Nuke", "Shot_Rocket"}) {
        combat->_projectiles.push_back(Shot(name, 1.5f));
        combat->_projectilesName.emplace_back(name + 5);
    }
    combat->_mobSkill = {Shot("Mob_Poison", 2), Shot("Mob_RedFire", 2)};
    combat->_offSetPositionHornet = {0.15f, 0.1f};
    combat->_offSetBossEvilTree = {0.4f, 0.3f};
    for (const char* name : {"Heal_1", "Heal_2", "HealSpace_1", "HealSpace_2"}) {
        combat->_heals.push_back(Still(name, 0));
        combat->_healsName.emplace_back(name);
    }
    combat->_gas = {Still("Gas_1", 0)};
    combat->_laser = {engine::Template("Laser", [](engine::GameObject& root) {
        Picture(root, "Laser");
        root.AddComponent<Characters::NPCMonsterSkilHelper>();
    })};
    if (engine::Camera* camera = engine::Camera::Main(scene)) combat->CameraObject = camera->gameObject();
    // The pooled effects: 0 a boss's drop burst, 1 free, 2 the critical hit. Entries set elsewhere stay.
    auto& pooled = world.ParticleSystemObjectTemplates;
    if (pooled.size() < 3) pooled.resize(3);
    if (!pooled[0]) pooled[0] = Still("Burst_BossDrop", 0);
    if (!pooled[2]) pooled[2] = Still("Crit_Hit", 0);
    world.CombatEffectControllerScript = combat;
    return combat;
}
