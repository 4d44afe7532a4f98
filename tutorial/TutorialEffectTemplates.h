#pragma once
// The tutorial's three effects laid over the room, built in code like the windows: the circle reveal, the
// single highlight of the first pot and the blinking highlight of one of the four pots. Their pictures come
// from the content bundle "effect/tutorial" when it is open; without it they are laid and work unseen.

#include "engine/core/Scene.h"

namespace TutorialEffectTemplates {

engine::Template CricleReveal();
engine::Template PotHighlight();
engine::Template PotHighlightBlink();

}  // namespace TutorialEffectTemplates
