#pragma once
// The consent window; the game goes on only after the player agrees, so there is no refusing button.

#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"
#include "shell/navigation/InstantWindow.h"

class SubPageGDPRView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _buttonPolicy;
    engine::Ref<engine::ui::Button> _buttonConditions;
    engine::Ref<engine::ui::Button> _buttonYes;

    void Bind(engine::rx::Observer<bool> observerForResult);

protected:
    void Build() override;

private:
    void OnYes();

    engine::rx::Observer<bool> _observerForResult;
};
