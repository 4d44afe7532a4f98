/*
 * Binds the opened menu to the avatar view model the world controller holds, cast to its
 * interface.
 */
#include "account/AccountSubPageTransitions.h"

#include "world/GameController.h"

namespace PageTransitions::SubPage {

void SubPageGameMenuTransition::Bind(SubPageGameMenuView& view) {
    BindIfSet(view, std::static_pointer_cast<IAvatarViewModel>(GameController::Instance()->AvatarViewModel));
}

}  // namespace PageTransitions::SubPage
