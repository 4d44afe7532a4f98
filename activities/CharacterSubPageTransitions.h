#pragma once
// The fishing and quest windows the head-top display and the taps on characters open: each keeps the data
// its opener hands in. The friend's profile a tap opens is a social window.

#include <memory>
#include <string_view>
#include <utility>

#include "activities/FishingConsumables.h"
#include "activities/FishingWindows.h"
#include "activities/TutorialCraftingQuestWindows.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"

class SubPageFishingConsumeSlotSelectTransition final
    : public WindowScreen<SubPageFishingConsumeSlotSelectView> {};
// Bound with the header's current cast as it stands when the window is made, not when it was queued.
class SubPageFishingIdleFishermanTransition final : public WindowScreen<SubPageFishingIdleFishermanView> {
protected:
    void Bind(SubPageFishingIdleFishermanView& view) override;
};
class SubPageFishingBuyBaitTransition final : public WindowScreen<SubPageFishingBuyBaitView> {};
class SubPageFishermanIntroTransition final : public WindowScreen<SubPageFishermanIntroView> {};
// Registered with the quest windows (RegisterCraftingQuestSubPages).
class SubPageTutorialQuestDetailTransition final : public WindowScreen<SubPageTutorialQuestDetailView> {};
