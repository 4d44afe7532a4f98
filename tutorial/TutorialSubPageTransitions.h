#pragma once
// The windows the tutorial's steps open: the mayor's lines, the highlights that point at a button of the
// menu or the editor and the tutorial detail sheet; and the online bonus countdown and the free-cash
// thanks, which no component opens. The navigator's highlights, the finished quest sheet and the fertiliser
// pot are declared with their features' screens.

#include <string_view>

#include <optional>

#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"
#include "tutorial/FreeCashRewardWindow.h"
#include "tutorial/IdleCoinWindows.h"
#include "tutorial/SubPageRichMainIntroView.h"
#include "tutorial/TutorialDetailWindows.h"

// The mayor reads the step and the player's profile when bound.
class SubPageRichMainIntroTransition final : public WindowScreen<SubPageRichMainIntroView> {};

// The five highlights bind nothing: their window (SubPageTutorialHighlightView) needs no data.
class SubPageTutorialGameMenuHighlightTransition final : public WindowScreen<void> {};
class SubPageTutorialGameMenuUpgradeInsideHighlightTransition final : public WindowScreen<void> {};
class SubPageTutorialGameMenuInsideHighlightTransition final : public WindowScreen<void> {};
class SubPageTutorialEditModeHighlightTransition final : public WindowScreen<void> {};
class SubPageTutorialNavigatorHighlightTransition final : public WindowScreen<void> {};

class SubPageTutorialDetailTransition final : public WindowScreen<SubPageTutorialDetailView> {};

// A template's button may open these two without data: held as optionals, so the window then shows unbound
// (and still closes).
class SubPageIdleCoinWaitingTransition final
    : public WindowScreen<SubPageIdleCoinWaitingView, std::optional<float>> {
protected:
    void Bind(SubPageIdleCoinWaitingView& view) override {
        if (const auto& timer = Datum<0>()) view.Bind(*timer);
    }
};
class SubPageFreeCashRewardTransition final
    : public WindowScreen<SubPageFreeCashRewardView, std::optional<int32_t>> {
protected:
    void Bind(SubPageFreeCashRewardView& view) override {
        if (const auto& reward = Datum<0>()) view.Bind(*reward);
    }
};
