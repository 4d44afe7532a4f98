/*
 * Queues three toasts at once and steps the scene through their whole run, comparing the strip's
 * text and visibility with a timeline. The toasts must follow one another without overlap, and the
 * strip must end switched off and transparent.
 */
#include "shell/overlays/LoadingToastTransition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace {

TEST(LoadingToastTest, ToastsShowOneAfterAnotherForTheirOwnTimes) {
    engine::Scene scene;
    auto* toasts = LoadingToastTransition::Instance();
    auto* strip = scene.CreateObject("ToastStrip");
    toasts->_toastObject = strip;
    toasts->_toastCanvasGroup = strip->AddComponent<engine::ui::CanvasGroup>();
    toasts->_toastText =
        scene.CreateObject("ToastText", strip->transform())->AddComponent<engine::ui::Text>();
    strip->SetActive(false);

    toasts->Show("first");
    toasts->Show("second");
    // The first two run about 2 s each by default. This one lasts 0.6 + 0.2 + 0.6 = 1.4 s, so it
    // runs from about 4.0 to 5.4, between the last two samples.
    toasts->Show("quest", 0.6f, 0.2f, 0.6f);
    // Seconds from the first Show, and what the strip says then ("" when it is off).
    const std::vector<std::pair<double, std::string>> timeline = {
        {0.1, "first"}, {1.9, "first"}, {2.1, "second"}, {3.9, "second"},
        {4.1, "quest"}, {5.3, "quest"}, {5.5, ""}};
    double now = 0;
    for (const auto& [at, text] : timeline) {
        // The small margin absorbs the rounding of the summed 0.05 steps, which could otherwise
        // add a frame.
        while (now < at - 1e-9) {
            scene.Step(0.05f);
            now += 0.05;
        }
        EXPECT_EQ(strip->activeSelf() ? toasts->_toastText->text() : "", text) << at;
    }
    EXPECT_FALSE(toasts->IsShowing());
    EXPECT_NEAR(toasts->_toastCanvasGroup->alpha(), 0, 1e-4);
}

}  // namespace
