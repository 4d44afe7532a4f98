/*
 * Turns a target, an end value and a duration into a tween core, registers it with the runner and
 * returns a handle sharing it. Plain values go through Make, which puts a getter and a setter into
 * a ValueCore; Float and Vector feed it transform accessors, and the To overloads feed it the
 * caller's functions. Shakes, jumps and delays use cores of their own. A null target gives a core
 * that is already killed and is not registered. Start values are read in Startup, not here, so To
 * and JumpAnchored can still set fields after registration.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {
namespace {

// Blends without clamping `t`, so an easing that overshoots carries the value past its end: from
// 10 to 20 at t = 1.1 gives 21.
template <class V>
V LerpValue(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}
// Colours go through their own Lerp instead of the arithmetic above; Make<Color> picks this form
// through its lerp function.
template <>
Color LerpValue<Color>(const Color& a, const Color& b, float t) {
    return Color::Lerp(a, b, t);
}

// Links the tween to its target when the target is an engine object, so it dies with it.
template <class V>
Tween Make(const Object* asObject, std::function<V()> getter, std::function<void(const V&)> setter, V to,
           float seconds) {
    auto core = std::make_shared<detail::ValueCore<V>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->to = to;
    // A negative time counts as 0, and ValueCore::Render then writes the end value at the first
    // step instead of dividing by zero.
    core->duration = std::max(0.0f, seconds);
    // Receives the already eased t. ValueCore skips it once the time is up and writes `to` itself.
    core->lerp = [](const V& a, const V& b, float t) { return LerpValue(a, b, t); };
    // Without an object (the To overloads, or an interface implemented by something that is no
    // Object) the tween has no link, so whatever the functions capture must stay valid until the
    // tween ends or SetLink ties it to an owner.
    if (asObject) {
        // Ref<Object> takes a non-const pointer; the callers' pointers were non-const before this
        // parameter added the const.
        core->target = Ref<Object>(const_cast<Object*>(asObject));
        core->links.push_back(core->target);
    }
    detail::Register(core);
    return Tween(core);
}

// Finds the Object behind an interface pointer, for Make to link to. Null, or a target that is no
// Object, gives null.
template <class T>
const Object* AsObject(T* target) {
    // A type derived from Object converts directly; another one needs the runtime cast, which
    // crosses from the interface to the Object part of the same instance and requires T to be
    // polymorphic.
    if constexpr (std::is_base_of_v<Object, T>) {
        return target;
    } else {
        return dynamic_cast<const Object*>(target);
    }
}

// A tween of a missing target: nothing to move, so it is over before it starts.
Tween Nothing() {
    // The core is a ValueCore<float> whichever factory asked, so a handle from here must not be
    // cast to another core type; JumpAnchored checks its target first for that reason.
    auto core = std::make_shared<detail::ValueCore<float>>();
    core->killed = true;
    return Tween(core);
}

// Shared by the single-axis factories. The accessors are plain function pointers, so the lambdas
// passed in cannot capture anything; the transform reaches them as an argument.
Tween Float(Transform* t, float (*get)(Transform*), void (*set)(Transform*, float), float to, float seconds) {
    if (!t) return Nothing();
    return Make<float>(
        t, [t, get] { return get(t); }, [t, set](const float& v) { set(t, v); }, to, seconds);
}

// The same for whole vectors. Anchored positions travel through it as Vector3 too.
Tween Vector(Transform* t, Vector3 (*get)(Transform*), void (*set)(Transform*, Vector3), Vector3 to,
             float seconds) {
    if (!t) return Nothing();
    return Make<Vector3>(
        t, [t, get] { return get(t); }, [t, set](const Vector3& v) { set(t, v); }, to, seconds);
}

Vector3 LocalPosition(Transform* t) {
    return t->localPosition();
}
Vector3 WorldPosition(Transform* t) {
    return t->position();
}
Vector3 LocalScale(Transform* t) {
    return t->localScale();
}
// The cast holds because the factories that use this accept only a RectTransform.
Vector2 Anchored(Transform* t) {
    return static_cast<RectTransform*>(t)->anchoredPosition;
}

// Jumps and shakes move their own way.
struct ShakeCore : detail::TweenCore {
    // Not owned: the link that Register adds ends the tween when the transform is destroyed.
    Transform* transform = nullptr;
    double duration = 0;
    float strength = 0, randomness = 0;
    int vibrato = 0;
    bool fadeOut = true;
    Vector3 origin;
    std::vector<Vector3> points;  // where each move ends; the last is the origin

    double Duration() const override { return duration; }
    // Lays out the whole path once, when the shake first moves, so Render only walks along it and
    // the same time gives the same place.
    void Startup() override {
        origin = transform->localPosition();
        // Moves are vibrato times seconds, at least 2 so that there is one swing besides the
        // return: 10 a second for 0.5 s gives 5, four random points and the origin.
        int moves = std::max(2, static_cast<int>(static_cast<float>(vibrato) * static_cast<float>(duration)));
        float spread = std::clamp(randomness, 0.0f, 180.0f);
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 0; i < moves - 1; ++i) {
            // Half a turn plus a random deviation: a spread of 0 swings back and forth on one
            // line, 180 allows any direction.
            if (i > 0) angle += 180 + Random::Range(-spread, spread);
            // With 5 moves the four swings reach 5/5, 4/5, 3/5 and 2/5 of the strength; the fifth
            // move is the return.
            float size =
                fadeOut ? strength * static_cast<float>(moves - i) / static_cast<float>(moves) : strength;
            float rad = angle * math::Deg2Rad;
            points.push_back(origin + Vector3(std::cos(rad) * size, std::sin(rad) * size, 0));
        }
        points.push_back(origin);
    }
    void Render(double time) override {
        float t = duration > 0 ? Evaluate(ease, static_cast<float>(time / duration)) : 1.0f;
        // Each point gets an equal share of the eased time. With 5 points, t = 0.5 gives 2.5:
        // halfway from points[1] to points[2].
        float along = t * static_cast<float>(points.size());
        // At t = 1 `along` equals the number of points, one past the last index; the clamp keeps
        // the last point and makes `part` 1, which selects the origin exactly.
        std::size_t index = std::min(points.size() - 1, static_cast<std::size_t>(along));
        float part = along - static_cast<float>(index);
        Vector3 from = index == 0 ? origin : points[index - 1];
        transform->SetLocalPosition(part >= 1 ? points[index] : Vector3::Lerp(from, points[index], part));
    }
};

struct JumpCore : detail::TweenCore {
    Transform* transform = nullptr;
    // Chooses the space for both reading the start and writing each step; `end` must be given in
    // the same one.
    bool anchored = false;
    double duration = 0;
    Vector3 start, end;
    float power = 0;
    int jumps = 1;

    double Duration() const override { return duration; }
    Vector3 Current() const {
        return anchored ? Vector3(static_cast<RectTransform*>(transform)->anchoredPosition)
                        : transform->position();
    }
    void Startup() override { start = Current(); }
    // Moves straight from start to end and adds a parabola to y for each jump.
    void Render(double time) override {
        float t = duration > 0 ? Evaluate(ease, static_cast<float>(time / duration)) : 1.0f;
        Vector3 p = Vector3::Lerp(start, end, t);
        float hop = t * static_cast<float>(jumps);
        // The fraction within the current jump. With 2 jumps, t = 0.25 gives 0.5, the top of the
        // first, and t = 0.5 gives 0, the landing between them.
        float f = hop - std::floor(hop);
        if (t >= 1) f = 0;
        // 4f(1 - f) is 0 at both ends of a jump and 1 in its middle, so `power` is the height
        // above the straight path.
        p.y += power * 4 * f * (1 - f);
        if (anchored) {
            static_cast<RectTransform*>(transform)->anchoredPosition = Vector2(p);
        } else {
            transform->SetPosition(p);
        }
    }
};

// Only lets time pass; what happens afterwards hangs on the callbacks.
struct IntervalCore : detail::TweenCore {
    double duration = 0;
    double Duration() const override { return duration; }
    void Render(double) override {}
};

// The counterpart of Make's ending for cores with their own motion. The inner call must name
// detail::, since this template hides that function here.
template <class Core>
Tween Register(std::shared_ptr<Core> core, Transform* target) {
    core->target = Ref<Object>(target);
    core->links.push_back(core->target);
    detail::Register(core);
    return Tween(core);
}

}  // namespace

Tween MoveLocal(Transform* target, Vector3 to, float seconds) {
    return Vector(
        target, &LocalPosition, [](Transform* t, Vector3 v) { t->SetLocalPosition(v); }, to, seconds);
}

Tween MoveLocalX(Transform* target, float to, float seconds) {
    return Float(
        target, [](Transform* t) { return t->localPosition().x; },
        [](Transform* t, float v) {
            // Read anew at each step rather than kept from the start, so changes made to y and z
            // meanwhile are not overwritten.
            Vector3 p = t->localPosition();
            p.x = v;
            t->SetLocalPosition(p);
        },
        to, seconds);
}

Tween MoveLocalY(Transform* target, float to, float seconds) {
    return Float(
        target, [](Transform* t) { return t->localPosition().y; },
        [](Transform* t, float v) {
            Vector3 p = t->localPosition();
            p.y = v;
            t->SetLocalPosition(p);
        },
        to, seconds);
}

Tween MoveLocalZ(Transform* target, float to, float seconds) {
    return Float(
        target, [](Transform* t) { return t->localPosition().z; },
        [](Transform* t, float v) {
            Vector3 p = t->localPosition();
            p.z = v;
            t->SetLocalPosition(p);
        },
        to, seconds);
}

Tween Move(Transform* target, Vector3 worldTo, float seconds) {
    return Vector(
        target, &WorldPosition, [](Transform* t, Vector3 v) { t->SetPosition(v); }, worldTo, seconds);
}

Tween MoveX(Transform* target, float worldTo, float seconds) {
    return Float(
        target, [](Transform* t) { return t->position().x; },
        [](Transform* t, float v) {
            Vector3 p = t->position();
            p.x = v;
            t->SetPosition(p);
        },
        worldTo, seconds);
}

Tween MoveY(Transform* target, float worldTo, float seconds) {
    return Float(
        target, [](Transform* t) { return t->position().y; },
        [](Transform* t, float v) {
            Vector3 p = t->position();
            p.y = v;
            t->SetPosition(p);
        },
        worldTo, seconds);
}

// The anchored position is widened to a Vector3 to share the vector path, and z is dropped on
// writing.
Tween MoveAnchored(RectTransform* target, Vector2 to, float seconds) {
    return Vector(
        target, [](Transform* t) { return Vector3(Anchored(t)); },
        [](Transform* t, Vector3 v) { static_cast<RectTransform*>(t)->anchoredPosition = Vector2(v); },
        Vector3(to), seconds);
}

Tween MoveAnchoredX(RectTransform* target, float to, float seconds) {
    return Float(
        target, [](Transform* t) { return Anchored(t).x; },
        [](Transform* t, float v) {
            auto* r = static_cast<RectTransform*>(t);
            r->anchoredPosition = {v, r->anchoredPosition.y};  // whole, so the kept rectangle follows
        },
        to, seconds);
}

Tween MoveAnchoredY(RectTransform* target, float to, float seconds) {
    return Float(
        target, [](Transform* t) { return Anchored(t).y; },
        [](Transform* t, float v) {
            auto* r = static_cast<RectTransform*>(t);
            r->anchoredPosition = {r->anchoredPosition.x, v};
        },
        to, seconds);
}

Tween Scale(Transform* target, Vector3 to, float seconds) {
    return Vector(
        target, &LocalScale, [](Transform* t, Vector3 v) { t->SetLocalScale(v); }, to, seconds);
}

Tween Scale(Transform* target, float to, float seconds) {
    return Scale(target, Vector3(to, to, to), seconds);
}

Tween ScaleX(Transform* target, float to, float seconds) {
    return Float(
        target, [](Transform* t) { return t->localScale().x; },
        [](Transform* t, float v) {
            Vector3 s = t->localScale();
            s.x = v;
            t->SetLocalScale(s);
        },
        to, seconds);
}

Tween ScaleY(Transform* target, float to, float seconds) {
    return Float(
        target, [](Transform* t) { return t->localScale().y; },
        [](Transform* t, float v) {
            Vector3 s = t->localScale();
            s.y = v;
            t->SetLocalScale(s);
        },
        to, seconds);
}

Tween Fade(IColorTarget* target, float alpha, float seconds) {
    if (!target) return Nothing();
    // The start and each step touch only alpha; red, green and blue are read back from the target
    // every time, so they may change during the fade.
    return Make<float>(
        AsObject(target), [target] { return target->GetColor().a; },
        [target](const float& a) {
            Color c = target->GetColor();
            c.a = a;
            target->SetColor(c);
        },
        alpha, seconds);
}

Tween Fade(IAlphaTarget* target, float alpha, float seconds) {
    if (!target) return Nothing();
    return Make<float>(
        AsObject(target), [target] { return target->GetAlpha(); },
        [target](const float& a) { target->SetAlpha(a); }, alpha, seconds);
}

// Writes alpha as well, so a Fade running on the same target would compete with it for that
// channel.
Tween ColorTo(IColorTarget* target, Color to, float seconds) {
    if (!target) return Nothing();
    return Make<Color>(
        AsObject(target), [target] { return target->GetColor(); },
        [target](const Color& c) { target->SetColor(c); }, to, seconds);
}

Tween FillAmount(IFillTarget* target, float to, float seconds) {
    if (!target) return Nothing();
    return Make<float>(
        AsObject(target), [target] { return target->GetFillAmount(); },
        [target](const float& v) { target->SetFillAmount(v); }, to, seconds);
}

Tween MaterialFloat(IFloatPropertyBag* target, std::string property, float to, float seconds) {
    if (!target) return Nothing();
    // Both functions hold their own copy of the property name, so the caller's string need not
    // outlive this call.
    return Make<float>(
        AsObject(target), [target, property] { return target->GetFloat(property); },
        [target, property](const float& v) { target->SetFloat(property, v); }, to, seconds);
}

Tween To(float from, float to, float seconds, std::function<void(float)> onValue) {
    Tween tween = Make<float>(
        nullptr, nullptr,
        [onValue = std::move(onValue)](const float& v) {
            if (onValue) onValue(v);
        },
        to, seconds);
    // Make was called with float just above, so the core is surely a ValueCore<float>. Setting
    // `fromGiven` makes Startup keep this start value; there is no getter to ask.
    auto* core = static_cast<detail::ValueCore<float>*>(tween.core().get());
    core->from = from;
    core->fromGiven = true;
    return tween;
}

Tween To(Color from, Color to, float seconds, std::function<void(Color)> onValue) {
    Tween tween = Make<Color>(
        nullptr, nullptr,
        [onValue = std::move(onValue)](const Color& v) {
            if (onValue) onValue(v);
        },
        to, seconds);
    auto* core = static_cast<detail::ValueCore<Color>*>(tween.core().get());
    core->from = from;
    core->fromGiven = true;
    return tween;
}

// An empty setter is ignored at each step; with an empty getter Startup leaves the start at 0.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds) {
    return Make<float>(
        nullptr, std::move(getter),
        [setter = std::move(setter)](const float& v) {
            if (setter) setter(v);
        },
        to, seconds);
}

Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float seconds) {
    return Make<Color>(
        nullptr, std::move(getter),
        [setter = std::move(setter)](const Color& v) {
            if (setter) setter(v);
        },
        to, seconds);
}

Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float seconds) {
    return Make<Vector3>(
        nullptr, std::move(getter),
        [setter = std::move(setter)](const Vector3& v) {
            if (setter) setter(v);
        },
        to, seconds);
}

Tween ShakePosition(Transform* target, float seconds, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    if (!target) return Nothing();
    auto core = std::make_shared<ShakeCore>();
    // Set explicitly, so the default ease does not bend the even rhythm of the moves; SetEase can
    // still replace it.
    core->ease = Ease::Linear;
    core->transform = target;
    core->duration = std::max(0.0f, seconds);
    core->strength = strength;
    core->vibrato = vibrato;
    core->randomness = randomness;
    core->fadeOut = fadeOut;
    return Register(core, target);
}

Tween Jump(Transform* target, Vector3 worldTo, float power, int jumps, float seconds) {
    if (!target) return Nothing();
    auto core = std::make_shared<JumpCore>();
    core->ease = Ease::Linear;
    core->transform = target;
    core->end = worldTo;
    core->power = power;
    // Zero or fewer jumps count as one, so the path has at least one arc.
    core->jumps = std::max(1, jumps);
    core->duration = std::max(0.0f, seconds);
    return Register(core, target);
}

Tween JumpAnchored(RectTransform* target, Vector2 to, float power, int jumps, float seconds) {
    Tween tween = Jump(target, Vector3(to), power, jumps, seconds);
    // Changing the space after registration works because Startup reads the start position only
    // when the tween first moves. The check also keeps the cast away from the core of Nothing().
    if (target) static_cast<JumpCore*>(tween.core().get())->anchored = true;
    return tween;
}

Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    auto core = std::make_shared<IntervalCore>();
    core->duration = std::max(0.0f, seconds);
    core->ignoreTimeScale = ignoreTimeScale;
    // The callback is the completion itself. With no target there is no link either, so a callback
    // that touches an object's state needs SetLink.
    core->onComplete = std::move(callback);
    detail::Register(core);
    return Tween(core);
}

}  // namespace engine::tween
