#pragma once
// The view model of every world page: the own look and the players the page draws characters from.

#include <cstdint>
#include <memory>

#include "characters/AvatarViewModel.h"
#include "engine/rx/ReactiveCollection.h"
#include "net/Domain/UserProfile/UserProfile.h"
#include "world/page/IGameWorldHomePageViewModel.h"

class GameWorldHomePageViewModel : public IGameWorldHomePageViewModel {
public:
    explicit GameWorldHomePageViewModel(std::shared_ptr<IAvatarViewModel> avatarViewModel)
        : _avatarViewModel(std::move(avatarViewModel)) {}

    const std::shared_ptr<IAvatarViewModel>& AvatarViewModel() const override { return _avatarViewModel; }
    const engine::rx::ReactiveCollection<UserPtr>& Users() const override { return _users; }

    // Raises neither an addition nor a removal.
    void Clear() { _users.Clear(); }
    void AddUser(UserPtr user) { _users.Add(std::move(user)); }
    // Removes the first user with this id; none: nothing.
    void RemoveUser(uint64_t userId);

private:
    std::shared_ptr<IAvatarViewModel> _avatarViewModel;
    engine::rx::ReactiveCollection<UserPtr> _users;
};
