/*
 * Builds a dialogue box whose line is drawn five times, four shifted outline copies under one main
 * text, and moves a menu button in and out beside it. BuildDialogue must run first: it fills
 * `texts`, ties each to a layer of `_dialogue` and gives that the next button. After that
 * TypeCurrentLine sends the line at `_currentIndex` to the dialogue; subclasses supply the lines
 * and decide in OnNext what follows. The left-menu functions are static and read their positions
 * from the town's header, falling back to zero when there is none.
 */
#include "tutorial/GuideDialogueView.h"

#include <algorithm>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "shell/ui/Kit.h"
#include "tutorial/GuideTexts.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

namespace ui = engine::ui::build;

namespace {

// Where the header lays its left column on the same landscape canvas, so that a slot there is a slot here.
constexpr engine::Vector2 LeftColumnAt{88, -70};

// Where the header keeps its column's hidden buttons, so that a shown one slides in from there.
engine::Vector3 HiddenAt() {
    // Either the controller or its header may be absent; the zero vector then puts the button at
    // the column's own origin.
    auto* world = GameController::Instance();
    const auto* header = world ? world->HeaderTopGroupAView.Get() : nullptr;
    return header ? header->HideButtonPosition() : engine::Vector3{};
}

// The pictures the lines' <sprite=N> marks point at, drawn small as the town's pixel art is: the
// fertiliser sack (2), the greenhouse pot with its sprout (5), the upgrade token (6) and the girl's red hood
// (7); any other mark is a pointing star. Rows top first; '.' is clear.
struct Pictogram {
    // Twelve strings of exactly twelve characters: Draw reads all 144 cells without checking
    // lengths, so a shorter row would be read past its end.
    const char* rows[12];
};
constexpr Pictogram kStar{{"............", ".....oo.....", ".....yy.....", "....oyyo....", "oooyyyyyyooo",
                           ".oyyyyyyyyo.", "..oyyyyyyo..", "..oyyyyyyo..", ".oyyyoyyyyo.", ".oyyo..oyyo.",
                           ".ooo....ooo.", "............"}};
constexpr Pictogram kSack{{"............", "....oooo....", ".....gg.....", "....oooo....", "...obbbbo...",
                           "..obbggbbo..", "..obgggbbo..", "..obbggbbo..", "..obbbbbbo..", "..obbbbbbo..",
                           "...oooooo...", "............"}};
constexpr Pictogram kPot{{".....g......", "....ggg.gg..", ".....gggg...", "......g.....", "..oooooooo..",
                          "..orrrrrro..", "...orrrro...", "...orrrro...", "...orrrro...", "....orro....",
                          "....oooo....", "............"}};
constexpr Pictogram kToken{{"............", "....oooo....", "...occcco...", "..occwwcco..", "..ocwccco...",
                            "..occcccco..", "..occcccco..", "..occcccco..", "...occcco...", "....oooo....",
                            "............", "............"}};
constexpr Pictogram kHood{{"....oooo....", "...orrrro...", "..orrrrrro..", "..orrsssro..", ".orrskksrro.",
                           ".orrssssrro.", ".orrrssrrro.", "..orrrrrro..", "..orrrrrro..", ".orrrrrrrro.",
                           ".oooooooooo.", "............"}};

// Every listed letter is fully opaque and any other is clear. Draw relies on this when it tells
// drawn pixels from empty ones by their alpha.
engine::Color PaletteColour(char key) {
    switch (key) {
        case 'o':
            return {0.12f, 0.1f, 0.08f, 1};  // the outline
        case 'y':
            return {1.0f, 0.84f, 0.3f, 1};  // gold
        case 'g':
            return {0.36f, 0.78f, 0.36f, 1};  // leaf green
        case 'b':
            return {0.72f, 0.56f, 0.36f, 1};  // sackcloth
        case 'r':
            return {0.86f, 0.24f, 0.2f, 1};  // clay and the red hood
        case 'c':
            return {0.3f, 0.86f, 1.0f, 1};  // the token's cyan
        case 'w':
            return {1, 1, 1, 1};  // a glint
        case 's':
            return {0.98f, 0.82f, 0.68f, 1};  // a face
        case 'k':
            return {0.15f, 0.12f, 0.1f, 1};  // eyes
        default:
            return engine::Color::Clear();
    }
}

// `silhouette`: every drawn pixel in the outline copies' colour, for the copies that frame the main line.
std::shared_ptr<engine::Sprite> Draw(const Pictogram& picture, bool silhouette) {
    constexpr int side = 12;
    auto texture =
        engine::Texture2D::Create(side, side, silhouette ? "GuideLineIconOutline" : "GuideLineIcon");
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Texture rows count from the bottom while the strings start at the top, so y = 0
            // reads row 11 and y = 11 reads row 0. Without the flip the pictures would stand on
            // their heads.
            engine::Color colour = PaletteColour(picture.rows[side - 1 - y][x]);
            // Clear pixels keep their zero alpha; colouring them too would turn the copy into a
            // solid square.
            if (silhouette && colour.a > 0) colour = Kit::Theme::Outline;
            texture->SetPixel(x, y, colour);
        }
    }
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, side, side}, {0.5f, 0.5f}, 100);
}

std::shared_ptr<const engine::ui::TextSpriteSheet> LineIcons(bool silhouette) {
    auto make = [](bool dark) {
        auto icons = std::make_shared<engine::ui::TextSpriteSheet>();
        // The position in the sheet is the N of the mark, so the order matters: 0, 1, 3 and 4 get
        // the star. A picture for a higher number needs this bound raised as well as a case below.
        for (int index = 0; index < 8; ++index) {
            const Pictogram& picture = index == 2   ? kSack
                                       : index == 5 ? kPot
                                       : index == 6 ? kToken
                                       : index == 7 ? kHood
                                                    : kStar;
            icons->sprites.push_back(Draw(picture, dark));
        }
        return std::shared_ptr<const engine::ui::TextSpriteSheet>(std::move(icons));
    };
    // Both sheets are drawn on the first call, whichever is asked for, and then shared by every
    // view for the rest of the run.
    static const auto plain = make(false);
    static const auto dark = make(true);
    return silhouette ? dark : plain;
}

}  // namespace

// Children made earlier lie under later ones, so the order here is also the drawing order:
// backdrop, box, then the icon's column. Without `backdrop`, `_blackBackground` stays empty.
void GuideDialogueView::BuildDialogue(bool backdrop) {
    const auto& T = GuideTexts.buttons;
    auto root = ui::Wrap(*gameObject());
    SetPopupCanvas(Kit::Canvas(*gameObject(), Kit::Reference::Landscape));
    if (backdrop) {
        _blackBackground =
            ui::Picture(root, "blackBackground").Anchor(ui::Fill).Colour(Kit::Theme::Dimming).gameObject();
    }
    auto box =
        ui::Panel(root, "DialogueBox").Anchor(ui::Bottom).At(0, 20).Size(980, 210).Fill(Kit::Theme::Panel);
    auto lines = ui::Panel(box, "Lines").Anchor(ui::Fill).Inset(30, 24, 30, 78);
    // Drawn first, a little off the main text each way, so that together they outline it.
    constexpr std::array<engine::Vector2, 4> offsets{{{2, -2}, {2, 2}, {-2, -2}, {-2, 2}}};
    for (size_t i = 0; i < offsets.size(); ++i) {
        // Slot 0 is kept for the main text, so offsets 0 to 3 fill slots 1 to 4. `texts` must stay
        // one longer than `offsets`.
        texts[i + 1] = ui::Text(lines, "OutlineText" + std::to_string(i))
                           .Anchor(ui::Fill)
                           .At(offsets[i].x, offsets[i].y)
                           .Rich()
                           .Wrap(true)
                           .Size(Kit::Theme::BodySize)
                           .Colour(Kit::Theme::Outline)
                           .component();
    }
    // Made after the copies so that it covers their middle and leaves only the 2-unit rim showing.
    texts[0] =
        ui::Text(lines, "MainText").Anchor(ui::Fill).Rich().Wrap(true).Style(Kit::Text::Body).component();
    auto buttons = ui::Row(box, "Buttons")
                       .Anchor(ui::BottomStretch)
                       .Height(72)
                       .Spacing(Kit::Theme::Gap)
                       .Align(engine::ui::TextAnchor::MiddleRight)
                       .Pad(0, 0, 20, 0);
    _buttonFastForward = Kit::Secondary(buttons, "buttonFastForward")
                             .Size(100, 56)
                             .Label(T.fastForward)
                             .OnClick(this, &GuideDialogueView::OnFastForward);
    _buttonNext =
        Kit::Primary(buttons, "buttonNext").Size(160, 56).Label(T.next).OnClick(this, [this] { OnNext(); });

    // A panel of no size, serving only as an origin: positions taken from the header can be used
    // under it unchanged. A slot at (0, -60) there lands at (88, -130) from the canvas's top left
    // corner.
    auto column =
        ui::Panel(root, "LeftMenu").Anchor(ui::TopLeft).Size(0, 0).At(LeftColumnAt.x, LeftColumnAt.y);
    _buttonRedHoodedGirlIcon = Kit::Secondary(column, "buttonRedHoodedGirlIcon")
                                   .Size(116, 40)
                                   .Label(T.girlIcon)
                                   .Shown(false)
                                   .OnClick(this, [this] { OnIcon(); });
    // Starts where hidden buttons wait, so that the first ShowLeftMenuButton has a place to slide
    // in from.
    _buttonRedHoodedGirlIcon->transform()->SetLocalPosition(HiddenAt());

    for (size_t i = 0; i < texts.size(); ++i) {
        // Layer 0 gets the coloured pictures and the four copies the silhouettes, so icons are
        // outlined like letters. The layers keep the order of `texts`.
        texts[i]->SetSpriteSheet(LineIcons(i > 0));
        _dialogue.layers[i] = Kit::Typewriter(*texts[i]->gameObject());
    }
    _dialogue.buttonNext = _buttonNext->gameObject();
}

void GuideDialogueView::OnFastForward() {
    // Passes on the same step the next button runs, so a subclass writes its advance once, in
    // OnNext.
    _dialogue.FastForward([this] { OnNext(); });
}

void GuideDialogueView::TypeCurrentLine() {
    // An empty list or an index past the last line types nothing and leaves the dialogue as it
    // was.
    if (_currentIndex < 0 || static_cast<size_t>(_currentIndex) >= _richManText.size()) return;
    const std::string& line = _richManText[static_cast<size_t>(_currentIndex)];
    _dialogue.Type(line, line);
}

void GuideDialogueView::ShowLeftMenuButton(engine::ui::Button* button) {
    if (!button) return;
    engine::GameObject* object = button->gameObject();
    auto* world = GameController::Instance();
    const auto* header = world ? world->HeaderTopGroupAView.Get() : nullptr;
    size_t slot = 0;
    engine::Vector3 to{};
    if (header) {
        const auto& queue = header->LeftMenuQueue();
        // Matched by name, since this button is a separate object from the header's own. Empty
        // queue entries are skipped.
        auto found = std::find_if(queue.begin(), queue.end(), [object](const auto& entry) {
            return entry && entry->Name() == object->Name();
        });
        if (found != queue.end()) slot = static_cast<size_t>(found - queue.begin());
        const auto& positions = header->PositionButtons();
        // A queue longer than the list of positions shares the last one: entry 6 with 5 positions
        // uses position 4. The header has to supply at least one position.
        to = positions[std::min(slot, positions.size() - 1)];
    }
    object->SetActive(true);
    namespace tw = engine::tween;
    // A slide still running would pull against the new one, so it is ended first. The move starts
    // from wherever the button is now.
    tw::KillTweensOf(object->transform());
    tw::MoveLocal(object->transform(), to, LeftMenuSlideSeconds).SetEase(tw::Ease::OutExpo);
}

void GuideDialogueView::HideLeftMenuButton(engine::ui::Button* button) {
    if (!button) return;
    button->gameObject()->SetActive(false);
    // Hiding is immediate, with no slide out. The tween must end before the position is set, or it
    // would carry the button away from its starting place again.
    engine::tween::KillTweensOf(button->transform());
    button->transform()->SetLocalPosition(HiddenAt());
}
