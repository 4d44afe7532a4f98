/*
 * Draws forty round faces pixel by pixel and registers them as one sprite atlas.
 * RegisterEmojiAtlas runs through the indexes, DrawFace turns each into a 32 by 32 texture, and
 * the sprite made from it gets a numbered name. The index alone picks colour and mouth, so the
 * same index gives the same face on each run.
 */
#include "social/EmojiAtlas.h"

#include <cmath>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/Texture2D.h"
#include "foundation/CompositeFormat.h"

namespace {

constexpr int kSide = 32;

struct Rgba {
    std::uint8_t r, g, b, a;
};

// A round face in one of eight colours with one of five mouths, outlined dark.
std::shared_ptr<engine::Texture2D> DrawFace(int index) {
    static constexpr Rgba kFaces[] = {{250, 204, 60, 255},  {255, 150, 90, 255},  {120, 200, 120, 255},
                                      {110, 170, 240, 255}, {230, 120, 200, 255}, {190, 150, 240, 255},
                                      {240, 100, 100, 255}, {200, 200, 200, 255}};
    // Eight colours times five mouths give forty different faces: index 13 takes colour 5 and
    // mouth 1, the frown.
    const Rgba face = kFaces[index % 8];
    const int mouth = (index / 8) % 5;
    auto texture = engine::Texture2D::Create(kSide, kSide, "Emoji" + std::to_string(index + 1));
    auto pixels = texture->GetRawTextureData();
    auto put = [&](int x, int y, Rgba c) {
        if (x < 0 || y < 0 || x >= kSide || y >= kSide) return;
        // Four bytes a pixel, row by row: the point (11, 11) starts at byte (11 * 32 + 11) * 4 =
        // 1452.
        const size_t at = (static_cast<size_t>(y) * kSide + static_cast<size_t>(x)) * 4;
        pixels[at] = c.r;
        pixels[at + 1] = c.g;
        pixels[at + 2] = c.b;
        pixels[at + 3] = c.a;
    };
    const Rgba dark{40, 30, 30, 255};
    const float centre = (kSide - 1) / 2.0f;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
            if (d <= 13)
                put(x, y, face);
            else if (d <= 15)
                put(x, y, dark);
        }
    }
    // Rows run from the top here; eyes above the middle, the mouth below.
    for (int dy = 0; dy < 3; ++dy) {
        put(11, 11 + dy, dark);
        put(20, 11 + dy, dark);
    }
    for (int x = 10; x <= 21; ++x) {
        // Runs from -1 at x = 10 to 1 at x = 21, so the curve term 2 * (1 - t * t) is 0 at the
        // corners and rounds to 2 in the middle: the smile goes from row 21 down to 23.
        const float t = (static_cast<float>(x) - 15.5f) / 5.5f;
        int y = 21;
        switch (mouth) {
            case 0:
                y = 21 + static_cast<int>(std::lround(2 * (1 - t * t)));
                break;  // a smile
            case 1:
                y = 23 - static_cast<int>(std::lround(2 * (1 - t * t)));
                break;  // a frown
            case 2:
                y = 22;
                break;  // a straight face
            case 3:
                // The continue belongs to the for loop, so columns outside 13 to 18 get no mouth
                // pixel.
                if (x < 13 || x > 18) continue;
                y = 22;
                put(x, 23, dark);
                break;  // an "o"
            default:
                y = 21 + (x % 2);
                break;  // a wobbly grin
        }
        put(x, y, dark);
    }
    texture->Apply();
    return texture;
}

}  // namespace

void Social::RegisterEmojiAtlas() {
    auto atlas = std::make_shared<engine::SpriteAtlas>("EmojisAtlas");
    for (int i = 0; i < EmojiCount; ++i) {
        atlas->Add(engine::Sprite::Create(DrawFace(i), {0, 0, kSide, kSide}, {0.5f, 0.5f}, 100,
                                          Utils::Format("Icon{0:D4}", i + 1)));
    }
    engine::Resources::RegisterDefault(EmojiAtlasPath, std::move(atlas));
}
