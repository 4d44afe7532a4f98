// The join answer and the room pushes: the page change a join leads to or the refusal it reports, players
// arriving and leaving, profile changes, and the wardrobe's and log books' answers.

#include <cmath>
#include "characters/OtherCharacterController.h"

#include "activities/LogBookTransitions.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/QmDebugger.h"
#include "foundation/SoundPlayer.h"
#include "net/CloudServiceHandler.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/TransitionController.h"
#include "shell/navigation/TransitionLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/CommonPopupUtil.h"
#include "shell/overlays/LoadingFadeView.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shop/WardrobeSubPageTransitions.h"
#include "social/ChatManagerView.h"
#include "startup/GameWorldLostPageTransition.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/WorldObject.h"
#include "world/page/GameWorldHomePageViewModel.h"

namespace {

using Networks::Factory::EnumRoomType;
using Networks::Factory::ErrorType;

constexpr std::string_view LOST_PAGE = "GameWorldLostPageTransition";
constexpr int POPUP_ROOM_NOT_FOUND = 29;
constexpr int64_t TUTORIAL_PAGE_OFFSET = 100;

// Kept: every room answer asks for it.
PageRouter* Router() {
    // The lookup object lives as long as the program, but Get runs on each call and its result can
    // be null, so callers test it before use.
    static engine::FoundRef<PageRouter> router;
    return router.Get();
}

// Hands the window registered under `name` its data before it is queued, when it is a Screen.
template <class Screen, class... Data>
void HandWindowData(std::string_view name, Data&&... data) {
    // QueueSubPage looks the window up by the same name in the same SubPageTransitions, so the
    // data has to be bound here first. If the controller or window is absent, or the window is not
    // a Screen, nothing is bound and `data` is not moved from.
    auto* popups = PopupController::Instance();
    auto window = popups ? TransitionLoader::GetCommonSubPageTransition(
                               std::string(name), &popups->SubPageTransitions, popups->_subPageResourcePath)
                         : nullptr;
    if (auto screen = std::dynamic_pointer_cast<Screen>(window))
        screen->BindData(std::forward<Data>(data)...);
}

void HideFade() {
    auto* world = GameController::Instance();
    if (world && world->LoadingFadeViewBehaviour) world->LoadingFadeViewBehaviour->Hide();
}

void SystemLine(const std::string& text) {
    auto* world = GameController::Instance();
    if (world && world->ChatManagerView) world->ChatManagerView->AddSystemMessageToList(text);
}

void Analytics(const Domain::World::JoinRoomWorld& room, const std::string& pageName) {
    if (auto* cloud = CloudServiceHandler::Instance()) cloud->AnalyticsJoinEnv(room, pageName);
}

void PlayMusic(Sound::MusicIndex group) {
    if (auto* sound = Sound::SoundPlayer::Instance()) sound->PlayRandomBgm(group);
}

// Null when there is no page model or it is of another type, so callers check the result before
// they touch the player list.
GameWorldHomePageViewModel* PageUsers(GameController& world) {
    return dynamic_cast<GameWorldHomePageViewModel*>(world.PageViewModel.get());
}

// What the last room left behind: its players, its error and its pot slots.
void ResetRoomState(GameController& world) {
    // Runs for accepted and refused joins alike, before the answer's own error is stored. Setting
    // ErrorType to None here after that point would wipe the new refusal.
    if (auto* users = PageUsers(world)) users->Clear();
    world.OtherCharactersController.clear();
    world.OtherCharactersUserProfile.clear();
    world.ErrorType = ErrorType::None;
    world.ResetViewWhenJoinRoom();
    world.ListPotModels.clear();
    // The list was just emptied, so it ends with one fresh model per entry of POT_POSITIONS,
    // numbered from 0: three positions would give slots 0, 1 and 2.
    for (size_t i = 0; i < WorldObject::POT_POSITIONS.size(); ++i)
        world.ListPotModels.push_back(std::make_shared<PotModel>(static_cast<int32_t>(i)));
    if (world.HeaderTopGroupAView) world.HeaderTopGroupAView->SetMenuToDefault();
}

// Updates the existing profile in place, writing the wrapped values through SetValue, so holders
// of the profile object keep the same one. The name is not copied: both callers set it separately,
// because the player's own profile takes it through SetNameAndGender.
void CopyProfileFields(Domain::UserProfile::UserProfile& profile,
                       const Domain::UserProfile::UserProfile& update) {
    profile.FacebookUid = update.FacebookUid;
    profile.FacebookUrl.SetValue(update.FacebookUrl.Value());
    profile.IsVipUser().SetValue(update.IsVipUser().Value());
    profile.UpdatePonts(update.QuestPoint, update.FishPoint, update.PlantingPoint);
    profile.CombatDataModel = update.CombatDataModel;
}

}  // namespace

// Binds the error before the transition starts, so the page already knows its reason when it
// opens. `isForce` goes to the router unchanged. Without a router or a registered page the call
// does nothing.
void SocketHandler::OpenLostPage(ErrorType errorType, bool isForce) {
    auto* router = Router();
    if (!router) return;
    auto page = router->GetTransition(LOST_PAGE);
    if (auto lost = std::dynamic_pointer_cast<PageTransitions::GameWorldLostPageTransition>(page))
        lost->BindData(errorType);
    if (page) router->StartRoutine(router->Transition(page, isForce));
}

// Returns the queued window, or null after logging when either the window or the queue is
// unavailable. A window that needs data must have received it through HandWindowData before this
// call.
std::shared_ptr<PopupTransition> SocketHandler::QueueSubPage(std::string_view transitionName) {
    auto* popups = PopupController::Instance();
    std::shared_ptr<PopupTransition> window =
        popups ? TransitionLoader::GetCommonSubPageTransition(
                     std::string(transitionName), &popups->SubPageTransitions, popups->_subPageResourcePath)
               : nullptr;
    auto* queue = TransitionController::Instance();
    if (!window || !queue) {
        QmDebugger::LogError("No window " + std::string(transitionName) + " to show");
        return nullptr;
    }
    queue->Transition(window);
    return window;
}

void SocketHandler::CloseEveryWindow() {
    // Ends the loading overlay before the controller check, so it goes away even when there are no
    // popups to close.
    LoadingShortTransition::EndLoading();
    auto* popups = PopupController::Instance();
    if (!popups) return;
    // The flag is up only while CloseAllImmediately runs, which lets code reached from a window's
    // closing tell this sweep from a single close. Setting it later or clearing it earlier would
    // lose that distinction.
    _isSweepingWindows = true;
    popups->CloseAllImmediately();
    _isSweepingWindows = false;
}

// Handles one join answer in a fixed order: the friends' room returns early, then the pending join
// and old room state are cleared, then a refusal is reported or the page, chat line and music for
// the new room are started.
void SocketHandler::ListenerJoinRoomResult(const Domain::World::JoinRoomWorld& room) {
    if (room.RoomType == EnumRoomType::Friend && room.RoomKey != 0 && room.ErrorType == ErrorType::None) {
        // The friends' room is the player's presence, not a place, and its join bypasses the guard: its
        // answer, however late it comes, leaves the pending join, the room and the windows (the greetings
        // over the landing page among them) as they are.
        LoadingShortTransition::EndLoading();
        return;
    }
    // Cleared only after the friends' room check, since ListenerLeaveRoomResult reads this flag to
    // decide whether a leave belongs to a join still under way.
    _isJoiningRoom = false;
    _joinCover = JoinCover::None;  // the answer takes every overlay down itself
    _joinTimeout.Set(engine::rx::Disposable());
    auto* world = GameController::Instance();
    if (world) ResetRoomState(*world);

    // Any one of the three conditions makes the answer a refusal. A Friend answer with RoomKey 0
    // and no error also lands here, because the early return above asks for a non-zero key.
    if (room.RoomType == EnumRoomType::None || room.RoomKey == 0 || room.ErrorType != ErrorType::None) {
        CloseEveryWindow();
        HideFade();
        if (room.ErrorType == ErrorType::RoomNotFound) {
            // Copied to a local because the callback runs when the player answers the popup, by
            // which time the `room` reference may no longer be valid.
            const ErrorType errorType = room.ErrorType;
            CommonPopupUtil::Open(POPUP_ROOM_NOT_FOUND, this, [errorType](CommonPopup::SelectType) {
                Windows::CloseTop();
                OpenLostPage(errorType, true);
            });
            return;
        }
        // Must follow ResetRoomState, which has just set this field to None.
        if (world) world->ErrorType = room.ErrorType;
        // A refused teleport goes straight to the lost page by force, skipping the analytics call
        // and ShowPopupError's choice between popup and page.
        if (_isTeleport) {
            OpenLostPage(room.ErrorType, true);
            return;
        }
        Analytics(room, std::string(LOST_PAGE));
        ShowPopupError(room.ErrorType);
        return;
    }

    CloseEveryWindow();
    const double now = engine::Time::time();
    // Forced when the last accepted join is further away than the limit. With joins at 90 and 100
    // the gap is 10, so the change is forced only if the limit is below 10. The absolute value
    // makes a clock that jumped back count as a gap too. Refusals return earlier and leave the
    // stored time alone.
    const bool isForce = std::fabs(now - _timeForJoinRoom) > TIME_LIMIT_FOR_JOIN_ROOM;
    _timeForJoinRoom = now;

    auto* router = Router();
    // Uses `router` without a check because both callers pass a null page when there is no router,
    // and a null page returns first.
    auto toPage = [&](const std::shared_ptr<PageTransition>& page) {
        if (!page) {
            // A room without a page of its own: the player stays where they are.
            QmDebugger::LogError("No page for room " + std::to_string(room.RoomKey));
            return false;
        }
        router->StartRoutine(router->Transition(page, isForce));
        Analytics(room, page->AssetName());
        return true;
    };

    if (room.RoomType == EnumRoomType::Env || room.RoomType == EnumRoomType::Tutorial) {
        // The neighbours come with the room model; an answer without one has none to announce.
        if (room.EnvRoomModel)
            EventCenter::Broadcast(QMGameEvent::ENV_FEATURE_LEFT_RIGHT_NEXT_ENV_ID,
                                   Domain::Home::RoomSettingResponse(room));
        HideFade();
        const auto key = static_cast<int64_t>(room.RoomKey);
        // Tutorial rooms look up their page 100 above their key, which separates them from Env
        // rooms with the same key: key 3 asks for page 3 as Env and for page 103 as Tutorial.
        toPage(router ? router->GetPageTransition(
                            room.RoomType == EnumRoomType::Tutorial ? key + TUTORIAL_PAGE_OFFSET : key)
                      : nullptr);
        if (room.EnvRoomModel) SystemLine("You are now in \"" + room.EnvRoomModel->RoomName + "\"");
        // A one-time flag: the first Env or Tutorial room entered while it is set uses it up and
        // skips the app-opening popups; later entries show them.
        if (world && world->CreateAvatarState) {
            world->CreateAvatarState = false;
        } else {
            ShowPopupWhenOpenAppStates();
        }
        // The quest test comes first, so a quest room gets the woods music whatever its key. The
        // wharf is picked by key, and other rooms share the public music.
        if (room.EnvFunctionValue == ::RoomModel::QUEST) {
            PlayMusic(Sound::MusicIndex::RADEZODI_WOODS);
        } else if (room.RoomKey == Domain::World::JoinRoomWorld::ENV_KEY_FISHING_WHARF) {
            PlayMusic(Sound::MusicIndex::NO_BACKGROUND_MUSIC);
        } else {
            PlayMusic(Sound::MusicIndex::PUBLIC_ROOM);
        }
    } else if (room.RoomType == EnumRoomType::Home) {
        PlayMusic(Sound::MusicIndex::HOME);
        // Both names lead to the home page lookup; the focus flag only selects the long-loading
        // variant.
        auto page = router ? router->GetTransition(_isFocusLongLoading ? MY_HOME_STRING_LONG_TRANSITION
                                                                       : MY_HOME_STRING_TRANSITION)
                           : nullptr;
        if (room.HomeRoom) SystemLine("You have joined home \"" + room.HomeRoom->RoomName + "\"");
        toPage(page);
    }
}

// An error without a popup id shows nothing. When the lost page is already current, a popup goes
// over it instead of opening the same page again; otherwise the lost page opens unforced and
// receives the error itself.
void SocketHandler::ShowPopupError(ErrorType errorType) {
    const std::optional<int> popupId = PageTransitions::GameWorldLostPageTransition::PopupFor(errorType);
    if (!popupId) return;
    auto* router = Router();
    const auto& current = router ? router->CurrentPageTransition() : nullptr;
    if (current && current->AssetName() == LOST_PAGE) {
        CommonPopupUtil::Open(*popupId, this, [](CommonPopup::SelectType) { Windows::CloseTop(); });
    } else {
        OpenLostPage(errorType, false);
    }
}

void SocketHandler::ListenerLeaveRoomResult(const Domain::World::LeaveRoomWorld&) {
    auto* world = GameController::Instance();
    if (!world) return;
    // Home furniture state is dropped on every leave, even during a join, so the next home does
    // not start with the old room's list.
    world->EnvironmentFurnitureList.clear();
    world->IsInitEnvHome = false;
    // With a join pending, the leave is part of moving rooms. Going on would cover the move with
    // the lost page and end the overlay that the join answer takes down itself.
    if (_isJoiningRoom) return;
    LoadingShortTransition::EndLoading();
    world->ErrorType = ErrorType::Kicked;
    // Read and zeroed together, so one home deletion explains one leave and a later kick is not
    // mistaken for it.
    const uint64_t owner = _homeDeleteOwnerId;
    _homeDeleteOwnerId = 0;
    if (world->HeaderTopGroupAView) world->HeaderTopGroupAView->SetMenuToDefault();
    // If the stored owner is 42 and the player's id is 42, the page opens with None; with player
    // id 7 it opens with Kicked.
    const bool deletedOwnHome =
        world->CurrentUserProfile && world->CurrentUserProfile->UserUniqueId() == owner;
    OpenLostPage(deletedOwnHome ? ErrorType::None : world->ErrorType, false);
}

void SocketHandler::ListenerUserAddRoomResult(const std::vector<Domain::UserProfile::User>& users) {
    auto* world = GameController::Instance();
    auto* page = world ? PageUsers(*world) : nullptr;
    if (!page) return;
    // Each user is copied into its own shared object, since the page keeps players beyond this
    // call while the vector belongs to the caller.
    for (const auto& user : users) page->AddUser(std::make_shared<Domain::UserProfile::User>(user));
}

void SocketHandler::ListenerUserRemoveRoomResult(const std::vector<uint64_t>& userIds) {
    auto* world = GameController::Instance();
    auto* page = world ? PageUsers(*world) : nullptr;
    if (!page) return;
    for (const uint64_t id : userIds) page->RemoveUser(id);
}

// An update for the player changes the own profile and stops. One for somebody else changes the
// stored profile first and then the character in the scene, if there is one; an id with no stored
// profile is ignored.
void SocketHandler::ListenerForUpdateUser(const std::shared_ptr<Domain::UserProfile::UserProfile>& update) {
    auto* world = GameController::Instance();
    if (!world || !update) return;
    const uint64_t userId = update->UserUniqueId();
    if (world->CurrentUserProfile && world->CurrentUserProfile->UserUniqueId() == userId) {
        // Only the name comes from the update; the gender is passed back from the current profile
        // so that it stays as it was.
        world->SetNameAndGender(update->Username(), world->CurrentUserProfile->IsMale());
        CopyProfileFields(*world->CurrentUserProfile, *update);
        return;
    }
    auto other = world->OtherCharactersUserProfile.find(userId);
    if (other == world->OtherCharactersUserProfile.end() || !other->second) return;
    other->second->SetName(update->Username());
    CopyProfileFields(*other->second, *update);
    // The character over the other client's screen shows the change too.
    auto* controller = world->GetOtherCharacterById(userId);
    if (!controller) return;
    controller->UpdateUsername(update->Username());
    controller->UpdateFacebookId(update->FacebookUid, update->FacebookUrl.Value());
    controller->UpdateVipState(update->IsVipUser().Value());
    controller->UpdatePonts(update->QuestPoint, update->FishPoint, update->PlantingPoint);
}

void SocketHandler::ListenerGetBagItems(const std::vector<std::shared_ptr<Domain::Avatar::AvatarBag>>& bags) {
    LoadingShortTransition::EndLoading();
    auto* world = GameController::Instance();
    // Built even when there is no world, with a null avatar model but the received bags.
    std::shared_ptr<IAvatarSubPageViewModel> wardrobe =
        std::make_shared<AvatarSubPageViewModel>(world ? world->AvatarViewModel : nullptr, bags);
    // The tutorial has its own equip window. Whichever is chosen, the same name must be used for
    // binding and queueing, and binding comes first, or the window is queued without this
    // wardrobe.
    if (TutorialController::DoingTutorial()) {
        HandWindowData<SubPageTutorialAvatarEquipHighlightTransition>(
            "SubPageTutorialAvatarEquipHighlightTransition", std::move(wardrobe));
        QueueSubPage("SubPageTutorialAvatarEquipHighlightTransition");
    } else {
        HandWindowData<SubPageAvatarEquipTransition>("SubPageAvatarEquipTransition", std::move(wardrobe));
        QueueSubPage("SubPageAvatarEquipTransition");
    }
}

void SocketHandler::ListenerFishingFishLogResult(
    const std::shared_ptr<Domain::Fishing::FishLogResult>& result) {
    // The result travels through GameController rather than HandWindowData, so it is stored before
    // the window is queued.
    if (auto* world = GameController::Instance()) world->FishLogResult = result;
    LoadingShortTransition::EndLoading();
    QueueSubPage("SubPageFishingBookLogsTransition");
}

void SocketHandler::ListenerPlantingPlantLogResult(
    const std::shared_ptr<Domain::Plants::PlantLogResult>& result) {
    if (auto* world = GameController::Instance()) world->PlantLogResult = result;
    LoadingShortTransition::EndLoading();
    QueueSubPage("SubPagePlantingBookLogsTransition");
}

void SocketHandler::ListenerAllBookLogResult(
    const std::pair<std::shared_ptr<Domain::Fishing::FishLogResult>,
                    std::shared_ptr<Domain::Plants::PlantLogResult>>& logs) {
    if (auto* world = GameController::Instance()) {
        // Both halves are replaced together, and a null half overwrites the earlier result as
        // well.
        world->FishLogResult = logs.first;
        world->PlantLogResult = logs.second;
    }
    LoadingShortTransition::EndLoading();
    QueueSubPage("SubPageAllBookLogsTransition");
}
