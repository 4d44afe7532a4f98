#pragma once
// The player himself as a friend entry, for the cells that show his own messages: his look and his
// profile from the world controller, no social name, no flags.

#include <memory>

#include "engine/rx/ReactiveProperty.h"
#include "social/IAllFriendListViewModel.h"

class PlayerFriendListViewModel : public IAllFriendListViewModel {
public:
    // Read from the world controller now; empty values when there is none.
    PlayerFriendListViewModel();

    const engine::rx::ReactiveProperty<std::shared_ptr<IAvatarViewModel>>& AvatarViewModel() const override {
        return _avatarViewModel;
    }
    const engine::rx::ReactiveProperty<std::shared_ptr<Domain::UserProfile::UserProfile>>&
    UserProfileDisplay() const override {
        return _userProfileDisplay;
    }

private:
    engine::rx::ReactiveProperty<std::shared_ptr<IAvatarViewModel>> _avatarViewModel;
    engine::rx::ReactiveProperty<std::shared_ptr<Domain::UserProfile::UserProfile>> _userProfileDisplay;
};
