#include "screens/SubPages/CharacterSubPageTransitions.h"

#include "characters/CharacterTexts.h"
#include "engine/core/GameObject.h"
#include "screens/SubPages/HeaderSubPageTransitions.h"

namespace {
template <class Screen>
void Register(std::string_view folder, const char* title) {
    const engine::Template window(ScreenTemplateName<Screen>(), [title](engine::GameObject& root) {
        root.AddComponent<StandInWindow>(title);
    });
    RegisterScreen<Screen>(folder, {window, 0, false, true});
}
}  // namespace

void RegisterCharacterSubPages(std::string_view folder) {
    const auto& T = CharacterTexts.windows;
    Register<SubPageFriendProfileTransition>(folder, T.friendProfile);
    Register<SubPageFishingConsumeSlotSelectTransition>(folder, T.fishingConsumeSlotSelect);
    Register<SubPageFishingIdleFishermanTransition>(folder, T.fishingIdleFisherman);
    Register<SubPageFishingBuyBaitTransition>(folder, T.fishingBuyBait);
    Register<SubPageFishermanIntroTransition>(folder, T.fishermanIntro);
    Register<SubPageTutorialQuestDetailTransition>(folder, T.tutorialQuestDetail);
}
