#pragma once
// A sprite: a rectangle of a texture with its pivot and pixels per world unit. Sprites belong to whoever
// made them (a content bundle, a download) and are shared by std::shared_ptr; a destroyed sprite counts
// as absent through every handle, as every engine object does. Destroying its texture destroys it too.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Texture2D;

class Sprite : public Object {
public:
    // `rect` in texture pixels; `pivot` relative to the rectangle, (0, 0) its bottom-left corner.
    // A sprite without a texture has a size and draws nothing.
    static std::shared_ptr<Sprite> Create(Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
                                          std::string name = {});
    // `border` in pixels from each edge (left, bottom, right, top) for sliced drawing.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f, std::string name = {},
                                          Vector4 border = {});
    ~Sprite() override;

    const Rect& rect() const { return _rect; }
    // Relative to the rectangle, as given to Create.
    const Vector2& pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // Left, bottom, right, top, in pixels.
    const Vector4& border() const { return _border; }

    // The texture, or nullptr when there is none or it was destroyed.
    Texture2D* texture() const;
    const std::shared_ptr<Texture2D>& sharedTexture() const { return _texture; }
    // Where the pixels sit in the texture: `rect` unless an atlas packer moved them.
    const Rect& packingRect() const { return _packingRect; }
    void SetPackingRect(Rect rect) { _packingRect = rect; }

    // Size in world units.
    Vector2 size() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }
    // The rectangle in world units around a pivot at the origin.
    Rect bounds() const;

private:
    std::shared_ptr<Texture2D> _texture;
    int _textureCallback = 0;
    Rect _rect;
    Rect _packingRect;
    Vector2 _pivot;
    float _pixelsPerUnit = 100.0f;
    Vector4 _border;
};

}  // namespace engine
