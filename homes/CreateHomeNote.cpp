/*
 * Builds a centred column with one text line and one primary button, and wires the button so that
 * pressing it opens the home creation window.
 */
#include "homes/CreateHomeNote.h"

#include "homes/HomeSubPageTransitions.h"
#include "shell/navigation/Windows.h"

namespace CreateHomeNote {

Parts Build(Kit::ui::Node area, const Names& names, const char* text, const char* label) {
    namespace ui = Kit::ui;
    auto note = ui::Column(area, names.group)
                    .Anchor(ui::Fill)
                    .Spacing(Kit::Theme::Gap)
                    .Align(engine::ui::TextAnchor::MiddleCenter);
    ui::Text(note, names.text).Value(text).Style(Kit::Text::Note).Prefer(600, 40);
    auto button = Kit::Primary(note, names.button).Label(label);
    // OpenCreation is a free function, so the note's own object is passed along with it.
    button.OnClick(note.gameObject(), &OpenCreation);
    return {note.gameObject(), button};
}

void OpenCreation() {
    Windows::Open<SubPageHomeCreateWindowTransition>();
}

}  // namespace CreateHomeNote
