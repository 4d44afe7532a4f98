#pragma once
// The tutorial's windows the header opens: each keeps the data its opener hands in. The header's navigator,
// fishing help and quest windows are declared with their own features' screens.

#include <cstdint>
#include <string_view>

#include "net/Domain/IdleCoin/IdleCoinReward.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"
#include "tutorial/IdleCoinWindows.h"
#include "tutorial/SubPageRedHoodedGirlView.h"
#include "tutorial/TutorialDetailWindows.h"

// isTutorial: the girl speaks her tutorial lines; she gets the header's quest log as it is when bound.
class SubPageRedHoodedGirlTransition final : public WindowScreen<SubPageRedHoodedGirlView, bool> {
protected:
    void Bind(SubPageRedHoodedGirlView& view) override;
};

// The reward coins and the player's coins.
class SubPageTutorialDetailRewardTransition final
    : public WindowScreen<SubPageTutorialDetailRewardView, int32_t, int64_t> {};

class SubPageIdleCoinRewardTransition final
    : public WindowScreen<SubPageIdleCoinRewardView, Domain::IdleCoin::IdleCoinReward> {};
