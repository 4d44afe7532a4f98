/*
 * Raises the overlay before sending, so that the answer always has a level to end.
 */
#include "startup/SubPageChangeUsernameViewModel.h"

#include "net/SocketHandler.h"
#include "shell/overlays/LoadingShortTransition.h"

void SubPageChangeUsernameViewModel::UpdateUsername(const std::string& newUsername) {
    LoadingShortTransition::StartLoading(true);
    SocketHandler::Instance()->ChangeUserName(newUsername);
}
