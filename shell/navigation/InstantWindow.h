#pragma once
// The base of windows that show and hide at once, without an animation: the view builds its widgets in
// Build when it is made and stays hidden until the pop-up stack opens it.

#include "engine/routines/Routine.h"
#include "shell/navigation/Popup.h"

class InstantWindow : public Popup {
public:
    engine::Routine Open() override;
    engine::Routine Close() override;

protected:
    // Builds the window's widgets; called once, when the window is made.
    virtual void Build() {}
    void Awake() override;
};
