#pragma once
// Several world points into a transform's local space at once, for callers that map a rectangle's corners
// many times a frame (a scroll view's content bounds).

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Transform;

// What Transform::InverseTransformPoint gives for each point, with one walk up the hierarchy for all of
// them: the same steps in the same order, so the same floats.
void InverseTransformPoints(const Transform& transform, std::span<Vector3> points);

// What the walk reads of one level: kept, the levels map points again with no walk while none of them
// changed (the transform's world stamp says so).
struct InverseStep {
    Vector3 local, scale;
    float degrees = 0;
};
// The levels from the root down to `transform`, replacing what `steps` held.
void InverseStepsOf(const Transform& transform, std::vector<InverseStep>& steps);
// The same floats as InverseTransformPoints on the transform the steps were taken from.
void InverseTransformPoints(std::span<const InverseStep> steps, std::span<Vector3> points);

}  // namespace engine
