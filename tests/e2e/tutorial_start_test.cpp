// A new guest against a stack whose starters have not done the tutorials: tutorial-start.play reaches the
// mayor's window in the greenhouse, and the stack heard the first step reported.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/PixelScene.h"
#include "tests/support/TutorialStack.h"

namespace {

namespace fs = std::filesystem;
using e2etest::Picture;
using e2etest::PlayFile;
using e2etest::Slurp;

TEST(TutorialStartRoad, ANewGuestMeetsTheMayorInTheGreenhouse) {
    testing_support::TempFolder temp;
    const auto stack = localstacktest::StartTutorialStack(temp.Path(), {"--content", QM_CONTENT_DIR});
    ASSERT_TRUE(stack->Started()) << "the stack did not start";
    ASSERT_TRUE(PlayFile(*stack, temp.Path(), "tutorial-start.play", {"tutorial-start.png"}));
    EXPECT_EQ(stack->Stop(), 0);
    const std::string log = Slurp(temp.Path() / "stack.log");
    EXPECT_NE(log.find("basic tutorial step 1 T1_GH_RichManBegin"), std::string::npos) << log;

    const fs::path picture = temp.Path() / "tutorial-start.png";
    const auto frame = Picture(picture);
    ASSERT_TRUE(frame) << "no picture at " << picture;
    EXPECT_EQ(frame->width(), 1136);
    EXPECT_EQ(frame->height(), 640);
}

}  // namespace
