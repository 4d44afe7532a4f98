#pragma once
// The town's characters on its page template: a quest giver on timed points, the fisherman, and the
// furniture and avatar shopkeepers; the tutorial forest's guide.

#include "characters/NPCCharacterController.h"
#include "engine/core/GameObject.h"

namespace PageTransitions {

void AddTownCharacters(engine::GameObject& page);
// The guide of the tutorial's forest rooms, with her head-top for the tutorial's quest icon.
Characters::NPCCharacterController* AddTutorialGuide(engine::GameObject& page);

}  // namespace PageTransitions
