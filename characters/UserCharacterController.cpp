#include "characters/UserCharacterController.h"

#include "characters/NPCCharacterController.h"
#include "world/GameController.h"

void UserCharacterController::UpdateUsername() {
    if (!UsernameLabel) return;
    const auto profile = GameController::Instance()->CurrentUserProfile;
    if (!profile) return;
    UsernameLabel->SetText(profile->Username());
    UsernameLabel->SetColor(profile->IsMale() ? Characters::NPCCharacterController::MaleNameColor
                                              : Characters::NPCCharacterController::FemaleNameColor);
}
