#pragma once
// The engine's seedable random source for game effects (never for secrets). Main thread only.
//
// `Random` is the one shared source; `RandomGenerator` is the same draws from a generator of one's own, for
// a component whose sequence must follow its seed alone (reseeding the shared source would drag every
// other draw of the scene along with it).

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class RandomGenerator {
public:
    // Seeded from the device's entropy.
    RandomGenerator();
    explicit RandomGenerator(uint32_t seed);

    void InitState(uint32_t seed);
    // In [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // In [min, max].
    float Range(float min, float max);
    // In [0, 1].
    float value();
    Vector2 insideUnitCircle();

private:
    std::mt19937 _engine;
};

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
