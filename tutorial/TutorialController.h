#pragma once
// The tutorial's driver. It holds the step of the basic (1 to 31) or quest (101 to 116) tutorial; every
// step change goes through SetCurrentTutorialState, which stores basic steps, shows the tutorial's
// simulated balances in the header, reports the step to the server and starts a routine that waits for a
// world page and then opens what the step needs. It also lays the circle reveal and the pot highlights
// over the greenhouse.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"

#include "foundation/SceneSingleton.h"
#include "net/Domain/Enums/DomainEnums.h"

class GameWorldHomePageView;
class CricleRevealEffectView;
class PotHighlightEffectView;
class PotHighlightEffectBlinkView;

class TutorialController : public SceneSingleton<TutorialController> {
public:
    using TutorialState = Domain::Enums::TutorialState;

    static constexpr std::string_view FullName = "TutorialController";
    // Steps above this belong to the quest tutorial.
    static constexpr int32_t LAST_BASIC_STEP = 100;

    // The simulated balances' offsets over the real ones.
    static constexpr int64_t TOTAL_COIN_VALUE_BEGIN_TUTORIAL = 150;
    static constexpr int64_t TOTAL_COIN_VALUE_AFTER_BUY_SEED = 100;
    static constexpr int64_t TOTAL_COIN_VALUE_AFTER_SELL_PLANT_TURORIAL = 200;
    static constexpr int32_t TOTAL_TOKEN_VALUE_AFTER_SELL_PLANT_TURORIAL = 1;
    static constexpr int64_t TOTAL_COIN_VALUE_AFTER_UPGRADE_CRAFTING = 200;
    static constexpr int32_t TOTAL_TOKEN_VALUE_AFTER_UPGRADE_CRAFTING = 0;
    static constexpr int64_t COIN_FOR_BUY_SEED = 50;
    static constexpr int32_t TOTAL_TOKEN_VALUE_BEFORE_UPGRADE_CRAFTING_SHIELD = 1;
    // The payout the greenhouse sale shows.
    static constexpr int32_t COIN_VALUE_FOR_SELL_PLANT_TURORIAL = 100;
    static constexpr int32_t TOKEN_VALUE_FOR_SELL_PLANT_TURORIAL = 1;
    // The stored setting that keeps the basic step (Utilities::StoredSettings::TutorialBasicState).
    static constexpr std::string_view KEY_FOR_TUTORIAL_STATE = "TutorialBasicState";
    // The step routine looks for a world page this often.
    static constexpr float PAGE_POLL_SECONDS = 0.04f;
    // The mayor greets this long after the basic reveal appears.
    static constexpr float RICH_MAN_DELAY_SECONDS = 1.0f;
    static constexpr int POT_COUNT = 4;

    TutorialController();

    // The basic tutorial is not done yet (read from the header's flag; no header counts as not done).
    static bool DoingTutorial();
    // The quest tutorial is not done yet.
    static bool DoingQuestTutorial();

    TutorialState CurrentTutorialState() const { return _currentTutorialState; }
    // The running tutorial's step as a number, 0 where none runs; and a step change where one runs.
    static int32_t CurrentStep() {
        auto* tutorial = Instance();
        return tutorial ? static_cast<int32_t>(tutorial->CurrentTutorialState()) : 0;
    }
    static void SetStep(TutorialState step) {
        if (auto* tutorial = Instance()) tutorial->SetCurrentTutorialState(step);
    }
    // The only way to change the step: stores a basic step, shows its balances, reports it and starts its
    // routine, whose first look for a page runs here. The same step again does nothing.
    void SetCurrentTutorialState(TutorialState state);
    // The quest tutorial hands out the shield only from its last steps on: false at steps 101 to 113.
    bool IsLoadFullWeapon() const {
        const auto step = static_cast<int32_t>(_currentTutorialState);
        return step < 101 || step > 113;
    }

    // The social network's record of a finished tutorial part.
    static void LogCompleteTutorialEvent(const std::string& contentData, const std::string& contentId);

    // Remembers the real coin and token balances, which the tutorial's simulated ones stand in for.
    void StoreCurrencyBeforeDoTutorial();
    int64_t StoredGoldBeforeTutorial = 0;
    int32_t StoredCraftTokenBeforeTutorial = 0;
    // Writes the current step's simulated balances into the world controller's coins and tokens.
    void ShowUserWithCurrencyTutorialStep();

    // The stored basic step a login resumes from; the header refreshes it from the stored settings.
    TutorialState StoredTutorialState = TutorialState::T1_GH_RichManBegin;
    // The step a resume from `stored` starts at: a value before the first basic step starts the tutorial
    // over, one past the last (no step at all) finishes it.
    static TutorialState ResumeStep(TutorialState stored);

    // Waits for a world page, then runs the entry action of `step` (not of the step current by then).
    engine::Routine ProgressTutorialNeedPageView(int32_t step);

    // The begin sequences: the reveal laid over the page, then the mayor.
    engine::Routine ShowRichManBegin();
    void ShowQuestRichManBegin(int positionXOfAvatar);
    // The mayor's begin lines are over: the player is held, the step moves on and the circle opens.
    void PlayCricleRevealEffect();

    // The single highlight of the first greenhouse pot, empty with its hint or planted.
    void ShowPotHighlightForFirstPot();
    void ShowPotHighlightForFirstPotWithPlant();
    // The four blinking pots of the refill step; laid once per controller.
    void ShowPotHighlightFor4Pot();
    // Removes the reveal and the single pot highlight, and whatever else was laid into CricleEffectViews.
    void DestroyCricleEffectView();

    // The tutorial seed window emits the pot whose seed was bought during the four-pot step.
    engine::rx::Subject<int32_t> SubjectUpdatePotWithSeed;
    // The blinking pot that is lit (0 to 3); 4 once all four are bought.
    int32_t CurrentHighlightPot = 0;
    // Effects laid over the room by others, removed with the reveal.
    std::vector<engine::Ref<engine::GameObject>> CricleEffectViews;

    // The scene's effect templates; the controller makes its own when the scene gives none.
    engine::Template CricleRevealTemplate;
    engine::Template PotHighlightTemplate;
    engine::Template PotHighlightBlinkTemplate;
    // Where the reveals start, in pixels, and the pots' places under the page's land, in world units.
    float BasicRevealStartPixels = 140;
    float QuestRevealStartPixels = 765;
    std::array<engine::Vector3, POT_COUNT> PotOffsets{{
        {0.915f, 0.665f, 0},
        {1.205f, 0.665f, 0},
        {1.485f, 0.665f, 0},
        {1.775f, 0.665f, 0},
    }};

    // What the controller has laid and found; empty when none or gone.
    GameWorldHomePageView* PageView() const { return _pageView.Get(); }
    CricleRevealEffectView* RevealEffect() const { return _reveal.Get(); }
    PotHighlightEffectView* SinglePotHighlight() const { return _singlePot.Get(); }
    const std::array<engine::Ref<PotHighlightEffectBlinkView>, POT_COUNT>& BlinkPotHighlights() const {
        return _blinkPots;
    }

private:
    // True once a live world page of the current page is known.
    bool FindPageView();
    void RunEntryAction(int32_t step);
    void OpenRichMan();
    void OpenGirl();
    void LockMovement(bool locked);
    void ShowFirstPot(bool planted);
    void OnPotWithSeed(int32_t index);
    // Step 31 entered while the server still has the basic tutorial running (a resume): asks for the
    // completion that no dialogue is left to ask for.
    engine::Routine FinishBasicTutorialWhenNotDone();
    engine::GameObject* LayUnderLand(const engine::Template& effect, const engine::Vector3& offset);

    TutorialState _currentTutorialState = TutorialState::NONE;
    engine::Ref<GameWorldHomePageView> _pageView;
    engine::Ref<CricleRevealEffectView> _reveal;
    engine::Ref<PotHighlightEffectView> _singlePot;
    std::array<engine::Ref<PotHighlightEffectBlinkView>, POT_COUNT> _blinkPots;
    engine::rx::SerialDisposable _fourPotSubscription;
    bool _isShowFourPots = false;
};
