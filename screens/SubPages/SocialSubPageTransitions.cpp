#include "screens/SubPages/SocialSubPageTransitions.h"

#include "screens/SubPages/PendingWindow.h"

void RegisterSocialSubPages(std::string_view folder) {
    RegisterPendingScreen<SubPageFriendListTransition>(folder);
    RegisterPendingScreen<SubPageBonusFacebookLinkTransition>(folder);
    RegisterPendingScreen<SubPageFriendProfileTransition>(folder);
}
