#pragma once
// A texture whose RGBA8 pixels live on the CPU. The drawing path uploads them when they change (after
// Apply). Both pixel views count rows from the bottom: row 0 of the raw data and the first colour of
// GetPixels are the lower-left pixel, as sprite rectangles count them.
//
// Quantisation, the one rule for every caller:
//   8 bits to float: v / 255.
//   float to 8 bits: clamp to 0..1, then round half up of v × 255 (0.5 gives 128; NaN gives 0).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture2D : public Object {
public:
    static constexpr float ToFloat(std::uint8_t v) { return static_cast<float>(v) / 255.0f; }
    static std::uint8_t ToByte(float v) {
        if (!(v > 0)) return 0;  // NaN too
        if (v >= 1) return 255;
        return static_cast<std::uint8_t>(std::floor(v * 255.0f + 0.5f));
    }
    static Color32 ToColor32(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    static constexpr Color ToColor(Color32 c) {
        return {ToFloat(c.r), ToFloat(c.g), ToFloat(c.b), ToFloat(c.a)};
    }

    // Largest width × height that Create and DecodePng accept; a tunable.
    static inline std::size_t maxPixels = 4096 * 4096;

    // Fully transparent black pixels. Throws std::invalid_argument for a side below 1 or a size over
    // maxPixels.
    static std::shared_ptr<Texture2D> Create(int width, int height, std::string name = {});
    // Decodes PNG bytes; nullptr when they are not a PNG, are damaged or exceed maxPixels, with the reason
    // in `error` when given. Point filtering.
    static std::shared_ptr<Texture2D> DecodePng(std::span<const std::uint8_t> bytes, std::string name = {},
                                                std::string* error = nullptr);
    // The pixels as PNG bytes; empty when encoding failed.
    std::vector<std::uint8_t> EncodeToPng() const;

    Texture2D(int width, int height);  // through Create; public for std::make_shared

    int width() const { return _width; }
    int height() const { return _height; }
    FilterMode filterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode) { _filterMode = mode; }

    // Raw RGBA8, 4 bytes a pixel, rows of width × 4 bytes without padding, bottom row first.
    std::span<std::uint8_t> GetRawTextureData() { return _pixels; }
    std::span<const std::uint8_t> GetRawTextureData() const { return _pixels; }
    // One raw row, 0 at the bottom.
    std::span<std::uint8_t> Row(int y);
    std::span<const std::uint8_t> Row(int y) const;

    // Straight-alpha colours from the lower-left, row by row.
    std::vector<Color> GetPixels() const;
    Color GetPixel(int x, int y) const;
    // `colors` must hold width × height entries; otherwise std::invalid_argument and nothing changes.
    void SetPixels(std::span<const Color> colors);
    void SetPixel(int x, int y, Color color);

    // Marks the pixels as changed, so the drawing path uploads them before it next draws this texture.
    void Apply() { ++_version; }
    // Grows with every Apply; drawing caches compare it.
    std::uint64_t version() const { return _version; }

private:
    std::size_t Offset(int x, int y) const;

    int _width;
    int _height;
    FilterMode _filterMode = FilterMode::Point;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _version = 0;
};

}  // namespace engine
