#pragma once
// A headless scene with the window stack in place: the dimming filter with its image, the pop-up
// controller reading its descriptions from one test folder, and the router's short loading asset.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"
#include "shell/navigation/PopupController.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"

namespace testsupport {

struct PopupStackScene {
    static constexpr std::string_view Folder = "Test/Popups";
    static constexpr int FadeFrames = 2;

    engine::Scene scene;
    std::shared_ptr<LoadingShortTransition> shortAsset = std::make_shared<LoadingShortTransition>();
    PopupController* controller = nullptr;

    PopupStackScene() {
        shortAsset->_pageTemplate = engine::Template("LoadingShort", [](engine::GameObject&) {});
        LoadingShortTransition::Use(shortAsset);
        // Built as the shell builds it: the controller wakes once, with its filter and its settings in place.
        auto* stack = scene.CreateObject("PopupController");
        auto* filter = scene.CreateObject("BlackFilter", stack->transform());
        auto* filterCanvas = filter->AddComponent<engine::ui::Canvas>();
        // The dimming covers the screen and takes the taps outside the top window.
        Kit::Dimming(*filter, "Image");
        stack->SetActive(false);
        controller = stack->AddComponent<PopupController>();
        controller->BlackFilter = filterCanvas;
        controller->_filterAnimationFrames = FadeFrames;
        controller->_subPageResourcePath = std::string(Folder);
        controller->_commonPopupResourcePath = std::string(Folder);
        stack->SetActive(true);
        Frames(FadeFrames + 1);  // the first fade-out hides the filter
    }
    ~PopupStackScene() { LoadingShortTransition::Use(nullptr); }
    PopupStackScene(const PopupStackScene&) = delete;
    PopupStackScene& operator=(const PopupStackScene&) = delete;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(0.02f);
    }

    // A tap through the pointer, as a finger gives it: a press, then a release a frame later. The event
    // system is made at the first tap, so scenes that never tap run without one.
    void TapAt(engine::Vector2 at) {
        if (!events) events = scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        input.Press(at);
        Frames(1);
        input.ReleaseAt(at);
        Frames(1);
    }
    // At the centre of the widget's rectangle on the screen.
    void TapOn(const engine::Component& widget) { TapAt(Centre(widget)); }
    static engine::Vector2 Centre(const engine::Component& widget) {
        const auto corners = static_cast<const engine::RectTransform*>(widget.transform())->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // In the screen's corner, which the dimming covers and no window reaches.
    void TapFilter() { TapAt({2, 2}); }

    engine::ui::ScriptedInput input;
    engine::ui::EventSystem* events = nullptr;
};

}  // namespace testsupport
