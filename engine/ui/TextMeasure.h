#pragma once
// Heights of texts measured one after another on a single hidden text, as a chat log measures each line it
// adds: the same figure the text would report with the line set on it, without setting it, and for the
// common line that fits its width without laying its characters out.

#include <string_view>

#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Text;

// TextLayout::Generate(text, settings).heightPixels(), exactly.
int LaidHeightPixels(std::string_view text, const TextSettings& settings);

// What `like.preferredHeight()` would be with `text` as its text: its font, size, style, wrapping, rich-text
// setting, sprites, rectangle and canvas scale of the moment.
float PreferredHeightFor(const Text& like, std::string_view text);

}  // namespace engine::ui
