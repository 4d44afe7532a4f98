// The forest's weather on the road a new guest takes: forest-weather.play photographs the woods' first
// room under a clear sky and the rainy hollow, room 15, under its dark overlay and rain layer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/PixelScene.h"
#include "tests/support/StackProcess.h"

namespace {

namespace fs = std::filesystem;
using e2etest::Picture;
using e2etest::PlayFile;

// Points of the frame (y counted from the bottom) where only the sky shows in both rooms: clear of the
// labels, the avatar, the monsters, the ladder, the header and the chat panel.
constexpr int kSkyPoints[][2] = {{800, 420}, {900, 560}, {1060, 400}, {300, 450}};

TEST(ForestWeatherRoad, TheRainyHollowDrawsTheDarkOverlayAndTheRainOverTheWoods) {
    testing_support::TempFolder temp;
    localstacktest::StackProcess stack({"--content", QM_CONTENT_DIR}, (temp.Path() / "stack.log").string());
    ASSERT_TRUE(stack.Started()) << "the stack did not start";
    ASSERT_TRUE(
        PlayFile(stack, temp.Path(), "forest-weather.play", {"forest-clear.png", "forest-weather.png"}));
    const auto clear = Picture(temp.Path() / "forest-clear.png");
    const auto rain = Picture(temp.Path() / "forest-weather.png");
    ASSERT_TRUE(clear && rain);
    ASSERT_EQ(rain->width(), 1136);
    // Over the same sky, the hollow lays its dark overlay (black at 35 %) and then its rain layer (the
    // placeholder's box of #5a8fc8, filled a third of the way to white, at 40 %); the clear woods lay
    // neither.
    const double rainColour[3] = {145, 180, 218};
    for (const auto& point : kSkyPoints) {
        const auto sky = testsupport::PixelAt(*clear, point[0], point[1]);
        const auto seen = testsupport::PixelAt(*rain, point[0], point[1]);
        const double skyChannels[3] = {static_cast<double>(sky.r), static_cast<double>(sky.g),
                                       static_cast<double>(sky.b)};
        const double seenChannels[3] = {static_cast<double>(seen.r), static_cast<double>(seen.g),
                                        static_cast<double>(seen.b)};
        for (int c = 0; c < 3; ++c) {
            const double expected = 0.6 * (0.65 * skyChannels[c]) + 0.4 * rainColour[c];
            EXPECT_NEAR(seenChannels[c], expected, 6.0)
                << "channel " << c << " at (" << point[0] << ", " << point[1] << ")";
        }
    }
}

}  // namespace
