// A world-space canvas out of the camera's view is passed over without being asked for its quads; every
// change that can bring what it draws back into view must show in the very next frame, exactly as a path
// that asks every canvas draws it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/PixelScene.h"
#include "tests/support/UiScene.h"

using namespace engine;

namespace {

constexpr int W = 64, H = 48;

std::vector<std::uint8_t> Pixels(const Texture2D& frame) {
    const auto raw = frame.GetRawTextureData();
    return {raw.begin(), raw.end()};
}

// A player's head top just left of the view (its centre 50 pixels left of the screen): a name plate, a
// name that may run on past its rectangle, and a bubble not shown yet, right of the plate.
struct HeadTop {
    testsupport::UiScene ui{W, H};
    Camera* camera = nullptr;
    RectTransform* root = nullptr;
    RectTransform* plate = nullptr;
    ui::Text* name = nullptr;
    GameObject* bubble = nullptr;

    HeadTop() {
        camera = testsupport::AddPixelCamera(ui.scene, W, H, {0.1f, 0.2f, 0.3f, 1});
        GameObject* head = ui.scene.CreateObject("HeadTop");
        auto* canvas = head->AddComponent<ui::Canvas>();
        canvas->SetRenderMode(ui::RenderMode::WorldSpace);
        root = head->MakeRect();
        root->sizeDelta = {40, 20};
        root->SetLocalScale({0.01f, 0.01f, 1});
        root->SetPosition({-0.5f, 0.24f, 0});
        plate = ui.AddImage(root, "Plate", {0, 0, 40, 20}, {0.9f, 0.6f, 0.1f, 1})->rectTransform();
        GameObject* label = ui.AddRect(root, "Name", {0, 0, 20, 20});
        name = label->AddComponent<ui::Text>();
        name->SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
        name->SetFontSize(14);
        name->SetText("Mo");
        ui.AddImage(root, "Bubble", {90, 0, 40, 20}, {0.2f, 1, 0.4f, 1});
        bubble = root->Find("Bubble")->gameObject();
        bubble->SetActive(false);
    }
};

TEST(WorldCanvasCullTest, WhatBringsAnOutOfViewCanvasBackShowsAtOnce) {
    const std::pair<const char*, std::function<void(HeadTop&)>> changes[] = {
        {"canvas moved into view",
         [](HeadTop& h) {
             h.root->SetPosition({0.2f, 0.24f, 0});
         }},
        {"plate moved into view",
         [](HeadTop& h) {
             h.plate->anchoredPosition += Vector2{90, 0};
         }},
        {"plate grown into view",
         [](HeadTop& h) {
             h.plate->sizeDelta = {200, 20};
         }},
        {"canvas scaled into view",
         [](HeadTop& h) {
             h.root->SetLocalScale({0.03f, 0.03f, 1});
         }},
        {"name runs on into view", [](HeadTop& h) { h.name->SetText("Mo the angler, who talks a lot"); }},
        {"bubble shown", [](HeadTop& h) { h.bubble->SetActive(true); }},
        {"camera moved onto it",
         [](HeadTop& h) {
             const Vector3 p = h.camera->transform()->position();
             h.camera->transform()->SetPosition({p.x - 0.6f, p.y, p.z});
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        HeadTop h;
        sdl::OffscreenRenderer culling(W, H);
        double now = 0;
        // The first frame lays the name out; from the second the whole canvas is known to be out of view.
        for (int frame = 0; frame < 2; ++frame) {
            h.ui.Frame();
            culling.Render(h.ui.scene, now += 1.0 / 60);
        }
        ASSERT_EQ(culling.path().culledRendererCount(), 1u);
        const std::shared_ptr<Texture2D> before = culling.Capture();

        change(h);
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            h.ui.Frame();
            culling.Render(h.ui.scene, now += 1.0 / 60);
            sdl::OffscreenRenderer asking(W, H);
            asking.path().cullByReach = false;
            asking.Render(h.ui.scene, now);
            const std::vector<std::uint8_t> shown = Pixels(*culling.Capture());
            EXPECT_TRUE(shown == Pixels(*asking.Capture()));
            // The change brings something into view: the case tests what it says.
            EXPECT_FALSE(shown == Pixels(*before));
            EXPECT_EQ(culling.path().culledRendererCount(), 0u);
        }
    }
}

}  // namespace
