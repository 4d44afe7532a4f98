#include "screens/SubPages/CharacterSubPageTransitions.h"

#include "characters/CharacterTexts.h"
#include "engine/core/GameObject.h"
#include "screens/SubPages/HeaderSubPageTransitions.h"

void RegisterCharacterSubPages(std::string_view folder) {
    const auto& T = CharacterTexts.windows;
    RegisterViewScreen<SubPageFriendProfileTransition, SubPageFriendProfileView>(folder, {{}, 0, false, true});
    RegisterStandInScreen<SubPageFishingConsumeSlotSelectTransition>(folder, T.fishingConsumeSlotSelect);
    RegisterStandInScreen<SubPageFishingIdleFishermanTransition>(folder, T.fishingIdleFisherman);
    RegisterStandInScreen<SubPageFishingBuyBaitTransition>(folder, T.fishingBuyBait);
    RegisterStandInScreen<SubPageFishermanIntroTransition>(folder, T.fishermanIntro);
    RegisterStandInScreen<SubPageTutorialQuestDetailTransition>(folder, T.tutorialQuestDetail);
}
