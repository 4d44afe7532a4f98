#include "characters/NPCMonsterController.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/pool/ObjectPool.h"

#include <stdexcept>
#include "world/effects/LootObjectView.h"
#include "world/page/GameWorldHomePageView.h"
#include "world/page/WorldEditorScripts.h"

void NPCMonsterController::RegisterTemplateType() {
    engine::ComponentFactory::Register<NPCMonsterController>(TemplateTypeName)
        .Field("AnimationController", &NPCMonsterController::AnimationController);
    engine::ComponentFactory::Register<NPCMonsterAnimationController>(
        NPCMonsterAnimationController::TemplateTypeName);
}

void NPCMonsterController::Bind(const Domain::NPCMonster::MonsterState& state, WorldEditorScripts* editorScripts) {
    _state = state;
    _editorScripts = editorScripts;
    _currentHp = state.CurrentHp;
    _facing = state.MonsterDirection == Domain::Enums::AvatarDirection::Left ? Domain::Enums::AvatarDirection::Left
                                                                               : Domain::Enums::AvatarDirection::Right;
    transform()->SetPosition({state.Position.x, state.Position.y, transform()->position().z});
    if (!AnimationController) AnimationController = gameObject()->GetComponent<NPCMonsterAnimationController>();
}

void NPCMonsterController::UpdateMobPosition(engine::Vector2 position, Domain::Enums::AvatarDirection direction) {
    transform()->SetPosition({position.x, position.y, transform()->position().z});
    _facing = direction;
}

void NPCMonsterController::SetAggroStatus(bool isAggro, engine::Transform* target, int64_t targetUserId) {
    _isAggro = isAggro;
    _aggroTarget = target;
    _aggroUserId = isAggro ? targetUserId : 0;
    ++_aggroChanges;
}

void NPCMonsterController::PlayAttackAnimation(const MobAttackModel& model) {
    _attacks.push_back(model);
    if (AnimationController) AnimationController->CurrentAttack = model;
}

Domain::Enums::AvatarDirection NPCMonsterController::DropFacing() const {
    if (_isAggro && _aggroTarget) {
        return _aggroTarget->position().x > transform()->position().x ? Domain::Enums::AvatarDirection::Right
                                                                       : Domain::Enums::AvatarDirection::Left;
    }
    return _facing;
}

engine::GameObject* NPCMonsterController::SpawnDrop(const engine::Template& lootTemplate,
                                                    GameWorldHomePageView* page) {
    if (!lootTemplate) throw std::runtime_error("no loot template");
    engine::Transform* root = nullptr;
    if (page && page->WorldEditorScripts) root = page->WorldEditorScripts->ItemRootTransform();
    const float side = DropFacing() == Domain::Enums::AvatarDirection::Right ? -0.2f : 0.2f;
    const engine::Vector3 at = transform()->position();
    const float jitter = engine::Random::Range(-0.05f, 0.05f);
    return engine::pool::Spawn(lootTemplate, engine::Vector3{at.x + side, at.y + jitter, at.z}, root);
}

void NPCMonsterController::ShowLoot(const engine::Template& lootTemplate, const ::Loot& loot,
                                    GameWorldHomePageView* page, int32_t index, int32_t count) {
    engine::GameObject* drop = SpawnDrop(lootTemplate, page);
    auto* view = drop ? drop->GetComponent<LootObjectView>() : nullptr;
    if (!view) throw std::runtime_error("the loot template has no loot view");
    view->ShowLootSpawn(page, DropFacing(), loot, index, count, IsBoss());
}

void NPCMonsterController::ShowTreasure(const engine::Template& lootTemplate, const ::Treasure& treasure,
                                        GameWorldHomePageView* page) {
    engine::GameObject* drop = SpawnDrop(lootTemplate, page);
    auto* view = drop ? drop->GetComponent<LootObjectView>() : nullptr;
    if (!view) throw std::runtime_error("the loot template has no loot view");
    view->ShowTreasureSpawn(page, DropFacing(), treasure, IsBoss());
}
