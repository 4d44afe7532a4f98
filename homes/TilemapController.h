#pragma once
// The home editor on the layered tile maps. For now it keeps what the world page asks of it, in order, and
// the item root its furniture, pots and crafting stations live under; the tiles, the action objects and
// the edit bars come with the home editor.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"

class GameWorldHomePageView;

class TilemapController : public engine::Cloneable<TilemapController> {
public:
    using FurniturePtr = std::shared_ptr<Domain::Environment::EnvironmentFurniture>;

    // Parent of the home's furniture objects, pots and crafting furniture.
    engine::Ref<engine::Transform> itemRootTransform;

    // One recorded request: what was asked and the furniture it concerned (none for the edit bars).
    struct Call {
        std::string What;
        uint64_t RoomFurnitureId = 0;
    };

    void Bind(GameWorldHomePageView* page) {
        _page = engine::Ref<GameWorldHomePageView>(page);
        Record("Bind");
    }
    // Kept × 100 as the editor's top and bottom limits.
    void UpdateBottomTopLimit(float maxYSize, float minYSize) {
        TopLimit = maxYSize * 100;
        BottomLimit = minYSize * 100;
        Record("UpdateBottomTopLimit");
    }
    // Loads, creates, places and registers the action object; ends at once until the editor exists.
    engine::Routine ShowActionObjects(FurniturePtr furniture) {
        Record("ShowActionObjects", furniture);
        co_return;
    }
    void ShowTileBaseWithEnvironmentFurniture(const FurniturePtr& f) { Record("ShowTileBase", f); }
    void UpdateActionObjectLocationBy(const FurniturePtr& f) { Record("UpdateActionObjectLocationBy", f); }
    void UpdateTileBaseBy(const FurniturePtr& f) { Record("UpdateTileBaseBy", f); }
    void UpdateActionObjectState(const FurniturePtr& f) { Record("UpdateActionObjectState", f); }
    void RemoveActionObjectLocationBy(const FurniturePtr& f) { Record("RemoveActionObjectLocationBy", f); }
    void RemoveTileBaseBy(const FurniturePtr& f) { Record("RemoveTileBaseBy", f); }
    void ShowFireworkForFurniture(uint64_t roomFurnitureId) {
        Calls.push_back({"ShowFireworkForFurniture", roomFurnitureId});
    }
    // A tap on a swimming fish in the fish mode picks it for moving.
    void SelectActionObjectByClickOnMovingFish(uint64_t roomFurnitureId) {
        Calls.push_back({"SelectActionObjectByClickOnMovingFish", roomFurnitureId});
    }
    void ShowEditUi() { Record("ShowEditUi"); }
    void ShowFishEditMode() { Record("ShowFishEditMode"); }
    void HideEditUi() { Record("HideEditUi"); }

    GameWorldHomePageView* BoundPage() const { return _page.Get(); }
    std::vector<Call> Calls;
    float TopLimit = 0;
    float BottomLimit = 0;

private:
    void Record(std::string what, const FurniturePtr& furniture = nullptr) {
        Calls.push_back({std::move(what), furniture ? furniture->RoomFurnitureId() : 0});
    }
    engine::Ref<GameWorldHomePageView> _page;
};
