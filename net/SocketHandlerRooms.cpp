// The join answer: the page change it leads to, or the refusal it reports.

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/QmDebugger.h"
#include "net/CloudServiceHandler.h"
#include "net/SocketHandler.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/PopupController.h"
#include "shell/overlays/CommonPopupUtil.h"
#include "shell/overlays/LoadingFadeView.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "social/ChatManagerView.h"
#include "world/GameController.h"

namespace {

using Networks::Factory::EnumRoomType;
using Networks::Factory::ErrorType;

constexpr std::string_view LOST_PAGE = "GameWorldLostPageTransition";
constexpr int POPUP_ROOM_NOT_FOUND = 29;
constexpr int64_t TUTORIAL_PAGE_OFFSET = 100;

PageRouter* Router() {
    engine::Scene* scene = engine::Scene::Current();
    return scene ? scene->FindObjectOfType<PageRouter>() : nullptr;
}

void CloseTopPopup() {
    if (auto* popups = PopupController::Instance()) popups->CloseStartAsRoutine();
}

void CloseEveryOverlay() {
    LoadingShortTransition::EndLoading();
    if (auto* popups = PopupController::Instance()) popups->CloseAllImmediately();
}

void HideFade() {
    auto* world = GameController::Instance();
    if (world && world->LoadingFadeViewBehaviour) world->LoadingFadeViewBehaviour->Hide();
}

void ToLostPage(bool isForce) {
    if (auto* router = Router()) router->DoTransition(LOST_PAGE, isForce);
}

void SystemLine(const std::string& text) {
    auto* world = GameController::Instance();
    if (world && world->ChatManagerView) world->ChatManagerView->AddSystemMessageToList(text);
}

void Analytics(const Domain::World::JoinRoomWorld& room, const std::string& pageName) {
    if (auto* cloud = CloudServiceHandler::Instance()) cloud->AnalyticsJoinEnv(room, pageName);
}

}  // namespace

void SocketHandler::ListenerJoinRoomResult(const Domain::World::JoinRoomWorld& room) {
    _isJoiningRoom = false;
    _joinTimeout.Set(engine::rx::Disposable());
    auto* world = GameController::Instance();
    if (world) {
        world->ErrorType = ErrorType::None;
        if (world->HeaderTopGroupAView) world->HeaderTopGroupAView->SetMenuToDefault();
    }

    if (room.RoomType == EnumRoomType::None || room.RoomKey == 0 || room.ErrorType != ErrorType::None) {
        CloseEveryOverlay();
        HideFade();
        if (room.ErrorType == ErrorType::RoomNotFound) {
            CommonPopupUtil::Open(POPUP_ROOM_NOT_FOUND, this, [](CommonPopup::SelectType) {
                CloseTopPopup();
                ToLostPage(true);
            });
            return;
        }
        if (world) world->ErrorType = room.ErrorType;
        if (_isTeleport) {
            ToLostPage(true);
            return;
        }
        Analytics(room, std::string(LOST_PAGE));
        ShowPopupError(room.ErrorType);
        return;
    }

    CloseEveryOverlay();
    const double now = engine::Time::time();
    const bool isForce = std::fabs(now - _timeForJoinRoom) > TIME_LIMIT_FOR_JOIN_ROOM;
    _timeForJoinRoom = now;

    auto* router = Router();
    std::shared_ptr<PageTransition> page;
    if (room.RoomType == EnumRoomType::Env || room.RoomType == EnumRoomType::Tutorial) {
        HideFade();
        const auto key = static_cast<int64_t>(room.RoomKey);
        if (router)
            page = router->GetPageTransition(
                room.RoomType == EnumRoomType::Tutorial ? key + TUTORIAL_PAGE_OFFSET : key);
        if (room.EnvRoomModel) SystemLine("You are now in \"" + room.EnvRoomModel->RoomName + "\"");
    } else if (room.RoomType == EnumRoomType::Home) {
        if (router)
            page = router->GetTransition(_isFocusLongLoading ? MY_HOME_STRING_LONG_TRANSITION
                                                             : MY_HOME_STRING_TRANSITION);
        if (room.HomeRoom) SystemLine("You have joined home \"" + room.HomeRoom->RoomName + "\"");
    } else {
        return;
    }
    if (!page) {
        QmDebugger::LogError("No page for room " + std::to_string(room.RoomKey));
        return;
    }
    router->StartRoutine(router->Transition(page, isForce));
    Analytics(room, page->AssetName());
    // The first world after making the avatar skips the greeting, which comes with the greeting windows.
    if (room.RoomType != EnumRoomType::Home && world) world->CreateAvatarState = false;
}

void SocketHandler::ShowPopupError(ErrorType errorType) {
    int popupId = 0;
    switch (errorType) {
        case ErrorType::RoomFull:
            popupId = 8;
            break;
        case ErrorType::Unexpected:
            popupId = 9;
            break;
        case ErrorType::Kicked:
            popupId = 11;
            break;
        case ErrorType::HomeLock:
            popupId = 10;
            break;
        default:
            return;
    }
    auto* router = Router();
    const auto& current = router ? router->CurrentPageTransition() : nullptr;
    if (current && current->AssetName() == LOST_PAGE) {
        CommonPopupUtil::Open(popupId, this, [](CommonPopup::SelectType) { CloseTopPopup(); });
    } else {
        ToLostPage(false);
    }
}
