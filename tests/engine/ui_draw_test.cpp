// Canvases drawn off-screen through the same drawing path as the world: overlay canvases in screen pixels
// over every camera, world-space canvases sorted among the sprites.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/PixelScene.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace engine::ui;
using testsupport::PixelAt;
using testsupport::SolidTexture;
using testsupport::UiScene;

namespace {

// Checks canvases in two ways: by rendering a 60 x 40 scene off-screen and probing single pixels,
// and by comparing what a canvas collects and emits with lists rebuilt here from its object tree.
// The pixel tests build their objects, call `Draw` once and compare through `Near`, with y counted
// upwards from the bottom. The last test needs no renderer: `Walked` and `WalkedAfresh` give the
// expected graphics and quads, and `SameGraphics` and `SameQuads` compare them after each change.
const Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

::testing::AssertionResult Near(Color32 expected, Color32 actual) {
    // One level of difference per channel is allowed for rounding, as when half of 255 may come
    // out as 127 or 128. Alpha is not compared, though it is printed on failure.
    auto off = [](int a, int b) { return std::abs(a - b) > 1; };
    if (off(expected.r, actual.r) || off(expected.g, actual.g) || off(expected.b, actual.b))
        return ::testing::AssertionFailure() << "expected " << expected << ", drew " << actual;
    return ::testing::AssertionSuccess();
}

struct DrawTest : ::testing::Test {
    UiScene ui{60, 40};
    std::shared_ptr<Texture2D> Draw() {
        // The UI frame runs before rendering so that the picture shows the objects as the test has
        // just set them up. The renderer's size repeats that of `ui`, which keeps one canvas pixel
        // on one captured pixel at scale 1.
        ui.Frame();
        sdl::OffscreenRenderer offscreen(60, 40);
        offscreen.Render(ui.scene);
        return offscreen.Capture();
    }
    std::shared_ptr<Sprite> SpriteOf(std::shared_ptr<Texture2D> texture, Vector4 border = {}) {
        // The size is read before the next line moves the texture away; after the move the pointer
        // is null.
        float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        return Sprite::Create(std::move(texture), {0, 0, w, h}, {0.5f, 0.5f}, 100, "s", border);
    }
};

TEST_F(DrawTest, OverlayImagesLandWhereTheirRectanglesAreAtTheCanvasScale) {
    testsupport::AddPixelCamera(ui.scene, 60, 40);
    Canvas* canvas = ui.AddCanvas("Canvas");
    canvas->scaleMode = ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {30, 20};  // two screen pixels per canvas unit
    // At scale 2 the rectangle covers pixels 10 to 29 across and 10 to 19 up, which is why the
    // probes below sit on its corners and one pixel outside them.
    ui.AddImage(canvas->transform(), "Red", {5, 5, 10, 5}, {1, 0, 0, 1});
    // A nine-sliced frame: 1-pixel blue border around a green middle, stretched to 10 x 6 units.
    auto frame = SolidTexture(4, 4, kBlue);
    // Just the inner 2 x 2 texels turn green, leaving a one-texel blue ring that matches the
    // border of 1 on each side given to the sprite below.
    for (int y = 1; y < 3; ++y) {
        for (int x = 1; x < 3; ++x) frame->SetPixel(x, y, {0, 1, 0, 1});
    }
    frame->Apply();
    // In pixels the frame covers 36 to 55 across and 4 to 15 up. Its border keeps one unit, so 2
    // pixels, and the green middle runs from 38 to 53 and from 6 to 13. A plain stretch would
    // widen the border with the image and fail the probes.
    Image* sliced = ui.AddImage(canvas->transform(), "Frame", {18, 2, 10, 6});
    sliced->SetSprite(SpriteOf(frame, {1, 1, 1, 1}));
    sliced->SetType(ImageType::Sliced);
    auto shot = Draw();

    struct Probe {
        int x, y;
        Color32 colour;
        const char* what;
    } probes[] = {
        {10, 10, kRed, "red's lower-left corner"},
        {29, 19, kRed, "red's upper-right corner"},
        {30, 10, kBlack, "right of red"},
        {9, 10, kBlack, "left of red"},
        {36, 4, kBlue, "frame border, 2 px wide"},
        {37, 5, kBlue, "frame border, 2 px wide"},
        {38, 6, kGreen, "frame middle"},
        {53, 13, kGreen, "frame middle, far corner"},
        {54, 14, kBlue, "frame border at the far end"},
        {56, 16, kBlack, "past the frame"},
    };
    for (const Probe& p : probes) EXPECT_TRUE(Near(p.colour, PixelAt(*shot, p.x, p.y))) << p.what;
}

TEST_F(DrawTest, FillsGroupsAndMasksChangeWhatIsDrawn) {
    testsupport::AddPixelCamera(ui.scene, 60, 40);
    Canvas* canvas = ui.AddCanvas("Canvas");
    auto white = SolidTexture(8, 8, {255, 255, 255, 255});
    Image* bar = ui.AddImage(canvas->transform(), "Bar", {0, 0, 20, 10}, {1, 0, 0, 1});
    bar->SetSprite(SpriteOf(white));
    bar->SetType(ImageType::Filled);
    // A quarter of 20 pixels is 5, so pixels 0 to 4 are red and pixel 5 is already background.
    bar->SetFillAmount(0.25f);
    Image* ring = ui.AddImage(canvas->transform(), "Ring", {30, 0, 20, 20}, {0, 1, 0, 1});
    ring->SetSprite(SpriteOf(white));
    ring->SetType(ImageType::Filled);
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = FillOrigin::Top;
    ring->SetFillAmount(0.25f);  // clockwise from the top: the upper-right quarter
    GameObject* faded = ui.AddRect(canvas->transform(), "Faded", {0, 20, 10, 10});
    // The alpha sits on the parent and the image itself is opaque, so the half-strength blue
    // probed at (5, 25) has to come from the group.
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    ui.AddImage(faded->transform(), "Half", {0, 0, 10, 10}, {0, 0, 1, 1});
    GameObject* window = ui.AddRect(canvas->transform(), "Window", {12, 20, 6, 6});
    window->AddComponent<RectMask2D>();
    // The image reaches far past its window on every side. The mask cuts it to pixels 12 to 17
    // across and 20 to 25 up, and the probes test the last pixel inside and the first outside.
    ui.AddImage(window->transform(), "Wide", {-10, -10, 40, 40}, {1, 1, 0, 1});
    auto shot = Draw();

    EXPECT_TRUE(Near(kRed, PixelAt(*shot, 4, 5)));
    EXPECT_TRUE(Near(kBlack, PixelAt(*shot, 5, 5)));
    // The ring's centre is at (40, 10), so these three probes fall in its upper-right, upper-left
    // and lower-right quarters, and just the first is filled.
    EXPECT_TRUE(Near(kGreen, PixelAt(*shot, 45, 15)));
    EXPECT_TRUE(Near(kBlack, PixelAt(*shot, 35, 15)));
    EXPECT_TRUE(Near(kBlack, PixelAt(*shot, 45, 5)));
    EXPECT_TRUE(Near({0, 0, 128, 255}, PixelAt(*shot, 5, 25)));
    EXPECT_TRUE(Near({255, 255, 0, 255}, PixelAt(*shot, 12, 20)));
    EXPECT_TRUE(Near({255, 255, 0, 255}, PixelAt(*shot, 17, 25)));
    EXPECT_TRUE(Near(kBlack, PixelAt(*shot, 18, 25)));
    EXPECT_TRUE(Near(kBlack, PixelAt(*shot, 12, 26)));
}

TEST_F(DrawTest, WorldSpaceCanvasSortsAmongSpritesAndOverlaysDrawOnTop) {
    testsupport::AddPixelCamera(ui.scene, 60, 40);
    testsupport::AddSprite(ui.scene, SolidTexture(20, 20, kRed), 0, 0, "Default", 0);
    testsupport::AddSprite(ui.scene, SolidTexture(20, 20, kBlue), 30, 0, "Default", 2);
    // A world canvas 40 x 10 pixels (0.01 world units each) across both sprites, at order 1.
    GameObject* head = ui.scene.CreateObject("HeadTop");
    auto* canvas = head->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetSortingOrder(1);
    RectTransform* rect = head->MakeRect();
    rect->sizeDelta = {40, 10};
    // Scaling by 0.01 turns 40 x 10 units into 0.4 x 0.1 world units. Centred at (0.3, 0.1), the
    // strip covers pixels 10 to 49 across and 5 to 14 up.
    rect->SetLocalScale({0.01f, 0.01f, 1});
    rect->SetPosition({0.3f, 0.1f, 0});
    ui.AddImage(head->transform(), "Name", {0, 0, 40, 10}, {0, 1, 0, 1});
    Canvas* overlay = ui.AddCanvas("Overlay");
    ui.AddImage(overlay->transform(), "Corner", {0, 0, 12, 12}, {1, 1, 1, 1});
    auto shot = Draw();

    // This pixel lies under all three: the red sprite, the world canvas and the last corner pixel
    // of the 12 x 12 overlay.
    EXPECT_TRUE(Near({255, 255, 255, 255}, PixelAt(*shot, 11, 11)));  // overlay over everything
    EXPECT_TRUE(Near(kGreen, PixelAt(*shot, 15, 10)));                // canvas over the order-0 sprite
    EXPECT_TRUE(Near(kBlue, PixelAt(*shot, 35, 10)));                 // under the order-2 sprite
    EXPECT_TRUE(Near(kGreen, PixelAt(*shot, 25, 10)));                // between them
    // One pixel above the strip and between the two sprites, so nothing is drawn here.
    EXPECT_TRUE(Near(kBlack, PixelAt(*shot, 25, 15)));
    EXPECT_TRUE(Near(kRed, PixelAt(*shot, 15, 2)));

    // The world canvas takes the pointer through the main camera.
    EXPECT_EQ(ui.Hits({25, 10}), "Name");
    EXPECT_EQ(ui.Hits({5, 5}), "Corner");
}

// The graphics a canvas holds, walked here from its tree: in order, each with the cut of the masks above it,
// leaving out what is switched off and what a nested canvas sorting by itself draws.
void WalkTree(const GameObject& object, bool isStart, std::optional<Rect> clip,
              std::vector<CanvasGraphic>& out) {
    // An object may carry several canvases; one that is enabled and overrides sorting is enough.
    bool drawsByItself = false;
    object.ForEachComponent<Canvas>(
        [&](Canvas* c) { drawsByItself = drawsByItself || (c->enabled() && c->overrideSorting()); });
    // The whole subtree is left out, not just this object. The start is exempt, or a canvas that
    // sorts by itself would come out empty when it is the one being walked.
    if (!isStart && drawsByItself) return;
    // Masks come before graphics, so a mask also cuts the graphics on its own object. `clip` is a
    // by-value parameter: narrowing it here reaches the children through the recursive call but
    // not the siblings.
    object.ForEachComponent<RectMask2D>([&clip](RectMask2D* m) {
        if (m->enabled())
            clip = clip ? RectTransformUtility::Intersection(*clip, m->canvasRect()) : m->canvasRect();
    });
    object.ForEachComponent<Graphic>([&](Graphic* g) {
        if (g->enabled()) out.push_back({g, clip});
    });
    // Parents are listed before their children and children in sibling order, and this is the
    // order the comparison expects.
    for (auto& child : object.children())
        if (child->activeSelf()) WalkTree(*child, false, clip, out);
}

std::vector<CanvasGraphic> Walked(const Canvas& canvas) {
    std::vector<CanvasGraphic> entries;
    const GameObject& object = *canvas.gameObject();
    std::optional<Rect> clip;
    // Masks above the canvas count as well. The search starts at the parent because the walk
    // applies the masks on the canvas's own object itself.
    if (object.parent()) clip = RectMask2D::ClipFor(*object.parent());
    if (object.activeInHierarchy()) WalkTree(object, true, clip, entries);
    return entries;
}

::testing::AssertionResult SameGraphics(const std::vector<CanvasGraphic>& expected,
                                        const std::vector<CanvasGraphic>& actual) {
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << expected.size() << " graphics expected, " << actual.size();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto &a = expected[i], &b = actual[i];
        // Two clips match when both are missing, or when both are present with four equal numbers.
        // No clip at all differs from any rectangle.
        const bool sameClip =
            a.clip.has_value() == b.clip.has_value() &&
            (!a.clip || (a.clip->x == b.clip->x && a.clip->y == b.clip->y && a.clip->width == b.clip->width &&
                         a.clip->height == b.clip->height));
        // Graphics are compared by pointer, so the same set in another order fails at the first
        // index that differs.
        if (a.graphic != b.graphic || !sameClip)
            return ::testing::AssertionFailure() << "graphic " << i << " differs";
    }
    return ::testing::AssertionSuccess();
}

// What a canvas draws is what a fresh walk of its tree gives: each graphic, in order, with its clip and the
// alpha of the groups above it.
DrawList WalkedAfresh(const Canvas& canvas) {
    const std::vector<CanvasGraphic> entries = Walked(canvas);
    DrawList list;
    for (const CanvasGraphic& e : entries) {
        const float alpha = e.graphic->inheritedAlpha();
        // A fully faded graphic adds no quads but stays in the walked entries, so the collected
        // list and the drawn list can differ in what they cover.
        if (alpha > 0) e.graphic->Populate(list, alpha, e.clip);
    }
    return list;
}

::testing::AssertionResult SameQuads(const DrawList& expected, const DrawList& actual) {
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure()
               << expected.size() << " quads expected, " << actual.size() << " drawn";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DrawQuad &a = expected[i], &b = actual[i];
        // Equality is exact, with no tolerance: both lists are built from the same state, so even
        // a small drift in a corner or a colour means the canvas used an older value.
        const bool same = a.texture == b.texture && a.material == b.material && a.source.x == b.source.x &&
                          a.source.y == b.source.y && a.source.width == b.source.width &&
                          a.source.height == b.source.height && a.color.r == b.color.r &&
                          a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
                          a.corners == b.corners;
        if (!same) return ::testing::AssertionFailure() << "quad " << i << " differs";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(DrawTest, ACanvasDrawsAndCollectsWhatAFreshWalkGivesAfterEveryChangeToItsTree) {
    // The canvas sits under a fading holder in a masked frame; inside: a masked window, a faded panel, a
    // nested canvas.
    GameObject* frame = ui.AddRect(nullptr, "Frame", {2, 3, 50, 30});
    auto* frameMask = frame->AddComponent<RectMask2D>();
    GameObject* holder = ui.AddRect(frame->transform(), "Holder", {0, 0, 60, 40});
    auto* outerGroup = holder->AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.8f);
    // Hanging the canvas below the frame and the holder gives it a clip and an alpha from outside
    // its own tree, which later steps change without touching the canvas.
    Canvas* canvas = ui.AddCanvas("Canvas", 0, holder->transform());
    ui.AddImage(canvas->transform(), "Back", {0, 0, 60, 40}, {0.2f, 0.2f, 0.2f, 1});
    GameObject* window = ui.AddRect(canvas->transform(), "Window", {10, 10, 20, 10});
    auto* mask = window->AddComponent<RectMask2D>();
    Image* inside = ui.AddImage(window->transform(), "Inside", {-5, -5, 40, 20}, {1, 0, 0, 1});
    GameObject* panel = ui.AddRect(canvas->transform(), "Panel", {30, 0, 30, 30});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetAlpha(0.6f);
    Image* a = ui.AddImage(panel->transform(), "A", {0, 0, 10, 10}, {0, 1, 0, 1});
    Image* b = ui.AddImage(panel->transform(), "B", {5, 5, 10, 10}, {0, 0, 1, 1});
    // Until a step sets override sorting, this canvas's image is expected in the outer canvas's
    // list, despite its own order of 3.
    Canvas* nested = ui.AddCanvas("Nested", 3, panel->transform());
    ui.AddImage(nested->transform(), "InNested", {0, 0, 4, 4}, {1, 1, 0, 1});
    // A second root outside the frame, so moving something here takes it away from the mask and
    // the group above the canvas.
    GameObject* elsewhere = ui.AddRect(nullptr, "Elsewhere", {0, 0, 60, 40});
    ui.Frame();

    // Steps build on one another: each change is applied to the tree the earlier ones left, so
    // their order matters. The graphic `inside`, for one, must be used before the step that
    // destroys it. `what` names the step in a failure message.
    struct Step {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"nothing", [] {}},
        {"a graphic added",
         [&] {
             // This graphic is never removed, so it takes part in all later steps under the
             // panel's group.
             ui.AddImage(panel->transform(), "C", {1, 1, 3, 3}, {1, 0, 1, 1});
         }},
        {"an object switched off", [&] { a->gameObject()->SetActive(false); }},
        {"and on again", [&] { a->gameObject()->SetActive(true); }},
        {"a graphic disabled", [&] { b->SetEnabled(false); }},
        {"and enabled", [&] { b->SetEnabled(true); }},
        {"children re-ordered", [&] { b->transform()->SetSiblingIndex(0); }},
        {"a graphic moved under the mask", [&] { b->transform()->SetParent(window->transform(), false); }},
        {"a graphic moved out of the canvas",
         [&] { a->transform()->SetParent(elsewhere->transform(), false); }},
        {"and back", [&] { a->transform()->SetParent(panel->transform(), false); }},
        {"the mask moved",
         [&] {
             // The window's children move along with it, so both the clip and the corners of what
             // it cuts must change.
             window->transform()->SetPosition({14, 12, 0});
         }},
        {"the mask disabled", [&] { mask->SetEnabled(false); }},
        {"the mask enabled", [&] { mask->SetEnabled(true); }},
        {"a group's alpha", [&] { group->SetAlpha(0.3f); }},
        {"the group above the canvas", [&] { outerGroup->SetAlpha(0.5f); }},
        {"the mask above the canvas resized",
         [&] {
             // The size is a plain field written directly, with no setter call that could announce
             // the change; the clip must still come out new.
             dynamic_cast<RectTransform*>(frame->transform())->sizeDelta = {40, 26};
         }},
        {"the mask above disabled", [&] { frameMask->SetEnabled(false); }},
        {"and enabled", [&] { frameMask->SetEnabled(true); }},
        {"a mask added above", [&] { holder->AddComponent<RectMask2D>(); }},
        {"a group added further up", [&] { frame->AddComponent<CanvasGroup>()->SetAlpha(0.7f); }},
        {"the group above ignoring its parents", [&] { outerGroup->ignoreParentGroups = true; }},
        {"and not", [&] { outerGroup->ignoreParentGroups = false; }},
        {"the canvas moved out of the frame",
         [&] { canvas->transform()->SetParent(elsewhere->transform(), false); }},
        {"and back", [&] { canvas->transform()->SetParent(holder->transform(), false); }},
        {"the group above disabled", [&] { outerGroup->SetEnabled(false); }},
        {"a group ignoring its parents", [&] { group->ignoreParentGroups = true; }},
        {"a group added inside", [&] { inside->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.9f); }},
        {"a group faded out", [&] { group->SetAlpha(0); }},
        {"the group disabled", [&] { group->SetEnabled(false); }},
        {"the nested canvas sorting by itself", [&] { nested->SetOverrideSorting(true); }},
        {"and with the canvas again", [&] { nested->SetOverrideSorting(false); }},
        {"a graphic destroyed", [&] { Object::DestroyImmediate(inside->gameObject()); }},
        {"an image's colour",
         [&] {
             a->SetColor({0.5f, 0.5f, 0.5f, 1});
         }},
    };
    for (const Step& step : steps) {
        step.change();
        // No scene frame runs between the change and the checks, so the canvas has to pick the
        // change up when asked. The first pass meets the change, and the second finds out whether
        // what the canvas kept from the first is still right.
        for (int frame = 0; frame < 2; ++frame) {
            // What a pointer's raycast collects, from the same kept list; headless, before any drawing.
            std::vector<CanvasGraphic> collected;
            canvas->CollectGraphics(collected);
            EXPECT_TRUE(SameGraphics(Walked(*canvas), collected)) << step.what << ", frame " << frame;
            DrawList drawn;
            // Drawing is checked apart from collecting because the quads also carry alpha and
            // colour, which a list of graphics and clips would not show.
            canvas->EmitCanvasQuads(drawn);
            EXPECT_TRUE(SameQuads(WalkedAfresh(*canvas), drawn)) << step.what << ", frame " << frame;
        }
    }
}

}  // namespace
