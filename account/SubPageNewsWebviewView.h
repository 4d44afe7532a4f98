#pragma once
// The news page: the operators' news in a web view laid over the game, opened after the greetings at
// sign-in. Closing it destroys the web view with it.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/navigation/InstantWindow.h"

class SubPageNewsWebviewView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _buttonClose;
    // The web view's area: see-through, so taps outside the page reach the game.
    engine::Ref<engine::GameObject> _newsWebView;
    // The line in the web view's place; a page that cannot be shown here gives its address in it.
    engine::Ref<engine::ui::Text> _noteText;

    // Loads the news page into the web view.
    void Bind();

protected:
    void Build() override;

private:
    void OnClose();
    void ShowNotOpened(const std::string& why);
};
