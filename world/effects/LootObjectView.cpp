/*
 * Runs one drop from its spawn to its return to the pool. ShowLootSpawn or ShowTreasureSpawn must
 * dress it after each hand-out: they call Keep, which clears what the last use left behind, then
 * set the sprites and push the body. OnTriggerStay sends the pickup request once; a coin drop then
 * waits for ShowCoinEffect, other drops hide at once. The ways out meet in StartHide, whose
 * routine plays the hide animation and despawns the object, and OnDisable drops the timer and the
 * page's entry.
 */
#include "world/effects/LootObjectView.h"

#include <algorithm>
#include <cmath>

#include "activities/TreasureRewardTransitions.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "foundation/SoundPlayer.h"
#include "foundation/WaitForAnimation.h"
#include "net/SocketHandler.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/TransitionController.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/WorldHeader.h"
#include "world/hud/CoinEffectView.h"
#include "world/page/GameWorldHomePageView.h"

namespace {

using Domain::Enums::AvatarDirection;

bool QuestTutorialDone() {
    // A header that is not there counts as "not done": the tooltip is shown and a pickup takes the
    // tutorial path.
    HeaderTopGroupAView* header = WorldHeader();
    return header && header->IsDoneQuestTutorial();
}

}  // namespace

void LootObjectView::RegisterTemplateType() {
    engine::ComponentFactory::Register<LootObjectView>(TemplateTypeName)
        .Required("_spriteRendererForLoot", &LootObjectView::_spriteRendererForLoot)
        .Required("_spriteRendererForLootOutline", &LootObjectView::_spriteRendererForLootOutline)
        .Required("_sourceAnimator", &LootObjectView::_sourceAnimator)
        .Required("_rigidbody2D", &LootObjectView::_rigidbody2D)
        .Required("_textTooltip", &LootObjectView::_textTooltip)
        .Required("_tooltipGroup", &LootObjectView::_tooltipGroup)
        .Required("_effectGroup", &LootObjectView::_effectGroup)
        .Required("_coinTemplate", &LootObjectView::_coinTemplate)
        .Field("_forceValuePlusByIndex", &LootObjectView::_forceValuePlusByIndex)
        .Field("_forceForDropFrom", &LootObjectView::_forceForDropFrom)
        .Field("_forceForDropTo", &LootObjectView::_forceForDropTo)
        .Field("_forceForBossDropFrom", &LootObjectView::_forceForBossDropFrom)
        .Field("_forceForBossDropTo", &LootObjectView::_forceForBossDropTo)
        .Field("_maxFlyingCoins", &LootObjectView::_maxFlyingCoins);
}

// ---- spawn

void LootObjectView::ShowLootSpawn(GameWorldHomePageView* page, AvatarDirection mobFaceDirection,
                                   const ::Loot& loot, int32_t currentLoopIndex, int32_t /*totalLootCount*/,
                                   bool isBoss) {
    if (QuestTutorialDone())
        HideTooltip();
    else
        ShowTooltipTutorial(false);
    if (_effectGroup) _effectGroup->SetActive(false);
    PlayState(IDLE);
    _isTreasure = false;
    _loot = loot;
    _isBoss = isBoss;
    // Keep stops the old hide timer, so it has to run before a new one is started below.
    Keep(page, loot.loot_id(), IsCoinLoot(loot.loot_id()));
    ShowSprites(loot.loot_path());

    // Later drops of one kill scatter wider. At the defaults index 3 gives c = 30, so x is drawn
    // from 10 to 85 and y from 90 to 180. A negative index counts as 0.
    const float c = _forceValuePlusByIndex * static_cast<float>(std::max(0, currentLoopIndex));
    const engine::Vector2 from = isBoss ? _forceForBossDropFrom : _forceForDropFrom;
    const engine::Vector2 to = isBoss ? _forceForBossDropTo : _forceForDropTo;
    float x = engine::Random::Range(from.x - c, to.x + c);
    float y = engine::Random::Range(from.y - c, to.y + c);
    // The limits apply while x still means "away from the monster": a drawn 10 becomes 20, and
    // only then is the side chosen. Clamping after the sign change would turn every leftward push
    // into a rightward one.
    x = std::max(x, 20.0f);
    y = std::max(y, 0.0f);
    if (isBoss) {
        // A boss throws its loot to either side at random, whatever way it faces.
        if (engine::Random::Range(0, 2) == 1) x = -x;
    } else if (mobFaceDirection == AvatarDirection::Right) {
        x = -x;
    }
    Push({x, y});

    // During the tutorial no timer is started, so the drop lies there until it is picked up.
    if (QuestTutorialDone()) {
        const engine::Ref<LootObjectView> self(this);
        _hideByTime = engine::tween::DelayedCall(HIDE_BY_TIME_SECONDS, [self] {
            if (self) self->HideByTime();
        });
        _hideByTime.SetLink(this);
    }
}

void LootObjectView::ShowTreasureSpawn(GameWorldHomePageView* page, AvatarDirection mobFaceDirection,
                                       const ::Treasure& treasure, bool isBoss) {
    if (QuestTutorialDone())
        HideTooltip();
    else
        ShowTooltipTutorial(true);
    if (_effectGroup) _effectGroup->SetActive(true);
    _treasure = treasure;
    PlayState(IDLE);
    _isTreasure = true;
    _isBoss = isBoss;
    // No hide timer follows for a treasure; Keep also stops one left from an earlier use of this
    // object.
    Keep(page, treasure.treasure_id(), IsCoinLoot(treasure.treasure_id()));
    ShowSprites(treasure.treasure_path());

    float x = 0, y = 0;
    if (isBoss) {
        x = engine::Random::Range(_forceForBossDropFrom.x, _forceForBossDropTo.x);
        y = engine::Random::Range(_forceForBossDropFrom.y, _forceForBossDropTo.y);
        if (engine::Random::Range(0, 2) == 0) x = -x;
    } else {
        x = engine::Random::Range(_forceForDropFrom.x, _forceForDropTo.x);
        y = engine::Random::Range(_forceForDropFrom.y, _forceForDropTo.y);
        if (mobFaceDirection == AvatarDirection::Right) x = -x;
        // A quarter of the sideways force, 10 to 13.75 instead of 40 to 55 at the defaults, keeps
        // the tutorial's treasure near the place of the kill.
        if (TutorialController::DoingQuestTutorial()) x *= 0.25f;
    }
    Push({x, y});
}

void LootObjectView::Keep(GameWorldHomePageView* page, uint64_t lootId, bool registerCoin) {
    _hideByTime.Kill();
    _gameWorldHomePageView = page;
    _lootId = lootId;
    // Set before the page is given the drop, because OnDisable looks the drop up in the page's
    // table by this text.
    UniqueIdOfObject = std::to_string(gameObject()->GetInstanceID());
    if (page && registerCoin) page->AddLootCoinToDirctionary(this);
    // Every hide leaves this flag set, so without the reset a reused drop could not be picked up
    // again.
    _isSentRequestLoot = false;
    _isHiding = false;
}

void LootObjectView::ShowSprites(const std::string& path) {
    SpriteLoader& sprites = SpriteLoader::Instance();
    if (_spriteRendererForLoot) _spriteRendererForLoot->SetSprite(sprites.LoadLootItemSpriteSingle(path));
    if (_spriteRendererForLootOutline) {
        _spriteRendererForLootOutline->SetSprite(
            sprites.LoadLootItemSpriteOutline(path + std::string(RESOURCE_EXT)));
    }
}

void LootObjectView::Push(engine::Vector2 force) {
    if (_rigidbody2D) _rigidbody2D->AddForce(force);
}

void LootObjectView::PlayState(std::string_view state) {
    // Without an animator controller there is nothing to play, and the call does nothing.
    if (_sourceAnimator && _sourceAnimator->runtimeAnimatorController())
        _sourceAnimator->Play(state, LAYER, NORMALIZED_TIME);
}

// ---- the pool

void LootObjectView::OnEnable() {
    // Asleep until the spawn push or a second later: it must not slide off before it is shown.
    if (!_rigidbody2D) return;
    _rigidbody2D->Sleep();
    StartRoutine(WakeLater());
}

engine::Routine LootObjectView::WakeLater() {
    co_await engine::Seconds(WAKE_AFTER_SECONDS);
    // The body is checked again because it may be gone after the wait.
    if (_rigidbody2D) _rigidbody2D->WakeUp();
}

void LootObjectView::OnDisable() {
    // A timer left running would hide whatever drop this object is handed out as next.
    _hideByTime.Kill();
    if (_gameWorldHomePageView && !UniqueIdOfObject.empty() && _gameWorldHomePageView->_lootObjectsOnEnv) {
        auto& table = *_gameWorldHomePageView->_lootObjectsOnEnv;
        // Only its own entry: a newer drop may hold the key by now.
        auto found = table.find(UniqueIdOfObject);
        if (found != table.end() && found->second.Get() == this) table.erase(found);
    }
    // _isSentRequestLoot is not cleared here but in Keep, so a reused drop cannot be picked up
    // before it has been dressed.
    _isHiding = false;
}

// ---- pickup

void LootObjectView::OnTriggerStay(engine::Collider2D& other) {
    if (other.tag() != PLAYER_TAG) return;
    // The trigger reports again and again while the avatar stands on the drop; this check keeps it
    // to one request.
    if (_isSentRequestLoot || _isHiding) return;
    if (_rigidbody2D) {
        const engine::Vector2 v = _rigidbody2D->velocity();
        // A drop still in the air is not taken. Nothing is recorded on this return, so a later
        // call can pick it up once it has come to rest.
        if (v.x * v.x + v.y * v.y >= AT_REST_SQUARED_SPEED) return;
    }
    _isSentRequestLoot = true;
    if (auto* sound = Sound::SoundPlayer::Instance())
        sound->PlayCommonSound(Sound::CommonSoundType::Loot_Other_Click);

    if (QuestTutorialDone()) {
        auto* socket = SocketHandler::Instance();
        // Tested before the treasure branch, so a coin id is sent as coins whichever way the drop
        // was spawned.
        if (IsCoinLoot(_lootId)) {
            // Stays until the coin answer or its timer.
            if (socket) socket->SendClickLootCoinToCollect(UniqueIdOfObject, _lootId);
            return;
        }
        if (_isTreasure) {
            if (socket) socket->SendClickLootTreasureToCollect(_lootId);
            // An avatar or furniture item is presented in its own reward window; any other
            // treasure gets a short toast.
            if (_treasure.item_case() == ::Treasure::kAvatar || _treasure.item_case() == ::Treasure::kFurni) {
                auto* popups = PopupController::Instance();
                auto* queue = TransitionController::Instance();
                auto window =
                    popups ? popups->GetTransition<SubPagePlantingTreasureAvatarFurnituretRewardTransition>()
                           : nullptr;
                if (window && queue) {
                    window->BindData(_treasure);
                    queue->Transition(window);
                }
            } else if (auto* toast = LoadingToastTransition::Instance()) {
                toast->Show(WorldTexts::loot.foundFertilizer);
            }
        } else if (socket) {
            socket->SendClickLootToCollect(_lootId);
        }
    } else {
        // In the tutorial no request goes to the server; the pickup only moves the tutorial on.
        if (auto* tutorial = TutorialController::Instance())
            tutorial->SetCurrentTutorialState(Domain::Enums::TutorialState::T0_9_FOREST_CollectLootAndFert);
        HideTooltip();
    }
    // Comes after the requests above because the hide routine sets _lootId to 0.
    HideByMoveOver();
}

// ---- coins and hiding

void LootObjectView::ShowCoinEffect(int32_t increaseCoin, int64_t userCoin) {
    if (_isHiding) return;
    // One coin for every two won, rounded up: 5 gives 3, and 100 gives 50, which the default limit
    // cuts to 30. The sum is widened first so that the largest int32_t does not overflow, and a
    // zero or negative amount flies none.
    const int64_t wanted = increaseCoin > 0 ? (static_cast<int64_t>(increaseCoin) + 1) / 2 : 0;
    const int64_t count = std::min<int64_t>(wanted, std::max(0, _maxFlyingCoins));
    HeaderTopGroupAView* header = WorldHeader();
    const engine::Vector3 target = header ? header->GetGoldTabWorldPosition() : engine::Vector3{};
    const engine::Vector3 at = transform()->position();
    bool flying = false;
    // Without a coin template the loop does not run, and the balance is set directly below.
    for (int64_t i = 0; _coinTemplate && i < count; ++i) {
        const float dx = engine::Random::Range(-0.15f, 0.15f);
        const float dy = engine::Random::Range(-0.15f, 0.15f);
        engine::GameObject* coin =
            engine::pool::Spawn(_coinTemplate, engine::Vector3{at.x + dx, at.y + dy, at.z});
        // A coin that could not be spawned is skipped; one that flies is enough.
        if (!coin) continue;
        coin->transform()->SetRotationZ(0);
        // Every coin carries the final balance, so fewer coins still bring it.
        if (auto* view = coin->GetComponent<CoinEffectView>()) {
            view->SetMoveTo(target, userCoin);
            flying = true;
        }
    }
    // No coin to carry it: the balance the server sent is shown at once rather than lost.
    if (!flying) {
        if (GameController* world = GameController::Instance()) world->GoldValue.SetValue(userCoin);
    }
    HideByMoveOver();
}

void LootObjectView::HideByTime() {
    StartHide(true);
}

void LootObjectView::HideByMoveOver() {
    StartHide(false);
}

void LootObjectView::StartHide(bool isByTime) {
    // Timer, pickup and coin answer can overlap, and only the first of them gets past this line.
    if (_isHiding) return;
    _isHiding = true;
    // A drop on its way out is handled: standing on it must not pick it up again.
    _isSentRequestLoot = true;
    StartRoutine(HideLootSpawn(isByTime));
}

engine::Routine LootObjectView::HideLootSpawn(bool isByTime) {
    // Read before _lootId is cleared: 0 is itself a coin id, so a later test would take any drop
    // for coins.
    const uint64_t shownId = _isTreasure ? _treasure.treasure_id() : _lootId;
    if (IsCoinLoot(shownId) && _gameWorldHomePageView)
        _gameWorldHomePageView->RemoveLootCoinFromDirctionary(UniqueIdOfObject);
    _lootId = 0;
    // In the timed case the delayed call has already fired and needs no stopping.
    if (!isByTime) _hideByTime.Kill();
    PlayState(isByTime ? HIDE_BY_TIME : HIDE_BY_CLICK);
    // The object stays out of the pool until the animation has played, or the drop would vanish at
    // once.
    co_await Utils::WaitForAnimation(_sourceAnimator.Get(), LAYER);
    // Back to idle before the pool takes it, so that the next spawn does not start in the hidden
    // pose.
    PlayState(IDLE);
    engine::pool::Despawn(gameObject());
}

// ---- tooltip

void LootObjectView::ShowTooltipTutorial(bool isTreasure) {
    if (_tooltipGroup) _tooltipGroup->SetActive(true);
    if (_textTooltip)
        _textTooltip->SetText(std::string(isTreasure ? OPEN_TREASURE_STRING : PICK_OF_LOOT_COMPLETE));
}

void LootObjectView::HideTooltip() {
    // The text stays as it was; ShowTooltipTutorial sets it anew when it shows the group.
    if (_tooltipGroup) _tooltipGroup->SetActive(false);
}
