/*
 * Registers the chat window and the friend-list reward windows with one shared asset value, in two
 * groups so that a caller can leave out the second.
 */
#include "screens/SubPages/SubPageRegistrations.h"

#include "social/ChatSubPageTransitions.h"

void RegisterChatSubPages(std::string_view folder, bool greetingWindows) {
    // Each template holds its view; the views build their own widgets.
    const ScreenAsset window{{}, 0, false, true};
    RegisterViewScreens<SubPageFriendChatTransition, SubPageFriendListReferralRewardSetTransition,
                        SubPageFriendListCoinBatchRewardTransition>(folder, window);
    // The three screens above are registered whatever the flag says.
    if (!greetingWindows) return;
    RegisterViewScreens<SubPageFriendListFacebookInviteTransition,
                        SubPageFriendListAcceptingCoinRewardTransition>(folder, window);
}
