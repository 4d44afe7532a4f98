/*
 * Builds the picture and text head of a bag entry's page and recolours its background. Build
 * returns the parts a page fills in later, among them the background image to pass to
 * ShowBackground.
 */
#include "shop/EntryHead.h"

namespace EntryHead {

namespace {

namespace ui = Kit::ui;

constexpr engine::Color Backgrounds[] = {Kit::Theme::Field, Kit::Theme::Female};
constexpr float HeadWidth = 600;

}  // namespace

// With a side of 100 the head is 600 wide and 110 high, and the text column gets 500 less the gap.
Parts Build(ui::ColumnNode body, float side, float inset) {
    auto head = ui::Row(body, "Head")
                    .Spacing(Kit::Theme::Gap)
                    .Align(engine::ui::TextAnchor::MiddleLeft)
                    .Prefer(HeadWidth, side + 10);
    // The texts take what the picture leaves of the head.
    const float textWidth = HeadWidth - Kit::Theme::Gap - side;
    auto frame = ui::Picture(head, "ItemIconBackground").Colour(Backgrounds[0]).Prefer(side, side);
    auto icon = ui::Picture(frame, "ItemIconImage").Anchor(ui::Fill).Inset(inset).Preserve().Decor();
    auto texts = ui::Column(head, "Texts")
                     .Spacing(6)
                     .Align(engine::ui::TextAnchor::MiddleLeft)
                     .Prefer(textWidth, side);
    auto name = ui::Text(texts, "ItemNameText").Rich().Style(Kit::Text::Title).Prefer(textWidth, 40);
    return {frame.component(), icon.component(), name.component(), texts};
}

void ShowBackground(engine::ui::Image& background, int index) {
    // The index goes straight into the two-entry array, so it must be 0 or 1.
    background.SetColor(Backgrounds[index]);
}

}  // namespace EntryHead
