#pragma once
// Rumbles the first game controller that can, through SDL; without one (the usual desktop) nothing
// happens. The controller subsystem is started on the first vibration, not before.

#include "services/Haptics.h"

struct _SDL_GameController;

namespace services {

class SdlHaptics : public Haptics {
public:
    SdlHaptics() = default;
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Vibrate() override;

    // Length and strength (0 to 1) of the vibration.
    unsigned DurationMilliseconds = 60;
    float Strength = 0.5f;

private:
    bool _started = false;
    _SDL_GameController* _controller = nullptr;
};

}  // namespace services
