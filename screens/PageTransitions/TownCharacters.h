#pragma once
// The town's characters on its page template: a quest giver on timed points, the fisherman, and the
// furniture and avatar shopkeepers.

#include "engine/core/GameObject.h"

namespace PageTransitions {

void AddTownCharacters(engine::GameObject& page);

}  // namespace PageTransitions
