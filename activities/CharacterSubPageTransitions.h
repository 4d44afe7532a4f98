#pragma once
// The windows the head-top display and the taps on characters open, whose views come later: each keeps the
// data its opener hands in and shows a titled stand-in window until its view lands.

#include <memory>
#include <string_view>
#include <utility>

#include "activities/FishingConsumables.h"
#include "activities/FishingWindows.h"
#include "activities/TutorialCraftingQuestWindows.h"
#include "screens/ScreenTransition.h"
#include "shell/navigation/ScreenAssets.h"
#include "social/AllFriendListViewModel.h"
#include "social/SubPageFriendProfileView.h"
#include "social/SubPageFriendProfileViewModel.h"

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

class SubPageFishingConsumeSlotSelectTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFishingConsumeSlotSelectView,
                              ScreenLoad::Clears> {
protected:
    void Bind(SubPageFishingConsumeSlotSelectView& view) override { view.Bind(); }
};
// Bound with the header's current cast as it stands when the window is made, not when it was queued.
class SubPageFishingIdleFishermanTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFishingIdleFishermanView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageFishingIdleFishermanView& view) override;
};
class SubPageFishingBuyBaitTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFishingBuyBaitView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageFishingBuyBaitView& view) override { view.Bind(); }
};
class SubPageFishermanIntroTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFishermanIntroView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageFishermanIntroView& view) override { view.Bind(); }
};
// Registered with the quest windows (RegisterCraftingQuestSubPages).
class SubPageTutorialQuestDetailTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTutorialQuestDetailView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageTutorialQuestDetailView& view) override { view.Bind(); }
};

// Registers the profile with its window and the rest without a view yet with stand-in windows; the
// fisherman's own and the consumables' slot window are registered with the fishing windows
// (RegisterFishingSubPages).
void RegisterCharacterSubPages(std::string_view folder = ScreenFolders::SubPages);
