#pragma once
// A headless scene with the window stack in place: the dimming filter with its image, the pop-up
// controller reading its descriptions from one test folder, and the router's short loading asset.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/navigation/PopupController.h"
#include "shell/overlays/LoadingShortTransition.h"

namespace testsupport {

struct PopupStackScene {
    static constexpr std::string_view Folder = "Test/Popups";

    engine::Scene scene;
    std::shared_ptr<LoadingShortTransition> shortAsset = std::make_shared<LoadingShortTransition>();
    PopupController* controller = nullptr;

    PopupStackScene() {
        shortAsset->_pageTemplate = engine::Template("LoadingShort", [](engine::GameObject&) {});
        LoadingShortTransition::Use(shortAsset);
        auto* filter = scene.CreateObject("BlackFilter");
        auto* filterCanvas = filter->AddComponent<engine::ui::Canvas>();
        scene.CreateObject("Image", filter->transform())->AddComponent<engine::ui::Image>();
        controller = scene.CreateObject("PopupController")->AddComponent<PopupController>();
        controller->BlackFilter = filterCanvas;
        controller->_filterAnimationFrames = 2;
        controller->_subPageResourcePath = std::string(Folder);
        controller->_commonPopupResourcePath = std::string(Folder);
        controller->Initialize();
        Frames(3);  // the first fade-out hides the filter
    }
    ~PopupStackScene() { LoadingShortTransition::Use(nullptr); }
    PopupStackScene(const PopupStackScene&) = delete;
    PopupStackScene& operator=(const PopupStackScene&) = delete;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(0.02f);
    }
};

}  // namespace testsupport
