#pragma once
// Plays an AnimatorController on its object: one current state per layer, advanced once a frame after
// the updates and the routines that wait on time (so a trigger set in Update takes effect in the same
// frame), events fired as the clip time passes them, transitions checked after the events, and each
// layer's current sprites handed to the sprite renderers its clip names. Later layers win where two
// set the same renderer. A disabled animator keeps its states and parameters, frozen, until enabled.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    // Passes completed plus the fraction of the current one; a clip that does not loop goes on past 1.
    float normalizedTime = 0;
    // Seconds of one pass at speed 1.
    float length = 0;
    float speed = 1;
    bool loop = false;

    // True for the state's short name or its "Layer.State" path.
    bool IsName(std::string_view name) const {
        const int hash = AnimatorController::StringToHash(name);
        return hash == fullPathHash || hash == shortNameHash;
    }
};

class Animator : public Cloneable<Animator> {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    static int StringToHash(std::string_view text) { return AnimatorController::StringToHash(text); }

    // Puts every layer in its default state at time 0 and every parameter at its default.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return _controller; }

    // Multiplies every state's speed; below 0 counts as 0.
    float speed = 1;
    UpdateMode updateMode = UpdateMode::Normal;

    // Makes `stateName` the current state of `layer` (-1: the first layer that has it) at once. With a
    // normalised time the state starts there; without one a state already playing goes on and another
    // starts at 0. False, with an error logged, when there is no such state.
    bool Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = std::nullopt);

    // Set until a transition that needs it fires, or until reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    // False for an unknown name.
    bool GetBool(std::string_view name) const;

    int layerCount() const { return static_cast<int>(_layers.size()); }
    // An empty record (hashes 0) for a layer that does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Empty for a layer that does not exist.
    std::string_view GetCurrentStateName(int layer = 0) const;

    // One step of `seconds` (before speeds): what the frame loop does once a frame with its delta.
    void Advance(float seconds);

protected:
    void LateUpdate() override;

private:
    struct LayerState {
        int state = 0;
        double time = 0;          // seconds into the current state, at its own speed
        bool timeIsFresh = true;  // events at exactly `time` have not fired yet
        std::uint64_t entries = 0;
    };
    struct Parameter {
        AnimatorParameterType type;
        bool value;
    };

    void Enter(size_t layer, int state, double normalizedTime);
    // False when an event handler changed what this layer plays, or destroyed the animator.
    bool FireEvents(size_t layer, double from, double to, bool includeFrom);
    void Fire(const AnimationEvent& event, const AnimationClip& clip);
    bool Holds(const AnimatorTransition& transition, double normalizedTime) const;
    void Take(size_t layer, const AnimatorTransition& transition);
    void CheckTransitions(size_t layer);
    void ApplySprites();
    Parameter* FindParameter(std::string_view name, AnimatorParameterType type, const char* call);
    const AnimatorState& Current(size_t layer) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<LayerState> _layers;
    std::vector<Parameter> _parameters;
    std::uint64_t _controllerChanges = 0;
};

}  // namespace engine
