#pragma once
// A non-player character placed by a room's template, and the figure of the landing page that stands in
// for the player. For now it keeps its own look bound to its avatar view and shows a name in its label;
// walking, dressing from the template, the head icons and the shop taps come with the town's characters.

#include <memory>
#include <string>

#include "characters/AvatarView.h"
#include "characters/AvatarViewModel.h"
#include "characters/CharacterBubbleController.h"
#include "characters/NPCTYPE.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace Characters {

class NPCCharacterController : public engine::Component {
public:
    // Set in the template; an avatar view on this object is taken when none is set.
    engine::Ref<engine::Transform> AvatarTransform;
    engine::Ref<::AvatarView> AvatarView;
    engine::Ref<::CharacterBubbleController> CharacterBubbleController;
    // Kind of head-top button (set in the template).
    NPCTYPE _npcType = NPCTYPE::JOBNPC;
    // The name over the character, until the head-top display draws it.
    engine::Ref<engine::ui::Text> UsernameLabel;

    // The label shows the name in the colour of the signed-in player's gender.
    void UpdateUsername(const std::string& newUsername);

    // The guide's quest icon for the current tutorial step.
    void ShowQuestIconForTutorial() { ++_questIconShows; }
    int QuestIconShows() const { return _questIconShows; }

    const std::shared_ptr<::AvatarViewModel>& OwnAvatarViewModel() const { return _avatarViewModel; }

    static constexpr engine::Color MaleNameColor{0.55f, 0.82f, 1.0f, 1.0f};
    static constexpr engine::Color FemaleNameColor{1.0f, 0.66f, 0.84f, 1.0f};

protected:
    // The own look is made and bound as soon as the character exists, so whoever dresses it right after
    // creating it (the landing page binds in the same frame) is not lost before the first update.
    void Awake() override;

private:
    std::shared_ptr<::AvatarViewModel> _avatarViewModel;
    int _questIconShows = 0;
};

}  // namespace Characters
