#include "shell/ShellScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "shell/SoundLoaders.h"
#include "shell/overlays/LoadingTexts.h"
#include "shell/ui/Kit.h"
#include "world/HeaderTopGroupAView.h"
#include "world/RemoteConfigController.h"
#include "world/effects/SceneEffects.h"

namespace {
using Kit::Theme;
namespace ui = engine::ui::build;

// Loading overlays draw over every window.
constexpr int kLoadingOrder = 30000;
}  // namespace

std::shared_ptr<LoadingShortTransition> DefaultLoadingShort() {
    auto asset = std::make_shared<LoadingShortTransition>();
    asset->_pageTemplate = engine::Template("LoadingShort", [](engine::GameObject& root) {
        Kit::Canvas(root, Kit::Reference::Upright, 0.5f, kLoadingOrder);
        auto* view = root.AddComponent<LoadingShortView>();
        // A dim veil over the whole screen that takes the taps while the game waits, and a word on it.
        auto veil = ui::Picture(root, "BackgroundImage").Anchor(ui::Fill).Colour(Theme::LoadingVeil);
        auto word = ui::Text(veil, "LoadingText").Anchor(ui::Fill).Value(LoadingTexts.loading).Size(28);
        view->_loadingGroupAPartsNode = word.Colour(Theme::LoadingWord).gameObject();
    });
    return asset;
}

std::shared_ptr<LoadingLongTransition> DefaultLoadingLong() {
    auto asset = std::make_shared<LoadingLongTransition>();
    asset->_pageTemplate = engine::Template("LoadingLong", [](engine::GameObject& root) {
        Kit::Canvas(root, Kit::Reference::Upright, 0.5f, kLoadingOrder);
        auto* view = root.AddComponent<LoadingLongView>();
        auto background =
            ui::Picture(root, "BackgroundImage").Anchor(ui::Fill).Colour(Theme::LoadingBackdrop);
        view->_backgroundImage = background;
        // The title just above the middle across the screen, the tip under it with a margin each side.
        view->_titleText = ui::Text(background, "TitleText")
                               .AnchorMin({0, 0.5f})
                               .AnchorMax({1, 0.5f})
                               .SizeDelta({0, 60})
                               .At(0, 40)
                               .Size(36)
                               .Colour(Theme::Body);
        // Room for the longest tip the page takes (six lines), hanging from the middle.
        view->_tipsText = ui::Text(background, "TipsText")
                              .AnchorMin({0.1f, 0.5f})
                              .AnchorMax({0.9f, 0.5f})
                              .Pivot({0.5f, 1})
                              .SizeDelta({0, 200})
                              .At(0, 0)
                              .Size(24)
                              .Align(engine::ui::TextAnchor::UpperCenter)
                              .Colour(Theme::Body);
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
    auto* filterCanvas = Kit::Canvas(*filter, Kit::Reference::Upright);
    // The stack hears the taps on the dimming through its trigger and answers "close" for the top window.
    Kit::Dimming(*filter, "Image");
    stack->SetActive(false);
    shell.popups = stack->AddComponent<PopupController>();
    shell.popups->BlackFilter = filterCanvas;
    stack->SetActive(true);

    shell.queue =
        scene.CreateObject(std::string(TransitionController::FullName))->AddComponent<TransitionController>();
    shell.camera = scene.CreateObject("GamePlayCamera")->AddComponent<RegionCamera>();
    // The sky and the camera layers, under the camera that draws.
    BuildSceneEffects(scene, *shell.world);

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
