#pragma once
// Several world points into a transform's local space at once, for callers that map a rectangle's corners
// many times a frame (a scroll view's content bounds).

#include <span>

#include "engine/core/Math.h"

namespace engine {

class Transform;

// What Transform::InverseTransformPoint gives for each point, with one walk up the hierarchy for all of
// them: the same steps in the same order, so the same floats.
void InverseTransformPoints(const Transform& transform, std::span<Vector3> points);

}  // namespace engine
