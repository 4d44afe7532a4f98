/*
 * A MainThreadPost remembers the dispatcher of the scene that runs when Current is called, and its
 * call operator later posts work there. The reference is weak, so a waiting answer does not keep
 * the dispatcher alive.
 */
#include "services/MainThread.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace services {

const char* ToString(OutcomeKind kind) {
    switch (kind) {
        case OutcomeKind::Succeeded:
            return "succeeded";
        case OutcomeKind::Cancelled:
            return "cancelled";
        case OutcomeKind::Failed:
            return "failed";
    }
    // Reached only by a value outside the three enumerators, such as one made by a cast.
    return "unknown";
}

MainThreadPost MainThreadPost::Current() {
    MainThreadPost post;
    if (engine::Scene* scene = engine::Scene::Current()) {
        post._dispatcher = scene->dispatcher();
        post._hadScene = true;
    }
    return post;
}

void MainThreadPost::operator()(std::function<void()> work) const {
    if (auto dispatcher = _dispatcher.lock()) {
        dispatcher->Post(std::move(work));
    } else if (!_hadScene) {
        engine::LogError("services: a call made with no scene running has its answer dropped");
    }
}

}  // namespace services
