#include "screens/SubPages/TutorialSubPageTransitions.h"

#include "screens/SubPages/HeaderSubPageTransitions.h"
#include "screens/SubPages/PlantingRewardTransitions.h"
#include "tutorial/TutorialTexts.h"

void RegisterTutorialSubPages(std::string_view folder) {
    const auto& T = TutorialTexts.windows;
    RegisterViewScreen<SubPageRichMainIntroTransition, SubPageRichMainIntroView>(folder, {{}, 0, false, true});
    RegisterStandInScreen<SubPageTutorialGameMenuHighlightTransition>(folder, T.gameMenuHighlight);
    RegisterStandInScreen<SubPageTutorialGameMenuUpgradeInsideHighlightTransition>(
        folder, T.gameMenuUpgradeInsideHighlight);
    RegisterStandInScreen<SubPageTutorialGameMenuInsideHighlightTransition>(folder, T.gameMenuInsideHighlight);
    RegisterStandInScreen<SubPageTutorialEditModeHighlightTransition>(folder, T.editModeHighlight);
    RegisterStandInScreen<SubPageTutorialNavigatorHighlightTransition>(folder, T.navigatorHighlight);
    RegisterStandInScreen<SubPageTutorialNavigatorMyHomeInsideHighlightTransition>(
        folder, T.navigatorMyHomeInsideHighlight);
    RegisterStandInScreen<SubPageTutorialNavigatorInsideHighlightTransition>(folder, T.navigatorInsideHighlight);
}
