#pragma once
// A coin that flies from a loot drop to the header's gold tab and, when it gets there, shows the gold
// balance it carries. Many come from the object pool at once; each waits a moment before it moves.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/tween/Tween.h"

class CoinEffectView : public engine::Component {
public:
    static constexpr const char* TemplateTypeName = "CoinEffectView";
    static void RegisterTemplateType();

    // How long a coin sits on the drop before it flies.
    static constexpr float START_DELAY = 0.3f;
    // Closer than this in x and y, in world units, counts as arrived.
    static constexpr float ARRIVAL_DISTANCE = 0.02f;

    // Set in the template.
    engine::Ref<engine::Animator> _animator;
    float _speedMoving = 8.0f;  // world units per second

    // `targetOnScreen` is in screen pixels (the gold tab's world position on the screen canvas); the coin
    // shows `userCoin` as the gold balance when it arrives.
    void SetMoveTo(engine::Vector3 targetOnScreen, int64_t userCoin);
    // Restarts the coin's animation from its beginning.
    void Spawn();

    bool AllowToMoving() const { return _allowToMoving; }
    engine::Vector3 TargetPosition() const { return _targetPosition; }
    engine::Vector3 TargetPositionOnWorld() const { return _targetPositionOnWorld; }

protected:
    // The flight goes in physics steps, so it is as smooth at any frame rate.
    void FixedUpdate() override;
    void OnDisable() override;

private:
    engine::Camera* MainCamera();
    void Arrive();

    bool _allowToMoving = true;
    engine::Vector3 _targetPosition;
    engine::Vector3 _targetPositionOnWorld;
    int64_t _userCoin = 0;
    engine::tween::Sequence _startDelay;
    // Kept between steps so a step does not look the camera up again.
    engine::Ref<engine::Camera> _camera;
};
