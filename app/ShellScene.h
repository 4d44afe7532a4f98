#pragma once
// Puts the client into a scene: the world controller, the header, the chat panel, the transport, the play
// camera with the sky and effects under it, and the app shell's parts (shell/ShellParts.h): the toast
// strip, the window stack with its dimming filter, the transition queue and, last, the page router, whose
// start sees the others and restarts the game from the download page.
//
//     ShellObjects shell = BuildShellScene(scene, {});

#include "engine/core/Scene.h"
#include "shell/ShellParts.h"
#include "world/GameController.h"
#include "world/RegionCamera.h"

struct ShellObjects {
    GameController* world = nullptr;
    PopupController* popups = nullptr;
    TransitionController* queue = nullptr;
    RegionCamera* camera = nullptr;
    PageRouter* router = nullptr;
};

ShellObjects BuildShellScene(engine::Scene& scene, ShellSceneAssets assets);
