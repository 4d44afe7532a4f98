#pragma once
// The window of one greenhouse pot in the player's own home: the plant, its level, water, pests and price,
// and the pot actions. It holds nothing the server owns: every action is a pot request, and it repaints
// from the pots that come back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activities/ActivityEffects.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ButtonPressByPointer.h"
#include "foundation/ImageResetPivotPosition.h"
#include "net/Domain/Plants/PotModel.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/ui/Kit.h"

class GameWorldHomePageView;

// An animated plant's canvases, each drawn `OrderPlus` above the window that holds the plant.
class PlantCanvasOrderSupportView : public engine::Component {
public:
    struct Entry {
        engine::Ref<engine::ui::Canvas> CanvasWillChangeOrder;
        int32_t OrderPlus = 0;
    };
    std::vector<Entry> Entries;

    void UpdateCanvas(int32_t parentOrder);
};

// The gauges and tooltips are the pot windows' shared parts, laid out as the tutorial copies lay theirs.
class SubPagePlantingHarvestDetailView : public InstantWindow, public PotGauges, public PotTooltips {
public:
    // How often and how many times a hold repeats.
    static constexpr float WateringTick = 0.5f;
    static constexpr float PestTick = 1.0f;
    static constexpr int MaxHoldTicks = 20;
    static constexpr float ReleasePoll = 0.1f;
    static constexpr float FertiliserDoseSeconds = 2.0f;
    static constexpr int FullWater = 10000;
    static constexpr int WarningWater = 2000;

    // Texts.
    engine::Ref<engine::ui::Text> textTimeRemain, textPlantingName, textPlantingHarvestCoin,
        textCountFertiliser;
    // Pictures and bars.
    engine::Ref<ImageResetPivotPosition> imageResetPivot;
    engine::Color colorOfNormalLeveWaterBarFill = Kit::Theme::Water;
    engine::Color colorOfWarningLeveWaterBarFill = Kit::Theme::Warning;
    // Groups.
    engine::Ref<engine::GameObject> plantNormalGroup, plantRareGroup, bonusCoinObject, groupNormalButtons,
        groupNormalPlantDetail, groupPauseButtons, groupDieButtons, groupDiePlantDetail;
    std::vector<engine::Ref<engine::GameObject>> insectObjects;
    WindowToast toast;
    // Buttons.
    engine::Ref<engine::ui::Button> closeButton, harvestButton, sellButton, clearPotButton, fertiliserButton;
    engine::Ref<Utils::ButtonPressByPointer> wateringButton, sprayPestButton;

    void Bind(std::shared_ptr<PotModel> viewModel);
    engine::Routine UpdateUI(std::shared_ptr<PotModel> pot);
    engine::Routine ShowFlies(std::shared_ptr<PotModel> pot);
    engine::Routine FakeUpdate();
    void ShowToast(std::string text);

    void ListenerForPotUpdate(std::vector<std::shared_ptr<PotModel>> pots);
    void ListenerForPotWatering(std::shared_ptr<PotModel> pot);
    void ListenerForPotPest(std::shared_ptr<PotModel> pot);
    void ListenerForPotFertilizer(std::shared_ptr<PotModel> pot);
    void ListenerForPotFailFertilizer(engine::rx::Unit);
    void ListenerUserCountFertilizer(int32_t count);
    void ListenerForPotRemoveDead(int32_t potIndex);

    // What the tests and the tutorial copies read.
    const std::shared_ptr<PotModel>& ViewModel() const { return viewModel; }
    int32_t CurrentLevel() const { return currentLevel.Value(); }
    bool IsPressingDown() const { return isPressingDown; }
    bool IsPressingWatering() const { return isPressingWatering; }
    bool IsPressingPestSpray() const { return isPressingPestSpray; }
    // The can's "IsPlaying" and whether the spray plays "Play" (else "Idle").
    bool WateringPlaying() const { return wateringPlaying; }
    bool SprayPlaying() const { return sprayPlaying; }
    bool FertiliserPlaying() const { return fertiliserPlaying; }
    int VisibleFlies() const;
    engine::Component* RarePlantObject() const;

    void OnWateringDown();
    void OnSprayDown();
    void OnFertiliser();
    void OnHarvest();
    void OnSell();
    void OnClearPot();

    engine::Routine Open() override;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    // The first repaint and the release poll, once the window shows (a hidden window runs no routine).
    void StartRoutines();
    void Accept(std::shared_ptr<PotModel> pot, std::string_view event);
    void Repaint();
    void SetPicture(const std::shared_ptr<engine::Sprite>& sprite, bool animate);
    void StopWatering();
    void StopSpraying();
    void DoseConfirmed();
    bool IsMystery() const;

    std::shared_ptr<PotModel> viewModel;
    engine::rx::ReactiveProperty<int32_t> currentLevel{0};
    std::string currentPlantSprite;
    bool isPressingDown = false;
    bool isPressingWatering = false;
    bool isPressingPestSpray = false;
    bool wateringPlaying = false;
    bool sprayPlaying = false;
    bool fertiliserPlaying = false;
    engine::rx::SerialDisposable tweenWatering, tweenSprayPest;
    engine::rx::Subject<engine::rx::Unit> subJectForClickFertiliser;
    engine::Ref<GameWorldHomePageView> gameWorldHomePageView;
    engine::RoutineHandle _releasePoll;
    engine::rx::CompositeDisposable _subscriptions;
    std::vector<EventCenter::Subscription> _listeners;
    bool _routinesPending = false;
};
