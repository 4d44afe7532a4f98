#pragma once
// The town's characters on its page templates: in the park a quest giver on timed points, the fisherman, and
// the furniture and avatar shopkeepers; the fisherman at the wharf; the tutorial forest's guide.

#include <cstdint>

#include "characters/NPCCharacterController.h"
#include "engine/core/GameObject.h"
#include "net/Domain/World/JoinRoomWorld.h"

namespace PageTransitions {

// The room keys of the pages with town characters: the park, and the fishing wharf with its fisherman.
inline constexpr int64_t ParkPageId = 1;
inline constexpr int64_t WharfPageId =
    static_cast<int64_t>(Domain::World::JoinRoomWorld::ENV_KEY_FISHING_WHARF);
// The id the server's quests name the park's quest giver by.
inline constexpr uint64_t QuestGiverNpcId = 61;

// The characters of the room with this key (none for the other rooms).
void AddTownCharacters(engine::GameObject& page, int64_t pageId);
// The guide of the tutorial's forest rooms, with her head-top for the tutorial's quest icon.
Characters::NPCCharacterController* AddTutorialGuide(engine::GameObject& page);

}  // namespace PageTransitions
