/*
 * Carries out page changes as routines. DoTransition finds a description through the cache and
 * starts Transition, which awaits TransitionRoutine and cleans up if that ends with an error. The
 * next page is static and shared, so overlapping changes read the latest request after their
 * waits. Awake hooks the short overlay to a watchdog whose pop-up answer leads to RestartGame, and
 * that stops the running routines before it forces the download page.
 */
#include "shell/navigation/PageRouter.h"

#include <exception>

#include "characters/ImageHelpers.h"
#include "characters/UserCharacterController.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/QmDebugger.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/SoundPlayer.h"
#include "foundation/TransformExtension.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/SpriteCache.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/SceneDirector.h"
#include "world/GameController.h"

const std::vector<std::string_view>& PageRouter::WorldPageNames() {
    static const std::vector<std::string_view> names = {
        "GameWorldShopPageTransition",
        "GameWorldHomePageTransition",
        "GameWorldLongMyHomePageTransition",
        "GameWorldTheForestPageTransition",
        "GameWorldTheGreatOceantPageTransition",
        "GameWorldTheFishermanWharfPageTransition",
        "GameWorldTheForestLV_1PageTransition",
        "GameWorldTheForestLV_2PageTransition",
        "GameWorldTheForestLV_3PageTransition",
        "GameWorldTheForestLV_4PageTransition",
        "GameWorldTheForestLV_5PageTransition",
        "GameWorldTheForestLV_6PageTransition",
        "GameWorldTheForestLV_7PageTransition",
        "GameWorldTheForestLV_8PageTransition",
        "GameWorldTheForestLV_9PageTransition",
        "GameWorldTheForestLV_10PageTransition",
        "GameWorldTheForestLV_BOSSPageTransition",
        "GameWorldTheGreatOcean0001PageTransition",
        "GameWorldTheGreatOcean0002PageTransition",
        "GameWorldTheGreatOcean0003PageTransition",
        "GameWorldTutorialShopPageTransition",
        "GameWorldTutorialTheForestPageTransition",
        "GameWorldTutorialTheForestLV_1PageTransition",
        "GameWorldMyHomePageTransition",
    };
    return names;
}

void PageRouter::Awake() {
    // When this check fails nothing below runs, so the overlay's static hooks stay as they are.
    if (!CheckInstance()) return;
    if (_loadingShort) LoadingShortTransition::Use(_loadingShort);
    // The hooks are static and can be called after this router is destroyed, so they hold a
    // reference that can turn empty instead of a bare pointer.
    engine::Ref<PageRouter> self = this;
    LoadingShortTransition::OnLevelOpened = [self] {
        if (self) self->StartRoutineForCheckShortLoading();
    };
    LoadingShortTransition::OnHidden = [self] {
        if (self) self->StopRoutineForCheckBecauseLoadingClosed();
    };

    // A page missing from the folder is left out; asking for it later finds nothing.
    _transitions.clear();
    for (auto name : WorldPageNames()) GetTransition(name);

    auto* sound = Sound::SoundPlayer::Instance();
    sound->PlayRandomBgm(Sound::MusicIndex::PUBLIC_ROOM);
    if (Utilities::RuntimeUtils::GetMusicStatus()) {
        sound->UnPauseBgm();
    } else {
        sound->PauseBgm();
    }
    // The setting says whether sound is on and the call takes whether it is muted, hence the
    // negation.
    sound->SetSeMute(!Utilities::RuntimeUtils::GetSoundStatus());
    GameController::Instance()->IsShowFacebookPic.SetValue(
        Utilities::RuntimeUtils::GetFacebookProfilePhotoStatus());
}

void PageRouter::Start() {
    // A scene that loads with the flag set keeps its state and skips the restart.
    // TransitionRoutine clears the flag once a page change has gone through, so the skip does not
    // carry over to a later router.
    if (!SceneDirector::NoNeedRestartGame) RestartGame();
}

void PageRouter::OnDestroy() {
    _watchdogQuestion.Dispose();
    if (_currentPageTransition) _currentPageTransition->DestroyPageInstance();
    SpriteCache::Instance().Clear();
    // The hooks are cleared only while the current overlay is still this router's own. If another
    // router has already put its overlay in place, its hooks must survive this destruction.
    if (_loadingShort && LoadingShortTransition::Current() == _loadingShort.get()) {
        LoadingShortTransition::OnLevelOpened = nullptr;
        LoadingShortTransition::OnHidden = nullptr;
        LoadingShortTransition::Use(nullptr);
    }
}

std::shared_ptr<PageTransition> PageRouter::GetTransition(std::string_view name) {
    return TransitionLoader::GetTransition<PageTransition>(
        &_transitions, TransitionLoader::PathOf(_pageTransitionResourcePath, name),
        [name](const PageTransition& entry) { return entry.AssetName() == name; });
}

void PageRouter::DoTransition(std::string_view name, bool isForce) {
    StartTransition(GetTransition(name), isForce);
}

void PageRouter::StartTransition(std::shared_ptr<PageTransition> pageTransition, bool isForce) {
    // A name that finds no description arrives here as null and starts nothing.
    if (pageTransition) StartRoutine(Transition(std::move(pageTransition), isForce));
}

std::shared_ptr<PageTransition> PageRouter::GetPageTransition(std::string_view pageTransitionString) const {
    for (const auto& entry : _transitions) {
        if (entry->AssetName() == pageTransitionString) return entry;
    }
    return nullptr;
}

std::shared_ptr<PageTransition> PageRouter::GetPageTransition(int64_t pageId) const {
    for (const auto& entry : _transitions) {
        if (entry->PageId() == pageId) return entry;
    }
    return nullptr;
}

engine::Routine PageRouter::Transition(std::shared_ptr<PageTransition> pageTransition, bool isForce) {
    engine::Ref<PageRouter> self = this;
    // The awaited routine hands its error back as a value, so a failure continues on the next line
    // instead of unwinding this routine.
    const std::exception_ptr error = co_await TransitionRoutine(std::move(pageTransition), isForce);
    // The scheduler has reported the error; what is left is to let the player out of the half-made page.
    if (error && self) EndPageChangeAfterError();
}

// The error can come from any step, so everything a change may have taken is released without
// asking which step was reached. Without the flag resets, the router would go on reporting a
// change in progress.
void PageRouter::EndPageChangeAfterError() {
    LoadingLongTransition::EndLoading();
    LoadingShortTransition::EndLoading();
    _isTransiting.SetValue(false);
    _isBlockingNavigator = false;
    EventCenter::Broadcast(QMGameEvent::GAME_ERROR, LOADING_ERROR_POPUP_ID);
}

engine::Routine PageRouter::TransitionRoutine(std::shared_ptr<PageTransition> pageTransition, bool isForce) {
    if (!pageTransition) co_return;
    // A change may run on another component than the router, so it checks the router after every wait.
    engine::Ref<PageRouter> self = this;
    _nextPageTransition = pageTransition;
    // A request for the page already current ends here, before any overlay opens or the old view
    // is touched. With isForce the page is torn down and built again, even when it is the same
    // one.
    if (!isForce && _currentPageTransition &&
        _currentPageTransition->AssetName() == pageTransition->AssetName())
        co_return;

    // From here on the page is the shared next one: a later change overrides an earlier one still running.
    _isTransiting.SetValue(true);
    // At most one overlay is opened, and the long one wins if a page has both flags. If no long
    // overlay can be picked, the change runs without one.
    if (_nextPageTransition->IsLongVersionLoading()) {
        if (auto* asset = LoadingLongTransition::GetLoadingLongByRandom(_loadingLongs))
            LoadingLongTransition::StartLoading(*asset);
    } else if (_nextPageTransition->IsShortVersionLoading()) {
        LoadingShortTransition::StartLoading(false);
    }

    // The old view goes before the unload below, so that assets only it was using can be released
    // with the rest.
    if (_currentPageTransition) _currentPageTransition->DestroyPageInstance();
    _currentPageTransition = _nextPageTransition;
    ImageHelpers::Clear();

    co_await engine::Resources::UnloadUnusedAssets();
    if (!self) co_return;
    // The shared next page is read again after the wait, so a change requested meanwhile decides
    // what is loaded here.
    co_await DelayedLoadASync(_nextPageTransition);
    if (!self) co_return;
    co_await _nextPageTransition->LoadImage();
    if (!self) co_return;

    auto* world = GameController::Instance();
    if (pageTransition->PageId() != -2) world->Bind();
    world->ResetCanvasOrder();
    // InstantiatePage leaves earlier instances alone, so the children are cleared first. This also
    // removes a view that an overlapping change has put under the router.
    TransformExtension::DestroyChildren(transform());
    _nextPageTransition->InstantiatePage(transform());
    // Destroyed objects last until the end of the frame. After this wait the old children are gone
    // and the new view can be bound.
    co_await engine::NextFrame();
    if (!self) co_return;

    _nextPageTransition->BindLoadedModels();
    co_await engine::NextFrame();
    if (!self) co_return;

    if (auto* view = _nextPageTransition->PageInstance()) ConnectOwnAvatar(*view);
    // A page with the long overlay keeps it for five more seconds after its view is bound.
    if (_nextPageTransition->IsLongVersionLoading()) {
        co_await engine::Seconds(5);
        if (!self) co_return;
    }

    // Both, whichever was opened: the short level pairs with the one the caller may have opened.
    LoadingLongTransition::EndLoading();
    LoadingShortTransition::EndLoading();
    _isTransiting.SetValue(false);
    // The flag has done its work once a page is up. The next router to start will restart the game
    // unless the flag is set again.
    SceneDirector::NoNeedRestartGame = false;
    // The transiting flag is already false here, so this second flag alone covers the second that
    // follows.
    _isBlockingNavigator = true;
    co_await engine::Seconds(1);
    if (!self) co_return;
    _isBlockingNavigator = false;
}

// Drives the page's loading by hand so that a physics step can be put before each of its steps. A
// load with three waits takes four physics steps: three that each reach a wait, and one that finds
// the end.
engine::Routine PageRouter::DelayedLoadASync(std::shared_ptr<PageTransition> page) {
    // One step of the page's own loading per physics step, so no frame carries it all.
    engine::RoutineStepper stepper(page->LoadAsync());
    while (true) {
        co_await engine::FixedStep();
        if (!stepper.MoveNext()) break;
        // Whatever the page's step asked to wait for is honoured before the next physics step is
        // awaited.
        co_await stepper.Current();
    }
    // A failed load ends only the page's own routine; the change goes on with what it has.
    if (auto error = stepper.Error()) engine::LogError(engine::DescribeError(error));
}

// Makes the avatar found in the new view the player's own and points the camera at it. A view
// without an avatar returns early and leaves the world's avatar and the camera's target unchanged.
void PageRouter::ConnectOwnAvatar(engine::GameObject& view) {
    auto* avatar = view.GetComponentInChildren<UserCharacterController>();
    if (!avatar) return;
    auto* world = GameController::Instance();
    world->UserCharacterController = avatar;

    // Without an avatar view model the look stays at its defaults, and the name bubble is still
    // set up with it.
    Domain::Avatar::Avatar look;
    if (world->AvatarViewModel) {
        look.AvatarSkin = world->AvatarViewModel->AvatarSkin();
        look.AvatarItems = world->AvatarViewModel->AvatarItemList();
    }
    Domain::UserProfile::User user{world->CurrentUserProfile, std::move(look), std::nullopt, {}, {}, {}};
    const auto& profile = world->CurrentUserProfile;
    // A missing profile or missing combat data counts as alive.
    const bool isDead = profile && profile->CombatDataModel && profile->CombatDataModel->IsDead();
    if (avatar->CharacterBubbleController)
        avatar->CharacterBubbleController->SetUsernameAndAvatar(avatar->AvatarTransform.Get(),
                                                                std::move(user), isDead);
    if (avatar->CameraRenderObject) avatar->CameraRenderObject->SetActive(false);
    if (_regionCamera) {
        _regionCamera->regionHandler = view.GetComponentInChildren<RegionHandler>();
        _regionCamera->objectToFollow = avatar->gameObject();
    }
}

// The order matters: StopTransition stops all routines on this router, so it has to run before
// RestartGameCore starts the change to the download page, which it would otherwise cancel.
void PageRouter::RestartGame() {
    auto* world = GameController::Instance();
    world->ResetViews();
    // The whole overlay goes, whatever levels and hold were open when the game broke.
    if (auto* overlay = LoadingShortTransition::Current()) {
        overlay->ResetLoadingSetting();
        overlay->Destroy();
    }
    world->EnvironmentFurnitureList.clear();
    world->IsInitEnvHome = false;
    StopTransition();
    if (auto* popups = PopupController::Instance()) popups->CloseAllImmediately();
    // A failed disconnect is only logged, so the restart still reaches the download page.
    try {
        SocketHandler::Instance()->DisconnectServer();
    } catch (...) {
        QmDebugger::LogWarning("Error for disconnect sevrer side because : " +
                               engine::DescribeError(std::current_exception()));
    }
    RestartGameCore();
}

void PageRouter::RestartGameCore() {
    GameController::Instance()->IsDownloadAssetComplete = false;
    // Forced, because the game can break while the download page is already current, and an
    // unforced request would then end at once.
    DoTransition(DownloadPage, true);
}

void PageRouter::TransitionToTitlePage() {
    LoadingShortTransition::EndLoading();
    if (auto* popups = PopupController::Instance()) popups->CloseAllImmediately();
    GameController::Instance()->DownloadComplete();
    // Not forced, so nothing is rebuilt if the title page is already current.
    DoTransition(LoginPage, false);
}

void PageRouter::StopTransition() {
    // This stops the watchdog along with the page changes, which is why its handle is emptied
    // next.
    StopAllRoutines();
    _routineForShowError = {};
    // A page caught in the middle of loading gets its view now and becomes current, so a later
    // change finds it there to destroy.
    if (_nextPageTransition && _nextPageTransition->IsLoading()) {
        _nextPageTransition->InstantiatePage(transform());
        _currentPageTransition = _nextPageTransition;
    }
}

// Clears every child of the router, not just the current page's view as ClearCurrentPage does.
// Both keep the description as current, so an unforced change to the same page still counts as
// being there already.
void PageRouter::DestroyCurrentInstance() {
    if (_currentPageTransition) _currentPageTransition->DestroyPageInstance();
    TransformExtension::DestroyChildren(transform());
}

void PageRouter::ClearCurrentPage() {
    if (_currentPageTransition) _currentPageTransition->DestroyPageInstance();
}

// Keeps one watchdog at a time, and each new overlay level starts its wait over. A level opened at
// 0 seconds and another at 200 make it fire at 500, not at 300.
void PageRouter::StartRoutineForCheckShortLoading() {
    if (_routineForShowError) StopRoutine(_routineForShowError);
    _routineForShowError = StartRoutine(RoutineForCheckLoadingError());
}

void PageRouter::StopRoutineForCheckBecauseLoadingClosed() {
    if (_routineForShowError) StopRoutine(_routineForShowError);
    _routineForShowError = {};
}

// Reaches its end only if the overlay was not hidden during the whole wait, since hiding it stops
// this routine.
engine::Routine PageRouter::RoutineForCheckLoadingError() {
    co_await engine::Seconds(TIME_FOR_WAITING_SHOW_ERROR);
    auto* popups = PopupController::Instance();
    if (!popups) co_return;
    engine::Ref<PageRouter> self = this;
    // The window's own opening counts as a level, so a window left unanswered is asked for again; the
    // newer question replaces the older one and one answer restarts once.
    _watchdogQuestion.Set(popups->ObservableCommonPopupSelectButton(LOADING_ERROR_POPUP_ID)
                              .Subscribe([self](CommonPopup::SelectType) {
                                  if (self) self->RestartGame();
                              }));
}
