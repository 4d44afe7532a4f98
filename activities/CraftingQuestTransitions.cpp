/*
 * Reads the current quest log through the world's header and hands it to two quest windows,
 * passing null when the world or the header is missing.
 */
#include "activities/CraftingQuestTransitions.h"

#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

std::shared_ptr<QuestLogModel> HeaderCurrentQuestLog() {
    auto* world = GameController::Instance();
    auto* header = world ? world->HeaderTopGroupAView.Get() : nullptr;
    return header ? header->CurrentQuestLog() : nullptr;
}

void SubPageQuestHelpTransition::Bind(SubPageQuestHelpView& view) {
    view.Bind(HeaderCurrentQuestLog());
}

void SubPageQuestDetailTransition::Bind(SubPageQuestDetailView& view) {
    view.Bind(HeaderCurrentQuestLog());
}
