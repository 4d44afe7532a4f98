#pragma once
// The windows the head-top display and the taps on characters open, whose views come later: each keeps the
// data its opener hands in and shows a titled stand-in window until its view lands.

#include <memory>
#include <string_view>
#include <utility>

#include "screens/ScreenTransition.h"
#include "shell/navigation/ScreenAssets.h"
#include "social/AllFriendListViewModel.h"
#include "social/SubPageFriendProfileView.h"
#include "social/SubPageFriendProfileViewModel.h"

// The entry shown and whether the player is on the viewer's friend lists; the profile's model is made as
// soon as they are handed in.
using FriendProfileScreen = ScreenTransition<CommonSubPageTransition, SubPageFriendProfileView, ScreenLoad::Clears,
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

class SubPageFishingConsumeSlotSelectTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};
class SubPageFishingIdleFishermanTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};
class SubPageFishingBuyBaitTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};
class SubPageFishermanIntroTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};
class SubPageTutorialQuestDetailTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};

// Registers the six: the profile with its window, the others with their stand-in windows.
void RegisterCharacterSubPages(std::string_view folder = ScreenFolders::SubPages);
