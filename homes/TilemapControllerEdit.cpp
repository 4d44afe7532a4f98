// The editor's selection: taps and pans, the item under a finger, the limits and the overlap rule, and
// putting a lifted item back.

#include <cmath>
#include <numbers>

#include "engine/tween/Tweens.h"
#include "engine/ui/Build.h"
#include "engine/ui/PointerInput.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/StoredSettings.h"
#include "homes/HomeTexts.h"
#include "homes/TilemapController.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "world/GameController.h"
#include "world/effects/FishBehaviour.h"

using Domain::Environment::FurnitureLayer;
using Domain::House::TileBaseData;

namespace {

GameController* World() {
    return GameController::Instance();
}

// Finds where the ray through a screen point crosses the plane z = 0. With no camera or no
// crossing it returns the zero vector, which callers can't tell from the real origin.
engine::Vector3 WorldUnder(const engine::Camera* camera, engine::Vector2 screen) {
    if (!camera) return {};
    const auto hit = camera->ScreenPointToRay({screen.x, screen.y, 0}).HitZ0();
    return hit ? *hit : engine::Vector3{};
}

}  // namespace

// Reads one pointer as a gesture. A press records where it began, holding pans the camera, and a
// release without a pan is a tap. A tap nudges the selected item if there is one and otherwise
// selects what lies under the finger. Outside place mode, or with more than one touch, nothing is
// handled.
void TilemapController::Update() {
    using engine::ui::Input;
    auto* world = World();
    if (!world || !world->IsEditMode() || !isPlaceMode || Input::touchCount() > 1) return;
    const bool overUi = Utilities::RuntimeUtils::IsPointerOverUiObject();
    const engine::Vector2 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0) && !overUi) {
        startPosition = WorldUnder(editCamera.Get(), pointer);
        startCameraPosition = editCameraObjectForMoving ? editCameraObjectForMoving->transform()->position()
                                                        : engine::Vector3{};
        return;
    }
    const bool held = Input::GetMouseButton(0);
    // While placing the spawn point a release has no meaning as a tap, so only a held pointer
    // outside the UI goes on to the pan below.
    if (isPlaceSpawnPoint) {
        if (!held || overUi) return;
    } else if (!held) {
        if (!Input::GetMouseButtonUp(0) || overUi || isTutoria) return;
        // The tap test reads the object that pans the camera, so that a pan (or a camera still moving)
        // never counts as a tap.
        const engine::Vector3 now = editCameraObjectForMoving
                                        ? editCameraObjectForMoving->transform()->position()
                                        : engine::Vector3{};
        if (now.x != startCameraPosition.x || now.y != startCameraPosition.y) return;
        if (currentTileBase.Value()) {
            // Without a camera the tap is taken as the middle of the viewport, 0.5 by 0.5.
            const engine::Vector3 viewport =
                editCamera ? editCamera->ScreenToViewportPoint({pointer.x, pointer.y, 0})
                           : engine::Vector3{0.5f, 0.5f, 0};
            Nudge(ReturnViewPointByClick({viewport.x, viewport.y}));
        } else {
            SelectByTap(ReturnCellPosition(pointer));
        }
        return;
    }
    if (overUi) return;
    const engine::Vector3 drag = UpdateCameraEditPositionByMouse();
    if ((drag.x == 0 && drag.y == 0) || !currentTileBase.Value()) return;
    const Cell c = ReturnCenterScreenCellPosition();
    centerScreenPosition = c;
    // The item follows the cell at the screen centre. The step is the difference from its present
    // anchor: with the anchor at (4, 2) and the centre at (6, 3) it is (2, 1), which lands the
    // anchor on the centre cell.
    MoveObjectWithArrow(c.x - currentVectorForDrag.x, c.y - currentVectorForDrag.y);
}

// Keeps the world point that was pressed under the finger. If the press was at x = 10 and the
// finger is now over x = 8, the drag is 2; moving the camera by 2 brings x = 10 back under the
// finger, so a still finger yields no further drag. The returned drag is the one before clamping,
// so it can be non-zero while the camera is held at a limit.
engine::Vector3 TilemapController::UpdateCameraEditPositionByMouse() {
    if (!editCameraObjectForMoving || !editCamera) return {};
    const engine::Vector3 drag =
        startPosition - WorldUnder(editCamera.Get(), engine::ui::Input::mousePosition());
    engine::Transform* mover = editCameraObjectForMoving->transform();
    const engine::Vector3 at = mover->position() + drag;
    // std::clamp requires its lower bound not to exceed the upper one. If the limits cross, for
    // example left 3 and right 1, the max makes both 3 and the camera is pinned there.
    mover->SetPosition({std::clamp(at.x, cameraLimitLeft, std::max(cameraLimitLeft, cameraLimitRight)),
                        std::clamp(at.y, cameraLimitBottom, std::max(cameraLimitBottom, cameraLimitTop)), 0});
    return drag;
}

// Takes a found item off the scene and out of its dictionary, so that it can be moved as a
// preview. Items with an action are shown by an object, which is hidden and kept in
// updateActionObject for ResetFurnitureToOriginPosition; the others are tiles and are cleared from
// their maps.
void TilemapController::LiftFound(const Found& found) {
    const TilePtr& item = found.Item;
    const auto& record = item->EnvironmentFurniture();
    const bool hasAction = record && record->FurnitureAction() != Domain::Enums::FurnitureAction::None;
    if (!hasAction) {
        // An item of the Furniture layer may be drawn on the front map or the normal one,
        // depending on IsFrontOfAvatar, so both are cleared.
        if (item->FurnitureLayer() == FurnitureLayer::Furniture)
            ClearCell(FrontMap(found.Index - 2), found.Anchor);
        ClearCell(NormalMap(found.Index), found.Anchor);
    } else if (auto object = actionFurnitureObject.find(item->RoomFurnitureId());
               object != actionFurnitureObject.end() && object->second) {
        updateActionObject = object->second;
        object->second->SetActive(false);
    }
    if (found.Index >= 0 && found.Index < static_cast<int32_t>(tileDatases.size()))
        tileDatases[static_cast<size_t>(found.Index)].erase(found.Anchor);
    CentreCameraOn(found.Anchor);
}

// Selects the item covering a cell and records its anchor, data and dictionary index, which
// ResetFurnitureToOriginPosition needs to put it back. System items are refused with a toast, and
// an empty cell clears the selection.
void TilemapController::SelectByTap(Cell cell) {
    // A move for the lifted item is on its way: a new selection would overwrite what its answer settles.
    if (isMovePending) return;
    const Found found = ReturnTileBaseDataByPosition(cell);
    if (found.Item && found.Item->AvatarBag()->FurnitureItem->SystemItem()) {
        if (auto* toasts = LoadingToastTransition::Instance()) toasts->Show(HomeTexts::CannotMoveFurniture);
        return;
    }
    // Set before the selection value changes, because OnSelectionChanged reads this flag to decide
    // whether the drop buttons are shown.
    isSelectTile = true;
    currentTileBase.SetValue(found.Item);
    if (!found.Item) {
        isSelectTile = false;
        return;
    }
    currentVectorForDrag = found.Anchor;
    updateTileBaseDataKeep = found.Item;
    updateTileBasePosition = found.Anchor;
    updateTileBaseLayerIndex = found.Index;
    // The kept old position belongs to the furniture that was just removed; selecting an item with
    // another furniture id discards it.
    if (found.Item->AvatarBag()->FurnitureItem->FurnitureId() != justRemoveFurnitureId)
        placePositionKeepOld = NONE_CELL;
    const auto& record = found.Item->EnvironmentFurniture();
    const bool hasAction = record && record->FurnitureAction() != Domain::Enums::FurnitureAction::None;
    if (hasAction) {
        auto object = actionFurnitureObject.find(found.Item->RoomFurnitureId());
        if (object != actionFurnitureObject.end() && object->second) {
            auto* fish = object->second->GetComponentInChildren<FishBehaviour>(true);
            // A fish that moves about isn't lifted by its cell;
            // SelectActionObjectByClickOnMovingFish takes it by its id. The state recorded above
            // is undone here, while the fish is still visible and still in its dictionary.
            if (fish && fish->FishType() != FISH_TYPE::STAYING_OBJECT) {
                ClearLiftedState();
                isSelectTile = false;
                currentTileBase.SetValue(nullptr);
                return;
            }
        }
    }
    // Lifting comes last, since every early return above must leave the item on the map.
    LiftFound(found);
}

// Pans so that the anchor comes to the screen centre. The zero step that follows doesn't move the
// item, but makes MoveObjectWithArrow draw the preview and judge the position.
void TilemapController::CentreCameraOn(Cell anchor) {
    const Cell c = ReturnCenterScreenCellPosition();
    centerScreenPosition = c;
    MoveCameraBy({anchor.x - c.x, anchor.y - c.y}, 0.2f, {0, 0});
}

// Shifts the camera by cells and, once the tween completes, moves the item by thenMove. With
// nothing to pan, the item is moved at once, so the step isn't lost. The link ties the tween to
// this controller, whose members the callback uses.
void TilemapController::MoveCameraBy(engine::Vector2Int cells, float seconds, engine::Vector2Int thenMove) {
    if (!editCameraObjectForMoving) {
        MoveObjectWithArrow(thenMove.x, thenMove.y);
        return;
    }
    engine::Transform* mover = editCameraObjectForMoving->transform();
    cameraPosition = mover->localPosition() + CellOffsetToWorld(cells.x, cells.y);
    engine::tween::MoveLocal(mover, cameraPosition, seconds).SetLink(this).OnComplete([this, thenMove] {
        MoveObjectWithArrow(thenMove.x, thenMove.y);
    });
}

// Camera and item take the same step, so the item keeps its place on the screen while the room
// shifts under it.
void TilemapController::Nudge(engine::Vector2Int step) {
    if (step.x == 0 && step.y == 0) return;
    MoveCameraBy(step, 0.06f, step);
}

// Returns the signed angle from line1 to line2 in degrees, between -90 and 90, from their
// gradients. For gradients 1 and 3 it is atan(2 / 4), about 26.6. Perpendicular lines make the
// divisor zero; the floating-point quotient is then infinite and atan gives 90 degrees in size.
double TilemapController::AngleBetweenLine(LineSegment line1, LineSegment line2) {
    const double m1 = line1.ReadGradient();
    const double m2 = line2.ReadGradient();
    return std::atan((m2 - m1) / (m1 * m2 + 1)) * 180 / std::numbers::pi;
}

// Turns a tap into a step of one cell. The sign of the angle against lineOrigin chooses the axis,
// and the side of the middle chooses the direction. If lineOrigin had gradient -1, a point at
// gradient 0.5 would give atan(1.5 / 0.5), about 71.6, a horizontal step; gradient 2 would give
// atan(3 / -1), about -71.6, a vertical one. An angle of exactly zero counts as horizontal.
engine::Vector2Int TilemapController::ReturnViewPointByClick(engine::Vector2 viewport) {
    const Point p{viewport.x, viewport.y};
    // On the vertical through the middle the gradient is undefined: above the middle is up, below is
    // down, the middle point itself is no direction.
    if (p.X == middleOfScreen.X) {
        if (p.Y > middleOfScreen.Y) return {0, 1};
        if (p.Y < middleOfScreen.Y) return {0, -1};
        return {0, 0};
    }
    const double angle = AngleBetweenLine(lineOrigin, LineSegment{middleOfScreen, p, 0});
    if (angle < 0) return p.Y > middleOfScreen.Y ? engine::Vector2Int{0, 1} : engine::Vector2Int{0, -1};
    return p.X > 0.5 ? engine::Vector2Int{1, 0} : engine::Vector2Int{-1, 0};
}

// Finds the item covering a cell, together with its dictionary index and anchor; an empty Item
// means nothing was hit. The last dictionary is searched in fish mode alone. Otherwise the search
// runs from the one before it down to 0, so the higher dictionary wins where items lie on top of
// each other.
TilemapController::Found TilemapController::ReturnTileBaseDataByPosition(Cell cell) const {
    const int32_t count = static_cast<int32_t>(tileDatases.size());
    auto search = [&](int32_t index) -> Found {
        // The rectangle includes its anchor and excludes its far edges: an item at (3, 2), 2 wide
        // and 1 high, covers x 3 and 4 and y 2.
        for (const auto& [anchor, item] : tileDatases[static_cast<size_t>(index)]) {
            if (!item) continue;
            // The covered rectangle, without listing its cells.
            if (cell.z == anchor.z && cell.x >= anchor.x && cell.x < anchor.x + item->Width() &&
                cell.y >= anchor.y && cell.y < anchor.y + item->Height())
                return {item, index, anchor};
        }
        return {};
    };
    if (isPlaceFishMode) return count > 0 ? search(count - 1) : Found{};
    for (int32_t index = count - 2; index >= 0; --index) {
        if (Found found = search(index); found.Item) return found;
    }
    return {};
}

// Compares the item's outer edges, not its anchor alone, with the room: an anchor at x = 10 with
// width 3 has its right edge at 13 * CELL. Touching a limit is allowed. The right limit comes from
// the settings, with 1600 as the fallback when there are none.
bool TilemapController::LimitsHold(const TileBaseData& item, Cell anchor) const {
    const float bottom = static_cast<float>(anchor.y) * CELL;
    const float top = static_cast<float>(anchor.y + item.Height()) * CELL;
    const float right = static_cast<float>(anchor.x + item.Width()) * CELL;
    const auto* settings = Settings();
    const float maxX = settings ? settings->MaxXSize() * Utilities::RuntimeUtils::PPU_GAME : 1600.0f;
    return bottom >= HOME_EDIT_LIMIT_BOTTOM && top <= HOME_EDIT_LIMIT_TOP && right <= maxX && anchor.x >= 0;
}

// Moves the selection by a step, redraws the preview and decides whether it may be placed there. A
// bad position isn't refused: the item still goes there, tinted red, with its button disabled. A
// step of (0, 0) just judges the current position again.
void TilemapController::MoveObjectWithArrow(int32_t dx, int32_t dy) {
    const TilePtr selection = currentTileBase.Value();
    if (!selection) return;
    currentVectorForDrag.x += dx;
    currentVectorForDrag.y += dy;
    const Cell anchor = currentVectorForDrag;
    if (tileMapLevelDrag) {
        tileMapLevelDrag->ClearAllTiles();
        SetTileAtOnce(tileMapLevelDrag.Get(), *selection, anchor);
    }
    const auto [hit, hitAbove] = IsOverlay(selection, anchor);
    const bool limits = LimitsHold(*selection, anchor);
    // For the spawn point the limits alone decide, as IsOverlay reports no hits in this mode.
    if (isPlaceSpawnPoint) {
        lastValid = limits;
        SetColorForOutline(1, limits ? 1.0f : 0.0f, limits ? 1.0f : 0.0f, 1);
        if (setSpawnPointButton) setSpawnPointButton->SetInteractable(limits);
        return;
    }
    // An overlap in the item's own dictionary is tolerated for the Furniture layer as long as the
    // next dictionary is free there. Such an item is invalid only when both are taken; on other
    // layers one hit is enough.
    const bool valid =
        limits && (!hit || (selection->FurnitureLayer() == FurnitureLayer::Furniture && !hitAbove));
    lastValid = valid;
    SetColorForOutline(1, valid ? 1.0f : 0.0f, valid ? 1.0f : 0.0f, 1);
    if (isTutoria) {
        if (tutorialPlaceButton) tutorialPlaceButton->SetInteractable(valid);
    } else if (placeButton) {
        placeButton->SetInteractable(valid);
    }
}

// Takes the top left and bottom right corners of two rectangles, with y growing upwards. The
// comparisons are strict, so touching edges don't count: (0, 2)-(2, 0) and (2, 2)-(4, 0) share the
// edge x = 2, and 2 < 2 fails.
bool TilemapController::CheckOverlap(Cell l1, Cell r1, Cell l2, Cell r2) {
    return l1.x < r2.x && l2.x < r1.x && r2.y < l1.y && r1.y < l2.y;
}

// The first result tells of a hit in the item's own dictionary, the second of one in the
// dictionary above. An item with LayerIndex 5 is tested against dictionary 3 and, if it hits there
// and is of the Furniture layer, against 4. The second is therefore never true without the first.
std::pair<bool, bool> TilemapController::IsOverlay(const TilePtr& item, Cell anchor) const {
    if (isPlaceSpawnPoint || !item || item->AvatarBag()->FurnitureItem->FishBag()) return {false, false};
    const int32_t index = item->LayerIndex() - 2;
    if (index < 0 || index >= static_cast<int32_t>(tileDatases.size())) return {false, false};
    auto hits = [&](int32_t dictionary) {
        if (dictionary < 0 || dictionary >= static_cast<int32_t>(tileDatases.size())) return false;
        for (const auto& [otherAnchor, other] : tileDatases[static_cast<size_t>(dictionary)]) {
            if (!other) continue;
            // A selected item mustn't collide with its own entry, so entries with its room id are
            // passed over.
            if (isSelectTile && other->RoomFurnitureId() == item->RoomFurnitureId()) continue;
            if (CheckOverlap(item->ReturnLeftTopPosition(anchor), item->ReturnRightBottomPosition(anchor),
                             other->ReturnLeftTopPosition(otherAnchor),
                             other->ReturnRightBottomPosition(otherAnchor)))
                return true;
        }
        return false;
    };
    const bool hit = hits(index);
    const bool hitAbove = hit && item->FurnitureLayer() == FurnitureLayer::Furniture && hits(index + 1);
    return {hit, hitAbove};
}

// Resets the fields to the marks for nothing lifted, which ResetFurnitureToOriginPosition tests,
// and lets taps select again by lowering isMovePending. It doesn't show a hidden object, so that
// has to happen first, while updateActionObject still refers to it.
void TilemapController::ClearLiftedState() {
    updateActionObject = {};
    updateTileBaseDataKeep = nullptr;
    updateTileBasePosition = NONE_CELL;
    updateTileBaseLayerIndex = -1;
    isMovePending = false;
}

// Undoes a lift from the recorded anchor, data and index: the entry returns to its dictionary, and
// the item becomes visible again as an object or as tiles. If any of the three is missing, just
// the leftover state is cleared.
void TilemapController::ResetFurnitureToOriginPosition() {
    if (updateTileBaseLayerIndex == -1 || updateTileBasePosition == NONE_CELL || !updateTileBaseDataKeep) {
        ClearLiftedState();
        return;
    }
    const int32_t index = updateTileBaseLayerIndex;
    if (index >= 0 && index < static_cast<int32_t>(tileDatases.size())) {
        auto& dictionary = tileDatases[static_cast<size_t>(index)];
        // emplace doesn't replace an existing entry, so whatever holds this key is erased first.
        dictionary.erase(updateTileBasePosition);
        dictionary.emplace(updateTileBasePosition, updateTileBaseDataKeep);
    }
    const auto& record = updateTileBaseDataKeep->EnvironmentFurniture();
    // Fish bags are shown by an object even without an action, so they count as such here and no
    // tiles are drawn for them.
    const bool hasAction = (record && record->FurnitureAction() != Domain::Enums::FurnitureAction::None) ||
                           updateTileBaseDataKeep->AvatarBag()->FurnitureItem->FishBag();
    if (hasAction) {
        if (updateActionObject) updateActionObject->SetActive(true);
    } else {
        const bool front = record && record->IsFrontOfAvatar;
        if (auto* map = MapForRecord(index, front))
            SetTileAtOnce(map, *updateTileBaseDataKeep, updateTileBasePosition);
    }
    ClearLiftedState();
}

// The flag is set only when an item was lifted from the room; without it there is nothing to
// restore. It is lowered first, so a second call does nothing.
void TilemapController::PutBackLifted() {
    if (!isSelectTile) return;
    isSelectTile = false;
    ResetFurnitureToOriginPosition();
}

void TilemapController::Drop() {
    // A release without a new press is now compared with (-1, 0) instead of the last press, so it
    // can pass for a tap only if the camera stands exactly there.
    startCameraPosition = {-1, 0, 0};
    // Has to come before the selection is emptied, so that isSelectTile is already down when the
    // change is announced.
    PutBackLifted();
    currentTileBase.SetValue(nullptr);
}

// Selects a swimming fish by its room id, since its object need not be over the cell it is stored
// under. The request is ignored while another item is lifted or a move is pending, which would
// lose that item's recorded state.
void TilemapController::SelectActionObjectByClickOnMovingFish(uint64_t roomFurnitureId) {
    Calls.push_back({"SelectActionObjectByClickOnMovingFish", roomFurnitureId});
    auto object = actionFurnitureObject.find(roomFurnitureId);
    if (object == actionFurnitureObject.end() || !object->second || isSelectTile || isMovePending) return;
    auto* fish = object->second->GetComponentInChildren<FishBehaviour>(true);
    if (!fish || !fish->TileBaseData()) return;
    updateActionObject = object->second;
    isSelectTile = true;
    currentTileBase.SetValue(fish->TileBaseData());
    const Found found = ReturnTileBaseDataByPosition(ReturnCellPosition(engine::ui::Input::mousePosition()));
    // If no stored item covers the touched cell, the cell at the screen centre serves as the
    // position. ResetFurnitureToOriginPosition will put the fish back under this cell.
    const Cell p = found.Item ? found.Anchor : ReturnCenterScreenCellPosition();
    currentVectorForDrag = placePositionKeepOld = updateTileBasePosition = p;
    updateTileBaseDataKeep = fish->TileBaseData();
    updateTileBaseLayerIndex = FISH_DICTIONARY;
    object->second->SetActive(false);
    if (FISH_DICTIONARY < static_cast<int32_t>(tileDatases.size())) tileDatases[FISH_DICTIONARY].erase(p);
    // The fish's own entry may sit elsewhere than under the finger; it leaves the dictionary either way.
    RemoveEntryById(FISH_DICTIONARY, roomFurnitureId, false);
    CentreCameraOn(p);
}

// The alpha argument is ignored: the preview is drawn at half opacity, so the room stays visible
// through it.
void TilemapController::SetColorForOutline(float r, float g, float b, float /*a*/) {
    if (tileMapLevelDrag) tileMapLevelDrag->SetColor({r, g, b, 0.5f});
}

// A larger orthographic size shows more of the room, so higher slider values mean zooming out.
// That is why ZoomIn subtracts a step and ZoomOut adds one.
void TilemapController::SliderOnValueChanged(float value) {
    if (editCamera) editCamera->orthographicSize = value * ZOOM_FACTOR;
}

// Changes the slider and not the camera, so the handle and the view can't drift apart; the step
// stops at the end of the slider's range.
void TilemapController::ZoomIn() {
    if (zoomSlider) zoomSlider->SetValue(std::max(zoomSlider->minValue(), zoomSlider->value() - ZOOM_STEP));
}

void TilemapController::ZoomOut() {
    if (zoomSlider) zoomSlider->SetValue(std::min(zoomSlider->maxValue(), zoomSlider->value() + ZOOM_STEP));
}

// Matches the controls to the selection. Fish mode, the tutorial and normal editing each have
// their own buttons, and the first two return before the normal ones are touched. Drop buttons
// also require isSelectTile, because only an item lifted from the room has a place to go back to.
void TilemapController::OnSelectionChanged(const TilePtr& selection) {
    const bool some = selection != nullptr;
    if (gridOverlay) gridOverlay->SetActive(some);
    if (!some && tileMapLevelDrag) tileMapLevelDrag->ClearAllTiles();
    if (isPlaceFishMode) {
        engine::SetShown(fishRemoveButton, some);
        engine::SetShown(fishPlaceButton, some);
        engine::SetShown(fishDropButton, some && isSelectTile);
        return;
    }
    if (isTutoria) {
        engine::SetShown(tutorialPlaceButton, some);
        engine::SetShown(tutorialRemoveButton, some);
        return;
    }
    engine::SetShown(removeButton, some);
    engine::SetShown(placeButton, some);
    engine::SetShown(dropButton, some && isSelectTile);
    const bool furniture =
        some && selection->AvatarBag()->FurnitureItem->FurnitureLayerTile() == FurnitureLayer::Furniture;
    if (foregroundToggle) {
        foregroundToggle->gameObject()->SetActive(furniture);
        if (furniture) {
            const auto& record = selection->EnvironmentFurniture();
            // Shows the item's stored setting; an item without a record counts as not in front.
            foregroundToggle->SetIsOn(record && record->IsFrontOfAvatar);
        }
    }
    if (!furniture) {
        if (!some) engine::SetShown(foregroundHint, false);
        return;
    }
    // The hint appears for the first furniture selection only. The stored 1 outlasts this
    // selection, so the next one hides the hint again.
    if (Utilities::StoredSettings::ShowedForeground.Get() != 1) {
        engine::SetShown(foregroundHint, true);
        Utilities::StoredSettings::ShowedForeground.Set(1);
    } else {
        engine::SetShown(foregroundHint, false);
    }
}
