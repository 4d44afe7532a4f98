/*
 * A tap sends the home's id to the socket handler as a join or pin request; without a socket
 * handler no request goes out.
 */
#include "homes/MyHomeItemListViewModel.h"
#include "homes/SubPageHomeInfoViewModel.h"
#include "homes/WorldHomeItemListViewModel.h"
#include "net/SocketHandler.h"

void WorldHomeItemListViewModel::OnClickHome() {
    // Told before the request goes out, and told even when there is no socket handler.
    if (OnJoinAsked) OnJoinAsked(WorldHomeId);
    if (auto* socket = SocketHandler::Instance()) socket->JoinRoomTypeHome(WorldHomeId);
}

void MyHomeItemListViewModel::OnClickHome() {
    if (auto* socket = SocketHandler::Instance()) socket->JoinRoomTypeHome(_id);
}

void SubPageHomeInfoViewModel::OnClickJoinHome() const {
    if (auto* socket = SocketHandler::Instance()) socket->JoinRoomTypeHome(HomeId);
}

void SubPageHomeInfoViewModel::OnClickLikeHome() const {
    if (auto* socket = SocketHandler::Instance()) socket->SendAddHomeToPinList(HomeId);
}
