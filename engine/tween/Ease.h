#pragma once
// Easing curves of the tweens: how a tween's progress (0 to 1 in time) maps onto its value (0 to 1, some
// curves overshoot on the way). A tween that sets none uses kDefaultEase.

namespace engine::tween {

enum class Ease {
    Unset,  // the default below
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InBack,
    OutBack,
    InExpo,
    OutExpo,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What "the tween library's default easing" means in this game: a quadratic ease-out.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The curve at `t`, clamped to [0, 1]; every curve gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
