#pragma once
// The executable's one call to get sound out: at start it opens the sound card, or plays to the null
// device when none opens (one line on standard error says why) or when run headless, which never tries
// the card. Tests never call it: they set a null device on the mixer themselves.

namespace engine::audio {

// True when the sound card opened.
bool OpenOutputDevice(bool headless);
// Closes the card before SDL shuts down; the mixer goes on into a null device. Safe to call twice.
void CloseOutputDevice();

}  // namespace engine::audio
