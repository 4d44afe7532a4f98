// Smooth damp against values worked out by hand from its formula, three steps per row.
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "engine/physics/SmoothDamp.h"

using namespace engine;

namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kTolerance = 2e-4f;

struct Step {
    float value, velocity;
};

struct FloatRow {
    const char* name;
    float current, target, velocity, smoothTime, deltaTime, maxSpeed;
    std::array<Step, 3> steps;
};

const FloatRow kFloatRows[] = {
    {"free approach",
     0,
     10,
     0,
     0.3f,
     0.02f,
     kNoLimit,
     {{{0.079571f, 7.780729f}, {0.294723f, 13.621441f}, {0.610415f, 17.884925f}}}},
    // |change| is clamped to maxSpeed × smoothTime = 1, so the pull is that of a target 1 away.
    {"speed limit",
     0,
     10,
     0,
     0.5f,
     0.02f,
     2,
     {{{0.002947f, 0.295423f}, {0.011349f, 0.546338f}, {0.024384f, 0.759451f}}}},
    // Fast enough to pass the target in the third step: it stops on the target with no velocity left.
    {"overshoot upwards",
     9,
     10,
     30,
     0.3f,
     0.02f,
     kNoLimit,
     {{{9.533156f, 23.536704f}, {9.948920f, 18.218678f}, {10, 0}}}},
    {"overshoot downwards",
     5,
     -1,
     -120,
     0.3f,
     0.05f,
     kNoLimit,
     {{{0.433311f, -66.887857f}, {-1, 0}, {-1, 0}}}},
};

TEST(SmoothDampTest, FloatsFollowTheFormula) {
    for (const auto& row : kFloatRows) {
        SCOPED_TRACE(row.name);
        float value = row.current, velocity = row.velocity;
        for (const auto& expected : row.steps) {
            value = SmoothDamp(value, row.target, velocity, row.smoothTime, row.deltaTime, row.maxSpeed);
            EXPECT_NEAR(value, expected.value, kTolerance);
            EXPECT_NEAR(velocity, expected.velocity, kTolerance);
        }
    }
}

TEST(SmoothDampTest, VectorsClampTheLengthOfTheChange) {
    // (3, 4) is 5 away; the limit 10 × 0.2 = 2 shortens the change to (1.2, 1.6), the same direction.
    Vector2 value{0, 0}, velocity{0, 0};
    const std::array<std::pair<Vector2, Vector2>, 3> expected = {{
        {{0.020716f, 0.027621f}, {1.965473f, 2.620631f}},
        {{0.073625f, 0.098166f}, {3.253168f, 4.337558f}},
        {{0.147624f, 0.196832f}, {4.096811f, 5.462415f}},
    }};
    for (const auto& [v, vel] : expected) {
        value = SmoothDamp(value, Vector2{3, 4}, velocity, 0.2f, 0.02f, 10);
        EXPECT_NEAR(value.x, v.x, kTolerance);
        EXPECT_NEAR(value.y, v.y, kTolerance);
        EXPECT_NEAR(velocity.x, vel.x, kTolerance);
        EXPECT_NEAR(velocity.y, vel.y, kTolerance);
    }
}

TEST(SmoothDampTest, ThreeDimensionsKeepAnUnchangedAxisStill) {
    // The camera's case: x and y follow, z stays where it is.
    Vector3 value{0, 0, -10}, velocity;
    const std::array<std::pair<Vector3, Vector3>, 3> expected = {{
        {{0.005592f, 0.011184f, -10}, {0.662939f, 1.325877f, 0}},
        {{0.021041f, 0.042082f, -10}, {1.186617f, 2.373233f, 0}},
        {{0.044215f, 0.088431f, -10}, {1.592975f, 3.185949f, 0}},
    }};
    for (const auto& [v, vel] : expected) {
        value = SmoothDamp(value, Vector3{1, 2, -10}, velocity, 0.3f, 1.0f / 60);
        EXPECT_NEAR(value.x, v.x, kTolerance);
        EXPECT_NEAR(value.y, v.y, kTolerance);
        EXPECT_EQ(value.z, -10);
        EXPECT_NEAR(velocity.x, vel.x, kTolerance);
        EXPECT_NEAR(velocity.y, vel.y, kTolerance);
        EXPECT_EQ(velocity.z, 0);
    }
}

}  // namespace
