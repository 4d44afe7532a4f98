/*
 * Draws small labelled pictures pixel by pixel and builds short tones as WAV bytes in memory.
 * DrawPicture works in passes over one Canvas: it fills the shape, finds and darkens its edge from
 * the filled pixels, then stamps the label on top, so the order of the passes matters. The label
 * goes through LabelLines for its line breaks, LabelWidth for centring and GlyphOf for the dots.
 * ToneFor turns a name into a frequency that can be given to ToneWav. No state is kept between
 * calls.
 */
#include "tools/content/PixelArt.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/graphics/Texture2D.h"

namespace content {

namespace {

// The glyph tables and the `4 >> col` mask in DrawPicture are written for three columns, so a new
// width means changing those too.
constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;
constexpr int kAdvance = kGlyphWidth + 1;

// Five rows of three bits each, top row first, leftmost pixel in the high bit.
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

// Letters of either case share one glyph. Each number is a row of bits: 'A' is 2, 5, 7, 5, 5,
// which reads 010, 101, 111, 101, 101 from the top.
Glyph GlyphOf(char c) {
    // std::toupper is undefined for negative values, which a plain char can hold for bytes above
    // 127, hence the cast.
    switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'A':
            return {2, 5, 7, 5, 5};
        case 'B':
            return {6, 5, 6, 5, 6};
        case 'C':
            return {3, 4, 4, 4, 3};
        case 'D':
            return {6, 5, 5, 5, 6};
        case 'E':
            return {7, 4, 6, 4, 7};
        case 'F':
            return {7, 4, 6, 4, 4};
        case 'G':
            return {3, 4, 5, 5, 3};
        case 'H':
            return {5, 5, 7, 5, 5};
        case 'I':
            return {7, 2, 2, 2, 7};
        case 'J':
            return {1, 1, 1, 5, 2};
        case 'K':
            return {5, 5, 6, 5, 5};
        case 'L':
            return {4, 4, 4, 4, 7};
        case 'M':
            return {5, 7, 7, 5, 5};
        case 'N':
            return {6, 5, 5, 5, 5};
        case 'O':
            return {2, 5, 5, 5, 2};
        case 'P':
            return {6, 5, 6, 4, 4};
        case 'Q':
            return {2, 5, 5, 6, 3};
        case 'R':
            return {6, 5, 6, 5, 5};
        case 'S':
            return {3, 4, 2, 1, 6};
        case 'T':
            return {7, 2, 2, 2, 2};
        case 'U':
            return {5, 5, 5, 5, 7};
        case 'V':
            return {5, 5, 5, 5, 2};
        case 'W':
            return {5, 5, 7, 7, 5};
        case 'X':
            return {5, 5, 2, 5, 5};
        case 'Y':
            return {5, 5, 2, 2, 2};
        case 'Z':
            return {7, 1, 2, 4, 7};
        case '0':
            return {7, 5, 5, 5, 7};
        case '1':
            return {2, 6, 2, 2, 7};
        case '2':
            return {6, 1, 2, 4, 7};
        case '3':
            return {6, 1, 2, 1, 6};
        case '4':
            return {5, 5, 7, 1, 1};
        case '5':
            return {7, 4, 6, 1, 6};
        case '6':
            return {3, 4, 7, 5, 7};
        case '7':
            return {7, 1, 1, 2, 2};
        case '8':
            return {7, 5, 7, 5, 7};
        case '9':
            return {7, 5, 7, 1, 6};
        case '-':
            return {0, 0, 7, 0, 0};
        case '_':
            return {0, 0, 0, 0, 7};
        default:
            return {0, 0, 2, 0, 0};  // anything else reads as a dot, never as a wrong letter
    }
}

// Clamps before the cast, because converting an out-of-range float to a byte is undefined. The
// fraction is dropped and alpha is kept: 200 at a factor of 0.25 gives 50.
engine::Color32 Scaled(engine::Color32 c, float factor) {
    auto channel = [factor](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * factor, 0.0f, 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

// Moves each channel a third of the way to 255 in integer steps: 200 becomes 200 + 55 / 3 = 218.
// The result cannot pass 255, so no clamp is needed.
engine::Color32 Lighter(engine::Color32 c) {
    auto channel = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) / 3); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

// Owns the texture while it is drawn. Finish gives the pointer away, so no other method may be
// called after it.
class Canvas {
public:
    Canvas(int width, int height) : _texture(engine::Texture2D::Create(width, height)) {}

    // (x, y) from the top-left, as the eye reads a picture; the texture counts rows from the bottom.
    void Put(int x, int y, engine::Color32 c) {
        // Pixels outside the picture are dropped, so callers may draw across the border without
        // checking.
        if (x < 0 || y < 0 || x >= width() || y >= height()) return;
        auto row = _texture->Row(height() - 1 - y);
        const size_t at = static_cast<size_t>(x) * 4;
        row[at] = c.r;
        row[at + 1] = c.g;
        row[at + 2] = c.b;
        row[at + 3] = c.a;
    }
    // Set means a non-zero alpha. Outside the picture counts as empty, which is what gives a shape
    // touching the border its outline there. Nothing here clears the texture, so the test relies
    // on new textures starting out transparent.
    bool IsSet(int x, int y) const {
        if (x < 0 || y < 0 || x >= width() || y >= height()) return false;
        return _texture->Row(height() - 1 - y)[static_cast<size_t>(x) * 4 + 3] != 0;
    }
    int width() const { return _texture->width(); }
    int height() const { return _texture->height(); }
    std::shared_ptr<engine::Texture2D> Finish() {
        _texture->Apply();
        return std::move(_texture);
    }

private:
    std::shared_ptr<engine::Texture2D> _texture;
};

// Whether (x, y) lies inside the shape that fills a width x height picture.
bool Inside(Shape shape, int x, int y, int width, int height) {
    switch (shape) {
        case Shape::Box:
            return true;
        case Shape::Round: {
            // Tests the pixel's centre against an ellipse. In a 4 x 4 picture the corner (0, 0)
            // gives 0.75² + 0.75² = 1.125 and stays out, while (1, 0) gives 0.25² + 0.75² = 0.625
            // and is in.
            const double rx = width / 2.0, ry = height / 2.0;
            const double dx = (x + 0.5 - rx) / rx, dy = (y + 0.5 - ry) / ry;
            return dx * dx + dy * dy <= 1.0;
        }
        case Shape::Figure: {
            // A head on a body: the top third a round head, the rest a box with cut corners.
            const int headHeight = std::max(height / 3, 1);
            if (y < headHeight) {
                const double rx = width / 3.0, ry = headHeight / 2.0;
                const double dx = (x + 0.5 - width / 2.0) / rx, dy = (y + 0.5 - ry) / ry;
                return dx * dx + dy * dy <= 1.0;
            }
            // The first and last body rows lose one pixel at each end. At 32 x 32 the head takes
            // rows 0 to 9, and rows 10 and 31 run from x = 1 to 30.
            const int inset = (y == headHeight || y == height - 1) ? 1 : 0;
            return x >= inset && x < width - inset;
        }
    }
    return false;
}

// The label's words ("Cloth-Shirt" is "Cloth" and "Shirt") laid out in at most `maxLines` lines of at most
// `perLine` characters; a word too long for a line is cut, and words that find no line are left out.
std::vector<std::string_view> LabelLines(std::string_view label, size_t perLine, size_t maxLines) {
    // The words are views into `label`, and so are the returned lines, so the label's characters
    // must outlive both.
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start < label.size()) {
        size_t end = label.find_first_of("-_ ", start);
        if (end == std::string_view::npos) end = label.size();
        // Skips the empty pieces that leading or doubled separators would produce.
        if (end > start) words.push_back(label.substr(start, end - start));
        start = end + 1;
    }
    std::vector<std::string_view> lines;
    if (perLine == 0 || maxLines == 0) return lines;
    // A line spans from its first word's start to its last word's end, separators included.
    for (size_t i = 0; i < words.size() && lines.size() < maxLines;) {
        const char* begin = words[i].data();
        size_t length = std::min(words[i].size(), perLine);
        size_t next = i + 1;
        while (next < words.size()) {
            // The subtraction is valid because all words point into the same label. "Cloth-Shirt"
            // stays one line at 11 characters, becomes "Cloth" and "Shirt" at 7, and "Clot" and
            // "Shir" at 4.
            const size_t joined = static_cast<size_t>(words[next].data() + words[next].size() - begin);
            if (joined > perLine) break;
            length = joined;
            ++next;
        }
        lines.emplace_back(begin, length);
        i = next;
    }
    return lines;
}

}  // namespace

int LabelWidth(std::string_view text) {
    // Without the empty case the formula would give -1.
    return text.empty() ? 0 : static_cast<int>(text.size()) * kAdvance - 1;
}

std::shared_ptr<engine::Texture2D> DrawPicture(const PictureStyle& style, std::string_view label) {
    Canvas canvas(std::max(style.width, 1), std::max(style.height, 1));
    const int w = canvas.width(), h = canvas.height();
    const engine::Color32 fill = Lighter(style.colour);
    // If either region size is zero or less, the region's offset is ignored as well.
    const bool whole = style.regionWidth <= 0 || style.regionHeight <= 0;
    const int rx = whole ? 0 : style.regionX, ry = whole ? 0 : style.regionY;
    const int rw = whole ? w : style.regionWidth, rh = whole ? h : style.regionHeight;
    // The loop is clipped to the picture while Inside gets coordinates within the region, so a
    // region reaching over the border is cropped and not squeezed.
    for (int y = std::max(ry, 0); y < std::min(ry + rh, h); ++y) {
        for (int x = std::max(rx, 0); x < std::min(rx + rw, w); ++x) {
            if (Inside(style.shape, x - rx, y - ry, rw, rh)) canvas.Put(x, y, fill);
        }
    }
    // The outline: every filled pixel next to an empty one or to the border.
    const engine::Color32 outline = Scaled(style.colour, 0.45f);
    // Collected in full before any pixel is repainted, so the test sees the fill alone. Only the
    // four direct neighbours count: a 4 x 4 box gets 12 outline pixels around a 2 x 2 centre.
    std::vector<std::pair<int, int>> edge;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!canvas.IsSet(x, y)) continue;
            if (!canvas.IsSet(x - 1, y) || !canvas.IsSet(x + 1, y) || !canvas.IsSet(x, y - 1) ||
                !canvas.IsSet(x, y + 1)) {
                edge.emplace_back(x, y);
            }
        }
    }
    for (const auto& [x, y] : edge) canvas.Put(x, y, outline);

    // The label keeps one pixel clear of the outline on each side; on a figure it sits on the body.
    const int room = w - 4;
    // n characters take 4n - 1 pixels, hence the + 1: a width of 32 leaves 28, and 29 / 4 gives 7
    // characters.
    const size_t perLine = room < kGlyphWidth ? 0 : static_cast<size_t>((room + 1) / kAdvance);
    const int areaTop = style.shape == Shape::Figure ? h / 3 + 1 : 2;
    const int areaHeight = h - 2 - areaTop;
    // Lines are counted the same way, at 6 pixels each less the last gap. At a height of 32 a box
    // has 28 rows free and takes 4 lines, a figure has 19 and takes 3.
    const size_t maxLines =
        areaHeight < kGlyphHeight ? 0 : static_cast<size_t>((areaHeight + 1) / (kGlyphHeight + 1));
    const auto lines = style.label ? LabelLines(label, perLine, maxLines) : std::vector<std::string_view>{};
    const int blockHeight = static_cast<int>(lines.size()) * (kGlyphHeight + 1) - 1;
    const engine::Color32 ink = Scaled(style.colour, 0.25f);
    for (size_t line = 0; line < lines.size(); ++line) {
        const std::string_view text = lines[line];
        const int left = (w - LabelWidth(text)) / 2;
        const int top =
            areaTop + (areaHeight - blockHeight) / 2 + static_cast<int>(line) * (kGlyphHeight + 1);
        for (size_t i = 0; i < text.size(); ++i) {
            const Glyph glyph = GlyphOf(text[i]);
            for (int row = 0; row < kGlyphHeight; ++row) {
                for (int col = 0; col < kGlyphWidth; ++col) {
                    // The mask runs 4, 2, 1 from left to right, so a row of 5 inks the outer two
                    // columns.
                    if (glyph[static_cast<size_t>(row)] & (4 >> col)) {
                        canvas.Put(left + static_cast<int>(i) * kAdvance + col, top + row, ink);
                    }
                }
            }
        }
    }
    return canvas.Finish();
}

std::string ToneWav(double frequency, double seconds, int rate) {
    // At least one frame, so the data chunk is never empty; 0.2 seconds at 22050 gives 4410
    // frames.
    const int frames = std::max(static_cast<int>(seconds * rate), 1);
    // WAV numbers are little-endian; shifting the bytes out gives that order on any host.
    auto le = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto dataBytes = static_cast<std::uint32_t>(frames) * 2;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header make 36.
    le(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    le(wav, 16, 4);
    le(wav, 1, 2);  // PCM
    le(wav, 1, 2);  // mono
    le(wav, static_cast<std::uint32_t>(rate), 4);
    le(wav, static_cast<std::uint32_t>(rate) * 2, 4);
    le(wav, 2, 2);
    le(wav, 16, 2);
    wav += "data";
    le(wav, dataBytes, 4);
    // A quarter of the clip or a fiftieth of a second, whichever is shorter: 441 of 4410 frames.
    // The minimum of 1 keeps the divisions below from dividing by zero.
    const int fade = std::max(std::min(frames / 4, rate / 50), 1);
    for (int i = 0; i < frames; ++i) {
        const double envelope =
            std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(frames - 1 - i) / fade});
        // The envelope is 0 at the first and last frame, and the factor 0.3 keeps the peak near
        // 9830, well inside 16 bits.
        const double sample = 0.3 * envelope * std::sin(2 * std::numbers::pi * frequency * i / rate);
        const auto value = static_cast<std::int16_t>(std::lround(sample * 32767));
        le(wav, static_cast<std::uint16_t>(value), 2);
    }
    return wav;
}

double ToneFor(std::string_view name) {
    // A pentatonic scale over two octaves from A4, picked by a simple hash of the name.
    static constexpr std::array<int, 10> kSteps = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    std::uint32_t hash = 2166136261u;
    // Unsigned overflow wraps by definition, and the cast makes bytes above 127 count alike
    // whether char is signed or not, so a name gives the same tone on every platform. Names can
    // share one of the ten tones; an empty name gets step 2, about 494 Hz.
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return 440.0 * std::pow(2.0, kSteps[hash % kSteps.size()] / 12.0);
}

}  // namespace content
