/*
 * Maps between screen points and shares of a track. TrackPosition brings the pointer into the
 * track's local space through the canvas's camera and returns a share; SetTrackAnchors turns
 * shares back into a child's anchors. Both mirror the share when reversed.
 */
#include "engine/ui/Track.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui::detail {

const Camera* EventCameraFor(const Component& component) {
    const Canvas* canvas =
        component.gameObject() ? component.gameObject()->GetComponentInParent<Canvas>() : nullptr;
    return canvas ? canvas->eventCamera() : nullptr;
}

std::optional<float> TrackPosition(const RectTransform& track, const PointerEventData& data, bool vertical,
                                   bool reversed, float handleShare, Vector2 grab) {
    auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(track, data.position, EventCameraFor(track));
    if (!local) return std::nullopt;
    Rect r = track.rect();
    float length = vertical ? r.height : r.width;
    float start = vertical ? r.y : r.x;
    float p = (vertical ? local->y - grab.y : local->x - grab.x) - start;
    // The handle's centre travels only the length less the handle, starting half a handle in. On a
    // 200 long track with a share of 0.25, the handle is 50 and the room 150, so p = 100 gives
    // (100 - 25) / 150 = 0.5.
    float handle = length * handleShare;
    float room = length - handle;
    // A handle that fills the track, or a track without length, has no position to give and would
    // divide by zero.
    if (room <= 0) return std::nullopt;
    float t = math::Clamp01((p - handle / 2) / room);
    return reversed ? 1 - t : t;
}

void SetTrackAnchors(RectTransform& child, bool vertical, bool reversed, float lo, float hi) {
    // Mirroring also swaps the ends to keep lo below hi: 0.2 to 0.5 becomes 0.5 to 0.8.
    if (reversed) {
        float l = 1 - hi;
        hi = 1 - lo;
        lo = l;
    }
    if (vertical) {
        child.anchorMin = {child.anchorMin.x, lo};
        child.anchorMax = {child.anchorMax.x, hi};
    } else {
        child.anchorMin = {lo, child.anchorMin.y};
        child.anchorMax = {hi, child.anchorMax.y};
    }
}

}  // namespace engine::ui::detail
