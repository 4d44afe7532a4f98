/*
 * Keeps a texture's pixels in one flat RGBA8 byte vector and moves them between PNG bytes, float
 * colours and raw rows. Single pixels and rows are reached through Offset, which throws for bad
 * coordinates, while the whole-image calls walk the vector directly. Both PNG directions reverse
 * the row order, since SDL surfaces start at the top row. A PNG that cannot be read gives nullptr
 * and a reason. Writing pixels leaves the version alone, so Apply has to follow the last write.
 */
#include "engine/graphics/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// The sides are tested first, since a negative one would turn into a huge number in the unsigned
// product. Taking long long lets the unsigned 32-bit sides of a PNG header through unchanged. With
// the default cap of 16777216, 4096 x 4096 passes and 4097 x 4096 (16781312) does not.
bool SizeAllowed(long long width, long long height) {
    return width >= 1 && height >= 1 &&
           static_cast<unsigned long long>(width) * height <= Texture2D::maxPixels;
}

// Frees SDL objects on every path out.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// SDL has no growing memory stream; the encoder writes through this one into a vector.
struct PngSink {
    std::vector<std::uint8_t>* out;
    Sint64 pos;

    static PngSink& Of(SDL_RWops* ctx) { return *static_cast<PngSink*>(ctx->hidden.unknown.data1); }
    static Sint64 Size(SDL_RWops* ctx) { return static_cast<Sint64>(Of(ctx).out->size()); }
    // A position past the end is accepted; the next Write then grows the vector and the gap holds
    // zeros. A negative position is refused with -1 and the old one stays.
    static Sint64 Seek(SDL_RWops* ctx, Sint64 offset, int whence) {
        PngSink& s = Of(ctx);
        Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? s.pos
                                              : static_cast<Sint64>(s.out->size());
        if (base + offset < 0) return -1;
        s.pos = base + offset;
        return s.pos;
    }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    // Overwrites from the current position and grows the vector only when the write ends past it:
    // 13 bytes at position 8 need a size of 21. This lets the encoder seek back without losing
    // what follows.
    static size_t Write(SDL_RWops* ctx, const void* data, size_t size, size_t count) {
        PngSink& s = Of(ctx);
        size_t n = size * count;
        size_t end = static_cast<size_t>(s.pos) + n;
        if (s.out->size() < end) s.out->resize(end);
        if (n) std::memcpy(s.out->data() + s.pos, data, n);
        s.pos = static_cast<Sint64>(end);
        return count;
    }
    // Frees just the stream object. The sink state and the vector are locals of EncodeToPng and
    // outlive it.
    static int Close(SDL_RWops* ctx) {
        SDL_FreeRW(ctx);
        return 0;
    }
};

}  // namespace

Texture2D::Texture2D(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height * 4, 0) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, std::string name) {
    if (!SizeAllowed(width, height)) {
        throw std::invalid_argument("Texture size " + std::to_string(width) + " x " + std::to_string(height) +
                                    " is outside 1 x 1 to " + std::to_string(maxPixels) + " pixels");
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetName(std::move(name));
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::DecodePng(std::span<const std::uint8_t> bytes, std::string name,
                                                std::string* error) {
    if (bytes.empty()) {
        SetError(error, "no image bytes");
        return nullptr;
    }
    // The stream reads straight from the caller's bytes without copying them, so they must stay in
    // place until the load below is over.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        SetError(error, SDL_GetError());
        return nullptr;
    }
    // The header is read first, so an oversized picture is refused before its pixels are allocated.
    constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes are the signature (0 to 7), the chunk length (8 to 11), the chunk type (12 to
    // 15), the width (16 to 19) and the height (20 to 23), so the reads below stay inside the
    // span.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        SDL_RWclose(rw);
        SetError(error, "not a PNG image");
        return nullptr;
    }
    // PNG numbers are big-endian: the bytes 0, 0, 1, 0 give 256.
    auto be32 = [&](size_t at) {
        return (static_cast<std::uint32_t>(bytes[at]) << 24) |
               (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
               (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3];
    };
    long long w = be32(16), h = be32(20);
    if (!SizeAllowed(w, h)) {
        SDL_RWclose(rw);
        SetError(error, "PNG of " + std::to_string(w) + " x " + std::to_string(h) +
                            " pixels is over the cap of " + std::to_string(maxPixels));
        return nullptr;
    }
    // The argument 1 makes the load close the stream, on failure too, so no path after this closes
    // it again.
    SurfacePtr decoded(IMG_LoadTyped_RW(rw, 1, "PNG"));
    if (!decoded) {
        SetError(error, std::string("damaged PNG: ") + IMG_GetError());
        return nullptr;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba) {
        SetError(error, SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h);
    texture->SetName(std::move(name));
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // PNG rows run top down; ours bottom up.
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because the surface's pitch may be larger than the bytes
        // of a row. In a picture 4 rows high, source row 0 lands in row 3.
        std::memcpy(texture->Row(rgba->h - 1 - y).data(), src + static_cast<size_t>(y) * rgba->pitch,
                    rowBytes);
    }
    return texture;
}

std::vector<std::uint8_t> Texture2D::EncodeToPng() const {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!surface) return {};
    auto* dst = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < _height; ++y) {
        std::memcpy(dst + static_cast<size_t>(y) * surface->pitch, Row(_height - 1 - y).data(),
                    static_cast<size_t>(_width) * 4);
    }
    std::vector<std::uint8_t> out;
    PngSink state{&out, 0};
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return {};
    sink->size = PngSink::Size;
    sink->seek = PngSink::Seek;
    sink->read = PngSink::Read;
    sink->write = PngSink::Write;
    sink->close = PngSink::Close;
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &state;
    // The argument 1 has the save close the stream, which ends in PngSink::Close.
    if (IMG_SavePNG_RW(surface.get(), sink, 1) != 0) return {};
    return out;
}

std::span<std::uint8_t> Texture2D::Row(int y) {
    return std::span<std::uint8_t>(_pixels).subspan(Offset(0, y), static_cast<size_t>(_width) * 4);
}

std::span<const std::uint8_t> Texture2D::Row(int y) const {
    return std::span<const std::uint8_t>(_pixels).subspan(Offset(0, y), static_cast<size_t>(_width) * 4);
}

// Gives the byte index of a pixel's red: at width 4, pixel (1, 2) is (2 * 4 + 1) * 4 = 36.
size_t Texture2D::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range("Pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside " +
                                std::to_string(_width) + " x " + std::to_string(_height));
    }
    return (static_cast<size_t>(y) * _width + x) * 4;
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> colors(static_cast<size_t>(_width) * _height);
    for (size_t i = 0; i < colors.size(); ++i) {
        const std::uint8_t* p = &_pixels[i * 4];
        colors[i] = {ToFloat(p[0]), ToFloat(p[1]), ToFloat(p[2]), ToFloat(p[3])};
    }
    return colors;
}

Color Texture2D::GetPixel(int x, int y) const {
    const std::uint8_t* p = &_pixels[Offset(x, y)];
    return {ToFloat(p[0]), ToFloat(p[1]), ToFloat(p[2]), ToFloat(p[3])};
}

// The count is checked before the first byte is written, so a wrong one leaves the texture as it
// was.
void Texture2D::SetPixels(std::span<const Color> colors) {
    if (colors.size() != static_cast<size_t>(_width) * _height) {
        throw std::invalid_argument("SetPixels needs " +
                                    std::to_string(static_cast<size_t>(_width) * _height) + " colours, got " +
                                    std::to_string(colors.size()));
    }
    for (size_t i = 0; i < colors.size(); ++i) {
        std::uint8_t* p = &_pixels[i * 4];
        p[0] = ToByte(colors[i].r);
        p[1] = ToByte(colors[i].g);
        p[2] = ToByte(colors[i].b);
        p[3] = ToByte(colors[i].a);
    }
}

void Texture2D::SetPixel(int x, int y, Color color) {
    std::uint8_t* p = &_pixels[Offset(x, y)];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

}  // namespace engine
