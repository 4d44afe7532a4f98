/*
 * Drives a fade cover through show, hide and a second hide in a scene stepped by hand, checking
 * when its object goes on and off.
 */
#include "shell/overlays/LoadingFadeView.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace {

TEST(LoadingFadeTest, HideSwitchesTheCoverOffAfterItsDelay) {
    engine::Scene scene;
    auto* object = scene.CreateObject("LoadingFade");
    auto* fade = object->AddComponent<LoadingFadeView>();
    fade->disableDelay = 0.1f;
    fade->_loadingGroupAPartsNode =
        scene.CreateObject("Parts", object->transform())->AddComponent<NodeFactory>();
    fade->_loadingGroupAPartsNode->_template = engine::Template("Spinner", [](engine::GameObject&) {});
    object->SetActive(false);

    fade->Show();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(fade->_loadingGroupAPartsNode->Instance()->activeSelf());
    fade->Hide();
    // Half of the 0.1 s delay has passed, so the cover must still be on. The next two steps bring
    // the total to 0.15 s, well past the boundary and any float rounding.
    scene.Step(0.05f);
    EXPECT_TRUE(object->activeSelf());
    scene.Step(0.05f);
    scene.Step(0.05f);
    EXPECT_FALSE(object->activeSelf());

    // Hiding an inactive cover plays nothing and leaves it off.
    fade->Hide();
    for (int i = 0; i < 4; ++i) scene.Step(0.05f);
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
