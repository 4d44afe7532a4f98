#pragma once
// A sprite: a rectangle of a texture with its pivot and pixels per world unit. Sprites belong to whoever
// made them (a content bundle, a download) and are shared by std::shared_ptr; a destroyed sprite counts
// as absent through every handle, as every engine object does.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Sprite : public Object {
  public:
    // `rect` in texture pixels; `pivot` relative to the rectangle, (0, 0) its bottom-left corner.
    static std::shared_ptr<Sprite> Create(Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
                                          std::string name = {});

    const Rect& rect() const { return _rect; }
    // Relative to the rectangle, as given to Create.
    const Vector2& pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }

  private:
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit = 100.0f;
};

}  // namespace engine
