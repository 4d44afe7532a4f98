#pragma once
// The consent window; the game goes on only after the player agrees.

#include "engine/routines/Routine.h"
#include "engine/rx/Observable.h"
#include "shell/navigation/Popup.h"

class SubPageGDPRView : public Popup {
public:
    void Bind(engine::rx::Observer<bool> observerForResult);
    engine::Routine Open() override;
    engine::Routine Close() override;

private:
    engine::rx::Observer<bool> _observerForResult;
};
