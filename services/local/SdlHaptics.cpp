/*
 * Looks for a controller that can rumble when a vibration is asked for and keeps it open for the
 * next one. One that was unplugged meanwhile is closed and the search starts anew; a failed start
 * of the subsystem is tried again on the next call.
 */
#include "services/local/SdlHaptics.h"

#include <SDL.h>

#include <algorithm>

namespace services {

SdlHaptics::~SdlHaptics() {
    // The controller has to be closed before its subsystem is shut down.
    if (_controller) SDL_GameControllerClose(_controller);
    if (_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlHaptics::Vibrate() {
    if (!_started) {
        _started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!_started) return;
    }
    if (_controller && !SDL_GameControllerGetAttached(_controller)) {
        SDL_GameControllerClose(_controller);
        _controller = nullptr;
    }
    for (int i = 0; !_controller && i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (controller && SDL_GameControllerHasRumble(controller)) {
            _controller = controller;
        } else if (controller) {
            SDL_GameControllerClose(controller);
        }
    }
    if (!_controller) return;
    // Clamped before scaling, as a value outside 16 bits would not survive the cast; 0.5 gives
    // 32767.
    auto level = static_cast<Uint16>(std::clamp(Strength, 0.0f, 1.0f) * 0xFFFF);
    SDL_GameControllerRumble(_controller, level, level, DurationMilliseconds);
}

}  // namespace services
