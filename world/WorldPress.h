#pragma once
// A tap on a sprite of the world: the press counts only when nothing else has the tap (the chat keyboard,
// the home editor, another sprite), keeps the avatar from walking there, and is good for half a second; a
// release over the sprite inside that time is the tap.

#include "engine/core/Component.h"
#include "engine/physics/Physics2D.h"
#include "engine/routines/Routine.h"

class WorldPress : public engine::Component, public engine::PressListener2D {
public:
    static constexpr float PRESS_WINDOW_SECONDS = 0.5f;
    bool IsClickedDown() const { return _isClickedDown; }

    void OnPressed() override;

protected:
    void OnEnable() override { _isClickedDown = false; }
    // Called on a press that counts, before its half second starts.
    virtual void OnValidPress() {}

    bool _isClickedDown = false;

private:
    engine::Routine ResetPress();
    engine::RoutineHandle _pressRoutine;
};
