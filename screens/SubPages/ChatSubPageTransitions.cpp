#include "screens/SubPages/SubPageRegistrations.h"

#include "social/ChatSubPageTransitions.h"

void RegisterChatSubPages(std::string_view folder, bool greetingWindows) {
    // Each template holds its view; the views build their own widgets.
    const ScreenAsset window{{}, 0, false, true};
    RegisterViewScreen<SubPageFriendChatTransition, SubPageFriendChatLinkView>(folder, window);
    RegisterViewScreen<SubPageFriendListReferralRewardSetTransition, SubPageFriendListReferralRewardSetView>(
        folder, window);
    RegisterViewScreen<SubPageFriendListCoinBatchRewardTransition, SubPageFriendListCoinBatchRewardView>(
        folder, window);
    if (!greetingWindows) return;
    RegisterViewScreen<SubPageFriendListFacebookInviteTransition, SubPageFriendListInviteFacebookView>(
        folder, window);
    RegisterViewScreen<SubPageFriendListAcceptingCoinRewardTransition,
                       SubPageFriendListAcceptingCoinRewardView>(folder, window);
}
