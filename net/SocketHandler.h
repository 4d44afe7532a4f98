#pragma once
// The request API's handle on the connection: it ends the connection, which a restart needs, joins rooms
// through teleport furniture and sends the wardrobe's equip requests. Every request goes out through the
// scene's SocketConnect.

#include <cstdint>
#include <string_view>

#include "engine/rx/Disposable.h"
#include "foundation/SceneSingleton.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "protocol/protocol.pb.h"

class SocketHandler : public SceneSingleton<SocketHandler> {
public:
    static constexpr std::string_view FullName = "SocketHandler";
    // Delays between putting the overlay up and asking to join; the home's is the single-precision 0.4.
    static constexpr double JOIN_HOME_DELAY_SECONDS = static_cast<double>(0.4f);
    static constexpr double JOIN_ENV_DELAY_SECONDS = 0.5;

    // Ends the connection to the game server, when there is one in the scene.
    void DisconnectServer();

    // Joins a home through the teleport furniture that leads there. Nothing while a join is pending.
    void JoinRoomTypeHome(uint64_t homeId, uint64_t destFurnitureId);
    // Joins an environment through a teleport furniture: the chat panel and header go, the current page
    // is destroyed, then the overlay comes up. Nothing while a join is pending.
    void JoinRoomTypeEnv(uint64_t id, uint64_t roomFurnitureId);

    void UserEquipBagItem(uint64_t bagId);
    void UserUnEquipBagItemByItemType(Domain::Enums::ItemType itemType);

    // A join was asked for and its answer has not been handled yet.
    bool IsJoiningRoom() const { return _isJoiningRoom; }
    bool IsTeleport() const { return _isTeleport; }

protected:
    void OnDestroy() override { _pendingJoins.Dispose(); }

private:
    void SendMessage(const Request& request);
    // Sends the join after `delay`, unless this component goes first.
    void SendJoinAfter(double delay, Request request);

    bool _isJoiningRoom = false;
    bool _isTeleport = false;
    bool _isFocusLongLoading = false;
    engine::rx::CompositeDisposable _pendingJoins;
};
