#pragma once
// What the fish and plant reward windows show of their prize: its picture, its name and, for a first find,
// a line about it, over the row the window's share and close buttons go in.

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ui/Kit.h"

struct RewardCard {
    engine::ui::Image* picture = nullptr;
    engine::ui::Text* name = nullptr;
    // None without a description.
    engine::ui::Text* description = nullptr;
    Kit::ui::RowNode buttons;

    // The description, when there is one, in `descriptionStyle` and `descriptionHeight` tall.
    static RewardCard Build(Kit::ui::ColumnNode body, std::string pictureName, bool withDescription,
                            Kit::Text::Style descriptionStyle, float descriptionHeight);
};
