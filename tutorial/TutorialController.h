#pragma once
// The tutorial's driver. This keeps the current and the stored step and answers whether the basic or the
// quest tutorial still runs; storing steps, the simulated balances, the step routines and the server
// report come with the tutorial.

#include <cstdint>
#include <string_view>

#include "foundation/SceneSingleton.h"
#include "net/Domain/Enums/DomainEnums.h"

class TutorialController : public SceneSingleton<TutorialController> {
public:
    static constexpr std::string_view FullName = "TutorialController";

    // The basic tutorial is not done yet (read from the header's flag; no header counts as not done).
    static bool DoingTutorial();
    // The quest tutorial is not done yet.
    static bool DoingQuestTutorial();

    Domain::Enums::TutorialState CurrentTutorialState() const { return _currentTutorialState; }
    void SetCurrentTutorialState(Domain::Enums::TutorialState state) { _currentTutorialState = state; }

    // Remembers the real coin and token balances, which the tutorial's simulated ones stand in for.
    void StoreCurrencyBeforeDoTutorial();
    int64_t StoredGoldBeforeTutorial = 0;
    int32_t StoredCraftTokenBeforeTutorial = 0;

    // The stored basic step a login resumes from.
    Domain::Enums::TutorialState StoredTutorialState = Domain::Enums::TutorialState::T1_GH_RichManBegin;

private:
    Domain::Enums::TutorialState _currentTutorialState = Domain::Enums::TutorialState::T1_GH_RichManBegin;
};
