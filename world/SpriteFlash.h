#pragma once
// The flash a world sprite gives when it is tapped, shared by the room's furniture and the gifts.

#include "engine/graphics/SpriteRenderer.h"

// With a blink overlay, the overlay lights up fully and fades out over 0.3 s, then hides; each flash starts
// bright again, so a second tap flashes as the first did. Without one, `main` dims to 0.2 and back. The
// overlay is raised above `main` when `raiseAboveMain` is set.
void PlaySpriteFlash(engine::SpriteRenderer* blink, engine::SpriteRenderer* main, bool raiseAboveMain);
