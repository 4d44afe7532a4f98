#pragma once
// Mixed into a component whose methods clip events call by name. When an animator's clip reaches an event,
// every receiver on the animator's object is offered it.
//
//     class Weapon : public Component, public AnimationEventReceiver {
//         bool ReceiveAnimationEvent(const AnimationEvent& event) override {
//             return CallAnimationMethod(*this, event, {{"ShowAnimationMobHit",
//             &Weapon::ShowAnimationMobHit}});
//         }
//         void ShowAnimationMobHit();
//     };

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/graphics/AnimationClip.h"

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // Runs the method `event.functionName` names and returns true; false when this receiver has none.
    virtual bool ReceiveAnimationEvent(const AnimationEvent& event) = 0;
};

// Runs the method of `target` listed under the event's function name; false when none is listed.
template <class T>
bool CallAnimationMethod(T& target, const AnimationEvent& event,
                         std::initializer_list<std::pair<std::string_view, void (T::*)()>> methods) {
    for (const auto& [name, method] : methods) {
        if (name == event.functionName) {
            (target.*method)();
            return true;
        }
    }
    return false;
}

}  // namespace engine
