#pragma once
// One friend-list entry as the friend windows show it. For now it keeps the entry it was made from and
// reads the shown values off it; the list's ordering and merging come with the friend lists.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "net/Domain/Friend/UserFriend.h"

class IAllFriendListViewModel {
public:
    virtual ~IAllFriendListViewModel() = default;
    virtual const std::shared_ptr<Domain::Friend::UserFriend>& UserFriend() const = 0;
    virtual uint64_t UserId() const = 0;
};

class AllFriendListViewModel : public IAllFriendListViewModel {
public:
    explicit AllFriendListViewModel(std::shared_ptr<Domain::Friend::UserFriend> userFriend)
        : _userFriend(std::move(userFriend)) {}

    const std::shared_ptr<Domain::Friend::UserFriend>& UserFriend() const override { return _userFriend; }
    uint64_t UserId() const override {
        return _userFriend && _userFriend->FriendProfile ? _userFriend->FriendProfile->UserUniqueId() : 0;
    }

private:
    std::shared_ptr<Domain::Friend::UserFriend> _userFriend;
};
