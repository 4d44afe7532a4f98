#pragma once
// The small builders the start-up views share: a canvas at the 720x1280 reference layout, anchored
// rectangles, labels and labelled buttons, and the panel of a start-up window.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shell/UiRect.h"
#include "shell/navigation/Popup.h"

namespace StartupLayout {

inline constexpr engine::Color Panel{0.13f, 0.16f, 0.22f};
inline constexpr engine::Color Heading{1.0f, 0.86f, 0.52f};
inline constexpr engine::Color Body{0.94f, 0.94f, 0.96f};
inline constexpr engine::Color Primary{0.22f, 0.56f, 0.36f};
inline constexpr engine::Color Secondary{0.36f, 0.39f, 0.46f};

// Makes `root` a rectangle holding a canvas scaled from 720 by 1280; `order` is its sorting order. A page
// matches the screen's height (1), so on the landscape screen the upright page shows whole; a window
// goes halfway between width and height and stays larger.
engine::ui::Canvas* ReferenceCanvas(engine::GameObject& root, int order, float matchWidthOrHeight = 0.5f);

// A child rectangle: anchors, pivot, size (added to the anchors' span) and position from the anchors.
using UiRect::Child;
// A child of fixed size placed by its centre relative to the parent's centre.
engine::GameObject* Centred(engine::GameObject& parent, const char* name, engine::Vector2 size,
                            engine::Vector2 position);

// Centred text that never reads markup (it may carry a player's name).
engine::ui::Text* Label(engine::GameObject& o, float size, engine::Color colour, std::string text = {});
// A coloured face with a click sound and a label filling it.
engine::ui::Button* LabelledButton(engine::GameObject& parent, const char* name, engine::Vector2 size,
                                   engine::Vector2 position, engine::Color colour, const std::string& label);

// The panel of a start-up window: the window's canvas on its own object, holding a centred panel with a
// heading and a body text above the bottom `buttonsHeight`, where the window's buttons go.
engine::GameObject* WindowPanel(Popup& window, engine::Vector2 size, float buttonsHeight,
                                const std::string& heading, const std::string& body);

// The start-up windows open and close at once, without animation.
void ShowWindow(Popup& window);
void HideWindow(Popup& window);
// The animated close of the top window of the pop-up stack.
void CloseTopWindow();

}  // namespace StartupLayout
