#pragma once
// The crafting, quest and tutorial-copy windows that have no other home: the crafting confirmation, the
// missing tokens, the upgrade result, the quest tutorial notice, the three quest rewards and the forest
// tutorial's fertiliser notice; the header's quest help and sheet and the tutorial's quest sheets. The
// crafting window and the payouts are declared with the harvest rewards; all are registered with the quest
// windows.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "activities/CraftingWindows.h"
#include "activities/QuestWindows.h"
#include "activities/TutorialCraftingQuestWindows.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"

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
    : public ScreenTransition<CommonSubPageTransition, SubPageQuestNeedDoTutorialView, ScreenLoad::Clears> {};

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
                              ScreenLoad::Clears> {};

// Both show the header's current quest log, read when bound; registered with the quest windows
// (RegisterCraftingQuestSubPages).
class SubPageQuestHelpTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageQuestHelpView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageQuestHelpView& view) override;
};

class SubPageQuestDetailTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageQuestDetailView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageQuestDetailView& view) override;
};

// Registered with the quest windows (RegisterCraftingQuestSubPages).
class SubPageTutorialQuestDetailCompleteTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTutorialQuestDetailCompleteView,
                              ScreenLoad::Clears> {};
