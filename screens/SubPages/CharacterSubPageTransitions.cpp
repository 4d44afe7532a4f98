#include "screens/SubPages/CharacterSubPageTransitions.h"

#include "engine/core/GameObject.h"
#include "screens/SubPages/HeaderSubPageTransitions.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

void RegisterCharacterSubPages(std::string_view folder) {
    RegisterViewScreen<SubPageFriendProfileTransition, SubPageFriendProfileView>(folder,
                                                                                 {{}, 0, false, true});
}

void SubPageFishingIdleFishermanTransition::Bind(SubPageFishingIdleFishermanView& view) {
    auto* world = GameController::Instance();
    auto* header = world ? world->HeaderTopGroupAView.Get() : nullptr;
    if (header) view.Bind(header->CurrentFishCast());
}
