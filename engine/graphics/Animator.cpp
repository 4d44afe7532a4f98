/*
 * Runs a controller's state machines: Advance moves each layer's time, fires the clip events
 * passed on the way and takes at most one transition per layer, then ApplySprites hands out the
 * frames. _layers and _parameters run parallel to the controller's lists, so an index into one
 * fits the other, and SetController rebuilds both. Event handlers may call back into the animator
 * or destroy it; _controllerChanges, each layer's entries and a Ref to the animator itself let a
 * step notice and stop.
 */
#include "engine/graphics/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/AnimationEventReceiver.h"
#include "engine/graphics/SpriteRenderer.h"

namespace engine {
namespace {

// A clip much shorter than a frame would otherwise fire its events thousands of times in one step.
constexpr double kMaxPassesPerStep = 16;

}  // namespace

// Counts a change even when the same controller is given again, so a step under way stops. A null
// controller leaves no layers, which the range checks elsewhere rely on.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    ++_controllerChanges;
    _layers.clear();
    _parameters.clear();
    if (!_controller) return;
    for (const auto& parameter : _controller->parameters) {
        _parameters.push_back(
            {parameter.type, parameter.type == AnimatorParameterType::Bool && parameter.defaultValue});
    }
    _layers.resize(_controller->layers.size());
    for (size_t i = 0; i < _layers.size(); ++i) Enter(i, _controller->layers[i].defaultState, 0);
}

// Checks nothing: callers need a controller and a layer in range, which a valid index into _layers
// gives.
const AnimatorState& Animator::Current(size_t layer) const {
    return _controller->layers[layer].states[static_cast<size_t>(_layers[layer].state)];
}

// The state is set before the length is read, as Current follows it. Entering the state already
// playing still raises entries, so FireEvents sees a restart; the fresh time lets an event at
// exactly the start still fire.
void Animator::Enter(size_t layer, int state, double normalizedTime) {
    LayerState& current = _layers[layer];
    current.state = state;
    current.time = normalizedTime * Current(layer).length();
    current.timeIsFresh = true;
    ++current.entries;
}

bool Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
    if (_controller) {
        for (size_t i = 0; i < _layers.size(); ++i) {
            if (layer >= 0 && static_cast<size_t>(layer) != i) continue;
            const int state = _controller->layers[i].FindState(stateName);
            if (state < 0) continue;
            if (normalizedTime || _layers[i].state != state) {
                const float start = normalizedTime.value_or(0);
                // Negative, NaN and infinite starts become 0; 1.5 in a state 2 s long starts it at
                // 3 s.
                Enter(i, state, std::isfinite(start) ? std::max(0.0f, start) : 0.0f);
            }
            return true;
        }
    }
    LogError("Animator on " + (gameObject() ? gameObject()->Name() : std::string("nothing")) +
             ": no state \"" + std::string(stateName) + "\"" +
             (layer >= 0 ? " on layer " + std::to_string(layer) : ""));
    return false;
}

// The type must match as well as the name. The pointer is into _parameters, so it holds only until
// the next SetController.
Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorParameterType type,
                                             const char* call) {
    const int index = _controller ? _controller->FindParameter(name) : -1;
    if (index >= 0 && _parameters[static_cast<size_t>(index)].type == type) {
        return &_parameters[static_cast<size_t>(index)];
    }
    LogError(std::string("Animator ") + call + ": no " +
             (type == AnimatorParameterType::Bool ? "bool" : "trigger") + " \"" + std::string(name) + "\"");
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger, "SetTrigger")) p->value = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger, "ResetTrigger")) p->value = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Bool, "SetBool")) p->value = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int index = _controller ? _controller->FindParameter(name) : -1;
    return index >= 0 && _parameters[static_cast<size_t>(index)].value;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const AnimatorState& state = Current(static_cast<size_t>(layer));
    AnimatorStateInfo info;
    info.fullPathHash = state.fullPathHash;
    info.shortNameHash = state.nameHash;
    info.length = state.length();
    info.normalizedTime = static_cast<float>(_layers[static_cast<size_t>(layer)].time / info.length);
    info.speed = state.speed;
    info.loop = state.loop();
    return info;
}

std::string_view Animator::GetCurrentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Current(static_cast<size_t>(layer)).name;
}

void Animator::LateUpdate() {
    Advance(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float seconds) {
    if (!_controller) return;
    const Ref<Animator> self(this);
    const std::uint64_t controllerChanges = _controllerChanges;
    // With 0 as its first argument, std::max turns NaN into 0 as well as negatives.
    const double step = std::max(0.0f, seconds) * std::max(0.0f, speed);
    for (size_t i = 0; i < _layers.size(); ++i) {
        const double from = _layers[i].time;
        const bool includeFrom = _layers[i].timeIsFresh;
        // Stored before the events fire: a handler that calls Play sets its own time and
        // freshness, which a write afterwards would lose.
        _layers[i].time = from + step * Current(i).speed;
        _layers[i].timeIsFresh = false;
        const bool unchanged = FireEvents(i, from, _layers[i].time, includeFrom);
        // A handler that destroyed this animator or gave it another controller ends the step.
        if (!self || _controllerChanges != controllerChanges) return;
        if (unchanged) CheckTransitions(i);
    }
    ApplySprites();
}

// Fires events in (from, to], or [from, to] when the time is fresh, so one landing exactly on a
// step's end is not fired again by the next step.
bool Animator::FireEvents(size_t layer, double from, double to, bool includeFrom) {
    // Held here: a handler may replace the controller, and with it this clip.
    const std::shared_ptr<const AnimationClip> clip = Current(layer).clip;
    if (!clip || clip->events.empty()) return true;
    const Ref<Animator> self(this);
    const std::uint64_t entries = _layers[layer].entries;
    const std::uint64_t controllerChanges = _controllerChanges;
    const double pass = clip->length();
    const double first = clip->loop ? std::floor(from / pass) : 0;
    // Events of passes beyond the cap are dropped, though the layer's time has moved on in full.
    const double last = clip->loop ? std::min(std::floor(to / pass), first + kMaxPassesPerStep) : 0;
    for (double k = first; k <= last; ++k) {
        for (const AnimationEvent& event : clip->events) {
            // In a looping 1 s pass, a step from 0.9 to 1.6 covers passes 0 and 1: an event at 0.5
            // gives 0.5, already past, then 1.5, which fires.
            const double at = k * pass + event.time;
            if (!clip->loop && event.time > pass) continue;
            if (at > to || (includeFrom ? at < from : at <= from)) continue;
            Fire(event, *clip);
            // The order matters: self is tested before any member is read, and the controller
            // count before _layers[layer], which a new controller may have removed.
            if (!self || _controllerChanges != controllerChanges || _layers[layer].entries != entries)
                return false;
        }
    }
    return true;
}

// Receivers are gathered as Refs first, since a handler may destroy components further down the
// list. The event and clip stay valid because FireEvents holds the clip.
void Animator::Fire(const AnimationEvent& event, const AnimationClip& clip) {
    GameObject* object = gameObject();
    if (!object) return;
    const std::string name = object->Name();  // a handler may destroy the object
    std::vector<Ref<Component>> receivers;
    for (Component* component : object->GetComponents<Component>()) {
        if (dynamic_cast<AnimationEventReceiver*>(component)) receivers.emplace_back(component);
    }
    bool received = false;
    for (const Ref<Component>& receiver : receivers) {
        if (!receiver) continue;
        // The call stands left of ||, so receivers after the first taker are still offered the
        // event.
        received =
            dynamic_cast<AnimationEventReceiver*>(receiver.Get())->ReceiveAnimationEvent(event) || received;
    }
    if (!received) {
        LogError("Animation event \"" + event.functionName + "\" of clip \"" + clip.name + "\" on " + name +
                 " has no receiver");
    }
}

// Every condition must match; with none and no exit time it holds at once. Normalised time counts
// passes, so an exit time of 1.5 is met halfway through the second.
bool Animator::Holds(const AnimatorTransition& transition, double normalizedTime) const {
    if (transition.hasExitTime && normalizedTime < transition.exitTime) return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        if (_parameters[static_cast<size_t>(condition.parameter)].value != condition.value) return false;
    }
    return true;
}

// Spends only the triggers this transition names; bools stay. Layers share the parameters, so a
// trigger spent by layer 0 is already unset when layer 1 is checked.
void Animator::Take(size_t layer, const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        Parameter& parameter = _parameters[static_cast<size_t>(condition.parameter)];
        if (parameter.type == AnimatorParameterType::Trigger) parameter.value = false;
    }
    Enter(layer, transition.to, 0);
}

// The first transition that holds wins, any-state ones before the state's own.
void Animator::CheckTransitions(size_t layer) {
    const AnimatorLayer& definition = _controller->layers[layer];
    const double normalizedTime = _layers[layer].time / Current(layer).length();
    for (const AnimatorTransition& transition : definition.anyStateTransitions) {
        // Without a trigger to consume, a way into the state already playing would restart it every frame.
        const bool consumesTrigger = std::any_of(
            transition.conditions.begin(), transition.conditions.end(), [&](const AnimatorCondition& c) {
                return _parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger;
            });
        if (transition.to == _layers[layer].state && !consumesTrigger) continue;
        if (Holds(transition, normalizedTime)) return Take(layer, transition);
    }
    for (const AnimatorTransition& transition : Current(layer).transitions) {
        if (Holds(transition, normalizedTime)) return Take(layer, transition);
    }
}

void Animator::ApplySprites() {
    for (size_t i = 0; i < _layers.size(); ++i) {
        const AnimatorState& state = Current(i);
        if (!state.clip) continue;
        for (const SpriteTrack& track : state.clip->tracks) {
            // FrameAt returns 0 for an empty track, which would index past its end.
            if (track.frames.empty()) continue;
            // A path that leads to no object, or to one without a renderer, is skipped with no
            // error.
            Transform* target = track.path.empty() ? transform() : transform()->Find(track.path);
            auto* renderer = target ? target->GetComponent<SpriteRenderer>() : nullptr;
            if (renderer) renderer->SetSprite(track.frames[state.clip->FrameAt(track, _layers[i].time)]);
        }
    }
}

}  // namespace engine
