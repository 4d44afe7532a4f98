/*
 * Runs the mayor's dialogue: picks the lines for the current tutorial step, types them one per
 * tap, and decides what follows the last one. Bind loads the lines and types the first with the
 * player's name filled in; OnNext moves the shared index on and hands over to EndOfLines past the
 * end. EndOfLines closes the window and then plays the reveal, moves the step, or asks the server
 * to complete the tutorial. The step is read afresh at each stage, so the ending follows the step
 * current at that moment, not the one bound.
 */
#include "tutorial/SubPageRichMainIntroView.h"

#include <utility>

#include "engine/ui/RichText.h"
#include "foundation/CompositeFormat.h"
#include "net/SocketHandler.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "tutorial/GuideTexts.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"

namespace {

using Domain::Enums::TutorialState;

// Turns the literals into strings the window owns, since its line lists are vectors of
// std::string.
std::vector<std::string> Copy(const std::vector<const char*>& lines) {
    return {lines.begin(), lines.end()};
}

// The mayor's lines by the step at which his window opens, the welcome (with its own outline copy) aside.
constexpr GuideLinesRow<TutorialState, MayorLines> kMayorLinesOfStep[] = {
    {TutorialState::T9_GH_RichManFert, &MayorLines::fert},
    {TutorialState::T14_GH_RichManCompleteFert, &MayorLines::completeFert},
    {TutorialState::T18_GH_ShowRichmanCompleteUpgrade, &MayorLines::completeUpgrade},
    {TutorialState::T20_GH_RichManCompleteFillPots, &MayorLines::completeFillSeed},
    {TutorialState::T24_HOME_ShowRichmanBeginEquipFurniture, &MayorLines::equipFurniture},
    {TutorialState::T26_HOME_ShowRichmanBeginEquipAvatar, &MayorLines::equipAvatar},
    {TutorialState::T29_HOME_CompleteTutorial, &MayorLines::thank},
    {TutorialState::T0_1_FOREST_BeginQuestOnForest, &MayorLines::beginQuest},
    {TutorialState::T0_14_FOREST_ShowRichManCompleteQuest, &MayorLines::completeQuest},
};

// The steps whose lines, once read, only move the tutorial on, and where to.
constexpr std::pair<TutorialState, TutorialState> kStepAfterLines[] = {
    {TutorialState::T9_GH_RichManFert, TutorialState::T10_GH_ShowPotDetailWindowForFert},
    {TutorialState::T14_GH_RichManCompleteFert, TutorialState::T15_GH_HighlightMenuUprage},
    {TutorialState::T18_GH_ShowRichmanCompleteUpgrade, TutorialState::T19_GH_Highlight4Pots},
    {TutorialState::T24_HOME_ShowRichmanBeginEquipFurniture, TutorialState::T25_HOME_ShowHighlightEditIcon},
    {TutorialState::T26_HOME_ShowRichmanBeginEquipAvatar, TutorialState::T27_HOME_HighlightMenuAvatar},
    {TutorialState::T0_14_FOREST_ShowRichManCompleteQuest,
     TutorialState::T0_15_FOREST_NavigatorIconGreenHouse},
};

}  // namespace

SubPageRichMainIntroView::SubPageRichMainIntroView() {
    // Fills both lists with the welcome, so the window has lines even before Bind.
    LinesOfStep(static_cast<int32_t>(TutorialState::T1_GH_RichManBegin), _richManText, _richManTextBlack);
}

// Fills both lists in every case; the result tells whether the step has lines of its own (true) or
// was given the welcome instead (false).
bool SubPageRichMainIntroView::LinesOfStep(int32_t step, std::vector<std::string>& main,
                                           std::vector<std::string>& outline) {
    const auto& M = GuideTexts.mayor;
    // Handled apart from the table because this is the one step whose outline text differs from
    // its main text.
    if (static_cast<TutorialState>(step) == TutorialState::T1_GH_RichManBegin) {
        main = Copy(M.begin);
        outline = Copy(M.beginBlack);
        return true;
    }
    if (const auto* lines = GuideLinesAt(M, kMayorLinesOfStep, static_cast<TutorialState>(step))) {
        main = Copy(*lines);
        outline = Copy(*lines);
        return true;
    }
    // Goes one call deep at most, as the welcome step returns from the first branch.
    LinesOfStep(static_cast<int32_t>(TutorialState::T1_GH_RichManBegin), main, outline);
    return false;
}

void SubPageRichMainIntroView::Build() {
    BuildDialogue(true);
}

void SubPageRichMainIntroView::Bind() {
    _dialogue.Clear();
    _currentIndex = 0;
    // Lets a window bound again run its ending once more.
    _ended = false;
    HideLeftMenuButton(_buttonRedHoodedGirlIcon.Get());
    // A step without lines of its own keeps the template's backdrop and greets as at the start.
    if (LinesOfStep(TutorialController::CurrentStep(), _richManText, _richManTextBlack) && _blackBackground)
        _blackBackground->SetActive(false);
    // Guards the [0] reads below.
    if (_richManText.empty()) return;

    const auto& M = GuideTexts.mayor;
    auto* world = GameController::Instance();
    const auto* profile = world ? world->CurrentUserProfile.get() : nullptr;
    // Without a world or a profile the welcome uses the male colour and an empty name.
    const bool male = profile ? profile->IsMale() : true;
    // The name is the player's own text: shown as typed, never read as markup.
    const std::string name = profile ? engine::ui::RichText::NoParse(profile->Username()) : std::string();
    // Only index 0 passes through Format, whatever the step; first lines without placeholders come
    // out unchanged, but a literal brace in one would be read as a placeholder. For a male player
    // called Ann, leaving NoParse's wrapping aside, the main text starts "Welcome
    // <color=#25CEFF>Ann</color>" and the outline "Welcome Ann".
    _dialogue.Type(Utils::Format(_richManText[0], male ? M.maleColour : M.femaleColour, name),
                   Utils::Format(_richManTextBlack[0], name));
}

void SubPageRichMainIntroView::OnNext() {
    if (_ended) return;
    // Hidden before the next line starts, so next is not on offer while that line is being typed.
    if (_buttonNext) _buttonNext->gameObject()->SetActive(false);
    ++_currentIndex;
    const auto count = static_cast<int32_t>(_richManText.size());
    if (_currentIndex >= count) {
        EndOfLines();
        return;
    }
    if (TutorialController::CurrentStep() ==
        static_cast<int32_t>(TutorialState::T20_GH_RichManCompleteFillPots)) {
        // The two lines about finding the red-hooded girl point at her icon.
        if (_currentIndex == count - 3 || _currentIndex == count - 2)
            ShowLeftMenuButton(_buttonRedHoodedGirlIcon.Get());
        else
            HideLeftMenuButton(_buttonRedHoodedGirlIcon.Get());
    }
    TypeCurrentLine();
}

void SubPageRichMainIntroView::EndOfLines() {
    // A second tap in the frame the window closes must not run the end again.
    _ended = true;
    // The window goes first, so whatever the new step opens is not the top window that this call
    // closes.
    Windows::CloseTop();
    auto* tutorial = TutorialController::Instance();
    const auto step = static_cast<TutorialState>(TutorialController::CurrentStep());
    // Shared by the two steps that finish the tutorial; the loading screen is raised before the
    // request is sent.
    auto complete = [] {
        LoadingShortTransition::StartLoading(false);
        if (auto* socket = SocketHandler::Instance()) socket->RequestChangeBasicTutorialComplete();
    };
    switch (step) {
        case TutorialState::T1_GH_RichManBegin:
        case TutorialState::T0_1_FOREST_BeginQuestOnForest:
            // The step is not changed here: after these two introductions only the reveal effect
            // is started.
            if (tutorial) tutorial->PlayCricleRevealEffect();
            break;
        case TutorialState::T20_GH_RichManCompleteFillPots:
            HideLeftMenuButton(_buttonRedHoodedGirlIcon.Get());
            // Jumps straight to the final step, past the home steps for furniture and avatar, and
            // then asks for completion.
            TutorialController::SetStep(TutorialState::T29_HOME_CompleteTutorial);
            complete();
            break;
        case TutorialState::T29_HOME_CompleteTutorial:
            complete();
            break;
        default:
            // Looks the step up and moves on once: T9_GH_RichManFert leads to
            // T10_GH_ShowPotDetailWindowForFert. A step with no row leaves the tutorial where it
            // is, with the window closed.
            for (const auto& [from, to] : kStepAfterLines) {
                if (from != step) continue;
                TutorialController::SetStep(to);
                break;
            }
            break;
    }
}
