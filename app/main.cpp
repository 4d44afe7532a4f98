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
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "foundation/QmDebugger.h"
#include "foundation/VolumeAdjustment.h"
#include "screens/PageTransitions/PageScreens.h"
#include "screens/SubPages/StartupSubPageTransitions.h"
#include "services/CrashReporter.h"
#include "services/Registry.h"
#include "shell/ClientSettings.h"
#include "shell/ShellScene.h"
#include "shell/overlays/CommonPopupTable.h"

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

// A capture asked for by the game gets the frame just drawn, drawn again off-screen by the same path, so it
// works headless too.
void FeedScreenCapture(const engine::Scene& scene) {
    auto& capture = services::Registry::Capture();
    if (!capture.IsFrameWanted()) return;
    try {
        engine::sdl::OffscreenRenderer offscreen(engine::Screen::width(), engine::Screen::height());
        offscreen.Render(scene);
        const auto frame = offscreen.Capture();
        // The capture takes the top row first; textures keep the bottom row first.
        std::vector<std::uint8_t> rgba;
        rgba.reserve(frame->GetRawTextureData().size());
        for (int y = frame->height() - 1; y >= 0; --y) {
            const auto row = frame->Row(y);
            rgba.insert(rgba.end(), row.begin(), row.end());
        }
        capture.OnFrameDrawn(frame->width(), frame->height(), rgba);
    } catch (const std::exception& e) {
        std::cerr << "quillmoor: screen capture failed: " << e.what() << "\n";
    }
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
    settings.Apply();

    std::error_code ec;
    std::filesystem::create_directories(settings.DataFolder, ec);
    QmDebugger::InstallHooks();
    settings.Services.DataFolder = settings.DataFolder;
    services::Registry::Start(settings.Services);
    engine::SettingsStore::OpenDefault(settings.DataFolder);
    VolumeAdjustment::RegisterSettingAsset();

    auto backend = PickBackend(settings);
    engine::audio::OpenOutputDevice(settings.Headless);
    engine::Scene scene;
    engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = {0.42f, 0.62f, 0.52f, 1};
    // Pointer input for the interface and for presses on world colliders.
    engine::GameObject* events = scene.CreateObject("EventSystem");
    events->persistent = true;
    events->AddComponent<engine::ui::EventSystem>();
    // The screens are resources the router and the window stack find by name; the router restarts the
    // game from the download page on its first frame.
    PageTransitions::RegisterPageScreens();
    PageTransitions::SubPage::RegisterStartupSubPages();
    RegisterCommonPopups();
    BuildShellScene(scene, {});

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    constexpr auto kFrame = std::chrono::microseconds(1000000 / 60);
    auto last = Clock::now();
    auto next = last + kFrame;
    for (long long frame = 0; !g_interrupted && (settings.Frames < 0 || frame < settings.Frames); ++frame) {
        if (!backend->PumpEvents()) break;
        if (auto focus = backend->TakeFocusChange()) scene.SetApplicationFocus(*focus);
        auto now = Clock::now();
        scene.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        backend->Present(scene, std::chrono::duration<double>(now - start).count());
        FeedScreenCapture(scene);
        std::this_thread::sleep_until(next);
        next += kFrame;
        if (Clock::now() > next + kFrame * 10) next = Clock::now() + kFrame;  // don't race to catch up
    }
    int code = 0;
    if (!settings.Screenshot.empty()) {
        std::string error;
        if (!engine::CaptureScreenshot(scene, settings.Screenshot, &error)) {
            std::cerr << "quillmoor: no screenshot written to " << settings.Screenshot.string() << ": "
                      << error << "\n";
            code = 1;
        }
    }
    engine::audio::CloseOutputDevice();
    backend.reset();
    services::Registry::Stop();
    engine::SettingsStore::CloseDefault();
    return code;
}
