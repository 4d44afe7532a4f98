/*
 * Builds the shared parts of the start-up windows from code: canvas, centred rectangles, labels,
 * buttons and the common panel. WindowPanel puts the canvas on the window's own object and returns
 * the panel, to which the caller adds its buttons. ShowWindow and HideWindow only switch that
 * object on and off, while CloseTopWindow goes through the pop-up stack, which is why click
 * handlers use it.
 */
#include "shell/startup/StartupLayout.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "shell/UiRect.h"
#include "shell/navigation/ButtonController.h"
#include "shell/navigation/PopupController.h"

namespace StartupLayout {

using engine::Vector2;

engine::ui::Canvas* ReferenceCanvas(engine::GameObject& root, int order, float matchWidthOrHeight) {
    engine::RectTransform* rect = root.MakeRect();
    // Anchors at opposite corners with no extra size make the rectangle cover its whole parent.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* canvas = UiRect::UprightCanvas(root, matchWidthOrHeight);
    canvas->SetSortingOrder(order);
    return canvas;
}

engine::GameObject* Centred(engine::GameObject& parent, const char* name, Vector2 size, Vector2 position) {
    return Child(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

engine::ui::Text* Label(engine::GameObject& o, float size, engine::Color colour, std::string text) {
    auto* label = o.AddComponent<engine::ui::Text>();
    label->SetFontSize(size);
    label->SetColor(colour);
    label->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    label->SetSupportRichText(false);
    // Text takes no taps, so a tap on a button's label reaches the button's face beneath it.
    label->raycastTarget = false;
    label->SetText(std::move(text));
    return label;
}

engine::ui::Button* LabelledButton(engine::GameObject& parent, const char* name, Vector2 size,
                                   Vector2 position, engine::Color colour, const std::string& label) {
    engine::GameObject* o = Centred(parent, name, size, position);
    o->AddComponent<engine::ui::Image>()->SetColor(colour);
    auto* button = o->AddComponent<engine::ui::Button>();
    o->AddComponent<ButtonController>()->_soundType = Sound::CommonSoundType::Se_Common_0001;
    // The label's anchors span the whole button and add no size, so it follows whatever size the
    // button is given.
    Label(*Child(*o, "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), 28, engine::Color::White(),
          label)
        ->SetFontStyle(engine::ui::FontStyle::Bold);
    return button;
}

engine::GameObject* WindowPanel(Popup& window, Vector2 size, float buttonsHeight, const std::string& heading,
                                const std::string& body) {
    engine::GameObject& root = *window.gameObject();
    window.SetPopupCanvas(ReferenceCanvas(root, 0));
    engine::GameObject* panel = Centred(root, "Panel", size, {0, 0});
    panel->AddComponent<engine::ui::Image>()->SetColor(Panel);
    // The title spans the panel's width less 40 on each side; its pivot is at the top, so it
    // starts 22 below the panel's top edge and is 72 high.
    Label(*Child(*panel, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {-80, 72}, {0, -22}), 30, Heading, heading)
        ->SetFontStyle(engine::ui::FontStyle::Bold);
    // 40 from each side, 100 below the top.
    constexpr float top = 100;
    // With a 560 high panel and buttonsHeight 250, the text is 560 - 350 = 210 high and its centre
    // moves up 75, so it runs from 250 above the bottom to 100 below the top.
    engine::GameObject* text = Child(*panel, "Body", {0, 0}, {1, 1}, {0.5f, 0.5f},
                                     {-80, -(top + buttonsHeight)}, {0, (buttonsHeight - top) / 2});
    Label(*text, 26, Body, body);
    return panel;
}

void ShowWindow(Popup& window) {
    window.gameObject()->SetActive(true);
}

void HideWindow(Popup& window) {
    // A close can arrive when the window's object is already gone, so it is checked before being
    // switched off.
    if (auto* self = window.gameObject(); self && self->IsAlive()) self->SetActive(false);
}

void CloseTopWindow() {
    if (auto* popups = PopupController::Instance()) popups->CloseStartAsRoutine();
}

}  // namespace StartupLayout
