/*
 * Removes by index and returns at once, so the changed list is not walked further; empty users and
 * missing profiles are skipped.
 */
#include "world/page/GameWorldHomePageViewModel.h"

void GameWorldHomePageViewModel::RemoveUser(uint64_t userId) {
    for (int i = 0; i < _users.Count(); ++i) {
        const auto& user = _users[i];
        if (user && user->UserProfile && user->UserProfile->UserUniqueId() == userId) {
            _users.RemoveAt(i);
            return;
        }
    }
}
