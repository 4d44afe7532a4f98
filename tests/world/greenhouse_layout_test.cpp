#include <gtest/gtest.h>

#include "world/RegionCamera.h"
#include "world/WorldObject.h"

namespace {

// A home's height edges as the settings give them (server pixels, y down, divided into world units).
struct Frame {
    const char* name;
    float maxY;  // wire max_y
    float minY;  // wire min_y
    float expectedShift;
};

// The pots and the crafting furniture must stand inside the camera region the page makes of the home
// (corners (0, MaxYSize + 0.8) and (MaxXSize, MinYSize - 0.4)), or the player never sees them.
TEST(GreenHouseLayout, FixturesStandInsideTheRoomsCameraRegion) {
    const Frame frames[] = {
        // A greenhouse laid out around the item root keeps the fixed positions.
        {"around the root", -240, 64, 0.0f},
        // The local stand-in's home lies far below the root (y 512 to 1024 pixels): its lower edge.
        {"far below the root", 512, 1024, -10.24f},
        // A frame wholly above the root.
        {"above the root", -900, -400, 4.0f},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.name);
        const float maxYSize = -frame.maxY / 100.0f;
        const float minYSize = -frame.minY / 100.0f;
        const float shift = WorldObject::GreenHouseFixtureShift(maxYSize, minYSize);
        EXPECT_FLOAT_EQ(shift, frame.expectedShift);
        const Region region({0, maxYSize + 0.8f}, {6.88f, minYSize - 0.4f});
        for (const auto& at : WorldObject::POT_POSITIONS)
            EXPECT_TRUE(region.Contains({at.x, at.y + shift, 0})) << at.x << "," << at.y + shift;
        // The workbenches stand at height 0 of the layout.
        EXPECT_TRUE(region.Contains({0.4f, shift, 0}));
    }
}

}  // namespace
