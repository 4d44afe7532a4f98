/*
 * Declares the interface a profile window works through and the one class here that implements it.
 * The getters hand out members filled by the constructor, the click methods act on those same
 * members, and UpdateToFriend changes the friend flag afterwards.
 */
#pragma once
// The model of another player's (or the player's own) profile window, taken from a friend entry when the
// window is asked for: the look, the profile, the request and online flags, and whether they are a friend.

#include <memory>

#include "characters/AvatarViewModel.h"
#include "engine/rx/ReactiveProperty.h"
#include "net/Domain/UserProfile/UserProfile.h"
#include "social/IAllFriendListViewModel.h"

// SubPageFriendProfileView holds its model by this type, so another implementation can stand
// behind the window without changing it.
class ISubPageFriendProfileViewModel {
public:
    virtual ~ISubPageFriendProfileViewModel() = default;
    virtual const std::shared_ptr<IAllFriendListViewModel>& AllFriendListViewModel() const = 0;
    virtual const std::shared_ptr<IAvatarViewModel>& AvatarViewModel() const = 0;
    virtual const std::shared_ptr<Domain::UserProfile::UserProfile>& UserProfile() const = 0;
    // The three flags come back as non-const references, so a caller can set them as well as read
    // them; OnClickChat reads the two pending ones at each click.
    virtual engine::rx::ReactiveProperty<bool>& IsPendingRequest() = 0;
    virtual engine::rx::ReactiveProperty<bool>& IsPendingReceiveRequest() = 0;
    virtual engine::rx::ReactiveProperty<bool>& IsOnline() = 0;
    virtual bool IsFriend() const = 0;
    virtual void OnClickAddFriend() = 0;
    virtual void OnClickRemoveFriend() = 0;
    virtual void OnClickChat() = 0;
    virtual void OnClickVisitHome() = 0;
    virtual void OnClickFacebookProfile() = 0;
    virtual void OnClickKickUser() = 0;
    virtual void UpdateToFriend() = 0;
};

// The getters return references into this object, so it must outlive whoever keeps one; copy the
// shared pointer to hold the data longer.
class SubPageFriendProfileViewModel : public ISubPageFriendProfileViewModel {
public:
    SubPageFriendProfileViewModel(std::shared_ptr<IAllFriendListViewModel> allFriendListViewModel,
                                  bool isFriend);

    const std::shared_ptr<IAllFriendListViewModel>& AllFriendListViewModel() const override { return _entry; }
    const std::shared_ptr<IAvatarViewModel>& AvatarViewModel() const override { return _avatarViewModel; }
    const std::shared_ptr<Domain::UserProfile::UserProfile>& UserProfile() const override {
        return _userProfile;
    }
    engine::rx::ReactiveProperty<bool>& IsPendingRequest() override { return _isPendingRequest; }
    engine::rx::ReactiveProperty<bool>& IsPendingReceiveRequest() override {
        return _isPendingReceiveRequest;
    }
    engine::rx::ReactiveProperty<bool>& IsOnline() override { return _isOnline; }
    bool IsFriend() const override { return _isFriend; }
    void OnClickAddFriend() override;
    void OnClickRemoveFriend() override;
    void OnClickChat() override;
    void OnClickVisitHome() override;
    void OnClickFacebookProfile() override;
    void OnClickKickUser() override;
    // One way only: no method here sets the flag back to false.
    void UpdateToFriend() override { _isFriend = true; }

private:
    // May be null, and then the two pointers below are null too.
    std::shared_ptr<IAllFriendListViewModel> _entry;
    std::shared_ptr<IAvatarViewModel> _avatarViewModel;
    std::shared_ptr<Domain::UserProfile::UserProfile> _userProfile;
    // This flag and the next must be false, and the friend flag true, before chat opens.
    engine::rx::ReactiveProperty<bool> _isPendingRequest{false};
    engine::rx::ReactiveProperty<bool> _isPendingReceiveRequest{false};
    engine::rx::ReactiveProperty<bool> _isOnline{false};
    bool _isFriend = false;
};
