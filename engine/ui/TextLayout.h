#pragma once
// Lays text out in whole pixels at a canvas scale, the same headless and windowed: rich-text spans,
// runs split by glyph coverage (each character drawn by the first font of the chain that has it), lines
// broken at blanks and around kana and kanji, alignment inside a rectangle; then draws the result into a
// texture (glyph coverage, inline sprites, an outline). Every measurement a widget reports comes from here.
//
// Sizes: a line advances by the largest line skip of what it holds (at each part's own size) times the
// line spacing, rounded to pixels; its baseline sits the largest ascent below its top. An inline sprite
// stands on the descent line, as high as its span's font (ascent − descent) and as wide as that height
// keeps the sprite's proportions; it advances by that width.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Font.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold };

struct TextSettings {
    // The first font that has a character draws it; empty: Fonts::DefaultChain().
    std::vector<std::shared_ptr<Font>> fonts;
    float fontSize = 14;  // canvas units
    float scale = 1;      // pixels per canvas unit
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool richText = true;
    // The colour of text without a colour tag; its alpha is left to the drawing tint.
    Color color = Color::White();
    // The rectangle laid out into, canvas units.
    Vector2 extents;
    // Inline sprites by index; an index without a sprite draws nothing and takes no room.
    const std::vector<std::shared_ptr<Sprite>>* sprites = nullptr;
    bool outline = false;
    Color outlineColor = {0, 0, 0, 0.5f};
    Vector2 outlineDistance = {1, -1};  // canvas units
};

// One shown character (or sprite), in pixels: x from the line's left edge after alignment.
struct LaidChar {
    char32_t c = 0;
    int x = 0;
    int advance = 0;
    int line = 0;
    int font = -1;  // index into the chain; -1 for a sprite, a line feed or a character no font has
    int pixelSize = 0;
    bool bold = false;
    Color color;
    int sprite = -1;
};

struct LaidLine {
    int top = 0;               // pixels below the block's top
    int height = 0;            // the advance to the next line
    int baseline = 0;          // pixels below `top`
    int x = 0;                 // left edge after alignment, from the rectangle's left
    int width = 0;             // without trailing blanks
    int first = 0, count = 0;  // its characters, line feed included
};

class TextLayout {
public:
    static TextLayout Generate(std::string_view text, const TextSettings& settings);

    const std::vector<LaidChar>& chars() const { return _chars; }
    const std::vector<LaidLine>& lines() const { return _lines; }
    const TextSettings& settings() const { return _settings; }

    // Pixels. The block: its widest line and its lines' total height, laid out at the rectangle's width.
    int widthPixels() const { return _width; }
    int heightPixels() const { return _height; }
    // The widest line with no wrapping (line feeds still break).
    int naturalWidthPixels() const { return _naturalWidth; }
    // Pixels from the rectangle's top to the block's top (vertical alignment).
    int blockTop() const { return _blockTop; }
    // Lines that fit the rectangle (all with vertical overflow).
    int visibleLineCount() const { return _visibleLines; }

    // The same in canvas units.
    float preferredWidth() const { return _naturalWidth / _settings.scale; }
    float preferredHeight() const { return _height / _settings.scale; }

    // The caret's place before character `index` (0 to chars().size()): x from the rectangle's left and
    // the line's top from the rectangle's top, pixels.
    Vector2Int CaretPosition(std::size_t index) const;
    // The character index nearest a point given in pixels from the rectangle's top-left.
    std::size_t IndexAt(Vector2Int point) const;

    // The drawn block as straight RGBA. `origin` gets the texture's top-left in pixels from the rectangle's
    // top-left (outline margins make it negative). nullptr when nothing shows. A `reuse` texture of the
    // right size is drawn into and returned instead of a new one, so the drawing path updates its copy in
    // place.
    std::shared_ptr<Texture2D> Rasterize(Vector2Int* origin,
                                         std::shared_ptr<Texture2D> reuse = nullptr) const;

private:
    TextSettings _settings;
    std::vector<LaidChar> _chars;
    std::vector<LaidLine> _lines;
    int _width = 0, _height = 0, _naturalWidth = 0, _blockTop = 0, _visibleLines = 0;
};

}  // namespace engine::ui
