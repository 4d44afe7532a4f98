#pragma once
// The windows the tutorial's steps open whose views come later: the highlights that
// point at a button of the menu, the navigator or the editor, and the finished quest sheet. Until their
// views land each shows a titled stand-in window with a close button. The fertiliser pot window is declared
// here and has its view.

#include <string_view>

#include "activities/TutorialPlantingWindows.h"
#include "activities/TutorialCraftingQuestWindows.h"
#include "screens/ScreenTransition.h"
#include "tutorial/SubPageRichMainIntroView.h"
#include "shell/navigation/ScreenAssets.h"

// The mayor reads the step and the player's profile when bound.
class SubPageRichMainIntroTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageRichMainIntroView, ScreenLoad::Clears> {};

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
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};
class SubPageTutorialNavigatorInsideHighlightTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};

// Its load leaves the loading flag to the opener; registered with the tutorial's other pot windows
// (RegisterTutorialPlantingSubPages).
class SubPageTutorialPlantingHarvestDetailForFertTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTutorialPlantingHarvestDetailForFertView, ScreenLoad::None> {
protected:
    void Bind(SubPageTutorialPlantingHarvestDetailForFertView& view) override { view.Bind(); }
};
// Registered with the quest windows (RegisterCraftingQuestSubPages).
class SubPageTutorialQuestDetailCompleteTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTutorialQuestDetailCompleteView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageTutorialQuestDetailCompleteView& view) override { view.Bind(); }
};

// Registers these with their stand-in windows.
void RegisterTutorialSubPages(std::string_view folder = ScreenFolders::SubPages);
