/*
 * Computes layout sizes and runs rebuilds over a tree of rectangles. Marking a rectangle climbs to
 * the root of its chain of groups and queues that root once; RebuildPending later drains the
 * queue. Each rebuild alternates a measuring pass, children first, with a placing pass, parents
 * first, for widths and then for heights. The size queries merge what the active elements on one
 * object report, and the queue is a single static list shared by all callers.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <limits>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

namespace {

// Calls fn(T*) for each active and enabled component of the object that is a T, in order.
template <class T, class Fn>
void ForEachActive(const GameObject& object, Fn&& fn) {
    object.template ForEachComponent<Component>([&fn](Component* c) {
        if (T* t = ComponentCast<T>(c); t && c->isActiveAndEnabled()) fn(t);
    });
}

// Collects first, so the layout callbacks run after the component walk has ended. The pointers are
// raw: a callback must not destroy a component still waiting in the list.
template <class T>
std::vector<T*> Active(const GameObject& object) {
    std::vector<T*> found;
    ForEachActive<T>(object, [&found](T* t) { found.push_back(t); });
    return found;
}

template <class T>
bool HasActive(const GameObject& object) {
    bool any = false;
    ForEachActive<T>(object, [&any](T*) { any = true; });
    return any;
}

// The value of the highest priority that gives one (0 or more); equal priorities take the largest.
template <class Get>
float Property(const RectTransform& rect, Get get, float fallback) {
    // A negative value means "no opinion" and is skipped whatever its priority, while 0 counts as
    // a value. With 50 at priority 0, 80 at priority 0 and -1 at priority 1 the result is 80; were
    // the last one 0, it would win and give 0.
    const GameObject* object = rect.gameObject();
    if (!object) return fallback;
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    ForEachActive<ILayoutElement>(*object, [&](ILayoutElement* e) {
        float v = get(*e);
        if (v < 0) return;
        int p = e->layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority) {
            value = std::max(value, v);
        }
    });
    return value;
}

RectTransform* ParentRect(const RectTransform& rect) {
    return AsRect(rect.parent());
}

bool HasGroup(const RectTransform& rect) {
    return rect.gameObject() && HasActive<ILayoutGroup>(*rect.gameObject());
}

bool HasController(const RectTransform& rect) {
    return rect.gameObject() && HasActive<ILayoutController>(*rect.gameObject());
}

// Inactive children and those without a RectTransform are left out; children that ask to be
// ignored are still included.
std::vector<RectTransform*> ChildRects(const RectTransform& rect) {
    std::vector<RectTransform*> children;
    for (int i = 0; i < rect.childCount(); ++i) {
        if (auto* r = AsRect(rect.GetChild(i)); r && r->gameObject()->activeInHierarchy())
            children.push_back(r);
    }
    return children;
}

// Descends only through objects with an active group. The children go first so that the object's
// own elements can build on their fresh sizes.
void Calculate(RectTransform& rect, Axis axis) {
    if (!rect.gameObject()->activeInHierarchy()) return;
    if (HasGroup(rect)) {
        for (RectTransform* child : ChildRects(rect)) Calculate(*child, axis);
    }
    for (ILayoutElement* e : Active<ILayoutElement>(*rect.gameObject())) {
        if (axis == Axis::Horizontal) {
            e->CalculateLayoutInputHorizontal();
        } else {
            e->CalculateLayoutInputVertical();
        }
    }
}

// Stops at an object without an active controller, so nothing beneath it is visited from here.
// Children come last because their own controllers need the rectangles set above them.
void Control(RectTransform& rect, Axis axis) {
    if (!rect.gameObject()->activeInHierarchy()) return;
    auto controllers = Active<ILayoutController>(*rect.gameObject());
    if (controllers.empty()) return;
    auto run = [axis](ILayoutController* c) {
        if (axis == Axis::Horizontal) {
            c->SetLayoutHorizontal();
        } else {
            c->SetLayoutVertical();
        }
    };
    // A fitter sizes its own object before a group on it places the children.
    for (ILayoutController* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c)) run(c);
    }
    for (ILayoutController* c : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(c)) run(c);
    }
    for (RectTransform* child : ChildRects(rect)) Control(*child, axis);
}

std::vector<Ref<RectTransform>>& Pending() {
    static std::vector<Ref<RectTransform>> pending;
    return pending;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal ? Property(
                                          rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                                    : Property(
                                          rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

// Min and preferred are resolved separately and may come from different elements; a min of 40 with
// a preferred of 30 gives 40.
float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
    float preferred = axis == Axis::Horizontal
                          ? Property(
                                rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                          : Property(
                                rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    return std::max(GetMinSize(rect, axis), preferred);
}

// Elements that keep the default of -1 are skipped, so the result is 0 when none asks for a share.
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal
               ? Property(
                     rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
               : Property(
                     rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::IsIgnored(const RectTransform& rect) {
    if (!rect.gameObject()) return true;
    bool ignored = false;
    ForEachActive<ILayoutIgnorer>(*rect.gameObject(),
                                  [&ignored](ILayoutIgnorer* i) { ignored = ignored || i->ignoreLayout(); });
    return ignored;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !IsAlive(rect) || !rect->gameObject()) return;
    RectTransform* root = rect;
    // The climb ends at the first parent without an active group. For a text in group B inside
    // group A the root is A, provided A's parent has no group.
    for (RectTransform* p = ParentRect(*rect); p && HasGroup(*p); p = ParentRect(*p)) root = p;
    // With no group above and no controller of its own, a rebuild would place nothing, so none is
    // queued.
    if (root == rect && !HasController(*rect)) return;
    auto& pending = Pending();
    for (auto& r : pending) {
        if (r.Get() == root) return;
    }
    pending.emplace_back(root);
}

// Leaves the queue alone, so a rectangle that was already marked is rebuilt again by the next
// RebuildPending. The check at the top also covers queued entries whose object has gone since they
// were marked.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !IsAlive(rect) || !rect->gameObject()) return;
    Calculate(*rect, Axis::Horizontal);
    Control(*rect, Axis::Horizontal);
    Calculate(*rect, Axis::Vertical);
    Control(*rect, Axis::Vertical);
}

// Marks left after the eighth round stay queued for the next call, so HasPending() can still be
// true afterwards.
void LayoutRebuilder::RebuildPending() {
    // A rebuild may mark more (a fitter growing its parent's group); run until it settles, a few rounds at
    // most.
    for (int round = 0; round < 8 && !Pending().empty(); ++round) {
        // Takes the list out before running it: a mark made during a rebuild then lands in the
        // emptied queue for the next round instead of growing the vector being iterated.
        auto pending = std::move(Pending());
        Pending().clear();
        for (auto& r : pending) ForceRebuildLayoutImmediate(r.Get());
    }
}

bool LayoutRebuilder::HasPending() {
    return !Pending().empty();
}

}  // namespace engine::ui
