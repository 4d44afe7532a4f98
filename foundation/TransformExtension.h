#pragma once
// Emptying a container before it is filled again.

#include "engine/core/Transform.h"

class TransformExtension {
public:
    // Destroys the object of every child, the last child first; they are gone at the end of the frame.
    static void DestroyChildren(engine::Transform* transform);
    // Gives the object of every child back to the object pool, the last child first.
    static void DespawnChildren(engine::Transform* transform);
};
