/*
 * Draws one frame of a scene: DrawFrame runs the cameras, those with a target texture first, then
 * the screen overlays. Quads take one of two routes: PixelOps written straight into the target
 * surface, or SDL renderer calls for what those cannot do. Both routes share one drawing order, so
 * RunWrites must come before an SDL call and Flush before a direct write. Steady sprites, stacks,
 * groups, uploads and effect variants are cached with a last-use time, and Expire trims them at
 * the end of the frame, once no queued write points into them.
 */
#include "engine/backend/sdl/RenderPath.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderGroup.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenOverlay.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/graphics/Texture2D.h"

namespace engine::sdl {
namespace {

// Folds one word into a running hash. Xor followed by a multiplication by an odd number (modulo
// 2^64) is one-to-one, so two chains that differ in a single word still differ at the end. The
// order of the calls matters.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    return (h ^ v) * 1099511628211ull;
}
// Takes the float's bits, so the comparison is exact: 0.0 and -0.0 give different hashes, and the
// smallest change of a coordinate counts as a change.
std::uint64_t MixF(std::uint64_t h, float f) {
    return Mix(h, std::bit_cast<std::uint32_t>(f));
}

// A texture's pixels as of now, for a picture's signature.
std::uint64_t TextureKey(const Texture2D& texture) {
    return Mix(Mix(1469598103934665603ull, static_cast<std::uint32_t>(texture.GetInstanceID())),
               texture.version());
}

SDL_Color ToSdl(Color c) {
    return {Texture2D::ToByte(c.r), Texture2D::ToByte(c.g), Texture2D::ToByte(c.b), Texture2D::ToByte(c.a)};
}

// Copies bottom-first RGBA rows into a top-first buffer, as SDL textures hold them.
std::vector<std::uint8_t> TopDown(const Texture2D& t, const Rect* region = nullptr) {
    int x0 = region ? static_cast<int>(region->x) : 0, y0 = region ? static_cast<int>(region->y) : 0;
    int w = region ? static_cast<int>(region->width) : t.width();
    int h = region ? static_cast<int>(region->height) : t.height();
    std::vector<std::uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        auto row = t.Row(y0 + y).subspan(static_cast<size_t>(x0) * 4, static_cast<size_t>(w) * 4);
        // Row 0 of the region is its lowest and goes last in the buffer: with h = 3, rows 0, 1, 2
        // land at 2, 1, 0.
        std::memcpy(out.data() + static_cast<size_t>(h - 1 - y) * w * 4, row.data(), row.size());
    }
    return out;
}

// Makes an SDL texture from rows that already run top first. On failure it logs and returns null;
// Upload and Variant test the cached pointer, so they try again at the next use.
SDL_Texture* CreateStatic(SDL_Renderer* renderer, const std::vector<std::uint8_t>& topDown, int w, int h) {
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) {
        LogError(std::string("Could not make a texture of ") + std::to_string(w) + " x " + std::to_string(h) +
                 ": " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, topDown.data(), w * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

// std::lround's halves away from zero without its library call (it showed in the frame's profile), for
// the whole pixels of a quad. A point far off every screen is held at a billion pixels rather than
// wrapped by the conversion back onto the screen.
int RoundToPixel(float v) {
    double d = static_cast<double>(v);
    // NaN fails every comparison, so the negated test catches it together with the far negatives.
    // Written as d < -1e9 it would let NaN through to the cast, where the result is undefined.
    if (!(d > -1e9)) d = -1e9;  // NaN too
    if (d > 1e9) d = 1e9;
    // The cast cuts toward zero, so half is added away from zero first: 2.4 gives 2, 2.5 gives 3
    // and -2.5 gives -3.
    return static_cast<int>(d < 0 ? d - 0.5 : d + 0.5);
}

// Pixels of `rect` inside `clip`.
std::size_t CoveredPixels(const BlitRect& rect, const BlitRect& clip) {
    // The overlap is negative when the two lie apart, which the return turns into 0. A rect at 10,
    // 10 of 20 x 20 in a clip at 0, 0 of 15 x 100 overlaps by 5 x 20, so 100 pixels.
    const int w = std::min(rect.x + rect.w, clip.x + clip.w) - std::max(rect.x, clip.x);
    const int h = std::min(rect.y + rect.h, clip.y + clip.h) - std::max(rect.y, clip.y);
    return w > 0 && h > 0 ? static_cast<std::size_t>(w) * static_cast<std::size_t>(h) : 0;
}

// An empty overlap comes back as the zero rectangle, not one with negative sides, so callers can
// test the width alone.
BlitRect Intersect(const BlitRect& a, const BlitRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return x1 > x0 && y1 > y0 ? BlitRect{x0, y0, x1 - x0, y1 - y0} : BlitRect{};
}

// True when no pixel is partly see-through. Blending such pixels either replaces what is below or
// leaves it, which is what lets DrawGroup blend parts together first and put the result on screen
// later. Pixels here are ARGB words, alpha in the top byte.
bool BinaryAlpha(const BlitSource& source) {
    return std::all_of(source.pixels.begin(), source.pixels.end(), [](std::uint32_t p) {
        const std::uint32_t a = p >> 24;
        return a == 0 || a == 255;
    });
}

// Drops the least recently used entries of `cache` beyond `limit`, `release` taking each one's leavings.
template <class Cache, class Release>
void KeepNewest(Cache& cache, std::size_t limit, Release release) {
    if (cache.size() <= limit) return;
    std::vector<double> ages;
    ages.reserve(cache.size());
    for (const auto& entry : cache) ages.push_back(entry.second.lastUsed);
    // At least 1 here, because of the early return, so drop - 1 is a valid index below.
    const std::size_t drop = cache.size() - limit;
    std::nth_element(ages.begin(), ages.begin() + static_cast<std::ptrdiff_t>(drop - 1), ages.end());
    const double cut = ages[drop - 1];
    std::size_t dropped = 0;
    std::erase_if(cache, [&](auto& entry) {
        // Entries used in the same frame share one time, so more of them than `drop` can be at or
        // below the cut. The counter ends the erasing at exactly `drop`: with 100 entries of one
        // age and a limit of 90, ten go and not all.
        if (dropped >= drop || entry.second.lastUsed > cut) return false;
        release(entry.second);
        ++dropped;
        return true;
    });
}

// Equal within a thousandth of a pixel; used on projected corners, where arithmetic leaves tiny
// differences between corners that share an edge.
bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

// Marks a cache entry used now and gives its texture the source's sampling.
template <class Entry>
SDL_Texture* Touch(Entry& entry, const Texture2D& source, double now) {
    // A null texture passes through, for the caller to skip the quad. The sampling is set at each
    // use because the filter mode is part of no cache key.
    if (entry.texture) {
        SDL_SetTextureScaleMode(entry.texture, source.filterMode() == FilterMode::Point
                                                   ? SDL_ScaleModeNearest
                                                   : SDL_ScaleModeLinear);
    }
    entry.lastUsed = now;
    return entry.texture;
}

}  // namespace

// Maps a world point to target pixels with y running down, as SDL counts. There are three ways: a
// null camera takes the point as screen pixels already, an orthographic one uses terms copied in
// the constructor, and a perspective one asks the camera for each point. The copied terms hold for
// one DrawCamera call; a camera moved after that needs a new Projection.
struct RenderPath::Projection {
    const Camera* camera = nullptr;  // nullptr: screen-overlay pixels
    int targetHeight = 0;
    // An orthographic camera's terms, taken once a frame instead of for every corner; the arithmetic is
    // Camera::WorldToScreenPoint's, step for step, so the pixels are the same.
    bool flat = false;
    Vector3 eye;
    float halfW = 0, halfH = 0;
    Rect rect;

    Projection(const Camera* c, int height) : camera(c), targetHeight(height) {
        if (!camera || !camera->orthographic) return;
        flat = true;
        eye = camera->transform()->position();
        halfH = camera->orthographicSize;
        halfW = halfH * camera->aspect();
        rect = camera->pixelRect();
    }

    bool operator()(Vector3 p, SDL_FPoint& out) const {
        Vector3 s = p;
        if (flat) {
            const Vector3 d = p - eye;
            // An orthographic size of 0 also makes halfW 0; the point then goes to the middle of
            // the view instead of dividing by zero.
            const Vector3 viewport = halfH == 0
                                         ? Vector3{0.5f, 0.5f, d.z}
                                         : Vector3{0.5f + d.x / (2 * halfW), 0.5f + d.y / (2 * halfH), d.z};
            // With the eye at 0, 0, half sizes 10 x 5 and a rect of 800 x 400, the point 5, 2.5 is
            // at 0.75, 0.75 of the view, so at 600, 300; the flip below puts it at y = 100 of a
            // target 400 high.
            s = {rect.x + viewport.x * rect.width, rect.y + viewport.y * rect.height, viewport.z};
        } else if (camera) {
            s = camera->WorldToScreenPoint(p);
            // The one case that fails. Callers drop the whole quad when one corner is nearer than
            // the near plane; it is not cut at the plane.
            if (!camera->orthographic && s.z < camera->nearClipPlane) return false;
        }
        // The engine counts y up from the bottom edge, SDL down from the top.
        out = {s.x, static_cast<float>(targetHeight) - s.y};
        return true;
    }
};

// Must take in what tells two variants apart. DrawGroup also uses this value as a part's source
// key in a picture's signature, so a field left out here could leave an outdated picture on
// screen, not just slow the lookup.
std::size_t RenderPath::VariantHash::operator()(const VariantKey& k) const {
    std::uint64_t h = 1469598103934665603ull;
    h = Mix(h, static_cast<std::uint32_t>(k.textureId));
    h = Mix(h, k.version);
    // Two ints share one word. The cast to 32 unsigned bits comes first, since a negative value
    // widened directly would fill the other half with ones.
    h = Mix(h, static_cast<std::uint32_t>(k.x) |
                   (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.y)) << 32));
    h = Mix(h, static_cast<std::uint32_t>(k.width) |
                   (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.height)) << 32));
    h = Mix(h, k.effect.Hash());
    h = Mix(h, k.mask);
    return static_cast<std::size_t>(h);
}

// The renderer is borrowed: the destructor destroys textures made with it, so it has to outlive
// this object.
RenderPath::RenderPath(SDL_Renderer* renderer) : _renderer(renderer) {}

void RenderPath::SetPixelTarget(SDL_Surface* surface) {
    // A window's surface is often RGB888: the same layout with the alpha byte unused, and no colour the
    // blender makes depends on the target's alpha.
    const bool layout = surface && (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                                    surface->format->format == SDL_PIXELFORMAT_RGB888);
    // Direct blending reads and writes the pixel words without locking, so a surface that needs a
    // lock is refused. With null here the frame goes through SDL entirely.
    _pixelSurface = layout && !SDL_MUSTLOCK(surface) ? surface : nullptr;
}

// Carries out the clear that DrawCamera put off. Whatever draws first calls this before it queues
// its own op, passing the rectangle it will fully overwrite, or an empty one when the background
// may show through it. Later calls return at once, until a camera sets the flag again.
void RenderPath::SettleClear(BlitRect opaque) {
    if (!_pendingClear) return;
    _pendingClear = false;
    const BlitRect all = _clearArea;
    // The first drawing writes every pixel of `opaque` inside the clip: clear around it only.
    const BlitRect kept = Intersect(Intersect(opaque, _clip), all);
    // The area was cut to the camera's clip when it was put off, so the op's clip can be the whole
    // target.
    auto fill = [this](BlitRect r) {
        if (r.w <= 0 || r.h <= 0) return;
        PixelOp op;
        op.kind = PixelOp::Kind::Fill;
        op.clip = {0, 0, _blitTarget.width, _blitTarget.height};
        op.dst = r;
        op.argb = _clearColour;
        Write(op);
        _clearedPixels += static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h);
    };
    if (kept.w <= 0) return fill(all);
    // Four strips around the kept part: full-width ones above and below, then left and right at
    // its height. For an area of 100 x 50 and a kept part at 20, 10 of 30 x 20 they hold 1000,
    // 2000, 400 and 1000 pixels, which is 5000 less the 600 kept. Strips without size are dropped
    // by `fill`.
    fill({all.x, all.y, all.w, kept.y - all.y});
    fill({all.x, kept.y + kept.h, all.w, all.y + all.h - (kept.y + kept.h)});
    fill({all.x, kept.y, kept.x - all.x, kept.h});
    fill({kept.x + kept.w, kept.y, all.x + all.w - (kept.x + kept.w), kept.h});
}

// Runs an op at once when banding is off, else queues it for RunWrites. A queued op holds pointers
// to its source pixels and skip list, so what they point to must stay in place and unchanged until
// RunWrites is done.
void RenderPath::Write(PixelOp op) {
    // The target rows the op can touch: the overlap of quad, clip and surface. An op with no such
    // row is not queued.
    op.top = std::max({op.dst.y, op.clip.y, 0});
    op.bottom = std::min({op.dst.y + op.dst.h, op.clip.y + op.clip.h, _blitTarget.height});
    if (bandRows <= 0) {
        _directPixels += RunWrite(op, op.clip);
        return;
    }
    if (op.top < op.bottom) _writes.push_back(op);
}

// Runs the queued ops band by band: the rows of one band receive their ops in queue order before
// the next band starts. Rows do not depend on each other, so the result is that of running the ops
// whole, one after another.
void RenderPath::RunWrites() {
    if (_writes.empty()) return;
    // What SDL still has batched was issued before these ops and must reach the surface first.
    Flush();
    int top = _blitTarget.height, bottom = 0;
    for (const PixelOp& op : _writes) {
        top = std::min(top, op.top);
        bottom = std::max(bottom, op.bottom);
    }
    // Bands start at multiples of bandRows: with 32 rows a band and a topmost row of 70, the first
    // band is 64 to 95. `top` is not negative, since Write clamps it to 0.
    for (int b0 = top - top % bandRows; b0 < bottom; b0 += bandRows) {
        const int b1 = b0 + bandRows;
        for (const PixelOp& op : _writes) {
            if (op.bottom <= b0 || op.top >= b1) continue;
            // Every blitter samples by the row's place in the whole quad, so a quad cut across its rows
            // writes each of them as it would whole.
            const int y0 = std::max(op.clip.y, b0), y1 = std::min(op.clip.y + op.clip.h, b1);
            // The op keeps its full destination and just the clip is cut to the band. Cutting the
            // destination would change which source row each target row samples.
            _directPixels += RunWrite(op, {op.clip.x, y0, op.clip.w, y1 - y0});
        }
    }
    // Cleared after the loops, which is also the moment the pointers in the ops stop mattering.
    _writes.clear();
}

// Performs one op within `clip`, which is the op's own clip or one band of it, and returns the
// pixel count its blitter reports.
std::size_t RenderPath::RunWrite(const PixelOp& op, BlitRect clip) {
    switch (op.kind) {
        case PixelOp::Kind::Fill:
            FillRect(_blitTarget, Intersect(op.dst, clip), op.argb);
            // Clears are counted in SettleClear, so they add nothing to the direct pixels.
            return 0;
        case PixelOp::Kind::Blend:
            return BlendQuad(_blitTarget, clip, *op.source, op.src, op.dst, op.flipX, op.flipY, op.modulate);
        case PixelOp::Kind::Prepared:
            return BlendPrepared(_blitTarget, clip, *op.source, op.dst, op.premultiplied);
        case PixelOp::Kind::Colour:
            return BlendFill(_blitTarget, clip, op.dst, op.modulate);
        case PixelOp::Kind::Copy:
            return CopyDown(_blitTarget, clip, *op.source, op.x0, op.src, op.dst, op.flipY, *op.skip);
    }
    return 0;
}

// SDL batches its drawing. Commands left waiting while pixels are written directly would land
// later, on top of what should cover them. `_queued` saves the call when no SDL drawing has
// happened since the last flush.
void RenderPath::Flush() {
    if (!_queued) return;
    SDL_RenderFlush(_renderer);
    _queued = false;
}

RenderPath::~RenderPath() {
    for (auto& [id, t] : _textures) SDL_DestroyTexture(t.texture);
    for (auto& [key, v] : _variants) SDL_DestroyTexture(v.texture);
    for (auto& [id, t] : _targets) SDL_DestroyTexture(t.texture);
    for (auto& [id, g] : _groups) {
        // A picture that was just drawn directly has no SDL texture.
        if (g.texture) SDL_DestroyTexture(g.texture);
    }
}

// Call it once a frame with a time that does not go back, as the caches age by it. The steps
// depend on each other: overlay panels are gathered before the cameras draw, queued ops run before
// the lists they point to are cleared, and Expire comes last because it frees what those ops read.
void RenderPath::DrawFrame(const Scene& scene, double now) {
    _now = now;
    // The frame number tells PlanKept that a plan was made in this frame, and BlendPlanned that a
    // quad returned in a later one.
    ++_frame;
    _direct = _pixelSurface && directBlending;
    _directQuads = 0;
    _directPixels = 0;
    _blendedPixels = 0;
    _groupsDrawn = 0;
    _groupPixels = 0;
    _groupSeenPixels = 0;
    _culledRenderers = 0;
    _clearedPixels = 0;
    if (_direct) {
        // The pitch is in bytes and the blitters step in pixels; it can be more than the width.
        _blitTarget = {static_cast<std::uint32_t*>(_pixelSurface->pixels), _pixelSurface->pitch / 4,
                       _pixelSurface->w, _pixelSurface->h};
        _clip = {0, 0, _pixelSurface->w, _pixelSurface->h};
        // Flush does nothing unless this is set.
        _queued = true;  // whatever came before this frame
        Flush();
    }
    const std::vector<DrawItem>& items = SortedRendererList(scene);
    // Lists the scene keeps, never a search of it: this runs every frame.
    std::vector<SpriteMask*> masks;
    scene.ForEachListed<SpriteMask>([&masks](SpriteMask* m) {
        if (m->isActiveAndEnabled()) masks.push_back(m);
    });
    std::vector<ScreenOverlay*> overlays;
    scene.ForEachListed<ScreenOverlay>([&overlays](ScreenOverlay* o) {
        if (o->isActiveAndEnabled()) overlays.push_back(o);
    });
    // Creation order settles ties of layer and order, so overlays on a par do not swap places
    // between frames.
    std::sort(overlays.begin(), overlays.end(), [](const ScreenOverlay* a, const ScreenOverlay* b) {
        return std::tuple(a->sortingLayerID(), a->sortingOrder(), a->creationSequence()) <
               std::tuple(b->sortingLayerID(), b->sortingOrder(), b->creationSequence());
    });
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    // Overlay quads come in screen pixels, so this projection does no more than turn y over.
    Projection screen{nullptr, h};
    // Rectangles that an opaque overlay panel will cover entirely. A stack's Copy op gets the list
    // as its skip, since whatever it wrote there would be painted over in this same frame.
    _occluders.clear();
    if (_direct) {
        // The overlays' quads are what they are whenever they are asked for (pictures are read when
        // drawn), so they are asked first and their opaque panels known before the world is drawn.
        if (_overlayQuads.size() < overlays.size()) _overlayQuads.resize(overlays.size());
        const BlitRect all{0, 0, w, h};
        for (std::size_t i = 0; i < overlays.size(); ++i) {
            _overlayQuads[i].clear();
            overlays[i]->EmitScreenQuads(_overlayQuads[i], {w, h});
            for (const DrawQuad& quad : _overlayQuads[i]) {
                BlitRect rect;
                // Textured, translucent and turned quads may let the world show through, so they
                // hide nothing. FillPlace gives the same pixels FillDirect fills later, and a
                // rectangle even one pixel larger would leave a gap.
                if (quad.texture || Texture2D::ToColor32(quad.color).a != 255 ||
                    !FillPlace(quad, screen, rect))
                    continue;
                rect = Intersect(rect, all);
                // Small ones are not worth looking at for every row.
                if (rect.w * rect.h >= 4096) _occluders.push_back(rect);
            }
        }
        constexpr std::size_t kMostOccluders = 16;
        auto bigger = [](const BlitRect& a, const BlitRect& b) { return a.w * a.h > b.w * b.h; };
        // nth_element is enough to bring the largest to the front; their order among themselves is
        // set by the sort below.
        if (_occluders.size() > kMostOccluders) {
            std::nth_element(_occluders.begin(), _occluders.begin() + kMostOccluders, _occluders.end(),
                             bigger);
            _occluders.resize(kMostOccluders);
        }
        std::sort(_occluders.begin(), _occluders.end(),
                  [](const BlitRect& a, const BlitRect& b) { return a.x < b.x; });
    }
    auto cameras = Camera::AllCameras(scene);
    // Render-to-texture cameras first, so screen cameras show this frame's pictures.
    std::stable_partition(cameras.begin(), cameras.end(), [](const Camera* c) { return c->targetTexture; });
    for (const Camera* camera : cameras) DrawCamera(*camera, items, masks);

    // The last camera left its own clip behind; overlays draw over the whole target.
    if (_direct) _clip = {0, 0, w, h};
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        const ScreenOverlay* o = overlays[i];
        if (!_direct) {
            _scratch.clear();
            o->EmitScreenQuads(_scratch, {w, h});
        }
        // DrawQuads takes overlays the way it takes renderers, just without masks. In direct mode
        // the quads are those emitted earlier, the same ones the occluders came from.
        DrawQuads(_direct ? _overlayQuads[i] : _scratch, screen, o->sortingLayerID(), o->sortingOrder(),
                  SpriteMaskInteraction::None, masks);
    }
    // The frame's reader may look at the pixels as soon as this returns.
    if (_direct) {
        RunWrites();
        Flush();
    }
    // Copy ops point to this list, so it is emptied after RunWrites and not before.
    _occluders.clear();
    _direct = false;
    Expire();
}

// The SDL texture a camera with a target texture draws into, one per camera, made again when the
// size of its Texture2D changes. Null when SDL cannot make it; DrawCamera then skips the camera.
SDL_Texture* RenderPath::CameraTarget(const Camera& camera) {
    const Texture2D& t = *camera.targetTexture;
    TargetTexture& target = _targets[camera.creationSequence()];
    if (!target.texture || target.width != t.width() || target.height != t.height()) {
        if (target.texture) SDL_DestroyTexture(target.texture);
        target.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                           t.width(), t.height());
        target.width = t.width();
        target.height = t.height();
        if (!target.texture) LogError(std::string("Could not make a camera target: ") + SDL_GetError());
    }
    target.lastUsed = _now;
    return target.texture;
}

// Draws the items one camera sees, in list order. For each place in the list it tries the cheapest
// way first: a whole group as one picture, a stretched stack, several layers on one spot, a single
// kept sprite, and last the renderer's quads one by one. A way that declines has drawn nothing, so
// the next can start from the same item.
void RenderPath::DrawCamera(const Camera& camera, const std::vector<DrawItem>& items,
                            const std::vector<SpriteMask*>& masks) {
    SDL_Texture* target = nullptr;
    if (camera.targetTexture) {
        if (!IsAlive(camera.targetTexture.get()) || !(target = CameraTarget(camera))) return;
        // Writes meant for the surface run before SDL is pointed at another target.
        RunWrites();
        SDL_SetRenderTarget(_renderer, target);
    }
    // A camera's texture is SDL's; only the surface itself is written directly.
    const bool direct = _direct;
    if (target) _direct = false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    Rect r = camera.pixelRect();
    // The camera's rect counts from the bottom: on a target 600 high, a rect from y = 0 to 300 has
    // its top edge at 600 - 300 = 300.
    SDL_Rect clip{RoundToPixel(r.x), RoundToPixel(h - r.yMax()), RoundToPixel(r.width),
                  RoundToPixel(r.height)};
    SDL_RenderSetClipRect(_renderer, &clip);
    _clip = {clip.x, clip.y, clip.w, clip.h};
    // With other clear flags the camera draws over what the target already holds.
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        SDL_Color c = ToSdl(camera.backgroundColor);
        if (_direct) {
            // Left until the first thing drawn, which need not be cleared under where it is opaque.
            Flush();
            _pendingClear = true;
            _clearColour = SDL_MapRGBA(_pixelSurface->format, c.r, c.g, c.b, c.a);
            // Cut to the target here, so SettleClear can fill it without looking at bounds again.
            _clearArea = Intersect(_clip, {0, 0, _blitTarget.width, _blitTarget.height});
        } else {
            RunWrites();
            // Without blending, the colour replaces the pixels, alpha included, also where the
            // background is translucent.
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(_renderer, &clip);
            _queued = true;
        }
    }
    Projection projection{&camera, h};
    // What of the target this camera can write.
    const BlitRect area = Intersect(_clip, {0, 0, w, h});
    // A camera that sees every layer need not read each renderer's object: that read was most of this
    // loop's time.
    const bool culls = camera.cullingMask != ~0u;
    // Hashes what the projection works with: the eye, the half sizes, the rect and the target
    // height. A kept plan holds just under the view it was made with, so panning the camera plans
    // sprites again, while a still camera reuses them. 0 means nothing is kept, as for a
    // perspective camera or one that draws through SDL.
    std::uint64_t view = 0;
    if (_direct && projection.flat) {
        view = Mix(1469598103934665603ull, static_cast<std::uint64_t>(camera.creationSequence()));
        for (float f :
             {projection.eye.x, projection.eye.y, projection.eye.z, projection.halfW, projection.halfH,
              projection.rect.x, projection.rect.y, projection.rect.width, projection.rect.height})
            view = MixF(view, f);
        view = Mix(view, static_cast<std::uint32_t>(h));
    }
    std::vector<KeptQuad>* kept = nullptr;
    if (view) {
        KeptView& keptView = _kept[camera.creationSequence()];
        keptView.lastUsed = _now;
        kept = &keptView.quads;
        // Slots go by place in the list. When the list shifts, a slot meets another renderer,
        // which PlanKeptNow notices and fills it anew.
        kept->resize(items.size());
    }
    // Items before this one were found to need drawing one by one.
    std::size_t singlyUntil = 0;
    // The shortcuts take several items at once and set `index` to the last one they took, as the
    // loop adds one.
    for (std::size_t index = 0; index < items.size(); ++index) {
        const DrawItem& item = items[index];
        if (item.group && composeGroups && index >= singlyUntil) {
            std::size_t end = index + 1;
            while (end < items.size() && items[end].group == item.group) ++end;
            if (DrawGroup(camera, items, index, end, projection, culls, masks, kept, view)) {
                index = end - 1;
                continue;
            }
            // A group that could not be made one picture is not tried again from its second member
            // on.
            singlyUntil = end;
        }
        // A stack is blended over the clear colour, so it is possible just while nothing has been
        // drawn since the clear. The pending flag says exactly that.
        if (kept && _pendingClear && composeStacks && !item.group) {
            const std::size_t after = DrawStack(camera, items, index, *kept, projection, view, culls);
            if (after > index) {
                index = after - 1;
                continue;
            }
        }
        if (kept && composeGroups && !item.group) {
            const std::size_t after = DrawLayers(camera, items, index, *kept, projection, view, culls);
            if (after > index) {
                index = after - 1;
                continue;
            }
        }
        const Renderer& renderer = *item.renderer;
        // The & 31 keeps the shift inside the 32 bits of the mask.
        if (culls && !(camera.cullingMask & (1u << (renderer.gameObject()->layer & 31)))) continue;
        // Comes before OutOfView: for an unchanged sprite the kept plan costs less than asking for
        // its reach. Masked renderers are left to DrawQuads, which picks the masks that act on
        // them.
        if (kept && renderer.maskInteraction() == SpriteMaskInteraction::None &&
            DrawKept(renderer, (*kept)[index], projection, view))
            continue;
        if (OutOfView(renderer, projection, area)) {
            ++_culledRenderers;
            continue;
        }
        _scratch.clear();
        renderer.EmitQuads(_scratch);
        DrawQuads(_scratch, projection, item.layer, item.order, renderer.maskInteraction(), masks);
    }
    // When nothing was drawn the clear is still waiting. It has to run here, before the next
    // camera replaces the clear area and colour.
    SettleClear({});
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Turned back on for the cameras after one that drew into a texture.
    _direct = direct;
    if (target) {
        Texture2D& out = *camera.targetTexture;
        std::vector<std::uint8_t> pixels(static_cast<size_t>(out.width()) * out.height() * 4);
        // Reads the finished picture back into the camera's Texture2D, bottom row first. If the
        // read fails the texture keeps its former pixels and is not applied.
        if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(),
                                 out.width() * 4) == 0) {
            for (int y = 0; y < out.height(); ++y) {
                std::memcpy(out.Row(out.height() - 1 - y).data(),
                            pixels.data() + static_cast<size_t>(y) * out.width() * 4,
                            static_cast<size_t>(out.width()) * 4);
            }
            // The caches compare versions, so later cameras take the new pixels through this call.
            out.Apply();
        }
        SDL_SetRenderTarget(_renderer, nullptr);
    }
}

// Whether a renderer can be skipped without asking for its quads. In doubt the answer is false, as
// a wrong true would make a sprite vanish. A reach that is known but empty means there is nothing
// to draw.
bool RenderPath::OutOfView(const Renderer& renderer, const Projection& projection, BlitRect area) const {
    if (!cullByReach || !projection.flat) return false;
    std::optional<Rect> reach;
    if (!renderer.QuadsReach(reach)) return false;
    if (!reach) return true;
    // A flat camera maps x and y each on its own and in one direction, so the box's corners bound where
    // its quads land; every quad is drawn at whole pixels rounded from there, and the margin is more than
    // that rounding, so a box outside the area by it writes nothing inside.
    SDL_FPoint a{}, b{};
    projection({reach->x, reach->y, 0}, a);
    projection({reach->xMax(), reach->yMax(), 0}, b);
    constexpr float kMargin = 2;
    // Turning y over swaps which corner is upper, so the sides are sorted here. On an area from 0
    // to 800, a box ending at -1.5 is kept and one ending at -2.5 is dropped.
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const float top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    // Written so that a NaN anywhere keeps the renderer.
    return right < static_cast<float>(area.x) - kMargin ||
           left > static_cast<float>(area.x + area.w) + kMargin ||
           bottom < static_cast<float>(area.y) - kMargin ||
           top > static_cast<float>(area.y + area.h) + kMargin || area.w <= 0 || area.h <= 0;
}

// Draws one renderer's or overlay's quads in order. An untextured quad is a fill; a plain textured
// one is blended directly or uploaded and left to SDL; one with an effect or mask is first made
// into a variant texture. The direct routes return false for what they cannot do, such as a turned
// quad, and DrawOne takes over.
void RenderPath::DrawQuads(const DrawList& quads, const Projection& projection, int layer, std::int32_t order,
                           SpriteMaskInteraction interaction, const std::vector<SpriteMask*>& masks) {
    std::vector<const SpriteMask*> acting;
    std::uint64_t maskBase = 0;
    if (interaction != SpriteMaskInteraction::None) {
        // Starts from the interaction, so inside and outside give different keys even when no mask
        // acts on this layer and order.
        maskBase = Mix(1469598103934665603ull, static_cast<std::uint64_t>(interaction));
        for (const SpriteMask* m : masks) {
            if (m->Affects(layer, order)) {
                acting.push_back(m);
                maskBase = Mix(maskBase, m->Signature());
            }
        }
    }
    for (size_t i = 0; i < quads.size(); ++i) {
        const DrawQuad& quad = quads[i];
        if (!quad.texture) {
            if (_direct && FillDirect(quad, projection, quad.color)) continue;
            DrawOne(quad, projection, nullptr, {}, {}, quad.color);
            continue;
        }
        // A quad can outlast its texture; one whose texture is gone is skipped and the others are
        // still drawn.
        if (!IsAlive(quad.texture)) continue;
        // Splits the look in two: an effect that has to be worked into the pixels, and a colour
        // that is applied while drawing. A change of that colour alone therefore makes no new
        // variant.
        ResolvedEffect resolved = ResolveEffect(quad.material, quad.color);
        bool masked = interaction != SpriteMaskInteraction::None;
        if (resolved.effect.IsPlain() && !masked) {
            if (_direct && BlendDirect(quad, projection, resolved.modulate)) continue;
            if (SDL_Texture* tex = Upload(*quad.texture)) {
                DrawOne(quad, projection, tex, quad.source, {quad.texture->width(), quad.texture->height()},
                        resolved.modulate);
            }
            continue;
        }
        // An effect spans every quad of the renderer on this texture (a gradient runs across the whole
        // sliced sprite), so the variant covers their union.
        Rect u = quad.source;
        for (const DrawQuad& other : quads) {
            if (other.texture != quad.texture) continue;
            u = Rect::MinMax(std::min(u.x, other.source.x), std::min(u.y, other.source.y),
                             std::max(u.xMax(), other.source.xMax()),
                             std::max(u.yMax(), other.source.yMax()));
        }
        // Rounded outward, so partly used source pixels are included, then held to the texture:
        // 3.2 to 9.5 becomes 3 to 10.
        float x0 = std::clamp(std::floor(u.x), 0.0f, static_cast<float>(quad.texture->width()));
        float y0 = std::clamp(std::floor(u.y), 0.0f, static_cast<float>(quad.texture->height()));
        float x1 = std::clamp(std::ceil(u.xMax()), 0.0f, static_cast<float>(quad.texture->width()));
        float y1 = std::clamp(std::ceil(u.yMax()), 0.0f, static_cast<float>(quad.texture->height()));
        Rect region = Rect::MinMax(x0, y0, x1, y1);
        if (region.width < 1 || region.height < 1) continue;
        std::uint64_t maskKey = 0;
        if (masked) {
            // The mask is tested where this quad puts each pixel, so the key holds the quad's place.
            maskKey = maskBase;
            for (const Vector3& c : quad.corners) maskKey = MixF(MixF(MixF(maskKey, c.x), c.y), c.z);
            for (float f : {quad.source.x, quad.source.y, quad.source.width, quad.source.height}) {
                maskKey = MixF(maskKey, f);
            }
        }
        if (SDL_Texture* tex = Variant(quad, region, resolved.effect, maskKey, acting, interaction)) {
            // The variant holds just the region, so the source moves by the region's corner: a
            // source at x = 20 in a region from 16 starts at 4.
            Rect local{quad.source.x - region.x, quad.source.y - region.y, quad.source.width,
                       quad.source.height};
            DrawOne(quad, projection, tex, local,
                    {static_cast<int>(region.width), static_cast<int>(region.height)}, resolved.modulate);
        }
    }
}

// Draws one quad through SDL, the route that can do turned and smoothly scaled ones. `source`
// counts from the bottom left of a texture of `textureSize`; a null texture means a plain fill.
void RenderPath::DrawOne(const DrawQuad& quad, const Projection& projection, SDL_Texture* texture,
                         Rect source, Vector2Int textureSize, Color modulate) {
    // These two come before the SDL call, in this order: the clear may itself queue an op, and
    // queued ops were drawn earlier than this quad and belong under it.
    SettleClear({});
    RunWrites();
    _queued = true;
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) {
        if (!projection(quad.corners[static_cast<size_t>(i)], p[i])) return;
    }
    const SDL_Color colour = ToSdl(modulate);
    // Corners run bottom left, bottom right, top right, top left, going by the source they carry;
    // a flip or a turn moves them, not their order.
    const bool axisAligned =
        Near(p[0].y, p[1].y) && Near(p[2].y, p[3].y) && Near(p[0].x, p[3].x) && Near(p[1].x, p[2].x);
    if (axisAligned) {
        // Whole pixels keep pixel art sharp and make the result exact.
        int left = RoundToPixel(std::min(p[0].x, p[1].x));
        int right = RoundToPixel(std::max(p[0].x, p[1].x));
        int top = RoundToPixel(std::min(p[0].y, p[3].y));
        int bottom = RoundToPixel(std::max(p[0].y, p[3].y));
        // Both edges are rounded, not the width, so neighbours that share an edge meet without gap
        // or overlap: edges at 10.4 and 20.6 give 10 and 21, and the next quad starts at 21.
        SDL_Rect dst{left, top, right - left, bottom - top};
        // A quad thinner than a pixel can round to nothing and is then not drawn.
        if (dst.w <= 0 || dst.h <= 0) return;
        _blendedPixels += CoveredPixels({dst.x, dst.y, dst.w, dst.h}, _clip);
        if (!texture) {
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRect(_renderer, &dst);
            return;
        }
        int sx = RoundToPixel(source.x);
        int sw = RoundToPixel(source.xMax()) - sx;
        int sy = RoundToPixel(source.y);
        int sh = RoundToPixel(source.yMax()) - sy;
        if (sw <= 0 || sh <= 0) return;
        // SDL counts source rows from the top: in a texture 64 high, the lowest 16 rows start at
        // 64 - 16 = 48.
        SDL_Rect src{sx, textureSize.y - (sy + sh), sw, sh};
        int flip = SDL_FLIP_NONE;
        // Corner 1 left of corner 0 means mirrored sideways. Corner 0 is a bottom corner and
        // normally has the larger y on screen, so a smaller one means upside down.
        if (p[1].x < p[0].x) flip |= SDL_FLIP_HORIZONTAL;
        if (p[0].y < p[3].y) flip |= SDL_FLIP_VERTICAL;
        // The texture is shared through the cache and keeps the last colour it was given, so it is
        // set for each draw.
        SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(texture, colour.a);
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopy(_renderer, texture, &src, &dst);
        } else {
            SDL_RenderCopyEx(_renderer, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    SDL_Vertex v[4];
    // The guards give 0 for a texture without size, as for a plain fill, where the coordinates are
    // not used.
    const float u0 = textureSize.x ? source.x / textureSize.x : 0,
                u1 = textureSize.x ? source.xMax() / textureSize.x : 0;
    const float v0 = textureSize.y ? 1 - source.y / textureSize.y : 0,
                v1 = textureSize.y ? 1 - source.yMax() / textureSize.y : 0;
    // In the order of the corners; v was turned over above, so v0 belongs to the bottom edge.
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i) v[i] = {p[i], colour, uv[i]};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    if (texture) {
        // Here the colour travels in the vertices, so what an earlier straight copy left on the
        // texture is taken off.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(_renderer, texture, v, 4, indices, 6);
}

// Plans a quad against its whole texture; PlanQuad does the work and also serves variants, whose
// pixels are a cut-out with a size of its own.
bool RenderPath::PlanDirect(const DrawQuad& quad, const Projection& projection, DirectPlan& plan) const {
    const Texture2D& texture = *quad.texture;
    return PlanQuad(quad, quad.source, {texture.width(), texture.height()},
                    texture.filterMode() == FilterMode::Point, projection, plan);
}

// Works out where the direct blitter would put a quad. False means SDL must draw it. True means it
// is settled, and plan.draws then tells whether there is anything to draw, so callers have to look
// at both.
bool RenderPath::PlanQuad(const DrawQuad& quad, Rect source, Vector2Int size, bool point,
                          const Projection& projection, DirectPlan& plan) const {
    // Reset first, so the early returns of true leave a plan that draws nothing.
    plan = {};
    SDL_FPoint p[4];
    const std::array<Vector3, 4>& c = quad.corners;
    if (projection.flat && c[0].x == c[3].x && c[1].x == c[2].x && c[0].y == c[1].y && c[2].y == c[3].y) {
        // An unturned quad has two xs and two ys, and a flat camera maps each coordinate on its own:
        // two corners give all four, the same as mapping each.
        projection(c[0], p[0]);
        projection(c[2], p[2]);
        p[1] = {p[2].x, p[0].y};
        p[3] = {p[0].x, p[2].y};
    } else {
        for (int i = 0; i < 4; ++i) {
            if (!projection(c[static_cast<size_t>(i)], p[i])) return true;  // SDL would skip it too
        }
    }
    if (!(Near(p[0].y, p[1].y) && Near(p[2].y, p[3].y) && Near(p[0].x, p[3].x) && Near(p[1].x, p[2].x)))
        return false;
    // The same whole pixels as DrawOne picks, so both paths put a quad in the same place.
    const int left = RoundToPixel(std::min(p[0].x, p[1].x));
    const int right = RoundToPixel(std::max(p[0].x, p[1].x));
    const int top = RoundToPixel(std::min(p[0].y, p[3].y));
    const int bottom = RoundToPixel(std::max(p[0].y, p[3].y));
    const int sx = RoundToPixel(source.x);
    const int sw = RoundToPixel(source.xMax()) - sx;
    const int sy = RoundToPixel(source.y);
    const int sh = RoundToPixel(source.yMax()) - sy;
    const BlitRect dst{left, top, right - left, bottom - top};
    // Nothing left after rounding counts as settled; DrawOne would draw nothing either.
    if (dst.w <= 0 || dst.h <= 0 || sw <= 0 || sh <= 0) return true;
    // SDL smooths a scaled bilinear texture; leave that to it.
    if ((dst.w != sw || dst.h != sh) && !point) return false;
    const BlitRect src{sx, size.y - (sy + sh), sw, sh};
    // The blitter would read outside the pixels. Such a source, say 70 wide in a texture of 64, is
    // left to SDL.
    if (src.x < 0 || src.y < 0 || src.x + sw > size.x || src.y + sh > size.y) return false;
    plan = {src, dst, p[1].x < p[0].x, p[0].y < p[3].y, true};
    return true;
}

// Hashes the source version, the piece sampled, the size it is sampled to, the tint and the flags.
// The place on screen is not part of it, so a quad that just moves finds its samples again.
std::size_t RenderPath::PreparedHash::operator()(const PreparedKey& k) const {
    std::uint64_t h = Mix(1469598103934665603ull, static_cast<std::uint32_t>(k.textureId));
    h = Mix(h, k.version);
    h = Mix(h, static_cast<std::uint32_t>(k.src.x) |
                   (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.src.y)) << 32));
    h = Mix(h, static_cast<std::uint32_t>(k.src.w) |
                   (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.src.h)) << 32));
    h = Mix(h, static_cast<std::uint32_t>(k.w) |
                   (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.h)) << 32));
    // The tint fills the low 32 bits and the flags sit above it.
    h = Mix(h, k.modulate | (static_cast<std::uint64_t>(k.flags) << 32));
    return static_cast<std::size_t>(h);
}

// Queues a planned quad, from ready-made samples where those pay off. `steady` says the quad
// belongs to a kept renderer and is likely to come back, so it is sampled at its first drawing.
void RenderPath::BlendPlanned(const Texture2D& texture, const DirectPlan& plan, Color32 modulate,
                              bool steady) {
    if (!plan.draws) return;
    const BlitSource& pixels = Pixels(texture);
    Flush();
    // Before the quad's own op is queued, so the clear lands under it. A quad that replaces what
    // is below spares the clear its rectangle.
    SettleClear(QuadReplaces(pixels, plan.src, plan.dst, modulate) ? plan.dst : BlitRect{});
    ++_directQuads;
    const std::size_t covered = CoveredPixels(plan.dst, _clip);
    _blendedPixels += covered;
    // Sampled once, at most a few hundred of them; one-pixel panels are blended from their colour anyway.
    constexpr int kPreparedMost = 128 * 128;
    // A quad at its own size, or flipped just top to bottom, reads whole source rows as they are
    // and gains nothing from prepared samples.
    const bool resampled = plan.src.w != plan.dst.w || plan.src.h != plan.dst.h || plan.flipH;
    // Up to 16384 target pixels, so 128 x 128 or 256 x 64 still qualify.
    if (resampled && covered && plan.dst.w * plan.dst.h <= kPreparedMost &&
        pixels.width * pixels.height > 1) {
        // Part of the key, because the answer depends on the target as well and the two forms are
        // blended differently.
        const bool premultiplied = QuadPremultiplies(_blitTarget, plan.src, plan.dst, modulate);
        const PreparedKey key{
            texture.GetInstanceID(),
            texture.version(),
            plan.src,
            plan.dst.w,
            plan.dst.h,
            std::bit_cast<std::uint32_t>(modulate),
            static_cast<std::uint8_t>((plan.flipH ? 1 : 0) | (plan.flipV ? 2 : 0) | (premultiplied ? 4 : 0))};
        // Makes the entry even when nothing is sampled yet, as it has to remember the frame. A
        // canvas quad first seen in frame 7 is blended from its source; met again in frame 8, its
        // 7 differs and it is sampled. A second use within frame 7 does not count as a return.
        CachedPrepared& prepared = _prepared[key];
        prepared.lastUsed = _now;
        // A quad of no steady renderer (a canvas's: name tags, texts) is sampled once it came back in a
        // later frame the same, so a quad that changes size every frame is not sampled twice each time.
        if (!prepared.made && (steady || (prepared.seenFrame != 0 && prepared.seenFrame != _frame))) {
            PrepareQuad(pixels, plan.src, plan.dst.w, plan.dst.h, plan.flipH, plan.flipV, modulate,
                        premultiplied, prepared.source);
            prepared.made = true;
        }
        if (prepared.made) {
            PixelOp op;
            op.kind = PixelOp::Kind::Prepared;
            op.premultiplied = premultiplied;
            op.clip = _clip;
            op.dst = plan.dst;
            op.source = &prepared.source;
            Write(op);
            return;
        }
        prepared.seenFrame = _frame;
    }
    // The general case: the blitter samples the source while it blends.
    PixelOp op;
    op.kind = PixelOp::Kind::Blend;
    op.flipX = plan.flipH;
    op.flipY = plan.flipV;
    op.clip = _clip;
    op.src = plan.src;
    op.dst = plan.dst;
    op.source = &pixels;
    op.modulate = modulate;
    Write(op);
}

// The whole pixels an untextured quad fills. False means a turned quad, which needs SDL; true with
// an empty rect means nothing to fill.
bool RenderPath::FillPlace(const DrawQuad& quad, const Projection& projection, BlitRect& rect) {
    rect = {};
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) {
        if (!projection(quad.corners[static_cast<size_t>(i)], p[i])) return true;  // SDL would skip it too
    }
    if (!(Near(p[0].y, p[1].y) && Near(p[2].y, p[3].y) && Near(p[0].x, p[3].x) && Near(p[1].x, p[2].x)))
        return false;
    // The same whole pixels as DrawOne fills.
    const int left = RoundToPixel(std::min(p[0].x, p[1].x)), right = RoundToPixel(std::max(p[0].x, p[1].x));
    const int top = RoundToPixel(std::min(p[0].y, p[3].y)), bottom = RoundToPixel(std::max(p[0].y, p[3].y));
    if (right > left && bottom > top) rect = {left, top, right - left, bottom - top};
    return true;
}

// Queues an untextured quad as a colour op. False leaves it to DrawOne; an empty place counts as
// done.
bool RenderPath::FillDirect(const DrawQuad& quad, const Projection& projection, Color colour) {
    BlitRect rect;
    if (!FillPlace(quad, projection, rect)) return false;
    if (rect.w <= 0) return true;
    Flush();
    const Color32 fill = Texture2D::ToColor32(colour);
    // Just an opaque fill can stand in for the clear under it; through a translucent one the
    // background would be missing.
    SettleClear(fill.a == 255 ? rect : BlitRect{});
    PixelOp op;
    op.kind = PixelOp::Kind::Colour;
    op.clip = _clip;
    op.dst = rect;
    op.modulate = fill;
    Write(op);
    if (CoveredPixels(rect, Intersect(_clip, {0, 0, _blitTarget.width, _blitTarget.height}))) ++_directQuads;
    return true;
}

// Plans and queues in one step for quads of which nothing is kept. False hands the quad to SDL,
// with nothing drawn yet.
bool RenderPath::BlendDirect(const DrawQuad& quad, const Projection& projection, Color modulate) {
    DirectPlan plan;
    if (!PlanDirect(quad, projection, plan)) return false;
    BlendPlanned(*quad.texture, plan, Texture2D::ToColor32(modulate));
    return true;
}

// Draws a renderer from its kept slot. On false the caller goes on to the ordinary route, which
// asks the renderer for its quads.
bool RenderPath::DrawKept(const Renderer& renderer, KeptQuad& kept, const Projection& projection,
                          std::uint64_t view) {
    if (!PlanKept(renderer, kept, projection, view)) return false;
    BlendPlanned(*kept.texture, kept.plan, kept.modulate, true);
    return true;
}

bool RenderPath::PlanKept(const Renderer& renderer, KeptQuad& kept, const Projection& projection,
                          std::uint64_t view) {
    // Asked again in the same frame (a stack is looked for before a sprite is drawn alone): nothing moved.
    if (kept.plannedFrame == _frame && kept.plannedFor == &renderer) return kept.planned;
    const bool planned = PlanKeptNow(renderer, kept, projection, view);
    // Stored after the call, because PlanKeptNow may replace the whole slot. A refusal is
    // remembered as well.
    kept.plannedFrame = _frame;
    kept.plannedFor = &renderer;
    kept.planned = planned;
    return planned;
}

// Brings a slot up to date with the least work. If the key, view and transform stamp all match,
// the old plan stands. If just the stamp moved and the quad is movable, the corners are computed
// anew and planned. Otherwise the renderer is asked for its quads and the slot starts over.
bool RenderPath::PlanKeptNow(const Renderer& renderer, KeptQuad& kept, const Projection& projection,
                             std::uint64_t view) {
    Renderer::QuadsKey key;
    if (!renderer.QuadsKeyOf(key)) return false;
    const Transform& transform = *renderer.transform();
    const std::uint64_t stamp = transform.worldStamp();
    const bool same = kept.renderer == &renderer && kept.key == key && kept.view == view;
    if (same && kept.stamp != stamp && kept.movable) {
        // Only its map changed: the kept quad at the new corners, planned again.
        kept.stamp = stamp;
        kept.quad.corners = Renderer::QuadCorners(transform.localToWorld(), kept.local.local,
                                                  kept.local.flipX, kept.local.flipY);
        kept.blends = PlanDirect(kept.quad, projection, kept.plan);
    } else if (!same || kept.stamp != stamp) {
        // Key, stamp and view are stored before the checks below, so a renderer that is refused is
        // not asked for its quads again until one of them changes.
        kept = KeptQuad{};
        kept.renderer = &renderer;
        kept.key = key;
        kept.stamp = stamp;
        kept.view = view;
        _scratch.clear();
        renderer.EmitQuads(_scratch);
        // A slot holds a single quad, so a sliced or tiled sprite that emits several is refused,
        // as is one whose texture is gone.
        if (_scratch.size() != 1 || !IsAlive(_scratch[0].texture)) return false;
        const DrawQuad& quad = _scratch[0];
        const ResolvedEffect resolved = ResolveEffect(quad.material, quad.color);
        // An effect needs a variant, which the ordinary route makes.
        if (!resolved.effect.IsPlain()) return false;
        kept.quad = quad;
        kept.texture = quad.texture;
        kept.modulate = Texture2D::ToColor32(resolved.modulate);
        kept.movable = renderer.LocalQuadOf(kept.local);
        kept.blends = PlanDirect(quad, projection, kept.plan);
    }
    return kept.blends;
}

// Walks on from `begin` and hands `take` each kept quad that draws, until `take` returns false.
// Items this camera does not see, or that draw nothing, are stepped over. A group, a masked
// renderer or one that cannot be planned ends the walk: what follows it must not be drawn before
// it.
template <class Take>
void RenderPath::ScanKept(const Camera& camera, const std::vector<DrawItem>& items, std::size_t begin,
                          std::vector<KeptQuad>& kept, const Projection& projection, std::uint64_t view,
                          bool culls, Take&& take) {
    for (std::size_t index = begin; index < items.size(); ++index) {
        const DrawItem& item = items[index];
        if (item.group) return;
        const Renderer& renderer = *item.renderer;
        if (culls && !(camera.cullingMask & (1u << (renderer.gameObject()->layer & 31)))) continue;
        if (renderer.maskInteraction() != SpriteMaskInteraction::None) return;
        KeptQuad& quad = kept[index];
        if (!PlanKept(renderer, quad, projection, view)) return;
        if (!quad.plan.draws) continue;
        if (!take(index, quad)) return;
    }
}

// Draws a run of pictures stretched over the same place, such as layers of a backdrop, as one
// opaque copy. Returns the index after the last item taken, or `begin` when it declines, in which
// case nothing has been drawn. Plans are pointed to inside `kept`, which is not resized meanwhile.
std::size_t RenderPath::DrawStack(const Camera& camera, const std::vector<DrawItem>& items, std::size_t begin,
                                  std::vector<KeptQuad>& kept, const Projection& projection,
                                  std::uint64_t view, bool culls) {
    _stackParts.clear();
    const DirectPlan* place = nullptr;
    std::size_t after = begin;
    ScanKept(
        camera, items, begin, kept, projection, view, culls, [&](std::size_t index, const KeptQuad& quad) {
            const DirectPlan& plan = quad.plan;
            // Source sizes, place and flips must agree, so that one target pixel reads the same
            // spot in each picture. Where the piece lies in its texture may differ.
            if (place &&
                (plan.src.w != place->src.w || plan.src.h != place->src.h || plan.dst.x != place->dst.x ||
                 plan.dst.y != place->dst.y || plan.dst.w != place->dst.w || plan.dst.h != place->dst.h ||
                 plan.flipH != place->flipH || plan.flipV != place->flipV))
                return false;
            place = &plan;
            _stackParts.push_back({quad.texture, plan.src, quad.modulate});
            after = index + 1;
            return true;
        });
    if (!place) return begin;
    const BlitRect src{0, 0, place->src.w, place->src.h}, dst = place->dst;
    // Worth it only where the pictures are stretched well past their own size; and the blender's rounding
    // is the same at one pixel per pixel only for a quad that crosses the target's edge (SoftBlit.cpp).
    const bool inside =
        dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= _blitTarget.width && dst.y + dst.h <= _blitTarget.height;
    const std::size_t covered = CoveredPixels(dst, _clip);
    // For pictures of 64 x 64, 4096 pixels, at least 16384 pixels must be covered. A quad that
    // exactly fills the target counts as inside and is declined. A quad wholly out of the clip
    // covers 0 and ends here too, so the columns computed below are not empty.
    if (inside || src.w * src.h < 2 || covered < 4 * static_cast<std::size_t>(src.w) * src.h) return begin;
    // A single plain opaque picture too: its rows are sampled across once, not every frame.
    _stackSignature.clear();
    _stackSignature.push_back(_clearColour);
    _stackSignature.push_back((static_cast<std::uint64_t>(static_cast<std::uint32_t>(src.w)) << 32) |
                              static_cast<std::uint32_t>(src.h));
    // The screen place is left out, since the picture does not depend on it. A new texture
    // version, tint or clear colour does change it.
    for (const StackPart& part : _stackParts) {
        _stackSignature.push_back(static_cast<std::uint32_t>(part.texture->GetInstanceID()));
        _stackSignature.push_back(part.texture->version());
        _stackSignature.push_back((static_cast<std::uint64_t>(static_cast<std::uint32_t>(part.src.x)) << 32) |
                                  static_cast<std::uint32_t>(part.src.y));
        _stackSignature.push_back(std::bit_cast<std::uint32_t>(part.modulate));
    }
    StackPicture& picture = _stacks[static_cast<std::uint64_t>(camera.creationSequence())];
    picture.lastUsed = _now;
    BlitSource& pixels = picture.pixels;
    if (picture.signature != _stackSignature) {
        // Every target pixel of the stack samples the same source pixel of each picture, so blending them
        // one to one over the clear colour gives each its final colour; the result is copied, alpha and all.
        pixels.width = src.w;
        pixels.height = src.h;
        pixels.pixels.assign(static_cast<std::size_t>(src.w) * static_cast<std::size_t>(src.h), _clearColour);
        pixels.shown.clear();
        const BlitTarget canvas{pixels.pixels.data(), src.w, src.w, src.h};
        for (const StackPart& part : _stackParts) {
            // Blended unflipped and at its own size; the flips are applied when the finished
            // picture is sampled.
            BlendQuad(canvas, src, Pixels(*part.texture), part.src, src, false, false, part.modulate);
        }
        // The clear colour is already in the pixels, so they are copied as they are even where
        // their alpha is below 255.
        pixels.opaque = true;
        // The swap leaves the old signature's storage to be filled next time.
        picture.signature.swap(_stackSignature);
        picture.acrossMade = false;
    }
    // The stack crosses the target's edge untinted and its picture is opaque: BlendQuad would copy it.
    const int x0 = std::max({dst.x, _clip.x, 0}),
              x1 = std::min({dst.x + dst.w, _clip.x + _clip.w, _blitTarget.width});
    // `across` holds the picture's rows already sampled for the visible columns. With the quad at
    // x = -100 and the clip at 0 the offset is 100; a sideways move changes it and the rows are
    // sampled again, while a move up or down reuses them.
    if (!picture.acrossMade || picture.across.width != x1 - x0 || picture.acrossOffset != x0 - dst.x ||
        picture.acrossQuadWidth != dst.w || picture.acrossFlip != place->flipH) {
        SampleAcross(pixels, src, dst, place->flipH, x0, x1, picture.across);
        picture.acrossMade = true;
        picture.acrossOffset = x0 - dst.x;
        picture.acrossQuadWidth = dst.w;
        picture.acrossFlip = place->flipH;
    }
    Flush();
    // The copy leaves no background showing, so the whole place is spared the clear. Parts under
    // an occluder can go without either, as an opaque panel covers them before the frame ends.
    SettleClear(dst);
    ++_directQuads;
    _blendedPixels += covered;
    PixelOp op;
    op.kind = PixelOp::Kind::Copy;
    op.flipY = place->flipV;
    op.clip = _clip;
    op.src = src;
    op.dst = dst;
    op.source = &picture.across;
    op.x0 = x0;
    op.skip = &_occluders;
    Write(op);
    return after;
}

const BlitSource& RenderPath::Pixels(const Texture2D& texture) {
    return PixelsEntry(texture).source;
}

// Finds a texture's pixels in the blitter's form. A small table indexed by id modulo its size sits
// in front of the map; two ids that share a slot just push each other out and cost a lookup. Its
// pointers lead into the map, so Expire empties it when entries go.
RenderPath::CachedPixels& RenderPath::PixelsEntry(const Texture2D& texture) {
    const std::int32_t id = texture.GetInstanceID();
    PixelsSlot& slot = _pixelSlots[static_cast<std::uint32_t>(id) % _pixelSlots.size()];
    if (!slot.entry || slot.id != id) {
        slot.entry = &_pixels[id];
        slot.id = id;
    }
    CachedPixels& cached = *slot.entry;
    // A copy taken at Apply, as an upload is: pixels changed since show from the next Apply on.
    if (!cached.made || cached.version != texture.version()) {
        ToBlitSource(texture.GetRawTextureData().data(), texture.width(), texture.height(), cached.source);
        cached.version = texture.version();
        cached.made = true;
    }
    cached.lastUsed = _now;
    return cached;
}

// Gives SDL's copy of a texture. There is one entry per texture, so a new version overwrites the
// old one, unlike Variant, whose key holds the version.
SDL_Texture* RenderPath::Upload(const Texture2D& texture) {
    CachedTexture& cached = _textures[texture.GetInstanceID()];
    if (!cached.texture || cached.version != texture.version()) {
        int w = 0, h = 0;
        // Stays 0 x 0 without a texture, which leads to a new one being made.
        if (cached.texture) SDL_QueryTexture(cached.texture, nullptr, nullptr, &w, &h);
        if (cached.texture && w == texture.width() && h == texture.height()) {
            // Changing pictures (texts, fills) keep their size: fill the texture there is.
            SDL_UpdateTexture(cached.texture, nullptr, TopDown(texture).data(), w * 4);
        } else {
            if (cached.texture) SDL_DestroyTexture(cached.texture);
            cached.texture = CreateStatic(_renderer, TopDown(texture), texture.width(), texture.height());
        }
        cached.version = texture.version();
    }
    return Touch(cached, texture, _now);
}

// Gives the texture for a region with its effect and mask worked in, made at the first use of its
// key. Changed pixels or a moved masked quad give a new key; the entry of the old one stays until
// Expire removes it.
SDL_Texture* RenderPath::Variant(const DrawQuad& quad, const Rect& region, const Effect& effect,
                                 std::uint64_t maskKey, const std::vector<const SpriteMask*>& masks,
                                 SpriteMaskInteraction interaction) {
    const Texture2D& source = *quad.texture;
    VariantKey key{source.GetInstanceID(),
                   source.version(),
                   static_cast<int>(region.x),
                   static_cast<int>(region.y),
                   static_cast<int>(region.width),
                   static_cast<int>(region.height),
                   effect,
                   maskKey};
    CachedVariant& cached = _variants[key];
    if (!cached.texture) {
        Texture2D out(key.width, key.height);
        MakeVariant(quad, region, effect, masks, interaction, out);
        cached.texture = CreateStatic(_renderer, TopDown(out), key.width, key.height);
    }
    return Touch(cached, source, _now);
}

void RenderPath::MakeVariant(const DrawQuad& quad, const Rect& region, const Effect& effect,
                             const std::vector<const SpriteMask*>& masks, SpriteMaskInteraction interaction,
                             Texture2D& out) const {
    // Left empty when no mask is involved, so ComposeVariant gets no test.
    PixelTest keep;
    if (interaction != SpriteMaskInteraction::None) {
        // Where this quad puts the centre of each source pixel, tested against the masks.
        const Vector3 origin = quad.corners[0];
        // The quad's bottom and left edges as vectors, so that a turned or skewed quad is tested
        // where it really lies.
        const Vector3 ax = quad.corners[1] - origin, ay = quad.corners[3] - origin;
        const Rect src = quad.source;
        const bool inside = interaction == SpriteMaskInteraction::VisibleInsideMask;
        keep = [=, &masks](int x, int y) {
            // The + 0.5 takes the pixel's centre: for a source 4 wide from 0, pixel 1 is at 1.5 /
            // 4 = 0.375 along the bottom edge. A source without width maps to the edge instead of
            // dividing by 0.
            float u = src.width != 0 ? (x + 0.5f - src.x) / src.width : 0;
            float v = src.height != 0 ? (y + 0.5f - src.y) / src.height : 0;
            Vector3 world = origin + ax * u + ay * v;
            bool covered = std::any_of(masks.begin(), masks.end(),
                                       [&](const SpriteMask* m) { return m->Covers(world); });
            // With no acting mask nothing is covered: a sprite visible inside masks vanishes and
            // one visible outside shows whole.
            return covered == inside;
        };
    }
    ComposeVariant(*quad.texture, region, effect, out, keep);
}

// Gathers the parts of one render group and has DrawParts show them as a single picture. That
// equals drawing them in turn just when each pixel is either solid or clear, so a part with a
// translucent tint or partial alpha makes it return false. It returns before anything is drawn,
// and DrawCamera then draws the members one by one.
bool RenderPath::DrawGroup(const Camera& camera, const std::vector<DrawItem>& items, std::size_t begin,
                           std::size_t end, const Projection& projection, bool culls,
                           const std::vector<SpriteMask*>& masks, std::vector<KeptQuad>* kept,
                           std::uint64_t view) {
    _groupParts.clear();
    std::vector<const SpriteMask*> acting;
    for (std::size_t index = begin; index < end; ++index) {
        const DrawItem& item = items[index];
        const Renderer& renderer = *item.renderer;
        if (culls && !(camera.cullingMask & (1u << (renderer.gameObject()->layer & 31)))) continue;
        const SpriteMaskInteraction interaction = renderer.maskInteraction();
        acting.clear();
        std::uint64_t maskBase = 0;
        if (interaction != SpriteMaskInteraction::None) {
            maskBase = Mix(1469598103934665603ull, static_cast<std::uint64_t>(interaction));
            for (const SpriteMask* m : masks) {
                if (m->Affects(item.layer, item.order)) {
                    acting.push_back(m);
                    maskBase = Mix(maskBase, m->Signature());
                }
            }
        }
        if (kept && interaction == SpriteMaskInteraction::None) {
            // A steady sprite's part comes from what was kept of it, without asking it for its quads.
            KeptQuad& part = (*kept)[index];
            if (PlanKept(renderer, part, projection, view)) {
                // A part that is entirely see-through adds nothing, so it is left out and does not
                // spoil the group.
                if (part.modulate.a == 0) continue;
                if (part.modulate.a != 255 || !KeptWholeAlpha(part)) return false;
                if (part.plan.draws)
                    _groupParts.push_back(
                        {part.texture, nullptr, part.plan, part.modulate, TextureKey(*part.texture)});
                continue;
            }
        }
        // Not `_scratch`, which PlanKeptNow fills while this loop runs.
        _groupQuads.clear();
        renderer.EmitQuads(_groupQuads);
        for (const DrawQuad& quad : _groupQuads) {
            // An untextured quad has no pixels to blend into the picture, so the whole group is
            // declined.
            if (!quad.texture) return false;
            if (!IsAlive(quad.texture)) continue;
            const ResolvedEffect resolved = ResolveEffect(quad.material, quad.color);
            const Color32 modulate = Texture2D::ToColor32(resolved.modulate);
            if (modulate.a == 0) continue;
            if (modulate.a != 255) return false;
            GroupPart part{};
            part.modulate = modulate;
            if (resolved.effect.IsPlain() && interaction == SpriteMaskInteraction::None) {
                const Texture2D& texture = *quad.texture;
                if (!WholeAlpha(texture) || !PlanDirect(quad, projection, part.plan)) return false;
                part.texture = &texture;
                part.sourceKey = TextureKey(texture);
            } else {
                // The variant DrawQuads would make of this quad: the union of the renderer's quads on this
                // texture, the effect, and the mask tested where the quad puts each pixel.
                Rect u = quad.source;
                for (const DrawQuad& other : _groupQuads) {
                    if (other.texture != quad.texture) continue;
                    u = Rect::MinMax(std::min(u.x, other.source.x), std::min(u.y, other.source.y),
                                     std::max(u.xMax(), other.source.xMax()),
                                     std::max(u.yMax(), other.source.yMax()));
                }
                const float tw = static_cast<float>(quad.texture->width()),
                            th = static_cast<float>(quad.texture->height());
                const Rect region = Rect::MinMax(
                    std::clamp(std::floor(u.x), 0.0f, tw), std::clamp(std::floor(u.y), 0.0f, th),
                    std::clamp(std::ceil(u.xMax()), 0.0f, tw), std::clamp(std::ceil(u.yMax()), 0.0f, th));
                if (region.width < 1 || region.height < 1) continue;
                std::uint64_t maskKey = 0;
                if (interaction != SpriteMaskInteraction::None) {
                    maskKey = maskBase;
                    for (const Vector3& c : quad.corners) maskKey = MixF(MixF(MixF(maskKey, c.x), c.y), c.z);
                    for (float f : {quad.source.x, quad.source.y, quad.source.width, quad.source.height})
                        maskKey = MixF(maskKey, f);
                }
                // The same key Variant would use, but these pixels live in a cache of their own in
                // the blitter's form, without an SDL texture.
                const VariantKey key{quad.texture->GetInstanceID(),
                                     quad.texture->version(),
                                     static_cast<int>(region.x),
                                     static_cast<int>(region.y),
                                     static_cast<int>(region.width),
                                     static_cast<int>(region.height),
                                     resolved.effect,
                                     maskKey};
                CachedVariantPixels& variant = _variantPixels[key];
                // Regions are at least 1 x 1 here, so empty pixels mean a new entry. The alpha
                // test is made once, together with the pixels.
                if (variant.source.pixels.empty()) {
                    Texture2D out(key.width, key.height);
                    MakeVariant(quad, region, resolved.effect, acting, interaction, out);
                    ToBlitSource(out.GetRawTextureData().data(), key.width, key.height, variant.source);
                    variant.binary = BinaryAlpha(variant.source);
                }
                variant.lastUsed = _now;
                const Rect local{quad.source.x - region.x, quad.source.y - region.y, quad.source.width,
                                 quad.source.height};
                if (!variant.binary ||
                    !PlanQuad(quad, local, {key.width, key.height},
                              quad.texture->filterMode() == FilterMode::Point, projection, part.plan))
                    return false;
                part.source = &variant.source;
                // The key covers the source version, region, effect and mask, so a change in one
                // of them makes the group's picture anew.
                part.sourceKey = VariantHash{}(key);
            }
            if (part.plan.draws) _groupParts.push_back(part);
        }
    }
    // The camera is part of the id because the same group can have another size or place in
    // another view; a shared entry would be made again for each camera in turn.
    const std::uint64_t id =
        Mix(Mix(1469598103934665603ull, static_cast<std::uint32_t>(items[begin].group->GetInstanceID())),
            camera.creationSequence());
    return DrawParts(id);
}

// Remembers the answer in the sprite's slot by texture version, so a steady sprite does not even
// look it up in the map of alphas.
bool RenderPath::KeptWholeAlpha(KeptQuad& kept) {
    const std::uint64_t version = kept.texture->version();
    if (!kept.alphaKnown || kept.alphaVersion != version) {
        kept.alphaBinary = WholeAlpha(*kept.texture);
        kept.alphaVersion = version;
        kept.alphaKnown = true;
    }
    return kept.alphaBinary;
}

bool RenderPath::WholeAlpha(const Texture2D& texture) {
    // Kept apart from the pixels: a steady picture never reads its parts' pixels.
    CachedAlpha& alpha = _alphas[texture.GetInstanceID()];
    if (!alpha.made || alpha.version != texture.version()) {
        const auto raw = texture.GetRawTextureData();
        alpha.binary = true;
        // Alpha is the fourth byte of each pixel, at 3, 7, 11 and so on. The loop ends at the
        // first partial value, so just a passing texture is read to its end.
        for (size_t i = 3; i < raw.size() && alpha.binary; i += 4)
            alpha.binary = raw[i] == 0 || raw[i] == 255;
        alpha.version = texture.version();
        alpha.made = true;
    }
    alpha.lastUsed = _now;
    return alpha.binary;
}

// Draws several sprites that lie on exactly the same pixels as one picture. Returns the index
// after the last one taken, or `begin` when fewer than two fit or DrawParts declines. A sprite
// that does not fit ends the run, and those before it are still drawn together.
std::size_t RenderPath::DrawLayers(const Camera& camera, const std::vector<DrawItem>& items,
                                   std::size_t begin, std::vector<KeptQuad>& kept,
                                   const Projection& projection, std::uint64_t view, bool culls) {
    _groupParts.clear();
    const DirectPlan* place = nullptr;
    KeptQuad* first = nullptr;
    std::size_t after = begin;
    ScanKept(camera, items, begin, kept, projection, view, culls, [&](std::size_t index, KeptQuad& quad) {
        const DirectPlan& plan = quad.plan;
        if (place && (plan.dst.x != place->dst.x || plan.dst.y != place->dst.y ||
                      plan.dst.w != place->dst.w || plan.dst.h != place->dst.h))
            return false;
        // A translucent sprite mixes with what is already on screen, which is not known to the
        // picture.
        if (quad.modulate.a != 255) return false;
        // Most sprites have nothing over them: the alphas are looked at only once a second one is there.
        if (place && _groupParts.size() == 1 && !KeptWholeAlpha(*first)) {
            _groupParts.clear();
            return false;
        }
        if (place && !KeptWholeAlpha(quad)) return false;
        place = &plan;
        if (!first) first = &quad;
        _groupParts.push_back({quad.texture, nullptr, plan, quad.modulate, TextureKey(*quad.texture)});
        after = index + 1;
        return true;
    });
    if (_groupParts.size() < 2) return begin;
    // The first sprite and the camera name the picture. The extra constant keeps these ids apart
    // from those DrawGroup makes, since both share one cache.
    const std::uint64_t id = Mix(Mix(Mix(1469598103934665603ull, 0x4C61796572ull),
                                     static_cast<std::uint32_t>(items[begin].renderer->GetInstanceID())),
                                 camera.creationSequence());
    return DrawParts(id) ? after : begin;
}

// Shows `_groupParts` as one picture, made again just when its signature changes. True means the
// parts are dealt with, also when nothing of them is visible. False comes before anything is
// drawn, so the caller can draw them singly.
bool RenderPath::DrawParts(std::uint64_t id) {
    if (_groupParts.empty()) return true;
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (const GroupPart& part : _groupParts) {
        left = std::min(left, part.plan.dst.x);
        top = std::min(top, part.plan.dst.y);
        right = std::max(right, part.plan.dst.x + part.plan.dst.w);
        bottom = std::max(bottom, part.plan.dst.y + part.plan.dst.h);
    }
    // A part the screen's edge cuts samples its source as an uncut one does (SDL scales the whole quad
    // first) and takes the alpha blitter untinted where inside it would take the generic one; for pixels of
    // whole alpha the two agree, so a cut picture shows what its cut parts would.
    const BlitRect shows = Intersect({left, top, right - left, bottom - top}, _clip);
    if (shows.w <= 0) return true;
    // Nor is a picture made far past what shows of it.
    const std::size_t area = static_cast<std::size_t>(right - left) * static_cast<std::size_t>(bottom - top);
    // Up to 65536 pixels, 256 x 256, the picture is made however little of it shows. Bounds of 512
    // x 512 with 512 x 100 visible are declined: 262144 is more than four times 51200.
    if (area > 65536 && area > 4 * static_cast<std::size_t>(shows.w) * static_cast<std::size_t>(shows.h))
        return false;
    _groupSignature.clear();
    // Places are taken relative to the bounds, so a group that moves as a whole keeps its picture;
    // one part shifting by a pixel against the others does not.
    for (const GroupPart& part : _groupParts) {
        const DirectPlan& p = part.plan;
        _groupSignature.push_back(part.sourceKey);
        _groupSignature.push_back((static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.src.x)) << 32) |
                                  static_cast<std::uint32_t>(p.src.y));
        _groupSignature.push_back((static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.src.w)) << 32) |
                                  static_cast<std::uint32_t>(p.src.h));
        _groupSignature.push_back(
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.dst.x - left)) << 32) |
            static_cast<std::uint32_t>(p.dst.y - top));
        _groupSignature.push_back((static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.dst.w)) << 32) |
                                  static_cast<std::uint32_t>(p.dst.h));
        // The 32 bits of the tint are moved up by two to leave room for the flips.
        _groupSignature.push_back(
            (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(part.modulate)) << 2) |
            (p.flipH ? 1u : 0u) | (p.flipV ? 2u : 0u));
    }
    GroupPicture& picture = _groups[id];
    picture.lastUsed = _now;
    if (picture.signature != _groupSignature) {
        // Made again: the quads blended into a clear picture of their bounds, as they would be on screen,
        // then cut to the pixels that show.
        const int w = right - left, h = bottom - top;
        thread_local std::vector<std::uint32_t> whole;
        // Zero is a fully clear pixel. The buffer keeps its storage between calls, so it has to be
        // wiped for each picture.
        whole.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
        const BlitTarget canvas{whole.data(), w, w, h};
        for (const GroupPart& part : _groupParts) {
            BlitRect dst = part.plan.dst;
            dst.x -= left;
            dst.y -= top;
            // The parts' pixels as the blitter keeps them: a character's picture is made again at each
            // step of its walk, and its parts need not be converted again each time.
            const BlitSource* source = part.texture ? &Pixels(*part.texture) : part.source;
            BlendQuad(canvas, {0, 0, w, h}, *source, part.plan.src, dst, part.plan.flipH, part.plan.flipV,
                      part.modulate);
        }
        // The bounds start inside out. If no pixel shows they stay so, and the sizes below come
        // out as 0.
        int x0 = w, y0 = h, x1 = 0, y1 = 0;
        for (int y = 0; y < h; ++y) {
            const std::uint32_t* row = whole.data() + static_cast<std::size_t>(y) * w;
            for (int x = 0; x < w; ++x) {
                if (!(row[x] >> 24)) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y);
                y1 = y + 1;
            }
        }
        BlitSource& out = picture.pixels;
        out.width = std::max(0, x1 - x0);
        out.height = std::max(0, y1 - y0);
        out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
        // Each row's clear margins too (a character is narrower at its head and feet than its bounds), so
        // drawing the picture never reads them.
        out.shown.resize(static_cast<std::size_t>(out.height));
        // Anding the pixels together keeps the top byte at 255 just when each alpha is 255; a
        // single clear pixel ends it.
        std::uint32_t all = 0xFF000000u;
        picture.seen = 0;
        for (int y = 0; y < out.height; ++y) {
            const std::uint32_t* row = whole.data() + static_cast<std::size_t>(y0 + y) * w + x0;
            std::copy(row, row + out.width, out.pixels.data() + static_cast<std::size_t>(y) * out.width);
            int from = out.width, to = 0;
            for (int x = 0; x < out.width; ++x) {
                all &= row[x];
                if (row[x] >> 24) {
                    from = std::min(from, x);
                    to = x + 1;
                    ++picture.seen;
                }
            }
            out.shown[static_cast<std::size_t>(y)] = from < to ? BlitSpan{from, to} : BlitSpan{};
        }
        out.opaque = (all & 0xFF000000u) == 0xFF000000u;
        // Comes after the pixels and spans are filled in, as it works from the finished picture.
        MeasureRuns(out);
        // Where the trimmed picture sits in the bounds: with bounds at 100 and 6 clear columns on
        // the left, it is drawn at 106.
        picture.offsetX = x0;
        picture.offsetY = y0;
        picture.signature.swap(_groupSignature);
        // Tells the SDL route below that its texture is out of date.
        ++picture.version;
        ++_groupPicturesMade;
    }
    ++_groupsDrawn;
    const BlitSource& pixels = picture.pixels;
    if (pixels.width <= 0 || pixels.height <= 0) return true;
    const BlitRect dst{left + picture.offsetX, top + picture.offsetY, pixels.width, pixels.height};
    if (_direct) {
        // `seen` counts the whole picture, so it is added just when the picture lies fully inside
        // the clip; otherwise the two totals would not match.
        if (const std::size_t covered = CoveredPixels(dst, _clip);
            covered == static_cast<std::size_t>(dst.w) * static_cast<std::size_t>(dst.h)) {
            _groupPixels += covered;
            _groupSeenPixels += picture.seen;
        }
        Flush();
        // The tints were blended in already, so the picture is drawn with plain white.
        SettleClear(QuadReplaces(pixels, {0, 0, pixels.width, pixels.height}, dst, {255, 255, 255, 255})
                        ? dst
                        : BlitRect{});
        ++_directQuads;
        _blendedPixels += CoveredPixels(dst, _clip);
        PixelOp op;
        op.kind = PixelOp::Kind::Blend;
        op.clip = _clip;
        op.src = {0, 0, pixels.width, pixels.height};
        op.dst = dst;
        op.source = &pixels;
        op.modulate = {255, 255, 255, 255};
        Write(op);
        return true;
    }
    if (!picture.texture || picture.uploaded != picture.version) {
        int tw = 0, th = 0;
        if (picture.texture) SDL_QueryTexture(picture.texture, nullptr, nullptr, &tw, &th);
        // SDL textures cannot change size, and trimming can give a new size with each new
        // signature.
        if (!picture.texture || tw != pixels.width || th != pixels.height) {
            if (picture.texture) SDL_DestroyTexture(picture.texture);
            picture.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                pixels.width, pixels.height);
            if (!picture.texture) {
                LogError(std::string("Could not make a group picture: ") + SDL_GetError());
                // Nothing has been drawn yet, so the caller falls back to single quads.
                return false;
            }
            SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeNearest);
        }
        SDL_UpdateTexture(picture.texture, nullptr, pixels.pixels.data(), pixels.width * 4);
        picture.uploaded = picture.version;
    }
    const SDL_Rect rect{dst.x, dst.y, dst.w, dst.h};
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, 255);
    RunWrites();
    SDL_RenderCopy(_renderer, picture.texture, nullptr, &rect);
    _queued = true;
    return true;
}

// Frees what has not been used for cacheLifetime and holds the caches to their size limits. The
// limits are applied in each frame, the ages just when a sweep is due. It must follow RunWrites,
// since queued ops point to entries that may go.
void RenderPath::Expire() {
    // Everything used this frame was used now, so nothing is older than the oldest use the last sweep
    // left: the caches are walked for their ages only once that one may have expired.
    _oldestUse = std::min(_oldestUse, _now);
    // With a lifetime of 10 and an oldest use at 100, nothing is walked at 105 and a sweep runs at
    // 111. If that entry was used again meanwhile, the sweep just finds the new oldest.
    const bool sweep = _now - _oldestUse > cacheLifetime;
    const auto expired = [this](const auto& entry) { return _now - entry.second.lastUsed > cacheLifetime; };
    const auto destroy = [](auto& entry) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    };
    // Compared at the end: this function adds no entries, so a changed size means some were
    // erased.
    const std::size_t pixels = _pixels.size();
    if (sweep) {
        const auto drop = [&](auto& cache) {
            std::erase_if(cache, [&](auto& entry) {
                if (!expired(entry)) return false;
                destroy(entry.second);
                return true;
            });
        };
        // These four hold SDL textures, which are destroyed before their entries go. The caches
        // swept further down own plain memory.
        drop(_textures);
        drop(_variants);
        drop(_targets);
        drop(_groups);
    }
    const auto nothing = [](auto&) {};
    KeepNewest(_textures, maxCachedTextures, destroy);
    KeepNewest(_pixels, maxCachedTextures, nothing);
    KeepNewest(_variants, maxCachedVariants, destroy);
    KeepNewest(_variantPixels, maxCachedVariants, nothing);
    KeepNewest(_prepared, maxCachedVariants, nothing);
    KeepNewest(_alphas, maxCachedTextures, nothing);
    KeepNewest(_groups, maxGroupPictures, destroy);
    if (sweep) {
        std::erase_if(_kept, expired);
        std::erase_if(_stacks, expired);
        std::erase_if(_prepared, expired);
        std::erase_if(_pixels, expired);
        std::erase_if(_variantPixels, expired);
        std::erase_if(_alphas, expired);
        // Starts at the present and is lowered by whatever is left, so empty caches put the next
        // sweep a full lifetime away.
        _oldestUse = _now;
        const auto oldest = [this](const auto& cache) {
            for (const auto& entry : cache) _oldestUse = std::min(_oldestUse, entry.second.lastUsed);
        };
        oldest(_textures);
        oldest(_variants);
        oldest(_targets);
        oldest(_groups);
        oldest(_kept);
        oldest(_stacks);
        oldest(_prepared);
        oldest(_pixels);
        oldest(_variantPixels);
        oldest(_alphas);
    }
    // The front's entries point into `_pixels`.
    if (_pixels.size() != pixels) _pixelSlots.fill({});
}

}  // namespace engine::sdl
