#include "foundation/Collider2DExtensions.h"

#include <string>

#include "foundation/QmDebugger.h"

void Collider2DExtensions::TryUpdateShapeToAttachedSprite(const engine::PolygonCollider2D* collider) {
    if (!collider) return;
    // The engine's polygon is one outline; an empty one has none.
    const int pathCount = collider->points().empty() ? 0 : 1;
    QmDebugger::Log("TryUpdateShapeToAttachedSprite pathCount " + std::to_string(pathCount), collider);
}
