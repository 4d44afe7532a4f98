#pragma once
// The head of a bag entry's page (its detail and trash pages): the entry's picture on its ordinary or rare
// background, and beside it a column of texts opening with its name.

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ui/Kit.h"

namespace EntryHead {

struct Parts {
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> name;
    // Where the page adds its further lines under the name.
    Kit::ui::ColumnNode texts;
};

// A picture `side` high and wide, its icon `inset` inside its background.
Parts Build(Kit::ui::ColumnNode body, float side, float inset);

// The background's face: 0 ordinary, 1 rare.
void ShowBackground(engine::ui::Image& background, int index);

}  // namespace EntryHead
