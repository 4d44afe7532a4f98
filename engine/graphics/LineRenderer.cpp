/*
 * Holds two end points and turns them into a run of quads, cut wherever the texture starts over.
 * EmitQuads works everything out afresh from the current fields and material on each call, and
 * appends to the list without clearing it. The setters reject bad counts and indices before
 * changing anything.
 */
#include "engine/graphics/LineRenderer.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

// The stored points are left alone, so going to 0 and back to 2 brings the same line back.
void LineRenderer::SetPositionCount(int count) {
    if (count != 0 && count != 2)
        throw std::out_of_range("a line has 0 or 2 points, not " + std::to_string(count));
    _positionCount = count;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index > 1) throw std::out_of_range("a line has no point " + std::to_string(index));
    _positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index > 1) throw std::out_of_range("a line has no point " + std::to_string(index));
    return _positions[static_cast<size_t>(index)];
}

void LineRenderer::EmitQuads(DrawList& list) const {
    if (_positionCount != 2) return;
    const Vector3 start = useWorldSpace ? _positions[0] : transform()->TransformPoint(_positions[0]);
    const Vector3 end = useWorldSpace ? _positions[1] : transform()->TransformPoint(_positions[1]);
    const Vector3 along = end - start;
    // Length is measured in x and y only, so a line running purely along z draws nothing, and the
    // division below never meets a zero.
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    if (!(length > 0)) return;
    // Across the line in the drawing plane, a unit long.
    const Vector3 across(-along.y / length, along.x / length, 0);

    const Material* material = sharedMaterial().get();
    const auto shared = material ? material->GetTexture(properties::kMainTex) : nullptr;
    const Texture2D* texture = engine::IsAlive(shared.get()) ? shared.get() : nullptr;
    float u0 = 0, u1 = 1;
    if (texture) {
        const Vector2 scale = material->GetTextureScale(properties::kMainTex);
        const Vector2 offset = material->GetTextureOffset(properties::kMainTex);
        // A zero, negative or non-finite scale falls back to 0 to 1, which draws the texture once
        // over the whole line.
        if (scale.x > 0 && std::isfinite(scale.x) && std::isfinite(offset.x)) {
            u0 = offset.x;
            u1 = offset.x + scale.x;
        }
    }

    // The point at fraction t along the line, on the side -1 or 1. Widths are used as they are,
    // even when the transform scales the points.
    auto point = [&](float t, float side) {
        const float halfWidth = math::Lerp(startWidth, endWidth, t) / 2;
        return start + along * t + across * (side * halfWidth);
    };
    float u = u0;
    // With offset 0.25 and scale 1.5, u runs from 0.25 to 1.75 and is cut at 1, giving two quads
    // that each cover half the line. On a texture 64 wide they read 48 pixels from x = 16 and 48
    // from x = 0. Reaching the limit leaves the rest of the line undrawn.
    for (std::size_t quads = 0; quads < kMaxRepeats && u < u1; ++quads) {
        const float repeat = std::floor(u);
        const float next = std::fmin(u1, repeat + 1);
        const float ta = (u - u0) / (u1 - u0);
        const float tb = (next - u0) / (u1 - u0);
        DrawQuad quad;
        quad.texture = texture;
        if (texture) {
            const float w = static_cast<float>(texture->width());
            quad.source = Rect((u - repeat) * w, 0, (next - u) * w, static_cast<float>(texture->height()));
        }
        quad.corners = {point(ta, -1), point(tb, -1), point(tb, 1), point(ta, 1)};
        quad.color = Color::Lerp(startColor, endColor, (ta + tb) / 2);
        quad.material = material;
        list.push_back(quad);
        if (next <= u) break;  // no progress left in float precision
        u = next;
    }
}

}  // namespace engine
