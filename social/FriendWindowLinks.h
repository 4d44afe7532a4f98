#pragma once
// The windows of other subsystems that the friend windows open: the private chat of one friend, the
// coin-batch reward window and another player's home list.

#include <cstdint>
#include <memory>
#include <string>

#include "net/Domain/Friend/UserFriend.h"

class IAllFriendListViewModel;

namespace Social {

struct FriendWindowLinks {
    // The private chat with the entry, the reward window of a coin batch, and the user's home list.
    static void CoinBatchReward(const Domain::Friend::FacebookFriendCoinBatch& batch);
    static void FriendChat(std::shared_ptr<IAllFriendListViewModel> entry);
    static void OtherUserHomeList(uint64_t userId, const std::string& username);
};

}  // namespace Social
