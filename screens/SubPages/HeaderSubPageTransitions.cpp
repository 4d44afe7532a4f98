#include "screens/SubPages/HeaderSubPageTransitions.h"

#include "screens/SubPages/CraftingQuestTransitions.h"
#include "world/GameController.h"

void SubPageNavigatorSelectTransition::Bind(SubPageNavigatorSelectView& view) {
    auto* world = GameController::Instance();
    const uint64_t userId =
        world && world->CurrentUserProfile ? world->CurrentUserProfile->UserUniqueId() : 0;
    view.Bind(std::make_shared<SubPageNavigatorSelectViewModel>(userId));
}

void SubPageQuestHelpTransition::Bind(SubPageQuestHelpView& view) {
    view.Bind(HeaderCurrentQuestLog());
}

void SubPageQuestDetailTransition::Bind(SubPageQuestDetailView& view) {
    view.Bind(HeaderCurrentQuestLog());
}

void SubPageRedHoodedGirlTransition::Bind(SubPageRedHoodedGirlView& view) {
    view.Bind(HeaderCurrentQuestLog(), Datum<0>());
}

void RegisterHeaderSubPages(std::string_view folder) {
    RegisterViewScreen<SubPageNavigatorSelectTransition, SubPageNavigatorSelectView>(folder,
                                                                                     {{}, 0, false, true});
    RegisterViewScreen<SubPageRedHoodedGirlTransition, SubPageRedHoodedGirlView>(folder,
                                                                                 {{}, 0, false, true});
    RegisterViewScreen<SubPageTutorialDetailRewardTransition, SubPageTutorialDetailRewardView>(
        folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageIdleCoinRewardTransition, SubPageIdleCoinRewardView>(folder,
                                                                                   {{}, 0, false, true});
}
