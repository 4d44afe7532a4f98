#include "world/effects/CombatEffectController.h"

#include "characters/NPCMonsterSkilHelper.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "world/GameController.h"

engine::GameObject* CombatEffectController::PlaySkillLaser(engine::Transform* src, engine::Transform* dir) {
    engine::Scene* world = scene();
    if (!LaserTemplate || !world) return nullptr;
    engine::GameObject* laser = world->Instantiate(LaserTemplate, engine::Vector3{0, 0, 10});
    if (auto* beam = laser->GetComponent<Characters::NPCMonsterSkilHelper>()) {
        beam->beamScrPosition = src;
        beam->beamDirPosition = dir;
        beam->PlayShootAnimation();
    }
    engine::Object::Destroy(laser, kLaserLifetime);
    return laser;
}

engine::GameObject* CombatEffectController::ShowRedFireMobToAvatar(engine::Vector3 at, bool left) {
    return Shot(RedFireTemplate, at, left);
}

engine::GameObject* CombatEffectController::ShowPosionMobToAvatar(engine::Vector3 at, bool left) {
    return Shot(PoisonTemplate, at, left);
}

engine::GameObject* CombatEffectController::Shot(const engine::Template& shot, engine::Vector3 at, bool left) {
    engine::Scene* world = scene();
    if (!shot || !world) return nullptr;
    engine::GameObject* made = world->Instantiate(shot, at);
    // The shot's art flies right; mirrored it flies left.
    made->transform()->SetLocalScale({left ? -1.0f : 1.0f, 1, 1});
    engine::Object::Destroy(made, kShotLifetime);
    return made;
}

void CombatEffectController::SkakingScreen() {
    engine::Transform* target = ShakeTarget.Get();
    if (!target) {
        auto* world = GameController::Instance();
        if (world && world->GamePlayCamera) target = world->GamePlayCamera->transform();
    }
    if (!target) return;
    engine::tween::KillTweensOf(target, true);
    engine::tween::ShakePosition(target, 0.5f, 0.15f).SetLink(target);
}
