#pragma once
// The note over a list of the player's own homes when there are none: a line that says so and a button to
// the home creation window. The home list and the navigator show it alike, each under names of its own.

#include "engine/core/GameObject.h"
#include "shell/ui/Kit.h"

namespace CreateHomeNote {

struct Names {
    const char* group;
    const char* text;
    const char* button;
};

struct Parts {
    engine::GameObject* group;
    Kit::ui::ButtonNode button;
};

// Fills `area`; shown until the caller hides it.
Parts Build(Kit::ui::Node area, const Names& names, const char* text, const char* label);

// The home creation window, which every create button opens.
void OpenCreation();

}  // namespace CreateHomeNote
