#pragma once
// Inside of the tweens, shared by the handles, the factories and the runner; game code uses Tween.h and
// Tweens.h.

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType { Restart, Yoyo };
// Which pass of the frame moves a tween: the updates, the late updates, or the fixed steps.
enum class UpdateType { Normal, Late, Fixed };

namespace detail {

struct TweenCore {
    virtual ~TweenCore() = default;

    // Settings.
    Ease ease = Ease::Unset;
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Normal;
    bool ignoreTimeScale = false;
    std::function<void()> onComplete, onUpdate, onKill;
    Ref<Object> target;              // what it animates, when that is an engine object
    std::vector<Ref<Object>> links;  // the tween dies with any of these (the target among them)

    // State.
    bool killed = false;
    bool paused = false;
    bool completed = false;
    bool startupDone = false;
    bool nested = false;  // inside a sequence, which moves it
    std::weak_ptr<TweenCore> parent;
    double delayElapsed = 0;
    double elapsed = 0;  // after the delay
    long long loop = 0;
    long long createdFrame = 0, createdFixedStep = 0;

    // One loop's length, in seconds.
    virtual double Duration() const = 0;
    // Reads the start values, when the tween first moves.
    virtual void Startup() {}
    // Shows the tween at `time` into the current loop, 0 to Duration().
    virtual void Render(double time) = 0;
    // A restarting loop begins again.
    virtual void Rewind() {}
    virtual bool Alive() const;

    long long EffectiveLoops() const { return nested && loops < 0 ? 1 : (loops == 0 ? 1 : loops); }
    double TotalDuration() const {
        long long n = EffectiveLoops();
        return n < 0 ? std::numeric_limits<double>::infinity() : Duration() * static_cast<double>(n);
    }
    double FullDuration() const { return delay + TotalDuration(); }

    // Shows the tween at `time` after its delay, across loops.
    void Goto(double time);
    // A root tween's step by `dt` seconds: delay, movement, callbacks, completion.
    void Advance(double dt);
    // Jumps to the end and announces it; a tween that loops forever ends its current loop.
    void CompleteNow();
    void Kill(bool complete);
};

// A value moved from its start to an end, read and written through functions.
template <class V>
struct ValueCore : TweenCore {
    std::function<V()> getter;
    std::function<void(const V&)> setter;
    V from{}, to{};
    bool fromGiven = false;
    double duration = 0;
    std::function<V(const V&, const V&, float)> lerp;

    double Duration() const override { return duration; }
    void Startup() override {
        if (!fromGiven && getter) from = getter();
    }
    void Render(double time) override {
        float t = duration > 0 ? static_cast<float>(time / duration) : 1.0f;
        setter(t >= 1 ? to : lerp(from, to, Evaluate(ease, t)));  // the end exactly, whatever the rounding
    }
};

// Registers a new root tween with the current scene's runner. Throws std::logic_error with no scene.
void Register(const std::shared_ptr<TweenCore>& core);

}  // namespace detail
}  // namespace engine::tween
