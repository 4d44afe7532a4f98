/*
 * Runs the header: the left column of quest, fishing and reward buttons, the home buttons, the
 * camera zoom and the gold and cash tabs. Start measures the screen and subscribes to server
 * events; Bind restores the stored zoom and wires the buttons. Listeners keep the latest quest and
 * fish cast in `_currentQuest` and `_currentFishCast`, which the click handlers and UpdateUIHeader
 * read later. `_leftMenuQueue` holds the left column from top to bottom slot, and
 * ShowLeftMenuButton and HideLeftMenuButton keep it in step with what is on screen.
 */
#include "world/HeaderTopGroupAView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "account/AccountSubPageTransitions.h"
#include "activities/CraftingQuestTransitions.h"
#include "activities/FishingTransitions.h"
#include "characters/AvatarView.h"
#include "characters/FisingReelBehaviour.h"
#include "characters/UserCharacterController.h"
#include "engine/graphics/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Build.h"
#include "foundation/NodeFactory.h"
#include "foundation/QmDebugger.h"
#include "foundation/StoredSettings.h"
#include "homes/HomeSubPageTransitions.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "social/ChatManagerView.h"
#include "tutorial/HeaderSubPageTransitions.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/HavePointHeaderCurrencyViewModel.h"
#include "world/hud/CurrencyView.h"

namespace {
namespace tw = engine::tween;
namespace ui = engine::ui::build;
using Domain::Enums::TutorialState;
using Networks::Factory::EnumHouseType;
using Networks::Factory::EnumRoomType;
namespace Stored = Utilities::StoredSettings;

// Change of the camera's half height per search step. A larger half height shows more of the
// world, so adding zooms out and subtracting zooms in.
constexpr float kZoomStep = 0.05f;
// A new button takes a second to slide into the column; those behind a hidden one close the gap in
// half that time.
constexpr float kShowSeconds = 1.0f;
constexpr float kMoveUpSeconds = 0.5f;

// A quest log with something to show: an id and a quest.
bool HasQuest(const std::shared_ptr<QuestLogModel>& model) {
    return model && model->QuestLog && model->QuestLog->quest_log_id() != 0 && model->QuestLog->has_quest();
}
}  // namespace

// Id 0 means no cast to ListenerFishCastLogUpdate, so the fishing button stays out of the column
// until a real cast arrives.
HeaderTopGroupAView::HeaderTopGroupAView() {
    _currentFishCast.set_fish_cast_id(0);
    _currentFishCast.set_fish_cast_state(::FishCast::NEW);
}

HeaderTopGroupAView::~HeaderTopGroupAView() = default;

CurrencyViewFillAndClickView* HeaderTopGroupAView::GoldView() const {
    return _goldView.Get();
}
CurrencyView* HeaderTopGroupAView::CashView() const {
    return _cashView.Get();
}

void HeaderTopGroupAView::Start() {
    // The screen's shape, whichever way the phone is held: long side over short side.
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    // The floor of 1 on both sides keeps this from dividing by zero. 1080 by 2400 and 2400 by 1080
    // both give about 2.22.
    _screenRatio = std::max(w, h) / std::min(w, h);
    _defaultZoomValue = ScreenDefaultZoom();

    using E = QMGameEvent;
    // These callbacks capture `this` directly, so the subscriptions are kept in `_listeners` and
    // must be dropped in OnDestroy.
    _listeners.push_back(EventCenter::Subscribe<QuestLogModel>(
        E::GAME_QUEST_UPDATE_LOG_RESULT, [this](const QuestLogModel& model) {
            // The model is passed by reference, so a copy of its own is made for `_currentQuest`
            // to keep after the event.
            ListenerQuestLogUpdate(std::make_shared<QuestLogModel>(model));
        }));
    _listeners.push_back(EventCenter::Subscribe<Domain::Tutorial::TutorialCompleteModel>(
        E::GAME_TUTORIAL_UPDATE_LOG_RESULT, [this](const Domain::Tutorial::TutorialCompleteModel& model) {
            ListenerTutorialStateUpdate(model);
        }));
    _listeners.push_back(EventCenter::Subscribe<int32_t>(
        E::GAME_IDLE_COIN_START, [this](const int32_t& seconds) { ListenerIdleCoinStart(seconds); }));
    _listeners.push_back(EventCenter::Subscribe<engine::rx::Unit>(
        E::GAME_IDLE_COIN_END, [this](const engine::rx::Unit&) { ListenerIdleCoinEnd(); }));
    _listeners.push_back(EventCenter::Subscribe<Domain::IdleCoin::IdleCoinReward>(
        E::GAME_IDLE_COIN_REWARD,
        [this](const Domain::IdleCoin::IdleCoinReward& reward) { ListenerIdleCoinReward(reward); }));
    _listeners.push_back(EventCenter::Subscribe<std::pair<int32_t, bool>>(
        E::GAME_HOME_FAVOURITE_RESULT,
        [this](const std::pair<int32_t, bool>& result) { ListenerHomeFavouriteResult(result); }));
    _listeners.push_back(EventCenter::Subscribe<::FishCast>(
        E::GAME_FISHING_FISH_CAST_UPDATE,
        [this](const ::FishCast& cast) { ListenerFishCastLogUpdate(cast); }));
    _listeners.push_back(EventCenter::Subscribe<FishingBuyBaitResult>(
        E::GAME_FISHING_BUY_BAIT_RESULT,
        [this](const FishingBuyBaitResult& result) { ListenerFishingBuyBaitResult(result); }));
}

void HeaderTopGroupAView::OnDestroy() {
    _listeners.clear();
    // The slots are listed by hand; a new subscription member belongs in this list so that it ends
    // with the component.
    for (auto* slot :
         {&_goldSubscription, &_cashSubscription, &_zoomSubscription, &_navigatorSubscription,
          &_tutorialSubscription, &_questSubscription, &_fishingSubscription, &_menuSubscription,
          &_houseEditSubscription, &_favouriteSubscription, &_freeCoinSubscription, &_closeGirlSubscription})
        slot->Dispose();
}

float HeaderTopGroupAView::ScreenDefaultZoom() const {
    // `_ratioForSmallScreenDevice` serves twice: as the limit the screen's ratio is held against,
    // and as the zoom used at or below that limit.
    return _screenRatio > _ratioForSmallScreenDevice ? _ratioForBigScreenDevice : _ratioForSmallScreenDevice;
}

// ---- Binding

void HeaderTopGroupAView::Bind() {
    // If Bind runs before Start the ratio is still 0, and this fills in a default for the zoom
    // calls below. Start works the default out again once it has measured the screen.
    if (_screenRatio == 0) _defaultZoomValue = ScreenDefaultZoom();
    // The default zoom's ratio, rounded half to even as the zoom search compares against it.
    ApplyZoom(_defaultZoomValue);
    // Read while the default zoom is applied and before the stored one replaces it, because
    // SearchZoom counts its steps from this ratio. A ratio of 2.5 becomes 2 and 3.5 becomes 4.
    _defaultRatio =
        _cameraPixelPerfect ? static_cast<int>(std::nearbyint(_cameraPixelPerfect->pixelRatio())) : 0;
    // Index and value belong together: the index says where the next click goes on from, the value
    // is what the camera shows.
    _cameraZoomIndex = Stored::ZoomIndexes.Get();
    _cameraZoomValue = Stored::ZoomValues.GetOr(_defaultZoomValue);
    ApplyZoom(_cameraZoomValue);

    if (auto* world = GameController::Instance(); world && world->CurrencyViewModel) {
        // The callbacks hold a checked reference instead of a raw `this`, since the world's view
        // model may still send values after the header is gone.
        engine::Ref<HeaderTopGroupAView> self(this);
        _goldSubscription.Set(world->CurrencyViewModel->ChangeGoldAsObservable().Subscribe([self](int64_t v) {
            if (!self) return;
            // The tab comes from a node factory and may not exist yet when the first value
            // arrives. The lookup is tried again with each value until it finds the view; until
            // then the values are not shown.
            if (!self->_goldView && self->_goldTabNodeFactory)
                if (auto* tab = self->_goldTabNodeFactory->Instance())
                    self->_goldView = tab->GetComponent<CurrencyViewFillAndClickView>();
            if (self->_goldView) self->_goldView->SetCurrency(v);
        }));
        // Cash follows the same late lookup as gold, with a plain CurrencyView as its tab.
        _cashSubscription.Set(world->CurrencyViewModel->ChangeCashAsObservable().Subscribe([self](int64_t v) {
            if (!self) return;
            if (!self->_cashView && self->_cashTabNodeFactory)
                if (auto* tab = self->_cashTabNodeFactory->Instance())
                    self->_cashView = tab->GetComponent<CurrencyView>();
            if (self->_cashView) self->_cashView->SetCurrency(v);
        }));
    }

    ui::Bind(_buttonMenu, _menuSubscription).OnClick(this, &HeaderTopGroupAView::OnClickMenu);
    ui::Bind(_buttonNavigator, _navigatorSubscription).OnClick(this, &HeaderTopGroupAView::OnClickNavigator);
    ui::Bind(_buttonZoomView, _zoomSubscription).OnClick(this, &HeaderTopGroupAView::OnClickZoom);
    ui::Bind(_buttonHouseEdit, _houseEditSubscription).OnClick(this, &HeaderTopGroupAView::OnClickHouseEdit);
    ui::Bind(_buttonFavourite, _favouriteSubscription).OnClick(this, &HeaderTopGroupAView::OnClickFavourite);
    ui::Bind(_buttonQuest, _questSubscription).OnClick(this, &HeaderTopGroupAView::OnClickQuest);
    ui::Bind(_buttonFishing, _fishingSubscription).OnClick(this, &HeaderTopGroupAView::OnClickFishing);
    // The tutorial button takes its click and does nothing with it.
    ui::Bind(_buttonTutorial, _tutorialSubscription).OnClick(this, [] {});
}

// ---- Buttons

void HeaderTopGroupAView::OnClickMenu() {
    Windows::Open<PageTransitions::SubPage::SubPageGameMenuTransition>();
}

void HeaderTopGroupAView::OnClickNavigator() {
    auto* router = PageRouter::Instance();
    // Only a router that exists can block; without one the window opens.
    if (router && router->IsBlockingNavigator()) return;
    Windows::Open<SubPageNavigatorSelectTransition>();
}

// Returns whether the home's settings are known, and writes `isOwn` only in that case, so callers
// set it beforehand. A missing owner or missing own profile counts as someone else's home.
bool HeaderTopGroupAView::IsOwnHomeSetting(bool& isOwn) const {
    auto* world = GameController::Instance();
    if (!world || !world->HomeSettingResponse) return false;
    const auto& owner = world->HomeSettingResponse->OwnUser();
    isOwn = owner && world->CurrentUserProfile &&
            owner->UserUniqueId() == world->CurrentUserProfile->UserUniqueId();
    return true;
}

void HeaderTopGroupAView::OnClickHouseEdit() {
    auto* world = GameController::Instance();
    // Before the home's settings arrive there is no telling which bag the home edits with.
    if (!world || !world->HomeSettingResponse) {
        QmDebugger::Log("House edit before the home's settings arrived");
        return;
    }
    LoadingShortTransition::StartLoading(true);
    auto* socket = SocketHandler::Instance();
    // A fish house is edited from the fish bag, every other house type from the furniture bag.
    if (world->HomeSettingResponse->HouseType() == EnumHouseType::Fish)
        socket->GetUserFishBag();
    else
        socket->GetUserFurnitureBag();
}

void HeaderTopGroupAView::OnClickFavourite() {
    bool isOwn = false;
    if (!IsOwnHomeSetting(isOwn)) {
        QmDebugger::Log("Favourite before the home's settings arrived");
        return;
    }
    // One's own home cannot be made a favourite. Leaving before the loading screen starts matters,
    // as no request goes out whose answer would end it.
    if (isOwn) return;
    // ListenerHomeFavouriteResult ends this level when the answer arrives.
    LoadingShortTransition::StartLoading(true);
    SocketHandler::Instance()->SendAddHomeToFavouriteList();
}

void HeaderTopGroupAView::OnClickQuest() {
    // A click with no quest behind it takes the button away instead of opening an empty window.
    if (!HasQuest(_currentQuest)) {
        HideLeftMenuButton(_buttonQuest.Get());
        return;
    }
    // During the quest tutorial the button leads to the tutorial forest, whatever state the quest
    // is in.
    if (TutorialController::DoingQuestTutorial()) {
        SocketHandler::Instance()->JoinRoomTypeTutorial(Domain::Enums::TutorialEnv::FOREST_ENV, ::STOP);
        return;
    }
    switch (_currentQuest->QuestLog->quest_log_state()) {
        case ::QuestLog::NEW:
            Windows::Open<SubPageQuestHelpTransition>();
            break;
        // A running quest and one waiting for its reward share the detail window; a new one opens
        // the help window instead.
        case ::QuestLog::ONGOING:
        case ::QuestLog::REWARD:
            Windows::Open<SubPageQuestDetailTransition>();
            break;
        default:
            break;
    }
}

void HeaderTopGroupAView::OnClickFishing() {
    switch (_currentFishCast.fish_cast_state()) {
        case ::FishCast::NEW:
        case ::FishCast::ONGOING:
            Windows::Open<SubPageFishingHelpTransition>();
            break;
        // A finished cast has nothing left to open, so the click just clears the button away.
        case ::FishCast::END:
            HideLeftMenuButton(_buttonFishing.Get());
            break;
        default:
            break;
    }
}

void HeaderTopGroupAView::OnClickFreeCoin() {
    // Lets one reward request be out at a time. ListenerIdleCoinReward clears the flag with the
    // answer, and ResetViews clears it when no answer can come.
    if (_isRequestingReward) return;
    HideLeftMenuButton(_buttonClickFreeCoin.Get());
    _isRequestingReward = true;
    SocketHandler::Instance()->RequestIdleCoinReward();
}

// ---- Zoom

void HeaderTopGroupAView::ApplyZoom(float value) {
    // Without a camera this does nothing, though callers still keep their zoom value.
    if (!_cameraPixelPerfect) return;
    _cameraPixelPerfect->targetHalfHeight = value;
    const float size = _cameraPixelPerfect->Adjust();
    // The environment's depth follows the size that Adjust returned. At `_cameraSizeDefault` the
    // factor is 1 and the depth is its default; a size half a unit larger halves the depth, and a
    // full unit larger brings it to 0.
    if (_cameraEnvironment)
        _cameraEnvironment->transform()->SetLocalPosition(
            {0, 0, _cameraEnvironmentZDefault * (_cameraSizeDefault + 1 - size)});
}

void HeaderTopGroupAView::SaveZoom() const {
    // The zoom inside furniture is temporary, so clicks on the zoom button there leave the stored
    // pair untouched as well.
    if (_isHomeInFurniture) return;
    Stored::ZoomIndexes.Set(_cameraZoomIndex);
    Stored::ZoomValues.Set(_cameraZoomValue);
}

// Moves the half height by 0.05 at a time until the camera's pixel ratio, rounded up, is the
// default ratio plus `next`. With a default ratio of 3, going from step 0 to step 2 shrinks the
// half height until the rounded ratio is 5. The caller sets `_cameraZoomIndex` beforehand; this
// changes it only when the search fails.
void HeaderTopGroupAView::SearchZoom(int current, int next, bool save) {
    const float increment = current > next ? kZoomStep : -kZoomStep;
    for (;;) {
        _cameraZoomValue += increment;
        ApplyZoom(_cameraZoomValue);
        // Ends a search that finds no match. Once the value leaves the range between 0 and 10,
        // index and value both return to the default, so the two still agree. Without a camera the
        // ratio reads 0, and a target other than 0 ends here.
        if (_cameraZoomValue <= 0 || _cameraZoomValue >= 10) {
            _cameraZoomIndex = 0;
            _cameraZoomValue = _defaultZoomValue;
            ApplyZoom(_cameraZoomValue);
            if (save) SaveZoom();
            return;
        }
        const float ratio = _cameraPixelPerfect ? _cameraPixelPerfect->pixelRatio() : 0;
        // Because of the rounding up, zooming in stops as soon as the ratio passes the whole
        // number below the target: for a target of 5, a ratio of 4.02 is enough.
        if (static_cast<int>(std::ceil(ratio)) == _defaultRatio + next) {
            if (save) SaveZoom();
            return;
        }
    }
}

void HeaderTopGroupAView::OnClickZoom() {
    const int steps = static_cast<int>(_cameraZoomRatioSteps.size());
    // The index was read from stored settings and may not fit the step list, so one out of range
    // starts over at 0. The list itself must have at least one entry, for the lookup and the
    // modulo below.
    if (_cameraZoomIndex < 0 || _cameraZoomIndex >= steps) _cameraZoomIndex = 0;
    const int current = _cameraZoomRatioSteps[_cameraZoomIndex];
    // Wraps around: with three steps, a click at index 2 goes back to index 0.
    _cameraZoomIndex = (_cameraZoomIndex + 1) % steps;
    const int next = _cameraZoomRatioSteps[_cameraZoomIndex];
    // Step 0 is the default zoom and is set outright, without a search. This also drops the
    // rounding error that repeated steps of 0.05 build up.
    if (next == 0) {
        _cameraZoomValue = _defaultZoomValue;
        ApplyZoom(_cameraZoomValue);
        SaveZoom();
        return;
    }
    SearchZoom(current, next, true);
}

// ---- Rooms and the controls

void HeaderTopGroupAView::JoinEnv(EnumRoomType roomType, bool isOwn, bool isHomeInFurniture) {
    _isHomeInFurniture = isHomeInFurniture;
    // The zoom button stays away during either tutorial.
    engine::SetShown(_buttonZoomView.Get(),
                     !TutorialController::DoingTutorial() && !TutorialController::DoingQuestTutorial());
    if (isHomeInFurniture) {
        // Inside furniture the room is small: two steps in, never stored.
        _cameraZoomValue = ScreenDefaultZoom();
        ApplyZoom(_cameraZoomValue);
        // The index is set by hand so that the next zoom click goes on from step 2. The search
        // starts from step 0 because the default zoom was just applied.
        _cameraZoomIndex = 2;
        SearchZoom(0, 2, false);
    }
    if (roomType != EnumRoomType::Home) {
        // UpdateUIHeader shows the edit button from this flag, so it must be cleared on leaving a
        // home.
        _isOwnInHome = false;
        engine::SetShown(_buttonHouseEdit.Get(), false);
        engine::SetShown(_buttonFavourite.Get(), false);
        return;
    }
    // The edit button waits for the tutorial to be done, but ownership is noted below either way;
    // UpdateUIHeader can then show the button once the tutorial ends.
    if (_isDoneRequestTutorial) engine::SetShown(_buttonHouseEdit.Get(), isOwn);
    _isOwnInHome = isOwn;
}

void HeaderTopGroupAView::UpdateUIHeader(bool isShow) {
    ChatManagerView* chat = Chat();
    if (isShow) {
        engine::SetShown(_buttonMenu.Get(), true);
        engine::SetShown(_buttonNavigator.Get(), true);
        engine::SetShown(_buttonZoomView.Get(), true);
        engine::SetShown(_buttonHouseEdit.Get(), _isOwnInHome);
        if (chat) {
            engine::SetShown(chat->ButtonPrivateMessage.Get(), true);
            engine::SetShown(chat->ButtonSnapshot.Get(), true);
        }
        // Runs the listeners again on the kept quest and cast, since they decide whether each
        // button shows and with which picture. A button whose quest or cast has nothing to show
        // therefore stays hidden.
        ListenerFishCastLogUpdate(_currentFishCast);
        if (_currentQuest) ListenerQuestLogUpdate(_currentQuest);
        return;
    }
    engine::SetShown(_buttonZoomView.Get(), false);
    engine::SetShown(_buttonNavigator.Get(), false);
    engine::SetShown(_buttonHouseEdit.Get(), false);
    engine::SetShown(_buttonMenu.Get(), false);
    if (chat) {
        engine::SetShown(chat->ButtonPrivateMessage.Get(), false);
        engine::SetShown(chat->ButtonSnapshot.Get(), false);
    }
    // Takes the buttons out of the column but keeps the quest and cast, from which the showing
    // branch brings them back.
    HideLeftMenuButton(_buttonFishing.Get());
    HideLeftMenuButton(_buttonQuest.Get());
}

void HeaderTopGroupAView::SetCurrentTutorialLog(bool isDoneBasicTutorial, bool isDoneQuestTutorial,
                                                bool /*isDoneFishTutorial*/) {
    // Two flags take the same value; this one is what JoinEnv and the header update below go by.
    _isDoneRequestTutorial = isDoneBasicTutorial;
    _isDoneQuestTutorial = isDoneQuestTutorial;
    _isDoneBasicTutorial = isDoneBasicTutorial;
    if (auto* tutorial = TutorialController::Instance()) {
        // A test step other than NONE wins over the step kept in the stored settings.
        tutorial->StoredTutorialState = _tutorialBeginStepTest != TutorialState::NONE
                                            ? _tutorialBeginStepTest
                                            : static_cast<TutorialState>(Stored::TutorialBasicState.Get());
    }
    // Until the basic tutorial is done this hides the header's controls, and afterwards it shows
    // them.
    UpdateUIHeader(_isDoneRequestTutorial);
}

void HeaderTopGroupAView::ListenerQuestLogUpdate(std::shared_ptr<QuestLogModel> questLog) {
    // Kept before the tutorial check, so a quest that arrives during the tutorial is not lost and
    // can be shown by a later UpdateUIHeader.
    _currentQuest = std::move(questLog);
    if (TutorialController::DoingTutorial()) return;
    if (_buttonQuest) _buttonQuest->SetInteractable(true);
    if (!HasQuest(_currentQuest)) {
        // The animation goes back to normal first, while the button is still active.
        PlayState(_buttonQuestAnimator.Get(), QUEST_ANIMATION_NORMAL);
        HideLeftMenuButton(_buttonQuest.Get());
        return;
    }
    // Points at one of the three member sprites. An unknown state returns from the switch, so the
    // pointer is set wherever it is read below.
    const std::shared_ptr<engine::Sprite>* sprite = nullptr;
    std::string_view state;
    switch (_currentQuest->QuestLog->quest_log_state()) {
        case ::QuestLog::NEW:
            sprite = &_buttonQuestStatusNew;
            state = QUEST_ANIMATION_NEW;
            break;
        case ::QuestLog::ONGOING:
            sprite = &_buttonQuestStatusOngoing;
            state = QUEST_ANIMATION_NORMAL;
            break;
        case ::QuestLog::REWARD:
            sprite = &_buttonQuestStatusComplete;
            state = QUEST_ANIMATION_PLAY;
            break;
        default:
            return;
    }
    // The button is activated before its animation is started.
    ShowLeftMenuButton(_buttonQuest.Get());
    SetSprite(_buttonQuest.Get(), *sprite);
    PlayState(_buttonQuestAnimator.Get(), state);
}

void HeaderTopGroupAView::ListenerFishCastLogUpdate(std::optional<::FishCast> fishCast) {
    if (fishCast) {
        _currentFishCast = *fishCast;
    } else {
        // No cast at all is stored as an empty one, which takes the hiding path below.
        _currentFishCast = ::FishCast();
    }
    // A cast without an id, or one that arrives during the tutorial, skips the switch and is
    // hidden. It has been stored by then, so it can be shown later.
    if (_currentFishCast.fish_cast_id() != 0 && !TutorialController::DoingTutorial()) {
        switch (_currentFishCast.fish_cast_state()) {
            case ::FishCast::NEW:
                ShowLeftMenuButton(_buttonFishing.Get());
                SetSprite(_buttonFishing.Get(), _buttonFishingStatusNew);
                PlayState(_buttonFishingAnimator.Get(), QUEST_ANIMATION_NEW);
                return;
            case ::FishCast::ONGOING:
                ShowLeftMenuButton(_buttonFishing.Get());
                SetSprite(_buttonFishing.Get(), _buttonFishingStatusOngoing);
                PlayState(_buttonFishingAnimator.Get(), QUEST_ANIMATION_NORMAL);
                return;
            case ::FishCast::END:
                break;
            // A state not known here leaves the button as it is.
            default:
                return;
        }
    }
    // Reached with no cast, during the tutorial and for a finished cast. Picture and animation are
    // put back to their resting look before the button goes, so it does not return with an old
    // one.
    SetSprite(_buttonFishing.Get(), _buttonFishingStatusOngoing);
    PlayState(_buttonFishingAnimator.Get(), QUEST_ANIMATION_NORMAL);
    HideLeftMenuButton(_buttonFishing.Get());
}

void HeaderTopGroupAView::SetMenuToDefault() {
    engine::SetShown(_buttonHouseEdit.Get(), false);
    engine::SetShown(_buttonFavourite.Get(), false);
}

void HeaderTopGroupAView::ResetViews() {
    // Clears what belongs to the old session: the reward buttons, the home buttons and the gold
    // tab's own state.
    HideLeftMenuButton(_buttonClickFreeCoin.Get());
    HideLeftMenuButton(_buttonFreeReward.Get());
    engine::SetShown(_buttonHouseEdit.Get(), false);
    engine::SetShown(_buttonFavourite.Get(), false);
    if (_goldView) _goldView->ResetViews();
    // A restart drops the connection the reward request went out on, so its answer never comes.
    _isRequestingReward = false;
}

void HeaderTopGroupAView::HideButtonTutorial() {
    HideLeftMenuButton(_buttonTutorial.Get());
}

void HeaderTopGroupAView::HideButtonQuest() {
    // Clicks are switched off as well; the next quest update outside the tutorial switches them on
    // again.
    if (_buttonQuest) _buttonQuest->SetInteractable(false);
    HideLeftMenuButton(_buttonQuest.Get());
}

engine::Vector3 HeaderTopGroupAView::GetGoldTabWorldPosition() const {
    // Falls back from the tab's view to its factory and then to the header itself, so the caller
    // gets a usable position even before the tab exists.
    if (_goldView) return _goldView->transform()->position();
    if (_goldTabNodeFactory) return _goldTabNodeFactory->transform()->position();
    return transform()->position();
}

// ---- The left column

void HeaderTopGroupAView::ShowLeftMenuButton(engine::ui::Button* button) {
    if (!button) return;
    engine::GameObject* object = button->gameObject();
    // Buttons are told apart by object name, so names in the column must differ. One already in
    // the column keeps its place and its running slide.
    for (const auto& entry : _leftMenuQueue)
        if (entry && entry->Name() == object->Name()) return;
    object->SetActive(true);
    // The next free slot is the queue's length before this button joins. With four positions, the
    // fourth and fifth buttons both get index 3. The position list must not be empty, since its
    // size minus one would wrap around.
    const size_t slot = std::min(_leftMenuQueue.size(), _positionButtons.size() - 1);
    // Ends an earlier slide, which would otherwise pull the button towards its old place at the
    // same time.
    tw::KillTweensOf(object->transform());
    tw::MoveLocal(object->transform(), _positionButtons[slot], kShowSeconds).SetEase(tw::Ease::OutExpo);
    _leftMenuQueue.emplace_back(object);
}

void HeaderTopGroupAView::HideLeftMenuButton(engine::ui::Button* button) {
    // Runs even for a null button. Dropping destroyed entries here is what lets the search below
    // use each entry without a check. A button inactive through its parent is dropped too.
    std::erase_if(_leftMenuQueue, [](const engine::Ref<engine::GameObject>& entry) {
        return !entry || !entry->activeInHierarchy();
    });
    if (!button) return;
    engine::GameObject* object = button->gameObject();
    auto found = std::find_if(_leftMenuQueue.begin(), _leftMenuQueue.end(),
                              [object](const auto& entry) { return entry->Name() == object->Name(); });
    if (found == _leftMenuQueue.end()) return;
    // Kept apart from the queue entry, as the object is still needed while the rest moves up.
    engine::GameObject* hidden = found->Get();
    hidden->SetActive(false);
    const auto index = static_cast<size_t>(found - _leftMenuQueue.begin());
    // Moves the buttons behind the hidden one up by one slot. Hiding the first of three sends the
    // second to slot 0 and the third to slot 1. The limit matters when the column holds more
    // buttons than positions.
    for (size_t k = index + 1; k < _leftMenuQueue.size(); ++k) {
        engine::Transform* below = _leftMenuQueue[k]->transform();
        tw::KillTweensOf(below);
        tw::MoveLocal(below, _positionButtons[std::min(k - 1, _positionButtons.size() - 1)], kMoveUpSeconds)
            .SetEase(tw::Ease::Linear);
    }
    tw::KillTweensOf(hidden->transform());
    // The next showing slides in from here, so a slide still running had to be ended first.
    hidden->transform()->SetLocalPosition(_hideButtonPosition);
    // Comes last because the index and the moves above rely on the entry still being in the queue.
    _leftMenuQueue.erase(found);
}

// ---- Events

void HeaderTopGroupAView::ListenerTutorialStateUpdate(const Domain::Tutorial::TutorialCompleteModel& model) {
    auto* tutorial = TutorialController::Instance();
    // The step reached decides which ending is played: from T0_2_FOREST_TapNPCIcon on, the girl's
    // closing words; before it, the basic tutorial's reward window. Both also need the basic
    // tutorial marked done in the answer.
    const auto step = tutorial ? static_cast<int32_t>(tutorial->CurrentTutorialState()) : 0;
    if (step >= static_cast<int32_t>(TutorialState::T0_2_FOREST_TapNPCIcon) && model.UserTutorialBasic) {
        // The quest tutorial dressed the avatar for the fight; it wears its own look again.
        if (auto* world = GameController::Instance()) {
            if (auto* own = world->UserCharacterController.Get(); own && own->AvatarView)
                own->AvatarView->UpdateAvatarItemWhenDoingTutorial();
        }
        if (auto girl = Windows::Open<SubPageRedHoodedGirlTransition>(true)) {
            engine::Ref<HeaderTopGroupAView> self(this);
            _closeGirlSubscription.Set(girl->CloseAsObservable().Subscribe([self](PopupTransition::Event) {
                if (!self) return;
                // The watch ends with the first close; disposing it here would end the call under way.
                auto* socket = SocketHandler::Instance();
                // Closing the window sends the player to the forest room, and a quest still new is
                // moved on to ongoing. The quest is read at closing time, so an update that came
                // while the window was open counts.
                socket->JoinRoomTypeEnv(THE_FOREST_ENV_MOB_LV_1_UNIQUE_ID, false, ::STOP);
                const auto& quest = self->_currentQuest;
                if (quest && quest->QuestLog && quest->QuestLog->quest_log_state() == ::QuestLog::NEW)
                    socket->QuestLogStateChange(::QuestLog::ONGOING);
                // The tutorial is complete once the player has read the girl's last words.
                TutorialController::LogCompleteTutorialEvent("QuestTutorial",
                                                             "T0_14_FOREST_ShowRichManCompleteQuest");
            }));
        }
    } else if (step < static_cast<int32_t>(TutorialState::T0_2_FOREST_TapNPCIcon) &&
               model.UserTutorialBasic) {
        // The step is moved on before the reward window opens, so the window already meets the new
        // state.
        if (tutorial) tutorial->SetCurrentTutorialState(TutorialState::T30_HOME_CompleteRewardTutorial);
        Windows::Open<SubPageTutorialDetailRewardTransition>(model.CoinAmount,
                                                             static_cast<int64_t>(model.UserCoin));
    }
    // Runs whichever branch was taken, so the flags and the header follow the answer even when no
    // window opened.
    SetCurrentTutorialLog(model.UserTutorialBasic, model.UserTutorialQuest, false);
}

void HeaderTopGroupAView::ListenerIdleCoinStart(int32_t /*seconds*/) {
    // The reward is not ready while the idle time runs; the length of that time is not used here.
    HideLeftMenuButton(_buttonClickFreeCoin.Get());
}

void HeaderTopGroupAView::ListenerIdleCoinEnd() {
    ShowLeftMenuButton(_buttonClickFreeCoin.Get());
    // The click is bound here and not in Bind, each time an idle period ends, using the same
    // subscription slot.
    ui::Bind(_buttonClickFreeCoin, _freeCoinSubscription)
        .OnClick(this, &HeaderTopGroupAView::OnClickFreeCoin);
}

void HeaderTopGroupAView::ListenerIdleCoinReward(const Domain::IdleCoin::IdleCoinReward& reward) {
    Windows::Open<SubPageIdleCoinRewardTransition>(reward);
    // The server sends the new total, so it is set and not added. The gold tab follows through the
    // world's currency view model.
    if (auto* world = GameController::Instance()) world->GoldValue.SetValue(reward.UserCoin);
    // Allows the next request once another idle period has ended.
    _isRequestingReward = false;
    HideLeftMenuButton(_buttonClickFreeCoin.Get());
}

void HeaderTopGroupAView::ListenerHomeFavouriteResult(const std::pair<int32_t, bool>& result) {
    // Ends the level that OnClickFavourite started, ahead of the checks, so the early return below
    // cannot leave it open.
    LoadingShortTransition::EndLoading();
    bool isOwn = false;
    // Without the home's settings there is no telling whose home it is: the button stays hidden.
    if (!IsOwnHomeSetting(isOwn) || isOwn) {
        if (_buttonFavourite) _buttonFavourite->SetInteractable(false);
        engine::SetShown(_buttonFavourite.Get(), false);
        return;
    }
    engine::SetShown(_buttonFavourite.Get(), true);
    if (_buttonFavourite) _buttonFavourite->SetInteractable(true);
    if (_imageButtonFavourite) {
        const auto& sprite = result.second ? _spriteFavouriteSelect : _spriteFavouriteUnSelect;
        if (sprite) _imageButtonFavourite->SetSprite(sprite);
    }
    // 99 is shown as it is; from 100 on the text is 99+.
    if (_textFavouriteCount)
        _textFavouriteCount->SetText(result.first >= 100 ? std::string("99+") : std::to_string(result.first));
}

void HeaderTopGroupAView::ListenerFishingBuyBaitResult(const FishingBuyBaitResult& result) {
    // A failed purchase leaves the button and the current cast as they were.
    if (result.Error != Networks::Factory::ErrorType::None) return;
    if (_buttonFishing) _buttonFishing->SetInteractable(true);
    // The cast in the result takes the same path as a cast update from the server, so the button's
    // look is decided in one place.
    ListenerFishCastLogUpdate(result.FishCast);
}

// ---- Small helpers

void HeaderTopGroupAView::SetSprite(engine::ui::Button* button,
                                    const std::shared_ptr<engine::Sprite>& sprite) {
    // Without a sprite the button keeps its present picture.
    if (!button || !sprite) return;
    if (auto* image = button->GetComponent<engine::ui::Image>()) image->SetSprite(sprite);
}

void HeaderTopGroupAView::PlayState(engine::Animator* animator, std::string_view state) {
    // An animator with no controller has no states to play, so it is passed over.
    if (animator && animator->runtimeAnimatorController()) animator->Play(state);
}

ChatManagerView* HeaderTopGroupAView::Chat() const {
    // The header's own reference comes first, then the world's; the result is null when neither is
    // there, which UpdateUIHeader checks for.
    if (_chatManagerView) return _chatManagerView.Get();
    auto* world = GameController::Instance();
    return world ? world->ChatManagerView.Get() : nullptr;
}
