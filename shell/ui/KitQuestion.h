#pragma once
// The body of a window that asks before it acts (buy this? rush it? sell it?): the question, rich and
// wrapped over several lines, above the row its answers go in.

#include <string>
#include <utility>

#include "engine/ui/Text.h"
#include "shell/ui/Kit.h"

namespace Kit {

struct QuestionParts {
    engine::ui::Text* detail;
    ui::RowNode answers;
};

inline QuestionParts Question(const WindowNode& window, std::string detailName) {
    auto* detail = ui::Text(window.Body(), std::move(detailName))
                       .Rich()
                       .Wrap(true)
                       .Style(Kit::Text::Label)
                       .Prefer(-1, 140)
                       .component();
    return {detail, ButtonRow(window.Body())};
}

}  // namespace Kit
