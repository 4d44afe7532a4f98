#pragma once
// The windows the tutorial's steps open: the mayor's lines, the highlights that point at a button of the
// menu, the navigator or the editor, the tutorial detail sheet and the finished quest sheet; and the online
// bonus countdown and the free-cash thanks, which no component opens. The fertiliser pot window is declared
// here too.

#include <string_view>

#include <optional>

#include "activities/TutorialCraftingQuestWindows.h"
#include "activities/TutorialPlantingWindows.h"
#include "homes/SubPageTutorialNavigatorHighlightViews.h"
#include "screens/ScreenTransition.h"
#include "shell/navigation/ScreenAssets.h"
#include "tutorial/FreeCashRewardWindow.h"
#include "tutorial/IdleCoinWindows.h"
#include "tutorial/SubPageRichMainIntroView.h"
#include "tutorial/TutorialDetailWindows.h"

// The mayor reads the step and the player's profile when bound.
class SubPageRichMainIntroTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageRichMainIntroView, ScreenLoad::Clears> {};

// The five highlights bind nothing: their window (SubPageTutorialHighlightView) needs no data.
class SubPageTutorialGameMenuHighlightTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};
class SubPageTutorialGameMenuUpgradeInsideHighlightTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};
class SubPageTutorialGameMenuInsideHighlightTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};
class SubPageTutorialEditModeHighlightTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};
class SubPageTutorialNavigatorHighlightTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};
// The navigator's own list with its tutorial pointers: the own home (step 23), the greenhouse (step 116).
class SubPageTutorialNavigatorMyHomeInsideHighlightTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTutorialNavigatorMyHomeInsideHighlightView,
                              ScreenLoad::Clears> {};
// Both bind a new navigator model for the own user, read when bound.
class SubPageTutorialNavigatorInsideHighlightTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTutorialNavigatorInsideHighlightView,
                              ScreenLoad::Clears> {
protected:
    void Bind(SubPageTutorialNavigatorInsideHighlightView& view) override;
};
class SubPageTutorialNavigatorForestInsideHighlightTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTutorialNavigatorForestInsideHighlightView,
                              ScreenLoad::Clears> {
protected:
    void Bind(SubPageTutorialNavigatorForestInsideHighlightView& view) override;
};

class SubPageTutorialDetailTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTutorialDetailView, ScreenLoad::Clears> {};

// A template's button may open these two without data: held as optionals, so the window then shows unbound
// (and still closes).
class SubPageIdleCoinWaitingTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageIdleCoinWaitingView, ScreenLoad::Clears,
                              std::optional<float>> {
public:
    using ScreenTransition::Datum;

protected:
    void Bind(SubPageIdleCoinWaitingView& view) override {
        if (const auto& timer = Datum<0>()) view.Bind(*timer);
    }
};
class SubPageFreeCashRewardTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFreeCashRewardView, ScreenLoad::Clears,
                              std::optional<int32_t>> {
public:
    using ScreenTransition::Datum;

protected:
    void Bind(SubPageFreeCashRewardView& view) override {
        if (const auto& reward = Datum<0>()) view.Bind(*reward);
    }
};

// Its load leaves the loading flag to the opener; registered with the tutorial's other pot windows
// (RegisterTutorialPlantingSubPages).
class SubPageTutorialPlantingHarvestDetailForFertTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTutorialPlantingHarvestDetailForFertView,
                              ScreenLoad::None> {
protected:
    void Bind(SubPageTutorialPlantingHarvestDetailForFertView& view) override { view.Bind(); }
};
// Registered with the quest windows (RegisterCraftingQuestSubPages).
class SubPageTutorialQuestDetailCompleteTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTutorialQuestDetailCompleteView,
                              ScreenLoad::Clears> {
protected:
    void Bind(SubPageTutorialQuestDetailCompleteView& view) override { view.Bind(); }
};

// Registers these with their windows.
void RegisterTutorialSubPages(std::string_view folder = ScreenFolders::SubPages);
