/*
 * Draws one quad over the object's whole rectangle, taking its source pixels from the texture
 * through the uv rectangle. The setters only store the value and mark the vertices dirty.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Transform.h"

namespace engine::ui {

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
    _texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
    _uvRect = uv;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!rect || !_texture || !engine::IsAlive(_texture.get())) return;
    // With both anchors equal, sizeDelta is the full size. A 200 by 100 texture with a uv width of
    // 0.5 becomes 100 wide.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = {_texture->width() * _uvRect.width, _texture->height() * _uvRect.height};
    SetAllDirty();
}

bool RawImage::QuadsReach(std::optional<Rect>& local) const {
    local = rectTransform()->rect();
    return true;
}

void RawImage::OnPopulateQuads(QuadBuilder& quads) const {
    Rect local = rectTransform()->rect();
    if (!_texture || !engine::IsAlive(_texture.get())) {
        // Without a live texture, the rectangle is filled with the plain color.
        quads.Add(nullptr, {}, local, color());
        return;
    }
    float w = static_cast<float>(_texture->width()), h = static_cast<float>(_texture->height());
    Rect source{_uvRect.x * w, _uvRect.y * h, _uvRect.width * w, _uvRect.height * h};
    quads.Add(_texture.get(), source, local, color());
}

}  // namespace engine::ui
