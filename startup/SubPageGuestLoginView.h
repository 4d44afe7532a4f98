#pragma once
// The warning shown before a guest sign-in: a guest account lives on this device only.

#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"
#include "shell/navigation/InstantWindow.h"

class SubPageGuestLoginView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::ui::Button> _buttonYes;
    engine::Ref<engine::ui::Button> _buttonNo;

    void Bind(engine::rx::Observer<engine::rx::Unit> observerForGuestLogin);

protected:
    void Build() override;

private:
    void OnYes();

    engine::rx::Observer<engine::rx::Unit> _observerForGuestLogin;
};
