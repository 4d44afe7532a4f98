#pragma once
// A world page for tests: a room whose template holds the home page view and the own avatar, registered
// under `folder` as "RoomPage" with page id 1, without loading anything.

#include <memory>
#include <string_view>

#include "characters/UserCharacterController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "shell/navigation/PageTransition.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/TransitionLoader.h"
#include "world/GameWorldHomePageView.h"

namespace worldtest {

class RoomPage : public PageTransition {
public:
    engine::Routine LoadAsync() override { co_return; }
    engine::Routine LoadImage() override { co_return; }
    void BindLoadedModels() override {}
};

inline std::shared_ptr<RoomPage> RegisterRoomPage(std::string_view folder) {
    auto page = std::make_shared<RoomPage>();
    ApplyScreenAsset(*page, "RoomPage",
                     {engine::Template("Room",
                                       [](engine::GameObject& root) {
                                           root.AddComponent<GameWorldHomePageView>();
                                           engine::Scene::Current()
                                               ->CreateObject("Avatar", root.transform())
                                               ->AddComponent<UserCharacterController>();
                                       }),
                      1, false, false});
    engine::Resources::Register(TransitionLoader::PathOf(folder, "RoomPage"), page);
    return page;
}

}  // namespace worldtest
