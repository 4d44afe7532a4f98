/*
 * Builds a picture of a phone keyboard from plain UI objects and keeps its height equal to the one
 * TouchScreenKeyboard reports. In finds or creates the keyboard of a scene; Awake builds the whole
 * tree once, hidden, and then subscribes to the height. From then on Follow alone shows, resizes
 * or hides the panel. The keys are anchored as fractions of the panel, so a new height needs no
 * work on their rectangles, only a new letter size.
 */
#include "engine/ui/SimulatedKeyboard.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchScreenKeyboard.h"

namespace engine::ui {
namespace {

const Color kPanel{0.80f, 0.82f, 0.86f};
const Color kKey{0.98f, 0.98f, 0.99f};
const Color kLetter{0.16f, 0.17f, 0.20f};

// Ten columns; a shorter row sits in the middle, the space bar under the middle seven.
constexpr std::array<std::string_view, 3> kRows{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr int kColumns = 10;
constexpr int kRowCount = 4;

// Whichever keyboard was made last; a scene has at most one.
Ref<SimulatedKeyboard>& Last() {
    // One reference for the whole program, handed out as a reference so that In can replace it.
    static Ref<SimulatedKeyboard> last;
    return last;
}

// Fills the part of the parent between the two anchors, less the inset. The inset is the total per
// axis: with the centred pivot, {6, 8} leaves 3 units free at the left and right and 4 above and
// below.
RectTransform* Stretched(GameObject& o, Vector2 anchorMin, Vector2 anchorMax, Vector2 inset) {
    RectTransform* rect = o.MakeRect();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {-inset.x, -inset.y};
    rect->anchoredPosition = {0, 0};
    return rect;
}

}  // namespace

SimulatedKeyboard& SimulatedKeyboard::In(Scene& scene) {
    Ref<SimulatedKeyboard>& last = Last();
    // The remembered keyboard is used only while it still exists and belongs to this very scene;
    // otherwise a new one takes its place.
    if (last && last->gameObject()->scene() == &scene) return *last;
    GameObject* o = scene.CreateObject(std::string(ObjectName));
    last = o->AddComponent<SimulatedKeyboard>();
    return *last;
}

bool SimulatedKeyboard::shown() const {
    return _panel && _panel->gameObject()->activeSelf();
}

void SimulatedKeyboard::Awake() {
    // The panel must exist before the subscription: Follow returns at once without it, and the
    // first height would be lost.
    Build();
    // Subscribers get the height at once, so a keyboard made while one is up shows it.
    Ref<SimulatedKeyboard> self(this);
    // The callback holds a Ref and tests it, so a height that arrives after the component is gone
    // does nothing. OnDestroy ends the subscription itself.
    _height = TouchScreenKeyboard::Height().Subscribe([self](float height) {
        if (self) self->Follow(height);
    });
}

void SimulatedKeyboard::OnDestroy() {
    _height.Dispose();
}

void SimulatedKeyboard::Build() {
    GameObject& root = *gameObject();
    RectTransform* rootRect = root.MakeRect();
    rootRect->anchorMin = {0, 0};
    rootRect->anchorMax = {1, 1};
    rootRect->sizeDelta = {0, 0};
    auto* canvas = root.AddComponent<Canvas>();
    // Screen pixels, as the keyboard's height is.
    canvas->scaleMode = ScaleMode::ConstantPixelSize;
    canvas->constantScaleFactor = 1;
    canvas->SetSortingOrder(SortingOrder);

    GameObject* panel = scene()->CreateObject("Panel", root.transform());
    RectTransform* panelRect = panel->MakeRect();
    panelRect->anchorMin = {0, 0};
    panelRect->anchorMax = {1, 0};
    panelRect->pivot = {0.5f, 0};
    panelRect->sizeDelta = {0, 0};
    panelRect->anchoredPosition = {0, 0};
    _panel = panel->AddComponent<Image>();
    _panel->SetColor(kPanel);
    // The panel, faces and letters all switch off raycastTarget, which lets taps through to what
    // lies beneath.
    _panel->raycastTarget = false;

    auto addKey = [&](std::string label, int row, float firstColumn, float columns) {
        GameObject* key = scene()->CreateObject("Key " + label, panel->transform());
        // Rows count from the top while anchors count from the bottom. Row 1 of 4 therefore
        // reaches from 0.5 up to 0.75.
        const float top = 1 - static_cast<float>(row) / kRowCount;
        const float bottom = 1 - static_cast<float>(row + 1) / kRowCount;
        Stretched(*key, {firstColumn / kColumns, bottom}, {(firstColumn + columns) / kColumns, top}, {6, 8});
        auto* face = key->AddComponent<Image>();
        face->SetColor(kKey);
        face->raycastTarget = false;
        GameObject* letter = scene()->CreateObject("Label", key->transform());
        Stretched(*letter, {0, 0}, {1, 1}, {0, 0});
        auto* text = letter->AddComponent<Text>();
        text->SetColor(kLetter);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetSupportRichText(false);
        text->raycastTarget = false;
        text->SetText(std::move(label));
        _labels.push_back(text);
    };
    for (int row = 0; row < static_cast<int>(kRows.size()); ++row) {
        const std::string_view keys = kRows[static_cast<size_t>(row)];
        // Centres a shorter row by half the missing columns: nine keys start at column 0.5, so "A"
        // spans 0.05 to 0.15 of the width; seven keys start at 1.5.
        const float first = (kColumns - static_cast<float>(keys.size())) / 2;
        for (size_t i = 0; i < keys.size(); ++i)
            addKey(std::string(1, keys[i]), row, first + static_cast<float>(i), 1);
    }
    addKey("space", 3, 1.5f, 7);
    // Hidden until Follow receives a height above 0.
    panel->SetActive(false);
}

void SimulatedKeyboard::Follow(float height) {
    if (!_panel) return;
    GameObject* panel = _panel->gameObject();
    if (height <= 0) {
        panel->SetActive(false);
        return;
    }
    _panel->rectTransform()->sizeDelta = {0, height};
    // Letters scale with the rows, within what stays legible.
    const float size = std::clamp(height / kRowCount * 0.42f, 9.0f, 40.0f);
    // A height of 300 gives rows of 75 and letters of 31.5; a height of 800 would give 84 and is
    // held at 40.
    for (Text* label : _labels) label->SetFontSize(size);
    panel->SetActive(true);
}

}  // namespace engine::ui
