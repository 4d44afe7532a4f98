/*
 * One highlight value decides both what a tutorial window looks like and what its tap does.
 * Template stores the value in each view it creates, Build asks LookOf for the texts and the
 * place, and a tap comes back through OnClickHighlighted, which branches on the same value. The
 * game menu, navigator and upgrade taps close the window and then set the next step; the edit mode
 * and wardrobe taps ask the server for a bag and leave the step alone.
 */
#include "tutorial/SubPageTutorialHighlightView.h"

#include <cstdint>
#include <utility>

#include "net/SocketHandler.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialTexts.h"
#include "world/GameController.h"
#include "world/page/GameWorldHomePageView.h"

namespace {

namespace ui = Kit::ui;
using Step = Domain::Enums::TutorialState;

// Where each copy stands: over the real button, so the player learns where to tap next time.
struct Look {
    // Both texts are borrowed pointers, so what they point to has to outlive the Look.
    const char* label;
    const char* hint;
    ui::Preset corner;
    float x, y;
};

// Offsets count from the named anchor: at TopLeft (24, -24) means 24 units in from both edges, at
// BottomRight the same inset is (-24, 24), and the two centred looks stand 200 units left and
// right of the middle.
Look LookOf(SubPageTutorialHighlightView::Highlight highlight) {
    using H = SubPageTutorialHighlightView::Highlight;
    const auto& T = TutorialHighlightTexts;
    switch (highlight) {
        case H::GameMenu:
            return {T.menu, T.menuHint, ui::TopLeft, 24, -24};
        case H::Navigator:
            return {T.navigator, T.navigatorHint, ui::TopRight, -24, -24};
        case H::GameMenuUpgradeInside:
            return {T.upgrade, T.upgradeHint, ui::Centre, -200, 0};
        case H::EditMode:
            return {T.editMode, T.editModeHint, ui::BottomRight, -24, 24};
        case H::GameMenuInside:
            return {T.wardrobe, T.wardrobeHint, ui::Centre, 200, 0};
    }
    // Reached only by a value outside the enum, since each enumerator returns above; it falls back
    // to the game menu's look.
    return {T.menu, T.menuHint, ui::TopLeft, 24, -24};
}

}  // namespace

engine::Template SubPageTutorialHighlightView::Template(std::string name, Highlight highlight) {
    return engine::Template(std::move(name), [highlight](engine::GameObject& root) {
        root.AddComponent<SubPageTutorialHighlightView>(highlight);
    });
}

void SubPageTutorialHighlightView::Build() {
    const Look look = LookOf(_highlight);
    SetPopupCanvas(Kit::Canvas(*gameObject(), Kit::Reference::Landscape));
    // The window stack's dimming lies under the screen and takes every tap but the copy's, so the tutorial
    // waits for that one; a dimming of its own would darken the world twice.
    auto screen = ui::Wrap(*gameObject());
    auto spot = ui::Panel(screen, "Highlight").Anchor(look.corner).Size(280, 160).At(look.x, look.y);
    ui::Picture(spot, "Glow").Anchor(ui::Fill).Colour(Kit::Theme::SelectedMark).Decor();
    _highlightedButton = Kit::Primary(spot, "ButtonHighlighted")
                             .Label(look.label)
                             .Anchor(ui::Top)
                             .At(0, -12)
                             .OnClick(this, &SubPageTutorialHighlightView::OnClickHighlighted);
    ui::Text(spot, "HintText")
        .Value(look.hint)
        .Style(Kit::Text::SmallLabel)
        .Anchor(ui::Bottom)
        .Size(280, 56)
        .At(0, 6);
}

// GameMenu and Navigator can share an operation because the current step tells them apart: the
// navigator highlight opens at 22 and 115, the menu highlight at 16 and 28.
void SubPageTutorialHighlightView::OnClickHighlighted() {
    switch (_highlight) {
        case Highlight::GameMenu:
        case Highlight::Navigator:
            ClickGameMenuOfNavigator();
            break;
        case Highlight::GameMenuUpgradeInside:
            ClickGameMenuUpgradeWindow();
            break;
        case Highlight::EditMode:
            ClickEditMode();
            break;
        case Highlight::GameMenuInside:
            ClickGameMenuAvatarWindow();
            break;
    }
}

void SubPageTutorialHighlightView::ClickGameMenuOfNavigator() {
    // The window closes before the step changes: with a page known, SetStep can open the next
    // step's window at once, and a later CloseTop would take that one away.
    Windows::CloseTop();
    // Tested in this order; a step not listed only closes the screen.
    static constexpr std::pair<int32_t, int32_t> Moves[] = {
        {115, 116}, {16, 17}, {22, 23}, {28, 29}, {111, 112}};
    // Read once, so one tap makes at most one move: at 22 the loop passes 115 and 16, sets 23 and
    // returns.
    const int32_t step = TutorialController::CurrentStep();
    for (const auto& [from, to] : Moves) {
        if (step == from) {
            TutorialController::SetStep(static_cast<Step>(to));
            return;
        }
    }
}

void SubPageTutorialHighlightView::ClickGameMenuUpgradeWindow() {
    Windows::CloseTop();
    // Without a controller CurrentStep gives 0, which picks 18, and SetStep then does nothing.
    TutorialController::SetStep(static_cast<Step>(TutorialController::CurrentStep() == 112 ? 113 : 18));
}

void SubPageTutorialHighlightView::ClickEditMode() {
    auto* world = GameController::Instance();
    if (!world) return;
    world->TryToGetGameWorldHomePageView();
    const GameWorldHomePageView* page = world->GameWorldHomePageViewData();
    if (!page || !page->IsHomePage()) return;
    LoadingShortTransition::StartLoading(true);
    if (auto* socket = SocketHandler::Instance()) socket->GetUserFurnitureBag();
    Windows::CloseTop();
}

void SubPageTutorialHighlightView::ClickGameMenuAvatarWindow() {
    Windows::CloseTop();
    LoadingShortTransition::StartLoading(true);
    if (auto* socket = SocketHandler::Instance()) socket->GetUserAvatarBag();
}
