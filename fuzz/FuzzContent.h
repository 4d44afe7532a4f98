#pragma once
// The placeholder content the build draws (the `content` target), handed to every fresh fuzz client as a
// finished download leaves the content manager: the platform manifest installed, every bundle it lists
// open, the materials re-bound. Without it a room's furniture has no collider, a home no pots and the
// forest no monsters, and none of what a player does with them is ever reached. The download's own road
// is fuzzed through the transfers elsewhere; here only what it leaves behind matters.

namespace fuzz {

// Call once the client's scene exists and before its first frame. The archives are read from disk once per
// process; each call opens them anew, but for a bundle a cache of the client before still holds open (a kept
// sprite keeps its bundle), which is taken as it is: its assets may carry what that client loaded from it.
// Aborts when the content is missing or does not open: the campaign would otherwise run without it.
void InstallShippedContent();

}  // namespace fuzz
