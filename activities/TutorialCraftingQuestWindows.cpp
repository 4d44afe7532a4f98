/*
 * Runs scripted versions of the crafting and quest windows for the tutorial, filled from fixed
 * texts and numbers. A crafting window's Bind asks its subclass for a script and turns it into two
 * level records, the one offered and the one shown as the result. The upgrade button opens the
 * confirm window with the offered record, and the answer comes back through a subject to
 * OnConfirm, which redraws the row and opens the reward window. Bind must therefore run before the
 * button can offer anything. The quest windows show fixed text, and closing two of them moves the
 * tutorial on.
 */
#include "activities/TutorialCraftingQuestWindows.h"

#include "activities/CraftingQuestTexts.h"
#include "activities/CraftingQuestTransitions.h"
#include "foundation/CompositeFormat.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/page/GameWorldHomePageView.h"

namespace {

namespace ui = Kit::ui;
using Domain::Enums::TutorialState;
using Domain::Environment::CraftingFurnitureTypeEnum;
// These are references into the shared text table, so the windows read its entries without copying
// them.
const auto& C = CraftingQuestTexts.crafting;
const auto& T = CraftingQuestTexts.tutorial;
const auto& Q = CraftingQuestTexts.quest;

}  // namespace

// ---- the crafting copies

void TutorialCraftingWindow::Build() {
    auto window = Kit::LandscapeWindow(*this, 800, 600).Title(C.title);
    auto body = window.Body();
    auto row = Kit::ListCell(body, "ScriptedRow").Prefer(720, 90);
    // The words column takes the spare width of the row, while the buy column next to it asks for
    // a fixed 160.
    auto words = ui::Column(row, "Words").Spacing(2).Prefer(420, 80).Flexible(1, 0);
    _textName = ui::Text(words, "_textName").Style(Kit::Text::Heading).Bold().Prefer(-1, 26).component();
    _textDescription = ui::Text(words, "_textDescription")
                           .Wrap(true)
                           .Style(Kit::Text::SmallLabel)
                           .Prefer(-1, 26)
                           .component();
    auto level = ui::Row(words, "Level").Spacing(6).Prefer(-1, 18);
    _textLevel = ui::Text(level, "_textLevel").Style(Kit::Text::Caption).Prefer(90, 18).component();
    auto track = ui::Panel(level, "LevelTrack").Prefer(200, 14).Fill(Kit::Theme::GaugeTrack);
    _imageFillLevel = Kit::GaugeBar(track, "_imageFillLevel").component();
    auto buy = ui::Column(row, "Buy").Spacing(2).Prefer(160, 80);
    _textTokenNeed =
        ui::Text(buy, "_textTokenNeed").Style(Kit::Text::SmallHeading).Prefer(160, 22).component();
    _buttonCrafting = Kit::Primary(buy, "_buttonCrafting")
                          .Size(160, 48)
                          .Label(C.craft)
                          .OnClick(this, &TutorialCraftingWindow::OnUpgrade);
    BuildList(*body.gameObject(), 220);
}

// Prepares everything the later clicks rely on: both records, the confirm subscription and the
// first drawing of the row. The subclass supplies the differences through Scripted and
// UpdatePotterLevel.
void TutorialCraftingWindow::Bind(std::shared_ptr<SubPageCraftingFurnitureViewModel> craftingDataViewModel) {
    const Script script = Scripted();
    BindList(std::move(craftingDataViewModel), script.group);
    const auto craft = std::make_shared<Domain::Environment::CraftingData>(
        0, script.name, script.description, script.group, script.effectType, 0, nullptr);
    // Both records share one craft and one icon, and differ only in level and effect. The lambda
    // captures locals by reference, so it must not outlive this call.
    const auto record = [&](int32_t level, double effect) {
        return std::make_shared<Domain::Environment::CraftingLevelData>(
            0, level, effect, 0, 1, script.icon, script.icon, craft, true, script.maxLevel);
    };
    _offered = record(script.offeredLevel, script.offeredEffect);
    _result = record(script.resultLevel, script.resultEffect);
    engine::Ref<TutorialCraftingWindow> self(this);
    // The callback checks its Ref before use, so a confirmation arriving after the window is gone
    // does nothing. The published id is ignored because the outcome is scripted.
    _confirmSubscription.Set(_subjectConfirmCrafting.Subscribe([self](const uint64_t&) {
        if (self) self->OnConfirm();
    }));
    _buttonUpgradeDisposable = true;
    if (_textName) _textName->SetText(script.name);
    Reload();
    UpdatePotterLevel();
}

// The fill is a fraction of the whole bar, from 0 for empty to 1 for full. Each part is checked
// first, so a missing one is skipped and the rest are still drawn.
void TutorialCraftingWindow::DrawRow(const std::string& level, const char* price, const char* description,
                                     float fill) {
    if (_textLevel) _textLevel->SetText(level);
    if (_textTokenNeed) _textTokenNeed->SetText(price);
    if (_textDescription) _textDescription->SetText(description);
    if (_imageFillLevel) _imageFillLevel->SetFillAmount(fill);
}

void TutorialCraftingWindow::OnUpgrade() {
    if (!UpgradeAnswers()) return;
    // The confirm window gets only the observer side of the subject; whatever it publishes arrives
    // in OnConfirm.
    Windows::Open<SubPageCraftingFurnitureConfirmTransition>(_offered, _subjectConfirmCrafting.AsObserver());
}

void TutorialCraftingWindow::OnConfirm() {
    // Whichever cell or row confirmed, the scripted upgrade plays: no request, no balance change.
    OnConfirmed();
    _buttonUpgradeDisposable = false;
    UpdatePotterLevel();
    // The result is rebuilt on each confirmation from the record Bind made, so confirming again
    // shows the same level rather than a higher one.
    _craftingBuyResult.emplace(_result, 0, nullptr);
    Windows::Open<SubPageRewardUpgradeTransition>(*_craftingBuyResult);
}

TutorialCraftingWindow::Script SubPageTutorialCraftingFurnitureView::Scripted() const {
    // The values are matched to Script's fields by position, so reordering those fields means
    // reordering this list and the shield's too.
    return {CraftingFurnitureTypeEnum::GREENHOUSE,
            T.potterName,
            T.potterDescription,
            ::Craft_CraftEffectType_PLANT_POT,
            T.potterIcon,
            2,
            3,
            4,
            8,
            LEVEL_MAX_VALUE};
}

void SubPageTutorialCraftingFurnitureView::UpdatePotterLevel() {
    // Before the upgrade the row shows level 1 and a fill of 1 / LEVEL_MAX_VALUE; afterwards it
    // shows level 2 and twice that fill. The float numerators keep the division from being cut
    // down to a whole number.
    if (_upgradedLevel) {
        DrawRow(Utils::Format(T.potterLevel, 2), T.potterPrice3, T.potterLv3, 2.f / LEVEL_MAX_VALUE);
    } else {
        DrawRow(Utils::Format(T.potterLevel, 1), T.potterPrice12, T.potterLv2, 1.f / LEVEL_MAX_VALUE);
    }
}

TutorialCraftingWindow::Script SubPageTutorialCraftingQuestFurnitureView::Scripted() const {
    return {CraftingFurnitureTypeEnum::QUEST,
            T.shieldName,
            T.shieldDescription,
            ::Craft_CraftEffectType_QUEST_SHIELD,
            T.shieldIcon,
            1,
            2,
            1,
            1,
            LEVEL_MAX_VALUE};
}

void SubPageTutorialCraftingQuestFurnitureView::UpdatePotterLevel() {
    // The shield's row stays at its start: the upgrade shows only in the result.
    DrawRow(Utils::Format(T.shieldLevel, 0), T.shieldPrice, T.shieldDescription, 0);
}

// ---- the tutorial quest sheets

void SubPageTutorialQuestDetailView::Build() {
    auto window = Kit::Window(*this, 640, 520).Title(Q.detailTitle);
    _textDetail = window.BodyText().component();
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonClose = Kit::Primary(buttons, "_buttonClose")
                       .Label(CraftingQuestTexts.close)
                       .OnClick(this, &SubPageTutorialQuestDetailView::OnClose);
}

void SubPageTutorialQuestDetailView::Bind() {
    if (_textDetail) _textDetail->SetText(Q.sheet);
}

void SubPageTutorialQuestDetailView::OnClose() {
    auto* tutorial = TutorialController::Instance();
    // Only a close during T0_4 advances the tutorial. At any other step, or with no controller,
    // the sheet just closes, so reopening it later cannot replay the move.
    if (tutorial && tutorial->CurrentTutorialState() == TutorialState::T0_4_FOREST_OpenQuestWindow) {
        auto* world = GameController::Instance();
        // Without a world or a home page the move is skipped, yet the step still changes to T0_5.
        if (auto* page = world ? world->GameWorldHomePageViewData() : nullptr)
            page->StartTutorialMoveToNextEnv();
        tutorial->SetCurrentTutorialState(TutorialState::T0_5_FOREST_MoveToNextMobEnv);
    }
    Windows::CloseTop();
}

void SubPageTutorialQuestDetailCompleteView::Build() {
    auto window = Kit::Window(*this, 640, 520).Title(Q.detailTitle);
    _textDetail = window.BodyText().component();
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonCollectReward = Kit::Primary(buttons, "_buttonCollectReward").Label(Q.claim).OnClick(this, [this] {
        // The sheet must close before the reward opens: CloseTop acts on the top window, so the
        // opposite order would close the reward instead. The token value is read at the click, not
        // when the button is built.
        Windows::CloseTop();
        Windows::Open<SubPageQuestRewardTokenTransition>(_tokenRewardValue);
    });
}

void SubPageTutorialQuestDetailCompleteView::Bind() {
    if (_textDetail) _textDetail->SetText(Q.sheet);
}

void SubPageTutorialQuestFertRewardView::Build() {
    auto window = Kit::Window(*this, 560, 380).Title(Q.fertTitle).Text(Q.fert);
    auto buttons = Kit::ButtonRow(window.Body());
    // The button starts hidden and Bind reveals it, so the step cannot be advanced from here until
    // the window is bound. Unlike the quest sheet, this close sets its step without checking the
    // current one.
    _buttonClose =
        Kit::Primary(buttons, "_buttonClose").Label(CraftingQuestTexts.close).Shown(false).OnClick(this, [] {
            Windows::CloseTop();
            TutorialController::SetStep(TutorialState::T0_14_FOREST_ShowRichManCompleteQuest);
        });
}

void SubPageTutorialQuestFertRewardView::Bind() {
    if (_buttonClose) _buttonClose->gameObject()->SetActive(true);
}
