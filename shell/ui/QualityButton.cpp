/*
 * Turns pointer events into clicks, either one on release or a series while held. Press claims the
 * shared token and starts the LongPress routine; once that sets held, Update emits the clicks and
 * Release emits none.
 */
#include "shell/ui/QualityButton.h"

#include <atomic>

#include "engine/core/Time.h"
#include "world/GameController.h"

namespace {

// Counting starts at 1, so the 0 that Drag writes matches no button.
int32_t NextIdentity() {
    static std::atomic<int32_t> next{1};
    return next++;
}

int32_t& ClickToken() {
    if (auto* world = GameController::Instance()) return world->HashCodeForClick;
    static int32_t alone = 0;  // no world running: the buttons still share one token
    return alone;
}

}  // namespace

QualityButton::QualityButton() : _identity(NextIdentity()) {}

// A copy is another control with its own identity and its own clicks.
QualityButton::QualityButton(const QualityButton& other)
    : Component(other),
      holdTime(other.holdTime),
      chargeDurationMax(other.chargeDurationMax),
      _identity(NextIdentity()) {}

void QualityButton::OnPointerDown(engine::ui::PointerEventData&) {
    Press();
}
void QualityButton::OnPointerUp(engine::ui::PointerEventData&) {
    Release();
}
void QualityButton::OnPointerExit(engine::ui::PointerEventData&) {
    Exit();
}
void QualityButton::OnDrag(engine::ui::PointerEventData&) {
    Drag();
}

void QualityButton::Press() {
    held = false;
    ClickToken() = _identity;
    CancelLongPress();
    _longPress = StartRoutine(LongPress());
}

void QualityButton::Release() {
    CancelLongPress();
    if (held) {
        held = false;
        return;
    }
    // If button 1 is pressed and then button 2, the token is 2 and releasing 1 gives no click.
    if (ClickToken() == _identity) _click.OnNext(engine::rx::Unit{});
}

void QualityButton::Exit() {
    // This ends a hold still being timed; held itself is left as it is.
    CancelLongPress();
}

void QualityButton::Drag() {
    ClickToken() = 0;
}

void QualityButton::Update() {
    if (!held) return;
    chargeDurationCurrent += engine::Time::deltaTime();
    if (chargeDurationCurrent > chargeDurationMax) {
        // Restarting from zero gives at most one click a frame: with 0.04 second frames the sum
        // passes 0.1 at 0.12, so every third frame clicks.
        chargeDurationCurrent = 0;
        _click.OnNext(engine::rx::Unit{});
    }
}

engine::Routine QualityButton::LongPress() {
    co_await engine::Seconds(holdTime);
    held = true;
}

void QualityButton::CancelLongPress() {
    if (_longPress.IsRunning()) StopRoutine(_longPress);
    _longPress = {};
}
