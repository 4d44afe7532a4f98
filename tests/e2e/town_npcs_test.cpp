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
using e2etest::Figures;
using e2etest::Picture;
using e2etest::PlayFile;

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
    EXPECT_GE(Figures(*frame, 246, 243, 239, 8), 2) << "the town's characters are not drawn";
    EXPECT_GE(Figures(*frame, 226, 187, 155, 8), 1) << "the own avatar is not drawn";
    EXPECT_GE(Figures(*frame, 127, 159, 229, 8), 3) << "the shirts are not drawn";
}

}  // namespace
