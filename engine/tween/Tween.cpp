/*
 * Moves tweens and sequences along with the scene's passes and implements the handles that
 * configure them. Register lists a core with the scene's TweenRunner; a pass calls Advance, which
 * turns the step into elapsed time, and Goto picks the loop and the local time to Render. Setting
 * `killed` is enough to stop a core, and the runner drops it at the end of a later pass. A
 * sequence marks the tweens added to it as nested and drives them itself, so it has to be filled
 * before it starts.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/SequenceCore.h"

namespace engine::tween {
namespace detail {

bool TweenCore::Alive() const {
    return std::all_of(links.begin(), links.end(), [](const Ref<Object>& r) { return static_cast<bool>(r); });
}

// Shows the state at `time`, counted without the delay. Startup is put off until the first call,
// so a tween still waiting out its delay has not run it.
void TweenCore::Goto(double time) {
    if (!startupDone) {
        startupDone = true;
        Startup();
    }
    double d = Duration();
    if (!(d > 0)) {
        Render(0);
        return;
    }
    long long n = EffectiveLoops();
    double total = TotalDuration();
    bool atEnd = time >= total;
    // With d = 2 and three loops, time 3.5 is loop 1 at 1.5, which Yoyo turns into 0.5. At time 6
    // the division would give loop 3, one past the last, hence the atEnd case.
    long long target = atEnd ? n - 1 : static_cast<long long>(std::floor(std::max(0.0, time) / d));
    auto loopEnd = [&](long long l) { return loopType == LoopType::Yoyo && l % 2 == 1 ? 0.0 : d; };
    // A long step may cross several loops. Each one left behind is shown at its end first, so a
    // sequence still fires the callbacks it would otherwise jump over.
    while (loop < target) {
        Render(loopEnd(loop));
        ++loop;
        if (loopType == LoopType::Restart) Rewind();
    }
    if (target < loop) {  // moved backwards, as a sequence's tween can
        loop = target;
        Rewind();
    }
    double t = atEnd ? d : std::max(0.0, time) - static_cast<double>(target) * d;
    if (loopType == LoopType::Yoyo && target % 2 == 1) t = d - t;
    Render(t);
}

// Time left over when the delay runs out goes into the movement: with a delay of 1, 0.9 waited and
// a step of 0.3, the tween starts 0.2 in.
void TweenCore::Advance(double dt) {
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        dt = delayElapsed - delay;
    }
    elapsed += dt;
    Goto(elapsed);
    if (onUpdate) onUpdate();
    if (killed) return;  // a callback killed it
    if (elapsed >= TotalDuration()) {
        // Set before the callback, so an onComplete that calls Kill(true) does not complete the
        // tween a second time.
        completed = true;
        if (onComplete) onComplete();
        Kill(false);
    }
}

void TweenCore::CompleteNow() {
    if (killed || completed) return;
    delayElapsed = delay;
    double total = TotalDuration();
    if (std::isinf(total)) total = Duration() * static_cast<double>(loop + 1);
    elapsed = total;
    Goto(total);
    completed = true;
    if (onComplete) onComplete();
}

// Completing is skipped when a linked object is gone, because rendering could touch it; onKill
// still runs.
void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete && Alive()) CompleteNow();
    killed = true;
    if (onKill) {
        // An onComplete run by CompleteNow may already have killed this tween from inside. Taking
        // the callback out before calling it keeps onKill from running twice.
        auto callback = std::move(onKill);
        onKill = nullptr;
        callback();
    }
}

namespace {

class TweenRunner final : public Component {
public:
    std::vector<std::shared_ptr<TweenCore>> active;

    ~TweenRunner() override {
        for (auto& core : active) core->killed = true;
    }

protected:
    void FixedUpdate() override {
        float dt = scene()->time().fixedDeltaTime;
        Pass(UpdateType::Fixed, dt, dt, scene()->time().fixedStepCount);
    }
    void Update() override { PassOfFrame(UpdateType::Normal); }
    void LateUpdate() override { PassOfFrame(UpdateType::Late); }
    void OnDestroy() override {
        for (auto& core : active) core->killed = true;
    }

private:
    void PassOfFrame(UpdateType type) {
        const TimeState& time = scene()->time();
        Pass(type, time.deltaTime, time.unscaledDeltaTime, time.frameCount);
    }

    // Works on a copy that also keeps each core alive while its callbacks run; a tween made
    // meanwhile joins `active` and waits for a later pass.
    void Pass(UpdateType type, double scaled, double unscaled, long long stamp) {
        auto batch = active;  // callbacks make and kill tweens
        for (auto& core : batch) {
            if (core->killed || core->nested || core->updateType != type) continue;
            if (!core->Alive()) {
                core->killed = true;  // its target is gone: no callbacks, they may touch it
                continue;
            }
            // A tween first moves in a frame or fixed step after the one it was made in: made in
            // frame 10, it is skipped at 10 and can advance at 11.
            long long made = type == UpdateType::Fixed ? core->createdFixedStep : core->createdFrame;
            if (core->paused || made >= stamp) continue;
            try {
                core->Advance(core->ignoreTimeScale ? unscaled : scaled);
            } catch (const std::exception& e) {
                LogError(std::string("Tween failed: ") + e.what());
                core->killed = true;
            } catch (...) {
                LogError("Tween failed");
                core->killed = true;
            }
        }
        std::erase_if(active, [](const std::shared_ptr<TweenCore>& c) { return c->killed || c->nested; });
    }
};

Ref<TweenRunner> g_runner;

// Searches the scene before making a runner, so a scene that already has one keeps it even when
// g_runner was pointing into another scene.
TweenRunner* Runner(Scene* scene) {
    if (g_runner && g_runner->scene() == scene) return g_runner.Get();
    g_runner = scene->FindObjectOfType<TweenRunner>();
    if (g_runner) return g_runner.Get();
    GameObject* object = scene->CreateObject("TweenRunner");
    object->persistent = true;
    g_runner = object->AddComponent<TweenRunner>();
    return g_runner.Get();
}

}  // namespace

void Register(const std::shared_ptr<TweenCore>& core) {
    Scene* scene = Scene::Current();
    if (!scene) throw std::logic_error("A tween needs a running scene");
    core->createdFrame = scene->time().frameCount;
    core->createdFixedStep = scene->time().fixedStepCount;
    if (scene->IsTearingDown()) {
        core->killed = true;
        return;
    }
    Runner(scene)->active.push_back(core);
}

// Tweens inside a sequence are passed over: only links of the sequence itself can match. The copy
// is needed because onComplete and onKill may register new tweens; the killed ones stay in
// `active` until a later Pass.
int KillAll(const Object* target, bool complete) {
    Scene* scene = Scene::Current();
    if (!scene || !target) return 0;
    TweenRunner* runner = Runner(scene);
    int count = 0;
    auto batch = runner->active;
    for (auto& core : batch) {
        if (core->killed || core->nested) continue;
        bool match = std::any_of(core->links.begin(), core->links.end(),
                                 [target](const Ref<Object>& r) { return r.Get() == target; });
        if (!match) continue;
        core->Kill(complete);
        ++count;
    }
    return count;
}

}  // namespace detail

Tween& Tween::SetEase(Ease ease) {
    if (_core) _core->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_core) {
        _core->loops = loops;
        _core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (_core) _core->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) {
    if (_core) {
        _core->updateType = type;
        _core->ignoreTimeScale = ignoreTimeScale;
    }
    return *this;
}

Tween& Tween::SetLink(Object* owner) {
    if (!_core) return *this;
    _core->links.emplace_back(owner);  // a dead or null owner kills the tween at its next step
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core) _core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (_core) _core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (_core) _core->onKill = std::move(callback);
    return *this;
}

Tween& Tween::Pause() {
    if (_core) _core->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (_core) _core->paused = false;
    return *this;
}

// A nested tween is left to its sequence and cannot be killed through its own handle.
void Tween::Kill(bool complete) const {
    if (_core && !_core->nested) _core->Kill(complete);
}

bool Tween::IsActive() const {
    return _core && !_core->killed && _core->Alive();
}

double Tween::Duration(bool includeLoops) const {
    if (!_core) return 0;
    return includeLoops ? _core->FullDuration() : _core->Duration();
}

int KillTweensOf(const Object* target, bool complete) {
    return detail::KillAll(target, complete);
}

namespace {
// Gives the sequence while it may still be changed, otherwise null. The cast is unchecked, so
// `core` must be empty or hold a SequenceCore.
detail::SequenceCore* Timeline(const std::shared_ptr<detail::TweenCore>& core) {
    auto* sequence = static_cast<detail::SequenceCore*>(core.get());
    if (!sequence) return nullptr;
    if (sequence->startupDone || sequence->elapsed > 0 || sequence->delayElapsed > 0) {
        LogError("A sequence was changed after it started; the change is ignored");
        return nullptr;
    }
    return sequence;
}

// A tween can join one sequence, before it has moved, and never one that it contains.
bool CanNest(const std::shared_ptr<detail::TweenCore>& sequence,
             const std::shared_ptr<detail::TweenCore>& tween) {
    if (!tween || tween->killed) return false;
    if (tween->nested || tween->startupDone || tween->elapsed > 0 || tween->delayElapsed > 0) {
        LogError("A tween that is already running or in a sequence cannot be added to one");
        return false;
    }
    // Climbs from the sequence through its parents: with B inside A, adding A to B meets A and is
    // refused. Such a ring would have the two own each other.
    for (auto up = sequence; up; up = up->parent.lock()) {
        if (up == tween) {
            LogError("A sequence cannot contain itself");
            return false;
        }
    }
    return true;
}

// The length is read once, here: a delay or loop count set on the tween afterwards does not
// lengthen the timeline. A tween of 2 placed at 1.5 stretches a timeline of 3 to 3.5.
double PlaceTween(const std::shared_ptr<detail::TweenCore>& sequence, double at,
                  const std::shared_ptr<detail::TweenCore>& tween) {
    auto* timeline = static_cast<detail::SequenceCore*>(sequence.get());
    tween->nested = true;
    tween->parent = sequence;
    detail::SequenceCore::Item item;
    item.at = at;
    item.tween = tween;
    timeline->items.push_back(std::move(item));
    timeline->duration = std::max(timeline->duration, at + tween->FullDuration());
    return at;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (Timeline(_core) && CanNest(_core, tween.core())) {
        auto* timeline = static_cast<detail::SequenceCore*>(_core.get());
        timeline->lastStart = PlaceTween(_core, timeline->duration, tween.core());
    }
    return *this;
}

// Leaves lastStart alone, so a Join after the gap still starts with the last appended tween.
Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* timeline = Timeline(_core)) timeline->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* timeline = Timeline(_core))
        InsertCallback(static_cast<float>(timeline->duration), std::move(callback));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (Timeline(_core) && CanNest(_core, tween.core())) {
        auto* timeline = static_cast<detail::SequenceCore*>(_core.get());
        PlaceTween(_core, timeline->lastStart, tween.core());
    }
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (Timeline(_core) && CanNest(_core, tween.core()))
        PlaceTween(_core, std::max(0.0f, time), tween.core());
    return *this;
}

// Callbacks reached in the same forward step run in the order they were added, not by time. One at
// 0 fires on the first step, as the timeline starts from -1.
Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    auto* timeline = Timeline(_core);
    if (!timeline || !callback) return *this;
    detail::SequenceCore::Item item;
    item.at = std::max(0.0f, time);
    item.callback = std::move(callback);
    timeline->duration = std::max(timeline->duration, item.at);
    timeline->items.push_back(std::move(item));
    return *this;
}

Sequence NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // Registered while still empty: the runner skips it in the frame or fixed step it was made in,
    // which leaves time to fill it.
    detail::Register(core);
    return Sequence(core);
}

}  // namespace engine::tween
