#pragma once
// The one page component of every world room and home. This keeps the view model the page is bound to,
// the page's kind, and what the world controller asked of the page's furniture and edit interface;
// spawning, furniture placement, pots and the page's listeners come with the world page.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "net/Domain/Environment/Crafting.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"
#include "world/IGameWorldHomePageViewModel.h"

// The kind of a world page.
enum class RoomEnum : int32_t { Environment = 0, MyHouse = 1, OtherHouse = 2 };

class GameWorldHomePageView : public engine::Component {
public:
    using FurniturePtr = std::shared_ptr<Domain::Environment::EnvironmentFurniture>;
    using CraftingLevelPtr = std::shared_ptr<Domain::Environment::CraftingLevelData>;

    // Set by the page's template; a home page is any page that is not Environment.
    RoomEnum RoomEnumOfPage = RoomEnum::Environment;
    // The page shows a tutorial room; set when the page binds its room.
    bool IsTutorialEnv = false;

    void Bind(std::shared_ptr<IGameWorldHomePageViewModel> subPageViewModel);

    const std::shared_ptr<IGameWorldHomePageViewModel>& ViewModel() const { return _viewModel; }

    // Places a batch of furniture that came after the room was built.
    virtual void LoadFurnitureToWorld(const std::vector<FurniturePtr>& environmentFurnitures) {
        LoadedFurnitureBatches.push_back(environmentFurnitures);
    }
    virtual void UpdateFurnitureToRoom(const FurniturePtr& furniture) { MovedFurniture.push_back(furniture); }
    virtual void UpdateFurnitureStateToRoom(const FurniturePtr& furniture) {
        StateChangedFurniture.push_back(furniture);
    }
    virtual void RemoveFurnitureToRoom(const FurniturePtr& roomFurniture) {
        RemovedFurniture.push_back(roomFurniture);
    }
    // Redraws the greenhouse pots from the world controller's pot slots; a routine.
    virtual engine::Routine RefreshPotsOnGreenHouse(bool needInitPotAgain) {
        PotRefreshes.push_back(needInitPotAgain);
        co_return;
    }
    virtual void UpdateCraftingFurnitureOnRoom(const std::vector<CraftingLevelPtr>& craftingLevelDatas) {
        CraftingLevelUpdates.push_back(craftingLevelDatas);
    }
    virtual void ShowEditUI(bool isFishMode) { EditUiCalls.push_back(isFishMode ? 1 : 0); }
    virtual void HideEditUI() { EditUiCalls.push_back(-1); }

    // What was asked, in order, until the page places furniture itself.
    std::vector<std::vector<FurniturePtr>> LoadedFurnitureBatches;
    std::vector<FurniturePtr> MovedFurniture;
    std::vector<FurniturePtr> StateChangedFurniture;
    std::vector<FurniturePtr> RemovedFurniture;
    std::vector<bool> PotRefreshes;
    std::vector<std::vector<CraftingLevelPtr>> CraftingLevelUpdates;
    // 1 edit shown in fish mode, 0 shown, -1 hidden.
    std::vector<int> EditUiCalls;

private:
    std::shared_ptr<IGameWorldHomePageViewModel> _viewModel;
};
