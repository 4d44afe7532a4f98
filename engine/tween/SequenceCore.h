#pragma once
// Inside of a sequence: tweens and callbacks on one timeline. See Tween.h.

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween::detail {

struct SequenceCore : TweenCore {
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or else
        std::function<void()> callback;
        double shown = std::numeric_limits<double>::quiet_NaN();  // the tween's local time shown last
        bool completeAnnounced = false;
    };
    std::vector<Item> items;
    double duration = 0;
    double lastStart = 0;  // where the last appended tween starts, for Join
    double last = -1;      // the timeline time shown last; -1 before the start

    SequenceCore() { ease = Ease::Linear; }

    double Duration() const override { return duration; }

    bool Alive() const override {
        if (!TweenCore::Alive()) return false;
        for (const auto& item : items) {
            if (item.tween && !item.tween->killed && !item.tween->Alive()) return false;
        }
        return true;
    }

    void Render(double time) override {
        double previous = last;
        last = time;
        bool backwards = time < previous;
        if (backwards) {
            for (auto it = items.rbegin(); it != items.rend(); ++it) Show(*it, previous, time);
        } else {
            for (auto& item : items) Show(item, previous, time);
        }
    }

    void Rewind() override {
        // Back to the start in reverse order, so the earliest tween's start values are what remains.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->tween && it->tween->startupDone && !it->tween->killed && !(it->shown == 0)) {
                it->tween->Goto(0);
                it->shown = 0;
            }
            it->completeAnnounced = false;
        }
        last = -1;
    }

private:
    void Show(Item& item, double previous, double time) {
        if (item.callback) {
            bool passed = (previous < item.at && item.at <= time) || (time <= item.at && item.at < previous);
            if (passed) item.callback();
            return;
        }
        TweenCore& t = *item.tween;
        if (t.killed) return;
        double local = time - item.at;
        if (local < 0) {
            // Not reached yet; or passed backwards, when it goes back to its start once.
            if (!t.startupDone || item.shown == 0) return;
            local = 0;
        }
        local = std::min(local, t.FullDuration());
        if (local == item.shown) return;
        item.shown = local;
        if (local < t.delay && !t.startupDone) return;
        double inner = std::max(0.0, local - t.delay);
        t.Goto(inner);
        if (t.onUpdate) t.onUpdate();
        if (inner >= t.TotalDuration()) {
            if (!item.completeAnnounced) {
                item.completeAnnounced = true;
                t.completed = true;
                if (t.onComplete) t.onComplete();
            }
        } else {
            item.completeAnnounced = false;
        }
    }
};

}  // namespace engine::tween::detail
