#pragma once
// What a numbered message window shows: the number it is found by, its title and body, one or two buttons
// and optional custom content. Plain data, one record per number.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

struct PopupButtonConfig {
    engine::Template ButtonTemplate;
    std::string Text;
};

struct PopupConfigs {
    int Id = 0;
    std::string Name;  // a label for people reading the table; never shown
    std::string TitleText;
    engine::Template OtherTemplate;
    std::string BodyText;  // may hold {0}, {1} ... for the formatting operations
    PopupButtonConfig Button1;
    PopupButtonConfig Button2;  // no template: a one-button window
    // Run on the instantiated custom content; set at run time only.
    std::function<void(engine::GameObject&)> BindForOtherTemplate;

    // A copy of every field, for a working copy that formatting may change without touching the stored one.
    PopupConfigs Clone() const { return *this; }
};
