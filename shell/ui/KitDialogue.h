#pragma once
// The outlined dialogue box the town's guides, the fisherman and the mayor speak in: a panel at the foot of
// the screen whose line is typed into a main text drawn over four outline copies of it, with fast-forward
// and next buttons along its foot. The box is laid out for the canvas it stands on; the window adds its
// canvas, backdrop and the handlers of the two buttons.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Build.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"

namespace Kit {

namespace ui = engine::ui::build;

// The five texts of a typed line (the main one first, then the four outlines drawn behind it), each typed
// over the same time with its tags kept whole; the next button shows when the last one is done. Fast
// forward clicks next when it shows, else types the rest eight times faster.
class TypedDialogue {
public:
    static constexpr float TypingSeconds = 3;
    static constexpr float FastForwardScale = 8;

    std::array<engine::Ref<engine::ui::Typewriter>, 5> layers;
    engine::Ref<engine::GameObject> buttonNext;

    // Empties the five texts and hides next.
    void Clear();
    // Types `main` into the first text and `outline` into the other four.
    void Type(const std::string& main, const std::string& outline);
    // What fast forward does; `next` is what a click on next does.
    void FastForward(const std::function<void()>& next);
    bool NextShown() const { return buttonNext && buttonNext->activeSelf(); }
};

// Where the box stands on its canvas and how its parts sit in it.
struct DialogueLayout {
    engine::Vector2 at;    // the box's foot from the screen's bottom centre
    engine::Vector2 size;  // the box
    // The lines' edges in from the box's; the foot's leaves room for the buttons.
    float linesLeft, linesTop, linesRight, linesBottom;
    float buttonsHeight;  // the row of buttons along the foot
    float buttonHeight;
    // Where each outline copy sits off the main text.
    std::array<engine::Vector2, 4> outlineOffsets;

    // Over the upright windows: a taller box above the foot, outlined straight up, down and across.
    static const DialogueLayout Upright;
    // Along the foot of the landscape screen, outlined at the four corners.
    static const DialogueLayout Landscape;
};

// The box, built: its five texts (the main one first) and its two buttons, not bound yet.
struct DialogueBox {
    ui::Box box;
    std::array<engine::Ref<engine::ui::Text>, 5> texts;
    ui::ButtonNode next, fastForward;
};

// Builds the box ("DialogueBox", its "Lines" and "Buttons") under `parent` and makes `typed` type into
// its texts and show its next button.
DialogueBox Dialogue(ui::Node parent, const DialogueLayout& layout, std::string_view nextLabel,
                     std::string_view fastForwardLabel, TypedDialogue& typed);

}  // namespace Kit
