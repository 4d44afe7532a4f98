#include "characters/NPCCharacterController.h"

#include "engine/core/GameObject.h"
#include "world/GameController.h"

namespace Characters {

void NPCCharacterController::Awake() {
    if (!AvatarView) AvatarView = gameObject()->GetComponentInChildren<::AvatarView>(true);
    _avatarViewModel = std::make_shared<::AvatarViewModel>(std::vector<IAvatarViewModel::ItemPtr>{}, nullptr);
    if (AvatarView) AvatarView->Bind(_avatarViewModel, false, nullptr);
}

void NPCCharacterController::UpdateUsername(const std::string& newUsername) {
    if (!UsernameLabel) return;
    auto* world = GameController::Instance();
    const bool isMale = world && world->CurrentUserProfile ? world->CurrentUserProfile->IsMale() : true;
    UsernameLabel->SetText(newUsername);
    UsernameLabel->SetColor(isMale ? MaleNameColor : FemaleNameColor);
}

}  // namespace Characters
