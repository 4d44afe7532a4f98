/*
 * Holds the program's single screen state and announces its changes. SetSize builds a state and
 * hands it to Set, which stores it before emitting, so a subscriber reading State() sees the new
 * values.
 */
#include "engine/graphics/Screen.h"

#include <algorithm>

#include "engine/rx/Subject.h"

namespace engine {
namespace {

struct ScreenData {
    ScreenState state;
    rx::Subject<ScreenState> changes;
};

ScreenData& Data() {
    static ScreenData data;
    return data;
}

}  // namespace

const ScreenState& Screen::State() {
    return Data().state;
}

void Screen::SetSize(int width, int height) {
    ScreenState next;
    next.width = std::max(width, 1);
    next.height = std::max(height, 1);
    // A square counts as landscape.
    next.orientation =
        next.width >= next.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    Set(next);
}

void Screen::Set(ScreenState state) {
    state.width = std::max(state.width, 1);
    state.height = std::max(state.height, 1);
    // Compared after clamping, so a width of 0 on a screen already 1 wide emits nothing.
    if (state == Data().state) return;
    Data().state = state;
    Data().changes.OnNext(state);
}

rx::Observable<ScreenState> Screen::Changes() {
    return Data().changes.AsObservable();
}

}  // namespace engine
