#pragma once
// The greenhouse tutorial's copies of the pot windows. They look like the real ones but send nothing and
// change no balance: water, pests, growth and the carrot's sale are simulated, the control to use next is
// lit, and the tutorial moves on through the step machine's setter, which opens these windows at its steps.

#include <cstdint>
#include <string>

#include "activities/ActivityEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ButtonPressByPointer.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/ui/Kit.h"

// What the two pot copies share: the plant, its level and the pot windows' gauges, and the step routine
// that is started again after each step change the window makes.
class TutorialPotWindow : public InstantWindow, public PotGauges {
public:
    // The pop runs 0.8 s; the next step is set this long after it ends.
    static constexpr float PopSeconds = 0.8f;
    static constexpr float AfterPopSeconds = 2.0f;

    engine::Ref<engine::ui::Image> imagePlant;
    engine::Ref<engine::ui::Text> textTimeRemain, textPlantName;
    engine::Ref<engine::GameObject> highlightGroup;

    int32_t Level() const { return level; }
    engine::Routine Open() override;

protected:
    // The window's column with the plant and the growth row; the member adds its own parts below.
    Kit::WindowNode BuildPot(float height);
    void SetStep(int32_t step);
    static int32_t CurrentStep();
    void RestartSteps();
    virtual engine::Routine StepRoutine() = 0;
    // The pop towards `target` with `picture`; the change shows `toast`. `after` runs 2 s after the pop.
    void PlayGrowth(int32_t target, std::string picture, std::string toast);
    // The plant picture of that name, none when the content lacks it.
    void ShowPlant(const std::string& picture);
    virtual void OnGrown() = 0;
    virtual void ApplyGrowth() {}

    int32_t level = 1;
    engine::RoutineHandle _steps, _growth;
    bool _stepsPending = false;

private:
    engine::Routine Grow(int32_t target, std::string picture, std::string toast);
};

class SubPageTutorialPlantingBuySeedsView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> buyCoinSeedButton;

    void Bind(int32_t indexPot);
    void OnBuy();

protected:
    void Build() override;

private:
    int32_t _indexPot = 0;
};

// Steps 6 to 10: watering, the pest spray and the growth countdown.
class SubPageTutorialPlantingHarvestDetailView : public TutorialPotWindow, public PotTooltips {
public:
    static constexpr float FullWater = 10000;
    static constexpr float WateringTick = 0.5f;
    static constexpr float PestTick = 1.0f;
    static constexpr int MaxHoldTicks = 20;
    static constexpr int CountdownSeconds = 5;

    engine::Ref<engine::GameObject> highlightWatering, highlightPest, highlightTiming, insectObjects;
    engine::Ref<engine::ui::Text> textTimeRemainHighlight;
    engine::Ref<engine::ui::Button> buttonHarvest, buttonSell;
    engine::Ref<Utils::ButtonPressByPointer> wateringButton, sprayPestButton;
    engine::Color colorOfNormalLeveWaterBarFill = Kit::Theme::Water;
    engine::Color colorOfWarningLeveWaterBarFill = Kit::Theme::Warning;

    void Bind();
    void OnWateringDown();
    void OnWateringUp();
    void OnSprayDown();
    void OnSprayUp();

    float Water() const { return water; }
    int32_t Pests() const { return pestCount; }
    // The can's "IsPlaying", and whether the spray plays "Play" (else "Idle").
    bool WateringPlaying() const { return wateringPlaying; }
    bool SprayPlaying() const { return sprayPlaying; }

protected:
    void Build() override;
    void OnDestroy() override;
    engine::Routine StepRoutine() override;
    void OnGrown() override;
    void ApplyGrowth() override;

private:
    engine::Routine Countdown();
    void PaintWater();
    void SetCountdown(const std::string& text);

    float water = 9000;
    int32_t pestCount = 1;
    bool isStartedWatering = false;
    bool isStartedPest = false;
    bool isStartedCountdown = false;
    bool wateringPlaying = false;
    bool sprayPlaying = false;
    engine::rx::SerialDisposable tweenWatering, tweenSprayPest;
    engine::rx::CompositeDisposable _presses;
};

// Steps 11 to 13: the fertiliser dose and the sale.
class SubPageTutorialPlantingHarvestDetailForFertView : public TutorialPotWindow {
public:
    static constexpr float DoseSeconds = 2.0f;
    static constexpr float StepDelay = 0.5f;

    engine::Ref<engine::GameObject> highlightSellGroup;
    engine::Ref<engine::ui::Button> buttonFert, buttonFertHighlight, buttonSellHighlight, buttonWater,
        buttonPest, buttonHarvest, buttonSell;
    engine::Ref<engine::ui::Text> fertiliserCountText, textForSellCoin, textForSellCoinHighlight;

    SubPageTutorialPlantingHarvestDetailForFertView();
    void Bind();
    void OnFertHighlight();
    void OnSellHighlight();
    void OnHarvest();
    void OnSell();

    int32_t FertiliserCount() const { return fertiliserCount; }
    // The fertiliser animator plays "Play".
    bool FertiliserPlaying() const { return fertiliserPlaying; }

protected:
    void Build() override;
    engine::Routine StepRoutine() override;
    void OnGrown() override;
    void ApplyGrowth() override;

private:
    void OnDose();
    engine::Routine Dose();

    int32_t fertiliserCount = 1;
    bool fertiliserPlaying = false;
    engine::rx::Subject<engine::rx::Unit> subJectForClickFertiliser;
    engine::RoutineHandle _dose;
};

class SubPageTutorialPlantingHarvestConfirmView : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> titleText, detailText;
    engine::Ref<engine::ui::Button> confirmButton;

    void Bind();
    void OnConfirm();

protected:
    void Build() override;
};
