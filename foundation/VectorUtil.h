#pragma once
// Cell conversions of the home editor.

#include "engine/core/Math.h"

class VectorUtil {
public:
    // (x, y); z is dropped.
    static constexpr engine::Vector2Int ToVector2(engine::Vector3Int vector3Int) {
        return {vector3Int.x, vector3Int.y};
    }
};
