#pragma once
// A window laid out for the landscape world screen.

#include "shell/navigation/Popup.h"
#include "shell/ui/Kit.h"

namespace Kit {

// The kit's window, on a canvas that matches the landscape reference instead of the upright one.
inline WindowNode LandscapeWindow(Popup& window, float width, float height) {
    WindowNode node = Window(window, width, height);
    window.SetPopupCanvas(Canvas(*window.gameObject(), Reference::Landscape));
    return node;
}

}  // namespace Kit
