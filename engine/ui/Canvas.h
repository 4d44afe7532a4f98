#pragma once
// A canvas: the root of a tree of interface elements, drawn as one unit in the drawing order.
//
// Overlay canvases draw over every camera in screen pixels (through the screen-overlay path); their root
// rectangle is the screen divided by the scale factor, so a layout made for the reference resolution fits
// any screen. World-space canvases are placed like any scene object (world units) and draw through the
// renderers' path, sorted with sprites by their layer and order, seen by the cameras.
//
// A canvas inside another canvas draws as part of it, at its place in the hierarchy, unless it overrides
// sorting: then it draws and is hit-tested by its own layer and order (windows above windows).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/ScreenOverlay.h"

namespace engine {
class Camera;
class RectTransform;
class Scene;
}  // namespace engine

namespace engine::ui {

class CanvasGroup;
class Graphic;
class RectMask2D;
class WorldCanvasRenderer;

// A graphic in its canvas's drawing order, with the cut of the rect masks above it (canvas space).
struct CanvasGraphic {
    Graphic* graphic;
    std::optional<Rect> clip;
};

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public ScreenOverlay {
public:
    Canvas() = default;
    Canvas(const Canvas& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }

    // A nested canvas draws the way its root does.
    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);

    // World space: the camera the pointer is tested against; nullptr means the main camera.
    Ref<Camera> worldCamera;

    // Nested canvases only: draw and hit-test by this canvas's own layer and order.
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value);

    // The layer and order it sorts by; these hide SortingPlace's so a world-space canvas's renderer follows.
    void SetSortingOrder(std::int32_t order);
    void SetSortingLayerName(std::string_view name);
    void SetSortingLayerID(int id);

    // Scaling of root overlay canvases. ScaleWithScreenSize: the factor that fits referenceResolution into
    // the screen, matching the width (0), the height (1) or between (logarithmic, as usual).
    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution = {1136, 640};
    float matchWidthOrHeight = 0;
    // ConstantPixelSize: the factor itself.
    float constantScaleFactor = 1;
    // Screen pixels per canvas unit (1 for world-space canvases; a nested canvas has its root's).
    float scaleFactor() const;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    // The outermost canvas above (or this one).
    Canvas* rootCanvas() const;
    // The canvas whose layer and order this one draws with: itself when root or overriding, else the one
    // above it that is.
    const Canvas& sortingCanvas() const;

    // nullptr for overlay canvases; the world camera (or the main camera) for world-space ones.
    Camera* eventCamera() const;

    // The graphics this canvas draws, back to front (hierarchy order, depth first), leaving out nested
    // canvases that sort by themselves. Only active and enabled graphics.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // The same with each graphic's clip.
    void CollectGraphics(std::vector<CanvasGraphic>& out) const;

    // Runs every pending layout rebuild and brings root canvases to the screen's size, now, so positions
    // and measurements read right after building a view.
    static void ForceUpdateCanvases();

    // Canvases that draw by themselves (roots and overriding nested ones), topmost first: overlay before
    // world space, then by layer, order and creation, higher first.
    static std::vector<Canvas*> SortedForRaycast(const Scene& scene);

    // Overlay: appends every graphic in screen pixels.
    void EmitScreenQuads(DrawList& list, Vector2Int screenSize) const override;
    // Both modes: appends every graphic in the canvas's own drawing space (screen pixels or world units).
    void EmitCanvasQuads(DrawList& list) const;
    // A box in that space holding every quad EmitCanvasQuads would append now (nullopt: none), from the
    // graphics' own reaches; false when one of them cannot tell.
    bool QuadsReach(std::optional<Rect>& box) const;

    // Places a root overlay canvas on a screen of this size; done before drawing and by ForceUpdateCanvases.
    void FitToScreen(Vector2Int screenSize);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SyncWorldRenderer();

    // The drawing list as of the canvas object's tree stamp: the graphics in order, each with the rect
    // masks and canvas groups above it inside the canvas as links into chains. The masks' rectangles and
    // the groups' alphas are read again every frame; only the shape of the tree is kept.
    struct DrawCache {
        struct Entry {
            Graphic* graphic;
            int clip;   // into clips, or -1: only the masks above the canvas
            int group;  // into groups, or -1: only the groups above the canvas
        };
        struct ClipLink {
            RectMask2D* mask;
            int parent;
        };
        struct GroupLink {
            int first, count;  // into groupComponents: the object's enabled groups in their order
            int parent;
        };
        std::uint64_t stamp = 0;
        bool valid = false;
        bool inUse = false;
        std::vector<Entry> entries;
        std::vector<ClipLink> clips;
        std::vector<GroupLink> groups;
        std::vector<CanvasGroup*> groupComponents;
        // Per frame.
        std::vector<std::optional<Rect>> clipRects;
        std::vector<const CanvasGroup*> groupsAbove;
    };
    void RebuildDrawCache() const;
    // The enabled rect masks and canvas groups on the objects above the canvas, nearest first, as of
    // GameObject::structureVersion() (every change to which of them there are grows it); each group with
    // the number of objects up it sits, since a group that ignores its parents stops the walk at its object.
    struct AboveCache {
        std::uint64_t version = 0;
        std::vector<RectMask2D*> masks;
        std::vector<CanvasGroup*> groups;
        std::vector<int> levels;
    };
    const AboveCache& Above() const;
    // RectMask2D::ClipFor the canvas's parent, from the kept masks.
    std::optional<Rect> ClipAbove() const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    bool _overrideSorting = false;
    Ref<WorldCanvasRenderer> _worldRenderer;
    mutable Ref<Canvas> _root;  // rootCanvas(), as of GameObject::structureVersion() below
    mutable std::uint64_t _rootVersion = 0;
    mutable DrawCache _draw;
    mutable AboveCache _above;
};

// The renderer a world-space canvas adds to its object: it draws the canvas in the renderers' path, at the
// canvas's layer and order. Made and kept in step by the canvas.
class WorldCanvasRenderer : public Renderer {
public:
    void EmitQuads(DrawList& list) const override;
    bool QuadsReach(std::optional<Rect>& world) const override;

private:
    friend class Canvas;
    Ref<Canvas> _canvas;
};

}  // namespace engine::ui
