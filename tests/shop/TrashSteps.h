#pragma once
// The trash pages' quantity stepper, tapped as a player taps it, and the table of taps every trash page
// must answer alike: the quantity stays within one and the pieces owned, and the coins shown are the
// quantity's, grouped, beyond 32 bits too.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "shell/ui/QualityButton.h"

namespace shoptest {

// Taps on the stepper's button, each a press and a release.
inline void Tap(const engine::Ref<QualityButton>& button, int times = 1) {
    for (int i = 0; i < times; ++i) {
        button->Press();
        button->Release();
    }
}

struct TrashStep {
    int32_t owned;
    int32_t coins;  // a piece's
    int plus;
    int minus;
    int32_t quantity;
    std::string coinsShown;
};

inline const std::vector<TrashStep>& TrashSteps() {
    static const std::vector<TrashStep> steps = {
        {5, 120, 0, 0, 1, "120"},
        {5, 120, 4, 0, 5, "600"},
        {5, 120, 5, 0, 5, "600"},
        {5, 120, 0, 1, 1, "120"},
        {5, 1500, 1, 0, 2, "3,000"},
        // Beyond 32 bits the coins still show whole.
        {3, 2000000000, 2, 0, 3, "6,000,000,000"},
    };
    return steps;
}

// The step's taps on a trash page just opened, and what the page then shows.
template <class Page>
void ExpectStepped(Page& page, const TrashStep& step) {
    Tap(page._buttonPlus, step.plus);
    Tap(page._buttonMinus, step.minus);
    EXPECT_EQ(page.CurrentAmount(), step.quantity);
    EXPECT_EQ(page._textQuality->text(), std::to_string(step.quantity));
    EXPECT_EQ(page._itemTotalCoinsText->text(),
              "Are you sure you want to trash for " + step.coinsShown + " coins?");
}

}  // namespace shoptest
