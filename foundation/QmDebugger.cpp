#include "foundation/QmDebugger.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "net/CloudServiceHandler.h"
#include "services/CrashReporter.h"

void QmDebugger::WriteError(const std::string& text) {
    engine::Scene* scene = engine::Scene::Current();
    // The singleton accessor is main-thread only, and a scene being torn down gets no new objects.
    if (!engine::IsMainThread() || !scene || scene->IsTearingDown()) {
        services::CrashReporter::Instance().WriteCustomLog(text);
        return;
    }
    CloudServiceHandler::Instance()->WriteCustomLog(text);
}

void QmDebugger::InstallHooks() {
    engine::SetErrorLogHook([](std::string_view message) { WriteError(std::string(message)); });
}
