#pragma once
// Scenes drawn off-screen at one screen pixel per texture pixel (100 pixels per world unit, world (0, 0)
// at the lower-left corner of the frame), for pixel tests and the drawing benchmark.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"

namespace testsupport {

inline std::shared_ptr<engine::Texture2D> SolidTexture(int width, int height, engine::Color32 colour) {
    auto texture = engine::Texture2D::Create(width, height, "solid");
    auto raw = texture->GetRawTextureData();
    for (size_t i = 0; i < raw.size(); i += 4) {
        raw[i] = colour.r;
        raw[i + 1] = colour.g;
        raw[i + 2] = colour.b;
        raw[i + 3] = colour.a;
    }
    texture->Apply();
    return texture;
}

// The screen takes the frame's size; the camera maps world units to 100 pixels each.
inline engine::Camera* AddPixelCamera(engine::Scene& scene, int width, int height,
                                      engine::Color background = {0, 0, 0, 1}) {
    engine::Screen::SetSize(width, height);
    engine::GameObject* o = scene.CreateObject("Main Camera");
    o->tag = "MainCamera";
    o->transform()->SetPosition({width / 200.0f, height / 200.0f, -10});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->orthographicSize = height / 200.0f;
    camera->backgroundColor = background;
    return camera;
}

// A sprite of the whole texture with its pivot at the bottom-left, placed with that corner at pixel (x, y).
inline engine::SpriteRenderer* AddSprite(engine::Scene& scene, std::shared_ptr<engine::Texture2D> texture,
                                         int x, int y, const char* layer = "Default", int order = 0) {
    engine::GameObject* o = scene.CreateObject("sprite");
    o->transform()->SetPosition({x / 100.0f, y / 100.0f, 0});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    const int w = texture->width(), h = texture->height();
    r->SetSprite(engine::Sprite::Create(std::move(texture),
                                        {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0, 0}, 100));
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
}

inline engine::Color32 PixelAt(const engine::Texture2D& frame, int x, int y) {
    auto row = frame.Row(y);
    const size_t i = static_cast<size_t>(x) * 4;
    return {row[i], row[i + 1], row[i + 2], row[i + 3]};
}

}  // namespace testsupport
