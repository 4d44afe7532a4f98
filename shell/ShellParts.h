#pragma once
// The app shell's own objects in a scene: the loading overlays, the toast strip, the window stack with its
// dimming filter, the transition queue and the page router. The composition root (app/ShellScene.h) puts
// them in beside the game's.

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

class RegionCamera;

struct ShellSceneAssets {
    // None: a plain spinner and one plain long page of our own.
    std::shared_ptr<LoadingShortTransition> loadingShort;
    std::vector<std::shared_ptr<LoadingLongTransition>> loadingLongs;
    std::string pageFolder = std::string(ScreenFolders::Pages);
};

// The router alone, set up from `assets` and woken; for scenes that bring the rest themselves.
PageRouter* AddPageRouter(engine::Scene& scene, ShellSceneAssets assets, RegionCamera* camera = nullptr);

// The window stack over its dimming filter, woken once the filter exists.
PopupController* AddPopupStack(engine::Scene& scene);

// The toast strip on its own canvas over every window, hidden until a toast runs.
class LoadingToastTransition;
LoadingToastTransition* BuildToastStrip(engine::Scene& scene);

// The overlays used when the scene is given none.
std::shared_ptr<LoadingShortTransition> DefaultLoadingShort();
std::shared_ptr<LoadingLongTransition> DefaultLoadingLong();
