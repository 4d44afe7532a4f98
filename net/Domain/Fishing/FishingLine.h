/*
 * Carries the values for showing a player's fishing line at begin, delay, catch and cancel. The
 * begin, delay and cancel constructors take the line end with y down and store it negated, so
 * readers use the field as it is and must not flip it again. The catch record holds no position.
 */
#pragma once
// Records of the fishing-line display that the world controller's rod-fishing handlers take. Made by the
// client itself, never by a converter; the line end is kept with y up.

#include <cstdint>

#include "net/Factory/NumberConversion.h"
#include "net/FakeResponse.h"

namespace Domain::Fishing {

struct FishingBeginResponse {
    // The negation saturates because plain negation of the smallest int32_t would overflow; an
    // input of 40 is stored as -40.
    FishingBeginResponse(uint64_t userIdFishing, int32_t positionYEndOfTheLine, int32_t poseFrame,
                         int32_t totalPoseFrame)
        : UserIDFishing(userIdFishing),
          PositionYEndOfTheLine(Networks::Factory::SaturatingNegate(positionYEndOfTheLine)),
          PoseFrame(poseFrame),
          TotalPoseFrame(totalPoseFrame) {}

    uint64_t UserIDFishing;
    int32_t PositionYEndOfTheLine;
    int32_t PoseFrame;
    int32_t TotalPoseFrame;
};

struct FishingDelayResponse : FakeResponse {
    FishingDelayResponse(uint64_t userIdFishing, int32_t positionYEndOfTheLine)
        : UserIDFishing(userIdFishing),
          PositionYEndOfTheLine(Networks::Factory::SaturatingNegate(positionYEndOfTheLine)) {}

    uint64_t UserIDFishing;
    int32_t PositionYEndOfTheLine;
};

// An aggregate with defaults, so it can be filled field by field, while the other records need
// constructor arguments.
struct FishingCaughtResponse {
    uint64_t UserIDFishing = 0;
    bool CaughtFish = false;
};

}  // namespace Domain::Fishing

struct FishingCancelResponse {
    FishingCancelResponse(uint64_t userIdFishing, int32_t positionYEndOfTheLine, int32_t poseFrame,
                          int32_t totalPoseFrame)
        : UserIDFishing(userIdFishing),
          PositionYEndOfTheLine(Networks::Factory::SaturatingNegate(positionYEndOfTheLine)),
          PoseFrame(poseFrame),
          TotalPoseFrame(totalPoseFrame) {}

    uint64_t UserIDFishing;
    int32_t PositionYEndOfTheLine;
    int32_t PoseFrame;
    int32_t TotalPoseFrame;
};
