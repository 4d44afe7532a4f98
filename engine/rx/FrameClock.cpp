/*
 * Drives per-frame callbacks from one component in the current scene. EveryFrame adds a shared
 * entry to the runner's list, and Update calls it until the tick returns false or the handle marks
 * it cancelled. Cancelling only sets a flag; the list itself shrinks at the end of Update.
 */
#include "engine/rx/FrameClock.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine::rx::detail {
namespace {

struct Entry {
    std::function<bool()> tick;
    long long frame = 0;  // the frame it was added in; it first runs in the next one
    bool cancelled = false;
};

class FrameClockRunner final : public Component {
public:
    std::vector<std::shared_ptr<Entry>> entries;

protected:
    void Update() override {
        long long frame = scene()->time().frameCount;
        // Copying the pointers keeps the loop valid when a tick's push_back reallocates the list,
        // and keeps each entry alive while it runs.
        auto batch = entries;  // ticks may add and cancel entries
        for (auto& entry : batch) {
            // An entry added in frame 10 is skipped while 10 >= 10 and first runs in frame 11. The
            // flag also stops one cancelled by an earlier tick of this batch.
            if (entry->cancelled || entry->frame >= frame) continue;
            try {
                if (!entry->tick()) entry->cancelled = true;
            } catch (const std::exception& e) {
                LogError(std::string("Stream timer failed: ") + e.what());
            } catch (...) {
                LogError("Stream timer failed");
            }
        }
        std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return e->cancelled; });
    }
};

Ref<FrameClockRunner> g_runner;

FrameClockRunner* Runner(Scene* scene) {
    // The cached runner counts only for its own scene; otherwise the scene is searched before a
    // new one is made, so it gets no second runner.
    if (g_runner && g_runner->scene() == scene) return g_runner.Get();
    g_runner = scene->FindObjectOfType<FrameClockRunner>();
    if (g_runner) return g_runner.Get();
    GameObject* object = scene->CreateObject("RxFrameClock");
    object->persistent = true;
    g_runner = object->AddComponent<FrameClockRunner>();
    return g_runner.Get();
}

Scene* RunningScene() {
    Scene* scene = Scene::Current();
    if (!scene) throw std::logic_error("A stream timer needs a running scene");
    return scene;
}

}  // namespace

Disposable EveryFrame(std::function<bool()> tick) {
    Scene* scene = RunningScene();
    if (scene->IsTearingDown()) return {};
    auto entry = std::make_shared<Entry>();
    entry->tick = std::move(tick);
    entry->frame = scene->time().frameCount;
    Runner(scene)->entries.push_back(entry);
    // Weak, so a handle kept for long does not hold on to the tick and its captures once the
    // runner has dropped the entry.
    return Disposable::Create([weak = std::weak_ptr<Entry>(entry)] {
        if (auto e = weak.lock()) e->cancelled = true;
    });
}

double Now(bool ignoreTimeScale) {
    return ignoreTimeScale ? Time::unscaledTime() : Time::time();
}

RoutineHandle StartRoutine(Routine routine) {
    Scene* scene = RunningScene();
    if (scene->IsTearingDown()) return {};
    return Runner(scene)->StartRoutine(std::move(routine));
}

}  // namespace engine::rx::detail
