/*
 * Turns server furniture records into cells, tiles and spawned objects, and switches the home
 * between play and edit views. BuildTileMaps creates the maps and Bind sizes the dictionaries and
 * connects the controls; records arriving before Bind find no dictionary and are not stored. Each
 * record is then converted to an anchor cell, stored under its layer index and drawn either as a
 * tile or as an object held by room furniture id. Updates remove the old entry by that id before
 * storing the new one, and both updates and removals also release the lifted selection. Listeners
 * for server answers live from Start to OnDestroy.
 */
#include "homes/TilemapController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/ComponentFactory.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Grid.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TilemapRenderer.h"
#include "engine/ui/Build.h"
#include "foundation/RuntimeUtils.h"
#include "homes/HomeListeners.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/FurnitureActionLoader.h"
#include "shell/navigation/PopupController.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/WorldObject.h"
#include "world/effects/FishBehaviour.h"
#include "world/page/GameWorldHomePageView.h"

using Domain::Enums::FurnitureItemType;
using Domain::Environment::FurnitureLayer;
using Domain::House::TileBaseData;

namespace {
namespace ui = engine::ui::build;

// Looked up afresh on each call and possibly null, so callers test the result before using it.
GameController* World() {
    return GameController::Instance();
}

// Reads the furniture data without a null test. Callers must first get a non-null tile from
// TileFromRecord, which proves that the data exists. Land and backgrounds are pictures, so they
// never enter the tile dictionaries through the tile methods.
bool IsPictureRecord(const Domain::Environment::EnvironmentFurniture& record) {
    const auto type = record.FurnitureData()->ItemType();
    return type == FurnitureItemType::LAND || type == FurnitureItemType::BACKGROUND;
}

}  // namespace

// ---- Conversions ----

TilemapController::Cell TilemapController::ServerToAnchor(engine::Vector3Int position, int32_t height) {
    // C++ integer division truncates toward zero, as the server's cells do.
    return {position.x / CELL, position.y / CELL - height, 0};
}

// The height is added before the sign flips, so the result names the row that lies height cells
// above the anchor, with y growing downwards. With 4-pixel cells, anchor (5, -13) and height 3
// give (20, 40).
engine::Vector3Int TilemapController::AnchorToServer(Cell anchor, int32_t height) {
    return {anchor.x * CELL, -(anchor.y + height) * CELL, 0};
}

// The minus applies before the division, which truncates toward zero. With 4-pixel cells, spawn
// (10, 7) gives cell (2, -1).
TilemapController::Cell TilemapController::SpawnToCell(engine::Vector2Int spawn) {
    return {spawn.x / CELL, -spawn.y / CELL, 0};
}

// Gives the cell's exact pixel corner, so a round trip through SpawnToCell snaps to the grid: (10,
// 7) becomes cell (2, -1) and comes back as (8, 4).
engine::Vector2Int TilemapController::CellToSpawn(Cell anchor) {
    return {anchor.x * CELL, -anchor.y * CELL};
}

// The cast comes before the multiplication so the whole expression is floating point and an offset
// smaller than one world unit is not cut to zero.
engine::Vector3 TilemapController::CellOffsetToWorld(int32_t dx, int32_t dy) {
    return {static_cast<float>(dx) * CELL / Utilities::RuntimeUtils::PPU_GAME,
            static_cast<float>(dy) * CELL / Utilities::RuntimeUtils::PPU_GAME, 0};
}

// Wraps a placed record in a bag entry so that placed and bag items share one type. The tile
// carries the room furniture id, which RemoveEntryById later matches on. Null is returned when the
// record or its furniture data is missing.
TilemapController::TilePtr TilemapController::TileFromRecord(const FurniturePtr& furniture) {
    if (!furniture || !furniture->FurnitureData()) return nullptr;
    auto bag = std::make_shared<Domain::Avatar::AvatarBag>(0, Domain::Avatar::AvatarBag::Time{}, 1, 0, false,
                                                           furniture->FurnitureData(), false, nullptr);
    return std::make_shared<TileBaseData>(std::move(bag), furniture->RoomFurnitureId(), furniture);
}

// Casts a ray through the screen point onto the plane z = 0 and divides the hit by the cell size
// in world units. With no camera or no hit it returns cell (0, 0, 0), which a caller cannot tell
// from a real hit on the origin cell.
TilemapController::Cell TilemapController::ReturnCellPosition(engine::Vector2 screen) const {
    if (!editCamera) return {0, 0, 0};
    const auto hit = editCamera->ScreenPointToRay({screen.x, screen.y, 0}).HitZ0();
    if (!hit) return {0, 0, 0};
    const float size = static_cast<float>(CELL) / Utilities::RuntimeUtils::PPU_GAME;
    // floor rather than a plain cast, because a cast would fold the cells on both sides of zero
    // together: -0.3 cells must land in cell -1, not 0.
    return {static_cast<int32_t>(std::floor(hit->x / size)), static_cast<int32_t>(std::floor(hit->y / size)),
            0};
}

// Finds the anchor for a newly shown item so that it appears centred across the view. This is not
// a pure query: it may change the zoom first so that a wide item fits.
TilemapController::Cell TilemapController::ReturnCenterScreenCellPosition() {
    const TilePtr& current = currentTileBase.Value();
    const int32_t width = current ? current->Width() : 0;
    if (!editCamera) return {-width / 2, -offSetForCameraPosition, 0};
    const float fit = static_cast<float>(width) * CELL / Utilities::RuntimeUtils::PPU_GAME;
    // The orthographic size is half the height of the view, so this compares the item's full width
    // with half the visible height.
    if (editCamera->orthographicSize < fit) {
        // A slider value is an orthographic size divided by ZOOM_FACTOR, the same scale
        // SetEditCameraFromPlay uses. An item 2 units wide gives 2.16 / 2.2, about 0.98; the 0.16
        // leaves a small margin.
        const float value = (fit + 0.16f) / ZOOM_FACTOR;
        if (zoomSlider)
            zoomSlider->SetValue(value);
        else
            SliderOnValueChanged(value);
    }
    // Cast only after the zoom has been set, since a point away from the view's centre hits a
    // different cell at another zoom.
    const auto hit = editCamera->ViewportPointToRay({0.5f, 0.6f, 0}).HitZ0();
    Cell cell{0, 0, 0};
    if (hit) {
        const float size = static_cast<float>(CELL) / Utilities::RuntimeUtils::PPU_GAME;
        cell = {static_cast<int32_t>(std::floor(hit->x / size)),
                static_cast<int32_t>(std::floor(hit->y / size)), 0};
    }
    // Half the width moves the anchor left so the item's middle is on the hit cell; integer
    // division makes width 5 shift by 2. The vertical offset moves the item further down.
    return {cell.x - width / 2, cell.y - offSetForCameraPosition, 0};
}

// ---- Maps ----

engine::Tilemap* TilemapController::NormalMap(int32_t index) const {
    // Out-of-range indices give null instead of failing, and callers rely on it: the fish
    // dictionary's index 4 has no map among the four normal ones.
    if (index < 0 || index >= static_cast<int32_t>(tileMapLevels.size())) return nullptr;
    return tileMapLevels[static_cast<size_t>(index)].Get();
}

engine::Tilemap* TilemapController::FrontMap(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(tileMapFurnitureLevels.size())) return nullptr;
    return tileMapFurnitureLevels[static_cast<size_t>(index)].Get();
}

// Front index 2 uses front map 0 and front index 3 uses front map 1. Other indices ignore the
// front flag.
engine::Tilemap* TilemapController::MapForRecord(int32_t layerIndex, bool front) const {
    // Only layers 4 and 5 (indices 2 and 3) have a map in front of the characters.
    if (front && (layerIndex == 2 || layerIndex == 3)) {
        // When the front map is absent the record falls through to the normal map, so the tile is
        // still drawn, only behind the characters.
        if (auto* map = FrontMap(layerIndex - 2)) return map;
    }
    if (auto* map = NormalMap(layerIndex)) return map;
    engine::LogError("Home editor: no tile map for layer index " + std::to_string(layerIndex));
    return nullptr;
}

// Accepts a null map so callers can pass the result of NormalMap or FrontMap unchecked. It is
// const because it changes the map and none of the controller's own fields.
void TilemapController::ClearCell(engine::Tilemap* map, Cell cell) const {
    if (map) map->SetTile(cell, nullptr);
}

void TilemapController::SetTileAtOnce(engine::Tilemap* map, const TileBaseData& item, Cell cell) const {
    if (map) map->SetTile(cell, item.ReturnTileBaseData());
}

void TilemapController::QueueTile(engine::Tilemap* map, const TileBaseData& item, Cell cell) const {
    if (map) item.LoadTileBaseToLayer(engine::Ref<engine::Tilemap>(map), cell);
}

// Tests anchors only. A cell covered by the body of a wide item but holding no anchor answers
// false.
bool TilemapController::AnchoredInDictionary(int32_t index, Cell cell) const {
    if (index < 0 || index >= static_cast<int32_t>(tileDatases.size())) return false;
    return tileDatases[static_cast<size_t>(index)].count(cell) > 0;
}

// Dictionaries are keyed by cell, so finding an id means scanning. This finds the old place of an
// item whose new record no longer tells where it stood. It stops at the first match, so an id is
// expected at most once per layer.
void TilemapController::RemoveEntryById(int32_t index, uint64_t roomFurnitureId, bool clearTiles) {
    if (index < 0 || index >= static_cast<int32_t>(tileDatases.size())) return;
    auto& dictionary = tileDatases[static_cast<size_t>(index)];
    for (auto it = dictionary.begin(); it != dictionary.end(); ++it) {
        if (!it->second || it->second->RoomFurnitureId() != roomFurnitureId) continue;
        // The anchor and the layer kind are copied out before the erase, because erasing destroys
        // the entry that the iterator points to.
        const Cell anchor = it->first;
        const bool furniture = it->second->FurnitureLayer() == FurnitureLayer::Furniture;
        dictionary.erase(it);
        if (clearTiles) {
            // The tile may be on the normal or the front map, and the entry does not say which, so
            // both are cleared. For indices 0 and 1 the front index is negative, FrontMap returns
            // null and ClearCell does nothing.
            ClearCell(NormalMap(index), anchor);
            if (furniture) ClearCell(FrontMap(index - 2), anchor);
        }
        return;
    }
}

// ---- Templates ----

// What a scene gives the editor: its pan limits, how far below the screen centre a new piece appears, the
// grid overlay and the item root. The maps and widgets are built in code (BuildTileMaps, HomeEditorView).
void TilemapController::RegisterTemplateType() {
    engine::ComponentFactory::Register<TilemapController>(TemplateTypeName)
        .Field("cameraLimitLeft", &TilemapController::cameraLimitLeft)
        .Field("cameraLimitRight", &TilemapController::cameraLimitRight)
        .Field("cameraLimitBottom", &TilemapController::cameraLimitBottom)
        .Field("cameraLimitTop", &TilemapController::cameraLimitTop)
        .Field("offSetForCameraPosition", &TilemapController::offSetForCameraPosition)
        .Field("itemRootTransform", &TilemapController::itemRootTransform)
        .Field("gridOverlay", &TilemapController::gridOverlay);
    HouseEditBars::RegisterTemplateType();
}

// ---- The world page's operations ----

void TilemapController::Bind(GameWorldHomePageView* page) {
    _page = engine::Ref<GameWorldHomePageView>(page);
    Record("Bind");
    if (homeShortcutBarBottomMenu) homeShortcutBarBottomMenu->Bind(this);
    // One dictionary for each normal map plus a last one for fish, so valid indices run from 0 to
    // 4. Binding again starts with empty dictionaries.
    tileDatases.assign(static_cast<size_t>(NORMAL_MAPS + 1), CellDictionary{});

    if (zoomSlider)
        zoomSlider->OnValueChangedAsObservable()
            .Subscribe([this](float v) { SliderOnValueChanged(v); })
            .AddTo(this);
    ui::Bind(zoomInButton).OnClick(this, &TilemapController::ZoomIn);
    ui::Bind(zoomOutButton).OnClick(this, &TilemapController::ZoomOut);
    // The normal, fish and tutorial bars each have their own place button, but all of them confirm
    // through one handler. Removal differs: fish has a separate handler.
    ui::Bind(placeButton).OnClick(this, &TilemapController::ClickConfirmButton);
    ui::Bind(fishPlaceButton).OnClick(this, &TilemapController::ClickConfirmButton);
    ui::Bind(tutorialPlaceButton).OnClick(this, &TilemapController::ClickConfirmButton);
    ui::Bind(removeButton).OnClick(this, &TilemapController::ClickRemoveButton);
    ui::Bind(tutorialRemoveButton).OnClick(this, &TilemapController::ClickRemoveButton);
    ui::Bind(fishRemoveButton).OnClick(this, &TilemapController::ClickFishRemoveButton);
    ui::Bind(dropButton).OnClick(this, &TilemapController::Drop);
    ui::Bind(fishDropButton).OnClick(this, &TilemapController::Drop);
    ui::Bind(setSpawnPointButton).OnClick(this, &TilemapController::ClickSetSpawnPoint);
    ui::Bind(cancelSpawnPointButton).OnClick(this, &TilemapController::ClickCancelSpawnPoint);
    ui::Bind(settingsButton).OnClick(this, &TilemapController::ClickSettings);
    ui::Bind(shopButton).OnClick(this, &TilemapController::ClickShop);
    ui::Bind(exitEditButton).OnClick(this, &TilemapController::ExitEditMode);
    ui::Bind(foregroundHintButton).OnClick(this, [this] { engine::SetShown(foregroundHint, false); });
    if (foregroundToggle)
        foregroundToggle->OnValueChangedAsObservable()
            .Subscribe([this](bool v) { OnForegroundChanged(v); })
            .AddTo(this);
    // Only asks for the fish bag. The reply comes back through the GAME_GET_USER_FISH_BAG
    // listener, so nothing in the editor's mode changes at the click itself.
    ui::Bind(fishModeButton).OnClick(this, [] {
        LoadingShortTransition::StartLoading(true);
        if (auto* socket = SocketHandler::Instance()) socket->GetUserFishBag();
    });
    ui::Bind(backToFurnitureButton).OnClick(this, [] {
        LoadingShortTransition::StartLoading(true);
        if (auto* socket = SocketHandler::Instance()) socket->GetUserFurnitureBag();
    });
    houseCategorySubject.Subscribe([this](FurnitureItemType c) { InitFurnitureWithHouseCategory(c); })
        .AddTo(this);
    isPlaceModeSubject.Subscribe([this](std::pair<bool, bool> m) { OnPlaceModeChanged(m); }).AddTo(this);
    isPlaceFishModeSubject.Subscribe([this](engine::rx::Unit) { OnFishPlaceMode(); }).AddTo(this);
    SubjectForClickFurniture.Subscribe([this](const TilePtr& t) { OnClickFurniture(t); }).AddTo(this);
    SubjectForClickFurnitureFish.Subscribe([this](const TilePtr& t) { OnClickFurnitureFish(t); }).AddTo(this);
    // Methods here only set currentTileBase and leave the reaction to this subscription, so
    // OnSelectionChanged need not be called by hand.
    currentTileBase.Subscribe([this](const TilePtr& t) { OnSelectionChanged(t); }).AddTo(this);
    BindBagControls();

    // The spawn-point marker: a pseudo bag entry that only the home's limits hold back.
    auto marker = std::make_shared<Domain::Environment::FurnitureData>(
        0, "Spawn Point", SPAWN_POINT_TILE, false, "Spawn Point for Set position for spawn user",
        engine::Vector2Int{3, 4}, Domain::Enums::FurnitureAction::None, 0, SPAWN_POINT_TILE,
        FurnitureItemType::OTHERS, false, 0, 10, 0, nullptr, false, false);
    // The marker has room furniture id 0 and a null record, so code handling a selected tile
    // cannot assume that a placed record stands behind it.
    tileBaseDataOfSpawnPoint = std::make_shared<TileBaseData>(
        std::make_shared<Domain::Avatar::AvatarBag>(0, Domain::Avatar::AvatarBag::Time{}, 1, 0, false, marker,
                                                    false, nullptr),
        0, nullptr);

    // Cameras already assigned are kept; the world's are used only to fill gaps.
    if (auto* world = World()) {
        if (!editCamera) editCamera = world->CameraForEditMode;
        if (!editCameraObjectForMoving) editCameraObjectForMoving = world->GameEditCameraObjectForMoving;
    }
}

// Takes world units and stores pixels. The HOME_EDIT limits and TopLimit and BottomLimit hold the
// same values and must change together.
void TilemapController::UpdateBottomTopLimit(float maxYSize, float minYSize) {
    HOME_EDIT_LIMIT_TOP = maxYSize * Utilities::RuntimeUtils::PPU_GAME;
    HOME_EDIT_LIMIT_BOTTOM = minYSize * Utilities::RuntimeUtils::PPU_GAME;
    TopLimit = HOME_EDIT_LIMIT_TOP;
    BottomLimit = HOME_EDIT_LIMIT_BOTTOM;
    Record("UpdateBottomTopLimit");
}

void TilemapController::ShowTileBaseWithEnvironmentFurniture(const FurniturePtr& furniture) {
    // Recorded before the checks, so Calls also lists requests that end up drawing nothing.
    Record("ShowTileBase", furniture);
    auto item = TileFromRecord(furniture);
    if (!item || IsPictureRecord(*furniture)) return;
    const int32_t index = furniture->TileLayer();
    if (index < 0 || index >= static_cast<int32_t>(tileDatases.size())) return;
    const Cell anchor = ServerToAnchor(furniture->FurniturePosition, item->Height());
    auto& dictionary = tileDatases[static_cast<size_t>(index)];
    // emplace keeps an existing value, so without this erase an older item at the same anchor
    // would stay and the new record would be lost. The latest record for an anchor wins.
    dictionary.erase(anchor);
    dictionary.emplace(anchor, item);
    QueueTile(MapForRecord(index, furniture->IsFrontOfAvatar), *item, anchor);
}

// Loads the template, then replaces the item's object and dictionary entry. The record is taken by
// value because the routine suspends at co_await and a reference to the caller's pointer could
// dangle by then.
engine::Routine TilemapController::ShowActionObjects(FurniturePtr furniture) {
    Record("ShowActionObjects", furniture);
    if (!furniture || !furniture->FurnitureData() || !gameObject()->activeInHierarchy()) co_return;
    const auto& kind = *furniture->FurnitureData();
    // The load runs on this component and outlives this routine when the page stops it mid-load (a join
    // elsewhere), so what it hands back must not live in this frame.
    struct Result {
        engine::Template loaded;
        bool done = false;
    };
    const auto result = std::make_shared<Result>();
    auto take = [result](engine::Template t) {
        result->loaded = std::move(t);
        result->done = true;
    };
    auto& loader = FurnitureActionLoader::Instance();
    engine::RoutineHandle handle =
        kind.FishBag() ? loader.ProcessLoadFurnitureObjectTypeFish(*this, kind.FishBag()->FishPath(), take)
                       : loader.ProcessLoadFurnitureObjectWithAction(*this, kind.FurniturePath(), take);
    // A loader may call take before it returns, for instance when nothing has to be fetched. The
    // result is then ready and waiting is skipped.
    if (!result->done) co_await handle;
    const engine::Template loaded = std::move(result->loaded);
    // An empty template ends the routine before anything is touched, so an object already shown
    // for this id stays as it was.
    if (!loaded) co_return;

    const uint64_t id = furniture->RoomFurnitureId();
    // The same id can be shown again, so the earlier object is destroyed first; overwriting only
    // the map entry would leave a second copy in the scene.
    if (auto old = actionFurnitureObject.find(id); old != actionFurnitureObject.end()) {
        if (old->second) engine::Object::Destroy(old->second.Get());
        actionFurnitureObject.erase(old);
    }
    auto item = TileFromRecord(furniture);
    const int32_t index = furniture->TileLayer();
    if (index >= 0 && index < static_cast<int32_t>(tileDatases.size())) {
        const Cell anchor = ServerToAnchor(furniture->FurniturePosition, item->Height());
        auto& dictionary = tileDatases[static_cast<size_t>(index)];
        dictionary.erase(anchor);
        dictionary.emplace(anchor, item);
    }
    engine::GameObject* object =
        scene()->Instantiate(loaded, itemRootTransform ? itemRootTransform.Get() : transform());
    // Fish receive both the record and the tile, and are not registered with the page.
    // RemoveActionObjectLocationBy makes the same distinction when it unregisters, so the two must
    // stay matched.
    if (kind.FishBag()) {
        if (auto* fish = object->GetComponentInChildren<FishBehaviour>(true))
            fish->SetUniqueIdOfObjectForHome(furniture, item);
    } else if (auto* world = object->GetComponentInChildren<WorldObject>(true)) {
        world->SetUniqueIdOfObjectForHome(*furniture);
        if (_page) _page->AddEnvironmentFurnitureToWorldObject(id, world);
    }
    actionFurnitureObject[id] = engine::Ref<engine::GameObject>(object);
}

// The erase count makes this safe to repeat: a second call for the same id finds nothing and does
// not close a loading level twice.
void TilemapController::EndRemovalLevel(uint64_t roomFurnitureId) {
    // Only the levels this client opened are ended: another flow may hold the rest.
    if (pendingRemovals.erase(roomFurnitureId) > 0) LoadingShortTransition::EndLoading();
}

void TilemapController::EndSelectionAfterRoomUpdate() {
    // Drops the reference only. The object stays in the scene and is still reachable through
    // actionFurnitureObject.
    updateActionObject = {};
    currentTileBase.SetValue(nullptr);
    currentVectorForDrag = NONE_CELL;
    isSelectTile = false;
    isMovePending = false;
}

// Applies a move of furniture drawn as an object. The existing object is kept and given the new
// record, so no template is loaded again.
void TilemapController::UpdateActionObjectLocationBy(const FurniturePtr& furniture) {
    Record("UpdateActionObjectLocationBy", furniture);
    if (!furniture) return;
    const uint64_t id = furniture->RoomFurnitureId();
    // Searches indices 2 to 4, fish included, because the move may have changed the layer. The old
    // entry must go before the new one is stored, or the item would occupy two anchors. No tiles
    // are cleared, as the item is drawn by its object.
    for (int32_t i = 2; i < static_cast<int32_t>(tileDatases.size()); ++i) RemoveEntryById(i, id, false);
    auto item = TileFromRecord(furniture);
    const int32_t index = furniture->TileLayer();
    if (item && index >= 0 && index < static_cast<int32_t>(tileDatases.size())) {
        const Cell anchor = ServerToAnchor(furniture->FurniturePosition, item->Height());
        auto& dictionary = tileDatases[static_cast<size_t>(index)];
        dictionary.erase(anchor);
        dictionary.emplace(anchor, item);
    }
    if (auto found = actionFurnitureObject.find(id); found != actionFurnitureObject.end() && found->second) {
        engine::GameObject* object = found->second.Get();
        if (auto* fish = object->GetComponentInChildren<FishBehaviour>(true))
            fish->SetUniqueIdOfObjectForHome(furniture, item);
        else if (auto* world = object->GetComponentInChildren<WorldObject>(true))
            world->SetUniqueIdOfObjectForHome(*furniture);
        // Switched on in case the object was inactive until this update arrived.
        object->SetActive(true);
    }
    // An update for some other item must not discard the lifted item's saved state, so the ids are
    // compared first.
    if (updateTileBaseDataKeep && updateTileBaseDataKeep->RoomFurnitureId() == id) ClearLiftedState();
    EndSelectionAfterRoomUpdate();
}

// Applies a move of furniture drawn as a tile. Old tiles are cleared before the new one is queued;
// in the other order, an item whose anchor did not change could lose its fresh tile.
void TilemapController::UpdateTileBaseBy(const FurniturePtr& furniture) {
    Record("UpdateTileBaseBy", furniture);
    if (!furniture) return;
    const uint64_t id = furniture->RoomFurnitureId();
    // Every tile dictionary: a move may change the layer (onto or off other furniture).
    for (int32_t i = 0; i < NORMAL_MAPS && i < static_cast<int32_t>(tileDatases.size()); ++i)
        RemoveEntryById(i, id, true);
    auto item = TileFromRecord(furniture);
    const int32_t index = furniture->TileLayer();
    // The null test must come first, since IsPictureRecord reads the furniture data unchecked. A
    // picture record still reaches the selection reset below.
    if (item && !IsPictureRecord(*furniture) && index >= 0 &&
        index < static_cast<int32_t>(tileDatases.size())) {
        const Cell anchor = ServerToAnchor(furniture->FurniturePosition, item->Height());
        auto& dictionary = tileDatases[static_cast<size_t>(index)];
        dictionary.erase(anchor);
        dictionary.emplace(anchor, item);
        QueueTile(MapForRecord(index, furniture->IsFrontOfAvatar), *item, anchor);
    }
    if (updateTileBaseDataKeep && updateTileBaseDataKeep->RoomFurnitureId() == id) ClearLiftedState();
    EndSelectionAfterRoomUpdate();
}

// Removes the entry, the object and the page's registration, and closes the loading level if this
// client asked for the removal. Unlike the update methods, it searches only the layer named in the
// record.
void TilemapController::RemoveActionObjectLocationBy(const FurniturePtr& furniture) {
    Record("RemoveActionObjectLocationBy", furniture);
    if (!furniture) return;
    const uint64_t id = furniture->RoomFurnitureId();
    RemoveEntryById(furniture->TileLayer(), id, false);
    // Only the lifted item's own removal takes the lifted object and state with it.
    if (updateTileBaseDataKeep && updateTileBaseDataKeep->RoomFurnitureId() == id) {
        if (updateActionObject) engine::Object::Destroy(updateActionObject.Get());
        ClearLiftedState();
        isSelectTile = false;
        currentTileBase.SetValue(nullptr);
    }
    const bool fish = furniture->FurnitureData() && furniture->FurnitureData()->FishBag();
    // Fish were never registered with the page by ShowActionObjects, so there is nothing to take
    // out for them.
    if (!fish && _page) _page->RemoveEnvironmentFurnitureToWorldObject(id);
    if (auto found = actionFurnitureObject.find(id); found != actionFurnitureObject.end()) {
        if (found->second) engine::Object::Destroy(found->second.Get());
        actionFurnitureObject.erase(found);
    }
    // Reached even when no object was found, so a removal of something that never finished loading
    // still closes its loading level.
    EndRemovalLevel(id);
}

void TilemapController::RemoveTileBaseBy(const FurniturePtr& furniture) {
    Record("RemoveTileBaseBy", furniture);
    if (!furniture) return;
    const uint64_t id = furniture->RoomFurnitureId();
    // Passing true also clears the drawn tiles, which is the main difference from the removal of
    // action objects.
    RemoveEntryById(furniture->TileLayer(), id, true);
    if (updateTileBaseDataKeep && updateTileBaseDataKeep->RoomFurnitureId() == id) {
        ClearLiftedState();
        isSelectTile = false;
        currentTileBase.SetValue(nullptr);
    }
    EndRemovalLevel(id);
}

// Works only on an object that is already stored. A state change for an id without one is skipped
// rather than queued.
void TilemapController::UpdateActionObjectState(const FurniturePtr& furniture) {
    Record("UpdateActionObjectState", furniture);
    if (!furniture) return;
    auto found = actionFurnitureObject.find(furniture->RoomFurnitureId());
    if (found == actionFurnitureObject.end() || !found->second) return;
    if (auto* world = found->second->GetComponentInChildren<WorldObject>(true))
        world->UpdateStateOfObjectForHome(*furniture);
}

void TilemapController::ShowFireworkForFurniture(uint64_t roomFurnitureId) {
    Calls.push_back({"ShowFireworkForFurniture", roomFurnitureId});
    auto found = actionFurnitureObject.find(roomFurnitureId);
    if (found == actionFurnitureObject.end() || !found->second) return;
    if (auto* world = found->second->GetComponentInChildren<WorldObject>(true))
        world->PlayOneTimeFireworkAnimation();
}

void TilemapController::ClearAllFurniture() {
    // Destroys whatever hangs under the item root, not just objects listed in
    // actionFurnitureObject. Counting down keeps the remaining indices valid even if a child
    // leaves the list at once.
    if (itemRootTransform) {
        for (int32_t i = itemRootTransform->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(itemRootTransform->GetChild(i)->gameObject());
    }
    actionFurnitureObject.clear();
    // Each dictionary is emptied but the vector keeps its length, so layer indices stay valid for
    // the next home's records.
    for (auto& dictionary : tileDatases) dictionary.clear();
    for (auto& map : tileMapLevels)
        if (map) map->ClearAllTiles();
    for (auto& map : tileMapFurnitureLevels)
        if (map) map->ClearAllTiles();
}

void TilemapController::BuildTileMaps(engine::Transform& parent) {
    engine::GameObject* grid = scene()->CreateObject("Grid", &parent);
    // The cell size in world units, the same quotient that the screen-to-cell conversions use. If
    // the two differed, taps would select the wrong cells.
    const float cell = static_cast<float>(CELL) / Utilities::RuntimeUtils::PPU_GAME;
    grid->AddComponent<engine::Grid>()->cellSize = {cell, cell, 0};
    auto map = [&](const std::string& name, const char* layer, int32_t order) {
        engine::GameObject* object = scene()->CreateObject(name, grid->transform());
        auto* renderer = object->AddComponent<engine::TilemapRenderer>();
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
        return engine::Ref<engine::Tilemap>(object->AddComponent<engine::Tilemap>());
    };
    // The orders of the layers' furniture (20, 25, 30, 35), so tiles and objects of a layer sort alike.
    const int32_t orders[] = {20, 25, 30, 35};
    // Emptied first so that another call replaces the references and index 0 is still the first
    // layer.
    tileMapLevels.clear();
    for (int32_t i = 0; i < NORMAL_MAPS; ++i)
        tileMapLevels.push_back(map("TilemapLevel" + std::to_string(i + 2), "Environment", orders[i]));
    tileMapFurnitureLevels.clear();
    // Front map i belongs to layer index i + 2 and takes that layer's order: i = 0 gives the name
    // TilemapFront4 and order 30. MapForRecord relies on the same shift of 2.
    for (int32_t i = 0; i < FRONT_MAPS; ++i)
        tileMapFurnitureLevels.push_back(
            map("TilemapFront" + std::to_string(i + 4), "EnvironmentTop", orders[i + 2]));
    // Order 40 is above the highest normal order, 35, on the same sorting layer, so the dragged
    // piece is drawn over placed tiles. Half opacity lets them show through.
    tileMapLevelDrag = map("TilemapDrag", "Environment", 40);
    tileMapLevelDrag->SetColor({1, 1, 1, 0.5f});
}

// ---- Edit modes ----

bool TilemapController::SettingsKnown() const {
    return Settings() != nullptr;
}

// Returns a pointer into the world's current response, or null without a world or a response. Use
// it at once and do not store it, as a new response may replace what it points to.
const Domain::Home::HomeSettingResponse* TilemapController::Settings() const {
    auto* world = World();
    return world && world->HomeSettingResponse ? &*world->HomeSettingResponse : nullptr;
}

void TilemapController::SetEditCameraFromPlay() {
    auto* world = World();
    if (!world) return;
    // The edit camera takes over the play camera's position, so the view does not jump when the
    // editor opens. HideEditUi copies it the other way.
    if (world->GameEditCameraObjectForMoving && world->GamePlayCameraObjectForMoving)
        world->GameEditCameraObjectForMoving->transform()->SetLocalPosition(
            world->GamePlayCameraObjectForMoving->transform()->localPosition());
    if (world->GamePlayCamera) world->GamePlayCamera->SetActive(false);
    if (world->GameEditCamera) world->GameEditCamera->SetActive(true);
    if (world->CameraForPlayMode) {
        // Converts the play camera's zoom to the slider's scale: a size of 1.1 gives 0.5. Setting
        // the slider reaches SliderOnValueChanged through the subscription made in Bind; without a
        // slider the handler is called directly.
        const float value = world->CameraForPlayMode->orthographicSize / ZOOM_FACTOR;
        if (zoomSlider)
            zoomSlider->SetValue(value);
        else
            SliderOnValueChanged(value);
    }
    // Runs before the overlay is sized, because the overlay takes its width from this limit.
    // Without settings the earlier limit stays in force.
    if (const auto* settings = Settings()) cameraLimitRight = settings->MaxXSize();
    if (gridOverlay) {
        if (auto* sprite = gridOverlay->GetComponent<engine::SpriteRenderer>())
            sprite->SetSize({cameraLimitRight, 10});
    }
}

// Hides every menu first and then announces place mode, leaving the choice of the menu to show to
// the subscriber.
void TilemapController::ShowEditUi() {
    Record("ShowEditUi");
    // Read first because the buttons, the bar to bind and the announced mode below all depend on
    // it.
    isTutoria = TutorialController::DoingTutorial();
    for (auto* menu : {&categoryMenu, &furnitureBar, &fishBar, &tutorialOverlayBar, &spawnPointMenu})
        engine::SetShown(*menu, false);
    SetEditCameraFromPlay();
    engine::SetShown(editButtonGroup, !isTutoria);
    if (isTutoria && tutorialShortcutBarBottomMenu) tutorialShortcutBarBottomMenu->Bind(this);
    if (!isTutoria) {
        // The fish button appears only in a house of the Fish type; with no settings known it is
        // hidden.
        const auto* settings = Settings();
        engine::SetShown(fishModeButton,
                         settings && settings->HouseType() == Networks::Factory::EnumHouseType::Fish);
        engine::SetShown(backToFurnitureButton, false);
    }
    // The first value says that place mode is on, the second whether a tutorial is running.
    isPlaceModeSubject.OnNext({true, isTutoria});
    isPlaceSpawnPoint = false;
    isPlaceFishMode = false;
    if (auto* world = World()) world->IsEditFishMode.SetValue(false);
}

void TilemapController::ShowFishEditMode() {
    Record("ShowFishEditMode");
    // The fish bar is left out of this list because it is shown a few lines below. Place mode is
    // not announced here either, as that belongs to the furniture editor.
    for (auto* menu : {&categoryMenu, &furnitureBar, &tutorialOverlayBar, &spawnPointMenu})
        engine::SetShown(*menu, false);
    SetEditCameraFromPlay();
    engine::SetShown(editButtonGroup, true);
    engine::SetShown(backToFurnitureButton, true);
    engine::SetShown(fishModeButton, false);
    engine::SetShown(fishBar, true);
    isSelectTile = false;
    // Set before the fish bar is bound, so the bar finds the editor already in fish mode.
    isPlaceFishMode = true;
    if (homeFishShortcutBarBottomMenu) homeFishShortcutBarBottomMenu->Bind(this);
    isPlaceSpawnPoint = false;
    if (auto* world = World()) world->IsEditFishMode.SetValue(true);
}

// Returns to the play view at the spot where the editor was panned to. Only the position is
// carried back, not the zoom. The menus are hidden and the flags reset even without a world.
void TilemapController::HideEditUi() {
    Record("HideEditUi");
    if (auto* world = World()) {
        if (world->GameEditCameraObjectForMoving && world->GamePlayCameraObjectForMoving)
            world->GamePlayCameraObjectForMoving->transform()->SetLocalPosition(
                world->GameEditCameraObjectForMoving->transform()->localPosition());
        if (world->GameEditCamera) world->GameEditCamera->SetActive(false);
        if (world->GamePlayCamera) world->GamePlayCamera->SetActive(true);
        world->IsEditFishMode.SetValue(false);
    }
    for (auto* menu : {&categoryMenu, &furnitureBar, &fishBar, &tutorialOverlayBar, &spawnPointMenu})
        engine::SetShown(*menu, false);
    isPlaceFishMode = false;
    isPlaceSpawnPoint = false;
}

// ---- Listeners ----

void TilemapController::Start() {
    AddListeners();
}

void TilemapController::OnDestroy() {
    RemoveListeners();
}

void TilemapController::AddListeners() {
    SetListeners(true);
    _listening = true;
}

// The flag makes removal happen at most once, and not at all when the component is destroyed
// before Start has added the listeners.
void TilemapController::RemoveListeners() {
    if (!_listening) return;
    _listening = false;
    SetListeners(false);
}

// One list serves both adding and removing, so a new event entered here is also unregistered on
// destruction and cannot call a dead component.
void TilemapController::SetListeners(bool add) {
    using E = QMGameEvent;
    using T = TilemapController;
    const auto each = ListenerSwitch(this, add);
    each(E::GAME_GET_USER_FURNITURE_BAG, &T::ListenerGetFurnitureBagItems);
    each(E::GAME_GET_USER_FISH_BAG, &T::ListenerGetFurnitureFishBagItems);
    each(E::GAME_EDIT_HOME_EQUIP_FURNITURE_RESULT, &T::ListenerEquipFurnitureToUpdateBagItems);
    each(E::GAME_EDIT_HOME_UNEQUIP_FURNITURE_RESULT, &T::ListenerUnEquipFurnitureToUpdateBagItems);
    each(E::GAME_EDIT_HOME_MOVE_FURNITURE_RESULT, &T::ListenerMoveEquipFurnitureToUpdateBagItems);
    each(E::GAME_BUY_SHOPPING_ITEMS_RESULT, &T::ListenerBuyShopItemsResult);
    each(E::GAME_TRASHING_BAG_ITEM_RESULT, &T::ListenerTrashingItem);
    each(E::GAME_TRASHING_ALL_BAG_ITEM_RESULT, &T::ListenerTrashingAllItem);
    each(E::GAME_EDIT_HOME_DELETE_HOME_RESULT, &T::ListenerDeleteHomeResult);
    each(E::GAME_EDIT_HOME_REMOVE_ALL_FURNITURE_RESULT, &T::ListenerUnEquipAllItem);
    each(E::GAME_EDIT_HOME_CLEAR_HOME_RESULT, &T::ListenerHomeClearAllItem);
}
