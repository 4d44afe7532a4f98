/*
 * Connects a socket to a scripted local server and checks that a disconnect asked of the shared
 * handler closes that same socket.
 */
#include "net/SocketHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "net/EventCenter.h"
#include "net/SocketConnect.h"
#include "tests/support/ScriptedGameServer.h"

namespace {

TEST(SocketHandlerTest, DisconnectServerEndsTheConnection) {
    EventCenter::ResetForTests();
    engine::Scene scene;
    testsupport::ScriptedGameServer server;
    auto* socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
    socket->SetPort(server.Port());
    socket->StartToConnect("127.0.0.1");
    ASSERT_TRUE(socket->IsConnected());
    ASSERT_TRUE(server.Accept());

    // The handler is given no socket here, so it must find the connected component itself.
    SocketHandler::Instance()->DisconnectServer();
    EXPECT_FALSE(socket->IsConnected());
    EventCenter::ResetForTests();
}

}  // namespace
