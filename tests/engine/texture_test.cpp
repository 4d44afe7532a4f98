// Texture pixels: the quantisation rule, the two pixel views, and PNG bytes both ways.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/graphics/Texture2D.h"

using namespace engine;

// A float becomes a byte by scaling to 255 and rounding half up, after clamping to 0 to 1. NaN
// gives 0.
TEST(TextureTest, QuantisationRule) {
    struct Case {
        float value;
        std::uint8_t byte;
    } cases[] = {
        {0.0f, 0},
        {0.5f, 128},  // 127.5 rounds half up
        {1.0f, 255},
        {127.49f / 255, 127},  // just under a rounding edge
        {127.51f / 255, 128},  // just over it
        {-0.2f, 0},            // clamped
        {1.7f, 255},           // clamped
        {255.0f, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Texture2D::ToByte(c.value), c.byte) << c.value;
    EXPECT_FLOAT_EQ(Texture2D::ToFloat(128), 128 / 255.0f);
    // Every byte must survive the trip through float, so reading and writing back a pixel never
    // shifts it. The counter is an int because a byte could not reach 256 to end the loop.
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(Texture2D::ToByte(Texture2D::ToFloat(static_cast<std::uint8_t>(v))), v);
}

TEST(TextureTest, RawRowsAndColoursCountFromTheLowerLeft) {
    auto texture = Texture2D::Create(2, 3, "t");
    texture->SetPixel(1, 0, {1, 0, 0, 0.5f});
    auto bottom = texture->Row(0);
    // Pixels are four bytes in red, green, blue, alpha order, so x = 1 starts at byte 4. Alpha 0.5
    // is stored as 128.
    EXPECT_EQ(std::vector<std::uint8_t>(bottom.begin() + 4, bottom.end()),
              (std::vector<std::uint8_t>{255, 0, 0, 128}));
    texture->Row(2)[0] = 10;  // top-left red through the raw view
    auto colours = texture->GetPixels();
    ASSERT_EQ(colours.size(), 6u);
    EXPECT_EQ(colours[1], Color(1, 0, 0, 128 / 255.0f));
    // Colours run row by row from the bottom: x 0 in row 2 of a texture two wide is index 2 * 2 +
    // 0 = 4.
    EXPECT_EQ(colours[4].r, 10 / 255.0f);

    auto before = texture->version();
    texture->Apply();
    EXPECT_GT(texture->version(), before);

    EXPECT_THROW(texture->SetPixels(std::vector<Color>(5)), std::invalid_argument);
    EXPECT_THROW(texture->GetPixel(2, 0), std::out_of_range);
    EXPECT_THROW(Texture2D::Create(0, 4), std::invalid_argument);
}

TEST(TextureTest, PngRoundTripKeepsEveryPixelAndRowOrder) {
    auto texture = Texture2D::Create(3, 2, "round");
    std::vector<Color> colours;
    // Six different colours expose swapped rows or columns. The first is fully transparent yet has
    // green and blue, which must not be lost with the alpha.
    for (int i = 0; i < 6; ++i)
        colours.push_back({i / 5.0f, 1 - i / 5.0f, 0.25f, i == 0 ? 0.0f : 0.5f + i / 10.0f});
    texture->SetPixels(colours);
    auto png = texture->EncodeToPng();
    ASSERT_FALSE(png.empty());

    std::string error;
    auto back = Texture2D::DecodePng(png, "back", &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_EQ(back->filterMode(), FilterMode::Point);
    // Comparing stored bytes leaves out the rounding that SetPixels already did.
    auto a = texture->GetRawTextureData();
    auto b = back->GetRawTextureData();
    EXPECT_EQ(std::vector<std::uint8_t>(a.begin(), a.end()), std::vector<std::uint8_t>(b.begin(), b.end()));
}

TEST(TextureTest, DecodeRefusesDamagedAndOversizedPictures) {
    auto png = Texture2D::Create(8, 8)->EncodeToPng();
    std::string error;
    EXPECT_FALSE(Texture2D::DecodePng({}, "", &error));
    std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_FALSE(Texture2D::DecodePng(text, "", &error));
    EXPECT_EQ(error, "not a PNG image");
    // Forty bytes hold the PNG signature and the 33 bytes up to the header's end, so decoding must
    // fail on what follows.
    std::vector<std::uint8_t> cut(png.begin(), png.begin() + 40);
    EXPECT_FALSE(Texture2D::DecodePng(cut, "", &error));

    // The cap is static and outlives the test, so it is put back at the end.
    const auto cap = Texture2D::maxPixels;
    // The picture has 8 * 8 = 64 pixels: a cap of 63 refuses it and a cap of 64 accepts it, so the
    // limit is inclusive.
    Texture2D::maxPixels = 63;
    EXPECT_FALSE(Texture2D::DecodePng(png, "", &error));
    EXPECT_NE(error.find("over the cap"), std::string::npos) << error;
    Texture2D::maxPixels = 64;
    EXPECT_TRUE(Texture2D::DecodePng(png));
    Texture2D::maxPixels = cap;
}
