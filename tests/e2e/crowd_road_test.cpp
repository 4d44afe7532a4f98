// A busy town on a new guest's road: the stack started with a crowd in the park, crowd.play walks the
// guest in and photographs the park full of players, each drawn with the skin the starter look gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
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

TEST(CrowdRoad, ANewGuestFindsTheParkFullOfPlayers) {
    testing_support::TempFolder temp;
    localstacktest::StackProcess stack({"--content", QM_CONTENT_DIR, "--crowd", "25", "1"},
                                       (temp.Path() / "stack.log").string());
    ASSERT_TRUE(stack.Started()) << "the stack did not start";
    ASSERT_TRUE(PlayFile(stack, temp.Path(), "crowd.play", {"crowd.png"}));
    const auto frame = Picture(temp.Path() / "crowd.png");
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width(), 1136);
    // Everyone wears the starter's one skin, its lit face as the placeholder content draws it: the guest
    // alone makes one figure, a crowd many, some of them overlapping.
    EXPECT_GE(Figures(*frame, 226, 187, 155, 8), 6) << "the park is not full of players";
}

}  // namespace
