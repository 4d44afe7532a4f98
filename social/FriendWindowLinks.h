#pragma once
// The windows the friend windows open whose screens belong to other subsystems still on their way: the
// private chat of one friend, the coin-batch reward window and another player's home list. Their registration sets the opener; until
// then a press logs that the window is not there yet and opens nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/Domain/Friend/UserFriend.h"

class IAllFriendListViewModel;

namespace Social {

struct FriendWindowLinks {
    // Queues the private chat with the entry (SubPageFriendChatTransition).
    static inline std::function<void(std::shared_ptr<IAllFriendListViewModel>)> OpenFriendChat;
    // Queues the user's home list (SubPageOtherUserHomeListWindowTransition) with their id and name.
    static inline std::function<void(uint64_t, const std::string&)> OpenOtherUserHomeList;

    // Queues the reward window of a coin batch (SubPageFriendListCoinBatchRewardTransition).
    static inline std::function<void(const Domain::Friend::FacebookFriendCoinBatch&)> OpenCoinBatchReward;

    static void CoinBatchReward(const Domain::Friend::FacebookFriendCoinBatch& batch);
    static void FriendChat(std::shared_ptr<IAllFriendListViewModel> entry);
    static void OtherUserHomeList(uint64_t userId, const std::string& username);
};

}  // namespace Social
