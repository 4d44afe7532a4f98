#pragma once
// The base of every drawn widget (images, raw images, texts): a rectangle, a colour, a material, and
// whether it takes part in the pointer raycast. Its canvas draws it every frame: OnPopulateQuads appends
// quads in the graphic's own rectangle space, and the QuadBuilder places them in the canvas (screen pixels
// for overlay canvases, world units for world-space ones), fades them by the canvas groups above and clips
// them to the rect masks above. A graphic that caches its quads or its layout (text) rebuilds when
// SetVerticesDirty or its rectangle's size says so.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/graphics/Renderer.h"
#include "engine/tween/Targets.h"

namespace engine {
class Camera;
class Material;
class RectTransform;
class Texture2D;
}  // namespace engine

namespace engine::ui {

class Canvas;

// Appends one graphic's quads to its canvas's draw list.
class QuadBuilder {
public:
    // `space` is the graphic's rectangle; `multiply` tints every quad (the state tint and the canvas
    // groups' alpha); `clip` is the rect masks' cut in the canvas space, when there is one.
    QuadBuilder(DrawList& out, const RectTransform& space, Color multiply, std::optional<Rect> clip,
                const Material* material);

    // `source` of `texture` (texture pixels, from the lower-left) stretched over `local` (the graphic's
    // rectangle space). A null texture fills with the colour alone. Clipping cuts the quad and its source
    // alike, so a clipped picture keeps its scale.
    void Add(const Texture2D* texture, Rect source, Rect local, Color color);
    // The same with the source's corners shown at four local points (bottom-left, bottom-right, top-right,
    // top-left). Only whole-inside or whole-outside clipping applies to these.
    void AddCorners(const Texture2D* texture, Rect source, const std::array<Vector2, 4>& local, Color color);

    // The rectangle space of the graphic being built.
    const RectTransform& space() const { return _space; }
    std::size_t count() const { return _count; }

private:
    // Drops a quad wholly outside the clip; appends the rest.
    void Push(const Texture2D* texture, Rect source, const std::array<Vector3, 4>& corners, Color color);

    DrawList& _out;
    const RectTransform& _space;
    Color _multiply;
    std::optional<Rect> _clip;
    const Material* _material;
    std::size_t _count = 0;
};

class Graphic : public Component, public tween::IColorTarget {
public:
    Graphic() = default;
    Graphic(const Graphic& other);

    // The rectangle of the graphic's object (made a RectTransform when the graphic wakes).
    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) its object; nullptr when there is none, and then it draws nothing.
    Canvas* canvas() const;

    const Color& color() const { return _color; }
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override;

    // Takes part in the pointer raycast.
    bool raycastTarget = true;

    // A second colour multiplied in, kept apart from color(): a selectable's state (pressed, disabled)
    // tints through it, so code that sets the colour and the state never overwrite each other.
    const Color& transitionTint() const { return _tint; }
    void SetTransitionTint(Color tint);

    // The material as set, possibly shared; nullptr draws plain.
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);

    // The product of the alphas of the canvas groups above (stopping at one that ignores its parents).
    float inheritedAlpha() const;

    // After the rectangle test of the raycast: whether this screen point really hits (an image's alpha
    // threshold refines it). `eventCamera` is nullptr for overlay canvases.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;

    // What this graphic draws changed (its picture, text or colour): a cache of quads or glyphs is stale.
    void SetVerticesDirty();
    // Its preferred size changed: the layout above it runs again before the next draw.
    void SetLayoutDirty();
    void SetAllDirty() {
        SetVerticesDirty();
        SetLayoutDirty();
    }
    // Counts every SetVerticesDirty; caches compare it.
    std::uint64_t verticesVersion() const { return _verticesVersion; }

    // Called by the canvas with the graphic active and enabled.
    void Populate(DrawList& out, float alpha, std::optional<Rect> clip) const;
    // A rectangle of its rectangle's local space holding every quad Populate would append now, whatever
    // the alpha and the clip (nullopt: none), found without making them. False: it cannot tell cheaply.
    virtual bool QuadsReach(std::optional<Rect>& local) const {
        (void)local;
        return false;
    }

protected:
    // Appends the quads of this graphic, in its rectangle's local space.
    virtual void OnPopulateQuads(QuadBuilder& quads) const = 0;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    std::shared_ptr<Material> _material;
    std::uint64_t _verticesVersion = 0;
    mutable Ref<Canvas> _canvas;  // canvas(), as of GameObject::structureVersion() below
    mutable std::uint64_t _canvasVersion = 0;
};

}  // namespace engine::ui
