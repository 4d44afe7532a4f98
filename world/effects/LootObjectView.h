#pragma once
// A drop lying in a forest room: a loot item, a treasure or coins. It jumps out of the beaten monster, lies
// on the floor and is picked up once by the own avatar walking over it; a coin drop waits for the server's
// coin answer and flies its coins to the header's gold tab. Handed out and taken back by the object pool.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "protocol/protocol.pb.h"
#include "world/WorldTexts.h"

namespace engine::ui {
class Text;
}

class GameWorldHomePageView;

class LootObjectView : public engine::Cloneable<LootObjectView>, public engine::TriggerListener2D {
public:
    static constexpr const char* TemplateTypeName = "LootObjectView";
    static void RegisterTemplateType();

    static constexpr std::string_view OPEN_TREASURE_STRING = "Pick up fertilizer to grow plants faster";
    static constexpr std::string_view PICK_OF_LOOT_COMPLETE = "Pick up to complete quest";
    static constexpr std::string_view RESOURCE_EXT = ".outline";
    static constexpr int LAYER = 0;
    static constexpr float NORMALIZED_TIME = 0.0f;
    static constexpr std::string_view PLAYER_TAG = "Player";
    static constexpr std::string_view HIDE_BY_TIME = "LootHideByTime";
    static constexpr std::string_view HIDE_BY_CLICK = "LootHideByClick";
    static constexpr std::string_view IDLE = "LootIdle";
    // An unpicked drop goes after this long, once the quest tutorial is done.
    static constexpr float HIDE_BY_TIME_SECONDS = 8;
    // A drop handed out by the pool lies asleep this long unless pushed.
    static constexpr float WAKE_AFTER_SECONDS = 1;
    // Slower than this (squared speed) the drop lies still.
    static constexpr float AT_REST_SQUARED_SPEED = 1e-10f;

    // Set in the template.
    engine::Ref<engine::SpriteRenderer> _spriteRendererForLoot;
    engine::Ref<engine::SpriteRenderer> _spriteRendererForLootOutline;
    engine::Ref<engine::Animator> _sourceAnimator;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    engine::Ref<engine::ui::Text> _textTooltip;
    engine::Ref<engine::GameObject> _tooltipGroup;
    engine::Ref<engine::GameObject> _effectGroup;
    engine::Template _coinTemplate;
    float _forceValuePlusByIndex = 10;
    engine::Vector2 _forceForDropFrom{40, 120};
    engine::Vector2 _forceForDropTo{55, 150};
    engine::Vector2 _forceForBossDropFrom{30, 110};
    engine::Vector2 _forceForBossDropTo{110, 180};
    // The most coins one answer flies: the server's amount is not trusted to size the pool.
    int32_t _maxFlyingCoins = 30;

    // Decimal text of the object's instance id: unique among live objects, the same each spawn.
    std::string UniqueIdOfObject;

    void ShowLootSpawn(GameWorldHomePageView* page, Domain::Enums::AvatarDirection mobFaceDirection,
                       const ::Loot& loot, int32_t currentLoopIndex, int32_t totalLootCount, bool isBoss);
    void ShowTreasureSpawn(GameWorldHomePageView* page, Domain::Enums::AvatarDirection mobFaceDirection,
                           const ::Treasure& treasure, bool isBoss);
    void ShowCoinEffect(int32_t increaseCoin, int64_t userCoin);

    uint64_t LootId() const { return _lootId; }
    void HideByTime();
    void HideByMoveOver();
    void ShowTooltipTutorial(bool isTreasure);
    void HideTooltip();

    // Drop ids of coin loot.
    static bool IsCoinLoot(uint64_t lootId) { return lootId == 315 || lootId == 316 || lootId == 0; }

    // What the drop was shown with.
    const ::Loot& ShownLoot() const { return _loot; }
    const ::Treasure& ShownTreasure() const { return _treasure; }
    bool IsTreasure() const { return _isTreasure; }
    bool IsBoss() const { return _isBoss; }
    bool IsSentRequestLoot() const { return _isSentRequestLoot; }
    bool IsHiding() const { return _isHiding; }

    void OnTriggerStay(engine::Collider2D& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine HideLootSpawn(bool isByTime);
    engine::Routine WakeLater();
    void StartHide(bool isByTime);
    void Keep(GameWorldHomePageView* page, uint64_t lootId, bool registerCoin);
    void ShowSprites(const std::string& path);
    void Push(engine::Vector2 force);
    void PlayState(std::string_view state);

    uint64_t _lootId = 0;
    ::Loot _loot;
    bool _isTreasure = false;
    ::Treasure _treasure;
    bool _isBoss = false;
    bool _isSentRequestLoot = false;
    // Set from the start of a hide until the pool takes the drop back: a second hide would give it back
    // twice.
    bool _isHiding = false;
    engine::Ref<GameWorldHomePageView> _gameWorldHomePageView;
    engine::tween::Tween _hideByTime;
};
