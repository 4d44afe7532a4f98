#pragma once
// The interface's rich-text markup, parsed here and nowhere else:
//   <color=#RRGGBB> <color=#RRGGBBAA> <color="#RRGGBB"> <color=name> <color="name"> ... </color>
//   <b> ... </b>   <size=N> ... </size>   <sprite=N>   <noparse> ... </noparse>
// Tag and colour names ignore letter case; the named colours are the usual rich-text set (kNamedColors).
// Tags nest; a closing tag closes the innermost open one of its kind only when that is the innermost
// open tag of all. Whatever is not a well-formed, matched tag (an unknown tag, an opening tag never
// closed, a stray or misplaced closing tag, a lone '<') is drawn as the text it is.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

struct NamedColor {
    std::string_view name;
    Color32 color;
};
extern const std::span<const NamedColor> kNamedColors;

struct RichStyle {
    std::optional<Color> color;  // none: the text's own colour
    bool bold = false;
    std::optional<float> size;  // none: the text's own size
    bool operator==(const RichStyle&) const = default;
};

// A stretch of text in one style, or one inline sprite (`sprite` ≥ 0, `text` empty).
struct RichSpan {
    std::string text;
    int sprite = -1;
    RichStyle style;
    bool operator==(const RichSpan&) const = default;
};

class RichText {
public:
    // The spans `text` draws as; neighbouring text in the same style is one span.
    static std::vector<RichSpan> Parse(std::string_view text);

    // The same spans in order, without copying their text: `visit(text, sprite, style)` for each stretch
    // of text (neighbours in one style may come in pieces) and each sprite (`sprite` >= 0, text empty).
    // The views point into `text`.
    static void VisitSpans(std::string_view text,
                           const std::function<void(std::string_view, int, const RichStyle&)>& visit);

    // Player-supplied text made safe to put into markup: it draws exactly as typed, styled by the markup
    // around it, and can neither end that markup nor start its own.
    static std::string NoParse(std::string_view text);
    // The same, appended to `out`.
    static void AppendNoParse(std::string& out, std::string_view text);

    // Characters `text` shows (an inline sprite counts as one).
    static std::size_t VisibleLength(std::string_view text);
    // The markup that shows the first `visible` characters of `text` in their styles: every tag whole,
    // the ones still open closed at the cut. The typewriter reveals text through it.
    static std::string Cut(std::string_view text, std::size_t visible);

    // A colour value as <color=...> takes it (hex or name, without quotes).
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine::ui
