/*
 * Turns raw pointer events into per-frame touches. The Push functions only append to a queue in
 * one shared state, and NextFrame alone changes the touches: it drops ended ones, settles the
 * rest, then applies the queue in order and holds back what must wait a frame. The readers look at
 * the same state, so their answers stay the same between two NextFrame calls unless Reset clears
 * it.
 */
#include "engine/ui/PointerInput.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_set>

namespace engine::ui {

namespace {

enum class RawKind { Down, Move, Up, Cancel, Scroll };

struct RawEvent {
    RawKind kind;
    int id;
    Vector2 position;
    Vector2 delta;  // scroll only
};

struct InputState {
    std::vector<RawEvent> queue;
    std::vector<Touch> touches;
    // The id of the contact that acts as button 0. It still names that contact during the frame
    // the contact ends, so button-up can be read.
    std::optional<int> primary;
    Vector2 lastPosition;
    Vector2 scroll;
};

InputState& State() {
    static InputState state;
    return state;
}

bool HasEnded(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

// The pointer goes into the touches vector, so it must not be kept across a push or an erase.
Touch* Find(InputState& s, int id) {
    for (auto& t : s.touches) {
        if (t.fingerId == id) return &t;
    }
    return nullptr;
}

const Touch* Primary() {
    auto& s = State();
    return s.primary ? Find(s, *s.primary) : nullptr;
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    auto& t = State().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) throw std::out_of_range("No touch at that index");
    return t[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return State().touches;
}

Vector2 Input::mousePosition() {
    if (const Touch* p = Primary()) return p->position;
    return State().lastPosition;
}

// False already in the frame the contact ends, when GetMouseButtonUp is true.
bool Input::GetMouseButton(int button) {
    const Touch* p = button == 0 ? Primary() : nullptr;
    return p && !HasEnded(*p);
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* p = button == 0 ? Primary() : nullptr;
    return p && p->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* p = button == 0 ? Primary() : nullptr;
    return p && HasEnded(*p);
}

Vector2 Input::mouseScrollDelta() {
    return State().scroll;
}

void Input::PushDown(int fingerId, Vector2 position) {
    State().queue.push_back({RawKind::Down, fingerId, position, {}});
}

void Input::PushMove(int fingerId, Vector2 position) {
    State().queue.push_back({RawKind::Move, fingerId, position, {}});
}

void Input::PushUp(int fingerId, Vector2 position) {
    State().queue.push_back({RawKind::Up, fingerId, position, {}});
}

void Input::PushCancel(int fingerId) {
    State().queue.push_back({RawKind::Cancel, fingerId, {}, {}});
}

void Input::PushScroll(Vector2 delta, Vector2 position) {
    State().queue.push_back({RawKind::Scroll, 0, position, delta});
}

void Input::NextFrame() {
    auto& s = State();
    // Ended contacts go before any queued event is applied, so each has been visible for one frame
    // and its id is free for a new press.
    std::erase_if(s.touches, HasEnded);
    // Other fingers still down do not take over: the next primary is the next new contact to go
    // down.
    if (s.primary && !Find(s, *s.primary)) s.primary.reset();
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.scroll = {};

    // A contact changes phase once a frame; what follows a change for the same contact waits a frame.
    std::unordered_set<int> changed, blocked;
    std::vector<RawEvent> later;
    for (const RawEvent& e : s.queue) {
        if (e.kind == RawKind::Scroll) {
            s.scroll += e.delta;
            if (!s.primary) s.lastPosition = e.position;
            continue;
        }
        // Once one event of a contact is held back, its later ones follow, which keeps their
        // order. Down, Up, Down queued together for one id read as began, then ended, then began
        // over three frames.
        if (blocked.count(e.id)) {
            later.push_back(e);
            continue;
        }
        Touch* t = Find(s, e.id);
        switch (e.kind) {
            case RawKind::Down:
                if (!t) {
                    s.touches.push_back({e.id, e.position, {}, TouchPhase::Began});
                    changed.insert(e.id);
                    // A press in the very frame the old primary ends does not become primary,
                    // because the old id is still set.
                    if (!s.primary) s.primary = e.id;
                    t = &s.touches.back();
                } else if (HasEnded(*t)) {
                    blocked.insert(e.id);
                    later.push_back(e);
                    continue;
                }
                break;
            case RawKind::Move:
                if (t && !HasEnded(*t)) {
                    // Several moves in one frame add up: from 10 to 12 to 15 gives a delta of 5.
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    // A contact that began this frame stays Began even when it also moved.
                    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                } else if (!t && !s.primary) {
                    s.lastPosition = e.position;  // a mouse moving with no button down
                }
                break;
            case RawKind::Up:
            case RawKind::Cancel:
                if (!t || HasEnded(*t)) break;
                // A release in the frame of its press waits, or the Began phase would never be
                // seen.
                if (changed.count(e.id)) {
                    blocked.insert(e.id);
                    later.push_back(e);
                    continue;
                }
                if (e.kind == RawKind::Up) {
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    t->phase = TouchPhase::Ended;
                } else {
                    t->phase = TouchPhase::Canceled;
                }
                changed.insert(e.id);
                break;
            case RawKind::Scroll:
                break;
        }
        if (t && s.primary == e.id) s.lastPosition = t->position;
    }
    s.queue = std::move(later);
}

void Input::Reset() {
    State() = InputState{};
}

void ScriptedInput::Release(int fingerId) {
    // The position the contact will have once every queued move has landed.
    auto& s = State();
    std::optional<Vector2> at;
    if (const Touch* t = Find(s, fingerId)) at = t->position;
    for (const RawEvent& e : s.queue) {
        // Kind is tested as well as id because scroll events carry id 0 and cancels carry a zero
        // position.
        if (e.id == fingerId && (e.kind == RawKind::Down || e.kind == RawKind::Move)) at = e.position;
    }
    Input::PushUp(fingerId, at.value_or(Vector2{}));
}

}  // namespace engine::ui
