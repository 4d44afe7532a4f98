#pragma once
// The one window behind the tutorial's five highlight screens: over the window stack's dimming, one copy
// of a header, menu or editor button standing out where the real one sits, and a hint. Tapping the copy
// closes the screen and moves the tutorial on; the window needs no data.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "shell/navigation/InstantWindow.h"

class SubPageTutorialHighlightView : public InstantWindow {
public:
    // The button a template shows, and so which click operation it calls.
    enum class Highlight {
        GameMenu,               // ClickGameMenuOfNavigator
        Navigator,              // ClickGameMenuOfNavigator
        GameMenuUpgradeInside,  // ClickGameMenuUpgradeWindow
        EditMode,               // ClickEditMode
        GameMenuInside,         // ClickGameMenuAvatarWindow
    };

    explicit SubPageTutorialHighlightView(Highlight highlight = Highlight::GameMenu)
        : _highlight(highlight) {}

    engine::Ref<engine::ui::Button> _highlightedButton;

    // Closes the screen; 115 → 116, 16 → 17, 22 → 23, 28 → 29, 111 → 112, any other step stays.
    void ClickGameMenuOfNavigator();
    // Closes the screen; 112 → 113, any other step → 18.
    void ClickGameMenuUpgradeWindow();
    // On a house page only: asks for the furniture bag (its answer opens the editor's tutorial bar) and
    // closes. Anywhere else the tap does nothing and the screen stays.
    void ClickEditMode();
    // Closes the screen and asks for the avatar bag (its answer opens the tutorial wardrobe).
    void ClickGameMenuAvatarWindow();

    Highlight Shows() const { return _highlight; }

    // A screen's window template: this view showing `highlight`.
    static engine::Template Template(std::string name, Highlight highlight);

protected:
    void Build() override;

private:
    void OnClickHighlighted();

    Highlight _highlight;
};
