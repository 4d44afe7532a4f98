// The forest's weather on the road a new guest takes: forest-weather.play photographs the woods' first
// room under a clear sky and the rainy hollow, room 15, whose rain darkens the whole view.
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

// The mean brightness of the room's part of the frame, below the header.
double Brightness(const engine::Texture2D& frame) {
    double sum = 0;
    int n = 0;
    for (int y = 40; y < 520; y += 4)
        for (int x = 0; x < frame.width(); x += 4) {
            const auto c = testsupport::PixelAt(frame, x, y);
            sum += c.r + c.g + c.b;
            ++n;
        }
    return sum / n;
}

TEST(ForestWeatherRoad, DISABLED_TheRainyHollowIsDarkerThanTheClearWoods) {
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
    EXPECT_LT(Brightness(*rain), Brightness(*clear) * 0.9) << "no rain over the hollow";
}

}  // namespace
