/*
 * Puts the friend profile screen in the window catalogue; the fisherman and consumable slot
 * screens are registered by the fishing functions.
 */
#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/CharacterSubPageTransitions.h"
#include "engine/core/GameObject.h"
#include "social/SocialSubPageTransitions.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

void RegisterCharacterSubPages(std::string_view folder) {
    RegisterViewScreen<SubPageFriendProfileTransition>(folder, {{}, 0, false, true});
}
