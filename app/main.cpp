// The client: reads its options, opens the data folder, picks a backend (a window, or headless), runs the
// frame loop.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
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
#include "engine/ui/UiTextOptions.h"
#include "foundation/OpenHyperlinks.h"
#include "foundation/QmDebugger.h"
#include "foundation/VolumeAdjustment.h"
#include "screens/PageTransitions/PageScreens.h"
#include "screens/SubPages/StartupSubPageTransitions.h"
#include "services/CrashReporter.h"
#include "services/Registry.h"
#include "services/Url.h"
#include "shell/ShellScene.h"
#include "shell/overlays/CommonPopupTable.h"

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int) {
    g_interrupted = 1;
}

struct Options {
    long long frames = -1;  // run until interrupted
    std::filesystem::path dataFolder;
    bool headless = false;
    std::filesystem::path screenshot;
    services::Configuration services;  // what the stand-ins of the outside services are told
    engine::ui::UiTextOptions ui;
    std::string supportAddress;  // where the support mail goes; empty: not configured
};

constexpr int kWindowWidth = 1136;
constexpr int kWindowHeight = 640;

void PrintHelp() {
    std::cout
        << "Usage: quillmoor [options]\n"
           "  --frames N     run N frames, then exit\n"
           "  --data DIR     data folder (default: $XDG_DATA_HOME/quillmoor or ~/.local/share/quillmoor)\n"
           "  --headless     open no window (also chosen when there is no display)\n"
           "  --screenshot FILE\n"
           "                 write the last frame, drawn off-screen, to FILE as PNG\n"
           "  --support-address ADDRESS\n"
           "                 mail address of the support mail (default: none, the mail is not opened)\n"
           "  --help         show this text\n";
    std::cout << engine::ui::UiTextOptionsHelp();
    std::cout << "  ADDRESS        an address that opened the app (an invite link), as --open-url\n"
                 "Outside services:\n";
    for (const auto& option : services::Configuration::Options()) {
        std::cout << "  --" << option.Key << " VALUE\n                 " << option.Help << "\n";
    }
}

bool IsServicesOption(std::string_view key) {
    for (const auto& option : services::Configuration::Options()) {
        if (option.Key == key) return true;
    }
    return false;
}

std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "quillmoor";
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
        } else if (arg == "--support-address") {
            const char* v = value();
            if (!v) {
                std::cerr << "--support-address takes a mail address\n";
                return 2;
            }
            options.supportAddress = v;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--screenshot") {
            const char* v = value();
            if (!v || !*v) {
                std::cerr << "--screenshot takes a file name\n";
                return 2;
            }
            options.screenshot = v;
        } else if (arg.starts_with("--") && IsServicesOption(arg.substr(2))) {
            const char* v = value();
            std::string error;
            if (!v || !options.services.Set(arg.substr(2), v, &error)) {
                std::cerr << arg << ": " << (v ? error : std::string("takes a value")) << "\n";
                return 2;
            }
        } else if (!arg.starts_with("-") && services::IsLinkAddress(arg)) {
            options.services.OpenUrl = std::string(arg);
        } else {
            std::string error;
            const auto taken = engine::ui::ParseUiTextOption(argc, argv, i, options.ui, error);
            if (taken == engine::ui::OptionParse::Invalid) {
                std::cerr << error << "\n";
                return 2;
            }
            if (taken == engine::ui::OptionParse::NotMine) {
                std::cerr << "Unknown option " << arg << " (see --help)\n";
                return 2;
            }
        }
    }
    return -1;
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* v = std::getenv(name); v && *v) return true;
    }
    return false;
}

// A window unless asked for none; without a display, or when the window does not open, headless with one
// line saying why.
std::unique_ptr<engine::Backend> PickBackend(const Options& options) {
    if (!options.headless) {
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

    Options options;
    if (int code = Parse(argc, argv, options); code >= 0) return code;
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    engine::ui::ApplyUiTextOptions(options.ui);
    Utils::OpenHyperlinks::SetSupportAddress(options.supportAddress);

    std::error_code ec;
    std::filesystem::create_directories(options.dataFolder, ec);
    QmDebugger::InstallHooks();
    options.services.DataFolder = options.dataFolder;
    services::Registry::Start(options.services);
    engine::SettingsStore::OpenDefault(options.dataFolder);
    VolumeAdjustment::RegisterSettingAsset();

    auto backend = PickBackend(options);
    engine::audio::OpenOutputDevice(options.headless);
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
    for (long long frame = 0; !g_interrupted && (options.frames < 0 || frame < options.frames); ++frame) {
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
    if (!options.screenshot.empty()) {
        std::string error;
        if (!engine::CaptureScreenshot(scene, options.screenshot, &error)) {
            std::cerr << "quillmoor: no screenshot written to " << options.screenshot.string() << ": "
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
