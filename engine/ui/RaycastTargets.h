#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace engine::ui {

// A graphic a pointer could meet, with the canvas and camera it is met through.
struct RaycastTarget {
    CanvasGraphic entry;
    Canvas* canvas = nullptr;
    const Camera* camera = nullptr;
};

// What a pointer could meet in `scene`, topmost first, as the event system's raycasts walk it. Collected
// once, it answers several points without walking the canvases again.
void CollectRaycastTargets(const Scene& scene, std::vector<RaycastTarget>& out);
// Where `point` (screen pixels) meets `target`, in world space; none when it misses or the target lets it
// through.
std::optional<Vector3> RaycastHit(const RaycastTarget& target, Vector2 point);

}  // namespace engine::ui
