/*
 * Turns a JSON description into an animator controller, replacing the names in it with indices and
 * clip pointers. The small readers at the top each fetch one typed field and report trouble
 * through Fail, with a place string that grows as reading goes deeper. FromJson loads in an order
 * later steps depend on: parameters, then clips, then for each layer its states and only
 * afterwards the transitions, which look up both states and parameters. The controller is built
 * locally and returned at the end, so a failure yields no half-loaded object.
 */
#include "engine/graphics/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

// Being noreturn lets callers use a looked-up value straight after their check, with no else
// branch.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::invalid_argument("animator controller: " + where + ": " + what);
}

// The result points into the given object, so it is usable only while the parsed document lives;
// FromJson keeps the root until it returns.
const json& Field(const json& object, const char* key, const std::string& where) {
    if (!object.is_object()) Fail(where, "not an object");
    const auto found = object.find(key);
    if (found == object.end()) Fail(where, std::string("no \"") + key + "\"");
    return *found;
}

std::string Text(const json& object, const char* key, const std::string& where) {
    const json& value = Field(object, key, where);
    // An empty string is refused like a missing name, which lets OptionalText use an empty result
    // to mean absent.
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        Fail(where, std::string("\"") + key + "\" is not a name");
    return value.get<std::string>();
}

std::string OptionalText(const json& object, const char* key, const std::string& where) {
    return object.contains(key) ? Text(object, key, where) : std::string();
}

// A finite number; `positive` refuses 0 as well as negatives.
float Number(const json& object, const char* key, float fallback, bool positive, const std::string& where) {
    // The fallback is returned unchecked, so a caller may pass one that the range test would
    // refuse. contains is also false for a value that is not an object, which is why callers read
    // a required field of the entry first.
    if (!object.contains(key)) return fallback;
    const json& value = object[key];
    // get would throw the JSON library's own exception for a non-number, so -1 stands in and the
    // test below reports it through Fail.
    const double number = value.is_number() ? value.get<double>() : -1;
    // The upper bound is inclusive: 1000000 passes and anything larger is refused. Zero passes
    // only where `positive` is false, as for speeds and event times.
    if (!value.is_number() || !std::isfinite(number) || number < 0 || (positive && number == 0) ||
        number > 1e6)
        Fail(where,
             std::string("\"") + key + "\" is not a " + (positive ? "positive" : "non-negative") + " number");
    return static_cast<float>(number);
}

bool Flag(const json& object, const char* key, bool fallback, const std::string& where) {
    if (!object.contains(key)) return fallback;
    if (!object[key].is_boolean()) Fail(where, std::string("\"") + key + "\" is not true or false");
    return object[key].get<bool>();
}

const json& List(const json& object, const char* key, const std::string& where, bool required = true) {
    // Static because a reference to it is returned: an absent optional list then loops zero times
    // without the caller testing for it.
    static const json empty = json::array();
    if (!required && !object.contains(key)) return empty;
    const json& value = Field(object, key, where);
    if (!value.is_array()) Fail(where, std::string("\"") + key + "\" is not a list");
    return value;
}

SpriteTrack ReadTrack(const json& frames, std::string path, const AnimatorController::SpriteLookup& sprites,
                      const std::string& where) {
    if (!frames.is_array()) Fail(where, "\"frames\" is not a list");
    SpriteTrack track{std::move(path), {}};
    for (const json& frame : frames) {
        if (!frame.is_string()) Fail(where, "a frame is not a sprite name");
        // An empty lookup function counts as finding nothing, so a controller whose clips name
        // frames cannot load without one, while clips with only a length can.
        auto sprite = sprites ? sprites(frame.get_ref<const std::string&>()) : nullptr;
        if (!sprite) Fail(where, "no sprite \"" + frame.get<std::string>() + "\"");
        track.frames.push_back(std::move(sprite));
    }
    return track;
}

std::shared_ptr<const AnimationClip> ReadClip(const json& entry,
                                              const AnimatorController::SpriteLookup& sprites,
                                              const std::string& where) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = Text(entry, "name", where);
    const std::string here = where + " \"" + clip->name + "\"";
    // The clip's own initial frameTime is the fallback, so the default stays defined in one place.
    clip->frameTime = Number(entry, "frameTime", clip->frameTime, true, here);
    clip->loop = Flag(entry, "loop", false, here);
    // An absent length passes 0 to SetLength, though a written 0 is refused. The check at the end
    // of this function then demands that the clip has some length after all.
    clip->SetLength(Number(entry, "length", 0, true, here));
    // The clip's own frames become the first track, with an empty path, ahead of those from
    // "tracks"; a clip may have both.
    if (entry.contains("frames")) clip->tracks.push_back(ReadTrack(entry["frames"], "", sprites, here));
    for (const json& track : List(entry, "tracks", here, false)) {
        // Leaving "path" out gives an empty path, but writing an empty one fails in Text.
        const std::string path = track.is_object() && track.contains("path") ? Text(track, "path", here) : "";
        clip->tracks.push_back(ReadTrack(Field(track, "frames", here), path, sprites, here + " track"));
    }
    for (const json& event : List(entry, "events", here, false)) {
        AnimationEvent e;
        e.functionName = Text(event, "function", here + " event");
        e.time = Number(event, "time", 0, false, here + " event \"" + e.functionName + "\"");
        if (event.contains("string")) {
            if (!event["string"].is_string()) Fail(here, "an event's \"string\" is not text");
            e.stringParameter = event["string"].get<std::string>();
        }
        if (event.contains("float")) {
            const json& value = event["float"];
            // Written as a negated "<=" so that a NaN would fail too. The bound keeps the
            // narrowing to float below from overflowing.
            if (!value.is_number() || !(std::abs(value.get<double>()) <= std::numeric_limits<float>::max()))
                Fail(here, "an event's \"float\" is not a number");
            e.floatParameter = value.get<float>();
        }
        if (event.contains("int")) {
            if (!event["int"].is_number_integer()) Fail(here, "an event's \"int\" is not a whole number");
            e.intParameter = event["int"].get<int>();
        }
        clip->events.push_back(std::move(e));
    }
    // Events may be listed in any order and end up in ascending time. The stable sort keeps events
    // of equal time as listed: times 0.2 A, 0.1 B, 0.2 C become B, A, C.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    if (!(clip->length() > 0)) Fail(here, "no frames and no length");
    return clip;
}

// Resolves one transition's names to indices. The layer must already hold all its states and the
// controller all its parameters, because a name not found yet is an error. The indices rely on
// neither list being reordered afterwards.
AnimatorTransition ReadTransition(const json& entry, const AnimatorLayer& layer,
                                  const AnimatorController& controller, const std::string& where) {
    AnimatorTransition transition;
    const std::string to = Text(entry, "to", where);
    transition.to = layer.FindState(to);
    if (transition.to < 0) Fail(where, "no state \"" + to + "\"");
    const std::string here = where + " to \"" + to + "\"";
    // Presence alone switches the exit time on, so a written 0 still counts; the fallback of 1
    // matters only when the flag is false.
    transition.hasExitTime = entry.contains("exitTime");
    transition.exitTime = Number(entry, "exitTime", 1, false, here);
    for (const json& condition : List(entry, "conditions", here, false)) {
        // A condition with both keys is read as a trigger. An entry that is not an object falls
        // through to Text, which reports it.
        const bool isTrigger = condition.is_object() && condition.contains("trigger");
        const std::string name = Text(condition, isTrigger ? "trigger" : "bool", here);
        const int parameter = controller.FindParameter(name);
        const auto type = isTrigger ? AnimatorParameterType::Trigger : AnimatorParameterType::Bool;
        // The type must match as well as the name: {"bool": "Shake"} fails when Shake is a
        // trigger.
        if (parameter < 0 || controller.parameters[static_cast<size_t>(parameter)].type != type)
            Fail(here, std::string("no ") + (isTrigger ? "trigger" : "bool") + " \"" + name + "\"");
        // For a trigger the short circuit skips Flag, so a "value" written beside it is ignored
        // and true is stored.
        transition.conditions.push_back({parameter, isTrigger || Flag(condition, "value", true, here)});
    }
    if (transition.conditions.empty() && !transition.hasExitTime)
        Fail(here, "neither a condition nor an exit time");
    return transition;
}

}  // namespace

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::StringToHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The unsigned cast keeps bytes from 0x80 up from being sign-extended into the upper bits
        // where char is signed. The hash wraps modulo 2^32, and the result may be negative as an
        // int: "a" gives 0xE40C292C, which is -468965076.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                       const SpriteLookup& sprites) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        // Rethrown through Fail so that callers see std::invalid_argument for malformed text as
        // well.
        Fail("text", e.what());
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->name = OptionalText(root, "name", "controller");
    const std::string where = "controller \"" + controller->name + "\"";

    for (const json& entry : List(root, "parameters", where, false)) {
        AnimatorParameter parameter;
        parameter.name = Text(entry, "name", where + " parameter");
        const std::string type = Text(entry, "type", where + " parameter \"" + parameter.name + "\"");
        if (type != "bool" && type != "trigger") Fail(where, "parameter type \"" + type + "\"");
        parameter.type = type == "bool" ? AnimatorParameterType::Bool : AnimatorParameterType::Trigger;
        parameter.defaultValue =
            Flag(entry, "default", false, where + " parameter \"" + parameter.name + "\"");
        // Tested before the parameter is added, or it would find itself. Conditions find
        // parameters by name alone, so a duplicate would be unreachable.
        if (controller->FindParameter(parameter.name) >= 0)
            Fail(where, "parameter \"" + parameter.name + "\" twice");
        controller->parameters.push_back(std::move(parameter));
    }

    // Needed only while loading: states share ownership of the clips they use, and a clip no state
    // names is released on return.
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    for (const json& entry : List(root, "clips", where, false)) {
        auto clip = ReadClip(entry, sprites, where + " clip");
        if (!clips.emplace(clip->name, clip).second) Fail(where, "clip \"" + clip->name + "\" twice");
    }

    for (const json& entry : List(root, "layers", where)) {
        AnimatorLayer layer;
        layer.name = Text(entry, "name", where + " layer");
        const std::string here = where + " layer \"" + layer.name + "\"";
        const json& states = List(entry, "states", here);
        if (states.empty()) Fail(here, "no states");
        // Every state first, so transitions may lead to states listed after them.
        for (const json& stateEntry : states) {
            AnimatorState state;
            state.name = Text(stateEntry, "name", here + " state");
            // Names are unique within one layer only; two layers may both have "Open", and the
            // full path hash includes the layer name to tell them apart.
            if (layer.FindState(state.name) >= 0) Fail(here, "state \"" + state.name + "\" twice");
            state.nameHash = StringToHash(state.name);
            state.fullPathHash = StringToHash(layer.name + "." + state.name);
            // Without a clip the pointer stays null, and the state reports a length of one second
            // and no looping.
            const std::string clipName = OptionalText(stateEntry, "clip", here);
            if (!clipName.empty()) {
                const auto found = clips.find(clipName);
                if (found == clips.end()) Fail(here, "no clip \"" + clipName + "\"");
                state.clip = found->second;
            }
            state.speed = Number(stateEntry, "speed", 1, false, here + " state \"" + state.name + "\"");
            layer.states.push_back(std::move(state));
        }
        // The loop above added one state per entry in list order, so index i means the same state
        // in the JSON and in the layer.
        for (size_t i = 0; i < states.size(); ++i) {
            for (const json& transition : List(states[i], "transitions", here, false)) {
                layer.states[i].transitions.push_back(
                    ReadTransition(transition, layer, *controller,
                                   here + " state \"" + layer.states[i].name + "\" transition"));
            }
        }
        for (const json& transition : List(entry, "anyState", here, false)) {
            layer.anyStateTransitions.push_back(
                ReadTransition(transition, layer, *controller, here + " any-state transition"));
        }
        // When absent, defaultState stays 0, the first state, which exists because an empty list
        // was refused above.
        const std::string defaultState = OptionalText(entry, "default", here);
        if (!defaultState.empty()) {
            layer.defaultState = layer.FindState(defaultState);
            if (layer.defaultState < 0) Fail(here, "no default state \"" + defaultState + "\"");
        }
        for (const auto& other : controller->layers) {
            if (other.name == layer.name) Fail(where, "layer \"" + layer.name + "\" twice");
        }
        controller->layers.push_back(std::move(layer));
    }
    if (controller->layers.empty()) Fail(where, "no layers");
    return controller;
}

}  // namespace engine
