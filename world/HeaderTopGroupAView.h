#pragma once
// The strip of controls over every world page. This holds the tutorial-done flags that the login sets and
// other parts read; the controls, the quest and fishing buttons and the zoom come with the header's view.

#include <string_view>

#include "engine/core/Component.h"

class HeaderTopGroupAView : public engine::Component {
public:
    // The basic tutorial is done.
    bool IsDoneRequestTutorial() const { return _isDoneRequestTutorial; }
    // Always equal to IsDoneRequestTutorial.
    bool IsDoneBasicTutorial() const { return _isDoneBasicTutorial; }
    bool IsDoneQuestTutorial() const { return _isDoneQuestTutorial; }

    // Keeps the basic flag as both the basic and the request flag and the quest flag; the fish flag is not
    // kept.
    void SetCurrentTutorialLog(bool isDoneBasicTutorial, bool isDoneQuestTutorial, bool isDoneFishTutorial);

private:
    bool _isDoneRequestTutorial = false;
    bool _isDoneBasicTutorial = false;
    bool _isDoneQuestTutorial = false;
};
