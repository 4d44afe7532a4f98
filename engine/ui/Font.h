#pragma once
// A font file opened at the whole pixel sizes text asks for (the file is read once; each size and
// weight is its own face), and the interface's default fonts: the UI font, then the fallback for the
// glyphs it lacks (kana and kanji), both named by settings (a family or a file) and found through
// fontconfig. Bold is drawn from the regular face. Main thread only.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace engine::ui {

struct FontMetrics {
    int ascent = 0;    // pixels above the baseline
    int descent = 0;   // pixels below it, as a negative number
    int height = 0;    // ascent − descent, the height a rendered run has
    int lineSkip = 0;  // the font's own distance from one baseline to the next
};

// Coverage of one rendered glyph: one byte a pixel, rows from the top, `Metrics().height` rows from the
// ascent line down; its column 0 stands `left` pixels right of the pen (negative for a glyph that reaches
// back over the one before).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0;
    std::vector<std::uint8_t> coverage;
    std::uint8_t At(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

class Font {
public:
    // Sizes beyond this are drawn at it; a tunable.
    static inline int maxPixelSize = 512;

    // nullptr with the reason in `error` when the file cannot be read or is no font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file, std::string* error = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::filesystem::path& file() const { return _file; }
    const std::string& familyName() const { return _family; }

    bool HasGlyph(char32_t c);
    FontMetrics Metrics(int pixelSize, bool bold);
    // The pen's advance after `c`, in whole pixels; 0 for a glyph the font lacks.
    int Advance(char32_t c, int pixelSize, bool bold);
    // The glyph's coverage (nullptr for one the font lacks or cannot draw), rendered once and kept.
    std::shared_ptr<const GlyphBitmap> Glyph(char32_t c, int pixelSize, bool bold);
    // Glyphs kept before the cache starts again; a tunable.
    static inline std::size_t maxCachedGlyphs = 8192;

    // The face at that size, for callers that need SDL_ttf itself (tests compare against it).
    _TTF_Font* Face(int pixelSize, bool bold);

private:
    Font() = default;

    std::filesystem::path _file;
    std::string _family;
    std::vector<std::uint8_t> _bytes;
    std::map<std::pair<int, bool>, _TTF_Font*> _faces;
    std::unordered_map<char32_t, bool> _coverage;
    std::unordered_map<std::uint64_t, int> _advances;
    // ASCII, which most lines are made of, straight from arrays: coverage (-1 not asked yet) and the
    // advances of each size and weight in use (-1 not asked yet).
    std::array<std::int8_t, 128> _asciiCoverage = MakeUnasked<std::int8_t>();
    struct AsciiAdvances {
        int pixelSize = 0;
        bool bold = false;
        std::array<int, 128> advance = MakeUnasked<int>();
    };
    std::vector<AsciiAdvances> _asciiAdvances;
    template <class T>
    static constexpr std::array<T, 128> MakeUnasked() {
        std::array<T, 128> a{};
        a.fill(-1);
        return a;
    }
    std::unordered_map<std::uint64_t, std::shared_ptr<const GlyphBitmap>> _glyphs;
};

// What the settings name; the defaults serve until the executable reads them.
struct FontSettings {
    std::string uiFont = "DejaVu Sans";
    std::string fallbackFont = "Droid Sans Fallback";
};

class Fonts {
public:
    // Takes new settings; the fonts are found again when next asked for.
    static void Configure(FontSettings settings);
    static const FontSettings& Settings();
    // The UI font, then the fallback: those that were found (a missing one is logged once).
    static const std::vector<std::shared_ptr<Font>>& DefaultChain();
    static std::shared_ptr<Font> Fallback();
};

}  // namespace engine::ui
