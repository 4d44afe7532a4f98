#include "shell/ShellScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "world/HeaderTopGroupAView.h"
#include "world/RemoteConfigController.h"

std::shared_ptr<LoadingShortTransition> DefaultLoadingShort() {
    auto asset = std::make_shared<LoadingShortTransition>();
    asset->_pageTemplate = engine::Template("LoadingShort", [](engine::GameObject& root) {
        root.AddComponent<engine::ui::Canvas>();
        root.AddComponent<LoadingShortView>();
        auto* scene = engine::Scene::Current();
        scene->CreateObject("BackgroundImage", root.transform())->AddComponent<engine::ui::Image>();
    });
    return asset;
}

std::shared_ptr<LoadingLongTransition> DefaultLoadingLong() {
    auto asset = std::make_shared<LoadingLongTransition>();
    asset->_pageTemplate = engine::Template("LoadingLong", [](engine::GameObject& root) {
        root.AddComponent<engine::ui::Canvas>();
        auto* view = root.AddComponent<LoadingLongView>();
        auto* scene = engine::Scene::Current();
        view->_backgroundImage =
            scene->CreateObject("BackgroundImage", root.transform())->AddComponent<engine::ui::Image>();
        view->_titleText =
            scene->CreateObject("TitleText", root.transform())->AddComponent<engine::ui::Text>();
        view->_tipsText = scene->CreateObject("TipsText", root.transform())->AddComponent<engine::ui::Text>();
    });
    return asset;
}

ShellObjects BuildShellScene(engine::Scene& scene, ShellSceneAssets assets) {
    ShellObjects shell;
    shell.world = scene.CreateObject(std::string(GameController::FullName))->AddComponent<GameController>();
    // The header is one object for the whole run; the login answer tells it how far the tutorials went.
    shell.world->HeaderTopGroupAView =
        scene.CreateObject("HeaderTopGroupAView")->AddComponent<HeaderTopGroupAView>();
    // The transport registers every answer row when it is made, so it comes before anything that sends.
    scene.CreateObject("SocketConnect")->AddComponent<SocketConnect>();
    scene.CreateObject(std::string(SocketHandler::FullName))->AddComponent<SocketHandler>();
    scene.CreateObject(std::string(RemoteConfigController::FullName))->AddComponent<RemoteConfigController>();

    // The stack reads its filter when it wakes, so it is added once the filter exists.
    auto* stack = scene.CreateObject("PopupController");
    auto* filter = scene.CreateObject("BlackFilter", stack->transform());
    auto* filterCanvas = filter->AddComponent<engine::ui::Canvas>();
    scene.CreateObject("Image", filter->transform())->AddComponent<engine::ui::Image>();
    stack->SetActive(false);
    shell.popups = stack->AddComponent<PopupController>();
    shell.popups->BlackFilter = filterCanvas;
    stack->SetActive(true);

    shell.queue =
        scene.CreateObject(std::string(TransitionController::FullName))->AddComponent<TransitionController>();
    shell.camera = scene.CreateObject("GamePlayCamera")->AddComponent<RegionCamera>();

    shell.router = AddPageRouter(scene, std::move(assets), shell.camera);
    return shell;
}

PageRouter* AddPageRouter(engine::Scene& scene, ShellSceneAssets assets, RegionCamera* camera) {
    // Made inactive, so its overlays, camera and page folder are there when it wakes.
    auto* routerObject = scene.CreateObject(std::string(PageRouter::FullName));
    routerObject->SetActive(false);
    auto* router = routerObject->AddComponent<PageRouter>();
    router->_loadingShort = assets.loadingShort ? std::move(assets.loadingShort) : DefaultLoadingShort();
    router->_loadingLongs = std::move(assets.loadingLongs);
    if (router->_loadingLongs.empty()) router->_loadingLongs.push_back(DefaultLoadingLong());
    router->_regionCamera = camera;
    router->_pageTransitionResourcePath = std::move(assets.pageFolder);
    routerObject->SetActive(true);
    return router;
}
