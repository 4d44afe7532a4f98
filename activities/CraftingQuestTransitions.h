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

class SubPageCraftingFurnitureConfirmTransition final
    : public WindowScreen<SubPageCraftingFurnitureConfirmView, CraftingLevelPtr, ConfirmObserver> {};

class SubPageNeedMoreCraftTokenTransition final
    : public WindowScreen<SubPageNeedMoreCraftTokenView, int32_t> {};

// The answer has no empty form, so the datum is optional until the first BindData.
class SubPageRewardUpgradeTransition final
    : public OpenerLoadsWindowScreen<SubPageRewardUpgradeView,
                                     std::optional<Domain::Environment::CraftingBuyResult>> {
protected:
    void Bind(SubPageRewardUpgradeView& view) override {
        if (Datum<0>()) view.Bind(*Datum<0>());
    }
};

class SubPageQuestNeedDoTutorialTransition final : public WindowScreen<SubPageQuestNeedDoTutorialView> {};

class SubPageQuestCompleteCoinTransition final : public WindowScreen<SubPageQuestCompleteCoinView, int32_t> {
};

class SubPageQuestRewardTokenTransition final : public WindowScreen<SubPageQuestRewardTokenView, int64_t> {};

class SubPageQuestCompleteAvatarRewardTransition final
    : public WindowScreen<SubPageQuestCompleteAvatarRewardView> {
protected:
    void Bind(SubPageQuestCompleteAvatarRewardView& view) override { view.Bind(HeaderCurrentQuestLog()); }
};

class SubPageTutorialQuestFertRewardTransition final
    : public WindowScreen<SubPageTutorialQuestFertRewardView> {};

// Both show the header's current quest log, read when bound; registered with the quest windows
// (RegisterCraftingQuestSubPages).
class SubPageQuestHelpTransition final : public WindowScreen<SubPageQuestHelpView> {
protected:
    void Bind(SubPageQuestHelpView& view) override;
};

class SubPageQuestDetailTransition final : public WindowScreen<SubPageQuestDetailView> {
protected:
    void Bind(SubPageQuestDetailView& view) override;
};

// Registered with the quest windows (RegisterCraftingQuestSubPages).
class SubPageTutorialQuestDetailCompleteTransition final
    : public WindowScreen<SubPageTutorialQuestDetailCompleteView> {};
