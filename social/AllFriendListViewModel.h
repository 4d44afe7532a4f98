#pragma once
// One game-friend entry (an accepted friend or a friend request) as the friend windows show it, or, made
// with no entry, the player himself for the private chat's own lines. The shown values are observables
// set at creation and by UpdateUserFriendInfo; the buttons become requests and windows.

#include <cstdint>
#include <memory>
#include <string>

#include "net/Domain/Friend/UserFriend.h"
#include "social/IAllFriendListViewModel.h"

class AllFriendListViewModel : public IAllFriendListViewModel,
                               public std::enable_shared_from_this<AllFriendListViewModel> {
public:
    // The player himself: the world controller's own look and profile, no social name, no flags, no entry.
    AllFriendListViewModel();
    explicit AllFriendListViewModel(std::shared_ptr<Domain::Friend::UserFriend> userFriend);

    const engine::rx::ReactiveProperty<std::shared_ptr<IAvatarViewModel>>& AvatarViewModel() const override {
        return _avatarViewModel;
    }
    const engine::rx::ReactiveProperty<std::shared_ptr<Domain::UserProfile::UserProfile>>&
    UserProfileDisplay() const override {
        return _userProfileDisplay;
    }
    const engine::rx::ReactiveProperty<std::string>& UserFacebookName() const override {
        return _userFacebookName;
    }
    const engine::rx::ReactiveProperty<bool>& IsInboundRequest() const override { return _isInboundRequest; }
    const engine::rx::ReactiveProperty<bool>& IsOutboundRequest() const override {
        return _isOutboundRequest;
    }
    std::shared_ptr<Domain::Friend::UserFriend> UserFriend() const override { return _userFriend; }

    void OnClickButtonChat() override;
    void OnClickButtonProfile() override;
    void OnClickRejectRequest() override;
    void OnClickAcceptRequest() override;
    void UpdateUserFriendInfo(const std::shared_ptr<Domain::Friend::UserFriend>& newer) override;

    // The profile's user id; 0 without a profile.
    uint64_t UserId() const;

private:
    std::shared_ptr<Domain::Friend::UserFriend> _userFriend;
    engine::rx::ReactiveProperty<std::shared_ptr<IAvatarViewModel>> _avatarViewModel;
    engine::rx::ReactiveProperty<std::shared_ptr<Domain::UserProfile::UserProfile>> _userProfileDisplay;
    engine::rx::ReactiveProperty<std::string> _userFacebookName;
    engine::rx::ReactiveProperty<bool> _isInboundRequest;
    engine::rx::ReactiveProperty<bool> _isOutboundRequest;
};

// One friend from the player's social network who also plays, with the two coin-gift buttons.
class FacebookFriendListViewModel : public AllFriendListViewModel {
public:
    using AllFriendListViewModel::AllFriendListViewModel;
    void OnClickActionRequestSend();
    void OnClickActionRequestRecv();
};
