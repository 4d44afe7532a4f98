#pragma once
// Critically damped smoothing of a value towards a target (the usual spring approximation), for floats and
// 2D and 3D vectors. Clients of one room must compute the same path from the same inputs, so this is the
// one formula, step by step:
//
//   ω = 2 / max(1e-4, smoothTime);  x = ω·dt;  k = 1 / (1 + x + 0.48x² + 0.235x³)
//   change = current − target, its length clamped to maxSpeed·smoothTime
//   temp = (velocity + ω·change)·dt
//   velocity := (velocity − ω·temp)·k
//   result = (current − change) + (change + temp)·k
//   when the result passes the target (target − current and result − target point the same way):
//       result := target, velocity := 0
//
// `velocity` is the caller's state between steps; the default maxSpeed means no limit.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Math.h"

namespace engine {

namespace smooth_damp_detail {
inline float Dot(float a, float b) {
    return a * b;
}
inline float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

template <class T>
T Step(T current, T target, T& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    const float omega = 2.0f / std::max(1e-4f, smoothTime);
    const float x = omega * deltaTime;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    T change = current - target;
    // An infinite limit times a zero smoothing time is NaN and clamps nothing, as no limit should.
    const float maxChange = std::max(0.0f, maxSpeed * smoothTime);
    const float lengthSquared = Dot(change, change);
    if (lengthSquared > maxChange * maxChange) change = change * (maxChange / std::sqrt(lengthSquared));

    const T temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * k;
    T result = (current - change) + (change + temp) * k;

    if (Dot(target - current, result - target) > 0) {
        result = target;
        velocity = T{};
    }
    return result;
}
}  // namespace smooth_damp_detail

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = std::numeric_limits<float>::infinity()) {
    return smooth_damp_detail::Step(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

inline Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                          float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity()) {
    return smooth_damp_detail::Step(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

inline Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                          float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity()) {
    return smooth_damp_detail::Step(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace engine
