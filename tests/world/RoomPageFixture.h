#pragma once
// A world page for tests: a room whose template holds the home page view and the own avatar, registered
// under `folder` as "RoomPage" with page id 1, without loading anything. Its page view records what the
// world controller asks of the room's furniture, pots, crafting and edit interface instead of acting.

#include <memory>
#include <string_view>
#include <vector>

#include "characters/UserCharacterController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "shell/navigation/PageTransition.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/TransitionLoader.h"
#include "world/page/GameWorldHomePageView.h"

namespace worldtest {

class RecordingPageView : public GameWorldHomePageView {
public:
    void LoadFurnitureToWorld(const std::vector<FurniturePtr>& environmentFurnitures) override {
        LoadedFurnitureBatches.push_back(environmentFurnitures);
    }
    void UpdateFurnitureToRoom(const FurniturePtr& furniture) override {
        MovedFurniture.push_back(furniture);
    }
    void UpdateFurnitureStateToRoom(const FurniturePtr& furniture) override {
        StateChangedFurniture.push_back(furniture);
    }
    void RemoveFurnitureToRoom(const FurniturePtr& roomFurniture) override {
        RemovedFurniture.push_back(roomFurniture);
    }
    engine::Routine RefreshPotsOnGreenHouse(bool needInitPotAgain) override {
        PotRefreshes.push_back(needInitPotAgain);
        co_return;
    }
    void UpdateCraftingFurnitureOnRoom(const std::vector<CraftingLevelPtr>& craftingLevelDatas) override {
        CraftingLevelUpdates.push_back(craftingLevelDatas);
    }
    void ShowEditUI(bool isFishMode) override { EditUiCalls.push_back(isFishMode ? 1 : 0); }
    void HideEditUI() override { EditUiCalls.push_back(-1); }

    std::vector<std::vector<FurniturePtr>> LoadedFurnitureBatches;
    std::vector<FurniturePtr> MovedFurniture;
    std::vector<FurniturePtr> StateChangedFurniture;
    std::vector<FurniturePtr> RemovedFurniture;
    std::vector<bool> PotRefreshes;
    std::vector<std::vector<CraftingLevelPtr>> CraftingLevelUpdates;
    // 1 edit shown in fish mode, 0 shown, -1 hidden.
    std::vector<int> EditUiCalls;
};

class RoomPage : public PageTransition {
public:
    engine::Routine LoadAsync() override { co_return; }
    engine::Routine LoadImage() override { co_return; }
    void BindLoadedModels() override {}
};

// `Avatar` is the own avatar's controller the page carries.
template <class Avatar = UserCharacterController>
inline std::shared_ptr<RoomPage> RegisterRoomPage(std::string_view folder) {
    auto page = std::make_shared<RoomPage>();
    ApplyScreenAsset(
        *page, "RoomPage",
        {engine::Template(
             "Room",
             [](engine::GameObject& root) {
                 root.AddComponent<RecordingPageView>();
                 engine::Scene::Current()->CreateObject("Avatar", root.transform())->AddComponent<Avatar>();
             }),
         1, false, false});
    engine::Resources::Register(TransitionLoader::PathOf(folder, "RoomPage"), page);
    return page;
}

}  // namespace worldtest
