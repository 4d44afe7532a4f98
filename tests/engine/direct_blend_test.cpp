// The off-screen target blends the common quads itself; a varied scene must come out as SDL's renderer
// draws it, pixel for pixel (one unit of rounding allowed), with SDL's own quads interleaved in draw order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include <fstream>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/PixelScene.h"
#include "tests/support/UiScene.h"

using namespace engine;
using testsupport::AddPixelCamera;
using testsupport::AddSprite;
using testsupport::PixelAt;

namespace {

// Noise with every kind of alpha: clear, opaque and in between.
std::shared_ptr<Texture2D> Noise(int w, int h, unsigned seed) {
    auto t = Texture2D::Create(w, h, "noise");
    std::mt19937 random(seed);
    auto raw = t->GetRawTextureData();
    for (size_t i = 0; i < raw.size(); i += 4) {
        raw[i] = static_cast<std::uint8_t>(random());
        raw[i + 1] = static_cast<std::uint8_t>(random());
        raw[i + 2] = static_cast<std::uint8_t>(random());
        const unsigned kind = random() % 4;
        raw[i + 3] = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<std::uint8_t>(random());
    }
    t->Apply();
    return t;
}

// A character's part: 10 x 8 noise whose every pixel is clear or opaque.
std::shared_ptr<Texture2D> WholeAlphaNoise(unsigned seed) {
    auto t = Noise(10, 8, seed);
    auto raw = t->GetRawTextureData();
    for (size_t i = 3; i < raw.size(); i += 4) raw[i] = raw[i] >= 128 ? 255 : 0;
    t->Apply();
    return t;
}

struct Frame {
    std::shared_ptr<Texture2D> pixels;
    std::size_t direct;
};

Frame Draw(const Scene& scene, int w, int h, bool direct) {
    sdl::OffscreenRenderer offscreen(w, h);
    offscreen.path().directBlending = direct;
    offscreen.Render(scene);
    return {offscreen.Capture(), offscreen.path().directQuadCount()};
}

// Every pixel of the two frames within `slack` units a channel; names the first few that are not.
::testing::AssertionResult Same(const Texture2D& a, const Texture2D& b, int slack = 1) {
    int bad = 0;
    std::string where;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            Color32 p = PixelAt(a, x, y), q = PixelAt(b, x, y);
            auto off = [slack](int u, int v) { return std::abs(u - v) > slack; };
            if (off(p.r, q.r) || off(p.g, q.g) || off(p.b, q.b) || off(p.a, q.a)) {
                if (++bad <= 5) {
                    ::testing::Message m;
                    m << " (" << x << ", " << y << "): " << p << " vs " << q;
                    where += m.GetString();
                }
            }
        }
    }
    if (!bad) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << bad << " pixels differ," << where;
}

SpriteRenderer* Place(Scene& scene, std::shared_ptr<Texture2D> t, float x, float y,
                      const char* layer = "Default", int order = 0) {
    auto* r = AddSprite(scene, std::move(t), 0, 0, layer, order);
    r->transform()->SetPosition({x / 100.0f, y / 100.0f, 0});
    return r;
}

TEST(DirectBlendTest, VariedSceneMatchesSdlsRenderer) {
    Scene scene;
    constexpr int W = 64, H = 48;
    Camera* main = AddPixelCamera(scene, W, H, {0.2f, 0.3f, 0.4f, 1});
    (void)main;
    auto a = Noise(12, 10, 1), b = Noise(9, 14, 2), c = Noise(16, 16, 3);
    auto smooth = Noise(10, 10, 4);
    smooth->SetFilterMode(FilterMode::Bilinear);

    Place(scene, a, 3, 4);
    Place(scene, b, 10.4f, 7.6f, "Environment", 2)->flipX = true;   // sub-pixel, mirrored
    auto* both = Place(scene, c, 20.5f, 20.49f, "Environment", 1);  // rounding at the half
    both->flipX = both->flipY = true;
    Place(scene, a, -5, 30)->SetColor({0.5f, 1, 0.25f, 1});  // off the left, tinted
    Place(scene, b, 58, 40.2f)->SetColor({1, 1, 1, 0.5f});   // off the right and top
    Place(scene, c, 30, -7)->flipY = true;                   // off the bottom
    auto* big = Place(scene, a, 36, 10, "UserAvatar");       // nearest-neighbour, two by two
    big->transform()->SetLocalScale({2, 2, 1});
    auto* odd = Place(scene, b, 5, 20, "UserAvatar", 3);  // uneven scale, mirrored, tinted
    odd->transform()->SetLocalScale({1.5f, 0.75f, 1});
    odd->flipX = true;
    odd->SetColor({0.8f, 0.6f, 1, 0.7f});
    auto* edge = Place(scene, c, 52, -4, "UserAvatar", 4);  // scaled across two edges
    edge->transform()->SetLocalScale({1.75f, 2.5f, 1});
    Place(scene, smooth, 44, 26)->flipX = true;                // bilinear one to one
    auto* turned = Place(scene, c, 24, 24, "Environment", 1);  // SDL's, between direct ones
    turned->transform()->SetLocalRotationZ(30);
    auto* blurred = Place(scene, smooth, 8, 32, "Environment", 1);  // bilinear scaled: SDL's
    blurred->transform()->SetLocalScale({1.5f, 1.5f, 1});
    auto* bright = Place(scene, a, 26, 2, "EnvironmentTop");  // a colour above 1: SDL's effect
    bright->SetColor({1.5f, 1, 1, 1});
    Place(scene, b, 27, 5, "EnvironmentTop", 1);  // over SDL's quad

    // A second camera over part of the frame clips what it draws to its rectangle.
    GameObject* eye = scene.CreateObject("inset camera");
    eye->transform()->SetPosition({W / 200.0f, H / 200.0f, -10});
    auto* inset = eye->AddComponent<Camera>();
    inset->orthographicSize = H / 400.0f;  // one pixel per pixel in its half-height rectangle
    inset->rect = {0.5f, 0.25f, 0.25f, 0.5f};
    inset->depth = 1;
    inset->clearFlags = CameraClearFlags::Nothing;

    const Frame sdl = Draw(scene, W, H, false), direct = Draw(scene, W, H, true);
    EXPECT_EQ(sdl.direct, 0u);
    EXPECT_GT(direct.direct, 20u);
    EXPECT_TRUE(Same(*sdl.pixels, *direct.pixels));
}

// A mirrored quad that is also scaled goes through SDL's scratch surfaces and another blitter there; the
// direct path stays within 2 in 255 of it (an alpha of 253 against 254), inside the frame and across its
// edges, each way of mirroring, plain and tinted, over noise.
TEST(DirectBlendTest, MirroredScaledQuadsStayWithinTwoOfSdls) {
    constexpr int W = 64, H = 48;
    const struct {
        const char* name;
        float x, y, sx, sy;
        bool flipX, flipY;
        Color tint;
    } cases[] = {
        {"x, two by two", 20, 20, 2, 2, true, false, {1, 1, 1, 1}},
        {"y, uneven", 30, 24, 1.5f, 0.75f, false, true, {1, 1, 1, 1}},
        {"both, three times", 32, 24, 3, 3, true, true, {1, 1, 1, 1}},
        {"x, across the left edge", 2, 20, 2, 1.5f, true, false, {1, 1, 1, 1}},
        {"x, tinted", 24, 22, 2, 2, true, false, {0.8f, 0.6f, 1, 0.7f}},
        {"both, half see-through", 28, 26, 1.75f, 2.5f, true, true, {1, 1, 1, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        AddPixelCamera(scene, W, H, {0.2f, 0.3f, 0.4f, 1});
        Place(scene, Noise(W, H, 41), W / 2.0f, H / 2.0f);
        auto* quad = Place(scene, Noise(13, 11, 42), c.x, c.y, "Environment");
        quad->transform()->SetLocalScale({c.sx, c.sy, 1});
        quad->flipX = c.flipX;
        quad->flipY = c.flipY;
        quad->SetColor(c.tint);
        const Frame sdl = Draw(scene, W, H, false), direct = Draw(scene, W, H, true);
        EXPECT_EQ(direct.direct, 2u);
        EXPECT_TRUE(Same(*sdl.pixels, *direct.pixels, 2));
    }
}

// One pixel stretched into a panel, as plain backgrounds and bubbles are drawn: opaque, half clear and
// clear, plain and tinted, whole and half see-through, inside the frame and across its edges, over noise.
TEST(DirectBlendTest, OnePixelPanelsMatchSdlsRenderer) {
    Scene scene;
    constexpr int W = 64, H = 48;
    AddPixelCamera(scene, W, H, {0.2f, 0.3f, 0.4f, 1});
    auto pixel = [](Color colour) {
        auto t = Texture2D::Create(1, 1, "pixel");
        t->SetPixel(0, 0, colour);
        t->Apply();
        return t;
    };
    Place(scene, Noise(W, H, 5), W / 2.0f, H / 2.0f);  // something under the panels to blend with
    struct Panel {
        Color colour, tint;
        float x, y, w, h;
    };
    const Panel panels[] = {
        {{1, 1, 1, 1}, {1, 1, 1, 1}, 12, 10, 16, 8},                       // opaque, plain: a fill
        {{1, 1, 1, 1}, {0.3f, 0.6f, 0.9f, 1}, 30, 12, 20, 6},              // opaque, tinted
        {{1, 1, 1, 1}, {1, 0.8f, 0.5f, 0.5f}, 40, 30, 22, 14},             // tinted half see-through
        {{0.9f, 0.2f, 0.4f, 0.5f}, {1, 1, 1, 1}, 16, 30, 18, 10},          // half clear source
        {{0.9f, 0.2f, 0.4f, 0.5f}, {1, 1, 1, 1}, -3, 40, 14, 10},          // the same across the left edge
        {{0.1f, 0.7f, 0.3f, 1}, {1, 1, 1, 1}, 60, 2, 12, 9},               // opaque across two edges
        {{0.1f, 0.7f, 0.3f, 0.75f}, {0.5f, 0.5f, 1, 0.8f}, 2, -2, 10, 8},  // tinted across the bottom
        {{1, 1, 1, 0}, {1, 1, 1, 1}, 30, 24, 30, 30},                      // clear: nothing drawn
    };
    int order = 1;
    for (const Panel& panel : panels) {
        auto* r = Place(scene, pixel(panel.colour), panel.x, panel.y, "Environment", order++);
        r->transform()->SetLocalScale({panel.w, panel.h, 1});
        r->SetColor(panel.tint);
    }
    const Frame sdl = Draw(scene, W, H, false), direct = Draw(scene, W, H, true);
    EXPECT_GT(direct.direct, 8u);
    EXPECT_TRUE(Same(*sdl.pixels, *direct.pixels));
}

// A room's backgrounds: two small pictures stretched far past every edge of the frame, tinted, the one
// fading out as the other fades in, over what the camera cleared to; at each step of the fade the frame is
// SDL's, and only the frame's own pixels are blended.
TEST(DirectBlendTest, StretchedCrossFadingBackgroundsMatchSdlsRenderer) {
    constexpr int W = 64, H = 48;
    for (float fade : {0.0f, 0.3f, 0.5f, 1.0f}) {
        SCOPED_TRACE(fade);
        Scene scene;
        AddPixelCamera(scene, W, H, {0.1f, 0.2f, 0.3f, 1});
        auto day = Noise(10, 6, 11), night = Noise(10, 6, 12);
        for (auto* t : {day.get(), night.get()}) {
            auto raw = t->GetRawTextureData();
            for (size_t i = 3; i < raw.size(); i += 4) raw[i] = 255;  // backgrounds are opaque
            t->Apply();
        }
        auto* back = Place(scene, day, -70, -50, "Default", 0);
        back->transform()->SetLocalScale({19.2f, 19.2f, 1});
        back->SetColor({0.9f, 0.8f, 1, 1 - fade});
        auto* front = Place(scene, night, -70, -50, "Default", 1);
        front->transform()->SetLocalScale({19.2f, 19.2f, 1});
        front->SetColor({0.5f, 0.6f, 0.9f, fade});
        sdl::OffscreenRenderer offscreen(W, H);
        offscreen.Render(scene);
        // Blended once, as one picture of the two over the clear colour.
        EXPECT_EQ(offscreen.path().directPixelCount(), 1u * W * H);
        EXPECT_TRUE(Same(*Draw(scene, W, H, false).pixels, *offscreen.Capture()));
    }
}

// The stretched pictures a camera draws first over its clear colour, all at one place, are blended at
// their own size and copied out; every frame must be the one drawing them one by one gives, exactly, and
// a stack that does not start the camera's drawing, or whose pictures lie apart, is drawn one by one.
TEST(DirectBlendTest, StackedBackgroundsMatchDrawingThemOneByOne) {
    constexpr int W = 64, H = 48;
    auto opaque = [](unsigned seed) {
        auto t = Noise(10, 6, seed);
        auto raw = t->GetRawTextureData();
        for (size_t i = 3; i < raw.size(); i += 4) raw[i] = 255;
        t->Apply();
        return t;
    };
    const struct {
        const char* name;
        int pictures;
        bool seeThrough, mirrored, firstDrawn, apart;
        std::size_t quads;   // the direct quads of the stacked frame
        bool plain = false;  // the first picture untinted and opaque
    } cases[] = {
        {"two cross-fading", 2, false, false, false, false, 1},
        {"one tinted", 1, false, false, false, false, 1},
        {"one plain", 1, false, false, false, false, 1, true},
        {"one plain, mirrored", 1, false, true, false, false, 1, true},
        {"three see-through", 3, true, false, false, false, 1},
        {"mirrored", 2, false, true, false, false, 1},
        {"after another sprite", 2, false, false, true, false, 3},
        {"apart", 2, false, false, false, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        AddPixelCamera(scene, W, H, {0.1f, 0.2f, 0.3f, 1});
        std::vector<SpriteRenderer*> backs;
        for (int i = 0; i < c.pictures; ++i) {
            auto t = c.seeThrough ? Noise(10, 6, 20 + i) : opaque(20 + i);
            // Mirrored about its corner, it covers the frame from the other side.
            const float x = c.mirrored ? 134.0f : c.apart && i ? -64.0f : -70.0f;
            auto* back = Place(scene, t, x, c.mirrored ? 98.0f : -50.0f, "Default", i);
            back->transform()->SetLocalScale({19.2f, 19.2f, 1});
            back->flipX = back->flipY = c.mirrored;
            backs.push_back(back);
        }
        if (c.firstDrawn) Place(scene, Noise(5, 5, 30), 3, 3, "Default", -1);
        sdl::OffscreenRenderer stacked(W, H), single(W, H);
        single.path().composeStacks = false;
        double now = 0;
        for (float fade : {0.0f, 0.35f, 0.6f, 1.0f}) {
            SCOPED_TRACE(fade);
            backs[0]->SetColor(c.plain ? Color::White() : Color{0.9f, 0.8f, 1, 1 - fade});
            if (backs.size() > 1) backs[1]->SetColor({0.5f, 0.6f, 0.9f, fade});
            if (backs.size() > 2) backs[2]->SetColor({1, 1, 1, 0.5f});
            stacked.Render(scene, now += 1.0 / 60);
            single.Render(scene, now);
            EXPECT_TRUE(Same(*single.Capture(), *stacked.Capture(), 0));
            EXPECT_EQ(stacked.path().directQuadCount(), c.quads);
        }
        // New pixels in a picture show in the next frame.
        backs[0]->sprite()->texture()->SetPixel(3, 2, Color{1, 0, 0, 1});
        backs[0]->sprite()->texture()->Apply();
        stacked.Render(scene, now += 1.0 / 60);
        single.Render(scene, now);
        EXPECT_TRUE(Same(*single.Capture(), *stacked.Capture(), 0));
        // And so does the camera's every step along the stack, a pixel at a time and by halves.
        for (const float step : {0.01f, 0.005f, -0.03f}) {
            SCOPED_TRACE(step);
            Transform* eye = scene.Find("Main Camera")->transform();
            eye->SetPosition(eye->position() + Vector3{step, step / 2, 0});
            stacked.Render(scene, now += 1.0 / 60);
            single.Render(scene, now);
            EXPECT_TRUE(Same(*single.Capture(), *stacked.Capture(), 0));
        }
    }
}

// The interface's plain colour panels (images without a picture) over the world: opaque, half and barely
// see-through, clear, overlapping, across the frame's edges, and a dimming veil over everything.
TEST(DirectBlendTest, PlainColourPanelsMatchSdlsRenderer) {
    constexpr int W = 64, H = 48;
    testsupport::UiScene ui{W, H};
    AddPixelCamera(ui.scene, W, H, {0.2f, 0.3f, 0.4f, 1});
    Place(ui.scene, Noise(W, H, 13), 0, 0);
    ui::Canvas* canvas = ui.AddCanvas("Canvas");
    struct Panel {
        Rect area;
        Color colour;
    };
    const Panel panels[] = {
        {{4, 4, 20, 10}, {0.36f, 0.39f, 0.46f, 1}},
        {{10, 8, 30, 12}, {0.93f, 0.27f, 0.25f, 0.5f}},
        {{30, 30, 40, 30}, {0.1f, 0.7f, 0.3f, 0.2f}},
        {{-5, 20, 15, 40}, {0.2f, 0.2f, 0.9f, 0.78f}},
        {{40, 2, 10, 10}, {1, 1, 1, 0}},
        {{0, 0, W, H}, {0, 0, 0, 0.45f}},
    };
    int i = 0;
    for (const Panel& panel : panels)
        ui.AddImage(canvas->transform(), "Panel" + std::to_string(i++), panel.area, panel.colour);
    ui.Frame();
    const Frame sdl = Draw(ui.scene, W, H, false), direct = Draw(ui.scene, W, H, true);
    EXPECT_GE(direct.direct, 6u);
    EXPECT_TRUE(Same(*sdl.pixels, *direct.pixels));
}

// The background is not copied under the interface's big opaque panels, which are drawn over it whole
// later: with world sprites and see-through panels between, overlapping and cut by the frame's edges, the
// frame must be the one drawing the background one by one gives, and SDL's.
TEST(DirectBlendTest, BackgroundUnderOpaquePanelsMatchesSdlsRenderer) {
    constexpr int W = 160, H = 120;
    testsupport::UiScene ui{W, H};
    AddPixelCamera(ui.scene, W, H, {0.2f, 0.3f, 0.4f, 1});
    auto back = Noise(20, 12, 31);
    {
        auto raw = back->GetRawTextureData();
        for (size_t i = 3; i < raw.size(); i += 4) raw[i] = 255;
        back->Apply();
    }
    Place(ui.scene, back, -10, -8, "Default", 0)->transform()->SetLocalScale({9.5f, 11.2f, 1});
    Place(ui.scene, Noise(30, 20, 32), 20, 30, "Default", 1);   // under a panel, partly
    Place(ui.scene, Noise(12, 12, 33), 100, 90, "Default", 2);  // under none
    ui::Canvas* canvas = ui.AddCanvas("Canvas");
    const struct {
        Rect area;
        Color colour;
    } panels[] = {
        {{10, 20, 70, 64}, {0.36f, 0.39f, 0.46f, 1}},
        {{50, 40, 90, 50}, {0.9f, 0.2f, 0.1f, 1}},     // over the first
        {{40, 30, 80, 60}, {0.1f, 0.7f, 0.3f, 0.5f}},  // see-through, over both
        {{-20, 100, 200, 40}, {0.2f, 0.2f, 0.9f, 1}},  // across three edges
        {{120, 0, 20, 20}, {1, 1, 0, 1}},              // too small to leave out
    };
    int i = 0;
    for (const auto& panel : panels)
        ui.AddImage(canvas->transform(), "Panel" + std::to_string(i++), panel.area, panel.colour);
    ui.Frame();
    sdl::OffscreenRenderer stacked(W, H), single(W, H);
    single.path().composeStacks = false;
    stacked.Render(ui.scene, 1.0);
    single.Render(ui.scene, 1.0);
    EXPECT_TRUE(Same(*single.Capture(), *stacked.Capture(), 0));
    EXPECT_EQ(stacked.path().directPixelCount(), single.path().directPixelCount());
    EXPECT_TRUE(Same(*Draw(ui.scene, W, H, false).pixels, *stacked.Capture()));
}

// A camera's clear is left out where its first quad is opaque and drawn whole: the frame is SDL's all the
// same, and only the pixels around that quad are cleared.
TEST(DirectBlendTest, ClearsOnlyAroundAnOpaqueFirstQuad) {
    constexpr int W = 64, H = 48;
    const struct {
        const char* name;
        float x, y, scale;
        Color tint;
        bool turned, inset;
        std::size_t cleared;
    } cases[] = {
        {"covers the frame, tinted", -10, -10, 8, {0.9f, 0.8f, 1, 1}, false, false, 0},
        {"in the middle", 10, 8, 2, {1, 1, 1, 1}, false, false, W * H - 20 * 16},
        {"across two edges", -6, -4, 2, {1, 1, 1, 1}, false, false, W * H - 14 * 12},
        // Stretched, it is blended with the clear colour at its own size and copied out whole.
        {"see-through, stretched", -10, -10, 8, {1, 1, 1, 0.5f}, false, false, 0},
        {"see-through", 10, 8, 2, {1, 1, 1, 0.5f}, false, false, W * H},
        {"turned, so SDL's", 10, 8, 2, {1, 1, 1, 1}, true, false, W * H},
        {"under a second camera too", -10, -10, 8, {1, 1, 1, 1}, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        AddPixelCamera(scene, W, H, {0.1f, 0.2f, 0.3f, 1});
        auto back = Noise(10, 8, 31);
        auto raw = back->GetRawTextureData();
        for (size_t i = 3; i < raw.size(); i += 4) raw[i] = 255;
        back->Apply();
        auto* first = Place(scene, back, c.x, c.y, "Default", -5);
        first->transform()->SetLocalScale({c.scale, c.scale, 1});
        first->SetColor(c.tint);
        if (c.turned) first->transform()->SetLocalRotationZ(25);
        Place(scene, Noise(12, 10, 32), 20, 18, "Environment");  // over it and the cleared pixels
        Place(scene, Noise(9, 7, 33), 50, 2, "Environment", 1);
        if (c.inset) {
            GameObject* eye = scene.CreateObject("inset camera");
            eye->transform()->SetPosition({W / 200.0f, H / 200.0f, -10});
            auto* inset = eye->AddComponent<Camera>();
            inset->orthographicSize = H / 400.0f;
            inset->rect = {0.5f, 0.25f, 0.25f, 0.5f};
            inset->depth = 1;
            inset->backgroundColor = {0.8f, 0.1f, 0.1f, 1};
        }
        sdl::OffscreenRenderer offscreen(W, H);
        // Whatever the frame before left must not show through.
        SDL_FillRect(offscreen.surface(), nullptr, 0xFFFF00FFu);
        offscreen.Render(scene);
        EXPECT_EQ(offscreen.path().clearedPixelCount(), c.cleared);
        EXPECT_TRUE(Same(*Draw(scene, W, H, false).pixels, *offscreen.Capture()));
    }
}

// A window's surface without alpha (RGB888, as X11 gives) is blended into directly too: its colours are
// those SDL's renderer draws, whatever the unused alpha byte holds.
TEST(DirectBlendTest, WindowSurfaceWithoutAlphaShowsSdlsColours) {
    Scene scene;
    constexpr int W = 48, H = 40;
    AddPixelCamera(scene, W, H, {0.2f, 0.3f, 0.4f, 1});
    auto a = Noise(12, 10, 21), b = Noise(9, 14, 22);
    Place(scene, a, 6, 6);
    Place(scene, b, 20.4f, 12, "Environment")->SetColor({0.5f, 1, 0.7f, 0.6f});
    auto* big = Place(scene, a, 34, 26, "UserAvatar");  // scaled across the top edge
    big->transform()->SetLocalScale({2, 2, 1});
    Place(scene, b, 10, 30, "UserAvatar", 1)->transform()->SetLocalRotationZ(20);  // SDL's own
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    std::size_t direct = 0;
    {
        sdl::RenderPath path(renderer);
        path.SetPixelTarget(surface);
        path.DrawFrame(scene, 0);
        direct = path.directQuadCount();
    }
    SDL_RenderPresent(renderer);
    const Frame sdl = Draw(scene, W, H, false);
    EXPECT_GE(direct, 3u);
    int bad = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const std::uint32_t p = static_cast<const std::uint32_t*>(
                surface->pixels)[static_cast<std::size_t>(y) * (surface->pitch / 4) + x];
            const Color32 q = PixelAt(*sdl.pixels, x, H - 1 - y);
            auto off = [](std::uint32_t u, int v) { return std::abs(static_cast<int>(u & 255) - v) > 1; };
            if (off(p >> 16, q.r) || off(p >> 8, q.g) || off(p, q.b)) ++bad;
        }
    }
    EXPECT_EQ(bad, 0);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// The window leaves GL alone where no GPU could draw it: a machine's /dev without a DRM or NVIDIA node.
TEST(DirectBlendTest, WindowDrawsOnTheCpuWithoutAGpuDevice) {
    const struct {
        const char* name;
        std::vector<const char*> nodes;
        bool gpu;
    } cases[] = {
        {"nothing", {}, false},
        {"only DRM's folders", {"dri/by-path/x"}, false},
        {"a DRM card", {"dri/card0"}, true},
        {"a render node", {"dri/renderD128"}, true},
        {"NVIDIA's own", {"nvidiactl", "nvidia0"}, true},
        {"other devices", {"null", "tty0", "input/event0"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder dev;
        for (const char* node : c.nodes) {
            std::filesystem::create_directories((dev.Path() / node).parent_path());
            std::ofstream(dev.Path() / node).put('\n');
        }
        EXPECT_EQ(sdl::HasGpuDevice(dev.Path()), c.gpu);
    }
    EXPECT_TRUE(sdl::HasGpuDevice("/no/such/devices"));  // cannot tell: GL is tried
    EXPECT_TRUE(sdl::IsSoftwareGlRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(sdl::IsSoftwareGlRenderer("softpipe"));
    EXPECT_FALSE(sdl::IsSoftwareGlRenderer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
}

// Pixels written into the texture show only after Apply, as with an uploaded copy.
TEST(DirectBlendTest, ShowsTexturePixelsAsAppliedOnly) {
    Scene scene;
    AddPixelCamera(scene, 4, 4);
    auto t = testsupport::SolidTexture(4, 4, {255, 0, 0, 255});
    AddSprite(scene, t, 0, 0);
    sdl::OffscreenRenderer offscreen(4, 4);
    offscreen.Render(scene);
    t->SetPixel(1, 1, Color{0, 0, 1, 1});
    offscreen.Render(scene);
    EXPECT_EQ(PixelAt(*offscreen.Capture(), 1, 1), (Color32{255, 0, 0, 255}));
    t->Apply();
    offscreen.Render(scene);
    EXPECT_EQ(PixelAt(*offscreen.Capture(), 1, 1), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(offscreen.path().directQuadCount(), 1u);
}

}  // namespace

// A renderer kept from frame to frame reuses what it worked out for steady sprites; after each kind of
// change its frame must be the one a new renderer draws of the same scene.
TEST(DirectBlendTest, KeptFramesFollowEveryChange) {
    Scene scene;
    constexpr int W = 48, H = 40;
    Camera* camera = AddPixelCamera(scene, W, H, {0.1f, 0.1f, 0.2f, 1});
    auto a = Noise(10, 8, 5), b = Noise(7, 9, 6);
    GameObject* holder = scene.CreateObject("holder");
    SpriteRenderer* child = Place(scene, a, 4, 4);
    child->transform()->SetParent(holder->transform());
    SpriteRenderer* other = Place(scene, b, 20, 12, "Environment");
    SpriteRenderer* third = Place(scene, a, 30, 20, "Environment", 1);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"moved",
         [&] {
             other->transform()->SetPosition({0.22f, 0.13f, 0});
         }},
        {"parent moved",
         [&] {
             holder->transform()->SetPosition({0.05f, 0.03f, 0});
         }},
        {"tinted",
         [&] {
             other->SetColor({0.5f, 1, 0.5f, 0.8f});
         }},
        {"mirrored", [&] { third->flipX = true; }},
        {"other picture",
         [&] {
             child->SetSprite(Sprite::Create(b, {0, 0, 7, 9}, {0.5f, 0.5f}));
         }},
        {"packing moved",
         [&] {
             child->sprite()->SetPackingRect({1, 1, 5, 6});
         }},
        {"pixels applied",
         [&] {
             b->SetPixel(2, 2, Color{1, 0, 0, 1});
             b->Apply();
         }},
        {"order swapped", [&] { third->SetSortingOrder(-1); }},
        {"hidden", [&] { other->SetEnabled(false); }},
        {"shown", [&] { other->SetEnabled(true); }},
        {"scaled",
         [&] {
             third->transform()->SetLocalScale({2, 2, 1});
         }},
        {"camera moved",
         [&] {
             camera->transform()->SetPosition({0.26f, 0.18f, -10});
         }},
    };
    sdl::OffscreenRenderer kept(W, H);
    double now = 0;
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        kept.Render(scene, now += 1.0 / 60);  // the frame before the change, remembered
        change();
        kept.Render(scene, now += 1.0 / 60);
        EXPECT_TRUE(Same(*kept.Capture(), *Draw(scene, W, H, true).pixels));
    }
}

// The interface's stretched pictures (a canvas's, drawn without a kept renderer) are sampled once they
// come back alike in a later frame; after each change, and in the frames after it, the frame must be the
// one a new renderer draws (which samples them afresh), and SDL's within its rounding.
TEST(DirectBlendTest, StretchedInterfacePicturesFollowEveryChange) {
    constexpr int W = 64, H = 48;
    testsupport::UiScene ui{W, H};
    AddPixelCamera(ui.scene, W, H, {0.2f, 0.3f, 0.4f, 1});
    Place(ui.scene, Noise(W, H, 21), 0, 0);
    ui::Canvas* canvas = ui.AddCanvas("Canvas");
    auto a = Noise(10, 8, 22), b = Noise(7, 9, 23);
    auto picture = [&](const char* name, const std::shared_ptr<Texture2D>& t, Rect area) {
        ui::Image* image = ui.AddImage(canvas->transform(), name, area);
        image->SetSprite(Sprite::Create(
            t, {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())}, {0.5f, 0.5f}));
        return image;
    };
    ui::Image* tag = picture("tag", a, {4, 6, 25, 19});      // stretched inside the frame
    ui::Image* edge = picture("edge", b, {50, 30, 21, 27});  // across two edges
    ui::Image* plain = picture("plain", a, {30, 4, 10, 8});  // one to one
    auto* tagRect = dynamic_cast<RectTransform*>(tag->transform());
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"resized",
         [&] {
             tagRect->sizeDelta = {31, 13};
         }},
        {"moved",
         [&] {
             tagRect->anchoredPosition = {9, 20};
         }},
        {"tinted",
         [&] {
             tag->SetColor({0.6f, 1, 0.4f, 0.7f});
         }},
        {"pixels applied",
         [&] {
             a->SetPixel(3, 2, Color{1, 0, 0, 0.5f});
             a->Apply();
         }},
        {"other picture",
         [&] {
             edge->SetSprite(Sprite::Create(a, {1, 1, 8, 6}, {0.5f, 0.5f}));
         }},
        {"hidden", [&] { plain->SetEnabled(false); }},
        {"back as it was",
         [&] {
             tagRect->sizeDelta = {25, 19};
             tagRect->anchoredPosition = {4, 6};
             tag->SetColor(Color::White());
         }},
    };
    sdl::OffscreenRenderer kept(W, H);
    double now = 0;
    for (const auto& [name, change] : changes) {
        change();
        ui.Frame();
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(std::string(name) + ", frame " + std::to_string(frame));
            kept.Render(ui.scene, now += 1.0 / 60);
            const Frame fresh = Draw(ui.scene, W, H, true);
            EXPECT_TRUE(Same(*kept.Capture(), *fresh.pixels, 0));
            EXPECT_EQ(kept.path().directQuadCount(), fresh.direct);
            EXPECT_TRUE(Same(*kept.Capture(), *Draw(ui.scene, W, H, false).pixels));
        }
    }
}

// Sprites that only move are planned again from what was kept, not asked for their quads: every frame of
// a walk (sub-pixel steps across the halves, off the edges, under a scaled and a moving parent, turned
// for a while, mirrored) must be the one a new renderer draws of the same scene.
TEST(DirectBlendTest, MovingSpritesMatchFreshFrames) {
    Scene scene;
    constexpr int W = 56, H = 44;
    AddPixelCamera(scene, W, H, {0.1f, 0.2f, 0.1f, 1});
    auto a = Noise(9, 7, 8), b = Noise(6, 11, 9);
    GameObject* holder = scene.CreateObject("holder");
    holder->transform()->SetLocalScale({2, 2, 1});
    SpriteRenderer* scaled = Place(scene, a, 0, 0, "Environment");
    scaled->transform()->SetParent(holder->transform(), false);
    SpriteRenderer* walker = Place(scene, b, 3, 5);
    SpriteRenderer* mirrored = Place(scene, a, 40, 30, "UserAvatar", 2);
    mirrored->flipX = mirrored->flipY = true;
    SpriteRenderer* turner = Place(scene, b, 20, 20, "UserAvatar", 1);

    sdl::OffscreenRenderer kept(W, H);
    double now = 0;
    kept.Render(scene, now += 1.0 / 60);
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        const float step = 0.25f * static_cast<float>(frame);
        walker->transform()->SetPosition({(3 + step * 1.5f) / 100, (5 + step) / 100, 0});
        scaled->transform()->SetLocalPosition({step / 300, -step / 700, 0});
        if (frame % 3 == 0) holder->transform()->SetPosition({(step - 6) / 100, (10 - step) / 100, 0});
        mirrored->transform()->SetPosition({(40 - step * 2) / 100, (30 + step * 0.6f) / 100, 0});
        turner->transform()->SetLocalRotationZ(frame >= 10 && frame < 14 ? 15.0f * (frame - 9) : 0);
        turner->transform()->SetPosition({(20 + step) / 100, 20.5f / 100, 0});
        kept.Render(scene, now += 1.0 / 60);
        const Frame fresh = Draw(scene, W, H, true);
        EXPECT_TRUE(Same(*kept.Capture(), *fresh.pixels));
        EXPECT_EQ(kept.path().directQuadCount(), fresh.direct);
    }
}

// A character's group picture is made from its parts' pixels as last applied: a part painted again shows
// in the next frame, as drawing the parts one by one shows it.
TEST(DirectBlendTest, GroupPictureFollowsItsPartsPixels) {
    constexpr int W = 48, H = 40;
    Scene scene;
    AddPixelCamera(scene, W, H, {0.1f, 0.2f, 0.3f, 1});
    GameObject* doll = scene.CreateObject("doll");
    doll->AddComponent<RenderGroup>();
    auto body = WholeAlphaNoise(40), hat = WholeAlphaNoise(41);
    Place(scene, body, 10, 10)->transform()->SetParent(doll->transform());
    Place(scene, hat, 14, 16, "Default", 1)->transform()->SetParent(doll->transform());
    sdl::OffscreenRenderer kept(W, H), single(W, H);
    single.path().composeGroups = false;
    double now = 0;
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        if (frame) {
            hat->SetPixel(frame, 3, Color{1, 0, 0, 1});
            hat->Apply();
        }
        kept.Render(scene, now += 1.0 / 60);
        single.Render(scene, now);
        EXPECT_EQ(kept.path().groupsDrawnCount(), 1u);
        EXPECT_TRUE(Same(*single.Capture(), *kept.Capture(), 0));
    }
}

// A character's parts are taken from what was kept of them while their sprites and places stay: after each
// change, and in the frames after it, the frame must be the one a new renderer draws, with as many groups
// drawn as one picture (a see-through part or picture sends the group back to drawing its parts one by one).
TEST(DirectBlendTest, KeptGroupPartsFollowEveryChange) {
    constexpr int W = 56, H = 44;
    Scene scene;
    Camera* camera = AddPixelCamera(scene, W, H, {0.1f, 0.2f, 0.3f, 1});
    Place(scene, Noise(40, 30, 80), 4, 4, "Default", -1);
    GameObject* doll = scene.CreateObject("doll");
    doll->AddComponent<RenderGroup>();
    auto body = WholeAlphaNoise(81), hat = WholeAlphaNoise(82), soft = Noise(10, 8, 83);
    SpriteRenderer* bodyPart = Place(scene, body, 20, 14);
    SpriteRenderer* hatPart = Place(scene, hat, 23, 19, "Default", 1);
    SpriteRenderer* shoePart = Place(scene, WholeAlphaNoise(84), 18, 10, "Default", 2);
    for (SpriteRenderer* part : {bodyPart, hatPart, shoePart})
        part->transform()->SetParent(doll->transform());
    const auto hatSprite = hatPart->sprite();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a part walked",
         [&] {
             hatPart->transform()->SetPosition({0.25f, 0.2f, 0});
         }},
        {"the group walked",
         [&] {
             doll->transform()->SetPosition({0.03f, -0.02f, 0});
         }},
        {"a part mirrored", [&] { shoePart->flipX = true; }},
        {"a part faded out",
         [&] {
             shoePart->SetColor({1, 1, 1, 0});
         }},
        {"a part see-through",
         [&] {
             shoePart->SetColor({1, 1, 1, 0.5f});
         }},
        {"and opaque again", [&] { shoePart->SetColor(Color::White()); }},
        {"a see-through picture",
         [&] {
             hatPart->SetSprite(Sprite::Create(soft, {0, 0, 10, 8}, {0.5f, 0.5f}));
         }},
        {"the picture back", [&] { hatPart->SetSprite(hatSprite); }},
        {"its pixels made see-through",
         [&] {
             hat->SetPixel(2, 3, Color{1, 0, 0, 0.5f});
             hat->Apply();
         }},
        {"and whole again",
         [&] {
             hat->SetPixel(2, 3, Color{1, 0, 0, 1});
             hat->Apply();
         }},
        {"a part greyed",
         [&] { bodyPart->SetSharedMaterial(std::make_shared<Material>(std::string(shaders::kGreyscale))); }},
        {"and plain again", [&] { bodyPart->SetSharedMaterial(nullptr); }},
        {"a part hidden", [&] { hatPart->SetEnabled(false); }},
        {"and shown", [&] { hatPart->SetEnabled(true); }},
        {"the camera moved",
         [&] {
             camera->transform()->SetPosition({0.3f, 0.2f, -10});
         }},
    };
    sdl::OffscreenRenderer kept(W, H);
    double now = 0;
    kept.Render(scene, now);
    EXPECT_EQ(kept.path().groupsDrawnCount(), 1u);
    for (const auto& [name, change] : changes) {
        change();
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(std::string(name) + ", frame " + std::to_string(frame));
            kept.Render(scene, now += 1.0 / 60);
            sdl::OffscreenRenderer fresh(W, H);
            fresh.Render(scene, now);
            EXPECT_TRUE(Same(*fresh.Capture(), *kept.Capture(), 0));
            EXPECT_EQ(kept.path().groupsDrawnCount(), fresh.path().groupsDrawnCount());
        }
    }
}

// Sprites of whole alpha drawn over the same place (a character's layers, stretched alike) are blended as
// one picture, with the pixels of drawing them one by one: inside the frame, cut by its edge, mirrored and
// tinted; a see-through layer among them breaks the stack. The picture follows new pixels and moves.
TEST(DirectBlendTest, LayeredSpritesMatchDrawingThemOneByOne) {
    constexpr int W = 64, H = 48;
    const struct {
        const char* name;
        float x, y;
        bool mirrored, tinted, soft;
        std::size_t groups;
    } cases[] = {
        {"inside", 20, 10, false, false, false, 1},
        {"cut by the edge", 55, 38, false, false, false, 1},
        {"mirrored, tinted", 9, 5, true, true, false, 1},
        {"a see-through layer", 20, 10, false, false, true, 0},
        {"off the frame", 300, 10, false, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        AddPixelCamera(scene, W, H, {0.1f, 0.2f, 0.3f, 1});
        Place(scene, Noise(30, 20, 50), 5, 5, "Default", -1);  // something under them to blend over
        std::vector<SpriteRenderer*> layers;
        for (int i = 0; i < 3; ++i) {
            auto* layer = Place(scene, c.soft && i == 1 ? Noise(10, 8, 60) : WholeAlphaNoise(61 + i), c.x,
                                c.y, "Default", i);
            layer->transform()->SetLocalScale({1.6f, 1.6f, 1});
            layer->flipX = c.mirrored;
            if (c.tinted) layer->SetColor({0.8f, 0.5f, 1, 1});
            layers.push_back(layer);
        }
        sdl::OffscreenRenderer composed(W, H), single(W, H);
        single.path().composeGroups = false;
        double now = 0;
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            if (frame == 1) {
                layers[2]->sprite()->texture()->SetPixel(4, 4, Color{1, 0, 0, 1});
                layers[2]->sprite()->texture()->Apply();
            }
            if (frame == 2)
                for (auto* layer : layers)
                    layer->transform()->SetPosition({(c.x - 3) / 100, (c.y + 2) / 100, 0});
            composed.Render(scene, now += 1.0 / 60);
            single.Render(scene, now);
            EXPECT_TRUE(Same(*single.Capture(), *composed.Capture(), 0));
            EXPECT_EQ(composed.path().groupsDrawnCount(), c.groups);
        }
    }
}

// The frame's writes are run band by band, each cut to the band's rows: every pixel must come out as
// running each write whole gives, exactly, however the bands cut the quads (one row at a time, odd
// heights, a band past the frame), with SDL's own quads between and several cameras' clips.
TEST(DirectBlendTest, BandedFramesMatchWritingEachQuadWhole) {
    constexpr int W = 96, H = 72;
    auto opaque = [](int w, int h, unsigned seed) {
        auto t = Noise(w, h, seed);
        auto raw = t->GetRawTextureData();
        for (size_t i = 3; i < raw.size(); i += 4) raw[i] = 255;
        t->Apply();
        return t;
    };
    // Each builds its scene and returns what moves it from frame to frame.
    using Step = std::function<void(int frame)>;
    const struct {
        const char* name;
        std::function<Step(testsupport::UiScene&)> build;
    } cases[] = {
        {"stretched tinted backgrounds",
         [&](testsupport::UiScene& ui) -> Step {
             auto* back = Place(ui.scene, opaque(10, 6, 70), -70, -50, "Default", 0);
             back->transform()->SetLocalScale({19.2f, 19.2f, 1});
             auto* front = Place(ui.scene, opaque(10, 6, 71), -70, -50, "Default", 1);
             front->transform()->SetLocalScale({19.2f, 19.2f, 1});
             return [&ui, back, front](int frame) {
                 back->SetColor({0.9f, 0.8f, 1, 1 - 0.3f * frame});
                 front->SetColor({0.5f, 0.6f, 0.9f, 0.3f * frame});
                 Transform* eye = ui.scene.Find("Main Camera")->transform();
                 eye->SetPosition(eye->position() + Vector3{0.013f, 0.007f * frame, 0});
             };
         }},
        {"one stretched background, not stacked",
         [&](testsupport::UiScene& ui) -> Step {
             Place(ui.scene, Noise(5, 5, 72), 3, 3, "Default", -1);
             auto* back = Place(ui.scene, Noise(12, 9, 73), 10, 7, "Default", 0);
             back->transform()->SetLocalScale({7.3f, 6.9f, 1});
             back->flipY = true;
             back->SetColor({1, 0.7f, 0.8f, 0.8f});
             return [back](int frame) { back->transform()->SetPosition({(10 + frame) / 100.0f, 0.07f, 0}); };
         }},
        {"scaled and mirrored sprites",
         [&](testsupport::UiScene& ui) -> Step {
             Place(ui.scene, Noise(W, H, 74), W / 2.0f, H / 2.0f, "Default", -1);
             std::vector<SpriteRenderer*> sprites;
             const float scales[][2] = {{2, 2}, {1.5f, 0.75f}, {3.3f, 2.7f}, {1, 1}, {2.5f, 4}};
             for (int i = 0; i < 5; ++i) {
                 auto* s = Place(ui.scene, Noise(9 + i, 7 + 2 * i, 75 + i), 8.0f + 19 * i, 5.0f + 13 * i,
                                 "Environment", i);
                 s->transform()->SetLocalScale({scales[i][0], scales[i][1], 1});
                 s->flipX = i % 2 == 0;
                 s->flipY = i % 3 == 0;
                 if (i == 1) s->SetColor({0.8f, 0.6f, 1, 0.7f});
                 sprites.push_back(s);
             }
             return [sprites](int frame) {
                 // Only the first walks; the others stay put and are sampled once at their size.
                 sprites[0]->transform()->SetPosition(
                     {(8 + 3.0f * frame) / 100, (5 + 7.0f * frame) / 100, 0});
             };
         }},
        {"turned quads between blended ones",
         [&](testsupport::UiScene& ui) -> Step {
             Place(ui.scene, Noise(W, H, 80), W / 2.0f, H / 2.0f, "Default", -1);
             auto* turned = Place(ui.scene, Noise(16, 20, 81), 30, 30, "Environment", 0);
             Place(ui.scene, Noise(14, 14, 82), 34, 33, "Environment", 1);  // over SDL's quad
             auto* second = Place(ui.scene, Noise(9, 9, 83), 60, 50, "Environment", 2);
             second->transform()->SetLocalRotationZ(40);
             Place(ui.scene, Noise(20, 7, 84), 62, 51, "Environment", 3);
             return [turned](int frame) { turned->transform()->SetLocalRotationZ(10.0f + 20 * frame); };
         }},
        {"see-through panels over a background",
         [&](testsupport::UiScene& ui) -> Step {
             Place(ui.scene, opaque(20, 12, 85), -10, -8, "Default", 0)
                 ->transform()
                 ->SetLocalScale({9.5f, 11.2f, 1});
             Place(ui.scene, Noise(30, 20, 86), 20, 30, "Default", 1);
             ui::Canvas* canvas = ui.AddCanvas("Canvas");
             const struct {
                 Rect area;
                 Color colour;
             } panels[] = {
                 {{10, 11, 70, 45}, {0.36f, 0.39f, 0.46f, 1}},    // big and opaque: the copy skips it
                 {{40, 30, 50, 27}, {0.1f, 0.7f, 0.3f, 0.5f}},    // see-through, over it
                 {{-20, 63, 200, 40}, {0.2f, 0.2f, 0.9f, 0.8f}},  // across three edges
                 {{0, 0, W, H}, {0, 0, 0, 0.3f}},                 // a veil over everything
             };
             std::vector<GameObject*> objects;
             int i = 0;
             for (const auto& panel : panels)
                 objects.push_back(
                     ui.AddImage(canvas->transform(), "Panel" + std::to_string(i++), panel.area, panel.colour)
                         ->gameObject());
             return [&ui, objects](int frame) {
                 objects[1]->SetActive(frame != 1);
                 ui.Frame();
             };
         }},
        {"cameras clipped to their rectangles",
         [&](testsupport::UiScene& ui) -> Step {
             Place(ui.scene, Noise(W, H, 87), W / 2.0f, H / 2.0f, "Default", 0);
             auto* walker = Place(ui.scene, Noise(13, 17, 88), 40, 30, "Environment", 0);
             walker->transform()->SetLocalScale({2, 1.5f, 1});
             for (int i = 0; i < 2; ++i) {
                 GameObject* eye = ui.scene.CreateObject("inset camera");
                 eye->transform()->SetPosition({W / 200.0f, H / 200.0f, -10});
                 auto* inset = eye->AddComponent<Camera>();
                 inset->orthographicSize = H / 400.0f;
                 inset->rect = i ? Rect{0.5f, 0.27f, 0.3f, 0.41f} : Rect{0.05f, 0.6f, 0.35f, 0.33f};
                 inset->depth = 1 + i;
                 inset->clearFlags = i ? CameraClearFlags::Nothing : CameraClearFlags::SolidColor;
                 inset->backgroundColor = {0.8f, 0.1f, 0.1f, 1};
             }
             return [walker](int frame) {
                 walker->transform()->SetPosition({(40 - 5.0f * frame) / 100, (30 + 3.0f * frame) / 100, 0});
             };
         }},
        {"group pictures",
         [&](testsupport::UiScene& ui) -> Step {
             Place(ui.scene, Noise(W, H, 89), W / 2.0f, H / 2.0f, "Default", -1);
             GameObject* doll = ui.scene.CreateObject("doll");
             doll->AddComponent<RenderGroup>();
             Place(ui.scene, WholeAlphaNoise(90), 30, 30)->transform()->SetParent(doll->transform());
             Place(ui.scene, WholeAlphaNoise(91), 34, 36, "Default", 1)
                 ->transform()
                 ->SetParent(doll->transform());
             for (int i = 0; i < 3; ++i) {
                 auto* layer = Place(ui.scene, WholeAlphaNoise(92 + i), 60, 20, "UserAvatar", i);
                 layer->transform()->SetLocalScale({1.6f, 2.3f, 1});
                 layer->flipX = true;
             }
             return [doll](int frame) { doll->transform()->SetPosition({0.01f * frame, -0.03f * frame, 0}); };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::UiScene ui{W, H};
        AddPixelCamera(ui.scene, W, H, {0.1f, 0.2f, 0.3f, 1});
        const Step step = c.build(ui);
        ui.Frame();
        sdl::OffscreenRenderer whole(W, H);
        whole.path().bandRows = 0;
        std::vector<std::unique_ptr<sdl::OffscreenRenderer>> banded;
        for (int rows : {1, 7, 13, 64, 200}) {
            banded.push_back(std::make_unique<sdl::OffscreenRenderer>(W, H));
            banded.back()->path().bandRows = rows;
        }
        double now = 0;
        for (int frame = 0; frame < 4; ++frame) {
            SCOPED_TRACE(frame);
            step(frame);
            whole.Render(ui.scene, now += 1.0 / 60);
            for (auto& renderer : banded) {
                SCOPED_TRACE(renderer->path().bandRows);
                renderer->Render(ui.scene, now);
                EXPECT_TRUE(Same(*whole.Capture(), *renderer->Capture(), 0));
                EXPECT_EQ(renderer->path().directPixelCount(), whole.path().directPixelCount());
                EXPECT_EQ(renderer->path().directQuadCount(), whole.path().directQuadCount());
            }
        }
        EXPECT_GT(whole.path().directQuadCount(), 0u);
    }
}
