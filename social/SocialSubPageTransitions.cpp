#include "social/SocialSubPageTransitions.h"

#include <memory>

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
