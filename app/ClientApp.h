#pragma once
// One running client, without its window: applies the settings, starts the services and the stored
// settings in the data folder, builds the scene with every screen, and stops it all in reverse order. The
// executable adds the window and the frame loop; an in-process test driver steps it itself.

#include <memory>

#include "engine/core/Scene.h"
#include "shell/ClientSettings.h"

class ClientApp {
public:
    // Only one client runs in a process: the services and the stored settings are process-wide.
    explicit ClientApp(ClientSettings settings);
    ~ClientApp();
    ClientApp(const ClientApp&) = delete;
    ClientApp& operator=(const ClientApp&) = delete;

    engine::Scene& Scene() { return *_scene; }
    const ClientSettings& Settings() const { return _settings; }

    // One frame of game time.
    void Step(float deltaSeconds) { _scene->Step(deltaSeconds); }
    // Hands the frame just drawn to a screen capture the game asked for, drawn again off-screen so it
    // works headless too.
    void FeedScreenCapture();

private:
    ClientSettings _settings;
    std::unique_ptr<engine::Scene> _scene;
};
