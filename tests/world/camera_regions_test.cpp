// The play camera's regions: what a region contains, how the handler picks and keeps its active region,
// where the camera stands in a region by the view's size, the chat's lifts, the smoothing between floors
// and the zoom; and the full-screen camera layers with the critical-hit blink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/UserCharacterController.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/SmoothDamp.h"
#include "social/ChatManagerView.h"
#include "world/GameController.h"
#include "world/RegionCamera.h"
#include "world/effects/EffectCameraController.h"

namespace {

using engine::Vector3;

// The arguments are left, top, right, bottom, with y growing upwards: this region spans x 0 to 10
// and y -2 to 4.
TEST(Region, ContainsOnlyStrictlyInside) {
    const Region region(0, 4, 10, -2);
    EXPECT_FLOAT_EQ(region.Width(), 10);
    // The corners are given the wrong way round here, and the height still comes out positive.
    EXPECT_FLOAT_EQ(Region(10, -2, 0, 4).Height(), 6);
    struct Case {
        Vector3 at;
        bool inside;
    };
    // A point on any of the four edges is outside, and z plays no part: the point with z 7 is
    // inside.
    const Case cases[] = {
        {{5, 1, 0}, true},   {{0, 1, 0}, false},        {{10, 1, 0}, false}, {{5, 4, 0}, false},
        {{5, -2, 0}, false}, {{0.01f, 3.99f, 7}, true}, {{-1, 1, 0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(region.Contains(c.at), c.inside) << c.at.x << "," << c.at.y;
}

class Regions : public ::testing::Test {
protected:
    engine::Scene scene;
    // Uses scene in its initialiser, so it must be declared after it.
    RegionHandler* handler = scene.CreateObject("Regions")->AddComponent<RegionHandler>();
};

// A position becomes a square of side 2 around its rounded centre. 2.5 rounds to 2 and -0.5 to 0,
// giving (1, 1, 3, -1); 3.5 rounds to 4 and 1.4 to 1, giving (3, 2, 5, 0).
TEST_F(Regions, AddsSquaresRoundedHalfToEvenAndReplacesForOneRegion) {
    handler->AddRegion(engine::Vector2{2.5f, -0.5f});
    handler->AddRegion(engine::Vector2{3.5f, 1.4f});
    ASSERT_EQ(handler->Regions().size(), 2u);
    EXPECT_EQ(handler->Regions()[0], Region(1, 1, 3, -1));
    EXPECT_EQ(handler->Regions()[1], Region(3, 2, 5, 0));
    handler->RemoveRegion(0);
    // An index past the end is ignored: the one region left stays.
    handler->RemoveRegion(5);
    ASSERT_EQ(handler->Regions().size(), 1u);
    EXPECT_EQ(handler->Regions()[0], Region(3, 2, 5, 0));
    // Unlike the overload for a position, which appends, this one throws away the whole list
    // first.
    handler->AddRegion(Region(0, 9, 8, -1));
    EXPECT_EQ(handler->Regions(), std::vector<Region>{Region(0, 9, 8, -1)});
    handler->ClearRegion();
    EXPECT_FALSE(handler->ActiveRegion());
}

TEST_F(Regions, ValidateOrdersCornersAndSaysWhetherAllPassed) {
    std::vector<std::string> lines;
    // The hook holds a reference to the local lines, so the previous one must be put back before
    // this test returns. The checks in between are EXPECTs, which do not leave early.
    auto previous = engine::SetErrorLogHook([&lines](std::string_view line) { lines.emplace_back(line); });
    // The first region has both pairs of corners swapped and must come out as (0, 4, 10, -2); the
    // second is already in order.
    handler->regionList = {Region(10, -2, 0, 4), Region(0, 1, 5, 0)};
    handler->Validate();
    EXPECT_EQ(handler->Regions()[0], Region(0, 4, 10, -2));
    handler->regionList.push_back(Region(3, 1, 3, 0));  // no width
    // Stands after the failing region on purpose of the check below: validation must go on past a
    // failure.
    handler->regionList.push_back(Region(8, 0, 2, 5));
    handler->Validate();
    EXPECT_FALSE(handler->IsRegionValidated(2));
    // Normalised even after the failure.
    EXPECT_EQ(handler->Regions()[3], Region(2, 5, 8, 0));
    engine::SetErrorLogHook(previous);
    // One line for each call of Validate, and the success message comes through the error log as
    // well.
    EXPECT_EQ(lines, (std::vector<std::string>{"All regions have been validated!",
                                               "Something happened and not all regions could be validated"}));
}

TEST_F(Regions, TheFirstContainingRegionWinsAndNoneKeepsTheActiveOne) {
    // The first two overlap between x 5 and 10; the last two only touch at 20.
    handler->regionList = {Region(0, 10, 10, 0), Region(5, 10, 20, 0), Region(20, 10, 30, 0)};
    struct Case {
        Vector3 at;
        int active;
    };
    // The rows depend on their order, because a point in no region keeps the index of the row
    // before: 40 gives 2 only because 25 was visited first.
    const Case cases[] = {
        {{7, 5, 0}, 0},   // in both overlapping regions: the earlier
        {{15, 5, 0}, 1},  //
        {{20, 5, 0}, 1},  // on the edge of two: in neither, the active one stays
        {{25, 5, 0}, 2},  //
        {{40, 5, 0}, 2},  // outside all
        {{10, 5, 0}, 1},  // on region 0's edge, inside region 1
    };
    for (const auto& c : cases) {
        handler->SetActiveRegion(c.at);
        EXPECT_EQ(handler->currentArea, c.active) << c.at.x;
    }
    // Valid indexes are 0 to 2 here; one past the end gives no region rather than a bad read.
    handler->currentArea = 3;
    EXPECT_FALSE(handler->ActiveRegion());
}

// The camera with a view of half-height 2 and half-width 4, the own avatar and a chat view.
class PlayCamera : public ::testing::Test {
protected:
    void SetUp() override {
        world = scene.CreateObject("GameController")->AddComponent<GameController>();
        world->UserCharacterController = scene.CreateObject("Own")->AddComponent<UserCharacterController>();
        avatar = world->UserCharacterController->gameObject();
        auto* rig = scene.CreateObject("Main Camera");
        rig->transform()->SetPosition({0, 0, -10});
        camera = rig->AddComponent<engine::Camera>();
        camera->orthographicSize = 2;
        // Aspect 2 times the half-height 2 gives the half-width 4 on which the expected positions
        // rest.
        camera->SetAspect(2);
        chat = scene.CreateObject("Chat")->AddComponent<ChatManagerView>();
        regions = scene.CreateObject("Regions")->AddComponent<RegionHandler>();
        follow = rig->AddComponent<RegionCamera>();
        follow->ChatManagerView = chat;
        follow->SetRegionHandler(regions);
        follow->SetFollowObject(avatar);
        follow->zoomSpeed = 3;
    }
    Vector3 CameraAt() const { return camera->transform()->position(); }
    // Moves the avatar before the step, so the position returned is the camera's answer to this
    // place within one frame.
    Vector3 Frame(Vector3 avatarAt) {
        avatar->transform()->SetPosition(avatarAt);
        scene.Step(1.0f / 60);
        return CameraAt();
    }

    engine::Scene scene;
    GameController* world = nullptr;
    engine::GameObject* avatar = nullptr;
    engine::Camera* camera = nullptr;
    ChatManagerView* chat = nullptr;
    RegionHandler* regions = nullptr;
    RegionCamera* follow = nullptr;
};

TEST_F(PlayCamera, StandsInsideTheRegionAndCentresOnASmallOne) {
    struct Case {
        const char* what;
        Region region;
        Vector3 avatar;
        bool shortChat, keyboard;
        float x, y;
    };
    // The camera's centre keeps half a view from each edge, so here x runs from 4 to 16 and y from
    // -8 to 8.
    const Region wide(0, 10, 20, -10);
    // In a region no larger than the view the camera takes the middle: 0 to 6 gives x 3, and -1 to
    // 2 gives y 0.5. Otherwise it stands 0.4 above the avatar, so y 1 gives 1.4, or 1.7 with the
    // short chat log. The keyboard's 0.4 is added after clamping: 9.9 is held at 8 and ends at
    // 8.4, outside the usual limit.
    const Case cases[] = {
        {"narrower than the view", Region(0, 10, 6, -10), {5, 0, 0}, false, false, 3, 0.4f},
        {"exactly the view wide", Region(2, 10, 10, -10), {9, 0, 0}, false, false, 6, 0.4f},
        {"lower than the view", Region(0, 2, 20, -1), {9, 1, 0}, false, false, 9, 0.5f},
        {"followed inside", wide, {9, 1, 0}, false, false, 9, 1.4f},
        {"clamped left and down", wide, {1, -9.9f, 0}, false, false, 4, -8},
        {"clamped right and up", wide, {19, 9.9f, 0}, false, false, 16, 8},
        {"short chat log lifts", wide, {9, 1, 0}, true, false, 9, 1.7f},
        {"keyboard lifts after the limits", wide, {9, 9.9f, 0}, false, true, 9, 8.4f},
    };
    for (const auto& c : cases) {
        // Each list has a single region, so the active index stays 0 and the new region counts in
        // the same frame.
        regions->regionList = {c.region};
        world->IsShortChatLogShowing = c.shortChat;
        world->IsKeyShowing = c.keyboard;
        const Vector3 at = Frame(c.avatar);
        EXPECT_NEAR(at.x, c.x, 1e-4) << c.what;
        EXPECT_NEAR(at.y, c.y, 1e-4) << c.what;
        EXPECT_FLOAT_EQ(at.z, -10) << c.what;
    }
    // Read after the chat and keyboard cases, to show that neither leaves the basic lift changed.
    EXPECT_FLOAT_EQ(follow->worldMovingValue, 0.4f);
}

TEST_F(PlayCamera, KeepsTheLastRegionAndStandsStillWithoutOne) {
    // No region yet: the camera stays.
    EXPECT_FLOAT_EQ(Frame({9, 1, 0}).x, 0);
    // The two regions share the edge at 20. The camera's x may run from 4 to 16 in the first and
    // from 24 to 36 in the second.
    regions->regionList = {Region(0, 10, 20, -10), Region(20, 10, 40, -10)};
    EXPECT_FLOAT_EQ(Frame({9, 1, 0}).x, 9);
    // Walking out of the region moves the handler on, used from the next frame.
    EXPECT_FLOAT_EQ(Frame({30, 1, 0}).x, 16);
    // The index has already moved on, although this frame's position was still clamped to the
    // first region's 16.
    EXPECT_EQ(regions->currentArea, 1);
    EXPECT_FLOAT_EQ(Frame({30, 1, 0}).x, 30);
    // The list emptied: the last region still holds the camera.
    regions->ClearRegion();
    // 50 is clamped to 36, the limit of the region that is no longer in the list.
    EXPECT_FLOAT_EQ(Frame({50, 1, 0}).x, 36);
    // No own avatar: the camera stays where it is.
    world->UserCharacterController = nullptr;
    // 25 lies within the last region's limits, so a camera still following would have moved there.
    EXPECT_FLOAT_EQ(Frame({25, 1, 0}).x, 36);
}

TEST_F(PlayCamera, SmoothsOnlyWhileChangingFloors) {
    regions->regionList = {Region(0, 10, 20, -10)};
    // A frame without smoothing puts the camera at its start, x 5 and y 0.4.
    Frame({5, 0, 0});
    world->IsMovingFloors = true;
    Vector3 expected = CameraAt();
    Vector3 velocity;
    for (int i = 0; i < 5; ++i) {
        // Runs the same damping beside the camera. The target is the avatar's place with the 0.4
        // lift, y 3.4, and velocity must carry over from frame to frame or the two would drift
        // apart.
        expected = engine::SmoothDamp(expected, Vector3{12, 3.4f, -10}, velocity, 0.3f, 1.0f / 60);
        const Vector3 at = Frame({12, 3, 0});
        EXPECT_NEAR(at.x, expected.x, 1e-4);
        EXPECT_NEAR(at.y, expected.y, 1e-4);
    }
    // Proves the smoothing was at work: without it x would be 12 after the first frame.
    EXPECT_LT(CameraAt().x, 11);
    world->IsMovingFloors = false;
    // With the flag off the rest of the way is made in one frame.
    EXPECT_FLOAT_EQ(Frame({12, 3, 0}).x, 12);
}

TEST_F(PlayCamera, ZoomEndsExactlyOnItsTarget) {
    // One frame runs before any zoom, so the start size read next is the camera's untouched 2.
    scene.Step(0.1f);
    EXPECT_FLOAT_EQ(follow->CameraStartSize(), 2);
    follow->Zoom(3.1f);
    for (int i = 0; i < 2; ++i) scene.Step(0.1f);
    // 2.9 is three steps of 0.3 above 2, though only two frames have passed: count one step more
    // than frames when changing these numbers.
    EXPECT_NEAR(camera->orthographicSize, 2.9f, 1e-4);  // 0.3 a frame of 0.1 s
    // A new zoom stops the running one.
    follow->Zoom(1.37f);
    // The way from 2.9 to 1.37 is 1.53, five full steps and a remainder of 0.03, so the last step
    // has to be cut short to end on the target. Had the first zoom kept running, it would pull
    // towards 3.1.
    for (int i = 0; i < 20; ++i) scene.Step(0.1f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.37f);
}

class CameraLayers : public ::testing::Test {
protected:
    void SetUp() override {
        auto* root = scene.CreateObject("Layers");
        layers = root->AddComponent<EffectCameraController>();
        auto child = [&](const char* name) { return scene.CreateObject(name, root->transform()); };
        layers->_darkOverlay = child("Dark");
        layers->_darkOverlaySprite = layers->_darkOverlay->AddComponent<engine::SpriteRenderer>();
        layers->_mistObject = child("Mist");
        layers->_rainObject = child("Rain");
        layers->_leafEffect = child("Leaf");
        layers->_gasEffect = child("Gas");
        // The four colours all differ, so an overlay colour shows which field it was taken from.
        layers->_darkOverlayColorForRain = {0, 0, 1, 0.3f};
        layers->_darkOverlayColorForSpooky = {0, 1, 0, 0.3f};
        layers->_whiteColorForBlink = {1, 1, 1, 0.5f};
        layers->_redColorForBlink = {1, 0, 0, 0.5f};
    }
    // The order dark, mist, rain, leaf, gas must match the shown lists in the table below.
    std::vector<bool> Shown() const {
        return {layers->_darkOverlay->activeSelf(), layers->_mistObject->activeSelf(),
                layers->_rainObject->activeSelf(), layers->_leafEffect->activeSelf(),
                layers->_gasEffect->activeSelf()};
    }
    engine::Color Overlay() const { return layers->_darkOverlaySprite->color(); }

    engine::Scene scene;
    EffectCameraController* layers = nullptr;
};

TEST_F(CameraLayers, EachOperationShowsItsLayersAndColour) {
    using Op = void (*)(EffectCameraController&);
    struct Case {
        const char* name;
        Op op;
        std::vector<bool> shown;  // dark, mist, rain, leaf, gas
        engine::Color colour;
    };
    const engine::Color rain{0, 0, 1, 0.3f}, spooky{0, 1, 0, 0.3f};
    // The rows run one after another on the same layers, so each also checks that the layers of
    // the one before are hidden. Hiding and the leaf leave the overlay's colour alone, which is
    // why they expect the previous row's. Fog is repeated to make the colour green again; only
    // then does the last row show that gas sets the rain colour, even with the overlay hidden.
    const Case cases[] = {
        {"fog",
         [](EffectCameraController& l) { l.ShowFogCameraEffect(); },
         {true, true, false, false, false},
         spooky},
        {"hide",
         [](EffectCameraController& l) { l.HideAllEffect(); },
         {false, false, false, false, false},
         spooky},
        {"rain",
         [](EffectCameraController& l) { l.ShowRainCameraEffect(); },
         {true, false, true, false, false},
         rain},
        {"leaf",
         [](EffectCameraController& l) { l.ShowLeafCameraEffect(); },
         {false, false, false, true, false},
         rain},
        {"fog again",
         [](EffectCameraController& l) { l.ShowFogCameraEffect(); },
         {true, true, false, false, false},
         spooky},
        {"gas",
         [](EffectCameraController& l) { l.ShowGasCameraEffect(); },
         {false, false, false, false, true},
         rain},
    };
    for (const auto& c : cases) {
        c.op(*layers);
        EXPECT_EQ(Shown(), c.shown) << c.name;
        EXPECT_EQ(Overlay(), c.colour) << c.name;
    }
}

TEST_F(CameraLayers, TheCriticalBlinkFlashesWhiteThenRedAndLeavesTheOverlayHidden) {
    layers->ShowRainCameraEffect();
    // The routine runs up to its first wait as it is started, so the white flash is there before
    // any frame.
    auto blink = layers->StartRoutine(layers->ShowBlinkCritical());
    EXPECT_TRUE(layers->_darkOverlay->activeSelf());
    EXPECT_EQ(Overlay(), layers->_whiteColorForBlink);
    // After 0.11 s the white flash is over and the dark gap has begun; 0.03 s more must end the
    // gap. Longer steps could skip a phase.
    scene.Step(0.11f);
    EXPECT_FALSE(layers->_darkOverlay->activeSelf());
    scene.Step(0.03f);
    EXPECT_TRUE(layers->_darkOverlay->activeSelf());
    EXPECT_EQ(Overlay(), layers->_redColorForBlink);
    scene.Step(0.11f);
    EXPECT_FALSE(blink.IsRunning());
    EXPECT_FALSE(layers->_darkOverlay->activeSelf());
    // The overlay is hidden but keeps the blink's red; the rain colour set at the start is not put
    // back.
    EXPECT_EQ(Overlay(), layers->_redColorForBlink);
    // The blink touches the overlay only, so the rain itself goes on showing.
    EXPECT_TRUE(layers->_rainObject->activeSelf());
}

}  // namespace
