// Camera conversions both ways, rays onto z = 0, the pixel-perfect component and the screen's stream.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"

using namespace engine;

namespace {

// Places a camera at (1, 2, -10) on a screen of 800 by 600 and checks its conversions, its rays
// and the way it follows the screen. The screen's size is shared static state that some tests
// change and do not put back, so the setup sets it again before each test. Expected values in the
// conversion and ray tests all follow from that position and the 4:3 shape.
struct CameraTest : ::testing::Test {
    Scene scene;
    Camera* camera = nullptr;
    void SetUp() override {
        Screen::SetSize(800, 600);
        GameObject* o = scene.CreateObject("camera");
        o->transform()->SetPosition({1, 2, -10});
        camera = o->AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3) << actual;
    EXPECT_NEAR(expected.y, actual.y, 1e-3) << actual;
    EXPECT_NEAR(expected.z, actual.z, 1e-3) << actual;
}

TEST_F(CameraTest, ConversionsBothWays) {
    struct Case {
        bool orthographic;
        // Half the visible height in world units for an orthographic camera, the vertical angle in
        // degrees for a perspective one.
        float sizeOrFov;
        Vector3 world;
        // x and y are pixels from the bottom left, z is the distance in front of the camera. With
        // half-height 3 a unit is 300 / 3 = 100 pixels, so a point 4 right and 3 up of the camera
        // lands at (800, 600); with half-height 6 it lands at (600, 450).
        Vector3 screen;
    } cases[] = {
        // Orthographic, half-height 3 (and 4 wide at 4:3): the view's top-right corner is the frame's.
        {true, 3, {1, 2, 0}, {400, 300, 10}},
        {true, 3, {5, 5, 0}, {800, 600, 10}},
        {true, 6, {5, 5, 0}, {600, 450, 10}},
        // Perspective at 10 units: 90° shows a half-height of 10, 60° one of 10 × tan 30°.
        {false, 90, {1, 12, 0}, {400, 600, 10}},
        {false, 90, {1 + 40.0f / 3, 2, 0}, {800, 300, 10}},
        {false, 60, {1, 2 + 10 * std::tan(30 * math::Deg2Rad), 0}, {400, 600, 10}},
        {false, 60, {1, 2 - 10 * std::tan(30 * math::Deg2Rad), 10}, {400, 150, 20}},
    };
    for (const Case& c : cases) {
        camera->orthographic = c.orthographic;
        (c.orthographic ? camera->orthographicSize : camera->fieldOfView) = c.sizeOrFov;
        ExpectNear(c.screen, camera->WorldToScreenPoint(c.world));
        // The way back needs the depth in z, since in perspective a pixel alone stands for a whole
        // ray.
        ExpectNear(c.world, camera->ScreenToWorldPoint(c.screen));
        ExpectNear({c.screen.x / 800, c.screen.y / 600, c.screen.z}, camera->WorldToViewportPoint(c.world));
    }
}

TEST_F(CameraTest, RaysMeetTheGroundPlane) {
    camera->orthographicSize = 3;
    auto hit = camera->ScreenPointToRay({600, 450, 0}).HitZ0();
    ASSERT_TRUE(hit);
    // The pixel is 200 right and 150 up of the centre; at 100 pixels to the unit that is 2 and 1.5
    // from (1, 2).
    ExpectNear({3, 3.5f, 0}, *hit);

    camera->orthographic = false;
    camera->fieldOfView = 90;
    Ray ray = camera->ViewportPointToRay({0.75f, 0.75f, 0});
    hit = ray.HitZ0();
    ASSERT_TRUE(hit);
    // 0.75 is halfway from the centre to the edge. At distance 10 the half-height is 10 and the
    // half-width 13.33, so the hit is 6.67 right and 5 up.
    ExpectNear({1 + 10.0f / 3 * 2, 7, 0}, *hit);
    // The same point as the distance -origin.z / direction.z along the ray.
    ExpectNear(*hit, ray.GetPoint(-ray.origin.z / ray.direction.z));

    EXPECT_FALSE((Ray{{0, 0, 1}, {0, 0, 1}}).HitZ0());  // pointing away from the plane
}

TEST_F(CameraTest, PixelPerfectRatioFallsAsTheHalfHeightGrows) {
    Screen::SetSize(1136, 640);
    auto* pixel = camera->gameObject()->AddComponent<PixelPerfectCamera>();
    // Starts above any ratio expected here, so the first comparison passes.
    float last = 1e9f;
    for (float half : {1.6f, 3.2f, 4.0f, 6.4f}) {
        pixel->targetHalfHeight = half;
        EXPECT_FLOAT_EQ(pixel->Adjust(), half);
        EXPECT_FLOAT_EQ(camera->orthographicSize, half);
        EXPECT_LT(pixel->pixelRatio(), last);
        last = pixel->pixelRatio();
    }
    pixel->targetHalfHeight = 3.2f;
    pixel->Adjust();
    EXPECT_FLOAT_EQ(pixel->pixelRatio(), 1.0f);  // 640 screen pixels show 640 asset pixels
}

TEST_F(CameraTest, ScreenChangesAreAStreamAndCamerasFollowThem) {
    std::vector<ScreenState> seen;
    auto subscription = Screen::Changes().Subscribe([&](const ScreenState& s) { seen.push_back(s); });
    Screen::SetSize(600, 800);
    Screen::SetSize(600, 800);  // no change, no event
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].orientation, ScreenOrientation::Portrait);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.75f);
    // The callback writes to the local `seen` and the screen's stream outlives this test, so the
    // subscription has to end before the vector does.
    subscription.Dispose();

    // Several cameras draw by depth, then by creation.
    auto* edit = scene.CreateObject("edit")->AddComponent<Camera>();
    auto* play = scene.CreateObject("play")->AddComponent<Camera>();
    // A lower depth draws first, so this camera comes ahead of the two older ones, which tie and
    // keep their order of creation.
    play->depth = -1;
    play->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::AllCameras(scene), (std::vector<Camera*>{play, camera, edit}));
    EXPECT_EQ(Camera::Main(scene), play);
    // Once the tagged camera is disabled, Main() falls back to the first of the others in drawing
    // order.
    play->SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), camera);
}

}  // namespace
