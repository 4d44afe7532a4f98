#pragma once
// Stand-in pictures and clips for the placeholder content: a filled shape with a dark outline in the
// colour of its kind, labelled with the asset's short name in a 3x5 pixel font where it fits, and short
// sine tones as 16-bit mono WAV. Everything is a pure function of its inputs, so the same list always packs
// the same bytes and unchanged bundles keep their hashes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Texture2D;
}

namespace content {

enum class Shape { Box, Round, Figure };

struct PictureStyle {
    int width = 32;
    int height = 32;
    Shape shape = Shape::Box;
    engine::Color32 colour{200, 160, 60, 255};
    // Where the shape sits, from the top-left corner; the rest stays transparent. A width of 0 is the whole
    // picture. Avatar layers are whole 80 x 80 pictures with the piece in its place, so they stack.
    int regionX = 0, regionY = 0, regionWidth = 0, regionHeight = 0;
    // Pieces carry no label: it would show through every layer above.
    bool label = true;
};

// Width in pixels of `text` in the label font (4 pixels a character with its gap, less the last gap).
int LabelWidth(std::string_view text);

// The picture of one asset; `label` is drawn centred, cut to the characters that fit inside the outline,
// and left out when not even one fits.
std::shared_ptr<engine::Texture2D> DrawPicture(const PictureStyle& style, std::string_view label);

// A WAV file's bytes: a sine of `frequency` Hz for `seconds`, faded in and out so it does not click.
std::string ToneWav(double frequency, double seconds, int rate = 22050);

// A pleasant frequency picked from the name, so each clip sounds like itself.
double ToneFor(std::string_view name);

}  // namespace content
