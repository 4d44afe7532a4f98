#pragma once
// Puts the shell into a scene: the world controller, the sign-in handler, the window stack with its dimming
// filter, the transition queue, the play camera and, last, the page router, whose start sees the others
// and restarts the game from the download page.
//
//     ShellObjects shell = BuildShellScene(scene, {});

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/TransitionController.h"
#include "shell/overlays/LoadingLongTransition.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "world/GameController.h"
#include "world/RegionCamera.h"

struct ShellSceneAssets {
    // None: a plain spinner and one plain long page of our own.
    std::shared_ptr<LoadingShortTransition> loadingShort;
    std::vector<std::shared_ptr<LoadingLongTransition>> loadingLongs;
    std::string pageFolder = std::string(ScreenFolders::Pages);
};

struct ShellObjects {
    GameController* world = nullptr;
    PopupController* popups = nullptr;
    TransitionController* queue = nullptr;
    RegionCamera* camera = nullptr;
    PageRouter* router = nullptr;
};

ShellObjects BuildShellScene(engine::Scene& scene, ShellSceneAssets assets);
// The router alone, set up from `assets` and woken; for scenes that bring the rest themselves.
PageRouter* AddPageRouter(engine::Scene& scene, ShellSceneAssets assets, RegionCamera* camera = nullptr);

// The toast strip on its own canvas over every window, hidden until a toast runs.
class LoadingToastTransition;
LoadingToastTransition* BuildToastStrip(engine::Scene& scene);

// The overlays used when the scene is given none.
std::shared_ptr<LoadingShortTransition> DefaultLoadingShort();
std::shared_ptr<LoadingLongTransition> DefaultLoadingLong();
