#pragma once
// One friend-list entry as the friend windows show it. For now it keeps the entry it was made from and
// reads the shown values off it; the list's ordering and merging come with the friend lists.

#include <cstdint>
#include <memory>
#include <utility>

#include "net/Domain/Friend/UserFriend.h"
#include "social/IAllFriendListViewModel.h"

class AllFriendListViewModel : public IAllFriendListViewModel {
public:
    explicit AllFriendListViewModel(std::shared_ptr<Domain::Friend::UserFriend> userFriend)
        : _userFriend(std::move(userFriend)),
          _avatarViewModel(_userFriend ? std::shared_ptr<IAvatarViewModel>(_userFriend->AvatarViewModel) : nullptr),
          _userProfileDisplay(_userFriend ? _userFriend->FriendProfile : nullptr) {}

    const engine::rx::ReactiveProperty<std::shared_ptr<IAvatarViewModel>>& AvatarViewModel() const override {
        return _avatarViewModel;
    }
    const engine::rx::ReactiveProperty<std::shared_ptr<Domain::UserProfile::UserProfile>>& UserProfileDisplay()
        const override {
        return _userProfileDisplay;
    }

    const std::shared_ptr<Domain::Friend::UserFriend>& UserFriend() const { return _userFriend; }
    uint64_t UserId() const {
        return _userFriend && _userFriend->FriendProfile ? _userFriend->FriendProfile->UserUniqueId() : 0;
    }

private:
    std::shared_ptr<Domain::Friend::UserFriend> _userFriend;
    engine::rx::ReactiveProperty<std::shared_ptr<IAvatarViewModel>> _avatarViewModel;
    engine::rx::ReactiveProperty<std::shared_ptr<Domain::UserProfile::UserProfile>> _userProfileDisplay;
};
