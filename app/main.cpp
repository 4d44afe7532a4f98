// The client: reads its options, opens the data folder, runs the frame loop.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "foundation/QmDebugger.h"
#include "services/CrashReporter.h"

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int) { g_interrupted = 1; }

struct Options {
    long long frames = -1;  // run until interrupted
    std::filesystem::path dataFolder;
};

void PrintHelp() {
    std::cout << "Usage: quillmoor [options]\n"
                 "  --frames N     run N frames, then exit\n"
                 "  --data DIR     data folder (default: $XDG_DATA_HOME/quillmoor or ~/.local/share/quillmoor)\n"
                 "  --help         show this text\n";
}

std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quillmoor";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/quillmoor";
    }
    return std::filesystem::current_path() / "quillmoor-data";
}

// Returns the exit code to stop with, or -1 to go on.
int Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--frames") {
            const char* v = value();
            char* end = nullptr;
            long long n = v ? std::strtoll(v, &end, 10) : -1;
            if (!v || *end != '\0' || n < 0) {
                std::cerr << "--frames takes a whole number of 0 or more\n";
                return 2;
            }
            options.frames = n;
        } else if (arg == "--data") {
            const char* v = value();
            if (!v) {
                std::cerr << "--data takes a folder\n";
                return 2;
            }
            options.dataFolder = v;
        } else {
            std::cerr << "Unknown option " << arg << " (see --help)\n";
            return 2;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    // A peer closing the socket is an error path of the transport, never a kill.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    Options options;
    if (int code = Parse(argc, argv, options); code >= 0) return code;
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();

    std::error_code ec;
    std::filesystem::create_directories(options.dataFolder, ec);
    QmDebugger::InstallHooks();
    services::CrashReporter::Instance().SetDataFolder(options.dataFolder);
    engine::SettingsStore::OpenDefault(options.dataFolder);

    engine::Scene scene;
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(1000000 / 60);
    auto last = Clock::now();
    auto next = last + kFrame;
    for (long long frame = 0; !g_interrupted && (options.frames < 0 || frame < options.frames); ++frame) {
        auto now = Clock::now();
        scene.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        std::this_thread::sleep_until(next);
        next += kFrame;
        if (Clock::now() > next + kFrame * 10) next = Clock::now() + kFrame;  // don't race to catch up
    }
    engine::SettingsStore::CloseDefault();
    return 0;
}
