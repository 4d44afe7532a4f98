/*
 * Each update clears the direction, then follows a single touch from Began, which stores the start
 * point and a deadline, to Ended, which measures the move and raises OnSwipe.
 */
#include "foundation/SwipeInput.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/PointerInput.h"

namespace Utils {

void SwipeInput::Update() {
    using engine::ui::Input;
    using engine::ui::TouchPhase;
    swipeDir = engine::Vector2::Zero();
    if (Input::touchCount() != 1) {
        pressing = false;
        return;
    }
    const engine::ui::Touch touch = Input::GetTouch(0);
    const double now = engine::Time::time();
    if (!pressing) {
        // Only Began arms the swipe, so a finger left over from a two-finger touch is ignored
        // until it goes down anew.
        if (touch.phase == TouchPhase::Began) {
            pressing = true;
            startPos = touch.position;
            limitTime = now + timeout;
        }
        return;
    }
    if (touch.phase != TouchPhase::Ended) return;
    pressing = false;
    if (now >= limitTime) return;
    endPos = touch.position;
    const float reference =
        static_cast<float>(widthReference ? engine::Screen::width() : engine::Screen::height());
    const engine::Vector2 move = endPos - startPos;
    if (std::abs(move.x) > std::abs(move.y)) {
        // With a reference of 1000 and validWidth 0.25, a move of (300, -100) gives (1, 0), while
        // exactly 250 sideways gives nothing.
        if (std::abs(move.x) > validWidth * reference) swipeDir = {move.x > 0 ? 1.0f : -1.0f, 0};
    } else if (std::abs(move.y) > validWidth * reference) {
        swipeDir = {0, move.y > 0 ? 1.0f : -1.0f};
    }
    if (swipeDir != engine::Vector2::Zero()) OnSwipe.OnNext(swipeDir);
}

}  // namespace Utils
