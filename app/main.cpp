// The client: reads its settings, opens the data folder, picks a backend (a window, or headless), runs the
// frame loop.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "shell/ClientApp.h"
#include "shell/ClientSettings.h"

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int) {
    g_interrupted = 1;
}

constexpr int kWindowWidth = 1136;
constexpr int kWindowHeight = 640;

std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "quillmoor";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/quillmoor";
    }
    return std::filesystem::current_path() / "quillmoor-data";
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* v = std::getenv(name); v && *v) return true;
    }
    return false;
}

// A window unless asked for none; without a display, or when the window does not open, headless with one
// line saying why.
std::unique_ptr<engine::Backend> PickBackend(const ClientSettings& settings) {
    if (!settings.Headless) {
        if (!HasDisplay()) {
            std::cerr << "quillmoor: no display found, running headless\n";
        } else {
            std::string error;
            if (auto window =
                    engine::sdl::SdlWindow::Open("Quillmoor", kWindowWidth, kWindowHeight, &error)) {
                return window;
            }
            std::cerr << "quillmoor: no window (" << error << "), running headless\n";
        }
    }
    engine::Screen::SetSize(kWindowWidth, kWindowHeight);
    return std::make_unique<engine::HeadlessBackend>();
}

}  // namespace

int main(int argc, char** argv) {
    // A peer closing the socket is an error path of the transport, never a kill.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    ClientSettings settings;
    const ClientSettings::ReadResult read =
        settings.Read(std::vector<std::string>(argv + 1, argv + argc), DefaultDataFolder());
    for (const std::string& warning : read.Warnings) std::cerr << "quillmoor: " << warning << "\n";
    if (!read.Ok) {
        std::cerr << "quillmoor: " << read.Error << "\n";
        return 2;
    }
    if (settings.Help) {
        std::cout << ClientSettings::HelpText();
        return 0;
    }
    auto backend = PickBackend(settings);
    engine::audio::OpenOutputDevice(settings.Headless);
    auto client = std::make_unique<ClientApp>(std::move(settings));
    engine::Scene& scene = client->Scene();
    const ClientSettings& run = client->Settings();

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    constexpr auto kFrame = std::chrono::microseconds(1000000 / 60);
    auto last = Clock::now();
    auto next = last + kFrame;
    for (long long frame = 0; !g_interrupted && (run.Frames < 0 || frame < run.Frames); ++frame) {
        if (!backend->PumpEvents()) break;
        if (auto focus = backend->TakeFocusChange()) scene.SetApplicationFocus(*focus);
        auto now = Clock::now();
        scene.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        backend->Present(scene, std::chrono::duration<double>(now - start).count());
        client->FeedScreenCapture();
        std::this_thread::sleep_until(next);
        next += kFrame;
        if (Clock::now() > next + kFrame * 10) next = Clock::now() + kFrame;  // don't race to catch up
    }
    int code = 0;
    if (!run.Screenshot.empty()) {
        std::string error;
        if (!engine::CaptureScreenshot(scene, run.Screenshot, &error)) {
            std::cerr << "quillmoor: no screenshot written to " << run.Screenshot.string() << ": " << error
                      << "\n";
            code = 1;
        }
    }
    client.reset();
    engine::audio::CloseOutputDevice();
    backend.reset();
    return code;
}
