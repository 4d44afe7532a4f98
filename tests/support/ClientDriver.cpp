/*
 * Runs the client inside the test process with a scripted pointer in place of a real one.
 * Construction parses the options and builds the client; after that time moves only when a method
 * steps it by 1/60 s. Tap, Press and Release change the pointer and then step, so the client sees
 * each state for a frame.
 */
#include "tests/support/ClientDriver.h"

#include <stdexcept>
#include <thread>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"

namespace testsupport {

ClientDriver::ClientDriver(std::vector<std::string> args, std::filesystem::path dataFolder) {
    args.push_back("--headless");
    args.push_back("--data");
    args.push_back(dataFolder.string());
    ClientSettings settings;
    const auto read = settings.Read(args, dataFolder);
    if (!read.Ok) throw std::invalid_argument(read.Error);
    // The size is set before the client exists, so it starts with the dimensions Draw uses.
    engine::Screen::SetSize(Width, Height);
    _client = std::make_unique<ClientApp>(std::move(settings));
}

ClientDriver::~ClientDriver() = default;

// The condition is tested before the first step, so one that already holds costs no frame. The
// timeout is checked between steps, so a slow step can overrun it.
bool ClientDriver::StepUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        _client->Step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Steps without pausing, so sockets and workers get no extra real time; StepUntil is the one for
// waiting on them.
void ClientDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) _client->Step(1.0f / 60);
}

namespace {

// A world-space canvas (a head-top over a character) draws in world units: its rectangle reaches the screen
// through the canvas's event camera, the one the pointer is tested against.
engine::Vector2 Centre(const engine::Component& widget) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(widget.transform());
    if (!rect) throw std::invalid_argument(widget.gameObject()->Name() + " is no interface rectangle");
    const auto* canvas = widget.gameObject()->GetComponentInParent<engine::ui::Canvas>();
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    if (canvas && canvas->renderMode() == engine::ui::RenderMode::WorldSpace && !camera)
        throw std::invalid_argument(widget.gameObject()->Name() +
                                    " is on a world-space canvas with no camera");
    return engine::ui::RectTransformUtility::ScreenRect(*rect, camera).center();
}

}  // namespace

bool ClientDriver::Tappable(const engine::Component& widget) {
    if (!widget.gameObject()->activeInHierarchy()) return false;
    auto* events = Scene().FindObjectOfType<engine::ui::EventSystem>();
    if (!events) return false;
    // The first hit is the topmost one. It may be a child of the widget, such as a label on a
    // button.
    const auto hits = events->RaycastAll(Centre(widget));
    return !hits.empty() && hits.front().gameObject &&
           hits.front().gameObject->transform()->IsChildOf(widget.transform());
}

void ClientDriver::Tap(const engine::Component& widget) {
    // Taken once, so the release lands on the same point even if the widget moves during the
    // pressed frame.
    const engine::Vector2 centre = Centre(widget);
    _input.Press(centre);
    _client->Step(1.0f / 60);
    _input.ReleaseAt(centre);
    _client->Step(1.0f / 60);
}

void ClientDriver::Press(engine::Vector2 at) {
    _input.Press(at);
    _client->Step(1.0f / 60);
}

void ClientDriver::Release() {
    _input.Release();
    _client->Step(1.0f / 60);
}

std::shared_ptr<engine::Texture2D> ClientDriver::Draw() {
    // Draws the scene as it stands, without stepping the client.
    engine::sdl::OffscreenRenderer offscreen(Width, Height);
    offscreen.Render(Scene());
    return offscreen.Capture();
}

}  // namespace testsupport
