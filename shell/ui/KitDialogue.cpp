/*
 * Builds the outlined speech box from a layout and runs the typing in it. Dialogue creates the
 * texts and buttons and hands them to a TypedDialogue, whose layers must be filled before Type has
 * anything to play. Type hides next and starts the layers together, the end of the last layer
 * shows next again, and FastForward reads that same button to choose between moving on and
 * speeding up.
 */
#include "shell/ui/KitDialogue.h"

#include "shell/ui/Kit.h"

namespace Kit {

// The lines get 660 - 30 - 30 = 600 by 300 - 30 - 90 = 180 units. The foot inset of 90 has to stay
// above the 80 of the button row, or the text runs into the buttons.
const DialogueLayout DialogueLayout::Upright{
    {0, 220}, {660, 300}, 30, 30, 30, 90, 80, 60, {{{-2, 0}, {2, 0}, {0, -2}, {0, 2}}}};
const DialogueLayout DialogueLayout::Landscape{
    {0, 20}, {980, 210}, 30, 24, 30, 78, 72, 56, {{{2, -2}, {2, 2}, {-2, -2}, {-2, 2}}}};

void TypedDialogue::Clear() {
    for (const auto& layer : layers) {
        if (!layer) continue;
        // Typing is stopped before the text is emptied, so that a run still going does not write
        // into it again.
        layer->Kill();
        if (auto* text = layer->gameObject()->GetComponent<engine::ui::Text>()) text->SetText("");
    }
    if (buttonNext) buttonNext->SetActive(false);
}

void TypedDialogue::Type(const std::string& main, const std::string& outline) {
    Clear();
    // The callback keeps its own reference to the button instead of this object, and tests it when
    // typing ends.
    engine::Ref<engine::GameObject> next = buttonNext;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i]) continue;
        // Undoes the speed that FastForward may have left from the line before.
        layers[i]->timeScale = 1;
        std::function<void()> done;
        if (i + 1 == layers.size()) {
            done = [next] {
                if (next) next->SetActive(true);
            };
        }
        layers[i]->Play(i == 0 ? main : outline, TypingSeconds, std::move(done));
    }
}

void TypedDialogue::FastForward(const std::function<void()>& next) {
    if (NextShown()) {
        if (next) next();
        return;
    }
    // The end callback stays in place, so next still shows: one second into a line, the remaining
    // two take 2 / 8 = 0.25 seconds.
    for (const auto& layer : layers)
        if (layer) layer->timeScale = FastForwardScale;
}

DialogueBox Dialogue(ui::Node parent, const DialogueLayout& layout, std::string_view nextLabel,
                     std::string_view fastForwardLabel, TypedDialogue& typed) {
    auto box = ui::Panel(parent, "DialogueBox")
                   .Anchor(ui::Bottom)
                   .At(layout.at.x, layout.at.y)
                   .Size(layout.size.x, layout.size.y)
                   .Fill(Theme::Panel);
    // The inset lies on the holder, so that each outline copy sits its two units off the main text and no
    // further.
    auto lines = ui::Panel(box, "Lines")
                     .Anchor(ui::Fill)
                     .Inset(layout.linesLeft, layout.linesTop, layout.linesRight, layout.linesBottom);
    std::array<engine::Ref<engine::ui::Text>, 5> texts;
    // The outlines are drawn first, so the main text sits on top of them.
    for (size_t i = 0; i < layout.outlineOffsets.size(); ++i) {
        // Index 0 is kept for the main text. Wrapping and letter size must match it, or the copies
        // break their lines at other words.
        texts[i + 1] = ui::Text(lines, "OutlineText" + std::to_string(i))
                           .Anchor(ui::Fill)
                           .At(layout.outlineOffsets[i].x, layout.outlineOffsets[i].y)
                           .Rich()
                           .Wrap(true)
                           .Size(Theme::BodySize)
                           .Colour(Theme::Outline)
                           .component();
    }
    texts[0] = ui::Text(lines, "MainText").Anchor(ui::Fill).Rich().Wrap(true).Style(Text::Body).component();
    auto buttons = ui::Row(box, "Buttons")
                       .Anchor(ui::BottomStretch)
                       .Height(layout.buttonsHeight)
                       .Spacing(Theme::Gap)
                       .Align(engine::ui::TextAnchor::MiddleRight)
                       .Pad(0, 0, 20, 0);
    auto fastForward = Secondary(buttons, "buttonFastForward")
                           .Size(100, layout.buttonHeight)
                           .Label(std::string(fastForwardLabel));
    auto next = Primary(buttons, "buttonNext").Size(160, layout.buttonHeight).Label(std::string(nextLabel));
    // The main text is the first layer, the last outline the one whose end shows next.
    for (size_t i = 0; i < texts.size(); ++i) typed.layers[i] = Typewriter(*texts[i]->gameObject());
    typed.buttonNext = next.gameObject();
    return {box, texts, next, fastForward};
}

}  // namespace Kit
