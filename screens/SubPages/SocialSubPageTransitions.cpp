#include "screens/SubPages/SubPageRegistrations.h"

#include "social/SocialSubPageTransitions.h"
#include "world/GameController.h"

void RegisterSocialSubPages(std::string_view folder) {
    // Each template holds its view; the views build their own widgets.
    RegisterViewScreen<SubPageFriendListTransition, SubPageFriendListView>(folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageFriendListFacebookOnlyTransition, SubPageFriendListFacebookOnlyView>(
        folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageBonusFacebookLinkTransition, SubPageBonusFacebookLinkView>(
        folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageSearchFriendsTransition, SubPageFriendSearchView>(folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageFriendAddConfirmTransition, SubPageFriendAddConfirmView>(folder,
                                                                                       {{}, 0, false, false});
    RegisterViewScreen<SubPageFriendRemoveConfirmTransition, SubPageFriendRemoveConfirmView>(
        folder, {{}, 0, false, false});
}
