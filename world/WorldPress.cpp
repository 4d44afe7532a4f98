/*
 * Accepts presses on a world sprite and keeps the pressed flag up for one window, which each
 * accepted press starts afresh.
 */
#include "world/WorldPress.h"

#include "world/GameController.h"

void WorldPress::OnPressed() {
    GameController* world = GameController::Instance();
    if (!world || world->IsKeyShowing || world->IsEditMode() || world->IsClickToSprite) return;
    world->ClickedOnSprite(0.2f);
    OnValidPress();
    _isClickedDown = true;
    // The earlier timer would otherwise end this press's window early.
    if (_pressRoutine.IsRunning()) StopRoutine(_pressRoutine);
    _pressRoutine = StartRoutine(ResetPress());
}

engine::Routine WorldPress::ResetPress() {
    co_await engine::Seconds(PRESS_WINDOW_SECONDS);
    _isClickedDown = false;
}
