#include "screens/SubPages/HeaderSubPageTransitions.h"

#include "screens/SubPages/CraftingQuestTransitions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "world/GameController.h"
#include "world/hud/HeaderTexts.h"

void StandInWindow::Build() {
    auto window = Kit::Window(*this, 520, 300).Title(_title);
    auto buttons = Kit::ButtonRow(window.Body());
    Kit::Primary(buttons, "ButtonClose").Label(HeaderTexts.windows.close).OnClick(this, [] {
        Windows::CloseTop();
    });
}

void SubPageNavigatorSelectTransition::Bind(SubPageNavigatorSelectView& view) {
    auto* world = GameController::Instance();
    const uint64_t userId = world && world->CurrentUserProfile ? world->CurrentUserProfile->UserUniqueId() : 0;
    view.Bind(std::make_shared<SubPageNavigatorSelectViewModel>(userId));
}

void SubPageQuestHelpTransition::Bind(SubPageQuestHelpView& view) { view.Bind(HeaderCurrentQuestLog()); }

void SubPageQuestDetailTransition::Bind(SubPageQuestDetailView& view) { view.Bind(HeaderCurrentQuestLog()); }

void SubPageRedHoodedGirlTransition::Bind(SubPageRedHoodedGirlView& view) {
    view.Bind(HeaderCurrentQuestLog(), Datum<0>());
}

void RegisterHeaderSubPages(std::string_view folder) {
    RegisterViewScreen<SubPageNavigatorSelectTransition, SubPageNavigatorSelectView>(folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageRedHoodedGirlTransition, SubPageRedHoodedGirlView>(folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageTutorialDetailRewardTransition, SubPageTutorialDetailRewardView>(folder,
                                                                                                {{}, 0, false, true});
    RegisterViewScreen<SubPageIdleCoinRewardTransition, SubPageIdleCoinRewardView>(folder, {{}, 0, false, true});
}
