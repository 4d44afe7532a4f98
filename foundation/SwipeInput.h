#pragma once
// Reports one swipe per touch: a single finger that goes down and comes up within `timeout` seconds, having
// moved more than `validWidth` of the screen's width (or height, without widthReference) along its main
// axis, raises OnSwipe with the unit direction (screen y grows upwards). An equal move both ways counts as
// vertical; a second finger cancels the swipe in progress.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/rx/Subject.h"

namespace Utils {

class SwipeInput : public engine::Component {
public:
    bool widthReference = true;
    float validWidth = 0.25f;
    float timeout = 0.5f;

    engine::rx::Subject<engine::Vector2> OnSwipe;

    // The direction found in this frame; zero when none.
    engine::Vector2 Direction() const { return swipeDir; }

protected:
    void OnEnable() override { pressing = false; }
    void Update() override;

private:
    engine::Vector2 startPos;
    engine::Vector2 endPos;
    double limitTime = 0;
    bool pressing = false;
    engine::Vector2 swipeDir;
};

}  // namespace Utils
