#include "net/SocketHandler.h"

#include "engine/core/Scene.h"
#include "net/SocketConnect.h"

void SocketHandler::DisconnectServer() {
    engine::Scene* scene = engine::Scene::Current();
    if (auto* socket = scene ? scene->FindObjectOfType<SocketConnect>() : nullptr)
        socket->StartToDisconnect();
}
