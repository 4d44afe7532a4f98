#pragma once
// The tutorial's circle-reveal mask: the circle grows until the scene shows whole, then the effect goes.
// Its animation also moves the greenhouse tutorial on to the seed step.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

class CricleRevealEffectView : public engine::Component {
public:
    static constexpr const char* TemplateTypeName = "CricleRevealEffectView";
    static void RegisterTemplateType();

    // The step moves on after this many seconds of real time.
    static constexpr float STEP_DELAY = 1.0f;
    // The circle grows to this scale in this many seconds.
    static constexpr float CIRCLE_SCALE = 5.0f;
    static constexpr float CIRCLE_SECONDS = 3.0f;

    // Set in the template.
    engine::Ref<engine::Transform> _transformOfCircle;

    // Called by the tutorial once it has locked the player and moved to step 2 (or 102).
    void PlayAnimation();

private:
    engine::Ref<engine::GameObject> _currentOjbect;
    engine::tween::Tween _tweenCircle;
    engine::tween::Tween _stepChange;
};
