// The town's characters on the road a new guest takes: town-npcs.play photographs the park with the quest
// giver, the fisherman and the two shopkeepers standing dressed in the white skin the town's characters
// wear, each with a name over the head, beside the guest's own avatar drawn from the starter look.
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

bool Near(engine::Color32 c, int r, int g, int b, int by) {
    return std::abs(c.r - r) <= by && std::abs(c.g - g) <= by && std::abs(c.b - b) <= by;
}

// The columns of the frame holding a pixel of this colour.
std::vector<bool> ColumnsWith(const engine::Texture2D& frame, int r, int g, int b) {
    std::vector<bool> columns(static_cast<size_t>(frame.width()), false);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (Near(testsupport::PixelAt(frame, x, y), r, g, b, 4)) columns[static_cast<size_t>(x)] = true;
    return columns;
}

// Runs of marked columns at least `width` wide: one per figure standing apart from the others.
int Figures(const std::vector<bool>& columns, int width) {
    int figures = 0, run = 0;
    for (bool marked : columns) {
        run = marked ? run + 1 : 0;
        if (run == width) ++figures;
    }
    return figures;
}

TEST(TownNpcsRoad, TheTownsCharactersStandDressedBesideTheOwnAvatar) {
    testing_support::TempFolder temp;
    localstacktest::StackProcess stack({"--content", QM_CONTENT_DIR}, (temp.Path() / "stack.log").string());
    ASSERT_TRUE(stack.Started()) << "the stack did not start";
    ASSERT_TRUE(PlayFile(stack, temp.Path(), "town-npcs.play", {"town-npcs.png"}));
    const auto frame = Picture(temp.Path() / "town-npcs.png");
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width(), 1136);
    // The town's characters wear the white skin, the guest the default one; both wear the starter shirt.
    // The colours are the pictures' lit faces as the placeholder content draws them.
    EXPECT_GE(Figures(ColumnsWith(*frame, 246, 243, 239), 8), 2) << "the town's characters are not drawn";
    EXPECT_GE(Figures(ColumnsWith(*frame, 226, 187, 155), 8), 1) << "the own avatar is not drawn";
    EXPECT_GE(Figures(ColumnsWith(*frame, 127, 159, 229), 8), 3) << "the shirts are not drawn";
}

}  // namespace
