// The client: reads its settings, opens the data folder, picks a backend (a window, or headless), runs the
// frame loop, and plays a play file into it when one is given.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/ClientApp.h"
#include "engine/audio/AudioOutput.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "shell/Autoplay.h"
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
    // A play file is read whole before anything starts, so a wrong line costs no start-up.
    std::optional<PlayFile> play;
    if (!settings.AutoplayFile.empty()) {
        std::string error;
        play = PlayFile::Load(settings.AutoplayFile, &error);
        if (!play) {
            std::cerr << "quillmoor: " << error << "\n";
            return 2;
        }
    }
    auto backend = PickBackend(settings);
    engine::audio::OpenOutputDevice(settings.Headless);
    auto client = std::make_unique<ClientApp>(std::move(settings));
    engine::Scene& scene = client->Scene();
    const ClientSettings& run = client->Settings();
    std::unique_ptr<Autoplay> autoplay = play ? std::make_unique<Autoplay>(std::move(*play)) : nullptr;
    int code = 0;
    bool closed = false;

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    constexpr auto kFrame = std::chrono::microseconds(1000000 / 60);
    auto last = Clock::now();
    auto next = last + kFrame;
    // Headless or not, frames follow real time: the downloads, the connection and the stack behind them
    // run in real time, so a play file's seconds are the same seconds in both.
    for (long long frame = 0; !g_interrupted && (run.Frames < 0 || frame < run.Frames); ++frame) {
        if (!backend->PumpEvents()) {
            closed = true;
            break;
        }
        if (auto focus = backend->TakeFocusChange()) scene.SetApplicationFocus(*focus);
        auto now = Clock::now();
        const float delta = std::chrono::duration<float>(now - last).count();
        scene.Step(delta);
        last = now;
        backend->Present(scene, std::chrono::duration<double>(now - start).count());
        client->FeedScreenCapture();
        if (autoplay) {
            const Autoplay::Outcome outcome = autoplay->Advance(scene, delta);
            if (outcome == Autoplay::Outcome::Finished) break;
            if (outcome != Autoplay::Outcome::Playing) {
                std::cerr << "quillmoor: " << autoplay->Message() << "\n";
                code = outcome == Autoplay::Outcome::TimedOut ? Autoplay::TimedOutExitCode : 1;
                break;
            }
        }
        std::this_thread::sleep_until(next);
        next += kFrame;
        if (Clock::now() > next + kFrame * 10) next = Clock::now() + kFrame;  // don't race to catch up
    }
    if (autoplay && code == 0 && autoplay->CurrentLine() != 0 && !g_interrupted) {
        std::cerr << "quillmoor: " << run.AutoplayFile.string() << ":" << autoplay->CurrentLine()
                  << ": not reached; "
                  << (closed ? "the window was closed"
                             : "--frames " + std::to_string(run.Frames) + " ran out")
                  << " first\n";
        code = Autoplay::TimedOutExitCode;
    }
    if (!run.Screenshot.empty()) {
        std::string error;
        if (!engine::CaptureScreenshot(scene, run.Screenshot, &error)) {
            std::cerr << "quillmoor: no screenshot written to " << run.Screenshot.string() << ": " << error
                      << "\n";
            if (code == 0) code = 1;
        }
    }
    client.reset();
    engine::audio::CloseOutputDevice();
    backend.reset();
    return code;
}
