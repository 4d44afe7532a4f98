/*
 * Gives the download page and its window their shared placement and label helpers by forwarding to
 * UiRect with fixed choices, and builds one white sprite for their fills.
 */
#include "shell/startup/DownloadLayout.h"

#include "engine/core/Scene.h"
#include "engine/graphics/Texture2D.h"
#include "shell/UiRect.h"

namespace DownloadLayout {

engine::ui::Canvas* ReferenceCanvas(engine::GameObject& root) {
    return UiRect::UprightCanvas(root, 0.5f, false);
}

engine::GameObject* Place(engine::GameObject& parent, const char* name, engine::Vector2 anchorMin,
                          engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 sizeDelta,
                          engine::Vector2 position) {
    return UiRect::Child(parent, name, anchorMin, anchorMax, pivot, sizeDelta, position);
}

engine::GameObject* FromBottom(engine::GameObject& parent, const char* name, engine::Vector2 size, float y) {
    // The pivot is the child's own bottom edge, so y is the gap below it: a height of 36 at y 240
    // covers 240 to 276.
    return Place(parent, name, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, size, {0, y});
}

engine::ui::Text* Label(engine::GameObject& o, float size, engine::Color colour) {
    return UiRect::PlainLabel(o, size, colour);
}

std::shared_ptr<engine::Sprite> WhiteSprite() {
    // Built on the first call and kept until the program ends; later callers share the same sprite
    // and must not alter it.
    static const std::shared_ptr<engine::Sprite> sprite = [] {
        auto texture = engine::Texture2D::Create(4, 4, "white");
        auto raw = texture->GetRawTextureData();
        for (auto& byte : raw) byte = 255;
        texture->Apply();
        return engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100);
    }();
    return sprite;
}

}  // namespace DownloadLayout
