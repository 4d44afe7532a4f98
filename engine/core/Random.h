#pragma once
// The engine's seedable random source for game effects (never for secrets). Main thread only.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // In [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // In [min, max].
    static float Range(float min, float max);
    // In [0, 1].
    static float value();
    static Vector2 insideUnitCircle();
};

}  // namespace engine
