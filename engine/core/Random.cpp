/*
 * Draws random numbers from a Mersenne Twister, either a generator of the caller's own or the one
 * behind the static Random functions. The floating-point draws all go through the float Range, and
 * each draw advances the generator, so a seed repeats a sequence only if the calls repeat in the
 * same order.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {
RandomGenerator& Shared() {
    static RandomGenerator generator;
    return generator;
}
}  // namespace

RandomGenerator::RandomGenerator() : _engine(std::random_device{}()) {}

RandomGenerator::RandomGenerator(uint32_t seed) : _engine(seed) {}

void RandomGenerator::InitState(uint32_t seed) {
    _engine.seed(seed);
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both ends, hence the minus one: Range(0, 3) draws 0, 1 or 2. An
    // empty range returned above without advancing the generator.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(_engine);
}

float RandomGenerator::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1))(_engine);
}

float RandomGenerator::value() {
    return Range(0.0f, 1.0f);
}

Vector2 RandomGenerator::insideUnitCircle() {
    float angle = Range(0.0f, 2 * 3.14159265f);
    // The square root spreads points evenly over the area: a quarter of them must fall within
    // radius 0.5, and sqrt(0.25) = 0.5.
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

void Random::InitState(uint32_t seed) {
    Shared().InitState(seed);
}
int Random::Range(int min, int maxExclusive) {
    return Shared().Range(min, maxExclusive);
}
float Random::Range(float min, float max) {
    return Shared().Range(min, max);
}
float Random::value() {
    return Shared().value();
}
Vector2 Random::insideUnitCircle() {
    return Shared().insideUnitCircle();
}

}  // namespace engine
