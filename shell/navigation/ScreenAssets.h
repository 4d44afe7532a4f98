#pragma once
// Where the screen descriptions are registered as resources: pages and sub-pages under their simple class
// name, numbered pop-ups under "PopupId0006", each with its per-asset data from one row of a table.
//
//     RegisterScreen<SubPageGameMenuTransition>(ScreenFolders::SubPages, {MenuTemplate(), 0, false, true});

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "shell/navigation/PopupTransition.h"
#include "shell/navigation/TransitionLoader.h"
#include "shell/overlays/CommonPopupTransition.h"

// The resource folders the router and the pop-up stack look in.
struct ScreenFolders {
    static constexpr std::string_view Pages = "Transitions/Pages";
    static constexpr std::string_view SubPages = "Transitions/SubPages";
    static constexpr std::string_view CommonPopups = "Transitions/CommonPopups";
};

// One asset's own data.
struct ScreenAsset {
    engine::Template pageTemplate;
    int64_t pageId = 0;
    bool longLoading = false;
    bool shortLoading = false;
};

template <class T>
void ApplyScreenAsset(T& description, std::string name, const ScreenAsset& asset) {
    description.SetAssetName(std::move(name));
    description.SetPageTemplate(asset.pageTemplate);
    description.SetPageId(asset.pageId);
    description.SetLongVersionLoading(asset.longLoading);
    description.SetShortVersionLoading(asset.shortLoading);
}

// Registers a new T under folder + "/" + its simple class name, replacing what was there.
template <class T, class... Args>
std::shared_ptr<T> RegisterScreen(std::string_view folder, const ScreenAsset& asset, Args&&... args) {
    auto description = std::make_shared<T>(std::forward<Args>(args)...);
    std::string name = PopupTransition::SimpleTypeName<T>();
    ApplyScreenAsset(*description, name, asset);
    engine::Resources::Register(TransitionLoader::PathOf(folder, name), description);
    return description;
}

// The name of Screen's template: its simple class name without the "Transition" ending.
template <class Screen>
std::string ScreenTemplateName() {
    std::string name = PopupTransition::SimpleTypeName<Screen>();
    constexpr std::string_view ending = "Transition";
    if (name.ends_with(ending)) name.resize(name.size() - ending.size());
    return name;
}

// Registers Screen under its class name with a template that only adds View to the root: the view builds
// its own widgets. `asset` gives the rest of the asset's data. View is the one the screen binds unless a
// screen's template carries a view of another class.
template <class Screen, class View = typename Screen::ScreenView>
std::shared_ptr<Screen> RegisterViewScreen(std::string_view folder, ScreenAsset asset) {
    asset.pageTemplate = engine::Template(ScreenTemplateName<Screen>(),
                                          [](engine::GameObject& root) { root.AddComponent<View>(); });
    return RegisterScreen<Screen>(folder, asset);
}

// Registers each of Screens as above, with the view it binds and the same asset data.
template <class... Screens>
void RegisterViewScreens(std::string_view folder, const ScreenAsset& asset) {
    (RegisterViewScreen<Screens>(folder, asset), ...);
}

// Registers the numbered pop-up of `config.Id` under folder + "/PopupId" + the padded number.
inline std::shared_ptr<CommonPopupTransition> RegisterCommonPopup(std::string_view folder,
                                                                  PopupConfigs config,
                                                                  const ScreenAsset& asset = {}) {
    auto description = std::make_shared<CommonPopupTransition>(std::move(config));
    std::string name = TransitionLoader::PopupAssetName(description->ID());
    ApplyScreenAsset(*description, name, asset);
    engine::Resources::Register(TransitionLoader::PathOf(folder, name), description);
    return description;
}
