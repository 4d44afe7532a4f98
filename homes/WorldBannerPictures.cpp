/*
 * Paints one two-colour picture for each entry of a fixed table and registers it in the resources
 * under the entry's path. Register walks the table and calls Picture only for paths that are still
 * free.
 */
#include "homes/WorldBannerPictures.h"

#include <array>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace WorldBannerPictures {

namespace {

constexpr int Width = 150;
constexpr int Height = 75;

struct Banner {
    const char* path;
    engine::Color top;
    engine::Color bottom;
};

// Sky over ground, in each area's mood: the greenhouse's glass, the woods, the wharf, downtown, the park.
constexpr std::array<Banner, 6> Banners = {{
    {"HomeFeature-GreenHouse", {0.55f, 0.85f, 0.75f}, {0.20f, 0.50f, 0.30f}},
    {"Banner/Banner_0003", {0.35f, 0.60f, 0.40f}, {0.10f, 0.28f, 0.14f}},
    {"Banner/Banner_0005", {0.55f, 0.78f, 0.95f}, {0.10f, 0.30f, 0.55f}},
    {"Banner/Banner_0002", {0.95f, 0.75f, 0.50f}, {0.40f, 0.35f, 0.40f}},
    {"Banner/Banner_0001", {0.65f, 0.85f, 1.00f}, {0.35f, 0.65f, 0.30f}},
    {"Banner/Banner_0004", {0.80f, 0.70f, 0.95f}, {0.35f, 0.25f, 0.50f}},
}};

std::shared_ptr<engine::Sprite> Picture(const Banner& banner) {
    auto texture = engine::Texture2D::Create(Width, Height, banner.path);
    for (int y = 0; y < Height; ++y) {
        // Rows count from the bottom.
        const float t = static_cast<float>(y) / (Height - 1);
        // Dividing by Height - 1 makes the last row reach the top colour exactly: row 0 gives t =
        // 0, row 74 gives t = 1. For the first entry, row 37 gives t = 0.5 and a red of 0.375,
        // halfway between 0.20 and 0.55.
        const auto colour = engine::Color::Lerp(banner.bottom, banner.top, t);
        for (int x = 0; x < Width; ++x) texture->SetPixel(x, y, colour);
    }
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, Width, Height}, {0.5f, 0.5f}, 100);
}

}  // namespace

void Register() {
    for (const auto& banner : Banners) {
        // Tested before Picture runs, so no texture is painted for a path already taken.
        if (!engine::Resources::Contains(banner.path))
            engine::Resources::Register(banner.path, Picture(banner));
    }
}

}  // namespace WorldBannerPictures
