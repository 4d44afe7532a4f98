// The forest's weather on the road a new guest takes: forest-weather.play photographs the woods' first
// room under a clear sky and the rainy hollow, room 15, under its dark overlay and rain layer.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/PixelScene.h"
#include "tests/support/StackProcess.h"

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The client's exit code, or -1 when it hung past the deadline.
int RunClient(const std::vector<std::string>& args, const fs::path& errPath, const fs::path& workingFolder) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(workingFolder.c_str()) != 0) ::_exit(126);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        std::vector<std::string> argvText{QM_QUILLMOOR_EXE};
        argvText.insert(argvText.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& arg : argvText) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::shared_ptr<engine::Texture2D> Picture(const fs::path& file) {
    const std::string bytes = Slurp(file);
    return engine::Texture2D::DecodePng(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), file.string());
}

// Points of the frame where only the sky shows in both rooms: below the labels, away from the avatar, the
// monsters and the ladder.
constexpr int kSkyPoints[][2] = {{300, 450}, {900, 560}, {1060, 400}, {400, 200}};

TEST(ForestWeatherRoad, TheRainyHollowDrawsTheDarkOverlayAndTheRainOverTheWoods) {
    testing_support::TempFolder temp;
    localstacktest::StackProcess stack({"--content", QM_CONTENT_DIR}, (temp.Path() / "stack.log").string());
    ASSERT_TRUE(stack.Started()) << "the stack did not start";
    const std::string http = stack.HttpBase();
    const int code = RunClient({"--headless", "--data", (temp.Path() / "data").string(), "--server",
                                "127.0.0.1:" + std::to_string(stack.GamePort()), "--remote-settings", http,
                                "--content-store", http + "content/", "--probe", http + "probe", "--autoplay",
                                QM_AUTOPLAY_DIR "/forest-weather.play"},
                               temp.Path() / "client.log", temp.Path());
    for (const char* name : {"forest-clear.png", "forest-weather.png"}) {
        if (const char* dir = std::getenv("QM_RENDER_DUMP"); dir && fs::exists(temp.Path() / name))
            fs::copy_file(temp.Path() / name, fs::path(dir) / name, fs::copy_options::overwrite_existing);
    }
    ASSERT_EQ(code, 0) << "the client's log:\n"
                       << Slurp(temp.Path() / "client.log") << "\nthe stack's log:\n"
                       << Slurp(temp.Path() / "stack.log");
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
