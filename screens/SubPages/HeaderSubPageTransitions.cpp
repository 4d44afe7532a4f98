#include "screens/SubPages/HeaderSubPageTransitions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "world/hud/HeaderTexts.h"

void StandInWindow::Build() {
    auto window = Kit::Window(*this, 520, 300).Title(_title);
    auto buttons = Kit::ButtonRow(window.Body());
    Kit::Primary(buttons, "ButtonClose").Label(HeaderTexts.windows.close).OnClick(this, [] {
        Windows::CloseTop();
    });
}

namespace {
template <class Screen>
void Register(std::string_view folder, const char* title) {
    const engine::Template window(ScreenTemplateName<Screen>(), [title](engine::GameObject& root) {
        root.AddComponent<StandInWindow>(title);
    });
    RegisterScreen<Screen>(folder, {window, 0, false, true});
}
}  // namespace

void RegisterHeaderSubPages(std::string_view folder) {
    const auto& T = HeaderTexts.windows;
    Register<SubPageNavigatorSelectTransition>(folder, T.navigator);
    Register<SubPageFishingHelpTransition>(folder, T.fishingHelp);
    Register<SubPageQuestHelpTransition>(folder, T.questHelp);
    Register<SubPageQuestDetailTransition>(folder, T.questDetail);
    Register<SubPageRedHoodedGirlTransition>(folder, T.redHoodedGirl);
    Register<SubPageTutorialDetailRewardTransition>(folder, T.tutorialReward);
    Register<SubPageIdleCoinRewardTransition>(folder, T.idleCoinReward);
}
