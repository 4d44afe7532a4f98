/*
 * Drives the detail window of one planting pot: it builds the controls, paints them from the
 * current PotModel and sends the player's care actions to the server. Bind stores the pot, listens
 * for server events and starts the paint and the release poll, or leaves them pending for Open
 * while the window is inactive. Watering, spraying and fertilising do not change the pot here;
 * they send requests, and the answers come back through listeners that replace viewModel and
 * repaint. Watering and spraying are repeating timers that FakeUpdate ends once no touch is left.
 */
#include "activities/SubPagePlantingHarvestDetailView.h"

#include <algorithm>

#include "activities/ActivityTexts.h"
#include "activities/PlantingPotTransitions.h"
#include "engine/core/Scene.h"
#include "engine/rx/Timers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerInput.h"
#include "foundation/CompositeFormat.h"
#include "foundation/Listen.h"
#include "foundation/QmDebugger.h"
#include "foundation/StoredSettings.h"
#include "foundation/StringExtension.h"
#include "foundation/TransformExtension.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "world/GameController.h"
#include "world/page/GameWorldHomePageView.h"

namespace {

namespace ui = Kit::ui;
const auto& T = ActivityTexts.pot;

// ShowFlies shows up to six flies, so a smaller number here would cut its highest case short.
constexpr int MaxFlies = 6;
// Passed to both the growth and the water gauge, so the two bars get the same width.
constexpr float BarWidth = 180;
constexpr engine::Color FlyColour = Kit::Theme::Fly;
constexpr engine::Color BonusColour = Kit::Theme::Coin;

// The instance may be null, so the callers test the pointer before they send.
SocketHandler* Socket() {
    return SocketHandler::Instance();
}

}  // namespace

// Places a plant's own canvases relative to its window: with a parent order of 100, an entry whose
// OrderPlus is 2 sorts at 102. The entries keep their order among themselves, and one without a
// canvas is skipped.
void PlantCanvasOrderSupportView::UpdateCanvas(int32_t parentOrder) {
    for (const auto& entry : Entries)
        if (entry.CanvasWillChangeOrder)
            entry.CanvasWillChangeOrder->SetSortingOrder(parentOrder + entry.OrderPlus);
}

// ---- the window's parts, top-down

void SubPagePlantingHarvestDetailView::Build() {
    // Shown over the greenhouse only, on the landscape screen; too wide for an upright one.
    auto window = Kit::LandscapeWindow(*this, 960, 600);
    auto body = window.Body();
    textPlantingName = ui::Text(body, "textPlantingName")
                           .Rich()
                           .Style(Kit::Text::Title)
                           .Bold()
                           .Prefer(-1, Kit::Theme::TitleHeight);

    // The plant on the left, its gauges and care buttons beside it: the window fits the landscape screen.
    auto main = ui::Row(body, "Main").Spacing(Kit::Theme::Gap).Prefer(-1, 340);
    auto plant = ui::Panel(main, "PlantArea").Fill(Kit::Theme::Field).Prefer(320, 340);
    // The normal and the rare group fill the same area, so UpdateUI has to hide one whenever it
    // shows the other.
    plantNormalGroup = ui::Panel(plant, "plantNormalGroup").Anchor(ui::Fill).gameObject();
    auto picture = ui::Picture(plantNormalGroup.Get(), "imageResetPivot").Size(200, 200).Preserve().Decor();
    imageResetPivot = picture.gameObject()->AddComponent<ImageResetPivotPosition>();
    plantRareGroup = ui::Panel(plant, "plantRareGroup").Anchor(ui::Fill).Shown(false).gameObject();
    bonusCoinObject = ui::Picture(plant, "bonusCoinObject")
                          .Anchor(ui::TopRight)
                          .At(-24, -24)
                          .Size(40, 40)
                          .Colour(BonusColour)
                          .Decor()
                          .Shown(false)
                          .gameObject();
    auto flies = ui::Panel(plant, "insectObjects").Anchor(ui::Fill);
    for (int i = 0; i < MaxFlies; ++i) {
        // The flies stand 60 apart and alternate between two heights: fly 0 is at (-150, 70), fly
        // 1 at (-90, -50) and fly 5 at (150, -50).
        const float x = -150 + 60.0f * static_cast<float>(i);
        const float y = (i % 2 == 0) ? 70 : -50;
        insectObjects.emplace_back(ui::Picture(flies, "Fly" + std::to_string(i))
                                       .At(x, y)
                                       .Size(18, 18)
                                       .Colour(FlyColour)
                                       .Decor()
                                       .Shown(false)
                                       .gameObject());
    }

    auto side = ui::Column(main, "Side").Spacing(8).Prefer(560, 340);
    groupNormalPlantDetail =
        ui::Column(side, "groupNormalPlantDetail").Spacing(8).Prefer(-1, 230).gameObject();
    auto detail = ui::Node(groupNormalPlantDetail.Get());
    BuildGrowth(detail, BarWidth);
    textTimeRemain = ui::Text(detail, "textTimeRemain").Style(Kit::Text::Label).Prefer(-1, 36).component();
    BuildWater(detail, BarWidth);
    textPlantingHarvestCoin =
        ui::Text(detail, "textPlantingHarvestCoin").Style(Kit::Text::Amount).Prefer(-1, 36).component();

    // As tall as the normal detail it stands in for, so the row below keeps its place when
    // UpdateUI swaps the two.
    groupDiePlantDetail = ui::Column(side, "groupDiePlantDetail").Prefer(-1, 230).Shown(false).gameObject();
    ui::Text(groupDiePlantDetail.Get(), "DeadText")
        .Value(T.dead)
        .Size(Kit::Theme::BodySize)
        .Colour(Kit::Theme::Refusal)
        .Prefer(-1, 60);

    auto actions = ui::Row(side, "Actions")
                       .Spacing(Kit::Theme::Gap)
                       .Align(engine::ui::TextAnchor::MiddleCenter)
                       .Prefer(-1, 100);
    // The two hold buttons get no click handler here. Bind subscribes to their press-down events,
    // and the end of the press is found by FakeUpdate.
    wateringButton = PotHoldButton(actions, "wateringButton", T.water);
    sprayPestButton = PotHoldButton(actions, "sprayPestButton", T.spray);
    auto fertilise = Kit::Secondary(actions, "fertiliserButton")
                         .Size(150, 76)
                         .Label(T.fertiliser)
                         .OnClick(this, &SubPagePlantingHarvestDetailView::OnFertiliser);
    fertilise.LabelText().Style(Kit::Text::SmallLabel);
    fertiliserButton = fertilise.component();
    textCountFertiliser =
        ui::Text(actions, "textCountFertiliser").Style(Kit::Text::Heading).Prefer(60, 60).component();

    // This row starts visible while the paused and the dead row start hidden; UpdateUI switches
    // them once it knows the pot's state.
    groupNormalButtons = Kit::ButtonRow(body, "groupNormalButtons").gameObject();
    harvestButton = Kit::Primary(groupNormalButtons.Get(), "harvestButton")
                        .Label(T.harvest)
                        .OnClick(this, &SubPagePlantingHarvestDetailView::OnHarvest);
    sellButton = Kit::Primary(groupNormalButtons.Get(), "sellButton")
                     .Label(T.sell)
                     .OnClick(this, &SubPagePlantingHarvestDetailView::OnSell);
    groupPauseButtons = Kit::ButtonRow(body, "groupPauseButtons").Shown(false).gameObject();
    ui::Text(groupPauseButtons.Get(), "PausedText").Value(T.paused).Style(Kit::Text::Note).Prefer(400, 60);
    groupDieButtons = Kit::ButtonRow(body, "groupDieButtons").Shown(false).gameObject();
    clearPotButton = Kit::Primary(groupDieButtons.Get(), "clearPotButton")
                         .Label(T.clear)
                         .OnClick(this, &SubPagePlantingHarvestDetailView::OnClearPot);

    // Laid over the window, outside its column.
    BuildTooltips(window, {-33, 250}, {112, 250});
    auto toastLine = ui::Panel(window, "toastUIObject")
                         .Anchor(ui::Centre)
                         .Size(560, 120)
                         .Fill(Kit::Theme::Veil)
                         .Shown(false);
    toast.toastUIObject = toastLine.gameObject();
    toast.toastCanvasGroup = Kit::FadeGroup(*toastLine.gameObject());
    toast.toastCanvasGroup->SetAlpha(0);
    toast.toastText = ui::Text(toastLine, "toastTextForFertiliser")
                          .Anchor(ui::Fill)
                          .Wrap(true)
                          .Style(Kit::Text::Label)
                          .component();
    closeButton = Kit::Close(window, "closeButton");
}

// ---- binding

void SubPagePlantingHarvestDetailView::Bind(std::shared_ptr<PotModel> pot) {
    // A null pot leaves the window as it was. Bind may run again for another pot: the server
    // listeners are kept, while the subscriptions further down are dropped and made anew.
    if (!pot) return;
    // Registered once, however often Bind runs; a second set would handle each server answer
    // twice. OnDestroy clears the list, which is what makes this test true again.
    if (_listeners.empty()) {
        _listeners.push_back(Listen(QMGameEvent::POTS_UPDATE_RESPONSE, this,
                                    &SubPagePlantingHarvestDetailView::ListenerForPotUpdate));
        _listeners.push_back(Listen(QMGameEvent::POT_WATERING_RESPONSE, this,
                                    &SubPagePlantingHarvestDetailView::ListenerForPotWatering));
        _listeners.push_back(Listen(QMGameEvent::POT_PEST_RESPONSE, this,
                                    &SubPagePlantingHarvestDetailView::ListenerForPotPest));
        _listeners.push_back(Listen(QMGameEvent::POT_FERTILIZER_RESPONSE, this,
                                    &SubPagePlantingHarvestDetailView::ListenerForPotFertilizer));
        _listeners.push_back(Listen(QMGameEvent::POT_FERTILIZER_FAIL_RESPONSE, this,
                                    &SubPagePlantingHarvestDetailView::ListenerForPotFailFertilizer));
        _listeners.push_back(Listen(QMGameEvent::USER_COUNT_FERTILIZER_RESPONSE, this,
                                    &SubPagePlantingHarvestDetailView::ListenerUserCountFertilizer));
        _listeners.push_back(Listen(QMGameEvent::POT_REMOVE_DEAD_RESPONSE, this,
                                    &SubPagePlantingHarvestDetailView::ListenerForPotRemoveDead));
    }
    viewModel = std::move(pot);
    auto* world = GameController::Instance();
    // The home page view is looked up until it is found and then kept. OnWateringDown reads the
    // crafting levels from it and does without them when it is null.
    if (!gameWorldHomePageView && world) {
        world->TryToGetGameWorldHomePageView();
        gameWorldHomePageView = world->GameWorldHomePageViewData();
    }
    // The introduction opens the first time a mystery plant is bound, and the stored flag makes
    // later binds skip it. IsMystery reads viewModel, so this has to come after the assignment
    // above.
    if (IsMystery() && Utilities::StoredSettings::FirstTimeMysteryPlant.Get() == 0) {
        Windows::Open<SubPageRichMainIntroMysteryBoxPlantTransition>();
        Utilities::StoredSettings::FirstTimeMysteryPlant.Set(1);  // every write is saved at once
    }
    // Without a world the count reads 0. Later changes to the label arrive through
    // ListenerUserCountFertilizer.
    if (textCountFertiliser)
        textCountFertiliser->SetText(std::to_string(world ? world->UserFertilizerCount : 0));

    // Without this, a second Bind would leave the earlier subscriptions alive, and one confirmed
    // dose would then be sent twice.
    _subscriptions.Clear();
    // The callbacks capture this reference and test it before use, so one that runs after the view
    // is gone does nothing.
    engine::Ref<SubPagePlantingHarvestDetailView> self(this);
    currentLevel
        .Subscribe([self](const int32_t& level) {
            if (self && self->currentLevelText)
                self->currentLevelText->SetText(Utils::Format(T.levelLabel, level));
        })
        .AddTo(_subscriptions);
    subJectForClickFertiliser.AsObservable()
        .Subscribe([self](const engine::rx::Unit&) {
            if (self) self->DoseConfirmed();
        })
        .AddTo(_subscriptions);
    if (wateringButton) {
        wateringButton->OnClickDownEvent.AsObservable()
            .Subscribe([self](const engine::rx::Unit&) {
                if (self) self->OnWateringDown();
            })
            .AddTo(_subscriptions);
    }
    if (sprayPestButton) {
        sprayPestButton->OnClickDownEvent.AsObservable()
            .Subscribe([self](const engine::rx::Unit&) {
                if (self) self->OnSprayDown();
            })
            .AddTo(_subscriptions);
    }

    // Raised before the test below. If the window is active, StartRoutines lowers the flag again
    // and Open has nothing left to do; if not, the flag stays up and Open starts the routines.
    _routinesPending = true;
    if (isActiveAndEnabled()) StartRoutines();
}

// Waits until the base window has opened, then starts what Bind or Repaint left pending while the
// window was inactive.
engine::Routine SubPagePlantingHarvestDetailView::Open() {
    co_await InstantWindow::Open();
    if (_routinesPending) StartRoutines();
}

// Starts one paint and one release poll. The poll loops without end, so a running one is stopped
// first; otherwise each Bind would add another.
void SubPagePlantingHarvestDetailView::StartRoutines() {
    _routinesPending = false;
    StartRoutine(UpdateUI(viewModel));
    if (_releasePoll.IsRunning()) StopRoutine(_releasePoll);
    _releasePoll = StartRoutine(FakeUpdate());
}

// Releases what could still call into the view, namely the listeners, the poll, both hold timers
// and the subscriptions, before the base class does its own part.
void SubPagePlantingHarvestDetailView::OnDestroy() {
    _listeners.clear();
    if (_releasePoll.IsRunning()) StopRoutine(_releasePoll);
    tweenWatering.Set(engine::rx::Disposable{});
    tweenSprayPest.Set(engine::rx::Disposable{});
    _subscriptions.Clear();
    InstantWindow::OnDestroy();
}

// False as long as there is no pot or the pot has no plant, so callers need no null tests of their
// own.
bool SubPagePlantingHarvestDetailView::IsMystery() const {
    return viewModel && viewModel->CurrentPlant && viewModel->CurrentPlant->PlantRarityCategory == ::MYSTERY;
}

// ---- repaint

engine::Routine SubPagePlantingHarvestDetailView::UpdateUI(std::shared_ptr<PotModel> pot) {
    // The routine holds its own share of the pot, so the model stays alive across the wait at the
    // end even if an answer replaces viewModel in the meantime.
    if (!pot) co_return;
    const auto& plant = pot->CurrentPlant;
    const bool alien = plant && plant->IsAlienPlant;
    const bool mystery = plant && plant->PlantRarityCategory == ::MYSTERY;
    const int32_t level = pot->PotGrowLevel;

    // The toast needs an earlier level above 0 that differs from the new one: going from 3 to 4
    // shows it, going from 0 to 1 does not. The test must run before currentLevel takes the new
    // value below.
    if (currentLevel.Value() > 0 && currentLevel.Value() != level) {
        ShowToast(Utils::Format(
            T.levelChanged, Utils::StringExtension::Trim(plant ? plant->PlantName : std::string()), level));
    }
    // The sprite path serves as the mark of what was painted last. An empty mark means a first
    // paint, which sets the picture without animation; a different path means a change, which
    // animates it. Both flags must be worked out before the mark is overwritten.
    const std::string spriteName = pot->PlantPathByLevel();
    const bool first = currentPlantSprite.empty();
    const bool changed = !first && currentPlantSprite != spriteName;
    currentPlantSprite = spriteName;
    currentLevel.SetValue(level);

    // A dead pot trades the normal detail and buttons for the dead ones and loses its care
    // buttons, which leaves clearPotButton as its action.
    if (pot->PotStateEnum == PotStateEnum::DEAD) {
        engine::SetShown(plantNormalGroup, true);
        engine::SetShown(plantRareGroup, false);
        SetPicture(pot->CurrentPlantDie(), changed);
        engine::SetShown(groupDieButtons, true);
        engine::SetShown(groupDiePlantDetail, true);
        engine::SetShown(groupNormalButtons, false);
        engine::SetShown(groupNormalPlantDetail, false);
        engine::SetShown(fertiliserButton, false);
        engine::SetShown(wateringButton, false);
        engine::SetShown(sprayPestButton, false);
        engine::SetShown(waterBarGroup, false);
        engine::SetShown(waterWarningLevel, false);
    } else {
        // An alien plant looks like an ordinary one below level 2. From level 2 on it is drawn by
        // an object of its own in the rare group, with the bonus coin shown.
        if (!alien || level < 2) {
            engine::SetShown(bonusCoinObject, false);
            engine::SetShown(plantNormalGroup, true);
            engine::SetShown(plantRareGroup, false);
            SetPicture(pot->CurrentPlantSpriteWithLevel(), changed);
        } else {
            engine::SetShown(bonusCoinObject, true);
            engine::SetShown(plantNormalGroup, false);
            engine::SetShown(plantRareGroup, true);
            // The rare object is rebuilt on the first paint or when the sprite path changes. Other
            // repaints, such as one after a watering answer that keeps the same path, leave the
            // existing object in place.
            if ((first || changed) && plantRareGroup) {
                TransformExtension::DestroyChildren(plantRareGroup->transform());
                if (auto templ = pot->CurrentPlantUIObjectWithLevel()) {
                    if (auto* object = scene()->Instantiate(templ, plantRareGroup->transform())) {
                        object->transform()->SetLocalPosition({0, 0, 0});
                        // The new object may bring canvases with sorting orders of their own, so
                        // they are set relative to this window's order; otherwise they could be
                        // drawn behind it.
                        if (auto* order = object->GetComponent<PlantCanvasOrderSupportView>())
                            order->UpdateCanvas(OrderInLayer());
                    }
                }
                engine::ui::Canvas::ForceUpdateCanvases();
            }
        }
        engine::SetShown(groupDieButtons, false);
        engine::SetShown(groupDiePlantDetail, false);
        engine::SetShown(groupNormalButtons, true);
        engine::SetShown(groupNormalPlantDetail, true);
        // Level 10 is the end of growth, so the water gauge and its warning are hidden there
        // whatever the water level is.
        engine::SetShown(waterBarGroup, level != 10);
        engine::SetShown(wateringButton, true);
        engine::SetShown(sprayPestButton, true);
        engine::SetShown(fertiliserButton, true);
        engine::SetShown(waterWarningLevel, pot->PotWaterLevel <= WarningWater && level != 10);
    }

    // Run as a separate routine because ShowFlies waits between flies, and awaiting it here would
    // hold back the rest of the paint.
    if (isActiveAndEnabled()) StartRoutine(ShowFlies(pot));

    if (textPlantingHarvestCoin) {
        // A reward of 0 counts as not known yet and shows the placeholder text instead of a price.
        textPlantingHarvestCoin->SetText(pot->PotGrowCoinReward != 0
                                             ? Utils::Format(T.sellFor, Utils::StringExtension::ToMoneyTypeB(
                                                                            int64_t{pot->PotGrowCoinReward}))
                                             : std::string(T.sellForUnknown));
    }

    PaintLevel(level);
    engine::SetShown(minLevelText, level != 1);
    engine::SetShown(maxLevelText, level != 10);

    if (textPlantingName) {
        const std::string name = Utils::StringExtension::ToUpper(plant ? plant->PlantName : std::string());
        // Mystery goes before alien: a plant that is both keeps its plain name in the title.
        textPlantingName->SetText(alien && !mystery ? Utils::Format(T.rareName, name) : name);
    }

    PaintWater(static_cast<float>(pot->PotWaterLevel), colorOfNormalLeveWaterBarFill,
               colorOfWarningLeveWaterBarFill);

    if (textTimeRemain) {
        textTimeRemain->SetColor(engine::Color::White());
        textTimeRemain->SetText(level == 10 ? std::string(T.complete)
                                            : Utils::Format(T.minutesLeft, pot->PotMinuteLeft));
    }
    // This runs after the general texts and groups because a pause overrides them: the time left
    // becomes the pause label and the paused row takes the place of the normal buttons. A dead pot
    // is left out, since the last line would otherwise bring back the normal buttons that its
    // branch has hidden.
    if (pot->PotStateEnum != PotStateEnum::DEAD) {
        const bool paused = pot->PotStateEnum == PotStateEnum::PAUSE;
        if (paused && textTimeRemain) textTimeRemain->SetText(T.pause);
        engine::SetShown(groupPauseButtons, paused);
        engine::SetShown(groupNormalButtons, !paused);
    }

    // The canvases are brought up to date once more after the frame has ended, when the changes
    // above have all been made.
    co_await engine::EndOfFrame();
    engine::ui::Canvas::ForceUpdateCanvases();
}

// Swaps the plant's picture, either at once or through PlayPlantPop. Both ways share one callback,
// which holds the sprite and a reference to the picture but not the view, so a late call does not
// depend on the view.
void SubPagePlantingHarvestDetailView::SetPicture(const std::shared_ptr<engine::Sprite>& sprite,
                                                  bool animate) {
    if (!imageResetPivot) return;
    engine::Ref<ImageResetPivotPosition> picture = imageResetPivot;
    auto set = [picture, sprite] {
        if (picture) picture->SetImageResourceWithPivot(sprite);
    };
    if (animate) {
        PlayPlantPop(imageResetPivot->gameObject()->transform(), set);
    } else {
        set();
    }
}

// Shows flies according to the pest count. A pot that is fully grown, dead, in state NONE or free
// of pests has them all hidden at once, without a wait.
engine::Routine SubPagePlantingHarvestDetailView::ShowFlies(std::shared_ptr<PotModel> pot) {
    if (!pot) co_return;
    const bool none = pot->PotGrowLevel == 10 || pot->PotStateEnum == PotStateEnum::DEAD ||
                      pot->PotStateEnum == PotStateEnum::NONE || pot->PotPestCount <= 0;
    if (none) {
        for (const auto& fly : insectObjects) engine::SetShown(fly, false);
        co_return;
    }
    // Each pest stands for two flies, up to six: a count of 1 gives 2, 2 gives 4, and 3 or more
    // give 6.
    const size_t shown = pot->PotPestCount == 1 ? 2 : pot->PotPestCount == 2 ? 4 : 6;
    // Walked by index: a later repaint may hide what this one showed, but the list itself stays.
    for (size_t i = 0; i < insectObjects.size(); ++i) {
        if (i < shown) {
            engine::SetShown(insectObjects[i], true);
            // Lets the flies appear one after another; with six, the last comes about half a
            // second after the first. Hiding the rest takes no wait.
            co_await engine::Seconds(0.1);
        } else {
            engine::SetShown(insectObjects[i], false);
        }
    }
}

// Counts the flies' own active flags and not the pests, so the number is still rising while
// ShowFlies is at work.
int SubPagePlantingHarvestDetailView::VisibleFlies() const {
    int count = 0;
    for (const auto& fly : insectObjects)
        if (fly && fly->activeSelf()) ++count;
    return count;
}

// Looks at the first child of the rare group and gives null while UpdateUI has put no plant object
// there.
engine::Component* SubPagePlantingHarvestDetailView::RarePlantObject() const {
    if (!plantRareGroup || plantRareGroup->transform()->childCount() == 0) return nullptr;
    auto* child = plantRareGroup->transform()->GetChild(0);
    return child ? child->gameObject()->GetComponent<engine::Component>() : nullptr;
}

// A toast asked for while the window is inactive is dropped, not kept for later.
void SubPagePlantingHarvestDetailView::ShowToast(std::string text) {
    if (isActiveAndEnabled()) toast.ShowToast(*this, std::move(text));
}

// ---- answers

void SubPagePlantingHarvestDetailView::Repaint() {
    // The paint takes its pot from viewModel, so callers have to store the new one before they
    // come here.
    if (isActiveAndEnabled()) {
        StartRoutine(UpdateUI(viewModel));
    } else {
        _routinesPending = true;  // painted when it shows
    }
}

// Picks this window's pot out of the list by its id. When the list does not contain it, the pot
// and the paint stay as they are.
void SubPagePlantingHarvestDetailView::ListenerForPotUpdate(std::vector<std::shared_ptr<PotModel>> pots) {
    if (!viewModel) return;
    for (auto& pot : pots) {
        if (pot && pot->UniqueIDOfPot == viewModel->UniqueIDOfPot) {
            viewModel = pot;
            Repaint();
            return;
        }
    }
}

// The common end of the watering, pest and fertiliser answers: the pot goes into the world's list
// and into this view, then it is painted. UniqueIDOfPot doubles as the list index, so pot 2 lands
// in slot 2. The event name is used for the log line alone.
void SubPagePlantingHarvestDetailView::Accept(std::shared_ptr<PotModel> pot, std::string_view event) {
    if (!pot || !viewModel) return;
    auto* world = GameController::Instance();
    const int32_t index = pot->UniqueIDOfPot;
    // The index comes from the server: one outside the pot slots names no pot, so the answer is dropped.
    if (!world || index < 0 || static_cast<size_t>(index) >= world->ListPotModels.size()) {
        QmDebugger::LogError(std::string(event) + ": pot index " + std::to_string(index) +
                             " is outside the " + std::to_string(world ? world->ListPotModels.size() : 0) +
                             " pot slots; ignored");
        return;
    }
    // Stored in the list before the next line moves from pot, which leaves it empty.
    world->ListPotModels[static_cast<size_t>(index)] = pot;
    viewModel = std::move(pot);
    Repaint();
}

void SubPagePlantingHarvestDetailView::ListenerForPotWatering(std::shared_ptr<PotModel> pot) {
    Accept(std::move(pot), QMGameEvent::POT_WATERING_RESPONSE);
}
void SubPagePlantingHarvestDetailView::ListenerForPotPest(std::shared_ptr<PotModel> pot) {
    Accept(std::move(pot), QMGameEvent::POT_PEST_RESPONSE);
}
void SubPagePlantingHarvestDetailView::ListenerForPotFertilizer(std::shared_ptr<PotModel> pot) {
    Accept(std::move(pot), QMGameEvent::POT_FERTILIZER_RESPONSE);
}
// A refused dose brings no pot along, so there is nothing to repaint and the toast is the whole
// reaction.
void SubPagePlantingHarvestDetailView::ListenerForPotFailFertilizer(engine::rx::Unit) {
    ShowToast(T.unhealthy);
}

// Updates the label alone; OnFertiliser decides by the count kept in GameController.
void SubPagePlantingHarvestDetailView::ListenerUserCountFertilizer(int32_t count) {
    if (textCountFertiliser) textCountFertiliser->SetText(std::to_string(count));
}

// Ends the loading that OnClearPot started and closes the top window. If the cleared pot is the
// one held here, a fresh PotModel with the same index takes its place, without a repaint.
void SubPagePlantingHarvestDetailView::ListenerForPotRemoveDead(int32_t potIndex) {
    LoadingShortTransition::EndLoading();
    Windows::CloseTop();
    if (viewModel && potIndex == viewModel->UniqueIDOfPot) viewModel = std::make_shared<PotModel>(potIndex);
}

// ---- the two holds

void SubPagePlantingHarvestDetailView::OnWateringDown() {
    // Starts a hold that sends one watering request per tick until the pot is full, the touch ends
    // or MaxHoldTicks is used up.
    if (!viewModel) return;
    const int32_t level = viewModel->PotGrowLevel;
    // Tested before the level, so a full pot at level 10 still gets its toast, while one at level
    // 10 that is not full is turned down without a message.
    if (viewModel->PotWaterLevel >= FullWater) {
        isPressingDown = isPressingWatering = false;
        ShowGlobalToast(T.waterFull);
        engine::SetShown(tooltipWateringCan, false);
        wateringPlaying = false;
        return;
    }
    if (level == 10) {
        isPressingDown = isPressingWatering = false;
        engine::SetShown(tooltipWateringCan, false);
        wateringPlaying = false;
        return;
    }
    engine::SetShown(tooltipWateringCan, true);
    isPressingDown = isPressingWatering = true;
    wateringPlaying = true;
    // Emptied first, so no earlier level stays on show when the craft is not found or is still at
    // level 0.
    if (textWaterCanLevel) textWaterCanLevel->SetText("");
    if (gameWorldHomePageView && textWaterCanLevel) {
        for (const auto& craft : gameWorldHomePageView->ListCraftingDatas()) {
            if (craft && craft->CraftingData() &&
                craft->CraftingData()->CraftingEffectType() == ::Craft_CraftEffectType_PLANT_WATER_SPEED) {
                if (craft->CraftingFurnitureCurrentLevel > 0)
                    textWaterCanLevel->SetText(
                        Utils::Format(T.waterCanLevel, craft->CraftingFurnitureCurrentLevel));
                // The first craft with this effect decides, even if its level is 0 and the text
                // stays empty.
                break;
            }
        }
    }
    engine::Ref<SubPagePlantingHarvestDetailView> self(this);
    // Setting the new interval replaces the one before it, so a second press does not leave two
    // timers sending. Each tick reads viewModel afresh and so compares the water level of the
    // latest answer, not the one at the time of the press.
    tweenWatering.Set(
        engine::rx::Interval(WateringTick, true).Take(MaxHoldTicks).Subscribe([self](const long long&) {
            if (!self || !self->viewModel) return;
            if (self->viewModel->PotWaterLevel < FullWater) {
                if (auto* socket = Socket())
                    socket->SendRequestWateringToPotId(self->viewModel->UniqueIDOfPot);
                return;
            }
            // Reached on the first tick after an answer has filled the pot. The timer ends itself
            // here, while the pressing flags stay up until FakeUpdate notices the release.
            ShowGlobalToast(T.wellWatered);
            self->wateringPlaying = false;
            engine::SetShown(self->tooltipWateringCan, false);
            self->tweenWatering.Set(engine::rx::Disposable{});
        }));
}

void SubPagePlantingHarvestDetailView::OnSprayDown() {
    if (!viewModel) return;
    // Either reason refuses the press and resets the spray's state, so no tooltip or playing flag
    // is left over from an earlier hold.
    if (viewModel->PotPestCount <= 0 || viewModel->PotGrowLevel == 10) {
        isPressingDown = isPressingPestSpray = false;
        engine::SetShown(tooltipPest, false);
        sprayPlaying = false;
        // A pot at level 10 that still has pests is refused without a message; the toast is for a
        // pot that has none.
        if (viewModel->PotPestCount <= 0) ShowGlobalToast(T.noPests);
        return;
    }
    isPressingDown = isPressingPestSpray = true;
    sprayPlaying = true;
    engine::SetShown(tooltipPest, true);
    engine::Ref<SubPagePlantingHarvestDetailView> self(this);
    // Built like the watering timer: each tick sends one request while pests are left, and the
    // first tick that finds a count of 0 shows the toast and ends the timer.
    tweenSprayPest.Set(
        engine::rx::Interval(PestTick, true).Take(MaxHoldTicks).Subscribe([self](const long long&) {
            if (!self || !self->viewModel) return;
            if (self->viewModel->PotPestCount > 0) {
                if (auto* socket = Socket()) socket->SendRequestPestToPotId(self->viewModel->UniqueIDOfPot);
                return;
            }
            ShowGlobalToast(T.pestFree);
            engine::SetShown(self->tooltipPest, false);
            self->sprayPlaying = false;
            self->tweenSprayPest.Set(engine::rx::Disposable{});
        }));
}

// Called by FakeUpdate after it has lowered isPressingDown. Setting an empty Disposable ends the
// interval, so no further request goes out.
void SubPagePlantingHarvestDetailView::StopWatering() {
    isPressingWatering = false;
    engine::SetShown(tooltipWateringCan, false);
    wateringPlaying = false;
    tweenWatering.Set(engine::rx::Disposable{});
}

// Touches the spray's flag, tooltip and timer and leaves those of the watering alone.
void SubPagePlantingHarvestDetailView::StopSpraying() {
    isPressingPestSpray = false;
    engine::SetShown(tooltipPest, false);
    sprayPlaying = false;
    tweenSprayPest.Set(engine::rx::Disposable{});
}

// Finds the end of a hold by polling the touch count. The hold goes on while any finger is on the
// screen, even one that has slid off the button, and it may end up to one ReleasePoll interval
// late. The loop has no exit of its own; StartRoutines and OnDestroy stop it.
engine::Routine SubPagePlantingHarvestDetailView::FakeUpdate() {
    for (;;) {
        co_await engine::Seconds(ReleasePoll);
        if (isPressingDown && engine::ui::Input::touchCount() == 0) {
            isPressingDown = false;
            if (isPressingWatering) {
                StopWatering();
            } else if (isPressingPestSpray) {
                StopSpraying();
            }
        }
    }
}

// ---- buttons

void SubPagePlantingHarvestDetailView::OnFertiliser() {
    // The cases go from least to most: a pot at level 10 ignores the press, a paused or dead one
    // answers with a toast, and an empty stock opens the window that says so.
    if (!viewModel) return;
    if (viewModel->PotGrowLevel == 10) return;
    if (viewModel->PotStateEnum == PotStateEnum::PAUSE || viewModel->PotStateEnum == PotStateEnum::DEAD) {
        ShowToast(T.unhealthy);
        return;
    }
    auto* world = GameController::Instance();
    if (!world || world->UserFertilizerCount <= 0) {
        Windows::Open<SubPagePlantingNoMoreFertiliserTransition>();
        return;
    }
    // Nothing is sent yet. The confirmation window receives the observer end of the subject, and
    // when it fires, the subscription made in Bind calls DoseConfirmed.
    Windows::Open<SubPagePlantingFertiliserConfirmTransition>(subJectForClickFertiliser.AsObserver());
}

// Locks the button for FertiliserDoseSeconds, so it cannot open another confirmation meanwhile,
// and sends the request when that time is over. The request goes to the pot that viewModel holds
// then, and a view that is gone by that time sends none.
void SubPagePlantingHarvestDetailView::DoseConfirmed() {
    if (fertiliserButton) fertiliserButton->SetInteractable(false);
    fertiliserPlaying = true;
    engine::Ref<SubPagePlantingHarvestDetailView> self(this);
    engine::rx::Timer(FertiliserDoseSeconds, true)
        .Subscribe([self](const long long&) {
            if (!self) return;
            if (self->fertiliserButton) self->fertiliserButton->SetInteractable(true);
            self->fertiliserPlaying = false;
            if (self->viewModel) {
                if (auto* socket = Socket())
                    socket->SendRequestFertiliserToPotId(self->viewModel->UniqueIDOfPot);
            }
        })
        .AddTo(this);
}

// A mystery plant can be harvested from level 10, others from level 3: at level 5 an ordinary
// plant opens the confirmation and a mystery one gets a toast. The mystery test comes first, so a
// mystery plant at level 2 gets its own message and not the general one.
void SubPagePlantingHarvestDetailView::OnHarvest() {
    if (!viewModel) return;
    const int32_t level = viewModel->PotGrowLevel;
    if (IsMystery() && level < 10) {
        ShowToast(T.mysteryTooYoung);
        return;
    }
    if (level < 3) {
        ShowToast(T.tooYoung);
        return;
    }
    // The same confirmation window serves both actions; the last argument is false for a harvest
    // and true for a sale.
    Windows::Open<SubPagePlantingHarvestConfirmTransition>(viewModel, false);
}

// Level 3 is enough here for a mystery plant too, as the stricter rule is tested in OnHarvest
// alone.
void SubPagePlantingHarvestDetailView::OnSell() {
    if (!viewModel) return;
    if (viewModel->PotGrowLevel < 3) {
        ShowToast(T.tooYoung);
        return;
    }
    Windows::Open<SubPagePlantingHarvestConfirmTransition>(viewModel, true);
}

// Starts the loading before it sends the request. The pot stays as it is until the answer reaches
// ListenerForPotRemoveDead, which ends the loading and closes the window.
void SubPagePlantingHarvestDetailView::OnClearPot() {
    if (!viewModel) return;
    LoadingShortTransition::StartLoading(true);
    if (auto* socket = Socket()) socket->SendRequestClearToPotId(viewModel->UniqueIDOfPot);
}
