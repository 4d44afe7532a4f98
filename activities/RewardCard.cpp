/*
 * Stacks a prize's picture, its name and, when asked for, a description in the given column, and
 * returns pointers to them together with a button row for the caller to fill.
 */
#include "activities/RewardCard.h"

#include <utility>

namespace ui = Kit::ui;

RewardCard RewardCard::Build(Kit::ui::ColumnNode body, std::string pictureName, bool withDescription,
                             Kit::Text::Style descriptionStyle, float descriptionHeight) {
    auto* picture = ui::Picture(body, std::move(pictureName)).Preserve().Prefer(160, 160).Decor().component();
    auto* name =
        ui::Text(body, "textName").Rich().Wrap(true).Style(Kit::Text::Label).Prefer(-1, 90).component();
    engine::ui::Text* description = nullptr;
    if (withDescription) {
        description = ui::Text(body, "textDescription")
                          .Rich()
                          .Wrap(true)
                          .Style(descriptionStyle)
                          .Prefer(-1, descriptionHeight)
                          .component();
    }
    // The row is made last, so it lands below the texts.
    return {picture, name, description, Kit::ButtonRow(body)};
}
