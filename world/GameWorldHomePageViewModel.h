#pragma once
// The view model of every world page: the own look and the players the page draws characters from. The
// rest of its members come with the world page.

#include <cstdint>
#include <memory>

#include "characters/AvatarViewModel.h"
#include "engine/rx/ReactiveCollection.h"
#include "net/Domain/UserProfile/UserProfile.h"
#include "world/IGameWorldHomePageViewModel.h"

class GameWorldHomePageViewModel : public IGameWorldHomePageViewModel {
public:
    using UserPtr = std::shared_ptr<Domain::UserProfile::User>;

    explicit GameWorldHomePageViewModel(std::shared_ptr<IAvatarViewModel> avatarViewModel)
        : _avatarViewModel(std::move(avatarViewModel)) {}

    const std::shared_ptr<IAvatarViewModel>& AvatarViewModel() const { return _avatarViewModel; }
    const engine::rx::ReactiveCollection<UserPtr>& Users() const { return _users; }

    void Clear() { _users.Clear(); }
    void AddUser(UserPtr user) { _users.Add(std::move(user)); }
    // Removes the first user with this id; none: nothing.
    void RemoveUser(uint64_t userId);

private:
    std::shared_ptr<IAvatarViewModel> _avatarViewModel;
    engine::rx::ReactiveCollection<UserPtr> _users;
};
