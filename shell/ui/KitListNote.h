#pragma once
// The note a list's area shows in place of rows it does not have (still loading, nothing found, nothing
// yet): muted words across the whole area, over where the list would be.

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "shell/ui/Kit.h"

namespace Kit {

inline engine::GameObject* ListNote(ui::Node area, std::string name, std::string text, bool shown = true) {
    auto note = ui::Text(area, std::move(name)).Anchor(ui::Fill).Value(std::move(text)).Style(Text::Note);
    if (!shown) note.Shown(false);
    return note.gameObject();
}

}  // namespace Kit
