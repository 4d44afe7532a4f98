#pragma once
// The screen the game draws on: its size in pixels and orientation, and a stream of every change. The
// window backend raises a change on a resize; tests raise one by hand. Main thread only.

#include "engine/rx/Observable.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct ScreenState {
    int width = 1136;
    int height = 640;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool operator==(const ScreenState&) const = default;
};

class Screen {
public:
    static int width() { return State().width; }
    static int height() { return State().height; }
    static ScreenOrientation orientation() { return State().orientation; }
    static const ScreenState& State();

    // Sets the size (sides below 1 become 1) and the orientation that follows from it; emits when it changed.
    static void SetSize(int width, int height);
    // Sets the whole state; emits when it changed.
    static void Set(ScreenState state);
    // Every change, after it took effect; no replay of the current state.
    static rx::Observable<ScreenState> Changes();
};

}  // namespace engine
