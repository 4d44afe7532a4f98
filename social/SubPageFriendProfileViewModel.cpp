/*
 * Holds what one player's profile window shows and answers its buttons. The constructor copies the
 * look, the profile and the flags out of the friend entry, and the click handlers then hand that
 * entry, or the profile's id and name, to other windows or the socket.
 */
#include "social/SubPageFriendProfileViewModel.h"

#include <utility>

#include "net/Domain/Friend/UserFriend.h"
#include "net/SocketHandler.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "social/FriendWindowLinks.h"
#include "social/SocialSubPageTransitions.h"

SubPageFriendProfileViewModel::SubPageFriendProfileViewModel(std::shared_ptr<IAllFriendListViewModel> entry,
                                                             bool isFriend)
    : _entry(std::move(entry)), _isFriend(isFriend) {
    // Without an entry the look and the profile stay null, which is why the handlers that use the
    // profile test it first.
    if (!_entry) return;
    _avatarViewModel = _entry->AvatarViewModel().Value();
    _userProfile = _entry->UserProfileDisplay().Value();
    _isPendingRequest.SetValue(_entry->IsOutboundRequest().Value());
    _isPendingReceiveRequest.SetValue(_entry->IsInboundRequest().Value());
    // Copied once, like the flags above: a later change in the entry does not reach this model.
    if (auto friendEntry = _entry->UserFriend()) _isOnline.SetValue(friendEntry->IsOnline.Value());
}

void SubPageFriendProfileViewModel::OnClickAddFriend() {
    Windows::Open<SubPageFriendAddConfirmTransition>(_entry);
}

void SubPageFriendProfileViewModel::OnClickRemoveFriend() {
    Windows::Open<SubPageFriendRemoveConfirmTransition>(_entry);
}

void SubPageFriendProfileViewModel::OnClickChat() {
    // A request pending either way blocks chat even when the friend flag is set, because
    // UpdateToFriend leaves the pending flags as they are.
    if (_isPendingRequest.Value() || _isPendingReceiveRequest.Value() || !_isFriend) {
        Kit::ClosingPopup(25);
        return;
    }
    Social::FriendWindowLinks::FriendChat(_entry);
}

void SubPageFriendProfileViewModel::OnClickVisitHome() {
    if (_userProfile)
        Social::FriendWindowLinks::OtherUserHomeList(_userProfile->UserUniqueId(), _userProfile->Username());
}

void SubPageFriendProfileViewModel::OnClickFacebookProfile() {
    Kit::ClosingPopup(1);
}

void SubPageFriendProfileViewModel::OnClickKickUser() {
    if (!_userProfile) return;
    if (auto* socket = SocketHandler::Instance())
        socket->RequestKickUserFromHome(_userProfile->UserUniqueId());
    Windows::CloseTop();
}
