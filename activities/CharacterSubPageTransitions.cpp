/*
 * Hands the fishing window the header's current cast, and leaves the view unbound when the world
 * or header is missing.
 */
#include "activities/CharacterSubPageTransitions.h"

#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

void SubPageFishingIdleFishermanTransition::Bind(SubPageFishingIdleFishermanView& view) {
    auto* world = GameController::Instance();
    auto* header = world ? world->HeaderTopGroupAView.Get() : nullptr;
    if (header) view.Bind(header->CurrentFishCast());
}
