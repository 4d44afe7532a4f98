#pragma once
// One headless client inside the test's process, started with the options a player passes and its own data
// folder, driven by the scripted pointer and read directly. Only one runs at a time: the services and the
// stored settings are process-wide.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientApp.h"
#include "engine/core/Component.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/PointerInput.h"

namespace testsupport {

class ClientDriver {
public:
    static constexpr int Width = 1136;
    static constexpr int Height = 640;

    // `args` as on the command line; --headless and --data are added.
    ClientDriver(std::vector<std::string> args, std::filesystem::path dataFolder);
    ~ClientDriver();

    engine::Scene& Scene() { return _client->Scene(); }

    // Steps frames of 1/60 s, giving the sockets and HTTP workers a moment of real time between them,
    // until `done` holds or `timeout` of real time has passed.
    bool StepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds timeout = std::chrono::seconds(20));
    void Frames(int count);

    // A press and a release at the centre of the widget's screen rectangle, one frame each.
    void Tap(const engine::Component& widget);
    // True when a tap at the widget's centre would reach it: it is shown and nothing lies over it (a window
    // or its fading filter).
    bool Tappable(const engine::Component& widget);
    // A touch put down at a screen point and held until Release, where it is lifted; one frame each.
    void Press(engine::Vector2 at);
    void Release();

    // The frame as it is drawn now, off-screen.
    std::shared_ptr<engine::Texture2D> Draw();

private:
    engine::ui::ScriptedInput _input;
    std::unique_ptr<ClientApp> _client;
};

}  // namespace testsupport
