#pragma once
// The one mapping of a pointer onto the track of a slider or scrollbar: where along the track (0..1) it
// lies, with a handle of some share of the track's length.

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Camera;
}

namespace engine::ui::detail {

// `handleShare` is the handle's part of the track (0 for a slider's point-like handle); `grab` is where
// the pointer holds the handle, relative to its centre, in track units. None when the pointer cannot be
// placed on the track's plane.
std::optional<float> TrackPosition(const RectTransform& track, const PointerEventData& data, bool vertical,
                                   bool reversed, float handleShare, Vector2 grab);

// Places a child's anchors along the track between lo and hi (0..1), reversed when asked, keeping the other
// axis.
void SetTrackAnchors(RectTransform& child, bool vertical, bool reversed, float lo, float hi);

// The camera of the canvas around an object (nullptr for overlay canvases).
const Camera* EventCameraFor(const Component& component);

}  // namespace engine::ui::detail
