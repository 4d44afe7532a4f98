#pragma once
// Interface scenes for tests: an event system fed by a scripted pointer, overlay canvases on a screen of a
// chosen size, and rectangles placed by their lower-left corner in the parent's rectangle (canvas units,
// which are screen pixels on an unscaled overlay canvas).

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"

namespace testsupport {

struct UiScene {
    engine::Scene scene;
    engine::ui::ScriptedInput input;
    engine::ui::EventSystem* events = nullptr;

    explicit UiScene(int width = 400, int height = 300) {
        engine::Screen::SetSize(width, height);
        events = scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
    }

    // A root overlay canvas filling the screen, or a nested one under `parent`.
    engine::ui::Canvas* AddCanvas(const std::string& name, int order = 0,
                                  engine::Transform* parent = nullptr) {
        engine::GameObject* o = scene.CreateObject(name, parent);
        auto* canvas = o->AddComponent<engine::ui::Canvas>();
        canvas->SetSortingOrder(order);
        if (parent) Place(o, parent, {0, 0, ParentSize(parent).x, ParentSize(parent).y});
        return canvas;
    }

    // An empty rectangle with its lower-left corner at (x, y) of the parent's rectangle.
    engine::GameObject* AddRect(engine::Transform* parent, const std::string& name, engine::Rect area) {
        engine::GameObject* o = scene.CreateObject(name, parent);
        Place(o, parent, area);
        return o;
    }

    // A plain coloured image (a raycast target).
    engine::ui::Image* AddImage(engine::Transform* parent, const std::string& name, engine::Rect area,
                                engine::Color colour = engine::Color::White()) {
        auto* image = AddRect(parent, name, area)->AddComponent<engine::ui::Image>();
        image->SetColor(colour);
        return image;
    }

    void Frame(float delta = 1.0f / 60) { scene.Step(delta); }
    void Frames(int count, float delta = 1.0f / 60) {
        for (int i = 0; i < count; ++i) scene.Step(delta);
    }
    // A press and a release at one point, a frame each.
    void Tap(engine::Vector2 at, int finger = 0) {
        input.Press(at, finger);
        Frame();
        input.ReleaseAt(at, finger);
        Frame();
    }

    // Names of the hit objects at a screen point, topmost first.
    std::string Hits(engine::Vector2 at) const {
        std::string names;
        for (const auto& hit : events->RaycastAll(at)) {
            if (!names.empty()) names += ' ';
            names += hit.gameObject->Name();
        }
        return names;
    }

private:
    static engine::Vector2 ParentSize(engine::Transform* parent) {
        auto* rect = dynamic_cast<engine::RectTransform*>(parent);
        return rect ? rect->rect().size() : engine::Vector2{};
    }
    static void Place(engine::GameObject* o, engine::Transform* parent, engine::Rect area) {
        (void)parent;
        engine::RectTransform* rect = o->MakeRect();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->sizeDelta = area.size();
        rect->anchoredPosition = {area.x, area.y};
    }
};

}  // namespace testsupport
