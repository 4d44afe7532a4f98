/*
 * Turns the game's room joins and bag equip changes into protocol requests and sends them through
 * the scene's SocketConnect. Each join first takes the one pending-join guard with BeginJoin, then
 * puts up its overlay, and SendJoinAfter posts the request once a short delay has passed. The same
 * call starts a time-out, so a join without an answer still ends. ClearJoinGuard lowers the guard
 * and takes the overlay down, whether the join timed out, was cancelled by a disconnect or never
 * left. Equip requests skip the guard and go out at once.
 */
#include "net/SocketHandler.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/rx/Timers.h"
#include "foundation/QmDebugger.h"
#include "net/Factory/AvatarSetFactory.h"
#include "net/SocketConnect.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/CommonPopupUtil.h"
#include "shell/overlays/LoadingFadeView.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "world/GameController.h"

namespace {

// The plain form, with room type and id only, serves the home joins. Teleports add the source
// furniture and walks or tutorial joins add a direction, so a request carries at most one of the
// two.
Request JoinRequest(::RoomKey_RoomType type, uint64_t id) {
    Request request;
    auto* join = request.mutable_join_room();
    join->mutable_room_key()->set_room_type(type);
    join->mutable_room_key()->set_id(id);
    return request;
}

Request JoinRequestFrom(::RoomKey_RoomType type, uint64_t id, uint64_t sourceFurnitureId) {
    Request request = JoinRequest(type, id);
    request.mutable_join_room()->set_src_room_furni_id(sourceFurnitureId);
    return request;
}

Request JoinRequestFacing(::RoomKey_RoomType type, uint64_t id, ::Direction direction) {
    Request request = JoinRequest(type, id);
    request.mutable_join_room()->set_src_direction(direction);
    return request;
}

constexpr uint64_t TUTORIAL_ROOM_MOB_FOREST = 11;
constexpr uint64_t TUTORIAL_ROOM_DEFAULT = 3;

}  // namespace

// Kept: every request sent asks for it.
SocketConnect* SocketHandler::FindSocket() {
    static engine::FoundRef<SocketConnect> socket;
    return socket.Get();
}

void SocketHandler::DisconnectServer() {
    // No answer can come on a closed connection, and a join still in its delay must not go out on the
    // next one.
    CancelPendingJoin();
    if (auto* socket = FindSocket(); socket && socket->IsConnected()) socket->StartToDisconnect();
}

// A missing socket is only logged here. A socket that exists but is not connected raises its own
// connection error, so callers get no result back.
void SocketHandler::SendMessage(const Request& request) {
    if (auto* socket = FindSocket()) {
        socket->SendMessage(request);
    } else {
        QmDebugger::LogError("No connection to send a request on");
    }
}

// The request is moved into the timer because it must outlive this call. Both callbacks test
// `self` first, since the component may be gone when they fire.
void SocketHandler::SendJoinAfter(double delay, Request request) {
    engine::Ref<SocketHandler> self(this);
    engine::rx::Timer(delay)
        .Subscribe([self, request = std::move(request)](long long) {
            if (!self) return;
            self->SendMessage(request);
            // A join that never left has no answer to wait for; the transport reports the failure.
            auto* socket = FindSocket();
            // SendMessage returns nothing, so the connection state after it tells whether the send
            // failed.
            if (!socket || !socket->IsConnected()) self->ClearJoinGuard(false);
        })
        .AddTo(_pendingJoins);
    // The time-out counts from now, so the delay is added to leave the answer its full time: a
    // home join gives up after 0.4 + 60 = 60.4 s. Setting it replaces the time-out of an earlier
    // join.
    _joinTimeout.Set(engine::rx::Timer(delay + JoinRoomTimeoutSeconds).Subscribe([self](long long) {
        if (self && self->_isJoiningRoom) self->ClearJoinGuard(true);
    }));
}

void SocketHandler::CancelPendingJoin() {
    _pendingJoins.Clear();
    ClearJoinGuard(false);
}

// The cover is reset to None before it is taken down, so a second call ends nothing and each
// StartLoading is matched by one EndLoading.
void SocketHandler::EndJoinCover() {
    const JoinCover cover = std::exchange(_joinCover, JoinCover::None);
    if (cover == JoinCover::Short) {
        LoadingShortTransition::EndLoading();
    } else if (cover == JoinCover::Fade) {
        auto* world = GameController::Instance();
        if (world && world->LoadingFadeViewBehaviour) world->LoadingFadeViewBehaviour->Hide();
    }
}

// Does nothing beyond stopping the time-out when no join is pending, so a disconnect may call it
// freely. The cover comes down in either case; `showTimeout` adds the warning and the pop-up.
void SocketHandler::ClearJoinGuard(bool showTimeout) {
    _joinTimeout.Set(engine::rx::Disposable());
    if (!_isJoiningRoom) return;
    _isJoiningRoom = false;
    // Only what this join put up: a street-to-street walk's fade is not a spinner level.
    EndJoinCover();
    if (showTimeout) {
        QmDebugger::LogWarning("No answer to the room join; giving up");
        CommonPopupUtil::Open(JOIN_TIMED_OUT_POPUP_ID, this,
                              [](CommonPopup::SelectType) { Windows::CloseTop(); });
    }
}

// A refusal changes nothing, so the pending join keeps its own teleport flag and cover. Callers
// must return on false before they touch any overlay.
bool SocketHandler::BeginJoin(bool isTeleport, JoinCover cover) {
    if (_isJoiningRoom) return false;
    _isJoiningRoom = true;
    _isTeleport = isTeleport;
    _joinCover = cover;
    return true;
}

void SocketHandler::JoinRoomTypeTutorial(Domain::Enums::TutorialEnv env, ::Direction direction) {
    if (!BeginJoin(false, JoinCover::Short)) return;
    _isFocusLongLoading = false;
    LoadingShortTransition::StartLoading(true);
    const uint64_t room =
        env == Domain::Enums::TutorialEnv::FOREST_ENV_MOB ? TUTORIAL_ROOM_MOB_FOREST : TUTORIAL_ROOM_DEFAULT;
    SendJoinAfter(JOIN_HOME_DELAY_SECONDS, JoinRequestFacing(::RoomKey::ENV_TUTORIAL, room, direction));
}

void SocketHandler::JoinRoomTypeHome(Domain::Enums::TutorialEnv env) {
    // JoinHome would refuse as well; testing here spares the id lookup.
    if (_isJoiningRoom) return;
    uint64_t id = 0;
    auto* world = GameController::Instance();
    if (world && env == Domain::Enums::TutorialEnv::HOME_EVN) {
        id = world->MyHouseId;
    } else if (world && env == Domain::Enums::TutorialEnv::GREENHOUSE_ENV && world->CurrentUserProfile) {
        // Without a loaded profile the id stays 0 and the join is still sent, for home 0.
        id = world->CurrentUserProfile->GreenHouseId;
    }
    JoinHome(id, false);
}

void SocketHandler::JoinRoomTypeHome(uint64_t id) {
    JoinHome(id, false);
}

void SocketHandler::JoinHome(uint64_t id, bool isLongLoading) {
    if (!BeginJoin(false, JoinCover::Short)) return;
    _isFocusLongLoading = isLongLoading;
    LoadingShortTransition::StartLoading(true);
    SendJoinAfter(JOIN_HOME_DELAY_SECONDS, JoinRequest(::RoomKey::HOME, id));
}

void SocketHandler::JoinRoomTypeHome(uint64_t homeId, uint64_t destFurnitureId) {
    if (!BeginJoin(true, JoinCover::Short)) return;
    _isFocusLongLoading = false;
    LoadingShortTransition::StartLoading(true);
    // `destFurnitureId` travels in the join's source furniture field, the same one the environment
    // teleport fills.
    SendJoinAfter(JOIN_HOME_DELAY_SECONDS, JoinRequestFrom(::RoomKey::HOME, homeId, destFurnitureId));
}

void SocketHandler::JoinRoomTypeEnv(uint64_t id, bool /*isSea*/, ::Direction direction) {
    if (!BeginJoin(false, JoinCover::Fade)) return;
    _isFocusLongLoading = false;
    auto* world = GameController::Instance();
    // Without a fade view the join goes ahead uncovered, and EndJoinCover makes the same test
    // before hiding it.
    if (world && world->LoadingFadeViewBehaviour) world->LoadingFadeViewBehaviour->Show();
    SendJoinAfter(JOIN_ENV_DELAY_SECONDS, JoinRequestFacing(::RoomKey::ENV, id, direction));
}

void SocketHandler::JoinRoomTypeEnv(uint64_t id, uint64_t roomFurnitureId) {
    // The guard comes first, so a refused teleport leaves the chat, the header and the current
    // page as they are.
    if (!BeginJoin(true, JoinCover::Short)) return;
    if (auto* world = GameController::Instance()) {
        world->SetStatusOfChatView(false, true);
        world->SetStatusOfTopView(false);
    }
    engine::Scene* scene = engine::Scene::Current();
    if (auto* router = scene ? scene->FindObjectOfType<PageRouter>() : nullptr)
        router->DestroyCurrentInstance();
    LoadingShortTransition::StartLoading(true);
    SendJoinAfter(JOIN_ENV_DELAY_SECONDS, JoinRequestFrom(::RoomKey::ENV, id, roomFurnitureId));
}

void SocketHandler::UserEquipBagItem(uint64_t bagId) {
    Request request;
    request.mutable_avatar_equip()->set_bag_id(bagId);
    SendMessage(request);
}

// Takes off by category, not by bag id, so the item type is converted before it is sent.
void SocketHandler::UserUnEquipBagItemByItemType(Domain::Enums::ItemType itemType) {
    Request request;
    request.mutable_avatar_unequip()->set_category_type(
        Networks::Factory::AvatarSetFactory::ConvertToCategory(itemType));
    SendMessage(request);
}
