#include "screens/SubPages/SubPageRegistrations.h"

#include "social/SocialSubPageTransitions.h"
#include "world/GameController.h"

void RegisterSocialSubPages(std::string_view folder) {
    // Each template holds its view; the views build their own widgets.
    RegisterViewScreens<SubPageFriendListTransition, SubPageFriendListFacebookOnlyTransition,
                        SubPageBonusFacebookLinkTransition, SubPageSearchFriendsTransition>(
        folder, {{}, 0, false, true});
    RegisterViewScreens<SubPageFriendAddConfirmTransition, SubPageFriendRemoveConfirmTransition>(
        folder, {{}, 0, false, false});
}
