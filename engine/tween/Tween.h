#pragma once
// Handles of the frame-stepped tweens. A tween is made by a factory of Tweens.h, starts moving in the frame
// after it was made, and is killed by itself when it completes, when its target (or an object it is linked
// to) is destroyed, or by Kill. A handle is shared: keep it to kill, complete or ask about the tween later;
// a handle of a finished tween stays valid and reports it as inactive.
//
//     tween::MoveLocalY(panel, -240, 0.1f).SetEase(tween::Ease::OutSine).OnComplete([this] { Shown(); });
//
//     tween::Sequence seq = tween::NewSequence();
//     seq.Append(tween::MoveLocal(label, up, 0.4f)).AppendInterval(0.2f).Append(tween::Fade(text, 0, 0.2f));
//     seq.InsertCallback(0.5f, [this] { Ping(); }).SetLink(this);
//
// Main thread only.

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

// A handle of one tween (or sequence). Loop and update kinds, LoopType and UpdateType, are in TweenCore.h.
class Tween {
public:
    // No tween: every call does nothing.
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    Tween& SetEase(Ease ease);
    // `loops` runs in all (0 counts as 1), -1 for endless; Yoyo plays every second run backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // The pass that moves it; real time instead of scaled with `ignoreTimeScale`.
    Tween& SetUpdate(UpdateType type, bool ignoreTimeScale = false);
    Tween& SetUpdate(bool ignoreTimeScale) { return SetUpdate(UpdateType::Normal, ignoreTimeScale); }
    // Also dies with `owner` (without completing), e.g. the view whose state the callbacks touch.
    Tween& SetLink(Object* owner);
    Tween& OnComplete(std::function<void()> callback);
    // After every step of the tween.
    Tween& OnUpdate(std::function<void()> callback);
    // When it dies by completing or by Kill; not when its target or link is destroyed.
    Tween& OnKill(std::function<void()> callback);
    Tween& Pause();
    Tween& Play();

    // Ends the tween where it is, or at its end (announcing the completion) with `complete`.
    void Kill(bool complete = false) const;
    // Jumps to the end, announces the completion and ends.
    void Complete() const { Kill(true); }

    bool IsActive() const;
    bool IsPlaying() const { return IsActive() && !_core->paused; }
    bool IsComplete() const { return _core && _core->completed; }
    // One run's length, or all runs' with their delay (infinity when endless).
    double Duration(bool includeLoops = true) const;
    double Elapsed() const { return _core ? _core->elapsed : 0; }
    explicit operator bool() const { return IsActive(); }

    const std::shared_ptr<detail::TweenCore>& core() const { return _core; }

protected:
    std::shared_ptr<detail::TweenCore> _core;
};

// Tweens and callbacks placed on one timeline, which itself is a tween (loops, delay, kill). The tweens it
// takes stop moving on their own (and are killed through it, not one by one); each reads its start values
// when the timeline reaches it; an endless one counts as one run. The whole timeline dies when the target or
// link of any tween in it is destroyed. Build it in the frame it is made, before it starts.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // At the same start as the tween appended last.
    Sequence& Join(const Tween& tween);
    // At `time` seconds from the start, the timeline growing to hold it.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Tween::SetLoops(loops, type);
        return *this;
    }
    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& SetUpdate(UpdateType type, bool ignoreTimeScale = false) {
        Tween::SetUpdate(type, ignoreTimeScale);
        return *this;
    }
    Sequence& SetUpdate(bool ignoreTimeScale) {
        Tween::SetUpdate(ignoreTimeScale);
        return *this;
    }
    Sequence& SetLink(Object* owner) {
        Tween::SetLink(owner);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> callback) {
        Tween::OnComplete(std::move(callback));
        return *this;
    }
    Sequence& OnUpdate(std::function<void()> callback) {
        Tween::OnUpdate(std::move(callback));
        return *this;
    }
    Sequence& OnKill(std::function<void()> callback) {
        Tween::OnKill(std::move(callback));
        return *this;
    }
};

}  // namespace engine::tween
