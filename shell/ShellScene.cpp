#include "shell/ShellScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/Text.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "shell/SoundLoaders.h"
#include "shell/UiRect.h"
#include "world/HeaderTopGroupAView.h"
#include "world/RemoteConfigController.h"

namespace {
// Loading overlays draw over every window.
constexpr int kLoadingOrder = 30000;
}  // namespace

std::shared_ptr<LoadingShortTransition> DefaultLoadingShort() {
    auto asset = std::make_shared<LoadingShortTransition>();
    asset->_pageTemplate = engine::Template("LoadingShort", [](engine::GameObject& root) {
        root.AddComponent<engine::ui::Canvas>()->SetSortingOrder(kLoadingOrder);
        auto* view = root.AddComponent<LoadingShortView>();
        // A dim veil over the whole screen that takes the taps while the game waits, and a word on it.
        auto* veil = UiRect::Child(root, "BackgroundImage", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        veil->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.35f});
        auto* word = UiRect::Child(*veil, "LoadingText", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto* text = word->AddComponent<engine::ui::Text>();
        text->SetFontSize(28);
        text->SetColor({1, 1, 1, 0.9f});
        text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
        text->SetText("Loading…");
        view->_loadingGroupAPartsNode = word;
    });
    return asset;
}

std::shared_ptr<LoadingLongTransition> DefaultLoadingLong() {
    auto asset = std::make_shared<LoadingLongTransition>();
    asset->_pageTemplate = engine::Template("LoadingLong", [](engine::GameObject& root) {
        root.AddComponent<engine::ui::Canvas>()->SetSortingOrder(kLoadingOrder);
        auto* view = root.AddComponent<LoadingLongView>();
        auto* background =
            UiRect::Child(root, "BackgroundImage", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        view->_backgroundImage = background->AddComponent<engine::ui::Image>();
        view->_backgroundImage->SetColor({0.08f, 0.09f, 0.13f, 1});
        auto* title =
            UiRect::Child(*background, "TitleText", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 60}, {0, 40});
        view->_titleText = title->AddComponent<engine::ui::Text>();
        view->_titleText->SetFontSize(36);
        view->_titleText->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
        auto* tips = UiRect::Child(*background, "TipsText", {0.1f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.5f}, {0, 80},
                                   {0, -40});
        view->_tipsText = tips->AddComponent<engine::ui::Text>();
        view->_tipsText->SetFontSize(24);
        view->_tipsText->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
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
    // The sound player gets its music and effects once the downloaded content is open.
    scene.CreateObject(std::string(SoundContentLoader::FullName))->AddComponent<SoundContentLoader>();

    // The stack reads its filter when it wakes, so it is added once the filter exists.
    auto* stack = scene.CreateObject("PopupController");
    auto* filter = scene.CreateObject("BlackFilter", stack->transform());
    auto* filterCanvas = filter->AddComponent<engine::ui::Canvas>();
    // The dimming behind the top window covers the whole screen and takes the taps outside it; the stack
    // hears them through the trigger and answers "close" for the top window.
    auto* filterImage = UiRect::Child(*filter, "Image", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    filterImage->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.45f});
    filterImage->AddComponent<engine::ui::PointerEventTrigger>();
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
