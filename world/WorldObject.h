#pragma once
// A placed object of a room (furniture, a greenhouse pot, a crafting station). For now this holds the
// greenhouse pot table, whose length is also the number of pot slots every room join makes; the object's
// own behaviour comes with the world objects.

#include <array>
#include <cstdint>

#include "engine/core/Math.h"

class WorldObject {
public:
    // Local positions of the greenhouse pots in world units; the index is the pot index.
    static constexpr std::array<engine::Vector2, 16> POT_POSITIONS{{
        {0.83f, 0.6f},
        {1.12f, 0.6f},
        {1.4f, 0.6f},
        {1.69f, 0.6f},  //
        {0.83f, 0.16f},
        {1.12f, 0.16f},
        {1.4f, 0.16f},
        {1.69f, 0.16f},  //
        {2.56f, 0.6f},
        {2.85f, 0.6f},
        {3.16f, 0.6f},
        {3.45f, 0.6f},  //
        {2.56f, 0.16f},
        {2.85f, 0.16f},
        {3.16f, 0.16f},
        {3.45f, 0.16f},
    }};

    // The bottom rack holds pots 0 to 3 and 8 to 11.
    static constexpr bool IsOnBottomRack(int32_t positionPot) {
        return (positionPot >= 0 && positionPot <= 3) || (positionPot >= 8 && positionPot <= 11);
    }
};
