#pragma once
// Shows a texture as it is (a render-to-texture camera's picture, a downloaded photo) over its rectangle;
// uvRect picks the part shown, in 0..1 of the texture.

#include <memory>

#include "engine/graphics/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }

    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture);
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect uv);
    // Sizes the rectangle to the shown part of the texture, in pixels.
    void SetNativeSize();

protected:
    void OnPopulateQuads(QuadBuilder& quads) const override;
    bool QuadsReach(std::optional<Rect>& local) const override;

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _uvRect = {0, 0, 1, 1};
};

}  // namespace engine::ui
