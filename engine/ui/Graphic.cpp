/*
 * Keeps what drawn widgets share and turns their local quads into entries of a canvas's draw list.
 * Populate sets up a QuadBuilder with the tint, alpha, clip and material, then lets the derived
 * class add its quads, which are placed, cut and tinted on the way to the list. Setters raise a
 * version number that caches compare, while layout changes go to the LayoutRebuilder.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

QuadBuilder::QuadBuilder(DrawList& out, const RectTransform& space, Color multiply, std::optional<Rect> clip,
                         const Material* material)
    : _out(out), _space(space), _multiply(multiply), _clip(clip), _material(material) {}

void QuadBuilder::Add(const Texture2D* texture, Rect source, Rect local, Color color) {
    if (local.width <= 0 || local.height <= 0) return;
    std::array<Vector3, 4> c = {
        _space.TransformPoint({local.x, local.y}),
        _space.TransformPoint({local.xMax(), local.y}),
        _space.TransformPoint({local.xMax(), local.yMax()}),
        _space.TransformPoint({local.x, local.yMax()}),
    };
    // Upright and unflipped in the canvas: cut exactly, the source with it.
    bool upright = c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x &&
                   c[1].x > c[0].x && c[3].y > c[0].y;
    // Other quads skip the exact cut and go on whole; Push then drops them only if their bounds
    // miss the clip.
    if (_clip && upright) {
        Rect world = Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
        float x0 = std::max(world.x, _clip->x), y0 = std::max(world.y, _clip->y);
        float x1 = std::min(world.xMax(), _clip->xMax()), y1 = std::min(world.yMax(), _clip->yMax());
        if (x1 <= x0 || y1 <= y0) return;
        if (x0 != world.x || y0 != world.y || x1 != world.xMax() || y1 != world.yMax()) {
            // Source pixels per canvas unit. A 50 pixel source over a quad from x 0 to 100 gives
            // 0.5, so a clip starting at 20 moves the source's left edge by 10.
            float sx = source.width / world.width, sy = source.height / world.height;
            source = Rect::MinMax(source.x + (x0 - world.x) * sx, source.y + (y0 - world.y) * sy,
                                  source.xMax() - (world.xMax() - x1) * sx,
                                  source.yMax() - (world.yMax() - y1) * sy);
            float z = c[0].z;
            c = {Vector3{x0, y0, z}, Vector3{x1, y0, z}, Vector3{x1, y1, z}, Vector3{x0, y1, z}};
        }
    }
    Push(texture, source, c, color);
}

void QuadBuilder::AddCorners(const Texture2D* texture, Rect source, const std::array<Vector2, 4>& local,
                             Color color) {
    std::array<Vector3, 4> c;
    for (size_t i = 0; i < 4; ++i) c[i] = _space.TransformPoint(local[i]);
    Push(texture, source, c, color);
}

void QuadBuilder::Push(const Texture2D* texture, Rect source, const std::array<Vector3, 4>& corners,
                       Color color) {
    // Tests the bounding box, so a rotated quad may be kept when only its box touches the clip.
    if (_clip && !RectTransformUtility::BoundsOf(corners).Overlaps(*_clip)) return;
    _out.push_back({texture, source, corners, color * _multiply, _material});
    ++_count;
}

// The cached canvas and the vertices version are left out and start afresh, so the copy looks up
// its own canvas. The material is shared with the original, not duplicated.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      tween::IColorTarget(other),
      raycastTarget(other.raycastTarget),
      _color(other._color),
      _tint(other._tint),
      _material(other._material) {}

RectTransform* Graphic::rectTransform() const {
    return AsRect(transform());
}

Canvas* Graphic::canvas() const {
    // Kept until some component or parent anywhere changes, as it cannot change before.
    const std::uint64_t version = GameObject::structureVersion();
    if (_canvasVersion != version) {
        Canvas* found = nullptr;
        // Starts at the graphic's own object and passes over disabled canvases. Finding none is
        // remembered as well.
        for (GameObject* o = gameObject(); o && !found; o = o->parent()) {
            if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) found = c;
        }
        _canvas = found;
        _canvasVersion = version;
    }
    return _canvas.Get();
}

void Graphic::SetColor(Color color) {
    // Setting the same colour again leaves the version alone, so caches are not rebuilt for
    // nothing.
    if (_color == color) return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetTransitionTint(Color tint) {
    if (_tint == tint) return;
    _tint = tint;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    // Not compared with the old one: each call marks the vertices dirty, even with the same
    // material.
    _material = std::move(material);
    SetVerticesDirty();
}

float Graphic::inheritedAlpha() const {
    return gameObject() ? CanvasGroup::AlphaFor(*gameObject()) : 1.0f;
}

bool Graphic::IsRaycastLocationValid(Vector2, const Camera*) const {
    return true;
}

void Graphic::SetVerticesDirty() {
    ++_verticesVersion;
}

void Graphic::SetLayoutDirty() {
    if (auto* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void Graphic::Populate(DrawList& out, float alpha, std::optional<Rect> clip) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    // Only the tint and the alpha go in here; color() is not applied, so OnPopulateQuads has to
    // pass it with its quads. A tint alpha of 0.5 under an inherited 0.5 gives 0.25.
    Color multiply = _tint;
    multiply.a *= alpha;
    // A material that is no longer alive is passed as nullptr, so the graphic draws plain.
    QuadBuilder quads(out, *rect, multiply, clip,
                      _material && engine::IsAlive(_material.get()) ? _material.get() : nullptr);
    OnPopulateQuads(quads);
}

void Graphic::Awake() {
    gameObject()->MakeRect();
}

void Graphic::OnEnable() {
    SetAllDirty();
}

// The layout above must run again without this graphic; its vertices are marked when it is enabled
// again.
void Graphic::OnDisable() {
    SetLayoutDirty();
}

}  // namespace engine::ui
