/*
 * Carries the hit held by the weapon's controller to the forest page and then to the broadcast's
 * listeners; with no hit held, or on another page, it does nothing.
 */
#include "characters/CharacterAnimatorController.h"

#include "engine/assets/ComponentFactory.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "world/GameController.h"
#include "world/page/GameWorldHomePageView.h"

void CharacterAnimatorController::RegisterTemplateType() {
    engine::ComponentFactory::Register<CharacterAnimatorController>(TemplateTypeName);
}

void CharacterAnimatorController::ShowAnimationMobHit() {
    auto* world = GameController::Instance();
    if (!world || !_playerAttackModel) return;
    world->TryToGetGameWorldHomePageView();
    GameWorldHomePageView* page = world->GameWorldHomePageViewData();
    if (!page || page->EnvironmentTypePage != Domain::World::EnviromentTypeEnum::TheForest) return;
    // Copied, so both calls below carry the same hit even if one of them leads to a new one being
    // set.
    const PlayerAttackModel model = *_playerAttackModel;
    page->ShowMobGetHitAttack(model);
    EventCenter::Broadcast(QMGameEvent::PLAYER_ATTACK_MOB_RESPONSE_SUB_FOR_MOB, model);
}
