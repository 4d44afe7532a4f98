/*
 * Keeps one keyboard state for the whole process behind static functions. Show and Hide pass
 * through SetHeight, so subscribers to the height hear of a simulated keyboard just as of a height
 * set directly.
 */
#include "engine/ui/TouchScreenKeyboard.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

struct KeyboardState {
    rx::ReactiveProperty<float> height{0.0f};
    bool simulateMobile = false;
    float simulatedHeight = 260;
};

KeyboardState& State() {
    // Built on the first call, so code running during static initialisation can use it too.
    static KeyboardState state;
    return state;
}

}  // namespace

rx::ReadOnlyReactiveProperty<float> TouchScreenKeyboard::Height() {
    return State().height.AsReadOnly();
}

void TouchScreenKeyboard::SetHeight(float pixels) {
    // Negative, infinite and not-a-number heights become 0, which reads as hidden: -5 is stored as
    // 0.
    State().height.SetValue(std::isfinite(pixels) ? std::max(0.0f, pixels) : 0.0f);
}

bool TouchScreenKeyboard::simulateMobileDefault() {
    return State().simulateMobile;
}

void TouchScreenKeyboard::SetSimulateMobileDefault(bool simulate) {
    State().simulateMobile = simulate;
}

float TouchScreenKeyboard::simulatedHeight() {
    return State().simulatedHeight;
}

void TouchScreenKeyboard::SetSimulatedHeight(float pixels) {
    State().simulatedHeight = std::isfinite(pixels) ? std::max(0.0f, pixels) : 0.0f;
}

void TouchScreenKeyboard::Show(bool simulateMobile) {
    if (simulateMobile) SetHeight(State().simulatedHeight);
}

void TouchScreenKeyboard::Hide(bool simulateMobile) {
    if (simulateMobile) SetHeight(0);
}

}  // namespace engine::ui
