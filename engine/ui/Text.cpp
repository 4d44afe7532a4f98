#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

Text::Text(const Text& other)
    : Cloneable<Text, Graphic>(other),
      ILayoutElement(other),
      _text(other._text),
      _font(other._font),
      _fontSize(other._fontSize),
      _fontStyle(other._fontStyle),
      _lineSpacing(other._lineSpacing),
      _alignment(other._alignment),
      _horizontalOverflow(other._horizontalOverflow),
      _verticalOverflow(other._verticalOverflow),
      _richText(other._richText),
      _spriteSheet(other._spriteSheet),
      _outline(other._outline),
      _outlineColor(other._outlineColor),
      _outlineDistance(other._outlineDistance) {}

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
    if (!(size > 0) || size == _fontSize) return;
    _fontSize = size;
    Changed(true);
}

void Text::SetFontStyle(FontStyle style) {
    if (style == _fontStyle) return;
    _fontStyle = style;
    Changed(true);
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == _lineSpacing || !std::isfinite(spacing)) return;
    _lineSpacing = spacing;
    Changed(true);
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    Changed(false);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == _horizontalOverflow) return;
    _horizontalOverflow = mode;
    Changed(true);
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mode == _verticalOverflow) return;
    _verticalOverflow = mode;
    Changed(false);
}

void Text::SetSupportRichText(bool richText) {
    if (richText == _richText) return;
    _richText = richText;
    Changed(true);
}

void Text::SetSpriteSheet(std::shared_ptr<const TextSpriteSheet> sheet) {
    _spriteSheet = std::move(sheet);
    Changed(true);
}

void Text::SetOutline(bool enabled, Color color, Vector2 distance) {
    _outline = enabled;
    _outlineColor = color;
    _outlineDistance = distance;
    Changed(false);
}

void Text::SetColor(Color color) {
    // Only the colour of untagged text lives in the drawn picture; alpha is the drawing tint's.
    const Color old = this->color();
    Graphic::SetColor(color);
    if (old.r != color.r || old.g != color.g || old.b != color.b) ++_generation;
}

float Text::pixelsPerUnit() const {
    const Canvas* c = canvas();
    float scale = c ? c->scaleFactor() : 1;
    return scale > 0 && std::isfinite(scale) ? scale : 1;
}

TextSettings Text::Settings() const {
    TextSettings s;
    if (_font) {
        s.fonts.push_back(_font);
        if (auto fallback = Fonts::Fallback(); fallback && fallback != _font) s.fonts.push_back(fallback);
    }
    s.fontSize = _fontSize;
    s.scale = pixelsPerUnit();
    s.fontStyle = _fontStyle;
    s.lineSpacing = _lineSpacing;
    s.alignment = _alignment;
    s.horizontalOverflow = _horizontalOverflow;
    s.verticalOverflow = _verticalOverflow;
    s.richText = _richText;
    s.color = color();
    if (const RectTransform* rect = rectTransform()) s.extents = rect->rect().size();
    s.sprites = _spriteSheet ? &_spriteSheet->sprites : nullptr;
    s.outline = _outline;
    s.outlineColor = _outlineColor;
    s.outlineDistance = _outlineDistance;
    return s;
}

const TextLayout& Text::layout() const {
    TextSettings s = Settings();
    if (_cache.generation != _generation || _cache.scale != s.scale || _cache.extents != s.extents) {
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

void Text::OnPopulateQuads(QuadBuilder& quads) const {
    const TextLayout& l = layout();
    if (_cache.drawnGeneration != _cache.generation || _cache.drawnScale != _cache.scale ||
        _cache.drawnExtents != _cache.extents) {
        _cache.texture = l.Rasterize(&_cache.origin, std::move(_cache.texture));
        _cache.drawnGeneration = _cache.generation;
        _cache.drawnScale = _cache.scale;
        _cache.drawnExtents = _cache.extents;
    }
    if (!_cache.texture) return;
    const Texture2D& t = *_cache.texture;
    const float scale = _cache.scale;
    const Rect r = quads.space().rect();
    const float w = t.width() / scale, h = t.height() / scale;
    const float left = r.x + _cache.origin.x / scale;
    const float top = r.yMax() - _cache.origin.y / scale;
    quads.Add(&t, Rect(0, 0, static_cast<float>(t.width()), static_cast<float>(t.height())),
              Rect(left, top - h, w, h), Color{1, 1, 1, color().a});
}

}  // namespace engine::ui
