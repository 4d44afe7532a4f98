#pragma once
// A straight line between two points, drawn as one strip whose width and colour run from the start to the
// end. The texture is the material's main texture: u runs along the line as offset.x + t × scale.x for t
// from 0 at the start to 1 at the end (so a scale of the line's length over a repeat's length repeats it
// and a moving offset scrolls it), v across the whole texture height. Each repeat is its own quad, tinted
// with the colour at its middle.

#include <array>
#include <cstddef>

#include "engine/core/Math.h"
#include "engine/graphics/Renderer.h"

namespace engine {

class LineRenderer : public Cloneable<LineRenderer, Renderer> {
public:
    // Quads one line hands over at most, so a huge texture scale cannot flood the draw list.
    static constexpr std::size_t kMaxRepeats = 256;

    // Points in world space; otherwise in this object's own space.
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    // 2, or 0 to draw nothing.
    int positionCount() const { return _positionCount; }
    void SetPositionCount(int count);
    // `index` 0 is the start, 1 the end; any other throws std::out_of_range.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;

    void EmitQuads(DrawList& list) const override;

private:
    std::array<Vector3, 2> _positions{};
    int _positionCount = 2;
};

}  // namespace engine
