#include "screens/SubPages/SubPageRegistrations.h"

#include <memory>

#include "homes/HomeSubPageTransitions.h"
#include "tutorial/SubPageTutorialHighlightView.h"
#include "tutorial/TutorialSubPageTransitions.h"
#include "tutorial/TutorialTexts.h"
#include "world/GameController.h"

namespace {

template <class Screen>
void RegisterHighlight(std::string_view folder, SubPageTutorialHighlightView::Highlight highlight) {
    RegisterScreen<Screen>(
        folder,
        {SubPageTutorialHighlightView::Template(ScreenTemplateName<Screen>(), highlight), 0, false, true});
}

}  // namespace

void RegisterTutorialSubPages(std::string_view folder) {
    using H = SubPageTutorialHighlightView::Highlight;
    RegisterViewScreen<SubPageRichMainIntroTransition>(folder, {{}, 0, false, true});
    RegisterHighlight<SubPageTutorialGameMenuHighlightTransition>(folder, H::GameMenu);
    RegisterHighlight<SubPageTutorialGameMenuUpgradeInsideHighlightTransition>(folder,
                                                                               H::GameMenuUpgradeInside);
    RegisterHighlight<SubPageTutorialGameMenuInsideHighlightTransition>(folder, H::GameMenuInside);
    RegisterHighlight<SubPageTutorialEditModeHighlightTransition>(folder, H::EditMode);
    RegisterHighlight<SubPageTutorialNavigatorHighlightTransition>(folder, H::Navigator);
    const ScreenAsset window{{}, 0, false, true};
    RegisterViewScreens<SubPageTutorialNavigatorMyHomeInsideHighlightTransition,
                        SubPageTutorialNavigatorInsideHighlightTransition,
                        SubPageTutorialNavigatorForestInsideHighlightTransition,
                        SubPageTutorialDetailTransition, SubPageIdleCoinWaitingTransition,
                        SubPageFreeCashRewardTransition>(folder, window);
}
