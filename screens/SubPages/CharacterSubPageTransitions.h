#pragma once
// The windows the head-top display and the taps on characters open, whose views come later: each keeps the
// data its opener hands in and shows a titled stand-in window until its view lands.

#include <memory>
#include <string_view>

#include "screens/ScreenTransition.h"
#include "shell/navigation/ScreenAssets.h"
#include "social/AllFriendListViewModel.h"

// The entry shown and whether the player is on the viewer's friend lists.
using FriendProfileScreen = ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears,
                                             std::shared_ptr<IAllFriendListViewModel>, bool>;
class SubPageFriendProfileTransition final : public FriendProfileScreen {
public:
    using FriendProfileScreen::Datum;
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

// Registers the six with their stand-in windows.
void RegisterCharacterSubPages(std::string_view folder = ScreenFolders::SubPages);
