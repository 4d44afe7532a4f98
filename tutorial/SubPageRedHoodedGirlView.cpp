#include "tutorial/SubPageRedHoodedGirlView.h"

#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "tutorial/GuideTexts.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialSubPageTransitions.h"

namespace {

using Domain::Enums::TutorialState;

// The girl's lines by the step at which her window opens.
constexpr GuideLinesRow<TutorialState, GirlLines> kGirlLinesOfStep[] = {
    {TutorialState::T0_3_FOREST_AfterTapNPCIcon, &GirlLines::beginTutorialQuest},
    {TutorialState::T0_6_FOREST_NPCTakingAboutAttackMob, &GirlLines::beforeAttackMob},
    {TutorialState::T0_9_FOREST_CollectLootAndFert, &GirlLines::getReward},
    {TutorialState::T0_11_FOREST_HighlightMenuUprage, &GirlLines::upgrade},
    {TutorialState::T0_13_FOREST_ShowUpgradeWindow, &GirlLines::endTutorialQuest},
};

}  // namespace

std::vector<std::string> SubPageRedHoodedGirlView::LinesOfStep(int32_t step) {
    const auto* lines = GuideLinesAt(GuideTexts.girl, kGirlLinesOfStep, static_cast<TutorialState>(step));
    if (!lines) return {};
    return {lines->begin(), lines->end()};
}

void SubPageRedHoodedGirlView::Build() {
    BuildDialogue(false);
}

void SubPageRedHoodedGirlView::Bind(std::shared_ptr<QuestLogModel> questLogModel, bool isTutorial) {
    _questLogModel = std::move(questLogModel);
    _isTutorial = isTutorial;
    _dialogue.Clear();
    _currentIndex = 0;
    _iconSubscribed = false;
    HideLeftMenuButton(_buttonRedHoodedGirlIcon.Get());
    _richManText.clear();
    if (_isTutorial) _richManText = LinesOfStep(TutorialController::CurrentStep());
    _nextSubscribed = true;
    if (_richManText.empty()) {
        // Nothing to say: next shows at once, so the window can still be closed.
        if (_buttonNext) _buttonNext->gameObject()->SetActive(true);
        return;
    }
    TypeCurrentLine();
}

void SubPageRedHoodedGirlView::OnNext() {
    if (!_nextSubscribed) return;
    ++_currentIndex;
    if (_currentIndex >= static_cast<int32_t>(_richManText.size())) {
        EndOfLines();
        return;
    }
    if (_buttonNext) _buttonNext->gameObject()->SetActive(false);
    TypeCurrentLine();
}

void SubPageRedHoodedGirlView::EndOfLines() {
    // Whatever the end does, next has done its part: a second tap in the same frame does nothing.
    _nextSubscribed = false;
    if (!_isTutorial) {
        Windows::CloseTop();
        return;
    }
    switch (static_cast<TutorialState>(TutorialController::CurrentStep())) {
        case TutorialState::T0_3_FOREST_AfterTapNPCIcon:
            Windows::CloseTop();
            TutorialController::SetStep(TutorialState::T0_4_FOREST_OpenQuestWindow);
            break;
        case TutorialState::T0_6_FOREST_NPCTakingAboutAttackMob:
            Windows::CloseTop();
            TutorialController::SetStep(TutorialState::T0_7_FOREST_BeforeKillMobToDropTreasureAndLoot);
            break;
        case TutorialState::T0_9_FOREST_CollectLootAndFert:
            // The claim is the icon's: the window stays open on its one line.
            _iconSubscribed = true;
            ShowLeftMenuButton(_buttonRedHoodedGirlIcon.Get());
            break;
        case TutorialState::T0_11_FOREST_HighlightMenuUprage:
            // The step stays; the highlight moves it on.
            Windows::CloseTop();
            Windows::Open<SubPageTutorialGameMenuHighlightTransition>();
            break;
        case TutorialState::T0_13_FOREST_ShowUpgradeWindow:
            // The header's completion handler watches this window's close.
            if (auto* popups = PopupController::Instance()) popups->CloseAllStartAsRoutine();
            break;
        default:
            // The step moved on under the window: nothing is left for it to lead to, so it goes.
            Windows::CloseTop();
            break;
    }
}

void SubPageRedHoodedGirlView::OnIcon() {
    if (!_iconSubscribed) return;
    _iconSubscribed = false;
    Windows::CloseTop();
    TutorialController::SetStep(TutorialState::T0_10_FOREST_ShowQuestRewardWindow);
}
