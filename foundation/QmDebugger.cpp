/*
 * Carries error lines to the crash reporter by one of two routes, depending on the thread and the
 * state of the scene. The installed hooks feed the engine's and protobuf's own messages into the
 * same path.
 */
#include "foundation/QmDebugger.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "net/CloudServiceHandler.h"
#include "protocol/ProtobufLog.h"
#include "services/CrashReporter.h"

void QmDebugger::WriteError(const std::string& text) {
    engine::Scene* scene = engine::Scene::Current();
    // The singleton accessor is main-thread only, and a scene being torn down gets no new objects.
    if (!engine::IsMainThread() || !scene || scene->IsTearingDown()) {
        // The direct route needs neither the scene nor the singleton, so errors from worker
        // threads and during teardown are still recorded.
        services::CrashReporter::Instance().WriteCustomLog(text);
        return;
    }
    CloudServiceHandler::Instance()->WriteCustomLog(text);
}

void QmDebugger::InstallHooks() {
    engine::SetErrorLogHook([](std::string_view message) { WriteError(std::string(message)); });
    protocol::SetProtobufLogHook([](const protocol::ProtobufLogLine& line) {
        std::string text = "protobuf: " + std::string(line.message);
        // Only these two levels reach the crash reporter; lower ones go to Log, which drops them.
        if (line.level == protocol::ProtobufLogLevel::Error ||
            line.level == protocol::ProtobufLogLevel::Fatal) {
            LogError(text);
        } else {
            Log(text);
        }
    });
}
