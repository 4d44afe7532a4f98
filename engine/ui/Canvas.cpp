/*
 * Turns the object tree under a canvas into an ordered list of graphics with clips and alphas, and
 * hands that list to drawing and to the pointer raycast. The list is kept per canvas and rebuilt
 * when the object's tree stamp moves, while mask rectangles and group alphas are read afresh on
 * each use. Overlay canvases emit through EmitScreenQuads; world-space ones emit through a
 * WorldCanvasRenderer that SyncWorldRenderer adds and keeps in step. LateUpdate drives the
 * per-frame work: the first canvas to reach it sizes the root overlay canvases and then runs the
 * pending layouts.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

// Accepts null and answers null. Should an object carry several enabled canvases, the first one
// visited counts, so the callers here agree on which it is.
Canvas* EnabledCanvasOn(const GameObject* object) {
    Canvas* found = nullptr;
    if (object) {
        object->ForEachComponent<Canvas>([&found](Canvas* c) {
            if (!found && c->enabled()) found = c;
        });
    }
    return found;
}

// The nearest enabled canvas strictly above this object.
Canvas* CanvasAbove(const GameObject* object) {
    for (const GameObject* o = object ? object->parent() : nullptr; o; o = o->parent()) {
        if (Canvas* c = EnabledCanvasOn(o)) return c;
    }
    return nullptr;
}

// `object` is active in the hierarchy; children are tested by their own switch alone, which keeps the
// walk linear in the depth.
void Walk(const GameObject& object, bool isStart, std::optional<Rect> clip, std::vector<CanvasGraphic>& out) {
    // The starting object is exempt: when an overriding canvas collects its own graphics, its own
    // flag would otherwise end the walk at once and leave it empty.
    if (!isStart) {
        if (Canvas* c = EnabledCanvasOn(&object); c && c->overrideSorting()) return;  // draws by itself
    }
    // The clip is a by-value parameter, so a mask narrows this object and what lies below it,
    // while siblings keep the clip they were given. Masks are read before graphics, so a mask also
    // cuts the graphics on its own object.
    object.ForEachComponent<RectMask2D>([&clip](RectMask2D* m) {
        if (m->enabled())
            clip = clip ? RectTransformUtility::Intersection(*clip, m->canvasRect()) : m->canvasRect();
    });
    object.ForEachComponent<Graphic>([&](Graphic* g) {
        if (g->enabled()) out.push_back({g, clip});
    });
    for (auto& child : object.children()) {
        if (child->activeSelf()) Walk(*child, false, clip, out);
    }
}

// The masks' cuts of a kept drawing list, parents first, as the walk would make them.
template <class Cache>
void CutClips(Cache& d, const std::optional<Rect>& base) {
    // One forward pass is enough because RebuildDrawCache appends a link after its parent, so the
    // parent's rectangle is ready. With a base of x 0..100, a mask at 20..120 (parent -1) becomes
    // 20..100, and a mask at 0..50 inside it becomes 20..50.
    d.clipRects.resize(d.clips.size());
    for (std::size_t i = 0; i < d.clips.size(); ++i) {
        const auto& link = d.clips[i];
        const std::optional<Rect>& above =
            link.parent < 0 ? base : d.clipRects[static_cast<size_t>(link.parent)];
        const Rect rect = link.mask->canvasRect();
        d.clipRects[i] = above ? RectTransformUtility::Intersection(*above, rect) : rect;
    }
}

}  // namespace

// Copies the settings only. The kept root, drawing list, groups above and world renderer refer to
// the other canvas's tree, so the copy starts without them and finds its own.
Canvas::Canvas(const Canvas& other)
    : ScreenOverlay(other),
      worldCamera(other.worldCamera),
      scaleMode(other.scaleMode),
      referenceResolution(other.referenceResolution),
      matchWidthOrHeight(other.matchWidthOrHeight),
      constantScaleFactor(other.constantScaleFactor),
      _renderMode(other._renderMode),
      _overrideSorting(other._overrideSorting) {}

RenderMode Canvas::renderMode() const {
    const Canvas* root = rootCanvas();
    return root ? root->_renderMode : _renderMode;
}

// The mode is stored even on a nested canvas, but renderMode() reads the root's, so there it has
// no effect until this canvas becomes a root. Only this canvas's renderer is brought in step here;
// nested ones follow in their own LateUpdate.
void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    SyncWorldRenderer();
}

void Canvas::SetOverrideSorting(bool value) {
    if (_overrideSorting == value) return;
    _overrideSorting = value;
    // The canvas above draws this one's graphics or leaves them out.
    if (gameObject()) gameObject()->TreeChanged();
}

void Canvas::SetSortingOrder(std::int32_t order) {
    SortingPlace::SetSortingOrder(order);
    SyncWorldRenderer();
}

void Canvas::SetSortingLayerName(std::string_view name) {
    SortingPlace::SetSortingLayerName(name);
    SyncWorldRenderer();
}

void Canvas::SetSortingLayerID(int id) {
    SortingPlace::SetSortingLayerID(id);
    SyncWorldRenderer();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // The root's root is itself, so this goes one step at most.
    if (root != this) return root->scaleFactor();
    if (_renderMode == RenderMode::WorldSpace) return 1;
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1;
    // Written as a negated test so that NaN is turned away along with zero and negative sizes,
    // before the divisions and logarithms below.
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) return 1;
    // Blending the logarithms makes doubling and halving weigh the same. For a reference of
    // 1136x640 on a 2272x640 screen the logs are 1 and 0: a match of 0 gives a factor of 2, a
    // match of 1 gives 1, and 0.5 gives about 1.41.
    float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    return std::exp2(math::Lerp(logWidth, logHeight, math::Clamp01(matchWidthOrHeight)));
}

RectTransform* Canvas::rectTransform() const {
    return AsRect(transform());
}

bool Canvas::isRootCanvas() const {
    // Asked for every canvas each frame: the kept root answers it.
    return rootCanvas() == this;
}

Canvas* Canvas::rootCanvas() const {
    // Asked for every label's scale: kept until some component or parent anywhere changes.
    const std::uint64_t version = GameObject::structureVersion();
    // The test for an empty _root makes the first call search even if the structure version
    // happens to equal the initial 0.
    if (_rootVersion != version || !_root) {
        const Canvas* root = this;
        // Climbs past overriding canvases too, since overriding sorting does not make a canvas a
        // root. The last canvas found is the outermost.
        for (Canvas* c = CanvasAbove(gameObject()); c; c = CanvasAbove(c->gameObject())) root = c;
        _root = const_cast<Canvas*>(root);
        _rootVersion = version;
    }
    return _root.Get();
}

// Stops at the first overriding canvas, unlike rootCanvas(). With root R, an overriding A inside
// it and a plain B inside A, B sorts with A although its root is R.
const Canvas& Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->_overrideSorting) {
        Canvas* above = CanvasAbove(c->gameObject());
        if (!above) break;
        c = above;
    }
    return *c;
}

Camera* Canvas::eventCamera() const {
    if (renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    // Only the root's worldCamera is read; one set on a nested canvas is ignored. A canvas outside
    // a scene has no main camera to fall back on and gets null.
    const Canvas* root = rootCanvas();
    if (root->worldCamera) return root->worldCamera.Get();
    return scene() ? Camera::Main(*scene()) : nullptr;
}

// Appends to `out` without clearing it, and adds nothing when the canvas is detached or inactive
// in the hierarchy.
void Canvas::CollectGraphics(std::vector<CanvasGraphic>& out) const {
    const GameObject* object = gameObject();
    if (!object || !object->activeInHierarchy()) return;
    const std::optional<Rect> base = ClipAbove();
    DrawCache& d = _draw;
    if (d.inUse) {
        // Asked while this canvas is being drawn: the kept list and its cuts are left alone.
        Walk(*object, true, base, out);
        return;
    }
    // Every pointer's raycast of every frame collects every canvas: from the kept drawing list, walked
    // again only when the tree's shape changed.
    if (!d.valid || d.stamp != object->treeStamp()) RebuildDrawCache();
    // The cuts are made again even when the list is still valid, because a mask can move or resize
    // without the tree changing shape.
    CutClips(d, base);
    out.reserve(out.size() + d.entries.size());
    for (const DrawCache::Entry& e : d.entries)
        out.push_back({e.graphic, e.clip < 0 ? base : d.clipRects[static_cast<size_t>(e.clip)]});
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<CanvasGraphic> entries;
    CollectGraphics(entries);
    std::vector<Graphic*> graphics;
    graphics.reserve(entries.size());
    for (auto& e : entries) graphics.push_back(e.graphic);
    return graphics;
}

// The order matters: FitToScreen may mark layouts for rebuilding, and RebuildPending, coming last,
// runs them in this same call. Without a current scene the sizing is skipped but the layout steps
// still run.
void Canvas::ForceUpdateCanvases() {
    Scene* scene = Scene::Current();
    if (scene) {
        Vector2Int size{Screen::width(), Screen::height()};
        // The scene's overlay list, not a search: this runs every frame.
        for (ScreenOverlay* o : scene->Listed<ScreenOverlay>()) {
            auto* c = ComponentCast<Canvas>(o);
            if (c && c->enabled() && c->isRootCanvas()) c->FitToScreen(size);
        }
    }
    LayoutGroup::CheckAllForChanges();
    LayoutRebuilder::RebuildPending();
}

std::vector<Canvas*> Canvas::SortedForRaycast(const Scene& scene) {
    std::vector<Canvas*> canvases;
    scene.ForEachListed<ScreenOverlay>([&canvases](ScreenOverlay* o) {
        auto* c = dynamic_cast<Canvas*>(o);
        // Plain nested canvases are left out because their graphics are already collected by the
        // canvas above; listing them as well would test those graphics twice.
        if (c && c->enabled() && (c->_overrideSorting || c->isRootCanvas())) canvases.push_back(c);
    });
    // Tuples compare from the left, so an overlay canvas of order 0 (1, ...) comes before a
    // world-space one of order 100 (0, ...). Between equals in mode, layer and order, the canvas
    // created later is on top.
    auto key = [](const Canvas* c) {
        return std::tuple(c->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0, c->sortingLayerID(),
                          c->sortingOrder(), c->creationSequence());
    };
    std::stable_sort(canvases.begin(), canvases.end(),
                     [&](const Canvas* a, const Canvas* b) { return key(a) > key(b); });
    return canvases;
}

void Canvas::EmitScreenQuads(DrawList& list, Vector2Int) const {
    // World-space canvases are drawn by their WorldCanvasRenderer, so emitting here as well would
    // draw them a second time in screen pixels.
    if (renderMode() != RenderMode::ScreenSpaceOverlay) return;
    if (!_overrideSorting && !isRootCanvas()) return;  // drawn with the canvas above
    EmitCanvasQuads(list);
}

// Needs a game object, which the callers have checked. The walk must choose the same graphics in
// the same order as the free Walk above, since CollectGraphics uses one or the other depending on
// inUse.
void Canvas::RebuildDrawCache() const {
    DrawCache& d = _draw;
    d.entries.clear();
    d.clips.clear();
    d.groups.clear();
    d.groupComponents.clear();
    d.stamp = gameObject()->treeStamp();
    d.valid = true;
    // The same walk as CollectGraphics, noting links instead of rectangles.
    struct Builder {
        DrawCache& d;
        void Walk(const GameObject& object, bool isStart, int clip, int group) {
            if (!isStart) {
                if (Canvas* c = EnabledCanvasOn(&object); c && c->overrideSorting()) return;
            }
            object.ForEachComponent<RectMask2D>([&](RectMask2D* m) {
                if (!m->enabled()) return;
                // Several masks on one object chain onto each other: the second takes the first as
                // its parent, so both cut what follows.
                d.clips.push_back({m, clip});
                clip = static_cast<int>(d.clips.size()) - 1;
            });
            // An object's groups share one link because ignoreParentGroups stops at the object and
            // not between its own groups. Two groups on an outer object give {first 0, count 2,
            // parent -1}; one group on a child gives {2, 1, 0}.
            const int first = static_cast<int>(d.groupComponents.size());
            object.ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
                if (g->enabled()) d.groupComponents.push_back(g);
            });
            // An object without enabled groups adds no link, so its graphics point straight at the
            // nearest link above.
            if (const int count = static_cast<int>(d.groupComponents.size()) - first; count > 0) {
                d.groups.push_back({first, count, group});
                group = static_cast<int>(d.groups.size()) - 1;
            }
            object.ForEachComponent<Graphic>([&](Graphic* g) {
                if (g->enabled()) d.entries.push_back({g, clip, group});
            });
            for (auto& child : object.children()) {
                if (child->activeSelf()) Walk(*child, false, clip, group);
            }
        }
    } builder{d};
    builder.Walk(*gameObject(), true, -1, -1);
}

void Canvas::EmitCanvasQuads(DrawList& list) const {
    const GameObject* object = gameObject();
    if (!object || !object->activeInHierarchy()) return;
    DrawCache& d = _draw;
    if (d.inUse) {
        // A graphic draws this canvas while it is being drawn: walked afresh, the kept list left alone.
        std::vector<CanvasGraphic> entries;
        CollectGraphics(entries);
        for (const CanvasGraphic& e : entries) {
            float alpha = e.graphic->inheritedAlpha();
            // A fully faded graphic is skipped before Populate, so it costs no quads.
            if (alpha <= 0) continue;
            e.graphic->Populate(list, alpha, e.clip);
        }
        return;
    }
    // Every canvas is drawn each frame (a name over each player): its tree is walked only when its shape
    // changed.
    if (!d.valid || d.stamp != object->treeStamp()) RebuildDrawCache();
    // Marks the list as being iterated. If Populate led back into this canvas and the list were
    // rebuilt, the vectors under the loop below would be cleared; the flag sends such calls to a
    // fresh walk instead. Release clears it on every way out, exceptions included.
    d.inUse = true;
    struct Release {
        DrawCache& d;
        ~Release() { d.inUse = false; }
    } release{d};

    const std::optional<Rect> base = ClipAbove();
    CutClips(d, base);
    // The enabled groups above the canvas, in the order a graphic's alpha meets them.
    d.groupsAbove.clear();
    // The groups come nearest first, with the level telling which object they sit on. For levels
    // 0, 0, 2 where the first group ignores its parents, both level 0 groups are taken and the
    // loop breaks at level 2. The index i - 1 is valid because ignoresAbove is still false at i =
    // 0.
    const AboveCache& above = Above();
    bool ignoresAbove = false;
    for (std::size_t i = 0; i < above.groups.size(); ++i) {
        if (ignoresAbove && above.levels[i] != above.levels[i - 1]) break;
        d.groupsAbove.push_back(above.groups[i]);
        ignoresAbove = ignoresAbove || above.groups[i]->ignoreParentGroups;
    }
    for (const DrawCache::Entry& e : d.entries) {
        // Multiplied from the graphic up, as CanvasGroup::AlphaFor does, for the same rounding.
        float alpha = 1;
        bool stop = false;
        // `stop` is tested between links, not inside one, so the remaining groups on the same
        // object still multiply in before the chain ends.
        for (int n = e.group; n >= 0 && !stop; n = d.groups[static_cast<size_t>(n)].parent) {
            const DrawCache::GroupLink& link = d.groups[static_cast<size_t>(n)];
            for (int i = link.first; i < link.first + link.count; ++i) {
                const CanvasGroup& g = *d.groupComponents[static_cast<size_t>(i)];
                alpha *= g.alpha();
                stop = stop || g.ignoreParentGroups;
            }
        }
        // A group inside the canvas that ignores its parents also shuts out the groups above the
        // canvas.
        if (!stop) {
            for (const CanvasGroup* g : d.groupsAbove) alpha *= g->alpha();
        }
        if (alpha <= 0) continue;
        e.graphic->Populate(list, alpha, e.clip < 0 ? base : d.clipRects[static_cast<size_t>(e.clip)]);
    }
}

bool Canvas::QuadsReach(std::optional<Rect>& box) const {
    // Three answers are possible: true with a box, true with no box when nothing would be drawn,
    // and false when the reach is unknown.
    box.reset();
    const GameObject* object = gameObject();
    if (!object || !object->activeInHierarchy()) return true;
    DrawCache& d = _draw;
    // The list cannot be refreshed while it is being drawn from, so the reach counts as unknown.
    if (d.inUse) return false;
    if (!d.valid || d.stamp != object->treeStamp()) RebuildDrawCache();
    // Alphas and masks only take quads away, so they are left out: the box is what the graphics reach.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (const DrawCache::Entry& e : d.entries) {
        const RectTransform* space = e.graphic->rectTransform();
        if (!space) continue;  // Populate draws nothing without one
        std::optional<Rect> local;
        if (!e.graphic->QuadsReach(local)) return false;
        if (!local) continue;
        const LocalToWorld& map = space->localToWorld();
        // Four corners are needed because a rotation can make any of them the extreme. A unit
        // square turned 45 degrees about its corner spans x -0.71..0.71, yet its corners (0,0) and
        // (1,1) both land on x = 0.
        for (const Vector2 p : {Vector2{local->x, local->y}, Vector2{local->xMax(), local->y},
                                Vector2{local->xMax(), local->yMax()}, Vector2{local->x, local->yMax()}}) {
            const Vector3 w = map.Apply({p.x, p.y, 0});
            // A NaN would slip through std::min and std::max, whose comparisons are false for it,
            // and leave a box that is too small.
            if (!std::isfinite(w.x) || !std::isfinite(w.y)) return false;
            // The first corner seeds the box; starting from the zeros above would stretch it to
            // include the origin.
            if (!any) {
                x0 = x1 = w.x;
                y0 = y1 = w.y;
                any = true;
            }
            x0 = std::min(x0, w.x);
            x1 = std::max(x1, w.x);
            y0 = std::min(y0, w.y);
            y1 = std::max(y1, w.y);
        }
    }
    if (any) box = Rect::MinMax(x0, y0, x1, y1);
    return true;
}

const Canvas::AboveCache& Canvas::Above() const {
    // Asked for every canvas each frame (a name over each player), while the objects above it seldom change.
    AboveCache& a = _above;
    const std::uint64_t version = GameObject::structureVersion();
    if (a.version == version) return a;
    a.version = version;
    a.masks.clear();
    a.groups.clear();
    a.levels.clear();
    int level = 0;
    // The parent is level 0, its parent level 1 and so on. Levels count objects and not groups,
    // which lets EmitCanvasQuads tell groups on the same object from those further up.
    for (const GameObject* o = gameObject() ? gameObject()->parent() : nullptr; o; o = o->parent(), ++level) {
        o->ForEachComponent<RectMask2D>([&a](RectMask2D* m) {
            if (m->enabled()) a.masks.push_back(m);
        });
        o->ForEachComponent<CanvasGroup>([&a, level](CanvasGroup* g) {
            if (!g->enabled()) return;
            a.groups.push_back(g);
            a.levels.push_back(level);
        });
    }
    return a;
}

// An empty result means no mask above and so no cut, which differs from an empty rectangle that
// cuts everything away.
std::optional<Rect> Canvas::ClipAbove() const {
    std::optional<Rect> clip;
    for (const RectMask2D* m : Above().masks) {
        const Rect r = m->canvasRect();
        clip = clip ? RectTransformUtility::Intersection(*clip, r) : r;
    }
    return clip;
}

void Canvas::FitToScreen(Vector2Int screenSize) {
    if (!isRootCanvas() || _renderMode != RenderMode::ScreenSpaceOverlay) return;
    RectTransform* rect = rectTransform();
    if (!rect) return;
    float scale = scaleFactor();
    // The size is in canvas units and the scale brings it back to pixels: a 2272x1280 screen at a
    // scale of 2 gives a 1136x640 rectangle that covers the screen exactly.
    Vector2 size{static_cast<float>(screenSize.x) / scale, static_cast<float>(screenSize.y) / scale};
    // Compared before the writes below, which would otherwise make the old and new values equal
    // and hide the change.
    bool changed = rect->sizeDelta != size || rect->localScale() != Vector3{scale, scale, 1};
    // With both anchors and the pivot at the centre, sizeDelta is the plain size and the position
    // is the middle of the screen.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = size;
    rect->SetLocalScale({scale, scale, 1});
    rect->SetRotationZ(0);
    rect->SetPosition({static_cast<float>(screenSize.x) / 2, static_cast<float>(screenSize.y) / 2, 0});
    if (changed) {
        // Everything laid out against the old size lays out again.
        for (ILayoutController* c : gameObject()->GetComponentsInChildren<ILayoutController>()) {
            // ILayoutController is an interface apart from Component, so a cast across is needed
            // to reach the transform.
            if (auto* component = dynamic_cast<Component*>(c)) {
                LayoutRebuilder::MarkLayoutForRebuild(AsRect(component->transform()));
            }
        }
    }
}

void Canvas::Awake() {
    // The RectTransform has to exist first: FitToScreen returns without doing anything when there
    // is none.
    gameObject()->MakeRect();
    if (isRootCanvas()) FitToScreen({Screen::width(), Screen::height()});
    SyncWorldRenderer();
}

void Canvas::OnEnable() {
    SyncWorldRenderer();
}

void Canvas::OnDisable() {
    SyncWorldRenderer();
}

void Canvas::LateUpdate() {
    SyncWorldRenderer();
    // Once a frame for all canvases.
    static const Scene* lastScene = nullptr;
    // Shared by all canvases: the first to arrive in a frame does the update and the others find
    // the frame number already recorded. The scene is compared as well, so a canvas of another
    // scene in the same frame triggers a new update.
    static long long lastFrame = -1;
    if (scene() != lastScene || Time::frameCount() != lastFrame) {
        lastScene = scene();
        lastFrame = Time::frameCount();
        ForceUpdateCanvases();
    }
}

void Canvas::SyncWorldRenderer() {
    if (!gameObject()) return;
    // A nested canvas that does not override sorting is drawn by the one above it, so a renderer
    // of its own would draw it twice.
    bool wanted = renderMode() == RenderMode::WorldSpace && isActiveAndEnabled() &&
                  (isRootCanvas() || _overrideSorting);
    if (!_worldRenderer) {
        // The renderer is added on first need, so a canvas that stays in overlay mode never gets
        // one. Once added, it is switched off rather than removed.
        if (!wanted) return;
        _worldRenderer = gameObject()->AddComponent<WorldCanvasRenderer>();
        _worldRenderer->_canvas = this;
    }
    WorldCanvasRenderer& r = *_worldRenderer;
    r.SortingPlace::SetSortingLayerID(sortingLayerID());
    r.SortingPlace::SetSortingOrder(sortingOrder());
    // This runs every frame from LateUpdate, so the switch is touched only when it differs.
    if (r.enabled() != wanted) r.SetEnabled(wanted);
}

void WorldCanvasRenderer::EmitQuads(DrawList& list) const {
    if (_canvas) _canvas->EmitCanvasQuads(list);
}

bool WorldCanvasRenderer::QuadsReach(std::optional<Rect>& world) const {
    world.reset();
    // Without a canvas EmitQuads appends nothing, so the reach is known and empty rather than
    // unknown.
    return !_canvas || _canvas->QuadsReach(world);
}

}  // namespace engine::ui
