#include "world/effects/LootObjectView.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "world/page/GameWorldHomePageView.h"

void LootObjectView::RegisterTemplateType() { engine::ComponentFactory::Register<LootObjectView>(TemplateTypeName); }

void LootObjectView::ShowLootSpawn(GameWorldHomePageView* page, Domain::Enums::AvatarDirection mobFaceDirection,
                                   const ::Loot& loot, int32_t currentLoopIndex, int32_t /*totalLootCount*/,
                                   bool isBoss) {
    ShownLoot = loot;
    ShownTreasure.reset();
    LoopIndex = currentLoopIndex;
    FaceDirection = mobFaceDirection;
    IsBossDrop = isBoss;
    Register(page, loot.loot_id());
}

void LootObjectView::ShowTreasureSpawn(GameWorldHomePageView* page,
                                       Domain::Enums::AvatarDirection mobFaceDirection, const ::Treasure& treasure,
                                       bool isBoss) {
    ShownTreasure = treasure;
    ShownLoot.reset();
    FaceDirection = mobFaceDirection;
    IsBossDrop = isBoss;
    Register(page, treasure.treasure_id());
}

void LootObjectView::Register(GameWorldHomePageView* page, uint64_t lootId) {
    UniqueIdOfObject = std::to_string(gameObject()->GetInstanceID());
    _page = engine::Ref<GameWorldHomePageView>(page);
    if (page && IsCoinLoot(lootId)) page->AddLootCoinToDirctionary(this);
}

void LootObjectView::OnDisable() {
    if (_page && !UniqueIdOfObject.empty()) _page->RemoveLootCoinFromDirctionary(UniqueIdOfObject);
}
