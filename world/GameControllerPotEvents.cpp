// The greenhouse pots as the server reports them.

#include <string>

#include "foundation/QmDebugger.h"
#include "net/QMGameEvent.h"
#include "world/GameController.h"
#include "world/GameWorldHomePageView.h"

bool GameController::StorePot(int32_t index, std::shared_ptr<::PotModel> pot, std::string_view event) {
    // The slots are the pot positions of the greenhouse, rebuilt at every join; an index from the server
    // outside them names no pot we show.
    if (index < 0 || static_cast<size_t>(index) >= ListPotModels.size()) {
        QmDebugger::LogError(std::string(event) + ": pot index " + std::to_string(index) +
                             " is outside the " + std::to_string(ListPotModels.size()) +
                             " pot slots; ignored");
        return false;
    }
    ListPotModels[static_cast<size_t>(index)] = std::move(pot);
    return true;
}

engine::Routine GameController::RefreshPotsOfWorldPage() {
    auto* page = TakeGameWorldHomePageView();
    if (!page) co_return;
    // Run on the page, so a page that goes mid-refresh takes its routine with it.
    co_await page->StartRoutine(page->RefreshPotsOnGreenHouse(false));
}

void GameController::ListenerForPotAdd(std::vector<std::shared_ptr<::PotModel>> pots) {
    for (auto& pot : pots) {
        if (pot) StorePot(pot->UniqueIDOfPot, pot, QMGameEvent::POTS_ADD_RESPONSE);
    }
    StartRoutine(RefreshPotsOfWorldPage());
}

void GameController::ListenerForPotUpdate(std::vector<std::shared_ptr<::PotModel>> pots) {
    for (auto& pot : pots) {
        if (pot) StorePot(pot->UniqueIDOfPot, pot, QMGameEvent::POTS_UPDATE_RESPONSE);
    }
    StartRoutine(RefreshPotsOfWorldPage());
}

void GameController::ListenerForPotRemove(int32_t potIndexReset) {
    if (!StorePot(potIndexReset, std::make_shared<::PotModel>(potIndexReset),
                  QMGameEvent::POT_REMOVE_RESPONSE))
        return;
    StartRoutine(RefreshPotsOfWorldPage());
}

void GameController::ListenerUserCountFertilizer(int32_t count) {
    UserFertilizerCount = count;
}

void GameController::ListenerCraftingDataLevelPlantResult(
    std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>> levels) {
    ListCraftingDatas = levels;
    StartRoutine(ShowCraftingLevelsOnWorldPage(std::move(levels)));
}

engine::Routine GameController::ShowCraftingLevelsOnWorldPage(
    std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>> levels) {
    if (GameWorldHomePageViewData()) {
        co_await engine::Seconds(0.2);
    } else {
        // A home being joined: its page comes a little later.
        while (!GameWorldHomePageViewData() && HomeSettingResponse) {
            co_await engine::Seconds(0.2);
            TryToGetGameWorldHomePageView();
        }
    }
    if (auto* page = GameWorldHomePageViewData()) page->UpdateCraftingFurnitureOnRoom(levels);
}
