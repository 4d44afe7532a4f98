// The server's collider outlines: rectangles of the collider message turned into segments in world units,
// the listener's lifetime, and the segments drawn off-screen over the room.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Scene.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "tests/support/PixelScene.h"
#include "world/effects/DrawLineColliderDebug.h"

namespace {

// An empty list still calls mutable_collider_debug(), so the response carries a collider message
// with no rectangles in it, which differs from a response without one.
Response Colliders(std::vector<std::array<int32_t, 4>> rectangles) {
    Response response;
    auto* debug = response.mutable_collider_debug();
    for (const auto& [x, y, w, h] : rectangles) {
        auto* r = debug->add_colliders();
        r->set_x(x);
        r->set_y(y);
        r->set_width(w);
        r->set_height(h);
    }
    return response;
}

class ColliderOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        // EventCenter is reached through static calls, so listeners from an earlier test could
        // still be there. The reset comes before the overlay exists, so the single listener
        // counted later is the overlay's own.
        EventCenter::ResetForTests();
        overlay = scene.CreateObject("DrawLineColliderDebug")->AddComponent<DrawLineColliderDebug>();
        scene.Step(0.02f);
    }
    // gtest calls this before it destroys the fixture's members, so the scene and the overlay are
    // still alive here.
    void TearDown() override { EventCenter::ResetForTests(); }

    void Send(const Response& response) {
        EventCenter::Broadcast(QMGameEvent::GAME_DEBUG_COLLIDERS, response);
    }

    engine::Scene scene;
    DrawLineColliderDebug* overlay = nullptr;
};

TEST_F(ColliderOverlay, EachRectangleGivesItsFourSidesInOrderAndAnEmptyMessageClearsThem) {
    Send(Colliders({{100, 200, 50, 30}, {0, 0, 10, 10}}));
    using V = engine::Vector3;
    // Server pixels are divided by 100 and y is negated. The first rectangle spans x 100 to 150
    // and y 200 to 230, so it gives 1 to 1.5 and -2 to -2.3. Its sides come as top, left, right,
    // bottom.
    const std::vector<std::array<V, 2>> expected = {
        {V{1, -2}, V{1.5f, -2}},       {V{1, -2}, V{1, -2.3f}},      {V{1.5f, -2}, V{1.5f, -2.3f}},
        {V{1, -2.3f}, V{1.5f, -2.3f}}, {V{0, 0}, V{0.1f, 0}},        {V{0, 0}, V{0, -0.1f}},
        {V{0.1f, 0}, V{0.1f, -0.1f}},  {V{0, -0.1f}, V{0.1f, -0.1f}}};
    // An ASSERT, because the loop below indexes the list by the expected size.
    ASSERT_EQ(overlay->Line2DsList.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto ends = overlay->Line2DsList[i].ReturnLineArray();
        for (int e = 0; e < 2; ++e) {
            EXPECT_FLOAT_EQ(ends[e].x, expected[i][e].x) << i << "," << e;
            EXPECT_FLOAT_EQ(ends[e].y, expected[i][e].y) << i << "," << e;
            EXPECT_FLOAT_EQ(ends[e].z, 0.0f);
        }
    }
    ASSERT_EQ(overlay->Renderers().size(), 8u);
    // Index 2 is the first rectangle's right side, which starts at its top corner.
    EXPECT_EQ(overlay->Renderers()[2]->GetPosition(0), (V{1.5f, -2}));

    // The widest rectangle the wire allows stays finite.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // Here x + width is 4294967294, beyond int32_t. A sum wrapped to 32 bits would be -2 and put
    // the right end left of the left one, which the next comparisons would catch.
    Send(Colliders({{kMax, kMax, kMax, kMax}}));
    ASSERT_EQ(overlay->Line2DsList.size(), 4u);
    EXPECT_GT(overlay->Line2DsList[3].Pos_2.x, overlay->Line2DsList[3].Pos_1.x);
    EXPECT_LT(overlay->Line2DsList[3].Pos_1.y, overlay->Line2DsList[0].Pos_1.y);
    // Four segments are in use now, so a renderer remaining from the eight of the first message
    // must be inactive.
    for (size_t i = 4; i < overlay->Renderers().size(); ++i)
        EXPECT_FALSE(overlay->Renderers()[i]->gameObject()->activeSelf()) << i;

    Send(Colliders({}));
    EXPECT_TRUE(overlay->Line2DsList.empty());
    for (const auto& line : overlay->Renderers()) EXPECT_FALSE(line->gameObject()->activeSelf());
}

TEST_F(ColliderOverlay, TheListenerGoesWithTheComponent) {
    EXPECT_EQ(EventCenter::ListenerCount(QMGameEvent::GAME_DEBUG_COLLIDERS), 1u);
    engine::Object::DestroyImmediate(overlay->gameObject());
    EXPECT_EQ(EventCenter::ListenerCount(QMGameEvent::GAME_DEBUG_COLLIDERS), 0u);
    // With the component gone, this broadcast must find no listener that still points at it.
    Send(Colliders({{0, 0, 10, 10}}));
}

// The frame shows world x 0 to 0.4 and y -0.3 to 0, so server pixel (x, y) is frame pixel (x, 29 - y)
// counted from the bottom.
TEST_F(ColliderOverlay, TheSegmentsAreDrawnOverTheRoom) {
    engine::sdl::OffscreenRenderer renderer(40, 30);
    auto* camera = testsupport::AddPixelCamera(scene, 40, 30);
    // The centre of a view 0.4 by 0.3 units, at 100 pixels to the unit.
    camera->transform()->SetPosition({0.2f, -0.15f, -10});
    overlay->ColorLine = {0, 1, 0, 1};
    Send(Colliders({{10, 10, 20, 10}}));
    scene.Step(0.02f);
    renderer.Render(scene);
    const auto frame = renderer.Capture();
    // For server y 10 the line's centre lies 20 pixels above the bottom, so rows 19 and 20 are
    // tried.
    auto green = [&](int x, int serverY) {
        // The two-pixel line covers the rows either side of its centre.
        for (int row = 29 - serverY; row <= 30 - serverY; ++row) {
            const engine::Color32 c = testsupport::PixelAt(*frame, x, row);
            if (c.g > 200 && c.r < 60 && c.b < 60) return true;
        }
        return false;
    };
    EXPECT_TRUE(green(20, 10)) << "top";
    EXPECT_TRUE(green(20, 20)) << "bottom";
    EXPECT_TRUE(green(10, 15) || green(9, 15)) << "left";
    EXPECT_TRUE(green(30, 15) || green(29, 15)) << "right";
    // Green here would mean a filled rectangle instead of an outline.
    EXPECT_FALSE(green(20, 15)) << "inside";
    EXPECT_FALSE(green(36, 4)) << "outside";
}

}  // namespace
