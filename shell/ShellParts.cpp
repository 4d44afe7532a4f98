#include "shell/ShellParts.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "shell/overlays/LoadingTexts.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "shell/ui/Kit.h"

namespace {
using Kit::Theme;
namespace ui = engine::ui::build;

// Loading overlays draw over every window; a toast over them, since a refusal often lands while one is up.
constexpr int kLoadingOrder = 30000;
constexpr int kToastOrder = kLoadingOrder + 10;
// The long loading page's title, across the whole screen.
constexpr float kLoadingTitleSize = 36;
}  // namespace

std::shared_ptr<LoadingShortTransition> DefaultLoadingShort() {
    auto asset = std::make_shared<LoadingShortTransition>();
    asset->_pageTemplate = engine::Template("LoadingShort", [](engine::GameObject& root) {
        Kit::Canvas(root, Kit::Reference::Upright, 0.5f, kLoadingOrder);
        auto* view = root.AddComponent<LoadingShortView>();
        // A dim veil over the whole screen that takes the taps while the game waits, and a word on it.
        auto veil = ui::Picture(root, "BackgroundImage").Anchor(ui::Fill).Colour(Theme::LoadingVeil);
        auto word =
            ui::Text(veil, "LoadingText").Anchor(ui::Fill).Value(LoadingTexts.loading).Size(Theme::BodySize);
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
                               .Size(kLoadingTitleSize)
                               .Colour(Theme::Body);
        // Room for the longest tip the page takes (six lines), hanging from the middle.
        view->_tipsText = ui::Text(background, "TipsText")
                              .AnchorMin({0.1f, 0.5f})
                              .AnchorMax({0.9f, 0.5f})
                              .Pivot({0.5f, 1})
                              .SizeDelta({0, 200})
                              .At(0, 0)
                              .Style(Kit::Text::Detail)
                              .Align(engine::ui::TextAnchor::UpperCenter);
    });
    return asset;
}

LoadingToastTransition* BuildToastStrip(engine::Scene& scene) {
    auto* root = scene.CreateObject(std::string(LoadingToastTransition::FullName));
    auto* toasts = root->AddComponent<LoadingToastTransition>();
    // On the windows' own layer, which draws over the default one whatever the orders, and over them there.
    Kit::Canvas(*root, Kit::Reference::Landscape, 0.5f, kToastOrder)->SetSortingLayerName("Overlay");
    // A dark plate in the lower middle, clear of the header and the chat; it shows over the world and any
    // window, and a tap goes through it to whatever lies under it.
    auto strip = ui::Picture(ui::Wrap(*root), "ToastStrip")
                     .Anchor(ui::Bottom)
                     .Pivot({0.5f, 0})
                     .Size(640, 96)
                     .At(0, 150)
                     .Colour(Theme::Veil)
                     .Decor();
    auto* group = Kit::FadeGroup(*strip.gameObject());
    group->blocksRaycasts = false;
    group->SetAlpha(0);
    toasts->_toastCanvasGroup = group;
    toasts->_toastText =
        ui::Text(strip, "ToastText").Anchor(ui::Fill).Inset(20, 8, 20, 8).Style(Kit::Text::Body).Wrap(true);
    toasts->_toastObject = strip.Shown(false).gameObject();
    return toasts;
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

PopupController* AddPopupStack(engine::Scene& scene) {
    // The stack reads its filter when it wakes, so it is added once the filter exists.
    auto* stack = scene.CreateObject("PopupController");
    auto* filter = scene.CreateObject("BlackFilter", stack->transform());
    auto* filterCanvas = Kit::Canvas(*filter, Kit::Reference::Upright);
    // The stack hears the taps on the dimming through its trigger and answers "close" for the top window.
    Kit::Dimming(*filter, "Image");
    stack->SetActive(false);
    auto* popups = stack->AddComponent<PopupController>();
    popups->BlackFilter = filterCanvas;
    stack->SetActive(true);
    return popups;
}
