#pragma once
// What the frame loop needs of a place to show frames: its events each frame and a frame drawn.

#include <optional>

namespace engine {

class Scene;

class Backend {
public:
    virtual ~Backend() = default;
    // Handles pending input and window events; false once the user asked to quit.
    virtual bool PumpEvents() = 0;
    // Shows the scene's current frame; `now` is seconds on a steady clock.
    virtual void Present(const Scene& scene, double now) = 0;
    // Whether the application gained (true) or lost (false) the focus since the last call, if it changed.
    virtual std::optional<bool> TakeFocusChange() { return std::nullopt; }
};

}  // namespace engine
