// A new guest against a stack whose starters have not done the tutorials: guide-dialogue.play waits for the
// mayor's greeting to be typed whole in the greenhouse, photographs it, and taps on to his last line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/e2e/ClientProcess.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/PixelScene.h"
#include "tests/support/TutorialStack.h"

namespace {

namespace fs = std::filesystem;
using e2etest::Picture;
using e2etest::PlayFile;

TEST(GuideDialogueRoad, TheMayorGreetsANewGuestInHisTypedBox) {
    testing_support::TempFolder temp;
    const auto stack = localstacktest::StartTutorialStack(temp.Path(), {"--content", QM_CONTENT_DIR});
    ASSERT_TRUE(stack->Started()) << "the stack did not start";
    ASSERT_TRUE(PlayFile(*stack, temp.Path(), "guide-dialogue.play",
                         {"guide-dialogue.png", "guide-dialogue-last.png"}));
    const fs::path picture = temp.Path() / "guide-dialogue.png";
    const fs::path last = temp.Path() / "guide-dialogue-last.png";
    EXPECT_EQ(stack->Stop(), 0);

    // Both pictures, of the greeting and of the last line, show the dialogue box across the foot of the
    // screen (rows count from the bottom) on the panel colour, left of its buttons and under its text.
    for (const fs::path& shot : {picture, last}) {
        SCOPED_TRACE(shot.filename().string());
        const auto frame = Picture(shot);
        ASSERT_TRUE(frame) << "no picture at " << shot;
        ASSERT_EQ(frame->width(), 1136);
        ASSERT_EQ(frame->height(), 640);
        const engine::Color32 box = testsupport::PixelAt(*frame, 100, 34);
        EXPECT_NEAR(box.r, 33, 12);
        EXPECT_NEAR(box.g, 41, 12);
        EXPECT_NEAR(box.b, 56, 12);
    }
}

}  // namespace
