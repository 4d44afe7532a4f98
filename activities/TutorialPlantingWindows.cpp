#include "activities/TutorialPlantingWindows.h"

#include <algorithm>
#include <cctype>
#include <cmath>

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
#include "shell/overlays/LoadingToastTransition.h"
#include "tutorial/TutorialController.h"

namespace {

namespace ui = Kit::ui;
const auto& T = TutorialPlantingTexts;
const auto& P = ActivityTexts.pot;
using TutorialState = Domain::Enums::TutorialState;

void Toast(std::string_view text) {
    if (auto* toast = LoadingToastTransition::Instance()) toast->Show(std::string(text));
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

constexpr int32_t Step(TutorialState state) {
    return static_cast<int32_t>(state);
}

constexpr float PotHeight = 660;

// A lit frame over a control, with its hint above it, or inside at its left for a wide line of text.
engine::Ref<engine::GameObject> Highlight(ui::Node parent, std::string name, const char* hint,
                                          bool hintInside = false) {
    auto mark = ui::Panel(parent, std::move(name))
                    .Anchor(ui::Fill)
                    .Inset(-6)
                    .Fill(Kit::Theme::SelectedMark)
                    .Shown(false);
    auto text =
        ui::Text(mark, "Hint").Value(hint).Size(Kit::Theme::SmallSize).Bold().Colour(Kit::Theme::Accent);
    if (hintInside) {
        text.Anchor(ui::Left).At(90, 0).Size(160, 30);
    } else {
        text.Anchor(ui::Top).At(0, 30).Size(160, 30);
    }
    return mark.gameObject();
}

// Lays a lit copy with its centre on the control it stands for, wherever the window's column put that
// control, so the copy covers it instead of standing beside it.
void PlaceOver(const engine::Ref<engine::ui::Button>& copy, const engine::Component* original) {
    if (!copy || !original) return;
    engine::ui::Canvas::ForceUpdateCanvases();
    const auto* rect = dynamic_cast<const engine::RectTransform*>(original->transform());
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    engine::Vector3 at = copy->transform()->position();
    at.x = (corners[0].x + corners[2].x) / 2;
    at.y = (corners[0].y + corners[2].y) / 2;
    copy->transform()->SetPosition(at);
}

// A press-and-hold face like the real pot window's.
Utils::ButtonPressByPointer* HoldButton(ui::Node parent, std::string name, const char* label) {
    auto face = ui::Picture(parent, std::move(name)).Colour(Kit::Theme::Secondary).Prefer(150, 76);
    ui::Text(face, "Label").Anchor(ui::Fill).Value(label).Size(Kit::Theme::ButtonTextSize).Bold();
    return face.gameObject()->AddComponent<Utils::ButtonPressByPointer>();
}

}  // namespace

// ---- shared

int32_t TutorialPotWindow::CurrentStep() {
    auto* steps = TutorialController::Instance();
    return steps ? static_cast<int32_t>(steps->CurrentTutorialState()) : 0;
}

void TutorialPotWindow::SetStep(int32_t step) {
    if (auto* steps = TutorialController::Instance())
        steps->SetCurrentTutorialState(static_cast<TutorialState>(step));
}

void TutorialPotWindow::RestartSteps() {
    if (!isActiveAndEnabled()) {
        _stepsPending = true;
        return;
    }
    if (_steps.IsRunning()) StopRoutine(_steps);
    _steps = StartRoutine(StepRoutine());
}

engine::Routine TutorialPotWindow::Open() {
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
                        .Size(Kit::Theme::TitleSize)
                        .Bold()
                        .Colour(Kit::Theme::Heading)
                        .Value(Utils::StringExtension::ToUpper(T.plantName))
                        .Prefer(-1, Kit::Theme::TitleHeight)
                        .component();
    auto plant = ui::Panel(body, "PlantArea").Fill(Kit::Theme::Field).Prefer(-1, 150);
    imagePlant = ui::Picture(plant, "imagePlant").Size(130, 130).Preserve().Decor().component();
    imagePlant->SetEnabled(false);
    auto growth =
        ui::Row(body, "GrowthRow").Spacing(12).Align(engine::ui::TextAnchor::MiddleCenter).Prefer(-1, 56);
    minLevelText =
        ui::Text(growth, "minLevelText").Value("1").Size(Kit::Theme::SmallSize).Prefer(40, 40).gameObject();
    auto track = ui::Panel(growth, "GrowthTrack").Fill(Kit::Theme::GaugeTrack).Prefer(178, 24);
    imageOfProgressBarFill = Kit::GaugeBar(track, "imageOfProgressBarFill").component();
    currentLevelText = ui::Text(track, "currentLevelText")
                           .Anchor(ui::TopLeft)
                           .Size(60, 28)
                           .Size(Kit::Theme::SmallSize)
                           .Colour(Kit::Theme::Accent)
                           .component();
    static_cast<engine::RectTransform*>(currentLevelText->transform())->pivot = {0, 0};
    maxLevelText =
        ui::Text(growth, "maxLevelText").Value("10").Size(Kit::Theme::SmallSize).Prefer(40, 40).gameObject();
    auto time = ui::Panel(body, "TimeRow").Prefer(-1, 36);
    textTimeRemain = ui::Text(time, "textTimeRemain").Anchor(ui::Fill).Size(Kit::Theme::BodySize).component();
    return window;
}

void TutorialPotWindow::PaintLevel() {
    SetText(currentLevelText, Utils::Format(P.levelLabel, level));
    if (currentLevelText) {
        static_cast<engine::RectTransform*>(currentLevelText->transform())->anchoredPosition = {
            static_cast<float>(level - 1) * LevelLabelStep, LevelLabelY};
    }
    if (imageOfProgressBarFill) imageOfProgressBarFill->SetFillAmount(static_cast<float>(level) / 10.0f);
}

void TutorialPotWindow::PlayGrowth(int32_t target, std::string picture, std::string toast) {
    if (_growth.IsRunning()) StopRoutine(_growth);
    _growth = StartRoutine(Grow(target, std::move(picture), std::move(toast)));
}

engine::Routine TutorialPotWindow::Grow(int32_t target, std::string picture, std::string toast) {
    engine::Ref<TutorialPotWindow> self(this);
    PlayPlantPop(imagePlant ? imagePlant->transform() : nullptr, [self, target, picture, toast] {
        if (!self) return;
        self->level = target;
        if (self->imagePlant) {
            auto sprite = SpriteLoader::Instance().LoadPlantThumbnail(picture);
            self->imagePlant->SetEnabled(sprite != nullptr);
            self->imagePlant->SetSprite(std::move(sprite));
        }
        Toast(toast);
        self->PaintLevel();
        self->ApplyGrowth();
    });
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
    _indexPot = indexPot;
}

void SubPageTutorialPlantingBuySeedsView::OnBuy() {
    Windows::CloseTop();
    auto* steps = TutorialController::Instance();
    if (!steps) return;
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
    textTimeRemainHighlight = ui::Text(highlightTiming.Get(), "textTimeRemainHighlight")
                                  .Anchor(ui::Fill)
                                  .Inset(6)
                                  .Size(Kit::Theme::BodySize)
                                  .Colour(Kit::Theme::Accent)
                                  .component();
    auto waterRow =
        ui::Row(body, "waterBarGroup").Spacing(12).Align(engine::ui::TextAnchor::MiddleCenter).Prefer(-1, 40);
    waterWarningLevel = ui::Text(waterRow, "waterWarningLevel")
                            .Value("!")
                            .Bold()
                            .Colour(Kit::Theme::Warning)
                            .Prefer(24, 36)
                            .gameObject();
    auto waterTrack = ui::Panel(waterRow, "WaterTrack").Fill(Kit::Theme::GaugeTrack).Prefer(178, 24);
    imageOfWaterBarFill = Kit::GaugeBar(waterTrack, "imageOfWaterBarFill").component();
    textPercentOfWaterBarFill = ui::Text(waterRow, "textPercentOfWaterBarFill")
                                    .Size(Kit::Theme::SmallSize)
                                    .Prefer(80, 36)
                                    .component();

    auto actions = ui::Row(body, "Actions")
                       .Spacing(Kit::Theme::Gap)
                       .Align(engine::ui::TextAnchor::MiddleCenter)
                       .Prefer(-1, 80);
    wateringButton = HoldButton(actions, "wateringButton", P.water);
    highlightWatering = Highlight(ui::Node(wateringButton->gameObject()), "highlightWatering", T.holdHere);
    sprayPestButton = HoldButton(actions, "sprayPestButton", P.spray);
    highlightPest = Highlight(ui::Node(sprayPestButton->gameObject()), "highlightPest", T.holdHere);
    auto buttons = Kit::ButtonRow(body, "groupNormalButtons");
    buttonHarvest =
        Kit::Primary(buttons, "buttonHarvest").Label(P.harvest).OnClick(this, [] { Toast(T.tooYoung); });
    buttonSell = Kit::Primary(buttons, "buttonSell").Label(P.sell).OnClick(this, [] { Toast(T.tooYoung); });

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
    tooltipWateringCan = ui::Panel(window, "tooltipWateringCan")
                             .Anchor(ui::Bottom)
                             .At(-160, 330)
                             .Size(160, 48)
                             .Fill(Kit::Theme::Veil)
                             .Shown(false)
                             .gameObject();
    textWaterCanLevel = ui::Text(tooltipWateringCan.Get(), "textWaterCanLevel")
                            .Anchor(ui::Fill)
                            .Size(Kit::Theme::SmallSize)
                            .component();
    tooltipPest = ui::Panel(window, "tooltipPest")
                      .Anchor(ui::Bottom)
                      .At(0, 330)
                      .Size(160, 48)
                      .Fill(Kit::Theme::Veil)
                      .Shown(false)
                      .gameObject();
}

void SubPageTutorialPlantingHarvestDetailView::OnDestroy() {
    tweenWatering.Dispose();
    tweenSprayPest.Dispose();
    _presses.Dispose();
    TutorialPotWindow::OnDestroy();
}

void SubPageTutorialPlantingHarvestDetailView::Bind() {
    PaintLevel();
    SetShown(minLevelText, level != 1);
    SetShown(maxLevelText, true);
    SetText(textTimeRemain, Utils::Format(T.secondsLeft, CountdownSeconds));
    SetShown(waterWarningLevel, false);
    RestartSteps();
}

void SubPageTutorialPlantingHarvestDetailView::PaintWater() {
    const float fill = water / FullWater;
    if (imageOfWaterBarFill) {
        imageOfWaterBarFill->SetFillAmount(fill);
        imageOfWaterBarFill->SetColor(fill <= 0.2f ? colorOfWarningLeveWaterBarFill
                                                   : colorOfNormalLeveWaterBarFill);
    }
    SetShown(waterWarningLevel, fill <= 0.2f);
    // Halves go to the even neighbour, as in the real pot window.
    const double percent = std::nearbyint(static_cast<double>(water) / 100.0);
    SetText(textPercentOfWaterBarFill, Utils::Format(P.waterPercent, static_cast<int64_t>(percent)));
}

engine::Routine SubPageTutorialPlantingHarvestDetailView::StepRoutine() {
    for (;;) {
        const int32_t step = CurrentStep();
        if (step == Step(TutorialState::T6_GH_ShowPotDetailWindowWatering)) {
            SetShown(highlightGroup, false);
            co_await engine::Seconds(0.5f);
            SetStep(Step(TutorialState::T7_GH_PotDetailWatering));
            continue;
        }
        if (step == Step(TutorialState::T7_GH_PotDetailWatering) && !isStartedWatering) {
            isStartedWatering = true;
            SetShown(highlightGroup, true);
            SetShown(highlightWatering, true);
            SetShown(highlightPest, false);
            PaintWater();
            engine::Ref<SubPageTutorialPlantingHarvestDetailView> self(this);
            if (wateringButton) {
                _presses.Add(wateringButton->OnClickDownEvent.AsObservable().Subscribe(
                    [self](const engine::rx::Unit&) {
                        if (self) self->OnWateringDown();
                    }));
                _presses.Add(
                    wateringButton->OnClickUpEvent.AsObservable().Subscribe([self](const engine::rx::Unit&) {
                        if (self) self->OnWateringUp();
                    }));
            }
        } else if (step == Step(TutorialState::T8_GH_PotDetailPest) && !isStartedPest) {
            isStartedPest = true;
            co_await engine::Seconds(1);
            SetShown(highlightGroup, true);
            SetShown(highlightPest, true);
            SetShown(highlightWatering, false);
            SetShown(insectObjects, pestCount > 0);
            engine::Ref<SubPageTutorialPlantingHarvestDetailView> self(this);
            if (sprayPestButton) {
                _presses.Add(sprayPestButton->OnClickDownEvent.AsObservable().Subscribe(
                    [self](const engine::rx::Unit&) {
                        if (self) self->OnSprayDown();
                    }));
                _presses.Add(
                    sprayPestButton->OnClickUpEvent.AsObservable().Subscribe([self](const engine::rx::Unit&) {
                        if (self) self->OnSprayUp();
                    }));
            }
        } else if (step == Step(TutorialState::T8B_GH_PotDetailCountdown) && !isStartedCountdown) {
            isStartedCountdown = true;
            water = FullWater;
            PaintWater();
            co_await engine::Seconds(1);
            SetShown(highlightGroup, true);
            SetShown(highlightTiming, true);
            SetShown(highlightWatering, false);
            SetShown(highlightPest, false);
            co_await Countdown();
        }
        co_return;
    }
}

void SubPageTutorialPlantingHarvestDetailView::OnWateringDown() {
    if (water >= FullWater) {
        Toast(P.waterFull);
        wateringPlaying = false;
        SetShown(tooltipWateringCan, false);
        SetStep(Step(TutorialState::T8_GH_PotDetailPest));
        RestartSteps();
        return;
    }
    SetShown(tooltipWateringCan, true);
    wateringPlaying = true;
    SetText(textWaterCanLevel, "");
    SetShown(highlightGroup, false);
    engine::Ref<SubPageTutorialPlantingHarvestDetailView> self(this);
    tweenWatering.Set(
        engine::rx::Interval(WateringTick, true).Take(MaxHoldTicks).Subscribe([self](const long long&) {
            if (!self) return;
            if (self->water < FullWater) {
                self->water = std::min(self->water + 1000, FullWater);
                self->PaintWater();
                return;
            }
            self->SetStep(Step(TutorialState::T8_GH_PotDetailPest));
            self->RestartSteps();
            SetShown(self->tooltipWateringCan, false);
            Toast(P.wellWatered);
            self->wateringPlaying = false;
            self->tweenWatering.Set(engine::rx::Disposable{});
        }));
}

void SubPageTutorialPlantingHarvestDetailView::OnWateringUp() {
    SetShown(tooltipWateringCan, false);
    wateringPlaying = false;
    tweenWatering.Set(engine::rx::Disposable{});
}

void SubPageTutorialPlantingHarvestDetailView::OnSprayDown() {
    if (pestCount <= 0) {
        sprayPlaying = false;
        Toast(P.noPests);
        SetShown(tooltipPest, false);
        SetStep(Step(TutorialState::T8B_GH_PotDetailCountdown));
        RestartSteps();
        return;
    }
    sprayPlaying = true;
    SetShown(tooltipPest, true);
    SetShown(highlightGroup, false);
    engine::Ref<SubPageTutorialPlantingHarvestDetailView> self(this);
    tweenSprayPest.Set(
        engine::rx::Interval(PestTick, true).Take(MaxHoldTicks).Subscribe([self](const long long&) {
            if (!self) return;
            if (self->pestCount > 0) {
                --self->pestCount;
                SetShown(self->insectObjects, self->pestCount > 0);
                return;
            }
            Toast(P.pestFree);
            self->SetStep(Step(TutorialState::T8B_GH_PotDetailCountdown));
            self->RestartSteps();
            SetShown(self->tooltipPest, false);
            self->sprayPlaying = false;
            self->tweenSprayPest.Set(engine::rx::Disposable{});
        }));
}

void SubPageTutorialPlantingHarvestDetailView::OnSprayUp() {
    SetShown(tooltipPest, false);
    sprayPlaying = false;
    tweenSprayPest.Set(engine::rx::Disposable{});
}

void SubPageTutorialPlantingHarvestDetailView::SetCountdown(const std::string& text) {
    SetText(textTimeRemain, text);
    SetText(textTimeRemainHighlight, text);
}

engine::Routine SubPageTutorialPlantingHarvestDetailView::Countdown() {
    int count = CountdownSeconds;
    SetCountdown(Utils::Format(T.secondsLeft, count));
    for (;;) {
        co_await engine::Seconds(1);
        --count;
        SetCountdown(Utils::Format(T.secondsLeft, count));
        if (count < 1) break;
    }
    SetCountdown(T.tenMinutesLeft);
    // The marks belong to the lit group; with it goes the lit copy of the countdown.
    SetShown(highlightGroup, false);
    SetShown(highlightTiming, false);
    PlayGrowth(2, T.seedling, T.levelTwo);
}

void SubPageTutorialPlantingHarvestDetailView::ApplyGrowth() {
    SetShown(minLevelText, true);
    SetShown(maxLevelText, true);
}

void SubPageTutorialPlantingHarvestDetailView::OnGrown() {
    SetStep(Step(TutorialState::T9_GH_RichManFert));
    RestartSteps();
}

// ---- fertiliser window

SubPageTutorialPlantingHarvestDetailForFertView::SubPageTutorialPlantingHarvestDetailForFertView() {
    level = 2;
}

void SubPageTutorialPlantingHarvestDetailForFertView::Build() {
    auto window = BuildPot(PotHeight);
    auto body = window.Body();
    textForSellCoin = ui::Text(body, "textForSellCoin")
                          .Size(Kit::Theme::BodySize)
                          .Colour(Kit::Theme::Coin)
                          .Prefer(-1, 36)
                          .component();
    auto actions = ui::Row(body, "Actions")
                       .Spacing(Kit::Theme::Gap)
                       .Align(engine::ui::TextAnchor::MiddleCenter)
                       .Prefer(-1, 80);
    buttonWater = Kit::Secondary(actions, "buttonWater").Size(150, 76).Label(P.water).OnClick(this, [] {
        Toast(P.waterFull);
    });
    buttonPest = Kit::Secondary(actions, "buttonPest").Size(150, 76).Label(P.spray).OnClick(this, [] {
        Toast(P.noPests);
    });
    auto fert = Kit::Secondary(actions, "buttonFert").Size(150, 76).Label(P.fertiliser);
    fert.LabelText().Size(Kit::Theme::SmallSize);
    buttonFert = fert.component();
    fertiliserCountText = ui::Text(actions, "fertiliserCountText")
                              .Size(Kit::Theme::BodySize)
                              .Colour(Kit::Theme::Accent)
                              .Prefer(60, 60)
                              .component();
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
    fertCopy.LabelText().Size(Kit::Theme::SmallSize);
    buttonFertHighlight = fertCopy.component();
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
    textForSellCoinHighlight = sell.LabelText().component();
    Highlight(ui::Node(buttonSellHighlight->gameObject()), "Mark", T.tapHere)->SetActive(true);
}

void SubPageTutorialPlantingHarvestDetailForFertView::Bind() {
    SetText(fertiliserCountText, Utils::Format(T.fertiliserCount, fertiliserCount));
    engine::Ref<SubPageTutorialPlantingHarvestDetailForFertView> self(this);
    subJectForClickFertiliser.AsObservable()
        .Subscribe([self](const engine::rx::Unit&) {
            if (self) self->OnDose();
        })
        .AddTo(this);
    PaintLevel();
    SetShown(minLevelText, true);
    SetShown(maxLevelText, true);
    SetText(textTimeRemain, T.tenMinutesLeft);
    RestartSteps();
}

void SubPageTutorialPlantingHarvestDetailForFertView::OnHarvest() {
    Toast(level == 2 ? T.tooYoung : T.tryLater);
}

void SubPageTutorialPlantingHarvestDetailForFertView::OnSell() {
    if (level == 2) Toast(T.tooYoung);
}

void SubPageTutorialPlantingHarvestDetailForFertView::OnFertHighlight() {
    if (CurrentStep() != Step(TutorialState::T10_GH_ShowPotDetailWindowForFert)) return;
    SetShown(highlightGroup, false);
    Windows::Open<SubPagePlantingFertiliserConfirmTransition>(
        std::optional(subJectForClickFertiliser.AsObserver()));
}

void SubPageTutorialPlantingHarvestDetailForFertView::OnSellHighlight() {
    SetShown(highlightSellGroup, false);
    Windows::Open<SubPageTutorialPlantingHarvestConfirmTransition>();
}

void SubPageTutorialPlantingHarvestDetailForFertView::OnDose() {
    if (CurrentStep() != Step(TutorialState::T10_GH_ShowPotDetailWindowForFert)) return;
    if (_dose.IsRunning()) return;
    _dose = StartRoutine(Dose());
}

engine::Routine SubPageTutorialPlantingHarvestDetailForFertView::Dose() {
    if (buttonFert) buttonFert->SetInteractable(false);
    fertiliserCount = std::max(fertiliserCount - 1, 0);
    SetText(fertiliserCountText, Utils::Format(T.fertiliserCount, fertiliserCount));
    fertiliserPlaying = true;
    co_await engine::RealSeconds(DoseSeconds);
    fertiliserPlaying = false;
    if (buttonFert) buttonFert->SetInteractable(true);
    SetStep(Step(TutorialState::T11_GH_PotDetailFert));
    PlayGrowth(level + 1, T.carrot, T.levelThree);
}

engine::Routine SubPageTutorialPlantingHarvestDetailForFertView::StepRoutine() {
    co_await engine::Seconds(StepDelay);
    const int32_t step = CurrentStep();
    if (step == Step(TutorialState::T10_GH_ShowPotDetailWindowForFert)) {
        SetShown(highlightGroup, true);
        SetShown(highlightSellGroup, false);
        PlaceOver(buttonFertHighlight, buttonFert.Get());
    } else if (step == Step(TutorialState::T11_GH_PotDetailFert)) {
        // Opened again at this step: the dose was given before, so the plant grows now.
        PlayGrowth(level + 1, T.carrot, T.levelThree);
    } else if (step == Step(TutorialState::T12_GH_PotDetailSellPlant)) {
        SetShown(highlightGroup, false);
        SetShown(highlightSellGroup, true);
        PlaceOver(buttonSellHighlight, buttonSell.Get());
    }
}

void SubPageTutorialPlantingHarvestDetailForFertView::ApplyGrowth() {
    SetText(textPlantName, Utils::StringExtension::ToUpper(T.plantName));
    const std::string sellFor =
        Utils::Format(P.sellFor, Utils::StringExtension::ToMoneyTypeB(
                                     int64_t{TutorialController::COIN_VALUE_FOR_SELL_PLANT_TURORIAL}));
    SetText(textForSellCoin, sellFor);
    SetText(textForSellCoinHighlight, sellFor);
    engine::ui::Canvas::ForceUpdateCanvases();
}

void SubPageTutorialPlantingHarvestDetailForFertView::OnGrown() {
    SetStep(Step(TutorialState::T12_GH_PotDetailSellPlant));
    RestartSteps();
}

// ---- sell confirmation

void SubPageTutorialPlantingHarvestConfirmView::Build() {
    auto window = Kit::Window(*this, 600, 400).Title(T.sellTitle);
    titleText = window.TitleText().component();
    detailText = ui::Text(window.Body(), "detailText")
                     .Rich()
                     .Wrap(true)
                     .Size(Kit::Theme::BodySize)
                     .Prefer(-1, 140)
                     .component();
    auto buttons = Kit::ButtonRow(window.Body());
    confirmButton = Kit::Primary(buttons, "confirmButton")
                        .Label(T.confirm)
                        .OnClick(this, &SubPageTutorialPlantingHarvestConfirmView::OnConfirm);
}

void SubPageTutorialPlantingHarvestConfirmView::Bind() {
    SetText(titleText, T.sellTitle);
    SetText(detailText, Utils::Format(T.sellDetail, T.plantName, "",
                                      int64_t{TutorialController::COIN_VALUE_FOR_SELL_PLANT_TURORIAL}));
}

void SubPageTutorialPlantingHarvestConfirmView::OnConfirm() {
    if (auto* popups = PopupController::Instance()) popups->CloseAllStartAsRoutine();
    if (auto* steps = TutorialController::Instance()) {
        steps->SetCurrentTutorialState(TutorialState::T13_GH_PotDetailSellPlantShowRewardWindow);
    }
}
