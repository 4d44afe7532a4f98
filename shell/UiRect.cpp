/*
 * Makes child rectangles, plain labels and scaled canvases in code. Nothing is kept between calls;
 * each function hands back a pointer so that the caller can set up the rest.
 */
#include "shell/UiRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace UiRect {

engine::GameObject* Child(engine::GameObject& parent, const char* name, engine::Vector2 anchorMin,
                          engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 sizeDelta,
                          engine::Vector2 position) {
    engine::GameObject* o = parent.scene()->CreateObject(name, parent.transform());
    engine::RectTransform* rect = o->MakeRect();
    // sizeDelta adds to the anchors' span: with anchors 0 to 1 across a 720 wide parent, -40 gives
    // a width of 680.
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = pivot;
    rect->sizeDelta = sizeDelta;
    rect->anchoredPosition = position;
    return o;
}

engine::ui::Text* PlainLabel(engine::GameObject& o, float size, engine::Color colour) {
    auto* text = o.AddComponent<engine::ui::Text>();
    text->SetFontSize(size);
    text->SetColor(colour);
    text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text->SetSupportRichText(false);
    text->raycastTarget = false;
    return text;
}

engine::ui::Canvas* UprightCanvas(engine::GameObject& root, float matchWidthOrHeight, bool overrideSorting) {
    root.MakeRect();
    auto* canvas = root.AddComponent<engine::ui::Canvas>();
    // False leaves the canvas's own setting untouched rather than switching it off.
    if (overrideSorting) canvas->SetOverrideSorting(true);
    canvas->scaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {720, 1280};
    // With 1 on a 1280 by 720 screen the scale is 720 / 1280 = 0.5625, so the 720 reference width
    // takes 405 pixels.
    canvas->matchWidthOrHeight = matchWidthOrHeight;
    return canvas;
}

}  // namespace UiRect
