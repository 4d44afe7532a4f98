#include "screens/SubPages/SocialSubPageTransitions.h"

#include "world/GameController.h"

template <class View>
void FriendListScreen<View>::OnLoad() {
    auto* world = GameController::Instance();
    if (!world) {
        _viewModel.reset();
        return;
    }
    // An opener that queued the window by name handed no subject: the world controller's is the one.
    auto subject = _subjectGiven ? this->template Datum<0>() : world->SubjectForOpenFriendList().AsObserver();
    _viewModel = std::make_shared<SubPageFriendListViewModel>(subject, world->UserFriendList,
                                                              world->UserFacebookFriendList);
}

template class FriendListScreen<SubPageFriendListView>;
template class FriendListScreen<SubPageFriendListFacebookOnlyView>;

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
