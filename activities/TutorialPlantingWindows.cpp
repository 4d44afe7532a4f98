/*
 * Simulates one pot from buying the seed to selling the carrot, with the controller's current step
 * as the state the windows share. A pot window's step routine reads that step and lights the
 * matching control; the control's handler or a finished growth then sets the next step, and
 * RestartSteps() makes the routine read it again. The watering window goes from water to pests to
 * a countdown and grows the plant to level 2; the fertiliser window takes it to level 3 and offers
 * the sale. Build() has to run before Bind(), which fills the controls made there.
 */
#include "activities/TutorialPlantingWindows.h"

#include <algorithm>
#include <cctype>

#include "activities/ActivityEffects.h"
#include "activities/ActivityTexts.h"
#include "activities/PlantingPotTransitions.h"
#include "activities/TutorialPlantingTransitions.h"
#include "engine/rx/Timers.h"
#include "engine/ui/Canvas.h"
#include "foundation/CompositeFormat.h"
#include "foundation/StringExtension.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/KitPictures.h"
#include "shell/ui/KitQuestion.h"
#include "tutorial/TutorialController.h"

namespace {

// The hold is over: its tooltip hidden and its repeat stopped.
void EndHold(const engine::Ref<engine::GameObject>& tooltip, bool& playing,
             engine::rx::SerialDisposable& tween) {
    engine::SetShown(tooltip, false);
    playing = false;
    // Setting an empty disposable drops the running repeat but leaves the serial usable for the
    // next hold; disposing the serial itself would also end whatever is set on it later.
    tween.Set(engine::rx::Disposable{});
}

// A hold button: its press and its release reach the view for as long as the view lives.
template <class View>
void BindHold(engine::rx::CompositeDisposable& presses, Utils::ButtonPressByPointer* button, View* view,
              void (View::*down)(), void (View::*up)()) {
    if (!button) return;
    // The callbacks test this reference, so a press that arrives after the view is gone does
    // nothing. Each call adds two more subscriptions, so binding the same button twice would run
    // its handlers twice per press.
    engine::Ref<View> self(view);
    presses.Add(button->OnClickDownEvent.AsObservable().Subscribe([self, down](const engine::rx::Unit&) {
        if (self) (self.Get()->*down)();
    }));
    presses.Add(button->OnClickUpEvent.AsObservable().Subscribe([self, up](const engine::rx::Unit&) {
        if (self) (self.Get()->*up)();
    }));
}

namespace ui = Kit::ui;
const auto& T = TutorialPlantingTexts;
const auto& P = ActivityTexts.pot;
using TutorialState = Domain::Enums::TutorialState;

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// CurrentStep() and SetStep() deal in plain integers, so a scoped state needs this cast before it
// can be compared or passed.
constexpr int32_t Step(TutorialState state) {
    return static_cast<int32_t>(state);
}

constexpr float PotHeight = 660;

// A lit frame over a control, with its hint above it, or inside at its left for a wide line of text.
engine::Ref<engine::GameObject> Highlight(ui::Node parent, std::string name, const char* hint,
                                          bool hintInside = false) {
    // The negative inset lets the frame stand out 6 beyond the control on each side. It starts
    // hidden, and the caller decides when to show the object it gets back.
    auto mark = ui::Panel(parent, std::move(name))
                    .Anchor(ui::Fill)
                    .Inset(-6)
                    .Fill(Kit::Theme::SelectedMark)
                    .Shown(false);
    auto text = ui::Text(mark, "Hint").Value(hint).Style(Kit::Text::SmallHeading).Bold();
    if (hintInside) {
        text.Anchor(ui::Left).At(90, 0).Size(160, 30);
    } else {
        text.Anchor(ui::Top).At(0, 30).Size(160, 30);
    }
    return mark.gameObject();
}

// Lays a lit copy on the control it stands for, its size as the window's row gave that control and its
// centre on it, so the copy covers it whole instead of standing beside it or leaving an edge of it out.
void PlaceOver(const engine::Ref<engine::ui::Button>& copy, const engine::Component* original,
               bool sameSize) {
    if (!copy || !original) return;
    // Layout is normally worked out later in the frame, so without this pass the original's
    // rectangle could still hold the size it had before its row arranged it.
    engine::ui::Canvas::ForceUpdateCanvases();
    const auto* rect = dynamic_cast<const engine::RectTransform*>(original->transform());
    if (!rect) return;
    if (auto* copyRect = dynamic_cast<engine::RectTransform*>(copy->transform()); copyRect && sameSize) {
        copyRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, rect->rect().width);
        copyRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, rect->rect().height);
        // The new size has to be laid out before positions are read below.
        engine::ui::Canvas::ForceUpdateCanvases();
    }
    // Corners 0 and 2 are diagonal opposites, so their average is the centre: x values of 100 and
    // 250 give 175. The position set is that of the copy's pivot, so the copy is centred only if
    // its pivot is in its middle. Depth stays as it was.
    const auto corners = rect->GetWorldCorners();
    engine::Vector3 at = copy->transform()->position();
    at.x = (corners[0].x + corners[2].x) / 2;
    at.y = (corners[0].y + corners[2].y) / 2;
    copy->transform()->SetPosition(at);
}

}  // namespace

// ---- shared

int32_t TutorialPotWindow::CurrentStep() {
    // Without a controller the step reads as 0, and SetStep() does nothing.
    auto* steps = TutorialController::Instance();
    return steps ? static_cast<int32_t>(steps->CurrentTutorialState()) : 0;
}

void TutorialPotWindow::SetStep(int32_t step) {
    if (auto* steps = TutorialController::Instance())
        steps->SetCurrentTutorialState(static_cast<TutorialState>(step));
}

void TutorialPotWindow::RestartSteps() {
    // A routine cannot run on an inactive window, so the request is only noted here and Open()
    // carries it out. Several requests before opening collapse into one start.
    if (!isActiveAndEnabled()) {
        _stepsPending = true;
        return;
    }
    // Keeps at most one step routine alive, so two of them cannot light controls for different
    // steps. A step routine must not call this on itself, as it would be stopping the routine it
    // runs in.
    if (_steps.IsRunning()) StopRoutine(_steps);
    _steps = StartRoutine(StepRoutine());
}

engine::Routine TutorialPotWindow::Open() {
    // The base opening has to finish first; a start requested by Bind() while the window was
    // inactive is then made good.
    co_await InstantWindow::Open();
    if (_stepsPending) {
        _stepsPending = false;
        RestartSteps();
    }
}

Kit::WindowNode TutorialPotWindow::BuildPot(float height) {
    auto window = Kit::Window(*this, 640, height);
    // Closer than other windows' parts, so that the whole pot and its two buttons fit a landscape screen.
    auto body = window.Body().Spacing(10);
    textPlantName = ui::Text(body, "textPlantName")
                        .Rich()
                        .Style(Kit::Text::Title)
                        .Bold()
                        .Value(Utils::StringExtension::ToUpper(T.plantName))
                        .Prefer(-1, Kit::Theme::TitleHeight)
                        .component();
    auto plant = ui::Panel(body, "PlantArea").Fill(Kit::Theme::Field).Prefer(-1, 150);
    imagePlant = ui::Picture(plant, "imagePlant").Size(130, 130).Preserve().Decor().component();
    // Stays off until there is a picture to show, as none is loaded during the build.
    imagePlant->SetEnabled(false);
    BuildGrowth(body, 178);
    auto time = ui::Panel(body, "TimeRow").Prefer(-1, 36);
    textTimeRemain = ui::Text(time, "textTimeRemain").Anchor(ui::Fill).Style(Kit::Text::Label).component();
    return window;
}

void TutorialPotWindow::ShowPlant(const std::string& picture) {
    if (imagePlant) Kit::ShowPicture(imagePlant.Get(), SpriteLoader::Instance().LoadPlantThumbnail(picture));
}

void TutorialPotWindow::PlayGrowth(int32_t target, std::string picture, std::string toast) {
    // A growth cut short here never reaches its OnGrown(), so the step moves on once, for the
    // latest growth.
    if (_growth.IsRunning()) StopRoutine(_growth);
    _growth = StartRoutine(Grow(target, std::move(picture), std::move(toast)));
}

engine::Routine TutorialPotWindow::Grow(int32_t target, std::string picture, std::string toast) {
    // The pop's callback may fire after the window is destroyed, hence the tested reference.
    // Target, picture and toast are copied into the callback for the same reason: it does not
    // depend on this routine's frame still existing.
    engine::Ref<TutorialPotWindow> self(this);
    PlayPlantPop(imagePlant ? imagePlant->transform() : nullptr, [self, target, picture, toast] {
        if (!self) return;
        // The level is set before PaintLevel() and ApplyGrowth(), because both are meant to see
        // the grown plant.
        self->level = target;
        self->ShowPlant(picture);
        ShowGlobalToast(toast);
        self->PaintLevel(self->level);
        self->ApplyGrowth();
    });
    // Waits 0.8 + 2.0 = 2.8 seconds from the start of the pop, which leaves the player two seconds
    // with the grown plant before OnGrown() moves the tutorial on.
    co_await engine::Seconds(PopSeconds + AfterPopSeconds);
    OnGrown();
}

// ---- seed window

void SubPageTutorialPlantingBuySeedsView::Build() {
    auto window = Kit::Window(*this, 560, 380).Title(T.seedTitle).Text(T.seedBody);
    auto buttons = Kit::ButtonRow(window.Body());
    buyCoinSeedButton = Kit::Primary(buttons, "buyCoinSeedButton")
                            .Label(T.buy)
                            .OnClick(this, &SubPageTutorialPlantingBuySeedsView::OnBuy);
}

void SubPageTutorialPlantingBuySeedsView::Bind(int32_t indexPot) {
    // Kept for OnBuy(), which needs it only when the purchase happens outside the scripted
    // first-seed step.
    _indexPot = indexPot;
}

void SubPageTutorialPlantingBuySeedsView::OnBuy() {
    // Closes this window before the step changes, because setting a step can open another window,
    // which would then be the top one and be closed in its place.
    Windows::CloseTop();
    auto* steps = TutorialController::Instance();
    if (!steps) return;
    // At the scripted purchase the tutorial jumps straight to watering. At any other step the step
    // stays put and the pot's index is published, so that a subscriber can update that pot.
    if (steps->CurrentTutorialState() == TutorialState::T4_GH_ShowBuySeedWindow) {
        steps->SetCurrentTutorialState(TutorialState::T6_GH_ShowPotDetailWindowWatering);
    } else {
        steps->SubjectUpdatePotWithSeed.OnNext(_indexPot);
    }
}

// ---- watering window

void SubPageTutorialPlantingHarvestDetailView::Build() {
    auto window = BuildPot(PotHeight);
    auto body = window.Body();
    // The lit countdown lies over the plain one, on the frame that marks it, and shows only with it.
    highlightTiming = Highlight(ui::Node(textTimeRemain->transform()->parent()->gameObject()),
                                "highlightTiming", T.wait, true);
    // The inset of 6 cancels the frame's -6, so the lit text fills the same area as the plain
    // countdown under it.
    textTimeRemainHighlight = ui::Text(highlightTiming.Get(), "textTimeRemainHighlight")
                                  .Anchor(ui::Fill)
                                  .Inset(6)
                                  .Style(Kit::Text::Heading)
                                  .component();
    BuildWater(body, 178);

    auto actions = ui::Row(body, "Actions")
                       .Spacing(Kit::Theme::Gap)
                       .Align(engine::ui::TextAnchor::MiddleCenter)
                       .Prefer(-1, 80);
    wateringButton = PotHoldButton(actions, "wateringButton", P.water);
    highlightWatering = Highlight(ui::Node(wateringButton->gameObject()), "highlightWatering", T.holdHere);
    sprayPestButton = PotHoldButton(actions, "sprayPestButton", P.spray);
    highlightPest = Highlight(ui::Node(sprayPestButton->gameObject()), "highlightPest", T.holdHere);
    auto buttons = Kit::ButtonRow(body, "groupNormalButtons");
    // Harvest and sell are here for looks: in this window both only show the toast and leave the
    // step alone.
    buttonHarvest = Kit::Primary(buttons, "buttonHarvest").Label(P.harvest).OnClick(this, [] {
        ShowGlobalToast(T.tooYoung);
    });
    buttonSell =
        Kit::Primary(buttons, "buttonSell").Label(P.sell).OnClick(this, [] { ShowGlobalToast(T.tooYoung); });

    // Laid over the window, outside its column.
    highlightGroup = ui::Panel(window, "highlightGroup").Anchor(ui::Fill).Shown(false).gameObject();
    auto plantArea = ui::Panel(window, "PlantFlies").Anchor(ui::Top).At(0, -200).Size(300, 200);
    insectObjects = ui::Picture(plantArea, "insectObjects")
                        .At(60, 40)
                        .Size(18, 18)
                        .Colour(Kit::Theme::Fly)
                        .Decor()
                        .Shown(false)
                        .gameObject();
    BuildTooltips(window, {-160, 330}, {0, 330});
}

void SubPageTutorialPlantingHarvestDetailView::OnDestroy() {
    // Ends both repeats and the press subscriptions before the base tears down, so no tick or
    // press reaches a half-destroyed view.
    tweenWatering.Dispose();
    tweenSprayPest.Dispose();
    _presses.Dispose();
    TutorialPotWindow::OnDestroy();
}

void SubPageTutorialPlantingHarvestDetailView::Bind() {
    PaintLevel(level);
    // The level starts at 1, so this label is hidden at first, and ApplyGrowth() shows it once the
    // plant has grown.
    engine::SetShown(minLevelText, level != 1);
    engine::SetShown(maxLevelText, true);
    SetText(textTimeRemain, Utils::Format(T.secondsLeft, CountdownSeconds));
    engine::SetShown(waterWarningLevel, false);
    // Comes last so that the step routine starts from the painted gauges and texts, or is left
    // pending if the window is not active yet.
    RestartSteps();
}

void SubPageTutorialPlantingHarvestDetailView::PaintWater() {
    PotGauges::PaintWater(water, colorOfNormalLeveWaterBarFill, colorOfWarningLeveWaterBarFill);
    // The warning shows at a fifth of the tank or less: 2000 of 10000 shows it, 3000 does not. The
    // starting 9000 is well clear of it.
    engine::SetShown(waterWarningLevel, water / FullWater <= 0.2f);
}

engine::Routine SubPageTutorialPlantingHarvestDetailView::StepRoutine() {
    // Only the first branch loops. The others do their work once and fall through to the
    // co_return, and a later step change needs RestartSteps() to be noticed.
    for (;;) {
        const int32_t step = CurrentStep();
        if (step == Step(TutorialState::T6_GH_ShowPotDetailWindowWatering)) {
            engine::SetShown(highlightGroup, false);
            co_await engine::Seconds(0.5f);
            // Sets the step and reads it again in the loop instead of calling RestartSteps(),
            // which would stop this very routine.
            SetStep(Step(TutorialState::T7_GH_PotDetailWatering));
            continue;
        }
        // The flag makes the branch run once per window. Restarting at the same step would
        // otherwise bind the button again and double each press.
        if (step == Step(TutorialState::T7_GH_PotDetailWatering) && !isStartedWatering) {
            isStartedWatering = true;
            engine::SetShown(highlightGroup, true);
            engine::SetShown(highlightWatering, true);
            // The frames are children of the buttons, not of highlightGroup, so each step has to
            // switch off the other step's frame itself.
            engine::SetShown(highlightPest, false);
            PaintWater();
            BindHold(_presses, wateringButton.Get(), this,
                     &SubPageTutorialPlantingHarvestDetailView::OnWateringDown,
                     &SubPageTutorialPlantingHarvestDetailView::OnWateringUp);
        } else if (step == Step(TutorialState::T8_GH_PotDetailPest) && !isStartedPest) {
            isStartedPest = true;
            co_await engine::Seconds(1);
            engine::SetShown(highlightGroup, true);
            engine::SetShown(highlightPest, true);
            engine::SetShown(highlightWatering, false);
            engine::SetShown(insectObjects, pestCount > 0);
            BindHold(_presses, sprayPestButton.Get(), this,
                     &SubPageTutorialPlantingHarvestDetailView::OnSprayDown,
                     &SubPageTutorialPlantingHarvestDetailView::OnSprayUp);
        } else if (step == Step(TutorialState::T8B_GH_PotDetailCountdown) && !isStartedCountdown) {
            isStartedCountdown = true;
            // A window freshly opened at this step still holds its initial 9000, so the tank is
            // filled here to match a plant that has been watered.
            water = FullWater;
            PaintWater();
            co_await engine::Seconds(1);
            engine::SetShown(highlightGroup, true);
            engine::SetShown(highlightTiming, true);
            engine::SetShown(highlightWatering, false);
            engine::SetShown(highlightPest, false);
            co_await Countdown();
        }
        co_return;
    }
}

void SubPageTutorialPlantingHarvestDetailView::OnWateringDown() {
    // Reached when the player let go after the tank filled but before the next tick. Starting at
    // 9000, the tick at 0.5 s fills it and the one at 1.0 s moves on; a release in between leaves
    // the step change to the next press.
    if (water >= FullWater) {
        ShowGlobalToast(P.waterFull);
        wateringPlaying = false;
        engine::SetShown(tooltipWateringCan, false);
        SetStep(Step(TutorialState::T8_GH_PotDetailPest));
        RestartSteps();
        return;
    }
    engine::SetShown(tooltipWateringCan, true);
    wateringPlaying = true;
    SetText(textWaterCanLevel, "");
    engine::SetShown(highlightGroup, false);
    engine::Ref<SubPageTutorialPlantingHarvestDetailView> self(this);
    // Setting the new repeat ends any former one, so two never pour at once. Twenty ticks of 0.5 s
    // bound a single hold at 10 seconds.
    tweenWatering.Set(
        engine::rx::Interval(WateringTick, true).Take(MaxHoldTicks).Subscribe([self](const long long&) {
            if (!self) return;
            if (self->water < FullWater) {
                // Capped so that the gauge cannot pass full: 9000 becomes 10000, and a level of
                // 9500 would also stop there.
                self->water = std::min(self->water + 1000, FullWater);
                self->PaintWater();
                return;
            }
            self->SetStep(Step(TutorialState::T8_GH_PotDetailPest));
            self->RestartSteps();
            ShowGlobalToast(P.wellWatered);
            // Last: it ends this very repeat.
            EndHold(self->tooltipWateringCan, self->wateringPlaying, self->tweenWatering);
        }));
}

void SubPageTutorialPlantingHarvestDetailView::OnWateringUp() {
    // Water already poured stays, so the next press carries on from the level reached.
    EndHold(tooltipWateringCan, wateringPlaying, tweenWatering);
}

void SubPageTutorialPlantingHarvestDetailView::OnSprayDown() {
    // The spray's counterpart of the full tank: the last pest went on an earlier tick, but the
    // hold ended before the tick that moves the step.
    if (pestCount <= 0) {
        sprayPlaying = false;
        ShowGlobalToast(P.noPests);
        engine::SetShown(tooltipPest, false);
        SetStep(Step(TutorialState::T8B_GH_PotDetailCountdown));
        RestartSteps();
        return;
    }
    sprayPlaying = true;
    engine::SetShown(tooltipPest, true);
    engine::SetShown(highlightGroup, false);
    engine::Ref<SubPageTutorialPlantingHarvestDetailView> self(this);
    tweenSprayPest.Set(
        engine::rx::Interval(PestTick, true).Take(MaxHoldTicks).Subscribe([self](const long long&) {
            if (!self) return;
            // With one pest, the tick at 1 s removes it and hides the fly, and the tick at 2 s
            // finds none and starts the countdown step. Holding for a single tick is therefore not
            // enough to move on.
            if (self->pestCount > 0) {
                --self->pestCount;
                engine::SetShown(self->insectObjects, self->pestCount > 0);
                return;
            }
            ShowGlobalToast(P.pestFree);
            self->SetStep(Step(TutorialState::T8B_GH_PotDetailCountdown));
            self->RestartSteps();
            // Kept last because it drops the subscription whose callback is running.
            EndHold(self->tooltipPest, self->sprayPlaying, self->tweenSprayPest);
        }));
}

void SubPageTutorialPlantingHarvestDetailView::OnSprayUp() {
    EndHold(tooltipPest, sprayPlaying, tweenSprayPest);
}

void SubPageTutorialPlantingHarvestDetailView::SetCountdown(const std::string& text) {
    // Both texts change together, since the lit copy lies right over the plain one and a
    // difference would show through.
    SetText(textTimeRemain, text);
    SetText(textTimeRemainHighlight, text);
}

engine::Routine SubPageTutorialPlantingHarvestDetailView::Countdown() {
    int count = CountdownSeconds;
    // Shows 5 at once, then 4, 3, 2, 1 and 0 a second apart. The test comes after the text is set,
    // so the zero is written before the loop ends.
    SetCountdown(Utils::Format(T.secondsLeft, count));
    for (;;) {
        co_await engine::Seconds(1);
        --count;
        SetCountdown(Utils::Format(T.secondsLeft, count));
        if (count < 1) break;
    }
    SetCountdown(T.tenMinutesLeft);
    // The marks belong to the lit group; with it goes the lit copy of the countdown.
    engine::SetShown(highlightGroup, false);
    engine::SetShown(highlightTiming, false);
    // Growth runs as a routine of its own, so the restart in OnGrown() does not stop the routine
    // that called it.
    PlayGrowth(2, T.seedling, T.levelTwo);
}

void SubPageTutorialPlantingHarvestDetailView::ApplyGrowth() {
    engine::SetShown(minLevelText, true);
    engine::SetShown(maxLevelText, true);
}

void SubPageTutorialPlantingHarvestDetailView::OnGrown() {
    // The step routine here has no branch for this step, so the restarted one ends at once and
    // this window's part is over.
    SetStep(Step(TutorialState::T9_GH_RichManFert));
    RestartSteps();
}

// ---- fertiliser window

SubPageTutorialPlantingHarvestDetailForFertView::SubPageTutorialPlantingHarvestDetailForFertView() {
    // Takes over at the level the watering window reached; from the base's default of 1, the dose
    // would grow the plant to 2 instead of 3.
    level = 2;
}

void SubPageTutorialPlantingHarvestDetailForFertView::Build() {
    auto window = BuildPot(PotHeight);
    auto body = window.Body();
    textForSellCoin = ui::Text(body, "textForSellCoin").Style(Kit::Text::Amount).Prefer(-1, 36).component();
    auto actions = ui::Row(body, "Actions")
                       .Spacing(Kit::Theme::Gap)
                       .Align(engine::ui::TextAnchor::MiddleCenter)
                       .Prefer(-1, 80);
    buttonWater = Kit::Secondary(actions, "buttonWater").Size(150, 76).Label(P.water).OnClick(this, [] {
        ShowGlobalToast(P.waterFull);
    });
    buttonPest = Kit::Secondary(actions, "buttonPest").Size(150, 76).Label(P.spray).OnClick(this, [] {
        ShowGlobalToast(P.noPests);
    });
    // Has no click handler: the dose is reached through the lit copy, and this one serves as the
    // model for the copy's place and size.
    auto fert = Kit::Secondary(actions, "buttonFert").Size(150, 76).Label(P.fertiliser);
    fert.LabelText().Style(Kit::Text::SmallLabel);
    buttonFert = fert.component();
    fertiliserCountText =
        ui::Text(actions, "fertiliserCountText").Style(Kit::Text::Heading).Prefer(60, 60).component();
    auto buttons = Kit::ButtonRow(body, "groupNormalButtons");
    buttonHarvest = Kit::Primary(buttons, "buttonHarvest")
                        .Label(P.harvest)
                        .OnClick(this, &SubPageTutorialPlantingHarvestDetailForFertView::OnHarvest);
    buttonSell = Kit::Primary(buttons, "buttonSell")
                     .Label(P.sell)
                     .OnClick(this, &SubPageTutorialPlantingHarvestDetailForFertView::OnSell);

    // The lit copies of the fertiliser and sell buttons lie over the window and take the taps.
    highlightGroup = ui::Panel(window, "highlightGroup")
                         .Anchor(ui::Fill)
                         .Fill(Kit::Theme::Dimming)
                         .Shown(false)
                         .gameObject();
    auto fertCopy = Kit::Primary(highlightGroup.Get(), "buttonFertHighlight")
                        .Size(150, 76)
                        .Label(P.fertiliser)
                        .OnClick(this, &SubPageTutorialPlantingHarvestDetailForFertView::OnFertHighlight);
    fertCopy.LabelText().Style(Kit::Text::SmallLabel);
    buttonFertHighlight = fertCopy.component();
    // Shown once and for good, because the frame sits inside highlightGroup and so appears and
    // vanishes with it.
    Highlight(ui::Node(buttonFertHighlight->gameObject()), "Mark", T.tapHere)->SetActive(true);
    highlightSellGroup = ui::Panel(window, "highlightSellGroup")
                             .Anchor(ui::Fill)
                             .Fill(Kit::Theme::Dimming)
                             .Shown(false)
                             .gameObject();
    auto sell = Kit::Primary(highlightSellGroup.Get(), "buttonSellHighlight")
                    .Size(300, 76)
                    .OnClick(this, &SubPageTutorialPlantingHarvestDetailForFertView::OnSellHighlight);
    buttonSellHighlight = sell.component();
    // The copy gets no label here; ApplyGrowth() writes the price into it through this reference.
    textForSellCoinHighlight = sell.LabelText().component();
    Highlight(ui::Node(buttonSellHighlight->gameObject()), "Mark", T.tapHere)->SetActive(true);
}

void SubPageTutorialPlantingHarvestDetailForFertView::Bind() {
    SetText(fertiliserCountText, Utils::Format(T.fertiliserCount, fertiliserCount));
    engine::Ref<SubPageTutorialPlantingHarvestDetailForFertView> self(this);
    // The receiving end of the observer that OnFertHighlight() hands to the confirmation window,
    // which lets that window trigger the dose without knowing this one. The subscription is tied
    // to this object's lifetime.
    subJectForClickFertiliser.AsObservable()
        .Subscribe([self](const engine::rx::Unit&) {
            if (self) self->OnDose();
        })
        .AddTo(this);
    PaintLevel(level);
    // The seedling the watering window grew, until the dose grows it on.
    ShowPlant(T.seedling);
    engine::SetShown(minLevelText, true);
    engine::SetShown(maxLevelText, true);
    SetText(textTimeRemain, T.tenMinutesLeft);
    RestartSteps();
}

void SubPageTutorialPlantingHarvestDetailForFertView::OnHarvest() {
    ShowGlobalToast(level == 2 ? T.tooYoung : T.tryLater);
}

void SubPageTutorialPlantingHarvestDetailForFertView::OnSell() {
    // Past level 2 the plain button stays silent, and the sale goes through the lit copy above it.
    if (level == 2) ShowGlobalToast(T.tooYoung);
}

void SubPageTutorialPlantingHarvestDetailForFertView::OnFertHighlight() {
    // A tap that comes when the step has already moved on is ignored, so the confirmation opens
    // for this step alone.
    if (CurrentStep() != Step(TutorialState::T10_GH_ShowPotDetailWindowForFert)) return;
    engine::SetShown(highlightGroup, false);
    Windows::Open<SubPagePlantingFertiliserConfirmTransition>(
        std::optional(subJectForClickFertiliser.AsObserver()));
}

void SubPageTutorialPlantingHarvestDetailForFertView::OnSellHighlight() {
    engine::SetShown(highlightSellGroup, false);
    Windows::Open<SubPageTutorialPlantingHarvestConfirmTransition>();
}

void SubPageTutorialPlantingHarvestDetailForFertView::OnDose() {
    if (CurrentStep() != Step(TutorialState::T10_GH_ShowPotDetailWindowForFert)) return;
    // The step stays the same for the two seconds the dose plays, so the step test alone would let
    // a second signal through; this one stops it.
    if (_dose.IsRunning()) return;
    _dose = StartRoutine(Dose());
}

engine::Routine SubPageTutorialPlantingHarvestDetailForFertView::Dose() {
    if (buttonFert) buttonFert->SetInteractable(false);
    // Goes from 1 to 0 and is held there, so the count shown cannot turn negative.
    fertiliserCount = std::max(fertiliserCount - 1, 0);
    SetText(fertiliserCountText, Utils::Format(T.fertiliserCount, fertiliserCount));
    fertiliserPlaying = true;
    co_await engine::RealSeconds(DoseSeconds);
    fertiliserPlaying = false;
    if (buttonFert) buttonFert->SetInteractable(true);
    // Set before the growth, so that a window reopened in the middle of it finds this step and
    // plays it again. RestartSteps() is left out on purpose: its branch for this step would start
    // the growth a second time.
    SetStep(Step(TutorialState::T11_GH_PotDetailFert));
    PlayGrowth(level + 1, T.carrot, T.levelThree);
}

engine::Routine SubPageTutorialPlantingHarvestDetailForFertView::StepRoutine() {
    co_await engine::Seconds(StepDelay);
    // Read after the delay, so a step that changes during the half second is the one acted on.
    const int32_t step = CurrentStep();
    if (step == Step(TutorialState::T10_GH_ShowPotDetailWindowForFert)) {
        engine::SetShown(highlightGroup, true);
        engine::SetShown(highlightSellGroup, false);
        // Placed here and not in Build(), where the row has not yet given the plain button its
        // size and position.
        PlaceOver(buttonFertHighlight, buttonFert.Get(), true);
    } else if (step == Step(TutorialState::T11_GH_PotDetailFert)) {
        // Opened again at this step: the dose was given before, so the plant grows now.
        PlayGrowth(level + 1, T.carrot, T.levelThree);
    } else if (step == Step(TutorialState::T12_GH_PotDetailSellPlant)) {
        engine::SetShown(highlightGroup, false);
        engine::SetShown(highlightSellGroup, true);
        // The sale's copy carries the price, so it stays wider than the plain button under it.
        PlaceOver(buttonSellHighlight, buttonSell.Get(), false);
    }
}

void SubPageTutorialPlantingHarvestDetailForFertView::ApplyGrowth() {
    SetText(textPlantName, Utils::StringExtension::ToUpper(T.plantName));
    const std::string sellFor =
        Utils::Format(P.sellFor, Utils::StringExtension::ToMoneyTypeB(
                                     int64_t{TutorialController::COIN_VALUE_FOR_SELL_PLANT_TURORIAL}));
    SetText(textForSellCoin, sellFor);
    SetText(textForSellCoinHighlight, sellFor);
    // The new price changes the width of the texts, so the layout is brought up to date at once.
    engine::ui::Canvas::ForceUpdateCanvases();
}

void SubPageTutorialPlantingHarvestDetailForFertView::OnGrown() {
    // The restarted routine waits its half second and then lights the sell copy, whose price
    // ApplyGrowth() has written by then.
    SetStep(Step(TutorialState::T12_GH_PotDetailSellPlant));
    RestartSteps();
}

// ---- sell confirmation

void SubPageTutorialPlantingHarvestConfirmView::Build() {
    auto window = Kit::Window(*this, 600, 400).Title(T.sellTitle);
    titleText = window.TitleText().component();
    // Gives back two parts: the text that Bind() fills and the row that takes the answer button.
    auto question = Kit::Question(window, "detailText");
    detailText = question.detail;
    auto buttons = question.answers;
    confirmButton = Kit::Primary(buttons, "confirmButton")
                        .Label(T.confirm)
                        .OnClick(this, &SubPageTutorialPlantingHarvestConfirmView::OnConfirm);
}

void SubPageTutorialPlantingHarvestConfirmView::Bind() {
    SetText(titleText, T.sellTitle);
    // Uses the same constant as the price on the sell button, so the question and the button name
    // the same amount.
    SetText(detailText, Utils::Format(T.sellDetail, T.plantName, "",
                                      int64_t{TutorialController::COIN_VALUE_FOR_SELL_PLANT_TURORIAL}));
}

void SubPageTutorialPlantingHarvestConfirmView::OnConfirm() {
    // Closing begins before the step changes, because a window opened by the new step could
    // otherwise be closed with the rest. The two controllers are tested separately, so a missing
    // one does not hold up the other.
    if (auto* popups = PopupController::Instance()) popups->CloseAllStartAsRoutine();
    if (auto* steps = TutorialController::Instance()) {
        steps->SetCurrentTutorialState(TutorialState::T13_GH_PotDetailSellPlantShowRewardWindow);
    }
}
