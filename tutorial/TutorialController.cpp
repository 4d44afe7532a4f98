#include "tutorial/TutorialController.h"

#include "world/GameController.h"

bool TutorialController::DoingTutorial() {
    auto* world = GameController::Instance();
    auto* header = world ? world->HeaderTopGroupAView.Get() : nullptr;
    return !header || !header->IsDoneRequestTutorial();
}

bool TutorialController::DoingQuestTutorial() {
    auto* world = GameController::Instance();
    auto* header = world ? world->HeaderTopGroupAView.Get() : nullptr;
    return !header || !header->IsDoneQuestTutorial();
}

void TutorialController::StoreCurrencyBeforeDoTutorial() {
    if (auto* world = GameController::Instance()) {
        StoredGoldBeforeTutorial = world->GoldValue.Value();
        StoredCraftTokenBeforeTutorial = world->CraftingTokenValue.Value();
    }
}
