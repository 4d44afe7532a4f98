/*
 * Turns a sprite, a draw type and a fill amount into textured quads, and answers hit tests against
 * the sprite's alpha. The setters compare or store the new value and mark the vertices, or also
 * the layout, dirty; OnPopulateQuads then picks the drawing path for the type. DrawRect gives the
 * area the picture covers and is shared by drawing, reach and hit testing, so these must keep
 * using it together. Radial fills go through a cached texture that belongs to each image.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

// Holding the pointer doesn't mean the sprite is still alive, so both are checked.
bool Usable(const std::shared_ptr<Sprite>& sprite) {
    return sprite && IsAlive(sprite.get());
}

// The sweep's starting angle (radians, counter-clockwise from +x) for a radial origin.
float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom:
            return -math::Deg2Rad * 90;
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Top:
            return math::Deg2Rad * 90;
        case FillOrigin::Left:
            return math::Deg2Rad * 180;
    }
    return 0;
}

// Whether the point (relative to the centre) lies in the swept part.
bool InSweep(float dx, float dy, float amount, FillOrigin origin, bool clockwise) {
    // Full and empty are settled before the angles, where rounding could drop or keep a stray
    // pixel on the starting line.
    if (amount >= 1) return true;
    if (amount <= 0) return false;
    constexpr float kTurn = 2 * 3.14159265358979323846f;
    float a = std::atan2(dy, dx) - StartAngle(origin);
    // Angles are measured from the origin in the sweep's direction. From Bottom, a point straight
    // to the right is 90 degrees on counter-clockwise; clockwise it is -90, which wraps to 270.
    if (clockwise) a = -a;
    a = std::fmod(a, kTurn);
    // std::fmod keeps the sign of its input, so negative angles are lifted into 0 to one turn.
    if (a < 0) a += kTurn;
    return a <= amount * kTurn;
}

}  // namespace

// _radial is left out on purpose of the list: its texture is a shared pointer, and a copy sharing
// it would overwrite the pixels the other image draws. A copy starts with an empty cache and
// builds its own on first use.
Image::Image(const Image& other)
    : Graphic(other),
      tween::IFillTarget(other),
      ILayoutElement(other),
      preserveAspect(other.preserveAspect),
      fillCenter(other.fillCenter),
      fillMethod(other.fillMethod),
      fillOrigin(other.fillOrigin),
      fillClockwise(other.fillClockwise),
      alphaHitTestMinimumThreshold(other.alphaHitTestMinimumThreshold),
      _sprite(other._sprite),
      _type(other._type),
      _fillAmount(other._fillAmount) {}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (_sprite == sprite) return;
    // Compared before the move below replaces the old sprite. Gaining or losing a sprite counts as
    // a size change, since the preferred size goes to or from 0; a swap between equal sizes skips
    // the layout work.
    bool sizeChanged = !_sprite || !sprite || _sprite->rect().size() != sprite->rect().size();
    _sprite = std::move(sprite);
    SetVerticesDirty();
    if (sizeChanged) SetLayoutDirty();
}

// The preferred size doesn't depend on the type, so the layout stays as it is.
void Image::SetType(ImageType type) {
    _type = type;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing and causes no
    // redraw.
    amount = math::Clamp01(amount);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    SetVerticesDirty();
}

// A ratio to the reference density: a sprite at 200 pixels per unit gives 2, and no usable sprite
// gives 1.
float Image::pixelsPerUnit() const {
    float spritePpu = Usable(_sprite) ? _sprite->pixelsPerUnit() : kReferencePixelsPerUnit;
    return spritePpu / kReferencePixelsPerUnit;
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!rect || !Usable(_sprite)) return;
    Vector2 size = _sprite->rect().size() / pixelsPerUnit();
    // Bringing the anchors together makes sizeDelta the full size: 300 sprite pixels at a ratio of
    // 2 become 150 units.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = size;
    SetAllDirty();
}

float Image::preferredWidth() const {
    return Usable(_sprite) ? _sprite->rect().width / pixelsPerUnit() : 0;
}

float Image::preferredHeight() const {
    return Usable(_sprite) ? _sprite->rect().height / pixelsPerUnit() : 0;
}

// Fits the sprite's proportions into the rectangle and splits the spare room by the pivot. A 200
// by 100 sprite in a 100 by 100 rectangle is 50 high and, with pivot.y at 0.5, starts 25 up.
// Sliced images always take the full rectangle.
Rect Image::DrawRect() const {
    Rect r = rectTransform()->rect();
    if (!preserveAspect || !Usable(_sprite) || _type == ImageType::Sliced) return r;
    Vector2 s = _sprite->rect().size();
    // An empty side would make the ratios below divide by zero.
    if (s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = s.x / s.y, rectRatio = r.width / r.height;
    const Vector2 pivot = rectTransform()->pivot;
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
    }
    float w = r.height * spriteRatio;
    return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

void Image::OnPopulateQuads(QuadBuilder& quads) const {
    if (!Usable(_sprite)) {
        // With no sprite the quad has no texture and is a plain block of the colour.
        quads.Add(nullptr, {}, rectTransform()->rect(), color());
        return;
    }
    const Sprite& sprite = *_sprite;
    Rect rect = DrawRect();
    switch (_type) {
        case ImageType::Simple:
            quads.Add(sprite.texture(), sprite.packingRect(), rect, color());
            break;
        case ImageType::Sliced:
            PopulateSliced(quads, sprite, rect);
            break;
        case ImageType::Filled:
            PopulateFilled(quads, sprite, rect);
            break;
    }
}

bool Image::QuadsReach(std::optional<Rect>& local) const {
    // Every kind draws inside the rectangle, or inside the one kept to the sprite's shape, which a pivot
    // outside the rectangle can put outside it.
    const Rect r = rectTransform()->rect(), d = DrawRect();
    // The picture can leave the rectangle: with 50 units to spare, a pivot.y of 2 moves it up by
    // 100.
    local = Rect::MinMax(std::min(r.x, d.x), std::min(r.y, d.y), std::max(r.xMax(), d.xMax()),
                         std::max(r.yMax(), d.yMax()));
    return true;
}

void Image::PopulateSliced(QuadBuilder& quads, const Sprite& sprite, Rect rect) const {
    const Vector4& b = sprite.border();  // left, bottom, right, top in sprite pixels
    Rect src = sprite.packingRect();
    float ppu = pixelsPerUnit();
    // Borders shrink together when the rectangle is smaller than both borders.
    float left = b.x / ppu, right = b.z / ppu, bottom = b.y / ppu, top = b.w / ppu;
    // Borders of 30 and 30 on a width of 40 are scaled by 40 / 60 to 20 each, so the inner edges
    // meet instead of crossing.
    if (left + right > rect.width && left + right > 0) {
        float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + bottom, rect.yMax() - top, rect.yMax()};
    // The source lines use the full border in sprite pixels even when the drawn border was shrunk,
    // so a squeezed corner is scaled down and not cropped.
    const float us[4] = {src.x, src.x + b.x, src.xMax() - b.z, src.xMax()};
    const float vs[4] = {src.y, src.y + b.y, src.yMax() - b.w, src.yMax()};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            Rect local = Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]);
            Rect source = Rect::MinMax(us[i], vs[j], us[i + 1], vs[j + 1]);
            // A sprite without a border on some side has empty slices there, and these add no
            // quad.
            if (local.width <= 0 || local.height <= 0 || source.width <= 0 || source.height <= 0) continue;
            quads.Add(sprite.texture(), source, local, color());
        }
    }
}

void Image::PopulateFilled(QuadBuilder& quads, const Sprite& sprite, Rect rect) const {
    if (_fillAmount <= 0) return;
    Rect src = sprite.packingRect();
    if (fillMethod == FillMethod::Radial360) {
        // The cached texture holds just this sprite's pixels, so the source is the whole of it and
        // not the packing rectangle.
        if (const Texture2D* t = RadialTexture(sprite)) {
            quads.Add(t, {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())}, rect,
                      color());
        }
        return;
    }
    float f = _fillAmount;
    if (fillMethod == FillMethod::Horizontal) {
        // Rectangle and source are cut by the same fraction, so the picture is revealed and not
        // squashed: 0.25 of 200 units over 80 pixels draws 50 units from 20 pixels.
        float w = rect.width * f, sw = src.width * f;
        if (fillOrigin == FillOrigin::Right) {
            rect = {rect.xMax() - w, rect.y, w, rect.height};
            src = {src.xMax() - sw, src.y, sw, src.height};
        } else {
            rect.width = w;
            src.width = sw;
        }
    } else {
        // Top is the one origin that fills downwards here; the others, the default Left included,
        // fill from the bottom up.
        float h = rect.height * f, sh = src.height * f;
        if (fillOrigin == FillOrigin::Top) {
            rect = {rect.x, rect.yMax() - h, rect.width, h};
            src = {src.x, src.yMax() - sh, src.width, sh};
        } else {
            rect.height = h;
            src.height = sh;
        }
    }
    quads.Add(sprite.texture(), src, rect, color());
}

// Returns a texture owned by the cache, so callers must not keep the pointer past the next
// rebuild. Null when the sprite has no texture.
const Texture2D* Image::RadialTexture(const Sprite& sprite) const {
    const Texture2D* texture = sprite.texture();
    if (!texture) return nullptr;
    RadialCache& c = _radial;
    // Each input that affects the pixels is part of the key, including the source texture's
    // version. A new input to the sweep has to be added here and stored below, or stale pixels
    // will be drawn.
    if (c.texture && c.sprite == &sprite && c.version == texture->version() && c.amount == _fillAmount &&
        c.origin == fillOrigin && c.clockwise == fillClockwise) {
        return c.texture.get();
    }
    Rect src = sprite.packingRect();
    int x0 = static_cast<int>(std::floor(src.x)), y0 = static_cast<int>(std::floor(src.y));
    int w = std::max(1, static_cast<int>(std::lround(src.width)));
    int h = std::max(1, static_cast<int>(std::lround(src.height)));
    // The texture is kept while the size matches, so animating the fill amount rewrites pixels
    // without a new allocation.
    if (!c.texture || c.texture->width() != w || c.texture->height() != h)
        c.texture = Texture2D::Create(w, h);
    c.texture->SetFilterMode(texture->filterMode());
    for (int y = 0; y < h; ++y) {
        auto out = c.texture->Row(y);
        // The rounded packing rectangle can reach a pixel past the texture, so rows and columns
        // are held to its edge.
        int sy = std::clamp(y0 + y, 0, texture->height() - 1);
        auto in = texture->Row(sy);
        for (int x = 0; x < w; ++x) {
            int sx = std::clamp(x0 + x, 0, texture->width() - 1);
            // Measured from pixel centres: across a width of 4, dx runs -1.5, -0.5, 0.5, 1.5,
            // which is even on both sides.
            float dx = (static_cast<float>(x) + 0.5f) - static_cast<float>(w) / 2;
            float dy = (static_cast<float>(y) + 0.5f) - static_cast<float>(h) / 2;
            bool keep = InSweep(dx, dy, _fillAmount, fillOrigin, fillClockwise);
            // The colour channels are cleared along with the alpha.
            for (int k = 0; k < 4; ++k) out[x * 4 + k] = keep ? in[sx * 4 + k] : 0;
        }
    }
    c.texture->Apply();
    c.sprite = &sprite;
    c.version = texture->version();
    c.amount = _fillAmount;
    c.origin = fillOrigin;
    c.clockwise = fillClockwise;
    return c.texture.get();
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (alphaHitTestMinimumThreshold <= 0) return true;
    // Alpha doesn't go above 1, so a higher threshold turns hits off entirely.
    if (alphaHitTestMinimumThreshold > 1) return false;
    if (!Usable(_sprite) || !_sprite->texture()) return true;
    const RectTransform* rect = rectTransform();
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera);
    if (!local) return false;
    const Sprite& sprite = *_sprite;
    Rect draw = DrawRect();
    if (draw.width <= 0 || draw.height <= 0) return false;
    Rect src = sprite.packingRect();
    float u, v;  // source pixels
    if (_type == ImageType::Sliced) {
        // Through the nine slices: borders keep their pixel size, the middle stretches.
        const Vector4& b = sprite.border();
        float ppu = pixelsPerUnit();
        // Maps a position along one axis to a sprite pixel. With 0 to 200 units, 10-unit borders
        // and a 64-pixel source with 20-pixel borders, 5 falls in the border and gives pixel 10,
        // while 100 falls in the middle and gives 20 + 90 / 180 * 24 = 32. The tests for empty
        // borders and middles avoid dividing by zero.
        auto map = [](float p, float lo, float hi, float startBorder, float endBorder, float srcLo,
                      float srcHi, float srcStart, float srcEnd) {
            if (p < lo + startBorder)
                return srcLo + (p - lo) * (startBorder > 0 ? srcStart / startBorder : 0);
            if (p > hi - endBorder) return srcHi - (hi - p) * (endBorder > 0 ? srcEnd / endBorder : 0);
            float mid = hi - lo - startBorder - endBorder;
            float srcMid = srcHi - srcLo - srcStart - srcEnd;
            return srcLo + srcStart + (mid > 0 ? (p - lo - startBorder) / mid * srcMid : 0);
        };
        u = map(local->x, draw.x, draw.xMax(), b.x / ppu, b.z / ppu, src.x, src.xMax(), b.x, b.z);
        v = map(local->y, draw.y, draw.yMax(), b.y / ppu, b.w / ppu, src.y, src.yMax(), b.y, b.w);
    } else {
        // A tap beside the picture, in the room left by preserveAspect, doesn't count.
        if (!draw.Contains(*local)) return false;
        u = src.x + (local->x - draw.x) / draw.width * src.width;
        v = src.y + (local->y - draw.y) / draw.height * src.height;
    }
    const Texture2D& t = *sprite.texture();
    // The far edge maps to one past the last pixel, so the index is clamped.
    int px = std::clamp(static_cast<int>(std::floor(u)), 0, t.width() - 1);
    int py = std::clamp(static_cast<int>(std::floor(v)), 0, t.height() - 1);
    return t.GetPixel(px, py).a >= alphaHitTestMinimumThreshold;
}

}  // namespace engine::ui
