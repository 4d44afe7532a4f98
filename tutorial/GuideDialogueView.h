#pragma once
// What the town's two guides share: a box at the foot of the screen that types one line at a time through
// the kit's outlined dialogue (a main text over four outline copies), next and fast-forward
// buttons, and the girl's icon, which slides into the header's left column when a line points at it.

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/ui/KitDialogue.h"

class GuideDialogueView : public InstantWindow {
public:
    static constexpr float LeftMenuSlideSeconds = 0.2f;

    // The main text first, then the right-bottom, right-top, left-bottom and left-top outline copies.
    std::array<engine::Ref<engine::ui::Text>, 5> texts;
    engine::Ref<engine::ui::Button> _buttonNext, _buttonFastForward, _buttonRedHoodedGirlIcon;

    int32_t CurrentIndex() const { return _currentIndex; }
    const std::vector<std::string>& Lines() const { return _richManText; }
    const Kit::TypedDialogue& Dialogue() const { return _dialogue; }

    // Slides `button` to the header's left-column slot of the entry of the same object name (the top slot
    // when none), or hides it.
    static void ShowLeftMenuButton(engine::ui::Button* button);
    static void HideLeftMenuButton(engine::ui::Button* button);

protected:
    // The box, its buttons and the icon; `backdrop` lays the dark backdrop under them, shown.
    void BuildDialogue(bool backdrop);
    virtual void OnNext() = 0;
    virtual void OnIcon() {}
    void OnFastForward();
    // Types the working line at `_currentIndex` into all five texts as it stands.
    void TypeCurrentLine();

    engine::Ref<engine::GameObject> _blackBackground;
    std::vector<std::string> _richManText;
    int32_t _currentIndex = 0;
    Kit::TypedDialogue _dialogue;
};
