/*
 * Turns one friend entry into observable values and its button presses into socket requests or
 * windows. The constructors fill the values, UpdateUserFriendInfo replaces them later, and each
 * request takes its target from UserId, which reads the profile currently displayed. Accepting and
 * rejecting also register a pending answer and raise the loading overlay; the coin requests only
 * send.
 */
#include "social/AllFriendListViewModel.h"

#include <optional>
#include <utility>

#include "homes/HomeSubPageTransitions.h"
#include "net/SocketHandler.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "social/ChatSubPageTransitions.h"
#include "social/FriendWindowLinks.h"
#include "social/PendingFriendRequests.h"
#include "social/SocialSubPageTransitions.h"
#include "world/GameController.h"

namespace {

std::shared_ptr<IAvatarViewModel> LookOf(const std::shared_ptr<Domain::Friend::UserFriend>& entry) {
    return entry ? std::shared_ptr<IAvatarViewModel>(entry->AvatarViewModel) : nullptr;
}

}  // namespace

AllFriendListViewModel::AllFriendListViewModel()
    : _avatarViewModel(std::shared_ptr<IAvatarViewModel>()),
      _userProfileDisplay(std::shared_ptr<Domain::UserProfile::UserProfile>()),
      _userFacebookName(std::string()),
      _isInboundRequest(false),
      _isOutboundRequest(false) {
    // Without a world controller look and profile stay null, and UserId then returns 0.
    if (auto* world = GameController::Instance()) {
        _avatarViewModel.SetValue(std::shared_ptr<IAvatarViewModel>(world->AvatarViewModel));
        _userProfileDisplay.SetValue(world->CurrentUserProfile);
    }
}

// _userFriend is declared first and so initialised first; the other initialisers read the member
// because the parameter has been moved from. A null entry gives null look and profile, an empty
// name and false flags.
AllFriendListViewModel::AllFriendListViewModel(std::shared_ptr<Domain::Friend::UserFriend> userFriend)
    : _userFriend(std::move(userFriend)),
      _avatarViewModel(LookOf(_userFriend)),
      _userProfileDisplay(_userFriend ? _userFriend->FriendProfile : nullptr),
      _userFacebookName(_userFriend ? _userFriend->UserFacebookName : std::string()),
      _isInboundRequest(_userFriend && _userFriend->IsInboundFriendRequest),
      _isOutboundRequest(_userFriend && _userFriend->IsOutboundFriendRequest) {}

uint64_t AllFriendListViewModel::UserId() const {
    const auto& profile = _userProfileDisplay.Value();
    return profile ? profile->UserUniqueId() : 0;
}

// shared_from_this needs the view model to be owned by a shared_ptr already; otherwise it throws
// std::bad_weak_ptr.
void AllFriendListViewModel::OnClickButtonChat() {
    Social::FriendWindowLinks::FriendChat(shared_from_this());
}

void AllFriendListViewModel::OnClickButtonProfile() {
    Windows::Open<SubPageFriendProfileTransition>(
        std::shared_ptr<IAllFriendListViewModel>(shared_from_this()), true);
}

void AllFriendListViewModel::OnClickAcceptRequest() {
    auto* socket = SocketHandler::Instance();
    // Leaving here without a socket keeps the overlay down and nothing registered, since no
    // request went out to be answered.
    if (!socket) return;
    socket->SendAddFriendBy(UserId());
    // The add result or the next friend-list update ends the level, whichever comes first.
    Social::PendingFriendRequests::Register();
    LoadingShortTransition::StartLoading(true);
}

void AllFriendListViewModel::OnClickRejectRequest() {
    auto* socket = SocketHandler::Instance();
    if (!socket) return;
    socket->SendRemoveFriendBy(UserId());
    // Rejecting is sent as a friend removal, so the wait is registered with the removals, not with
    // the requests.
    Social::PendingFriendRemovals::Register();
    LoadingShortTransition::StartLoading(true);
}

void AllFriendListViewModel::UpdateUserFriendInfo(const std::shared_ptr<Domain::Friend::UserFriend>& newer) {
    if (!newer) return;
    _avatarViewModel.SetValue(LookOf(newer));
    _userProfileDisplay.SetValue(newer->FriendProfile);
    _isInboundRequest.SetValue(newer->IsInboundFriendRequest);
    _isOutboundRequest.SetValue(newer->IsOutboundFriendRequest);
    // The held entry is updated in place, so UserFriend() keeps returning the same object. The
    // test skips updating an entry from itself, and skips the player's own view model, which has
    // no entry.
    if (_userFriend && _userFriend != newer) _userFriend->UpdateNewValue(*newer);
}

void FacebookFriendListViewModel::OnClickActionRequestSend() {
    if (auto* socket = SocketHandler::Instance()) socket->SendRequestFBCoinSend(UserId());
}

void FacebookFriendListViewModel::OnClickActionRequestRecv() {
    if (auto* socket = SocketHandler::Instance()) socket->SendRequestFBCoinRecv(UserId());
}

namespace Social {

void FriendWindowLinks::FriendChat(std::shared_ptr<IAllFriendListViewModel> entry) {
    Windows::Open<SubPageFriendChatTransition>(std::move(entry));
}

void FriendWindowLinks::CoinBatchReward(const Domain::Friend::FacebookFriendCoinBatch& batch) {
    Windows::Open<SubPageFriendListCoinBatchRewardTransition>(
        std::optional<Domain::Friend::FacebookFriendCoinBatch>(batch));
}

void FriendWindowLinks::OtherUserHomeList(uint64_t userId, const std::string& username) {
    Windows::Open<SubPageOtherUserHomeListWindowTransition>(userId, username);
}

}  // namespace Social
