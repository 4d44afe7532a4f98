#pragma once
// The windows the header opens: each keeps the data its opener hands in.

#include <cstdint>
#include <string_view>

#include "activities/FishingWindows.h"
#include "activities/QuestWindows.h"
#include "homes/SubPageNavigatorSelectView.h"
#include "net/Domain/IdleCoin/IdleCoinReward.h"
#include "screens/ScreenTransition.h"
#include "shell/navigation/ScreenAssets.h"
#include "tutorial/IdleCoinWindows.h"
#include "tutorial/SubPageRedHoodedGirlView.h"
#include "tutorial/TutorialDetailWindows.h"

// Each opening binds a new navigator model for the own user.
class SubPageNavigatorSelectTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageNavigatorSelectView, ScreenLoad::None> {
protected:
    void Bind(SubPageNavigatorSelectView& view) override;
};
class SubPageFishingHelpTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFishingHelpView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageFishingHelpView& view) override { view.Bind(); }
};
// Both show the header's current quest log, read when bound; registered with the quest windows
// (RegisterCraftingQuestSubPages).
class SubPageQuestHelpTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageQuestHelpView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageQuestHelpView& view) override;
};
class SubPageQuestDetailTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageQuestDetailView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageQuestDetailView& view) override;
};

// isTutorial: the girl speaks her tutorial lines; she gets the header's quest log as it is when bound.
using RedHoodedGirlScreen =
    ScreenTransition<CommonSubPageTransition, SubPageRedHoodedGirlView, ScreenLoad::Clears, bool>;
class SubPageRedHoodedGirlTransition final : public RedHoodedGirlScreen {
public:
    using RedHoodedGirlScreen::Datum;

protected:
    void Bind(SubPageRedHoodedGirlView& view) override;
};

// The reward coins and the player's coins.
using TutorialRewardScreen = ScreenTransition<CommonSubPageTransition, SubPageTutorialDetailRewardView,
                                              ScreenLoad::Clears, int32_t, int64_t>;
class SubPageTutorialDetailRewardTransition final : public TutorialRewardScreen {
public:
    using TutorialRewardScreen::Datum;
};

using IdleCoinRewardScreen = ScreenTransition<CommonSubPageTransition, SubPageIdleCoinRewardView,
                                              ScreenLoad::Clears, Domain::IdleCoin::IdleCoinReward>;
class SubPageIdleCoinRewardTransition final : public IdleCoinRewardScreen {
public:
    using IdleCoinRewardScreen::Datum;
};

// Registers the navigator, the two reward windows and the girl; the fishing help is registered with the
// fishing windows (RegisterFishingSubPages).
void RegisterHeaderSubPages(std::string_view folder = ScreenFolders::SubPages);
