#pragma once
// The end-to-end tests run the real executable as a child process on a play file and read back what it
// wrote: its exit code, its log and its screenshots.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "tests/support/PixelScene.h"
#include "tests/support/StackProcess.h"

namespace e2etest {

inline std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs quillmoor with `args` (under `wrapper`, a virtual display, when given) in `workingFolder`, its
// standard error into `errPath`; the exit code, or -1 when it did not exit by itself within the deadline (a
// hang, not a slow road: the play files' own waits end far sooner).
inline int RunClient(const std::vector<std::string>& args, const std::filesystem::path& errPath,
                     const std::vector<std::string>& wrapper = {},
                     const std::filesystem::path& workingFolder = {}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!workingFolder.empty() && ::chdir(workingFolder.c_str()) != 0) ::_exit(126);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        std::vector<std::string> argvText = wrapper;
        argvText.push_back(QM_QUILLMOOR_EXE);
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

// A screenshot the client wrote, decoded; none when it is missing or not a PNG.
inline std::shared_ptr<engine::Texture2D> Picture(const std::filesystem::path& file) {
    const std::string bytes = Slurp(file);
    return engine::Texture2D::DecodePng(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), file.string());
}

// The figures of a colour in a picture: runs of at least `width` columns that hold a pixel within 4 of
// (r, g, b), one per figure standing apart from the others.
inline int Figures(const engine::Texture2D& frame, int r, int g, int b, int width) {
    const auto near = [&](engine::Color32 c) {
        return std::abs(c.r - r) <= 4 && std::abs(c.g - g) <= 4 && std::abs(c.b - b) <= 4;
    };
    std::vector<bool> columns(static_cast<size_t>(frame.width()), false);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (near(testsupport::PixelAt(frame, x, y))) columns[static_cast<size_t>(x)] = true;
    int figures = 0, run = 0;
    for (bool marked : columns) {
        run = marked ? run + 1 : 0;
        if (run == width) ++figures;
    }
    return figures;
}

// The options that point a client at the stack, as a player's start passes them.
inline std::vector<std::string> StackAddresses(const localstacktest::StackProcess& stack) {
    const std::string http = stack.HttpBase();
    return {"--server",          "127.0.0.1:" + std::to_string(stack.GamePort()),
            "--remote-settings", http,
            "--content-store",   http + "content/",
            "--probe",           http + "probe"};
}

// Plays tools/autoplay/FILE in a client process of its own, headless, against the stack; it runs in
// `folder`, so the pictures it takes land there, its data folder is folder/data and its terminal
// folder/client.log. The pictures named are copied to QM_RENDER_DUMP for a look. A client that does not
// exit 0 fails with its log and the stack's (folder/stack.log).
inline ::testing::AssertionResult PlayFile(const localstacktest::StackProcess& stack,
                                           const std::filesystem::path& folder, const std::string& file,
                                           std::initializer_list<std::string> pictures = {}) {
    std::vector<std::string> args{"--headless", "--data", (folder / "data").string()};
    for (auto& arg : StackAddresses(stack)) args.push_back(std::move(arg));
    args.insert(args.end(), {"--autoplay", std::string(QM_AUTOPLAY_DIR) + "/" + file});
    const int code = RunClient(args, folder / "client.log", {}, folder);
    if (const char* dir = std::getenv("QM_RENDER_DUMP"))
        for (const std::string& picture : pictures)
            if (std::filesystem::exists(folder / picture))
                std::filesystem::copy_file(folder / picture, std::filesystem::path(dir) / picture,
                                           std::filesystem::copy_options::overwrite_existing);
    if (code == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << file << " ended with " << code << "; the client's log:\n"
                                         << Slurp(folder / "client.log") << "\nthe stack's log:\n"
                                         << Slurp(folder / "stack.log");
}

}  // namespace e2etest
