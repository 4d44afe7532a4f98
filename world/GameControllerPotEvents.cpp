// The greenhouse pots as the server reports them.

#include <string>

#include "activities/PlantingRewardTransitions.h"
#include "activities/SubPageCraftingFurnitureViewModel.h"
#include "foundation/QmDebugger.h"
#include "net/Factory/NumberConversion.h"
#include "net/QMGameEvent.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/TransitionController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "shop/NotEnoughCurrencyNotice.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/page/GameWorldHomePageView.h"

namespace {

// Sorts the levels into three lists, keeping their relative order. Null levels, levels without
// crafting data and those of type NONE are left out. The lists share the level objects with the
// caller.
std::shared_ptr<SubPageCraftingFurnitureViewModel> Grouped(
    const std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>>& levels) {
    using Domain::Environment::CraftingFurnitureTypeEnum;
    SubPageCraftingFurnitureViewModel::Levels greenhouse, fishing, quest;
    for (const auto& level : levels) {
        if (!level || !level->CraftingData()) continue;
        switch (level->CraftingData()->CraftingFurnitureTypeEnum()) {
            case CraftingFurnitureTypeEnum::GREENHOUSE:
                greenhouse.push_back(level);
                break;
            case CraftingFurnitureTypeEnum::FISHING:
                fishing.push_back(level);
                break;
            case CraftingFurnitureTypeEnum::QUEST:
                quest.push_back(level);
                break;
            case CraftingFurnitureTypeEnum::NONE:
                break;
        }
    }
    return std::make_shared<SubPageCraftingFurnitureViewModel>(std::move(greenhouse), std::move(fishing),
                                                               std::move(quest));
}

}  // namespace

// Puts a pot into its slot and reports whether the index was accepted; with 6 slots, 0 to 5 are
// valid. The event name serves only the log message.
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

// Without a page there is nothing to redraw, and the pots are already stored in their slots.
engine::Routine GameController::RefreshPotsOfWorldPage() {
    auto* page = TakeGameWorldHomePageView();
    if (!page) co_return;
    // Run on the page, so a page that goes mid-refresh takes its routine with it.
    co_await page->StartRoutine(page->RefreshPotsOnGreenHouse(false));
}

// Null pots and rejected indexes are passed over without stopping the others. The page is
// refreshed once, after the loop, so it sees the whole batch.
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
    QmDebugger::Log("ListenerForPotUpdate: " + std::to_string(ListPotModels.size()));
    StartRoutine(RefreshPotsOfWorldPage());
}

// Removal does not shrink the list: a new PotModel built from the index replaces the old one, so
// the other pots keep their indexes. A rejected index ends here without a refresh.
void GameController::ListenerForPotRemove(int32_t potIndexReset) {
    if (!StorePot(potIndexReset, std::make_shared<::PotModel>(potIndexReset),
                  QMGameEvent::POT_REMOVE_RESPONSE))
        return;
    StartRoutine(RefreshPotsOfWorldPage());
}

// The count replaces the stored one; it is not added to it.
void GameController::ListenerUserCountFertilizer(int32_t count) {
    UserFertilizerCount = count;
}

void GameController::ListenerCraftingDataLevelPlantResult(
    std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>> levels) {
    // The copy must come before the move in the next line, which hands the argument's contents to
    // the routine. The list is therefore kept even if no page ever appears to show it.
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
            // TryToGetGameWorldHomePageView is retried after each pause. The loop also ends when
            // HomeSettingResponse is no longer set, so it does not wait for a page once that is
            // gone.
            co_await engine::Seconds(0.2);
            TryToGetGameWorldHomePageView();
        }
    }
    // The page is fetched again because it may have changed or gone during the waits; with no page
    // the levels are simply not shown.
    if (auto* page = GameWorldHomePageViewData()) page->UpdateCraftingFurnitureOnRoom(levels);
}

// Chooses one window per harvest. An item reward takes precedence and returns early, before the
// gold and token balances are touched.
void GameController::ListenerForPotHarvest(const PotHarvest& harvest) {
    // A missing pot or plant gives null, which below means neither a mystery plant nor a doubled
    // amount.
    const ::PlantModel* plant =
        harvest.PotModel && harvest.PotModel->CurrentPlant ? harvest.PotModel->CurrentPlant.get() : nullptr;
    if (harvest.FunriData || harvest.AvatarItemData) {
        // Item rewards are paid by their windows; the balances stay as they are here.
        if (plant && plant->PlantRarityCategory == ::MYSTERY) {
            // The mystery test comes before the log count, so a mystery plant opens this window
            // even when PlantLogCount is 1.
            Windows::Open<SubPagePlantingMysteryBoxPlantShowingTransition>(harvest);
        } else if (harvest.PlantLogCount == 1) {
            Windows::Open<SubPagePlantingNewRewardShowTransition>(harvest);
        } else {
            Windows::Open<SubPagePlantingRewardShowTransition>(harvest);
        }
        return;
    }
    GoldValue.SetValue(harvest.UserCoin);
    // Every alien plant pays double, as the pot window's bonus mark promises; only the amounts shown change,
    // the balances are the server's. The windows take 64-bit amounts, so a doubled amount cannot overflow.
    const int64_t times = plant && plant->IsAlienPlant ? 2 : 1;
    // An alien plant with 3 tokens and 50 coins shows 6 and 100, while the balances take UserToken
    // and UserCoin unchanged. With 0 tokens the coin-only window opens and the token balance is
    // not written.
    if (harvest.GrowRewardToken >= 1) {
        CraftingTokenValue.SetValue(harvest.UserToken);
        Windows::Open<SubPageCraftingFurnitureReceiverTokenTransition>(
            int64_t{harvest.GrowRewardToken} * times, int64_t{harvest.GrowRewardCoin} * times);
    } else {
        Windows::Open<SubPageCraftingFurnitureReceiverCoinOnlyTransition>(int64_t{harvest.GrowRewardCoin} *
                                                                          times);
    }
}

// The loading display and the top window are closed before the answer is examined, so the notice
// or toast does not appear beneath them.
void GameController::ListenerForBuySeed(const ::Response_PotSeedBuy& answer) {
    LoadingShortTransition::EndLoading();
    Windows::CloseTop();
    if (answer.error() != 0) {
        // Shows the shortfall: a price of 500 against a balance of 320 gives 180. The saturating
        // subtraction stops at the limit of the type instead of wrapping. The balance is left
        // alone.
        NotEnoughCurrencyNotice::Show(
            Networks::Factory::SaturatingSubtract64(CoinForBuySeed, GoldValue.Value()), false);
        return;
    }
    // The toast is optional, but the new balance is set whether or not one exists.
    if (auto* toast = LoadingToastTransition::Instance()) toast->Show(std::string(BUY_SEED_FORMAT_STRING));
    GoldValue.SetValue(answer.user_coin());
}

// Picks the window for the crafting levels: a tutorial comes first, then the general window when
// no furniture type is selected, then the selected effect.
void GameController::ListenerCraftingDataLogResult(
    std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>> levels) {
    auto* page = GameWorldHomePageViewData();
    const bool tutorial = TutorialController::DoingTutorial();
    // The quest tutorial counts only on a page marked IsTutorialEnv; page is tested first because
    // it may be null.
    if (tutorial || (TutorialController::DoingQuestTutorial() && page && page->IsTutorialEnv)) {
        LoadingShortTransition::EndLoading();
        // The window that asked goes first: the queue may show the new one at once, on top.
        Windows::CloseTop();
        if (tutorial) {
            Windows::Open<SubPageTutorialCraftingFurnitureTransition>(Grouped(levels));
        } else {
            Windows::Open<SubPageTutorialCraftingQuestFurnitureTransition>(Grouped(levels));
        }
        return;
    }
    // NONE means no type was selected, so a single window shows all the groups.
    if (CraftingFurnitureTypeEnumSelect == Domain::Environment::CraftingFurnitureTypeEnum::NONE) {
        LoadingShortTransition::EndLoading();
        Windows::CloseTop();
        Windows::Open<SubPageCraftingFurnitureTransition>(Grouped(levels));
        return;
    }
    // One window per buyable line of the selected effect, each with every line grouped.
    for (const auto& level : levels) {
        // This condition decides how many windows open, not what they contain: 2 matches among 5
        // levels open two windows, both built from the full list. With no match, none opens.
        if (level && level->CraftingData() &&
            level->CraftingData()->CraftingEffectType() == CraftEffectTypeSelect && level->IsAllowToBuy) {
            Windows::Open<SubPageCraftingFurnitureTransition>(Grouped(levels));
        }
    }
}
