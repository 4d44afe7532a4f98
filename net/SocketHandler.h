#pragma once
// The sign-in flow's handle on the connection. For now it only ends the connection, which a restart needs.

#include <string_view>

#include "foundation/SceneSingleton.h"

class SocketHandler : public SceneSingleton<SocketHandler> {
public:
    static constexpr std::string_view FullName = "SocketHandler";

    // Ends the connection to the game server, when there is one in the scene.
    void DisconnectServer();
};
