#pragma once
// The friend screens: the friend list and its social-only form (each building its list model from the
// world controller's own lists when it loads), the friend search, the add and remove confirmations and the
// social-link bonus window; and another player's profile, which a tap on them opens.

#include <memory>
#include <string_view>
#include <utility>

#include "engine/rx/Observer.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"
#include "social/IAllFriendListViewModel.h"
#include "social/SubPageBonusFacebookLinkView.h"
#include "social/SubPageFriendConfirmView.h"
#include "social/SubPageFriendListFacebookOnlyView.h"
#include "social/SubPageFriendListView.h"
#include "social/SubPageFriendListViewModel.h"
#include "social/SubPageFriendProfileView.h"
#include "social/SubPageFriendProfileViewModel.h"
#include "social/SubPageFriendSearchView.h"

// A friend list built over the world controller's lists as they are when the window loads.
template <class View>
class FriendListScreen
    : public ScreenTransition<CommonSubPageTransition, View, ScreenLoad::Clears, engine::rx::Observer<bool>> {
public:
    using Base =
        ScreenTransition<CommonSubPageTransition, View, ScreenLoad::Clears, engine::rx::Observer<bool>>;
    using Base::Datum;
    void BindData(engine::rx::Observer<bool> subject) {
        Base::BindData(std::move(subject));
        _subjectGiven = true;
    }
    const std::shared_ptr<ISubPageFriendListViewModel>& ViewModel() const { return _viewModel; }

protected:
    void OnLoad() override;
    void Bind(View& view) override {
        if (_viewModel) view.Bind(_viewModel);
    }

private:
    std::shared_ptr<ISubPageFriendListViewModel> _viewModel;
    bool _subjectGiven = false;
};

extern template class FriendListScreen<SubPageFriendListView>;
extern template class FriendListScreen<SubPageFriendListFacebookOnlyView>;

class SubPageFriendListTransition final : public FriendListScreen<SubPageFriendListView> {};
// Queued by asset name among the start-of-play windows: with no subject handed in, it reports through the
// world controller's friend-list subject, as the full list does.
class SubPageFriendListFacebookOnlyTransition final
    : public FriendListScreen<SubPageFriendListFacebookOnlyView> {};

class SubPageBonusFacebookLinkTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageBonusFacebookLinkView, ScreenLoad::Clears> {};

class SubPageSearchFriendsTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFriendSearchView, ScreenLoad::Clears> {};

using FriendConfirmScreen = std::shared_ptr<IAllFriendListViewModel>;
class SubPageFriendAddConfirmTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFriendAddConfirmView, ScreenLoad::None,
                              FriendConfirmScreen> {
public:
    using ScreenTransition::Datum;
};
class SubPageFriendRemoveConfirmTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFriendRemoveConfirmView, ScreenLoad::None,
                              FriendConfirmScreen> {
public:
    using ScreenTransition::Datum;
};

// The entry shown and whether the player is on the viewer's friend lists; the profile's model is made as
// soon as they are handed in.
using FriendProfileScreen =
    ScreenTransition<CommonSubPageTransition, SubPageFriendProfileView, ScreenLoad::Clears,
                     std::shared_ptr<IAllFriendListViewModel>, bool>;
class SubPageFriendProfileTransition final : public FriendProfileScreen {
public:
    using FriendProfileScreen::Datum;
    void BindData(std::shared_ptr<IAllFriendListViewModel> entry, bool isFriend) {
        _viewModel = std::make_shared<SubPageFriendProfileViewModel>(entry, isFriend);
        FriendProfileScreen::BindData(std::move(entry), isFriend);
    }
    const std::shared_ptr<SubPageFriendProfileViewModel>& ViewModel() const { return _viewModel; }

protected:
    void Bind(SubPageFriendProfileView& view) override {
        if (_viewModel) view.Bind(_viewModel);
    }

private:
    std::shared_ptr<SubPageFriendProfileViewModel> _viewModel;
};
