/*
 * Holds a string and its style and turns them into one textured quad, doing the costly steps only
 * when something changed. The setters bump a generation number; layout() compares it, with the
 * canvas scale and the rectangle size, to the key of the kept layout and lays out again on a
 * difference. OnPopulateQuads applies the same test a second time between the layout and the kept
 * picture. The work is therefore put off until someone measures or draws, and several setters in a
 * row cost one layout.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

// The cache and the generation are not copied. The copy's cache starts with a generation that does
// not match its own 0, so its first use lays out and draws afresh.
Text::Text(const Text& other)
    : Cloneable<Text, Graphic>(other),
      ILayoutElement(other),
      _text(other._text),
      _font(other._font),
      _spriteSheet(other._spriteSheet),
      _style(other._style) {}

// Pass true when the preferred size may change, so that the layout around the text is asked to run
// again. Alignment, vertical overflow and outline leave that size alone and pass false.
void Text::Changed(bool layoutToo) {
    ++_generation;
    SetVerticesDirty();
    if (layoutToo) SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Changed(true);
}

void Text::SetFont(std::shared_ptr<Font> font) {
    _font = std::move(font);
    Changed(true);
}

void Text::SetFontSize(float size) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(size > 0) || size == _style.fontSize) return;
    _style.fontSize = size;
    Changed(true);
}

void Text::SetFontStyle(FontStyle style) {
    if (style == _style.fontStyle) return;
    _style.fontStyle = style;
    Changed(true);
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == _style.lineSpacing || !std::isfinite(spacing)) return;
    _style.lineSpacing = spacing;
    Changed(true);
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == _style.alignment) return;
    _style.alignment = alignment;
    Changed(false);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == _style.horizontalOverflow) return;
    _style.horizontalOverflow = mode;
    Changed(true);
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mode == _style.verticalOverflow) return;
    _style.verticalOverflow = mode;
    Changed(false);
}

void Text::SetSupportRichText(bool richText) {
    if (richText == _style.richText) return;
    _style.richText = richText;
    Changed(true);
}

void Text::SetSpriteSheet(std::shared_ptr<const TextSpriteSheet> sheet) {
    _spriteSheet = std::move(sheet);
    Changed(true);
}

void Text::SetOutline(bool enabled, Color color, Vector2 distance) {
    _style.outline = enabled;
    _style.outlineColor = color;
    _style.outlineDistance = distance;
    Changed(false);
}

void Text::SetColor(Color color) {
    // Only the colour of untagged text lives in the drawn picture; alpha is the drawing tint's.
    const Color old = this->color();
    Graphic::SetColor(color);
    // Layout makes the base colour opaque and the quad brings the alpha in, so a fade reuses the
    // kept picture and only a change of red, green or blue redraws it.
    if (old.r != color.r || old.g != color.g || old.b != color.b) ++_generation;
}

float Text::pixelsPerUnit() const {
    const Canvas* c = canvas();
    float scale = c ? c->scaleFactor() : 1;
    // Callers divide by this number, so a zero, negative or non-finite canvas scale falls back to
    // 1.
    return scale > 0 && std::isfinite(scale) ? scale : 1;
}

TextSettings Text::Settings() const {
    TextSettings s = _style;
    // Without a font of its own the list stays empty, and TextLayout::Generate fills in the
    // default chain.
    if (_font) {
        s.fonts.push_back(_font);
        if (auto fallback = Fonts::Fallback(); fallback && fallback != _font) s.fonts.push_back(fallback);
    }
    s.scale = pixelsPerUnit();
    s.color = color();
    if (const RectTransform* rect = rectTransform()) s.extents = rect->rect().size();
    // A pointer into the sheet, which the kept layout carries on to Rasterize. SetSpriteSheet
    // bumps the generation, so a layout that points at the former sheet is replaced before the
    // next drawing.
    s.sprites = _spriteSheet ? &_spriteSheet->sprites : nullptr;
    return s;
}

const TextLayout& Text::layout() const {
    // The key alone first (the canvas and the rectangle are kept): the settings are made only to lay out.
    const float scale = pixelsPerUnit();
    const RectTransform* rect = rectTransform();
    const Vector2 extents = rect ? rect->rect().size() : Vector2{};
    if (_cache.generation != _generation || _cache.scale != scale || _cache.extents != extents) {
        TextSettings s = Settings();
        _cache.layout = TextLayout::Generate(_text, s);
        _cache.generation = _generation;
        _cache.scale = s.scale;
        _cache.extents = s.extents;
    }
    return _cache.layout;
}

float Text::preferredWidth() const {
    return layout().preferredWidth();
}

float Text::preferredHeight() const {
    return layout().preferredHeight();
}

bool Text::QuadsReach(std::optional<Rect>& local) const {
    // Only from a picture made for the text as it is now: anything else needs laying out.
    const float scale = pixelsPerUnit();
    const RectTransform* rect = rectTransform();
    if (!rect) return false;
    const Vector2 extents = rect->rect().size();
    // Two conditions: the layout fits the present text, scale and size, and the picture was drawn
    // from that layout. When both hold but there was nothing to draw, the result is true with an
    // empty `local`.
    if (_cache.generation != _generation || _cache.scale != scale || _cache.extents != extents ||
        _cache.drawnGeneration != _cache.generation || _cache.drawnScale != _cache.scale ||
        _cache.drawnExtents != _cache.extents)
        return false;
    local = PictureRect(rect->rect());
    return true;
}

// Converts pixels measured down from the rectangle's top-left into canvas units with y upwards. At
// scale 2, origin (10, 6) and size (100, 40) in a rectangle with x 0 and yMax 50 give left 5, top
// 47, width 50 and height 20, so y is 27.
std::optional<Rect> Text::PictureRect(Rect r) const {
    const TextLayout::Picture& picture = _cache.picture;
    if (!picture.texture) return std::nullopt;
    const float scale = _cache.scale;
    const float w = picture.size.x / scale, h = picture.size.y / scale;
    const float left = r.x + picture.origin.x / scale;
    const float top = r.yMax() - picture.origin.y / scale;
    return Rect(left, top - h, w, h);
}

void Text::OnPopulateQuads(QuadBuilder& quads) const {
    // Must come first: it brings the cache key up to date, and the test below compares the picture
    // with that key.
    const TextLayout& l = layout();
    if (_cache.drawnGeneration != _cache.generation || _cache.drawnScale != _cache.scale ||
        _cache.drawnExtents != _cache.extents) {
        // The old texture is handed over so that Rasterize can draw into it again when its size
        // suits.
        _cache.picture = l.Rasterize(std::move(_cache.picture.texture));
        _cache.drawnGeneration = _cache.generation;
        _cache.drawnScale = _cache.scale;
        _cache.drawnExtents = _cache.extents;
    }
    const std::optional<Rect> place = PictureRect(quads.space().rect());
    if (!place) return;
    quads.Add(_cache.picture.texture.get(), _cache.picture.source(), *place, Color{1, 1, 1, color().a});
}

}  // namespace engine::ui
