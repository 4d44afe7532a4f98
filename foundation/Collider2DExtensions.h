#pragma once
// World objects ask for their polygon to follow their sprite when they are enabled or updated; the shape
// stays as the template made it, and only a debug line says so.

#include "engine/physics/Collider2D.h"

class Collider2DExtensions {
public:
    static void TryUpdateShapeToAttachedSprite(const engine::PolygonCollider2D* collider);
};
