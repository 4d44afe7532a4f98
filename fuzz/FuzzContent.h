#pragma once
// The placeholder content the build draws (the `content` target), handed to every fresh fuzz client as a
// finished download leaves the content manager: the platform manifest installed, every bundle it lists
// open, the materials re-bound. Without it a room's furniture has no collider, a home no pots and the
// forest no monsters, and none of what a player does with them is ever reached. The download's own road
// is fuzzed through the transfers elsewhere; here only what it leaves behind matters.

namespace fuzz {

// Call once the client's scene exists and before its first frame. The archives are read from disk once per
// process and opened once, then kept open for the next client, as a kept client keeps them: their assets
// may carry what an earlier client loaded from them. Aborts when the content is missing or does not open:
// the campaign would otherwise run without it.
void InstallShippedContent();
// Lets the bundles go (those no cache of a client still holds close): a client that downloads the content
// opens bundles of the same names itself, and an open one would make its open fail.
void ReleaseShippedContent();

}  // namespace fuzz
