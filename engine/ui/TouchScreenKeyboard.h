#pragma once
// The phone's on-screen keyboard as the interface sees it. Its height, in screen pixels, is an
// observable value: 0 while hidden and always 0 on a desktop, where text comes from the physical
// keyboard. With the simulate-mobile default on (the executable's --simulate-mobile), a field that starts
// editing shows a keyboard of `simulatedHeight` and hides it when it stops, with no display needed; tests
// set the height directly. Main thread only.

#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"

namespace engine::ui {

class TouchScreenKeyboard {
public:
    // The current height; subscribers get it at once, then each change.
    static rx::ReadOnlyReactiveProperty<float> Height();
    static float height() { return Height().Value(); }
    static void SetHeight(float pixels);
    static bool visible() { return height() > 0; }

    // What a new input field's simulate-mobile flag starts as; a field may change its own.
    static bool simulateMobileDefault();
    static void SetSimulateMobileDefault(bool simulate);
    // The simulated keyboard's height in pixels, a user-facing setting.
    static float simulatedHeight();
    static void SetSimulatedHeight(float pixels);

    // A field began or stopped editing. Only a field that simulates mobile behaviour moves the height.
    static void Show(bool simulateMobile);
    static void Hide(bool simulateMobile);
};

}  // namespace engine::ui
