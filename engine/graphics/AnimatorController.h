#pragma once
// What an animator plays: parameters (bools and triggers) and layers of named states, each state a clip
// with its speed and the transitions that leave it. Immutable once loaded and shared by every animator
// that plays it.
//
// Content describes a controller in JSON (FromJson):
//
//   { "name": "Chest",
//     "parameters": [ {"name": "IsOpen", "type": "bool", "default": false},
//                     {"name": "Shake", "type": "trigger"} ],
//     "clips": [ {"name": "Closed", "frameTime": 0.04, "loop": true, "frames": ["chest_0", "chest_1"]},
//                {"name": "Open", "length": 0.2,
//                 "tracks": [ {"path": "Lid", "frames": ["lid_0", "lid_1", "lid_2"]} ],
//                 "events": [ {"time": 0.08, "function": "PlaySound", "string": "creak"} ]} ],
//     "layers": [ {"name": "Base Layer", "default": "Closed",
//                  "states": [ {"name": "Closed", "clip": "Closed",
//                               "transitions": [ {"to": "Open", "conditions": [ {"bool": "IsOpen"} ]} ]},
//                              {"name": "Open", "clip": "Open", "speed": 1,
//                               "transitions": [ {"to": "Closed", "exitTime": 1} ]},
//                              {"name": "Empty"} ],
//                  "anyState": [ {"to": "Open", "conditions": [ {"trigger": "Shake"} ]} ]} ] }
//
// "frames" on a clip is one track on the animated object itself. A transition fires when all its
// conditions hold ({"bool": name, "value": true by default}, {"trigger": name}, which it consumes) and,
// with an "exitTime", once the state's normalised time has reached it. A state without a clip lasts one
// second. A layer's first state is its default unless "default" names another.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

struct AnimatorCondition {
    // Index into the controller's parameters.
    int parameter = 0;
    // For a bool: the value it must have.
    bool value = true;
};

struct AnimatorTransition {
    // Index into the layer's states.
    int to = 0;
    bool hasExitTime = false;
    float exitTime = 1;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    // Of "Layer.State".
    int fullPathHash = 0;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;

    float length() const { return clip ? clip->length() : 1.0f; }
    bool loop() const { return clip && clip->loop; }
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    // Checked before the current state's own transitions, whatever state the layer is in.
    std::vector<AnimatorTransition> anyStateTransitions;

    // The index of the state with that name, or -1.
    int FindState(std::string_view stateName) const;
};

class AnimatorController {
public:
    // Finds a sprite named in a clip's frames; none for an unknown name.
    using SpriteLookup = std::function<std::shared_ptr<Sprite>(std::string_view name)>;

    // Throws std::invalid_argument naming the fault: text that is not JSON, a missing or mistyped field,
    // a name used twice, a state, clip, parameter or sprite that is not there, a frame time or length
    // that is not a positive number, a speed, event time or exit time that is negative, a transition
    // with neither a condition nor an exit time, no layers or a layer without states.
    static std::shared_ptr<const AnimatorController> FromJson(std::string_view json,
                                                              const SpriteLookup& sprites);

    // FNV-1a of the text's bytes: stable across runs, so hashes may be stored.
    static int StringToHash(std::string_view text);

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // The index of the parameter with that name, or -1.
    int FindParameter(std::string_view parameterName) const;
};

}  // namespace engine
