#pragma once
// The game's looks in one place: the theme (colours, font sizes, spacings, button faces) and the small
// builders every screen shares, on top of the chainable nodes of engine/ui/Build.h. A window reads like this:
//
//     class SubPageRenameView : public InstantWindow {
//         void Build() override {
//             auto window = Kit::Window(*this, 560, 320).Title(T.title);
//             _nameInput = Kit::TextField(window.Body(), "NameInput").MaxLength(12);
//             auto buttons = Kit::ButtonRow(window.Body());
//             Kit::Secondary(buttons, "ButtonNo").Label(T.no).OnClick(this, [] { Windows::CloseTop(); });
//             _buttonYes = Kit::Primary(buttons, "ButtonYes").Label(T.ok).OnClick(this,
//             &SubPageRenameView::OnOk); Kit::Close(window);
//         }
//     };
//
// Names given to children are the names other code looks up (the client driver taps "ButtonYes"); texts
// come from the subsystem's text table, never literals in the build code.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Typewriter.h"

class Popup;
class QualityButton;

namespace Kit {

namespace ui = engine::ui::build;

struct Theme {
    static constexpr engine::Color Panel{0.13f, 0.16f, 0.22f};
    static constexpr engine::Color Heading{1.0f, 0.86f, 0.52f};
    static constexpr engine::Color Body{0.94f, 0.94f, 0.96f};
    static constexpr engine::Color Muted{0.7f, 0.72f, 0.78f};
    static constexpr engine::Color Primary{0.22f, 0.56f, 0.36f};
    static constexpr engine::Color Secondary{0.36f, 0.39f, 0.46f};
    static constexpr engine::Color Accent{1.0f, 0.86f, 0.52f};
    static constexpr engine::Color Field{0.2f, 0.23f, 0.3f};
    static constexpr engine::Color Coin{1.0f, 0.8f, 0.25f};
    static constexpr engine::Color Label = engine::Color::White();
    static constexpr engine::Color Backdrop{0.09f, 0.11f, 0.18f};  // behind a whole page
    static constexpr engine::Color TitleArt{0.20f, 0.36f, 0.48f};
    static constexpr engine::Color Refusal{1.0f, 0.62f, 0.55f};  // a line saying why something was not taken
    // A note asking for something first (red, outlined orange), and the dark outline of a plain note.
    static constexpr engine::Color Warning{0.93f, 0.27f, 0.25f};
    static constexpr engine::Color WarningOutline{1.0f, 0.6f, 0.2f};
    static constexpr engine::Color Outline{0, 0, 0, 0.8f};
    // The sign-in providers' own colours, and a player's name by gender.
    static constexpr engine::Color Google{0.26f, 0.45f, 0.80f};
    static constexpr engine::Color Facebook{0.23f, 0.35f, 0.60f};
    static constexpr engine::Color Apple{0.10f, 0.10f, 0.12f};
    static constexpr engine::Color Male{0.45f, 0.72f, 1.0f};
    static constexpr engine::Color Female{1.0f, 0.55f, 0.72f};
    // The head-top life bar and its floating numbers: pure green up, pure red down.
    static constexpr engine::Color HitPointsGain{0, 1, 0, 1};
    static constexpr engine::Color HitPointsLoss{1, 0, 0, 1};
    // Behind the top window; the loading overlays' veil, word and full-screen backdrop.
    static constexpr engine::Color Dimming{0, 0, 0, 0.45f};
    static constexpr engine::Color LoadingVeil{0, 0, 0, 0.35f};
    static constexpr engine::Color LoadingWord{1, 1, 1, 0.9f};
    static constexpr engine::Color LoadingBackdrop{0.08f, 0.09f, 0.13f, 1};
    // The start-up pages: the download page's ground and its gauge, and the see-through plate under words
    // laid over the world.
    static constexpr engine::Color PageBackground{0.10f, 0.17f, 0.21f};
    static constexpr engine::Color GaugeTrack{0.04f, 0.07f, 0.09f};
    static constexpr engine::Color Gauge{0.42f, 0.78f, 0.50f};
    static constexpr engine::Color Veil{0.08f, 0.1f, 0.16f, 0.78f};
    // Nothing at all: a face that shows only its children.
    static constexpr engine::Color Clear{0, 0, 0, 0};
    // A control that cannot be used now, and the faint outline of a word that is not chosen.
    static constexpr engine::Color Disabled{0.55f, 0.57f, 0.62f, 1};
    static constexpr engine::Color OutlineOff{0, 0, 0, 0.5f};
    // The starter page's gender words' outlines when chosen.
    static constexpr engine::Color MaleOutline{0.05f, 0.2f, 0.4f, 1};
    static constexpr engine::Color FemaleOutline{0.4f, 0.08f, 0.2f, 1};
    // A player online, and the other side's bubble in a private chat.
    static constexpr engine::Color Online{0.42f, 0.86f, 0.5f};
    static constexpr engine::Color OtherBubble{0.28f, 0.31f, 0.38f};
    // The social friends' gift buttons: collect, and send back.
    static constexpr engine::Color Collect{1.0f, 0.7f, 0.2f};
    static constexpr engine::Color GiftBack{0.3f, 0.5f, 0.85f};
    // Cash beside coins, and the mark over a chosen slot.
    static constexpr engine::Color Cash{1.0f, 0.55f, 0.72f};
    static constexpr engine::Color SelectedMark{1.0f, 0.86f, 0.52f, 0.35f};
    // The pots and the wharf: water, the flies over a thirsty plant, the reel and the fisherman's eye.
    static constexpr engine::Color Water{0.35f, 0.7f, 1.0f};
    static constexpr engine::Color Fly{0.15f, 0.15f, 0.15f};
    static constexpr engine::Color ReelActive{1.0f, 0.6f, 0.2f};
    static constexpr engine::Color ReelIdle{0.3f, 0.55f, 1.0f};
    static constexpr engine::Color Ongoing{0.6f, 0.6f, 0.6f};

    static constexpr float TitleSize = 30;
    static constexpr float BodySize = 26;
    static constexpr float ButtonTextSize = 28;
    static constexpr float SmallSize = 22;
    // The words inside an item cell (its name, its price, the line under it), and a big figure a window is
    // about (a prize, a countdown).
    static constexpr float CellTitleSize = 18;
    static constexpr float CellSize = 16;
    static constexpr float CellSmallSize = 14;
    static constexpr float FigureSize = 48;

    static constexpr float Padding = 40;  // a window's edge to its content
    static constexpr float Gap = 20;      // between the parts of a window
    static constexpr float ButtonGap = 40;
    static constexpr engine::Vector2 ButtonSize{240, 76};
    static constexpr float CloseSide = 60;
    static constexpr float TitleHeight = 56;

    // The white blink over a room and its weather layers (the world's own colours are in world/WorldLooks.h).
    static constexpr engine::Color BlinkWhite{1, 1, 1, 0.6f};
    static constexpr engine::Color WeatherLayer{1, 1, 1, 0.4f};
    // The log books: an entry not caught or grown yet shows as a dark shape, a found one on a lighter card;
    // a claimed group's bar.
    static constexpr engine::Color BookUnownedIcon{0.08f, 0.09f, 0.12f, 0.9f};
    static constexpr engine::Color BookOwnedCell{0.24f, 0.36f, 0.42f};
    static constexpr engine::Color BookClaimed{1.0f, 0.8f, 0.25f};
    // The mask over a shop set cell's mini avatar once it is drawn (clear before): a trace of black.
    static constexpr engine::Color MiniAvatarMaskDrawn{0, 0, 0, 0.01f};
};

// The looks of the game's texts, named at each text: `ui::Text(body, "Name").Style(Kit::Text::Caption)`.
namespace Text {
using Style = engine::ui::build::TextStyle;
// A window's heading, and a heading or highlighted figure inside one (the same gold).
inline constexpr Style Title{Theme::TitleSize, Theme::Heading};
inline constexpr Style Heading{Theme::BodySize, Theme::Heading};
inline constexpr Style SmallHeading{Theme::SmallSize, Theme::Heading};
// Running text, and the smaller lines beside it.
inline constexpr Style Body{Theme::BodySize, Theme::Body};
inline constexpr Style Detail{Theme::SmallSize, Theme::Body};
// What is said about something rather than the thing: an empty list's line, a hint, a label over a field.
inline constexpr Style Note{Theme::BodySize, Theme::Muted};
inline constexpr Style Caption{Theme::SmallSize, Theme::Muted};
// Plain white, over a coloured face (a cell, a strip, a button).
inline constexpr Style Label{Theme::BodySize, Theme::Label};
inline constexpr Style SmallLabel{Theme::SmallSize, Theme::Label};
inline constexpr Style Button{Theme::ButtonTextSize, Theme::Label, true};
// Money: coins beside their mark, cash, and a prize the window is about.
inline constexpr Style Amount{Theme::BodySize, Theme::Coin};
inline constexpr Style Cash{Theme::SmallSize, Theme::Cash};
inline constexpr Style Prize{Theme::FigureSize, Theme::Coin, true};
// A figure a window is about that is no money (a countdown, tokens).
inline constexpr Style Figure{Theme::FigureSize, Theme::Heading, true};
// Why something cannot be had.
inline constexpr Style Refusal{Theme::SmallSize, Theme::Refusal};
// Inside an item cell.
inline constexpr Style CellName{Theme::CellTitleSize, Theme::Label};
inline constexpr Style CellHeading{Theme::CellTitleSize, Theme::Heading};
inline constexpr Style CellCaption{Theme::CellSmallSize, Theme::Muted};
inline constexpr Style CellRefusal{Theme::CellSmallSize, Theme::Refusal};

// The same look on a control that cannot be used now.
constexpr Style Disabled(Style style) {
    style.colour = Theme::Disabled;
    return style;
}
inline constexpr Style CaptionDisabled = Disabled(Caption);
}  // namespace Text

// The layouts the game is drawn for: a phone held upright, and the landscape world screen.
struct Reference {
    engine::Vector2 resolution;
    static const Reference Upright;    // 720 x 1280
    static const Reference Landscape;  // 1136 x 640
};
inline const Reference Reference::Upright{{720, 1280}};
inline const Reference Reference::Landscape{{1136, 640}};

// Makes `root` a full-screen rectangle holding a canvas scaled from the reference. `match` goes from the
// width (0) to the height (1): pages match the height so the upright page shows whole on a landscape
// screen; windows go halfway and stay larger.
engine::ui::Canvas* Canvas(engine::GameObject& root, const Reference& reference, float match = 0.5f,
                           int sortingOrder = 0, bool overrideSorting = true);

// A canvas standing in the world at `root`, `width` by `height` canvas units, 100 of them to the world unit
// (as the sprites' pixels), drawn in `sortingOrder`.
engine::ui::Canvas* WorldCanvas(engine::GameObject& root, float width, float height, int sortingOrder);

// A page's root: its canvas (matching the height) and the root as a node to build in.
ui::Box Page(engine::GameObject& root, const Reference& reference = Reference::Upright);

// A window: a centred panel on the window's own canvas, with a column inside for its parts.
class WindowNode : public ui::NodeOf<WindowNode> {
public:
    WindowNode(engine::GameObject& panel, ui::ColumnNode body) : NodeOf(panel), _body(body) {}
    // The heading at the top ("Title").
    WindowNode Title(std::string_view text) const;
    // The body text under it ("Body"), taking the room the other parts leave.
    WindowNode Text(std::string_view text) const;
    ui::TextNode TitleText() const;
    ui::TextNode BodyText() const;
    // The column the window's parts go in, top-down.
    ui::ColumnNode Body() const { return _body; }

private:
    ui::ColumnNode _body;
};
WindowNode Window(Popup& window, float width, float height);

// The button kinds, each with its click sound; 240 x 76 until sized.
ui::ButtonNode Primary(ui::Node parent, std::string name);
ui::ButtonNode Secondary(ui::Node parent, std::string name);
ui::ButtonNode Brand(ui::Node parent, std::string name, engine::Color colour);
// The × in a panel's top-right corner, bound to nothing: for a button its controller binds.
ui::ButtonNode CloseButton(ui::Node panel, std::string name = "ButtonClose");
// What Close gives: its click is bound already, so a second handler cannot be chained on by mistake.
class CloseNode : public ui::ButtonNode {
public:
    CloseNode(ui::ButtonNode node) : ButtonNode(node) {}  // NOLINT(google-explicit-constructor)
    template <class... A>
    void OnClick(A&&...) const = delete;
};
// The × that closes the top window; given a handler, the handler runs instead.
CloseNode Close(ui::Node panel, std::string name = "ButtonClose");
template <class Owner, class H>
CloseNode Close(ui::Node panel, std::string name, Owner* owner, H handler) {
    return CloseButton(panel, std::move(name)).OnClick(owner, std::move(handler));
}
template <class Owner, class H>
CloseNode Close(ui::Node panel, Owner* owner, H handler) {
    return Close(panel, "ButtonClose", owner, std::move(handler));
}

// A template's root made a labelled button of the given face that fills whatever holds it, with its click
// sound: for the button templates other code instantiates into its holders.
ui::ButtonNode FillingButton(engine::GameObject& root, engine::Color face);

// The dimming over the whole screen behind the top window: it takes the taps outside the window and tells
// them through its PointerEventTrigger.
ui::PictureNode Dimming(ui::Node parent, std::string name);
// A progress bar filling `track` (a few units in from its edges), on the gauge colour, filled from the left;
// its fill amount starts at 0.
ui::PictureNode GaugeBar(ui::Node track, std::string name);

// A single-line text field on the field colour.
ui::InputNode TextField(ui::Node parent, std::string name);
// Buttons side by side, centred, a button's height.
ui::RowNode ButtonRow(ui::Node parent, std::string name = "Buttons");
// A coin mark and the amount after it; the node is the amount's text.
ui::TextNode CoinLabel(ui::Node parent, std::string name);
// The frame of a list row: a face across the row, padded, its parts in a row.
ui::RowNode ListCell(ui::Node parent, std::string name);
// An empty panel whose child toggles turn one another off, for cells that are not in a tab bar.
engine::ui::ToggleGroup* ToggleGroup(ui::Node parent, std::string name);
// What fades an object and everything under it as one (a toast's strip, a list row).
engine::ui::CanvasGroup* FadeGroup(engine::GameObject& object);
// Types a text's line out letter by letter; on the object of the text.
engine::ui::Typewriter* Typewriter(engine::GameObject& object);
// Tabs side by side, one toggle each, exactly one on; the toggles are named "Tab" + the index.
std::vector<ui::ToggleNode> TabBar(ui::Node parent, std::string name, const std::vector<std::string>& labels);

// The − amount + control: a press-and-hold step button each side of the amount, built into `row`, which
// may hold more after them. The names are the parts' own, for the code that looks them up.
struct StepperNames {
    std::string minus;
    std::string amount;
    std::string plus;
};
class StepperNode {
public:
    StepperNode(QualityButton* minus, ui::TextNode amount, QualityButton* plus)
        : _minus(minus), _amount(amount), _plus(plus) {}
    QualityButton* Minus() const { return _minus; }
    ui::TextNode Amount() const { return _amount; }
    QualityButton* Plus() const { return _plus; }
    // The step buttons' side and the amount's width; 64 and 90 until sized.
    StepperNode Size(float side, float amountWidth) const;
    // The amount shows `value`. A plus click adds one and lowers the sum to what `most` says at that click
    // when above it (so a top that fell under the amount pulls it down); a minus click takes one away and
    // raises the rest to `least` when below it; `stepped` runs after either. While `owner` lives.
    StepperNode Bind(engine::Object* owner, engine::rx::ReactiveProperty<int32_t> value, int32_t least,
                     std::function<int32_t()> most, std::function<void()> stepped = {}) const;

private:
    QualityButton* _minus;
    ui::TextNode _amount;
    QualityButton* _plus;
};
StepperNode Stepper(ui::Node row, const StepperNames& names, std::string_view minusLabel,
                    std::string_view plusLabel);

// Opens common pop-up `popupId`; its answer, whichever button, closes the top window (the pop-up itself,
// unless another window came over it). Asked for as long as the window stack lasts.
void ClosingPopup(int popupId);

}  // namespace Kit
