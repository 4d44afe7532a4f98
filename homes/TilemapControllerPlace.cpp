// The editor's requests and their answers (optimistic tiles, the auto-tile runs), the bag by category and
// the edit modes.

#include <algorithm>
#include <cmath>

#include "engine/graphics/TilemapRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Build.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/SoundPlayer.h"
#include "foundation/StringExtension.h"
#include "homes/HomeSubPageTransitions.h"
#include "homes/TilemapController.h"
#include "net/SocketHandler.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shop/ShopSubPageTransitions.h"
#include "shop/WardrobeSubPageTransitions.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/effects/FishBehaviour.h"
#include "world/page/GameWorldHomePageView.h"

using Domain::Enums::FurnitureItemType;
using Domain::Environment::FurnitureLayer;
using Domain::House::FutureTileBaseData;
using Domain::House::TileBaseData;

namespace {

GameController* World() {
    return GameController::Instance();
}

void PlaySound(Sound::CommonSoundType type) {
    if (auto* sound = Sound::SoundPlayer::Instance()) sound->PlayCommonSound(type);
}

// Needs an entry whose bag and FurnitureItem are both set. ToEntries lets in no others from the
// bag, so the callers below don't test for null.
bool IsAutoTile(const TileBaseData& item) {
    return item.AvatarBag()->FurnitureItem->FurnitureAutoTile();
}

}  // namespace

// ---- Place ----

std::string TilemapController::NewRequestId() const {
    // A second placement under a pending id would settle the first one's answer: draw again.
    std::string uuid;
    // The loop checks only futureTileBaseDatas, so the id is unique among placements still waiting
    // there.
    do {
        uuid = Utils::StringExtension::RandomString(5, false);
    } while (futureTileBaseDatas.count(uuid) > 0);
    return uuid;
}

// Runs the refusals first (own spot, overlap, limits), then records the item under a fresh id and
// sends the request. isSelectTile decides the request: false places a bag item, true moves one
// lifted from the room. The answer comes back to the matching listener with the same id.
void TilemapController::ClickConfirmButton() {
    startCameraPosition = {-1, 0, 0};
    const TilePtr selection = currentTileBase.Value();
    if (!selection) return;
    const Cell anchor = currentVectorForDrag;
    const auto [hit, hitAbove] = IsOverlay(selection, anchor);
    const bool autoTile = IsAutoTile(*selection);
    // A lifted item outside the Furniture layer that is confirmed on the anchor it came from has
    // not moved. It is put back without a request, which also keeps it from being refused for
    // overlapping its own spot.
    if (isSelectTile && anchor.x == updateTileBasePosition.x && anchor.y == updateTileBasePosition.y &&
        selection->AvatarBag()->FurnitureItem->FurnitureLayerTile() != FurnitureLayer::Furniture) {
        isSelectTile = false;
        ResetFurnitureToOriginPosition();
        currentTileBase.SetValue(nullptr);
        return;
    }
    const std::string uuid = NewRequestId();
    // An item of the Furniture layer may stand on one other item, so a plain hit passes and only
    // hitAbove refuses it. On other layers the first hit refuses. An auto-tile keeps its selection
    // after a refusal so that the run can go on from another cell.
    if (hit && (selection->FurnitureLayer() != FurnitureLayer::Furniture || hitAbove)) {
        SetColorForOutline(1, 0, 0, 1);
        if (!autoTile) currentTileBase.SetValue(nullptr);
        return;
    }
    // The fish Place button stays enabled out of bounds, so the limits are checked here as well. Refused
    // like a refused move: a lifted fish goes back where it swam, or it would stay hidden and lifted.
    if (!LimitsHold(*selection, anchor)) {
        SetColorForOutline(1, 0, 0, 1);
        PlaySound(Sound::CommonSoundType::Furniture_Place_Fail);
        if (isSelectTile) {
            PutBackLifted();
            currentTileBase.SetValue(nullptr);
        } else if (!autoTile) {
            currentTileBase.SetValue(nullptr);
        }
        return;
    }
    if (tileMapLevelDrag) tileMapLevelDrag->SetTile(anchor, nullptr);
    // Standing on something raises the item one layer: with LayerIndex 2, a hit gives 3 and a free
    // cell gives 2.
    const int32_t layer = selection->LayerIndex() + (hit ? 1 : 0);
    // A new furniture or fish item with nothing under it goes behind, whatever the foreground
    // toggle says. A move keeps the flag as it is.
    if (!hit && !isSelectTile &&
        (selection->FurnitureLayer() == FurnitureLayer::Furniture ||
         selection->AvatarBag()->FurnitureItem->FishBag()))
        isFrontOfFurniture = false;
    // The converted anchor carries no layer of its own choosing, so z is overwritten with the
    // layer before sending.
    engine::Vector3Int position = AnchorToServer(anchor, selection->Height());
    position.z = layer;
    // Recorded before the request goes out, since the answer is matched by uuid and
    // RemoveFromFutureTileBaseData ignores an id it does not find.
    AddToFutureTileBaseData(uuid, FutureTileBaseData(selection, anchor, layer));
    if (auto* socket = SocketHandler::Instance()) {
        // A bag item is named by its bag UniqueId, a piece already in the room by its
        // RoomFurnitureId. The two ids are not interchangeable.
        if (!isSelectTile) {
            socket->SendRequestEquipFurnitureBag(selection->AvatarBag()->UniqueId, uuid, selection->Height(),
                                                 position, isFrontOfFurniture);
        } else {
            socket->SendRequestMoveFurnitureBag(selection->RoomFurnitureId(), uuid, selection->Height(),
                                                position, isFrontOfFurniture);
        }
    }
    if (isSelectTile) isMovePending = true;
    // An auto-tile stays selected here; the equip answer then decides whether the run steps on or
    // drops.
    if (!autoTile) currentTileBase.SetValue(nullptr);
}

// Shows the item before the server has answered. Plain items get their tile queued at once; action
// furniture and fish are not drawn from tiles here, so they are just recorded. A uuid already
// present is ignored, so its first record stands.
void TilemapController::AddToFutureTileBaseData(const std::string& uuid, FutureTileBaseData pending) {
    if (futureTileBaseDatas.count(uuid) > 0) return;
    const auto& item = pending.TileBaseData();
    const auto& kind = *item->AvatarBag()->FurnitureItem;
    if (kind.FurnitureAction() == Domain::Enums::FurnitureAction::None && !kind.FishBag()) {
        const auto& record = item->EnvironmentFurniture();
        const int32_t index = pending.TileLayerIndex();
        engine::Tilemap* map = nullptr;
        // The front map is for items that already have a room record marked in front of the
        // avatar. Front maps are numbered from furniture index 2, so index 3 asks for FrontMap(1).
        // When no front map is found, the item falls back to NormalMap(3).
        if (record && record->EnvironmentId() != 0 &&
            kind.FurnitureLayerTile() == FurnitureLayer::Furniture && record->IsFrontOfAvatar)
            map = FrontMap(index - 2);
        if (!map) map = NormalMap(index);
        QueueTile(map, *item, pending.Position());
    }
    // The move comes last because the code above still reads from pending.
    futureTileBaseDatas.emplace(uuid, std::move(pending));
}

// Settles one pending placement. An accepted one just loses its record and its tile stays; a
// refused one has its tile cleared after revertDelay. The uuid is taken by value because the
// routine can outlive the answer it came from.
engine::Routine TilemapController::RemoveFromFutureTileBaseData(std::string uuid, bool revert) {
    if (futureTileBaseDatas.count(uuid) == 0) co_return;
    if (revert) {
        co_await engine::Seconds(revertDelay);
        // Looked up again after the wait, since the record may have been erased meanwhile and an
        // earlier iterator would then be invalid.
        auto found = futureTileBaseDatas.find(uuid);
        if (found == futureTileBaseDatas.end()) co_return;
        const FutureTileBaseData& pending = found->second;
        const int32_t index = pending.TileLayerIndex();
        const Cell cell = pending.Position();
        // An item put back on this cell meanwhile keeps its tile.
        if (!AnchoredInDictionary(index, cell)) {
            // The record does not say whether the front or the normal map took the tile, so a
            // furniture item is cleared from both: index 3 clears FrontMap(1) and NormalMap(3).
            if (pending.TileBaseData()->FurnitureLayer() == FurnitureLayer::Furniture)
                ClearCell(FrontMap(index - 2), cell);
            ClearCell(NormalMap(index), cell);
        }
    }
    futureTileBaseDatas.erase(uuid);
}

// Settles the pending tile, then either refuses, drops the selection or carries an auto-tile run
// one piece further. A refusal keeps the selection, so the player can try another cell.
void TilemapController::ListenerEquipFurnitureToUpdateBagItems(Domain::Home::HomeEquipResponse answer) {
    StartRoutine(RemoveFromFutureTileBaseData(answer.Uuid, !answer.CanPlace));
    if (!answer.CanPlace) {
        PlaySound(Sound::CommonSoundType::Furniture_Place_Fail);
        MoveObjectWithArrow(0, 0);
        return;
    }
    if (!answer.BagEquip) {
        Drop();
        return;
    }
    // The server's amount replaces the local count, so repeated answers cannot make it drift.
    TilePtr entry = FindBagEntry(answer.BagEquip->UniqueId);
    if (entry) entry->SetItemCount(answer.BagEquip->BagAmount);
    // The run goes on while the bag still has pieces left and the entry is an auto-tile. An amount
    // of 0, or any other kind of item, falls through to Drop.
    if (answer.BagEquip->BagAmount != 0) {
        if (!entry) return;
        if (IsAutoTile(*entry)) {
            // The next step repeats the last one, from the previous piece to this one, cut to the
            // item's size so that the pieces touch. For a 2x2 item placed at (4, 4) and then (9,
            // 4), the step (5, 0) becomes (2, 0). The first piece has no predecessor and steps one
            // width along x.
            engine::Vector2Int step{currentVectorForDrag.x - placePositionKeepOld.x,
                                    currentVectorForDrag.y - placePositionKeepOld.y};
            const int32_t w = entry->Width();
            const int32_t h = entry->Height();
            if (placePositionKeepOld == NONE_CELL) {
                step = {w, 0};
            } else {
                if (std::abs(step.x) > w) step.x = step.x <= 0 ? -w : w;
                if (std::abs(step.y) > h) step.y = step.y <= 0 ? -h : h;
            }
            directionForAutoMove = step;
            // Saved before the camera moves on, so that the next answer measures its step from
            // this piece.
            placePositionKeepOld = currentVectorForDrag;
            MoveCameraBy(step, 0.1f, step);
            return;
        }
    }
    Drop();
}

// An accepted move needs nothing more here than settling its record. A refused one ends the
// pending state and returns the lifted item to its place before the selection is cleared.
void TilemapController::ListenerMoveEquipFurnitureToUpdateBagItems(Domain::Home::HomeMoveResponse answer) {
    StartRoutine(RemoveFromFutureTileBaseData(answer.Uuid, !answer.CanMove));
    if (answer.CanMove) return;
    isMovePending = false;
    PutBackLifted();
    currentTileBase.SetValue(nullptr);
    PlaySound(Sound::CommonSoundType::Furniture_Place_Fail);
}

// ---- Remove ----

void TilemapController::ClickRemoveButton() {
    startCameraPosition = {-1, 0, 0};
    // With nothing lifted there is nothing in the room to remove, so an item fresh from the bag is
    // simply deselected.
    if (!isSelectTile || !updateTileBaseDataKeep) {
        currentTileBase.SetValue(nullptr);
        return;
    }
    LoadingShortTransition::StartLoading(true);
    const uint64_t id = updateTileBaseDataKeep->RoomFurnitureId();
    // The furniture id marks the removal as pending, and removalRequests links the request's uuid
    // to it. The answer needs that link to close the right loading level, even when another piece
    // is lifted by then.
    pendingRemovals.insert(id);
    const std::string uuid = NewRequestId();
    removalRequests[uuid] = id;
    if (auto* socket = SocketHandler::Instance()) socket->SendRequestUnEquipFurnitureBag(id, uuid);
}

void TilemapController::ClickFishRemoveButton() {
    // The lifted fish stays lifted until the answer, so that a refusal can show it again.
    if (isSelectTile && updateTileBaseDataKeep) {
        ClickRemoveButton();
        return;
    }
    currentTileBase.SetValue(nullptr);
}

// A refusal restores the lifted piece and ends the loading level. A success updates the bag count
// and, for an auto-tile, lifts the next matching neighbour so that a run can be removed piece by
// piece.
void TilemapController::ListenerUnEquipFurnitureToUpdateBagItems(Domain::Home::HomeUnEquipResponse answer) {
    // The answer names its request: a room update meanwhile may have ended the selection, not the level.
    std::optional<uint64_t> requested;
    // Erased on first use, so a repeated answer with the same uuid finds no request.
    if (auto found = removalRequests.find(answer.Uuid); found != removalRequests.end()) {
        requested = found->second;
        removalRequests.erase(found);
    }
    if (!answer.CanUnPlace) {
        // The lifted piece is restored only if it is the one refused. When the answer's uuid is
        // unknown, the lifted piece is taken to be meant, provided isSelectTile still holds.
        const bool liftedIsIt =
            updateTileBaseDataKeep && (!requested || updateTileBaseDataKeep->RoomFurnitureId() == *requested);
        if (liftedIsIt && (isSelectTile || requested)) {
            if (!requested) requested = updateTileBaseDataKeep->RoomFurnitureId();
            isSelectTile = false;
            ResetFurnitureToOriginPosition();
            currentTileBase.SetValue(nullptr);
        }
        // Ended even when the selection has changed, because the level belongs to the request and
        // not to the lifted piece.
        if (requested) EndRemovalLevel(*requested);
        return;
    }
    TilePtr entry = answer.BagUnEquip ? FindBagEntry(answer.BagUnEquip->UniqueId) : nullptr;
    if (!entry) {
        isSelectTile = false;
        currentTileBase.SetValue(nullptr);
        return;
    }
    entry->SetItemCount(answer.BagUnEquip->BagAmount);
    if (!IsAutoTile(*entry)) {
        isSelectTile = false;
        currentTileBase.SetValue(nullptr);
        return;
    }
    // Together with directionForAutoMove and currentVectorForDrag this is the input of
    // LoopToSelectAutoTileRemove, so all three must be set before that call.
    justRemoveFurnitureId = entry->AvatarBag()->FurnitureItem->FurnitureId();
    engine::Vector2Int step{currentVectorForDrag.x - placePositionKeepOld.x,
                            currentVectorForDrag.y - placePositionKeepOld.y};
    // The same rule as for placing: one width along x without a predecessor, otherwise the last
    // step cut to the item's size. For a 1x1 piece, (-3, 0) becomes (-1, 0).
    if (placePositionKeepOld == NONE_CELL) {
        step = {entry->Width(), 0};
    } else {
        if (std::abs(step.x) > entry->Width()) step.x = step.x <= 0 ? -entry->Width() : entry->Width();
        if (std::abs(step.y) > entry->Height()) step.y = step.y <= 0 ? -entry->Height() : entry->Height();
    }
    directionForAutoMove = step;
    const Found next = LoopToSelectAutoTileRemove({entry->Width(), entry->Height()});
    // The removed piece's lifted state ends here; its room update only ends the loading level.
    ClearLiftedState();
    isSelectTile = true;
    currentTileBase.SetValue(next.Item);
    if (!next.Item) {
        isSelectTile = false;
        currentTileBase.SetValue(nullptr);
        return;
    }
    // The found piece becomes the start of the next step. With the anchors equal, a next removal
    // without any dragging gives the step (0, 0), and the nearest-first search then picks the
    // neighbour.
    currentVectorForDrag = placePositionKeepOld = updateTileBasePosition = next.Anchor;
    updateTileBaseDataKeep = next.Item;
    updateTileBaseLayerIndex = next.Index;
    LiftFound(next);
}

// Finds the next piece of the run: same furniture id as the one just removed, and an auto-tile.
// The cell one step further in the current direction is preferred, which keeps a straight run
// straight; after that the nearest match wins. An empty Found means that the run is over.
TilemapController::Found TilemapController::LoopToSelectAutoTileRemove(engine::Vector2Int size) const {
    auto matches = [this](const Found& found) {
        return found.Item && found.Item->AvatarBag()->FurnitureItem->FurnitureId() == justRemoveFurnitureId &&
               IsAutoTile(*found.Item);
    };
    const Cell at = currentVectorForDrag;
    if (Found direct =
            ReturnTileBaseDataByPosition({at.x + directionForAutoMove.x, at.y + directionForAutoMove.y, 0});
        matches(direct))
        return direct;
    std::vector<Cell> candidates;
    // The area runs from one size before the anchor to two sizes past it. For a 1x1 piece that is
    // -1 to 2 on both axes, or 16 cells; for a 2x1 piece it is 7 by 4, or 28.
    for (int32_t x = at.x - size.x; x <= at.x + 2 * size.x; ++x)
        for (int32_t y = at.y - size.y; y <= at.y + 2 * size.y; ++y) candidates.push_back({x, y, 0});
    // The squared distance orders cells as the true one would, without a root. The 64-bit type
    // leaves room for the squares.
    auto distance = [at](const Cell& c) {
        const int64_t dx = c.x - at.x;
        const int64_t dy = c.y - at.y;
        return dx * dx + dy * dy;
    };
    // The stable sort makes ties predictable: cells at equal distance stay in scan order, so the
    // lower x wins, then the lower y.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const Cell& a, const Cell& b) { return distance(a) < distance(b); });
    for (const Cell& cell : candidates) {
        if (Found found = ReturnTileBaseDataByPosition(cell); matches(found)) return found;
    }
    return {};
}

// ---- Whole-home answers ----

void TilemapController::ListenerHomeClearAllItem(std::vector<FurniturePtr> remaining) {
    ClearAllFurniture();
    engine::Ref<TilemapController> self(this);
    // The lambda captures nothing and takes its data as parameters, because a coroutine keeps its
    // parameters but not the captures of a temporary lambda. The editor is tested on each turn, as
    // it may be gone after a co_await.
    StartRoutine(
        [](engine::Ref<TilemapController> editor, std::vector<FurniturePtr> records) -> engine::Routine {
            for (const auto& record : records) {
                if (!editor) co_return;
                if (!record || !record->FurnitureData()) continue;
                const auto type = record->FurnitureData()->ItemType();
                if (type == FurnitureItemType::LAND || type == FurnitureItemType::BACKGROUND) continue;
                // Action objects are awaited one after another, while plain tiles are drawn
                // without a wait.
                if (record->FurnitureAction() != Domain::Enums::FurnitureAction::None)
                    co_await editor->ShowActionObjects(record);
                else
                    editor->ShowTileBaseWithEnvironmentFurniture(record);
            }
        }(self, std::move(remaining)));
    const auto* settings = Settings();
    if (settings && settings->HouseType() == Networks::Factory::EnumHouseType::Plants && _page)
        _page->RefreshCraftingFurnitureGreenHouse(true);
    LoadingShortTransition::EndLoading();
    // Take(1) lets the first button press close the popups and then ends the subscription; AddTo
    // ties it to this controller.
    if (auto* popups = PopupController::Instance()) {
        popups->ObservableCommonPopupSelectButton(32)
            .Take(1)
            .Subscribe([](auto) {
                if (auto* p = PopupController::Instance()) p->CloseAllStartAsRoutine();
            })
            .AddTo(this);
    }
}

void TilemapController::ListenerUnEquipAllItem(std::vector<BagPtr> bag) {
    currentTileBase.SetValue(nullptr);
    // Bag entries without a counterpart in the current list are skipped, not added.
    for (const auto& entry : bag) {
        if (!entry) continue;
        if (TilePtr mine = FindBagEntry(entry->UniqueId)) mine->SetItemCount(entry->BagAmount);
    }
}

void TilemapController::ListenerDeleteHomeResult() {
    if (auto* world = World()) world->HideBagAndEditUI();
    LoadingShortTransition::EndLoading();
    if (auto* popups = PopupController::Instance()) popups->CloseAllStartAsRoutine();
}

// ---- Bag ----

TilemapController::TilePtr TilemapController::FindBagEntry(uint64_t uniqueId) const {
    for (const auto& entry : TileBaseAllResources)
        if (entry && entry->AvatarBag()->UniqueId == uniqueId) return entry;
    return nullptr;
}

namespace {

std::vector<TilemapController::TilePtr> ToEntries(const std::vector<TilemapController::BagPtr>& bag) {
    std::vector<TilemapController::TilePtr> entries;
    for (const auto& entry : bag) {
        // Only furniture can be placed; anything else in the answer is skipped.
        if (entry && entry->FurnitureItem)
            entries.push_back(std::make_shared<TileBaseData>(entry, 0, nullptr));
    }
    return entries;
}

}  // namespace

void TilemapController::ListenerGetFurnitureBagItems(std::vector<BagPtr> bag) {
    // The list is replaced before the bag is shown and the bar starts loading, so that neither
    // works from the previous bag. The entries are new objects; pointers to earlier ones no longer
    // match the list.
    TileBaseAllResources = ToEntries(bag);
    if (auto* world = World()) world->ShowBagAndEditUI(false);
    if (!isTutoria && homeShortcutBarBottomMenu)
        homeShortcutBarBottomMenu->StartRoutine(homeShortcutBarBottomMenu->LoadAllItems());
    LoadingShortTransition::EndLoading();
}

void TilemapController::ListenerGetFurnitureFishBagItems(std::vector<BagPtr> bag) {
    TileBaseAllResources = ToEntries(bag);
    if (auto* world = World()) world->ShowBagAndEditUI(true);
    if (!TutorialController::DoingTutorial() && homeFishShortcutBarBottomMenu)
        homeFishShortcutBarBottomMenu->StartRoutine(homeFishShortcutBarBottomMenu->LoadAllFishItems());
    LoadingShortTransition::EndLoading();
}

// After a purchase in edit mode the whole bag is requested again, instead of working out the new
// counts from the result.
void TilemapController::ListenerBuyShopItemsResult(Domain::Shopping::ShopBuyResult result) {
    auto* world = World();
    if (!world || !world->IsEditMode() || result.ErrorType != Networks::Factory::ErrorType::None) return;
    if (auto* socket = SocketHandler::Instance()) socket->GetUserFurnitureBag();
}

namespace {

// A furniture trash answer closes the trash page and the detail page: every window above the wardrobe,
// which outside the wardrobe is every window.
void CloseDownToWardrobe() {
    auto* popups = PopupController::Instance();
    if (!popups) return;
    popups->CloseSelectStartAsRoutine(popups->GetTransition<SubPageAvatarEquipTransition>(), false);
}

}  // namespace

// The trash answers of entries this bag holds are the editor's; the wardrobe answers its own.
void TilemapController::ListenerTrashingItem(std::pair<BagPtr, int64_t> trashed) {
    TilePtr mine = trashed.first ? FindBagEntry(trashed.first->UniqueId) : nullptr;
    if (!mine) return;
    // The second value of the pair is the new gold balance, not the amount gained, so it is set
    // and not added.
    if (auto* world = World()) world->GoldValue.SetValue(trashed.second);
    CloseDownToWardrobe();
    mine->SetItemCount(trashed.first->BagAmount);
    LoadingShortTransition::EndLoading();
}

void TilemapController::ListenerTrashingAllItem(std::pair<uint64_t, int64_t> trashed) {
    // FindBagEntry would give the entry but not its position, which the erase below needs.
    auto found =
        std::find_if(TileBaseAllResources.begin(), TileBaseAllResources.end(),
                     [&](const TilePtr& e) { return e && e->AvatarBag()->UniqueId == trashed.first; });
    if (found == TileBaseAllResources.end()) return;
    if (auto* world = World()) world->GoldValue.SetValue(trashed.second);
    CloseDownToWardrobe();
    // A slot or page still holding the entry sees it run out, and so cannot hand it to the editor again.
    const TilePtr gone = *found;
    gone->SetItemCount(0);
    // Read through gone, whose own reference keeps the entry alive; found is invalid after the
    // erase. The erase also has to precede the reloads, or they would list the entry again.
    const bool fish = gone->AvatarBag()->FurnitureItem->FishBag() != nullptr;
    TileBaseAllResources.erase(found);
    if (fish) {
        if (homeFishShortcutBarBottomMenu)
            homeFishShortcutBarBottomMenu->StartRoutine(homeFishShortcutBarBottomMenu->ReLoadAllFishItems());
    } else {
        StartRoutine(ReLoadHouseCategoryItems());
        if (homeShortcutBarBottomMenu)
            homeShortcutBarBottomMenu->StartRoutine(homeShortcutBarBottomMenu->ReLoadAllItems());
    }
    LoadingShortTransition::EndLoading();
}

// The number of rows, rounded up, with a floor of 7 so that a small bag still fills the page with
// empty slots. Backgrounds: 14 gives 15 / 2 = 7 and 15 gives 8. Others: 28 gives 31 / 4 = 7 and 29
// gives 8.
int32_t TilemapController::GetNumberOfCells() const {
    const auto n = static_cast<int32_t>(listTileBaseByCategory.size());
    if (currentFurnitureItemType == FurnitureItemType::BACKGROUND) return (std::max(n, 14) + 1) / 2;
    return (std::max(n, 28) + 3) / 4;
}

// Row 2 starts at entry 8 and is named "Cell 8 to 11"; for backgrounds it starts at 4 and is named
// "Cell 4 to 5". PerRow must agree with the divisors in GetNumberOfCells, or entries would be left
// out or rows stay empty.
TilemapController::RowShape TilemapController::GetCellView(int32_t row) const {
    const bool background = currentFurnitureItemType == FurnitureItemType::BACKGROUND;
    RowShape shape;
    shape.CellIdentifier = background ? "PartHouseBackgroundRow" : "PartHouseRow";
    shape.PerRow = background ? 2 : 4;
    shape.First = row * shape.PerRow;
    shape.Name =
        "Cell " + std::to_string(shape.First) + " to " + std::to_string(shape.First + shape.PerRow - 1);
    return shape;
}

// Whatever was lifted goes back first, so that picking a new item cannot lose it. An empty entry
// stands for the shop slot.
void TilemapController::OnClickFurniture(const TilePtr& entry) {
    PutBackLifted();
    if (!entry) {
        ClickShop();
        return;
    }
    ClearLiftedState();
    // This request's id gets no pending record, so the answer has no optimistic tile to settle or
    // revert.
    if (entry->AvatarBag()->FurnitureItem->ItemType() == FurnitureItemType::BACKGROUND) {
        // A background is placed whole at once; its room update shows it.
        if (auto* socket = SocketHandler::Instance())
            socket->SendRequestEquipFurnitureBag(entry->AvatarBag()->UniqueId, NewRequestId(),
                                                 entry->Height(), {0, 0, 1}, isFrontOfFurniture);
        return;
    }
    // Forgetting the last anchor starts a new auto-tile run, whose first step is one width along
    // x.
    placePositionKeepOld = NONE_CELL;
    currentTileBase.SetValue(entry);
    isSelectTile = false;
    isPlaceModeSubject.OnNext({true, TutorialController::DoingTutorial()});
    // The anchor has to be set before the zero step, which starts from it.
    currentVectorForDrag = ReturnCenterScreenCellPosition();
    MoveObjectWithArrow(0, 0);
}

// Like OnClickFurniture, but an empty slot just puts the lifted item back and does not open the
// shop.
void TilemapController::OnClickFurnitureFish(const TilePtr& entry) {
    PutBackLifted();
    if (!entry) return;
    ClearLiftedState();
    placePositionKeepOld = NONE_CELL;
    currentTileBase.SetValue(entry);
    isSelectTile = false;
    isPlaceFishModeSubject.OnNext(engine::rx::Unit{});
    currentVectorForDrag = ReturnCenterScreenCellPosition();
    MoveObjectWithArrow(0, 0);
}

// The pair is (place, tutorial). The tutorial bar and the furniture bar exclude each other, and
// the category menu shows when not placing.
void TilemapController::OnPlaceModeChanged(std::pair<bool, bool> mode) {
    const auto [place, tutorial] = mode;
    engine::SetShown(categoryMenu, !place);
    engine::SetShown(tutorialOverlayBar, tutorial);
    engine::SetShown(furnitureBar, !tutorial);
    engine::SetShown(spawnPointMenu, false);
    isTutoria = tutorial;
    isPlaceMode = place;
    if (tutorial && tutorialShortcutBarBottomMenu)
        tutorialShortcutBarBottomMenu->StartRoutine(tutorialShortcutBarBottomMenu->LoadAllItems());
}

void TilemapController::OnFishPlaceMode() {
    for (auto* menu : {&categoryMenu, &tutorialOverlayBar, &furnitureBar, &spawnPointMenu})
        engine::SetShown(*menu, false);
    engine::SetShown(fishBar, true);
    isTutoria = false;
    isPlaceMode = true;
}

// ---- Spawn point ----

void TilemapController::ShowSetSpawnPointUI() {
    for (auto* menu : {&categoryMenu, &furnitureBar, &tutorialOverlayBar, &fishBar})
        engine::SetShown(*menu, false);
    engine::SetShown(spawnPointMenu, true);
    isPlaceSpawnPoint = true;
    isPlaceFishMode = false;
    currentTileBase.SetValue(tileBaseDataOfSpawnPoint);
    const auto* settings = Settings();
    const engine::Vector2Int spawn = settings ? settings->SpawnPointPosition : engine::Vector2Int{};
    const Cell cell = SpawnToCell(spawn);
    currentVectorForDrag.x = cell.x;
    currentVectorForDrag.y = cell.y;
    auto* world = World();
    if (world) world->IsEditFishMode.SetValue(false);
    // Without a camera object the zero step runs at once; otherwise it waits for the end of the
    // camera's move.
    if (!editCameraObjectForMoving) {
        MoveObjectWithArrow(0, 0);
        return;
    }
    engine::Transform* mover = editCameraObjectForMoving->transform();
    // Spawn positions are in pixels with y pointing down, world positions in units with y pointing
    // up. If PPU_GAME were 100, a spawn of (200, 100) would give (2, -1). The callback holds a
    // bare this, hence the link to the controller.
    engine::tween::Move(
        mover,
        {static_cast<float>(spawn.x) / Utilities::RuntimeUtils::PPU_GAME,
         -static_cast<float>(spawn.y) / Utilities::RuntimeUtils::PPU_GAME, mover->position().z},
        0.2f)
        .SetLink(this)
        .OnComplete([this] { MoveObjectWithArrow(0, 0); });
}

void TilemapController::HideSetSpawnPointUI() {
    engine::SetShown(spawnPointMenu, false);
    engine::SetShown(categoryMenu, false);
    engine::SetShown(furnitureBar, true);
    isPlaceSpawnPoint = false;
    currentTileBase.SetValue(nullptr);
    if (auto* world = World()) world->IsEditFishMode.SetValue(false);
}

void TilemapController::ClickSetSpawnPoint() {
    // The request is built from the dragged anchor before the spawn point mode ends. Without
    // settings nothing is sent, but the settings page still opens again.
    if (const auto* settings = Settings()) {
        const auto request =
            settings->ReturnHomeSettingRequestSpawnPosition(CellToSpawn(currentVectorForDrag));
        if (auto* socket = SocketHandler::Instance()) socket->SendUpdateHomeSetting(request);
    }
    HideSetSpawnPointUI();
    OpenHomeSettings();
}

void TilemapController::ClickCancelSpawnPoint() {
    HideSetSpawnPointUI();
    OpenHomeSettings();
}

void TilemapController::OpenHomeSettings() {
    Windows::Open<SubPageSettingHomeTransition>(std::make_shared<SubPageSettingHomeViewModel>(this));
}

// Does nothing until the home's settings are known. A lifted item is put back first, so it is not
// left hanging while the page is open.
void TilemapController::ClickSettings() {
    if (!SettingsKnown()) return;
    PutBackLifted();
    currentTileBase.SetValue(nullptr);
    OpenHomeSettings();
}

void TilemapController::ClickShop() {
    Windows::Open<SubPageFurnitureShoppingWindowTransition>(
        std::make_shared<SubPageFurnitureShoppingViewModel>());
}

void TilemapController::ExitEditMode() {
    if (tileMapLevelDrag) tileMapLevelDrag->ClearAllTiles();
    currentTileBase.SetValue(nullptr);
    isPlaceFishMode = false;
    // Leaving with an item lifted returns it to its place, so an unfinished move is not kept.
    PutBackLifted();
    if (auto* world = World()) world->HideBagAndEditUI();
}

// The flag goes out with the next place or move request, and the drag map changes its sorting
// layer so that the preview matches the choice.
void TilemapController::OnForegroundChanged(bool value) {
    isFrontOfFurniture = value;
    if (tileMapLevelDrag) {
        if (auto* renderer = tileMapLevelDrag->GetComponent<engine::TilemapRenderer>())
            renderer->SetSortingLayerName(value ? "EnvironmentTop" : "Environment");
    }
    engine::SetShown(foregroundHint, false);
}

int32_t TilemapController::GetTotalFishActionObject() const {
    int32_t count = 0;
    // An object counts once, however many fish it contains; empty slots in the map are skipped.
    for (const auto& [id, object] : actionFurnitureObject)
        if (object && object->GetComponentInChildren<FishBehaviour>(true)) ++count;
    return count;
}
