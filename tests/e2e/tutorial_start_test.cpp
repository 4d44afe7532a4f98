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
using e2etest::RunClient;
using e2etest::Slurp;

TEST(TutorialStartRoad, ANewGuestMeetsTheMayorInTheGreenhouse) {
    testing_support::TempFolder temp;
    const auto stack = localstacktest::StartTutorialStack(temp.Path(), {"--content", QM_CONTENT_DIR});
    ASSERT_TRUE(stack->Started()) << "the stack did not start";
    const std::string http = stack->HttpBase();
    const int code = RunClient(
        {"--headless", "--data", (temp.Path() / "data").string(), "--server",
         "127.0.0.1:" + std::to_string(stack->GamePort()), "--remote-settings", http, "--content-store",
         http + "content/", "--probe", http + "probe", "--autoplay", QM_AUTOPLAY_DIR "/tutorial-start.play"},
        temp.Path() / "client.log", {}, temp.Path());
    const fs::path picture = temp.Path() / "tutorial-start.png";
    if (const char* dir = std::getenv("QM_RENDER_DUMP"); dir && fs::exists(picture))
        fs::copy_file(picture, fs::path(dir) / "tutorial-start.png", fs::copy_options::overwrite_existing);
    ASSERT_EQ(code, 0) << "the client's log:\n"
                       << Slurp(temp.Path() / "client.log") << "\nthe stack's log:\n"
                       << Slurp(temp.Path() / "stack.log");
    EXPECT_EQ(stack->Stop(), 0);
    const std::string log = Slurp(temp.Path() / "stack.log");
    EXPECT_NE(log.find("basic tutorial step 1 T1_GH_RichManBegin"), std::string::npos) << log;

    const auto bytes = Slurp(picture);
    const auto frame = engine::Texture2D::DecodePng(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), picture.string());
    ASSERT_TRUE(frame) << "no picture at " << picture;
    EXPECT_EQ(frame->width(), 1136);
    EXPECT_EQ(frame->height(), 640);
}

}  // namespace
