/*
 * Reads a font file into memory once and answers from it, per size and weight, whether a glyph
 * exists, how far it moves the pen and what its pixels are. Face opens SDL_ttf faces on demand
 * over those bytes; coverage, advances and bitmaps are cached on top of it, with ASCII looked up
 * in plain arrays first. The caches fill without locks, so one thread must own them. The static
 * state at the end keeps the settings and the default fonts, which are found at the first request
 * after Configure.
 */
#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/ui/FontLocator.h"

namespace engine::ui {
namespace {

// Checking TTF_WasInit first keeps repeated loads from raising SDL_ttf's own count of TTF_Init
// calls.
bool StartTtf(std::string* error) {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    if (error) *error = std::string("SDL_ttf did not start: ") + TTF_GetError();
    return false;
}

// Coverage does not depend on the size; any size will do to ask.
constexpr int kProbeSize = 16;

// Packs the three values into separate bits: bold in bit 0, the size from bit 1, the character
// from bit 21. Sizes must therefore stay below 2^20, which callers ensure by clamping first. 'A'
// (65) at 16 pixels in bold gives 65 * 2097152 + 32 + 1 = 136314913.
std::uint64_t GlyphKey(char32_t c, int pixelSize, bool bold) {
    return (static_cast<std::uint64_t>(c) << 21) | (static_cast<std::uint64_t>(pixelSize) << 1) |
           (bold ? 1u : 0u);
}

}  // namespace

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file, std::string* error) {
    if (!StartTtf(error)) return nullptr;
    // Opened at its end, so that tellg gives the size in bytes.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (!in || size < 0) {
        if (error) *error = "cannot read " + file.string();
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->_file = file;
    // One sized read: a font is megabytes, and a stream iterator takes it a byte at a time.
    font->_bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(font->_bytes.data()), size)) {
        if (error) *error = "cannot read " + file.string();
        return nullptr;
    }
    // Opening one face is the test for a real font. It stays in _faces, where HasGlyph finds it
    // again. An empty file gets this far and fails here.
    TTF_Font* probe = font->Face(kProbeSize, false);
    if (!probe) {
        if (error) *error = file.string() + " is not a font: " + TTF_GetError();
        return nullptr;
    }
    if (const char* family = TTF_FontFaceFamilyName(probe)) font->_family = family;
    return font;
}

// The faces read from _bytes, so they are closed in the body, before the members are destroyed.
Font::~Font() {
    for (auto& [key, face] : _faces) TTF_CloseFont(face);
}

TTF_Font* Font::Face(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, maxPixelSize);
    auto key = std::pair(pixelSize, bold);
    if (auto it = _faces.find(key); it != _faces.end()) return it->second;
    // The stream points into _bytes without copying, so _bytes must not change while a face is
    // open. The 1 passed to TTF_OpenFontRW hands the stream to SDL_ttf, which closes it even when
    // opening fails.
    SDL_RWops* rw = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    // A face of N pixels: SDL_ttf takes points at 72 dots an inch, one point a pixel.
    TTF_Font* face = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    // A failure is not stored, so the next call tries again.
    if (!face) return nullptr;
    if (bold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    _faces.emplace(key, face);
    return face;
}

bool Font::HasGlyph(char32_t c) {
    if (c < 128 && _asciiCoverage[c] >= 0) return _asciiCoverage[c] != 0;
    if (auto it = _coverage.find(c); it != _coverage.end()) return it->second;
    TTF_Font* face = Face(kProbeSize, false);
    bool has = face && TTF_GlyphIsProvided32(face, c) != 0;
    _coverage.emplace(c, has);
    if (c < 128) _asciiCoverage[c] = has ? 1 : 0;
    return has;
}

FontMetrics Font::Metrics(int pixelSize, bool bold) {
    TTF_Font* face = Face(pixelSize, bold);
    if (!face) return {};
    return {TTF_FontAscent(face), TTF_FontDescent(face), TTF_FontHeight(face), TTF_FontLineSkip(face)};
}

int Font::Advance(char32_t c, int pixelSize, bool bold) {
    // Clamped before any lookup, so that with a maximum of 512 the sizes 600 and 512 share one
    // entry.
    pixelSize = std::clamp(pixelSize, 1, maxPixelSize);
    int* ascii = nullptr;
    if (c < 128) {
        auto table = std::ranges::find_if(_asciiAdvances, [&](const AsciiAdvances& t) {
            return t.pixelSize == pixelSize && t.bold == bold;
        });
        if (table == _asciiAdvances.end()) {
            _asciiAdvances.push_back({pixelSize, bold});
            table = _asciiAdvances.end() - 1;
        }
        // Points into an element of _asciiAdvances, so nothing below may add a table while it is
        // in use.
        ascii = &table->advance[c];
        if (*ascii >= 0) return *ascii;
    }
    const std::uint64_t key = GlyphKey(c, pixelSize, bold);
    if (auto it = _advances.find(key); it != _advances.end()) {
        // A negative advance stays in the map alone, since the array reads any negative number as
        // not asked yet.
        if (ascii && it->second >= 0) *ascii = it->second;
        return it->second;
    }
    int advance = 0;
    TTF_Font* face = Face(pixelSize, bold);
    int minx, maxx, miny, maxy;
    // Without a face or the glyph the test stops early and advance keeps its 0; a failed metrics
    // call sets it back to 0.
    if (face && HasGlyph(c) && TTF_GlyphMetrics32(face, c, &minx, &maxx, &miny, &maxy, &advance) != 0) {
        advance = 0;
    }
    _advances.emplace(key, advance);
    if (ascii && advance >= 0) *ascii = advance;
    return advance;
}

std::shared_ptr<const GlyphBitmap> Font::Glyph(char32_t c, int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, maxPixelSize);
    const std::uint64_t key = GlyphKey(c, pixelSize, bold);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    // The whole cache goes at once. Callers still holding a bitmap keep it through their
    // shared_ptr.
    if (_glyphs.size() >= maxCachedGlyphs) _glyphs.clear();
    std::shared_ptr<GlyphBitmap> out;
    TTF_Font* face = Face(pixelSize, bold);
    int minx = 0, maxx, miny, maxy, advance;
    // Drawn in white, so the colour carries nothing and the alpha alone is the coverage.
    SDL_Surface* rendered =
        face && HasGlyph(c) && TTF_GlyphMetrics32(face, c, &minx, &maxx, &miny, &maxy, &advance) == 0
            ? TTF_RenderGlyph32_Blended(face, c, SDL_Color{255, 255, 255, 255})
            : nullptr;
    SDL_Surface* surface =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    // The conversion made its own copy, and freeing a null surface does nothing.
    SDL_FreeSurface(rendered);
    if (surface) {
        out = std::make_shared<GlyphBitmap>();
        out->width = surface->w;
        out->height = surface->h;
        // SDL_ttf starts the picture at the glyph's left edge when that lies left of the pen.
        out->left = std::min(minx, 0);
        out->coverage.resize(static_cast<std::size_t>(out->width) * out->height);
        SDL_LockSurface(surface);
        for (int y = 0; y < out->height; ++y) {
            // The pitch counts bytes and may exceed width * 4, so each row is found through it.
            // The top byte of an ARGB8888 pixel is its alpha: 0xC0FFFFFF gives 192.
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * surface->pitch);
            for (int x = 0; x < out->width; ++x) {
                out->coverage[static_cast<std::size_t>(y) * out->width + x] =
                    static_cast<std::uint8_t>(row[x] >> 24);
            }
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
    }
    // A null result is stored too, so a glyph the font lacks is not tried again at each draw.
    _glyphs.emplace(key, out);
    return out;
}

namespace {

struct FontsState {
    FontSettings settings;
    bool resolved = false;
    std::vector<std::shared_ptr<Font>> chain;
    std::shared_ptr<Font> fallback;
};

FontsState& State() {
    static FontsState state;
    return state;
}

std::shared_ptr<Font> Resolve(const std::string& setting, const char* role) {
    std::string error;
    auto path = LocateFont(setting, &error);
    std::shared_ptr<Font> font = path ? Font::Load(*path, &error) : nullptr;
    if (!font) LogError(std::string("No ") + role + " font (" + setting + "): " + error);
    return font;
}

void ResolveOnce() {
    FontsState& s = State();
    if (s.resolved) return;
    // Set before the lookups, so a font that is not found is neither searched for nor logged again
    // until Configure.
    s.resolved = true;
    if (auto ui = Resolve(s.settings.uiFont, "interface")) s.chain.push_back(ui);
    s.fallback = Resolve(s.settings.fallbackFont, "fallback");
    if (s.fallback) s.chain.push_back(s.fallback);
}

}  // namespace

// Replaces the state in place: a reference from DefaultChain stays valid but sees an empty chain
// until the next request fills it. Fonts held elsewhere live on.
void Fonts::Configure(FontSettings settings) {
    State() = FontsState{std::move(settings), false, {}, nullptr};
}

const FontSettings& Fonts::Settings() {
    return State().settings;
}

const std::vector<std::shared_ptr<Font>>& Fonts::DefaultChain() {
    ResolveOnce();
    return State().chain;
}

std::shared_ptr<Font> Fonts::Fallback() {
    ResolveOnce();
    return State().fallback;
}

}  // namespace engine::ui
