#pragma once
// The tutorial's driver. This keeps the current and the stored step, stores and reports each new step, and
// answers whether the basic or the quest tutorial still runs; the simulated balances and the step routines
// come with the tutorial.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include "foundation/SceneSingleton.h"
#include "net/Domain/Enums/DomainEnums.h"

class TutorialController : public SceneSingleton<TutorialController> {
public:
    static constexpr std::string_view FullName = "TutorialController";
    // Steps above this belong to the quest tutorial.
    static constexpr int32_t LAST_BASIC_STEP = 100;

    // The basic tutorial is not done yet (read from the header's flag; no header counts as not done).
    static bool DoingTutorial();
    // The quest tutorial is not done yet.
    static bool DoingQuestTutorial();

    Domain::Enums::TutorialState CurrentTutorialState() const { return _currentTutorialState; }
    // The quest tutorial hands out the shield only from its last steps on: false at steps 101 to 113.
    bool IsLoadFullWeapon() const {
        const auto step = static_cast<int32_t>(_currentTutorialState);
        return step < 101 || step > 113;
    }
    // A new step is stored (basic steps only) and reported to the server; the same step again does nothing.
    void SetCurrentTutorialState(Domain::Enums::TutorialState state);

    // The social network's record of a finished tutorial part.
    static void LogCompleteTutorialEvent(const std::string& contentData, const std::string& contentId);

    // Remembers the real coin and token balances, which the tutorial's simulated ones stand in for.
    void StoreCurrencyBeforeDoTutorial();
    int64_t StoredGoldBeforeTutorial = 0;
    int32_t StoredCraftTokenBeforeTutorial = 0;

    // The pot of the four-pot step whose seed is to be bought next (0 to 3); -1 outside that step.
    int32_t CurrentHighlightPot = -1;
    // The circle reveals and pot highlights laid over the room; the steps that lay them add them here.
    std::vector<engine::Ref<engine::GameObject>> CricleEffectViews;
    // Removes every one of them from the scene.
    void DestroyCricleEffectView();

    // The stored basic step a login resumes from; read from the stored settings when the controller wakes.
    Domain::Enums::TutorialState StoredTutorialState = Domain::Enums::TutorialState::T1_GH_RichManBegin;

protected:
    void Awake() override;

private:
    Domain::Enums::TutorialState _currentTutorialState = Domain::Enums::TutorialState::T1_GH_RichManBegin;
};
