#include "tutorial/TutorialController.h"

#include <utility>

#include "foundation/StoredSettings.h"
#include "net/SocketHandler.h"
#include "services/Registry.h"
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

void TutorialController::Awake() {
    StoredTutorialState =
        static_cast<Domain::Enums::TutorialState>(Utilities::StoredSettings::TutorialBasicState.Get());
}

void TutorialController::SetCurrentTutorialState(Domain::Enums::TutorialState state) {
    if (state == _currentTutorialState) return;
    _currentTutorialState = state;
    const bool isQuest = static_cast<int32_t>(state) > LAST_BASIC_STEP;
    if (!isQuest) Utilities::StoredSettings::TutorialBasicState.Set(static_cast<int32_t>(state));
    if (auto* socket = SocketHandler::Instance()) socket->UpdateTutorialStep(state, isQuest);
}

void TutorialController::DestroyCricleEffectView() {
    // Taken out first: a view destroyed here may ask for this again.
    auto views = std::move(CricleEffectViews);
    CricleEffectViews.clear();
    for (auto& view : views) {
        if (view) engine::Object::Destroy(view.Get());
    }
}

void TutorialController::StoreCurrencyBeforeDoTutorial() {
    if (auto* world = GameController::Instance()) {
        StoredGoldBeforeTutorial = world->GoldValue.Value();
        StoredCraftTokenBeforeTutorial = world->CraftingTokenValue.Value();
    }
}

void TutorialController::LogCompleteTutorialEvent(const std::string& contentData, const std::string& contentId) {
    services::Registry::Social().LogAppEvent("fb_mobile_tutorial_completion", 1.0f,
                                             {{"fb_content_type", contentData}, {"fb_content_id", contentId}});
}
