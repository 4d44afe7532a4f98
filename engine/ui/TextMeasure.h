#pragma once
// Heights of texts measured one after another on a single hidden text, as a chat log measures each line it
// adds: the same figure the text would report with the line set on it, without setting it, and for the
// common line that fits its width without laying its characters out.

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Text;

// TextLayout::Generate(text, settings).heightPixels(), exactly.
int LaidHeightPixels(std::string_view text, const TextSettings& settings);

// What `like.preferredHeight()` would be with `text` as its text: its font, size, style, wrapping, rich-text
// setting, sprites, rectangle and canvas scale of the moment.
float PreferredHeightFor(const Text& like, std::string_view text);

// The same for a text whose characters, when it is read as rich text, are the pieces `shown` in order, all in
// the text's own size and weight (its tags only colour them or keep them literal): a line that fits on one
// line is measured from the pieces without reading the tags; any other is laid out from `text`.
float PreferredHeightFor(const Text& like, std::string_view text, std::span<const std::string_view> shown);

// The two measures above for a burst of lines, with `like` read once: its settings, fonts, rectangle and
// canvas scale as they are when this is made. Good while nothing of these changes on it.
class LineMeasure {
public:
    explicit LineMeasure(const Text& like);
    float PreferredHeight(std::string_view text) const;
    float PreferredHeight(std::string_view text, std::span<const std::string_view> shown) const;

private:
    float Height(std::string_view text, const std::span<const std::string_view>* shown) const;

    TextSettings _settings;
    std::array<std::shared_ptr<Font>, 2> _chain;
    std::size_t _chainSize = 0;
    // Resolved here for a text without a font of its own, so a burst of lines does not resolve it per line.
    const std::vector<std::shared_ptr<Font>>* _defaultChain = nullptr;
};

}  // namespace engine::ui
