// The world page's furniture, greenhouse pots, crafting furniture and the home editor's interface.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/QmDebugger.h"
#include "net/EventCenter.h"
#include "net/Factory/NumberConversion.h"
#include "net/QMGameEvent.h"
#include "shell/SpriteLoader.h"
#include "tutorial/TutorialController.h"
#include "world/DayNightCycle.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/effects/EffectCameraController.h"
#include "world/page/GameWorldHomePageView.h"

using Domain::Enums::FurnitureAction;
using Domain::Enums::FurnitureItemType;
using Networks::Factory::EnumHouseType;

namespace {

// The pointer is looked up afresh on each call, and callers that can run without a controller test
// it for null.
GameController* World() {
    return GameController::Instance();
}

// False also while the controller or the home's setting is still absent, so a caller that must
// tell "not yet" from "another kind of home" has to wait for the setting first, as the pot update
// does.
bool IsPlantsHome() {
    auto* world = World();
    return world && world->HomeSettingResponse &&
           world->HomeSettingResponse->HouseType() == EnumHouseType::Plants;
}

// NORMAL is the case that clears effects; a kind without a case leaves the camera as it was.
void ShowRoomEffect(EffectCameraController& effect, Domain::Home::EnvEffect kind) {
    using Domain::Home::EnvEffect;
    switch (kind) {
        case EnvEffect::NORMAL:
            effect.HideAllEffect();
            break;
        case EnvEffect::RAIN:
            effect.ShowRainCameraEffect();
            break;
        case EnvEffect::FOG:
            effect.ShowFogCameraEffect();
            break;
        case EnvEffect::LEAF:
            effect.ShowLeafCameraEffect();
            break;
        case EnvEffect::GAS:
            effect.ShowGasCameraEffect();
            break;
        default:
            break;
    }
}

// List order decides when several levels share a type: the first match wins. Null levels and
// levels without crafting data are skipped, and null comes back when nothing matches. The result
// shares ownership, so it stays valid if the list is replaced while a routine waits.
std::shared_ptr<Domain::Environment::CraftingLevelData> FirstLevelOf(
    const std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>>& levels,
    ::Craft_CraftEffectType type) {
    for (const auto& level : levels) {
        if (level && level->CraftingData() && level->CraftingData()->CraftingEffectType() == type)
            return level;
    }
    return nullptr;
}

}  // namespace

// Parent for crafting furniture: the tilemap's item root when there is one, otherwise the page
// itself, so a page without a tilemap can still hold the objects.
engine::Transform* GameWorldHomePageView::ItemRoot() const {
    if (TileMapController && TileMapController->itemRootTransform)
        return TileMapController->itemRootTransform.Get();
    return transform();
}

// An environment page sets its camera effect and header and loads at once. A home page first polls
// until the home is initialised, then sizes region, borders and background from the home's
// setting. Both resume the tutorial before the furniture goes in, and both end in
// AddFurnitureToRoom.
engine::Routine GameWorldHomePageView::LoadFurnitureAndInitToRoom() {
    auto* world = World();
    if (!world) co_return;
    if (!IsHomePage()) {
        if (auto* effect = world->EffectCameraController.Get()) {
            // Only the forest takes its effect from the room setting; there, a missing setting
            // leaves the current effect alone.
            if (EnvironmentTypePage != Domain::World::EnviromentTypeEnum::TheForest) {
                effect->HideAllEffect();
            } else if (world->RoomLeftRightSetting) {
                ShowRoomEffect(*effect, world->RoomLeftRightSetting->ShowEnvEffect);
            }
        }
        if (world->HeaderTopGroupAView)
            world->HeaderTopGroupAView->JoinEnv(Networks::Factory::EnumRoomType::Env, false, false);
        ResumeTutorial();
        co_await AddFurnitureToRoom(world->EnvironmentFurnitureList);
        co_return;
    }
    // Single precision on purpose: 0.1 added 450 times stays short of 45, so the wait gives up on poll 451.
    float waited = 0;
    while (!World()->IsInitEnvHome && waited < 45) {
        co_await engine::Seconds(0.1);
        waited += 0.1f;
    }
    // A home that never became ready gets the error event and no furniture, background or tutorial
    // step.
    if (waited >= 45) {
        EventCenter::Broadcast(QMGameEvent::GAME_ERROR, 6);
        co_return;
    }
    // Fetched again because the pointer from the start of the routine is older than the waits
    // above.
    world = World();
    // Without a setting the sizing is skipped, yet the furniture below is still loaded.
    if (const auto& home = world->HomeSettingResponse) {
        // The region reaches slightly past the home at top and bottom: with a width of 20, a top
        // of 5 and a bottom of -3, its corners are (0, 5.8) and (20, -3.4).
        if (WorldEditorScripts && WorldEditorScripts->RegionHandler())
            WorldEditorScripts->RegionHandler()->AddRegion(
                Region({0, home->MaxYSize() + 0.8f}, {home->MaxXSize(), home->MinYSize() - 0.4f}));
        if (TileMapController) TileMapController->UpdateBottomTopLimit(home->MaxYSize(), home->MinYSize());
        if (world->HeaderTopGroupAView) {
            // Ownership needs both profiles; if either is missing the home is shown as someone
            // else's.
            const bool isOwn = home->OwnUser() && world->CurrentUserProfile &&
                               home->OwnUser()->UserUniqueId() == world->CurrentUserProfile->UserUniqueId();
            world->HeaderTopGroupAView->JoinEnv(Networks::Factory::EnumRoomType::Home, isOwn,
                                                home->IsHomeInsideFurniture());
        }
        // The last border in the list is the one moved to the home's right edge, so the order of
        // that list matters.
        if (WorldEditorScripts && !WorldEditorScripts->BordersTransform().empty()) {
            if (auto& border = WorldEditorScripts->BordersTransform().back())
                border->SetLocalPosition({home->MaxXSize(), 0, 0});
        }
        if (BackgroundSpriteColor) {
            BackgroundSpriteColor->SetColor(home->HomeColor());
            // One unit wider than the home, at a fixed height of 8: a width of 20 gives 21 by 8.
            BackgroundSpriteColor->SetSize({home->MaxXSize() + 1, 8});
            BackgroundSpriteColor->gameObject()->SetActive(true);
        }
        // An empty list makes the next UpdateCraftingFurnitureOnRoom create the crafting objects
        // from the mapping instead of replacing listed ones.
        _listCraftingObject.clear();
    }
    if (world->EffectCameraController) world->EffectCameraController->HideAllEffect();
    ResumeTutorial();
    co_await AddFurnitureToRoom(world->EnvironmentFurnitureList);
}

// Returns at once; the placing goes on as a routine of this page. The list is copied into that
// routine, so the caller's vector need not outlive the call.
void GameWorldHomePageView::LoadFurnitureToWorld(const std::vector<FurniturePtr>& environmentFurnitures) {
    StartRoutine(AddFurnitureToRoom(environmentFurnitures));
}

// Places the pieces one after another, nearest first, then refreshes the pots and starts the day
// cycle. The list is taken by value because the routine suspends many times and must not depend on
// the owner's list staying unchanged.
engine::Routine GameWorldHomePageView::AddFurnitureToRoom(std::vector<FurniturePtr> furnitures) {
    // Read once, so the order is fixed by where the player stood at the start; without a
    // controller, distances are taken from the zero vector.
    const engine::Vector3 standing =
        UserCharacterController ? UserCharacterController->transform()->position() : engine::Vector3{};
    // Everything below dereferences the piece and its data without testing, so incomplete entries
    // have to go first.
    std::erase_if(furnitures, [](const FurniturePtr& f) { return !f || !f->FurnitureData(); });
    // Each distance is computed once and kept beside its piece, which keeps the comparison
    // consistent during the sort. Equal distances keep list order: 4, 1, 4 becomes 1, then the
    // first 4, then the second.
    std::vector<std::pair<float, FurniturePtr>> ordered;
    ordered.reserve(furnitures.size());
    for (auto& furniture : furnitures)
        ordered.emplace_back(furniture->DistanceWithCharacter(standing), furniture);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    for (const auto& [distance, furniture] : ordered) {
        const FurnitureItemType type = furniture->FurnitureData()->ItemType();
        const bool hasAction = furniture->FurnitureAction() != FurnitureAction::None;
        if (type == FurnitureItemType::LAND || type == FurnitureItemType::BACKGROUND) {
            // Land and background pieces belong to homes; elsewhere they are passed over.
            if (!IsHomePage()) continue;
            const bool isLand = type == FurnitureItemType::LAND;
            // Copied into the callback below, which therefore does not reach back into the page's
            // fields for its parent.
            engine::Ref<engine::Transform> parent = isLand ? LandSpriteGroup : BackgroundGroup;
            auto load = SpriteLoader::Instance().ProcessLoadFurnitureObjectWithAction(
                *this, furniture->FurnitureData()->FurniturePath(), [parent, isLand](engine::Template templ) {
                    if (!templ) {
                        if (!isLand) QmDebugger::LogWarning("No background template");
                        return;
                    }
                    engine::GameObject* placed = engine::Scene::Current()->Instantiate(templ, parent.Get());
                    if (!isLand && placed) QmDebugger::Log("Add Background : " + placed->Name());
                });
            if (load) co_await load;
            // Set even when the template failed to load: it records that the pause for the ground
            // has been taken, not that a sprite exists.
            _isHomeBackgroundOrLand = true;
            co_await engine::Seconds(0.2);
            continue;
        }
        if (IsHomePage()) {
            // A home whose first piece is not land or background pauses once before placing it.
            // The flag is a member, so later calls on the same page skip the pause.
            if (!_isHomeBackgroundOrLand) {
                co_await engine::Seconds(0.4);
                _isHomeBackgroundOrLand = true;
            }
            if (!TileMapController) continue;
            // Pieces with an action are awaited, so the next piece starts only when this one's
            // routine has ended; plain tiles are placed in the same step.
            if (hasAction) {
                co_await TileMapController->ShowActionObjects(furniture);
            } else {
                TileMapController->ShowTileBaseWithEnvironmentFurniture(furniture);
            }
            continue;
        }
        if (!WorldEditorScripts) continue;
        // Files the created object under the room furniture's id, where UpdateFurnitureStateToRoom
        // looks it up; a null result is ignored there.
        AddEnvironmentFurnitureToWorldObject(
            furniture->RoomFurnitureId(), WorldEditorScripts->CreateFurnitureActions(*furniture, hasAction));
    }
    // Reached with the flag unset on an environment page, or on a home that had nothing to place,
    // so these also pause once before the pots.
    if (!_isHomeBackgroundOrLand) {
        co_await engine::Seconds(0.4);
        _isHomeBackgroundOrLand = true;
    }
    // False keeps pots that already stand. In a greenhouse outside the tutorial this can wait
    // until the pot level is known, and the day cycle below starts only after that.
    co_await RefreshPotsOnGreenHouse(false);
    if (auto* cycle = DayNightCycle::Instance()) cycle->StartAndInitTime();
}

// Moves or redraws a piece already placed in a home. The action decides which of the tilemap's two
// kinds of object is addressed, the same split AddFurnitureToRoom uses when placing.
void GameWorldHomePageView::UpdateFurnitureToRoom(const FurniturePtr& furniture) {
    if (!furniture || !IsHomePage() || !TileMapController) return;
    if (furniture->FurnitureAction() != FurnitureAction::None) {
        TileMapController->UpdateActionObjectLocationBy(furniture);
    } else {
        TileMapController->UpdateTileBaseBy(furniture);
    }
}

// Homes pass the state to the tilemap, and only for pieces with an action. Environment pages look
// up the world object by id and play the matching animation; an unknown id is ignored.
void GameWorldHomePageView::UpdateFurnitureStateToRoom(const FurniturePtr& furniture) {
    if (!furniture) return;
    if (IsHomePage()) {
        if (TileMapController && furniture->FurnitureAction() != FurnitureAction::None)
            TileMapController->UpdateActionObjectState(furniture);
        return;
    }
    auto found = _worldObjects.find(furniture->RoomFurnitureId());
    if (found == _worldObjects.end()) return;
    // The object was destroyed while its entry remained, so the stale entry is dropped here.
    if (!found->second) {
        _worldObjects.erase(found);
        return;
    }
    WorldObject& object = *found->second;
    using Domain::Enums::FurnitureStatesType;
    switch (furniture->CurrentFurnitureStatesType()) {
        case FurnitureStatesType::Open:
            object.PlayOpenAnimation();
            break;
        case FurnitureStatesType::Flash:
            object.PlayFlashAnimation();
            break;
        case FurnitureStatesType::Light:
            object.PlayShowLightAnimation(*furniture, false);
            break;
        case FurnitureStatesType::None:
            object.PlayCloseAnimation();
            break;
    }
}

// Acts on homes only. The entry an environment page keeps by id is dropped through
// RemoveEnvironmentFurnitureToWorldObject.
void GameWorldHomePageView::RemoveFurnitureToRoom(const FurniturePtr& roomFurniture) {
    if (!roomFurniture || !IsHomePage() || !TileMapController) return;
    if (roomFurniture->FurnitureAction() != FurnitureAction::None) {
        TileMapController->RemoveActionObjectLocationBy(roomFurniture);
    } else {
        TileMapController->RemoveTileBaseBy(roomFurniture);
    }
}

void GameWorldHomePageView::AddEnvironmentFurnitureToWorldObject(uint64_t roomFurnitureId,
                                                                 WorldObject* gObject) {
    if (!gObject) return;
    // A repeated id replaces the earlier reference, so later state changes reach the newest
    // object.
    _worldObjects.insert_or_assign(roomFurnitureId, engine::Ref<WorldObject>(gObject));
}

// Forgets the reference only; the object in the scene is not destroyed here. An unknown id does
// nothing.
void GameWorldHomePageView::RemoveEnvironmentFurnitureToWorldObject(uint64_t roomFurnitureId) {
    _worldObjects.erase(roomFurnitureId);
}

// Copies the controller's list on first need and then keeps the copy until
// UpdateCraftingFurnitureOnRoom replaces it. While the copy is empty every call asks again, which
// is what lets the pot update poll this method for a level that arrives late.
const std::vector<GameWorldHomePageView::CraftingLevelPtr>& GameWorldHomePageView::ListCraftingDatas() {
    if (m_listCraftingDatas.empty()) {
        if (auto* world = World()) m_listCraftingDatas = world->ListCraftingDatas;
    }
    return m_listCraftingDatas;
}

// Null means either that nothing was instantiated or that the new object carries no WorldObject,
// so callers must test the result.
WorldObject* GameWorldHomePageView::InstantiateCrafting(const engine::Template& templ,
                                                        engine::Vector3 localPosition) {
    engine::GameObject* object = engine::Scene::Current()->Instantiate(templ, ItemRoot());
    if (!object) return nullptr;
    object->transform()->SetLocalPosition(localPosition);
    return object->GetComponentInChildren<WorldObject>(true);
}

// Builds one object per mapping entry and appends the replaceable ones to the crafting list
// without clearing it first. An entry that fails to load is logged and skipped, and the rest still
// appear.
void GameWorldHomePageView::CreateCraftingFromMapping() {
    for (const CraftingMappingData& mapping : GreenHouseCraftTemplates) {
        CraftingLevelPtr level;
        std::string path = mapping.CraftingTemplateDefaultPath;
        // A static entry keeps its default path and a null level. Any other entry takes the path
        // of its level, falling back to the default path while no level of its type is known.
        if (!mapping.IsStaticObject) {
            level = FirstLevelOf(ListCraftingDatas(), mapping.CraftEffectTypeMap);
            if (level) path = level->CraftingFurniturePath;
        }
        const engine::Template templ = SpriteLoader::Instance().LoadCraftingFurniture(path);
        if (!templ) {
            QmDebugger::Log("Check Asset bundle of Crafting Furniture : " +
                            mapping.CraftingTemplateDefaultPath);
            continue;
        }
        WorldObject* object = InstantiateCrafting(templ, mapping.CraftingPosition);
        if (!object) continue;
        object->UpdateCraftingState(mapping.CraftEffectTypeMap, level);
        // Static objects stay out of the list, so a refresh never replaces them.
        if (!mapping.IsStaticObject) _listCraftingObject.emplace_back(object);
    }
}

void GameWorldHomePageView::UpdateCraftingFurnitureOnRoom(
    const std::vector<CraftingLevelPtr>& craftingLevelDatas) {
    // Stored before anything else because both the refresh and the pot update read the levels
    // through ListCraftingDatas.
    m_listCraftingDatas = craftingLevelDatas;
    if (!_listCraftingObject.empty()) {
        RefreshCraftingFurnitureGreenHouse(false);
        // The refresh starts the pot update itself, so going on would start a second one.
        return;
    }
    if (IsPlantsHome()) CreateCraftingFromMapping();
    StartRoutine(UpdatePotObjects(false));
}

// With true, creates the objects from the mapping; with false, swaps each listed object for one
// built from its type's current level. Either way the pots are updated afterwards, since their
// usable count comes from the same levels.
void GameWorldHomePageView::RefreshCraftingFurnitureGreenHouse(bool isInitCraftingFurniture) {
    if (!IsPlantsHome()) return;
    if (isInitCraftingFurniture) {
        CreateCraftingFromMapping();
    } else {
        // Objects a home clear destroyed, and the empty slot a failed refresh left, go first.
        std::erase_if(_listCraftingObject, [](const engine::Ref<WorldObject>& object) { return !object; });
        for (auto& slot : _listCraftingObject) {
            const CraftingLevelPtr level = FirstLevelOf(ListCraftingDatas(), slot->CraftingEffectTypeDefault);
            // Without a level for its type the standing object is kept.
            if (!level) continue;
            // The position must be read before the old object is destroyed; the replacement is put
            // at the same spot.
            const engine::Vector3 at = slot->transform()->localPosition();
            engine::Object::Destroy(slot->gameObject());
            // Emptied before loading, so a failed load leaves an empty slot rather than a
            // reference to the destroyed object.
            slot = engine::Ref<WorldObject>();
            const engine::Template templ =
                SpriteLoader::Instance().LoadCraftingFurniture(level->CraftingFurniturePath);
            if (!templ) {
                QmDebugger::Log("Check Asset bundle of Crafting Furniture : " +
                                level->CraftingData()->CraftingFurnitureName());
                continue;
            }
            if (WorldObject* fresh = InstantiateCrafting(templ, at)) {
                fresh->UpdateCraftingState(level->CraftingData()->CraftingEffectType(), level);
                slot = fresh;
            }
        }
    }
    StartRoutine(UpdatePotObjects(false));
}

// Not a coroutine itself: it wraps the page in a reference and hands that to a static routine, so
// the routine never relies on a bare this pointer while another component runs it.
engine::Routine GameWorldHomePageView::RefreshPotsOnGreenHouse(bool needInitPotAgain) {
    return RunPotRefresh(engine::Ref<GameWorldHomePageView>(this), needInitPotAgain);
}

engine::Routine GameWorldHomePageView::RunPotRefresh(engine::Ref<GameWorldHomePageView> page, bool needInit) {
    if (!page || !IsPlantsHome()) co_return;
    co_await page->UpdatePotObjects(needInit);
}

namespace {

// The pot update holds the page by reference, so whichever component runs it, a page that goes ends it.
engine::Routine PotUpdate(engine::Ref<GameWorldHomePageView> page, bool needInit) {
    // During the tutorial the pots are left entirely as they are.
    if (!page || TutorialController::DoingTutorial()) co_return;
    // The kind of home cannot be judged before its setting arrives. The page may go during any
    // pause, so it is tested after each one before being touched.
    while (!World() || !World()->HomeSettingResponse) {
        co_await engine::Seconds(0.02);
        if (!page) co_return;
    }
    // Only a greenhouse has pots; a fish or plain home that hears of plant levels gets none.
    if (!IsPlantsHome()) co_return;
    auto potLevel = FirstLevelOf(page->ListCraftingDatas(), ::Craft::PLANT_POT);
    auto& pots = page->_potObjects;
    // Pots that have all been destroyed count as none and are built again below; one surviving pot
    // is enough to keep the list.
    if (!pots.empty() && std::none_of(pots.begin(), pots.end(), [](const auto& pot) { return bool(pot); }))
        pots.clear();
    if (needInit || pots.empty()) {
        pots.clear();
        engine::Transform* root = page->TileMapController && page->TileMapController->itemRootTransform
                                      ? page->TileMapController->itemRootTransform.Get()
                                      : page->transform();
        // The index ties everything together: position i, pot i and the server's model i belong to
        // the same slot.
        for (int32_t i = 0; i < static_cast<int32_t>(WorldObject::POT_POSITIONS.size()); ++i) {
            const engine::Template& templ = WorldObject::IsOnBottomRack(i) ? page->PotFurnitureBottomTemplate
                                                                           : page->PotFurnitureTemplate;
            WorldObject* pot = nullptr;
            if (templ) {
                engine::GameObject* object = engine::Scene::Current()->Instantiate(templ, root);
                const auto at = WorldObject::POT_POSITIONS[static_cast<size_t>(i)];
                object->transform()->SetLocalPosition({at.x, at.y, 0});
                pot = object->GetComponentInChildren<WorldObject>(true);
            }
            // Added even when null, because skipping a failed pot would shift every later pot onto
            // the wrong model.
            pots.emplace_back(pot);
        }
    }
    // There is no time limit: the pots already stand, and the routine polls until a pot level
    // appears or the page goes.
    while (!potLevel) {
        co_await engine::Seconds(0.04);
        if (!page) co_return;
        potLevel = FirstLevelOf(page->ListCraftingDatas(), ::Craft::PLANT_POT);
    }
    // Asked again because the home may have changed during the wait.
    if (!IsPlantsHome()) co_return;
    // The server's effect is untrusted: one beyond the int range is every pot, below it none.
    const auto usable = Networks::Factory::SaturatingCast<int32_t>(potLevel->CraftingFurnitureLevelEffect);
    const auto& models = World()->ListPotModels;
    for (size_t i = 0; i < WorldObject::POT_POSITIONS.size() && i < page->_potObjects.size(); ++i) {
        auto& pot = page->_potObjects[i];
        if (!pot) continue;
        // Tested a second time since the tutorial may have begun during the waits above. Every pot
        // is then hidden, except that the first is shown again while the tutorial state is at most
        // 103.
        if (TutorialController::DoingTutorial()) {
            pot->gameObject()->SetActive(false);
            auto* tutorial = TutorialController::Instance();
            if (i == 0 && tutorial && static_cast<int32_t>(tutorial->CurrentTutorialState()) <= 103)
                pot->gameObject()->SetActive(true);
            continue;
        }
        // The server's pots fill the slots; a slot it never sent counts as no pot at all.
        pot->UpdatePotStateBy(i < models.size() ? models[i] : nullptr, usable);
    }
}

}  // namespace

engine::Routine GameWorldHomePageView::UpdatePotObjects(bool needInit) {
    return PotUpdate(engine::Ref<GameWorldHomePageView>(this), needInit);
}

// The interface object is the gate: without it the tilemap's edit mode is not entered either.
// Without a tilemap, only the interface is shown.
void GameWorldHomePageView::ShowEditUI(bool isFishMode) {
    if (!HomeUiObject) return;
    HomeUiObject->SetActive(true);
    if (!TileMapController) return;
    if (isFishMode) {
        TileMapController->ShowFishEditMode();
    } else {
        TileMapController->ShowEditUi();
    }
}

// Counterpart of ShowEditUI with the same gate; one call ends either edit mode.
void GameWorldHomePageView::HideEditUI() {
    if (!HomeUiObject) return;
    HomeUiObject->SetActive(false);
    if (TileMapController) TileMapController->HideEditUi();
}
