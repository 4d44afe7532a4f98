#pragma once
// The warning shown before a guest sign-in: a guest account lives on this device only.

#include "engine/routines/Routine.h"
#include "engine/rx/Observable.h"
#include "shell/navigation/Popup.h"

class SubPageGuestLoginView : public Popup {
public:
    void Bind(engine::rx::Observer<engine::rx::Unit> observerForGuestLogin);
    engine::Routine Open() override;
    engine::Routine Close() override;

private:
    engine::rx::Observer<engine::rx::Unit> _observerForGuestLogin;
};
