#pragma once
// The one drawing path, through an SDL_Renderer (a window's, or the software renderer of an off-screen
// surface). Each frame it draws the render-to-texture cameras, then the screen cameras by depth, each
// with the scene's active renderers in sorting order and the masks applied, then the screen overlays.
//
// What it cannot do: SDL has no shaders, so the four effects of Effects.h and the masks are CPU-prepared
// texture variants, cached by (texture, rectangle, effect, mask) and dropped when unused for a while;
// masks are resolved per texture pixel, not per screen pixel. Cameras are not rotated. Quads are drawn as
// two affine triangles, exact for quads that face the camera (all 2D content); render-to-texture results
// come back through the CPU into the camera's texture, a copy per frame.
//
// Given the surface its renderer draws into (the off-screen target), the path blends the common quads
// (axis-aligned, plain or tinted, one to one or nearest-neighbour, and the interface's plain colour fills)
// into the surface's pixels itself (SoftBlit.h) and keeps SDL for the rest, flushing SDL's queue before it
// writes so draw order holds.
//
// The renderers of a RenderGroup that sort next to each other are blended into one picture of the
// group's own, cropped to what shows and made again only when one of their quads changed, and drawn as
// one quad, with the same pixels (RenderGroup.h says when it falls back to drawing them one by one).
//
// Every cache is bounded twice: by time (unused for `cacheLifetime`) and by count, the least recently
// used going first, so a crowded room cannot grow it without end.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/SoftBlit.h"
#include "engine/core/Math.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Effects.h"
#include "engine/graphics/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {
class Camera;
class Scene;
class SpriteMask;
class Texture2D;
}  // namespace engine

namespace engine::sdl {

class RenderPath {
public:
    // The renderer stays the caller's and must outlive this path.
    explicit RenderPath(SDL_Renderer* renderer);
    ~RenderPath();
    RenderPath(const RenderPath&) = delete;
    RenderPath& operator=(const RenderPath&) = delete;

    // Seconds an uploaded texture or an effect variant is kept after its last use; a tunable.
    double cacheLifetime = 3.0;
    // Most uploaded textures, effect variants and group pictures kept at once, each; tunables. A crowd of a
    // hundred players uses a few hundred of each in a frame.
    std::size_t maxCachedTextures = 1024;
    std::size_t maxCachedVariants = 512;
    std::size_t maxGroupPictures = 256;

    // Draws one frame into the renderer's current output. `now` is seconds on a steady clock; it only
    // ages the caches. Cameras size themselves by the screen (Screen) or their target texture.
    void DrawFrame(const Scene& scene, double now);

    // The surface `renderer` draws into, when it is a software renderer's (nullptr: draw through SDL
    // alone). Must outlive this path. Only a 32-bit ARGB (or RGB888) surface that needs no locking is
    // written directly.
    void SetPixelTarget(SDL_Surface* surface);
    // Draw the common quads through SDL anyway; for comparing the two paths.
    bool directBlending = true;
    // Draw a RenderGroup's renderers one by one anyway; for comparing the two.
    bool composeGroups = true;
    // Blend a stack of stretched quads one by one anyway (see DrawStack); for comparing the two.
    bool composeStacks = true;
    // Target rows written at a time. The frame's writes to the pixel target are kept in order and run
    // band by band, each one that touches a band clipped to it, so a band's pixels stay in the core's
    // cache through all of them instead of being fetched again for each; the pixels are the same. SDL's
    // own drawing ends a run: what is kept before it is written first. 0: each write at once.
    int bandRows = 64;
    // Pass over a renderer whose reach (Renderer::QuadsReach) an orthographic camera does not see, without
    // asking for its quads (the players' name tags out of view); off: ask every one, for comparing.
    bool cullByReach = true;

    std::size_t cachedTextureCount() const { return _textures.size() + _pixels.size(); }
    std::size_t cachedVariantCount() const { return _variants.size(); }
    std::size_t cachedGroupPictureCount() const { return _groups.size(); }
    // Quads the last frame blended into the pixel target itself.
    std::size_t directQuadCount() const { return _directQuads; }
    // Target pixels those quads covered (inside the clip and the target).
    std::size_t directPixelCount() const { return _directPixels; }
    // Target pixels the last frame's unturned quads covered, whoever blended them (turned ones not counted).
    std::size_t blendedPixelCount() const { return _blendedPixels; }
    // Pixels the last frame's camera clears wrote on the pixel target: a clear is left out under an opaque
    // first quad.
    std::size_t clearedPixelCount() const { return _clearedPixels; }
    // Groups the last frame drew as one picture, and pictures made since this path was made.
    std::size_t groupsDrawnCount() const { return _groupsDrawn; }
    std::size_t groupPicturesMade() const { return _groupPicturesMade; }
    // Of the last frame's group pictures that showed whole: the target pixels they covered, and those their
    // seen pixels (any alpha above 0) took; the two compare what is blended with what must be.
    std::size_t groupPixelCount() const { return _groupPixels; }
    std::size_t groupSeenPixelCount() const { return _groupSeenPixels; }
    // Renderers the last frame passed over by their reach, over every camera.
    std::size_t culledRendererCount() const { return _culledRenderers; }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        double lastUsed = 0;
    };
    struct VariantKey {
        std::int32_t textureId;
        std::uint64_t version;
        int x, y, width, height;
        Effect effect;
        std::uint64_t mask;
        bool operator==(const VariantKey&) const = default;
    };
    struct VariantHash {
        std::size_t operator()(const VariantKey& k) const;
    };
    struct CachedVariant {
        SDL_Texture* texture = nullptr;
        double lastUsed = 0;
    };
    // Maps a world (or screen-overlay) point to SDL pixels of the target; false when it is behind the camera.
    struct Projection;

    void DrawCamera(const Camera& camera, const std::vector<DrawItem>& items,
                    const std::vector<SpriteMask*>& masks);
    // Whether a renderer's reach is known to fall wholly outside the camera's clip.
    bool OutOfView(const Renderer& renderer, const Projection& projection, BlitRect area) const;
    void DrawQuads(const DrawList& quads, const Projection& projection, int layer, std::int32_t order,
                   SpriteMaskInteraction interaction, const std::vector<SpriteMask*>& masks);
    void DrawOne(const DrawQuad& quad, const Projection& projection, SDL_Texture* texture, Rect source,
                 Vector2Int textureSize, Color modulate);
    SDL_Texture* Upload(const Texture2D& texture);
    SDL_Texture* Variant(const DrawQuad& quad, const Rect& region, const Effect& effect,
                         std::uint64_t maskKey, const std::vector<const SpriteMask*>& masks,
                         SpriteMaskInteraction interaction);
    SDL_Texture* CameraTarget(const Camera& camera);
    // The effect (and mask) variant of a quad's region, written into `out` (region-sized).
    void MakeVariant(const DrawQuad& quad, const Rect& region, const Effect& effect,
                     const std::vector<const SpriteMask*>& masks, SpriteMaskInteraction interaction,
                     Texture2D& out) const;
    // Draws items [begin, end), one group's, as its picture; false when it must be drawn one by one.
    struct KeptQuad;
    bool DrawGroup(const Camera& camera, const std::vector<DrawItem>& items, std::size_t begin,
                   std::size_t end, const Projection& projection, bool culls,
                   const std::vector<SpriteMask*>& masks, std::vector<KeptQuad>* kept, std::uint64_t view);
    // Blends `_groupParts` into the picture kept under `id` (made again only when they changed) and draws
    // it; false when it must be drawn one by one.
    bool DrawParts(std::uint64_t id);
    // Whether every alpha of `texture` is 0 or 255.
    bool WholeAlpha(const Texture2D& texture);
    // The same for a kept quad's texture, kept with it while its pixels stay.
    bool KeptWholeAlpha(KeptQuad& kept);
    // Where the blitter puts a plain quad in the pixel target.
    struct DirectPlan {
        BlitRect src, dst;
        bool flipH = false, flipV = false;
        bool draws = false;  // false: nothing of it shows
    };
    // False when the quad is not one the blitter can draw.
    bool PlanDirect(const DrawQuad& quad, const Projection& projection, DirectPlan& plan) const;
    // The same for `source` of a texture of `size` (variants are region-sized) with `point` sampling.
    bool PlanQuad(const DrawQuad& quad, Rect source, Vector2Int size, bool point,
                  const Projection& projection, DirectPlan& plan) const;
    // `steady`: the quad is likely drawn alike next frame, so a scaled one is worth sampling at once
    // (any other one is sampled once it is seen alike in a second frame).
    void BlendPlanned(const Texture2D& texture, const DirectPlan& plan, Color32 modulate,
                      bool steady = false);
    // Blends an untextured quad (a panel's colour) into the pixel target; false when it is turned.
    bool FillDirect(const DrawQuad& quad, const Projection& projection, Color colour);
    // Where FillDirect fills an untextured quad; false when it is turned, an empty rectangle when it
    // fills nothing.
    static bool FillPlace(const DrawQuad& quad, const Projection& projection, BlitRect& rect);
    // Blends a plain quad into the pixel target; false when it is not one the blitter can draw.
    bool BlendDirect(const DrawQuad& quad, const Projection& projection, Color modulate);
    // Draws a renderer whose quads it can keep (Renderer::QuadsKey) while they and the view stay put;
    // false when it must be drawn the usual way.
    bool DrawKept(const Renderer& renderer, KeptQuad& kept, const Projection& projection, std::uint64_t view);
    // Brings `kept` up to date; false when the renderer must be drawn the usual way.
    bool PlanKept(const Renderer& renderer, KeptQuad& kept, const Projection& projection, std::uint64_t view);
    bool PlanKeptNow(const Renderer& renderer, KeptQuad& kept, const Projection& projection,
                     std::uint64_t view);
    // The run of plain kept quads from `begin` that DrawStack and DrawLayers look at: culled items and
    // quads that draw nothing are passed over; a group, a masked renderer or a quad the direct path cannot
    // plan ends it, and so does `take(index, quad)` answering false.
    template <class Take>
    void ScanKept(const Camera& camera, const std::vector<DrawItem>& items, std::size_t begin,
                  std::vector<KeptQuad>& kept, const Projection& projection, std::uint64_t view, bool culls,
                  Take&& take);
    // The first drawing of a clearing camera, when it is a stack of quads stretched over the same place
    // (a room's backgrounds cross-fading, or one background alone): their blend over the clear colour is
    // made at the pictures' own size and stretched across, again only when one of them changed, and its
    // rows copied stretched down, with the same pixels. Returns the
    // item after the stack, or `begin` when it draws nothing.
    std::size_t DrawStack(const Camera& camera, const std::vector<DrawItem>& items, std::size_t begin,
                          std::vector<KeptQuad>& kept, const Projection& projection, std::uint64_t view,
                          bool culls);
    // Sprites of whole alpha that sort next to each other over the same place (a character's layers) are
    // drawn as a group's are, one picture of their blend made again only when one of them changed: the
    // same pixels, since a pixel of whole alpha replaces or keeps what is under it. Returns the item after
    // them, or `begin` when fewer than two are such.
    std::size_t DrawLayers(const Camera& camera, const std::vector<DrawItem>& items, std::size_t begin,
                           std::vector<KeptQuad>& kept, const Projection& projection, std::uint64_t view,
                           bool culls);
    const BlitSource& Pixels(const Texture2D& texture);
    // A write to the pixel target, kept until its band is drawn. What it reads stays put until the frame
    // ends: caches are only dropped by Expire, and a picture is made at most once a frame.
    struct PixelOp {
        enum class Kind : std::uint8_t { Fill, Blend, Prepared, Colour, Copy };
        Kind kind = Kind::Fill;
        bool flipX = false, flipY = false, premultiplied = false;
        BlitRect clip, src, dst;
        const BlitSource* source = nullptr;
        Color32 modulate;
        std::uint32_t argb = 0;
        int x0 = 0;
        const std::vector<BlitRect>* skip = nullptr;
        int top = 0, bottom = 0;  // the target rows it may write
    };
    // Keeps `op` (clipped to the target), or runs it when the frame is not banded.
    void Write(PixelOp op);
    // Writes what is kept, band by band; before SDL draws, and before the frame's pixels are read.
    void RunWrites();
    // Returns the pixels `op` covers inside `clip`, as its blitter counts them.
    std::size_t RunWrite(const PixelOp& op, BlitRect clip);
    // Runs what SDL has queued, before pixels are written behind its back.
    void Flush();
    // Writes a camera's waiting clear, before the first drawing of the camera; `opaque`, inside the clip,
    // is what that drawing replaces whole.
    void SettleClear(BlitRect opaque);
    void Expire();

    SDL_Renderer* _renderer;
    double _now = 0;
    // No cache entry was last used before this (Expire).
    double _oldestUse = 0;
    std::unordered_map<std::int32_t, CachedTexture> _textures;
    std::unordered_map<VariantKey, CachedVariant, VariantHash> _variants;
    struct TargetTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        double lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, TargetTexture> _targets;
    DrawList _scratch;
    // The frame's screen-overlay quads, emitted before the cameras draw when the frame goes to the pixel
    // target, and the biggest opaque fills among them, sorted by x: whatever is drawn under those is
    // replaced whole, so the background's copy leaves them out.
    std::vector<DrawList> _overlayQuads;
    std::vector<BlitRect> _occluders;
    // What each renderer of the screen camera's frame came to on the direct path, by drawing-order
    // place: a steady sprite costs a comparison and its blend.
    struct KeptQuad {
        const Renderer* renderer = nullptr;
        Renderer::QuadsKey key{};
        std::uint64_t stamp = 0, view = 0;
        bool blends = false;  // false: drawn the usual way
        const Texture2D* texture = nullptr;
        DirectPlan plan;
        Color32 modulate;
        // The quad as last planned, and its local rectangle when the renderer gives one: a sprite that
        // only moved is planned again from these, without asking it for its quads.
        DrawQuad quad;
        Renderer::LocalQuad local;
        bool movable = false;
        // What PlanKept said this frame, and for whom.
        std::uint64_t plannedFrame = 0;
        const Renderer* plannedFor = nullptr;
        bool planned = false;
        // WholeAlpha of the texture, as of its version.
        bool alphaKnown = false, alphaBinary = false;
        std::uint64_t alphaVersion = 0;
    };
    struct KeptView {
        std::vector<KeptQuad> quads;
        double lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, KeptView> _kept;

    struct CachedPixels {
        BlitSource source;
        std::uint64_t version = 0;
        double lastUsed = 0;
        bool made = false;
    };
    // Whether every alpha of a texture is 0 or 255, by texture: blending such pixels twice is blending them
    // once, so a group picture of them shows what its parts would.
    struct CachedAlpha {
        std::uint64_t version = 0;
        bool made = false;
        bool binary = false;
        double lastUsed = 0;
    };
    std::unordered_map<std::int32_t, CachedAlpha> _alphas;
    CachedPixels& PixelsEntry(const Texture2D& texture);
    // Effect variants as the blitter reads them, for group pictures.
    struct CachedVariantPixels {
        BlitSource source;
        bool binary = false;
        double lastUsed = 0;
    };
    std::unordered_map<VariantKey, CachedVariantPixels, VariantHash> _variantPixels;
    // A group's picture for one camera, by (group, camera).
    struct GroupPicture {
        std::vector<std::uint64_t> signature;  // what its quads were when it was made
        BlitSource pixels;                     // cropped to what shows
        int offsetX = 0, offsetY = 0;          // of the crop inside the quads' bounds
        std::size_t seen = 0;                  // pixels of any alpha above 0
        std::uint64_t version = 0;
        SDL_Texture* texture = nullptr;  // for SDL's renderer, made from `pixels`
        std::uint64_t uploaded = 0;
        double lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, GroupPicture> _groups;
    // Scratch of DrawGroup, kept for its capacity.
    struct GroupPart {
        const Texture2D* texture;  // a plain quad's, read when the picture is made
        const BlitSource* source;  // else its variant's
        DirectPlan plan;
        Color32 modulate;
        std::uint64_t sourceKey;
    };
    std::vector<GroupPart> _groupParts;
    // A camera's stack picture (DrawStack), by camera.
    struct StackPicture {
        std::vector<std::uint64_t> signature;
        BlitSource pixels;
        // `pixels` sampled across for the target's columns that show (SampleAcross), while the quad's
        // width, place across and mirroring stay: only its rows are copied down when it is drawn.
        BlitSource across;
        bool acrossMade = false, acrossFlip = false;
        int acrossOffset = 0, acrossQuadWidth = 0;  // of its first column in the quad, and the quad's
        double lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, StackPicture> _stacks;
    struct StackPart {
        const Texture2D* texture;
        BlitRect src;
        Color32 modulate;
    };
    std::vector<StackPart> _stackParts;
    std::vector<std::uint64_t> _stackSignature;
    std::vector<std::uint64_t> _groupSignature;
    DrawList _groupQuads;
    std::size_t _blendedPixels = 0;
    std::size_t _groupsDrawn = 0;
    std::size_t _groupPixels = 0, _groupSeenPixels = 0;
    std::size_t _culledRenderers = 0;
    std::size_t _groupPicturesMade = 0;
    std::unordered_map<std::int32_t, CachedPixels> _pixels;
    // Steady scaled or mirrored quads as sampled at their size (PrepareQuad), by what they were sampled
    // from: a name tag stretched to the screen's pixels is not sampled again every frame.
    struct PreparedKey {
        std::int32_t textureId;
        std::uint64_t version;
        BlitRect src;
        int w, h;
        std::uint32_t modulate;
        std::uint8_t flags;
        bool operator==(const PreparedKey& o) const {
            return textureId == o.textureId && version == o.version && src.x == o.src.x && src.y == o.src.y &&
                   src.w == o.src.w && src.h == o.src.h && w == o.w && h == o.h && modulate == o.modulate &&
                   flags == o.flags;
        }
    };
    struct PreparedHash {
        std::size_t operator()(const PreparedKey& k) const;
    };
    struct CachedPrepared {
        BlitSource source;
        double lastUsed = 0;
        bool made = false;
        std::uint64_t seenFrame = 0;  // of its first sight, while not made
    };
    std::unordered_map<PreparedKey, CachedPrepared, PreparedHash> _prepared;
    // A direct-mapped front for `_pixels` (its entries do not move), emptied when it loses entries: the
    // drawing order interleaves a few textures, and a hash lookup per quad showed in the frame's profile.
    // Sized for a crowded room's few hundred textures a frame, so that they seldom share a slot.
    struct PixelsSlot {
        std::int32_t id = 0;
        CachedPixels* entry = nullptr;
    };
    std::array<PixelsSlot, 1024> _pixelSlots{};
    SDL_Surface* _pixelSurface = nullptr;
    // Set while the frame goes to the pixel target (not to a camera's texture).
    bool _direct = false;
    BlitTarget _blitTarget;
    BlitRect _clip;
    bool _queued = false;
    bool _pendingClear = false;
    BlitRect _clearArea;
    std::uint32_t _clearColour = 0;
    std::size_t _clearedPixels = 0;
    std::uint64_t _frame = 0;
    std::size_t _directQuads = 0;
    std::size_t _directPixels = 0;
    std::vector<PixelOp> _writes;
};

}  // namespace engine::sdl
