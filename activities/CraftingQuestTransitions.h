#pragma once
// The crafting, quest and tutorial-copy windows that have no other home: the crafting confirmation, the
// missing tokens, the upgrade result, the quest tutorial notice, the three quest rewards and the forest
// tutorial's fertiliser notice. The crafting window, the payouts, the quest sheet and help and the tutorial
// sheets are declared with their openers' screens; all are registered here with their views.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "activities/CraftingWindows.h"
#include "activities/QuestWindows.h"
#include "activities/TutorialCraftingQuestWindows.h"
#include "screens/ScreenTransition.h"
#include "shell/navigation/ScreenAssets.h"

// The header's current quest log, read when the window is bound.
std::shared_ptr<QuestLogModel> HeaderCurrentQuestLog();

using CraftingConfirmScreen = ScreenTransition<CommonSubPageTransition, SubPageCraftingFurnitureConfirmView,
                                               ScreenLoad::Clears, CraftingLevelPtr, ConfirmObserver>;
class SubPageCraftingFurnitureConfirmTransition final : public CraftingConfirmScreen {
public:
    using CraftingConfirmScreen::Datum;
};

using NeedMoreCraftTokenScreen =
    ScreenTransition<CommonSubPageTransition, SubPageNeedMoreCraftTokenView, ScreenLoad::Clears, int32_t>;
class SubPageNeedMoreCraftTokenTransition final : public NeedMoreCraftTokenScreen {
public:
    using NeedMoreCraftTokenScreen::Datum;
};

// The answer has no empty form, so the datum is optional until the first BindData.
using RewardUpgradeScreen =
    ScreenTransition<CommonSubPageTransition, SubPageRewardUpgradeView, ScreenLoad::None,
                     std::optional<Domain::Environment::CraftingBuyResult>>;
class SubPageRewardUpgradeTransition final : public RewardUpgradeScreen {
public:
    using RewardUpgradeScreen::Datum;

protected:
    void Bind(SubPageRewardUpgradeView& view) override {
        if (Datum<0>()) view.Bind(*Datum<0>());
    }
};

class SubPageQuestNeedDoTutorialTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageQuestNeedDoTutorialView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageQuestNeedDoTutorialView& view) override { view.Bind(); }
};

using QuestCompleteCoinScreen =
    ScreenTransition<CommonSubPageTransition, SubPageQuestCompleteCoinView, ScreenLoad::Clears, int32_t>;
class SubPageQuestCompleteCoinTransition final : public QuestCompleteCoinScreen {
public:
    using QuestCompleteCoinScreen::Datum;
};

using QuestRewardTokenScreen =
    ScreenTransition<CommonSubPageTransition, SubPageQuestRewardTokenView, ScreenLoad::Clears, int64_t>;
class SubPageQuestRewardTokenTransition final : public QuestRewardTokenScreen {
public:
    using QuestRewardTokenScreen::Datum;
};

class SubPageQuestCompleteAvatarRewardTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageQuestCompleteAvatarRewardView,
                              ScreenLoad::Clears> {
protected:
    void Bind(SubPageQuestCompleteAvatarRewardView& view) override { view.Bind(HeaderCurrentQuestLog()); }
};

class SubPageTutorialQuestFertRewardTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTutorialQuestFertRewardView,
                              ScreenLoad::Clears> {
protected:
    void Bind(SubPageTutorialQuestFertRewardView& view) override { view.Bind(); }
};

// Registers the crafting, quest and tutorial-copy windows with their views, the ones declared elsewhere
// included.
void RegisterCraftingQuestSubPages(std::string_view folder = ScreenFolders::SubPages);
