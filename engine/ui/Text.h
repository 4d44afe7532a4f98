#pragma once
// A text widget: a string drawn in its rectangle with a font chain, size, style, colour, alignment,
// wrapping, line spacing, rich text (RichText.h), inline sprites from a sprite sheet and an optional
// outline. It lays out in whole pixels at its canvas's scale, so what it measures is what it draws, the
// same headless and windowed. As a layout element it reports its natural one-line width as the preferred
// width and its wrapped height at its current width as the preferred height; after a layout pass
// (Canvas::ForceUpdateCanvases) both, and layout(), describe the text as drawn.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

// Inline sprites by the index <sprite=N> gives.
struct TextSpriteSheet {
    std::vector<std::shared_ptr<Sprite>> sprites;
};

class Text : public Cloneable<Text, Graphic>, public ILayoutElement {
public:
    Text() = default;
    Text(const Text& other);

    const std::string& text() const { return _text; }
    void SetText(std::string text);

    // nullptr: the interface font (Fonts). A font of its own is still backed by the fallback font.
    const std::shared_ptr<Font>& font() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);
    float fontSize() const { return _style.fontSize; }
    void SetFontSize(float size);
    FontStyle fontStyle() const { return _style.fontStyle; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return _style.lineSpacing; }
    void SetLineSpacing(float spacing);
    TextAnchor alignment() const { return _style.alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return _style.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return _style.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool supportRichText() const { return _style.richText; }
    void SetSupportRichText(bool richText);
    const std::shared_ptr<const TextSpriteSheet>& spriteSheet() const { return _spriteSheet; }
    void SetSpriteSheet(std::shared_ptr<const TextSpriteSheet> sheet);

    // Four copies behind the text, `distance` (canvas units) to each diagonal, in `color`.
    bool outline() const { return _style.outline; }
    void SetOutline(bool enabled, Color color = {0, 0, 0, 0.5f}, Vector2 distance = {1, -1});

    // The layout as drawn now: the current text in the current rectangle at the canvas's scale.
    const TextLayout& layout() const;
    // Pixels per canvas unit the text is laid out at: the canvas's scale factor (1 without a canvas).
    float pixelsPerUnit() const;

    // ILayoutElement: the natural one-line width, and the height wrapped at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }
    // The same as canvas-unit sizes of the layout, for callers that measure.
    float naturalWidth() const { return preferredWidth(); }

    void SetColor(Color color) override;

protected:
    void OnPopulateQuads(QuadBuilder& quads) const override;
    bool QuadsReach(std::optional<Rect>& local) const override;

private:
    TextSettings Settings() const;
    void Changed(bool layoutToo);

    std::string _text;
    std::shared_ptr<Font> _font;
    std::shared_ptr<const TextSpriteSheet> _spriteSheet;
    // The style as set; Settings() adds the fonts, scale, rectangle, colour and sprites of the moment.
    TextSettings _style;

    // Caches: the layout for a settings key, and the texture drawn from it.
    struct Cache {
        std::uint64_t generation = ~0ull;
        float scale = 0;
        Vector2 extents{-1, -1};
        TextLayout layout;
        std::uint64_t drawnGeneration = ~0ull;
        Vector2 drawnExtents{-1, -1};
        float drawnScale = 0;
        TextLayout::Picture picture;
    };
    // Where the kept picture goes in rectangle `r`; nullopt when there is none.
    std::optional<Rect> PictureRect(Rect r) const;

    mutable Cache _cache;
    std::uint64_t _generation = 0;  // grows with every change that alters the layout or the picture
};

}  // namespace engine::ui
