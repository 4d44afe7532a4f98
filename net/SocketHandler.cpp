#include "net/SocketHandler.h"

#include "engine/core/Scene.h"
#include "engine/rx/Timers.h"
#include "foundation/QmDebugger.h"
#include "net/Factory/AvatarSetFactory.h"
#include "net/SocketConnect.h"
#include "shell/navigation/PageRouter.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "world/GameController.h"

namespace {

SocketConnect* FindSocket() {
    engine::Scene* scene = engine::Scene::Current();
    return scene ? scene->FindObjectOfType<SocketConnect>() : nullptr;
}

Request JoinRequest(::RoomKey_RoomType type, uint64_t id, uint64_t sourceFurnitureId) {
    Request request;
    auto* join = request.mutable_join_room();
    join->mutable_room_key()->set_room_type(type);
    join->mutable_room_key()->set_id(id);
    join->set_src_room_furni_id(sourceFurnitureId);
    return request;
}

}  // namespace

void SocketHandler::DisconnectServer() {
    if (auto* socket = FindSocket()) socket->StartToDisconnect();
}

void SocketHandler::SendMessage(const Request& request) {
    if (auto* socket = FindSocket()) {
        socket->SendMessage(request);
    } else {
        QmDebugger::LogError("No connection to send a request on");
    }
}

void SocketHandler::SendJoinAfter(double delay, Request request) {
    engine::Ref<SocketHandler> self(this);
    engine::rx::Timer(delay)
        .Subscribe([self, request = std::move(request)](long long) {
            if (self) self->SendMessage(request);
        })
        .AddTo(_pendingJoins);
}

void SocketHandler::JoinRoomTypeHome(uint64_t homeId, uint64_t destFurnitureId) {
    if (_isJoiningRoom) return;
    _isJoiningRoom = true;
    _isTeleport = true;
    _isFocusLongLoading = false;
    LoadingShortTransition::StartLoading(true);
    SendJoinAfter(JOIN_HOME_DELAY_SECONDS, JoinRequest(::RoomKey::HOME, homeId, destFurnitureId));
}

void SocketHandler::JoinRoomTypeEnv(uint64_t id, uint64_t roomFurnitureId) {
    if (_isJoiningRoom) return;
    _isJoiningRoom = true;
    _isTeleport = true;
    if (auto* world = GameController::Instance()) {
        world->SetStatusOfChatView(false, true);
        world->SetStatusOfTopView(false);
    }
    engine::Scene* scene = engine::Scene::Current();
    if (auto* router = scene ? scene->FindObjectOfType<PageRouter>() : nullptr)
        router->DestroyCurrentInstance();
    LoadingShortTransition::StartLoading(true);
    SendJoinAfter(JOIN_ENV_DELAY_SECONDS, JoinRequest(::RoomKey::ENV, id, roomFurnitureId));
}

void SocketHandler::UserEquipBagItem(uint64_t bagId) {
    Request request;
    request.mutable_avatar_equip()->set_bag_id(bagId);
    SendMessage(request);
}

void SocketHandler::UserUnEquipBagItemByItemType(Domain::Enums::ItemType itemType) {
    Request request;
    request.mutable_avatar_unequip()->set_category_type(
        Networks::Factory::AvatarSetFactory::ConvertToCategory(itemType));
    SendMessage(request);
}
