#pragma once
// A drop lying in a forest room: a loot item, a treasure or coins. For now it keeps what it was shown with
// and registers coin drops with the page; the flight, the pickup and the coin effect come with the drops.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "protocol/protocol.pb.h"

class GameWorldHomePageView;

class LootObjectView : public engine::Cloneable<LootObjectView> {
public:
    static constexpr const char* TemplateTypeName = "LootObjectView";
    static void RegisterTemplateType();

    // Decimal text of the object's instance id: unique among live objects, the same each spawn.
    std::string UniqueIdOfObject;

    void ShowLootSpawn(GameWorldHomePageView* page, Domain::Enums::AvatarDirection mobFaceDirection,
                       const ::Loot& loot, int32_t currentLoopIndex, int32_t totalLootCount, bool isBoss);
    void ShowTreasureSpawn(GameWorldHomePageView* page, Domain::Enums::AvatarDirection mobFaceDirection,
                           const ::Treasure& treasure, bool isBoss);
    void ShowCoinEffect(int32_t increaseCoin, int64_t userCoin) { CoinEffects.emplace_back(increaseCoin, userCoin); }

    // Drop ids of coin loot.
    static bool IsCoinLoot(uint64_t lootId) { return lootId == 315 || lootId == 316 || lootId == 0; }

    std::optional<::Loot> ShownLoot;
    std::optional<::Treasure> ShownTreasure;
    int32_t LoopIndex = -1;
    Domain::Enums::AvatarDirection FaceDirection = Domain::Enums::AvatarDirection::Stop;
    bool IsBossDrop = false;
    std::vector<std::pair<int32_t, int64_t>> CoinEffects;

protected:
    void OnDisable() override;

private:
    void Register(GameWorldHomePageView* page, uint64_t lootId);
    engine::Ref<GameWorldHomePageView> _page;
};
