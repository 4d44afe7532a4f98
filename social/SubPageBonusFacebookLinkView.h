#pragma once
// The small window announcing the coin bonus for linking the social account: "+" and the bonus the login
// answer gave, with the coin sound. It changes no balance.

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/navigation/InstantWindow.h"

class SubPageBonusFacebookLinkView : public InstantWindow {
public:
    void Bind();

    engine::Ref<engine::ui::Text> _textCoinBonus;
    engine::Ref<engine::ui::Button> _buttonClose;

protected:
    void Build() override;
};
