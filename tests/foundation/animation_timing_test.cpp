// Waits on animator states, the scene-wide rate limiter's half-second steps and the pooled particle effect,
// on scenes stepped by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/pool/ObjectPool.h"
#include "engine/routines/Routine.h"
#include "foundation/DelayAnimation.h"
#include "foundation/ParticleSystemEffectBehaviour.h"
#include "foundation/RepeatActionFilter.h"
#include "foundation/WaitForAnimation.h"
#include "services/CrashReporter.h"

using namespace engine;

namespace {

struct Host : Component {};

// "Hide" lasts one second (a state without a clip) and leaves for "Hidden" on the trigger.
constexpr const char* kLoot = R"({
  "name": "Loot",
  "parameters": [{"name": "Skip", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "default": "Hide", "states": [
      {"name": "Hide", "transitions": [{"to": "Hidden", "conditions": [{"trigger": "Skip"}]}]},
      {"name": "Hidden"}]}]
})";

Routine WaitThenMark(Animator* animator, bool& done) {
    co_await Utils::WaitForAnimation(animator, 0);
    done = true;
}

struct WaitForAnimationTest : ::testing::Test {
    Scene scene;
    Host* host = scene.CreateObject("host")->AddComponent<Host>();
    Animator* animator = scene.CreateObject("loot")->AddComponent<Animator>();
    bool done = false;

    void SetUp() override {
        animator->SetController(
            AnimatorController::FromJson(kLoot, [](std::string_view) { return nullptr; }));
    }
    // Frames of a quarter second until the wait ends; how many it took.
    int FramesUntilDone(int skipAfter = -1) {
        for (int frame = 1; frame <= 12; ++frame) {
            if (frame - 1 == skipAfter) animator->SetTrigger("Skip");
            scene.Step(0.25f);
            if (done) return frame;
        }
        return -1;
    }
};

TEST_F(WaitForAnimationTest, EndsWhenTheStatePlaysOut) {
    host->StartRoutine(WaitThenMark(animator, done));
    EXPECT_FALSE(done);  // one frame in any case
    // Seen at 0, 0.25, 0.5 and 0.75 of the state, then at 1.
    EXPECT_EQ(FramesUntilDone(), 5);
    EXPECT_EQ(animator->GetCurrentStateName(), "Hide");
}

TEST_F(WaitForAnimationTest, EndsWhenTheLayerLeavesTheState) {
    host->StartRoutine(WaitThenMark(animator, done));
    // The trigger moves the layer on in the second frame; the wait sees the next state in the third.
    EXPECT_EQ(FramesUntilDone(1), 3);
    EXPECT_EQ(animator->GetCurrentStateName(), "Hidden");
}

TEST_F(WaitForAnimationTest, WithoutAnAnimatorItDoesNotWait) {
    Utils::WaitForAnimation wait(nullptr, 0);
    EXPECT_FALSE(wait.keepWaiting());
    Utils::WaitForAnimation gone(animator, 0);
    Object::DestroyImmediate(animator->gameObject());
    EXPECT_FALSE(gone.keepWaiting());
}

TEST(RepeatActionFilterTest, CoolDownsRunInHalfSecondSteps) {
    struct Case {
        float frame;     // one frame of this many seconds after the first release
        float interval;  // of the action
        bool released;   // asked again after that frame
    };
    const Case cases[] = {
        {0.49f, 0.5f, false}, {0.5f, 0.5f, false},  // a step needs more than half a second gathered
        {0.51f, 0.5f, true},  {1.0f, 0.5f, true},
        {1.0f, 1.0f, false},  // a long frame is still one step: half a second left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " s, interval " << c.interval);
        Scene scene;
        scene.time().maximumDeltaTime = 2;
        RepeatActionFilter* filter = RepeatActionFilter::Instance();
        EXPECT_TRUE(filter->IsReleaseAction("onClickEquipAvatar", c.interval));
        EXPECT_FALSE(filter->IsReleaseAction("onClickEquipAvatar", c.interval));  // the same frame
        EXPECT_TRUE(filter->IsReleaseAction("other", c.interval));
        scene.Step(0.0f);  // starts the filter
        scene.Step(c.frame);
        EXPECT_EQ(filter->IsReleaseAction("onClickEquipAvatar", c.interval), c.released);
    }
}

TEST(DelayAnimationTest, ObjectsGoOffAtStartAndComeOnAfterTheirDelays) {
    Scene scene;
    GameObject* panel = scene.CreateObject("Rewards");
    GameObject* first = scene.CreateObject("First", panel->transform());
    GameObject* second = scene.CreateObject("Second", panel->transform());
    auto* delay = panel->AddComponent<DelayAnimation>();
    delay->_objectForDelay = {first, second};
    delay->_timeDelayTIme = {0.25f, 0.5f};
    scene.Step(0.0f);  // starts it
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    scene.Step(0.25f);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    scene.Step(0.25f);
    EXPECT_TRUE(second->activeSelf());
}

// The lists come from content: pairing them badly plays the pairs and names the object in the log.
TEST(DelayAnimationTest, ListsOfDifferentLengthsPlayThePairsAndSaySo) {
    for (bool moreObjects : {true, false}) {
        SCOPED_TRACE(moreObjects);
        services::CrashReporter::Instance().Clear();
        Scene scene;
        GameObject* panel = scene.CreateObject("RewardPanel");
        GameObject* first = scene.CreateObject("First", panel->transform());
        GameObject* second = scene.CreateObject("Second", panel->transform());
        auto* delay = panel->AddComponent<DelayAnimation>();
        delay->_objectForDelay = {first};
        delay->_timeDelayTIme = {0.25f};
        if (moreObjects) {
            delay->_objectForDelay.push_back(second);
        } else {
            delay->_timeDelayTIme.push_back(0.5f);
        }
        ASSERT_NO_THROW(scene.Step(0.0f));
        EXPECT_FALSE(first->activeSelf());
        EXPECT_TRUE(second->activeSelf()) << "an object without a delay is left alone";
        scene.Step(0.25f);
        EXPECT_TRUE(first->activeSelf());
        const auto lines = services::CrashReporter::Instance().Lines();
        EXPECT_EQ(std::count_if(
                      lines.begin(), lines.end(),
                      [](const std::string& l) { return l.starts_with("DelayAnimation on RewardPanel:"); }),
                  1);
    }
}

TEST(ParticleEffectTest, PlaysAndGoesBackToThePoolAfterItsTime) {
    struct Case {
        float destroyAfter;
        bool backAfterOneSecond;
    };
    for (const Case c : {Case{0.5f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.destroyAfter);
        Scene scene;
        const Template effect("Splash", [&](GameObject& root) {
            root.AddComponent<ParticleSystem>()->playOnAwake = false;
            root.AddComponent<Utils::ParticleSystemEffectBehaviour>()->_destroyAfterSeconds = c.destroyAfter;
        });
        GameObject* splash = pool::Spawn(effect, nullptr);
        EXPECT_TRUE(splash->GetComponent<ParticleSystem>()->isPlaying());
        for (int i = 0; i < 4; ++i) scene.Step(0.25f);
        EXPECT_EQ(pool::IsSpawned(splash), !c.backAfterOneSecond);
        if (!c.backAfterOneSecond) continue;
        // Taken again, it plays again and starts a new timer.
        EXPECT_EQ(pool::Spawn(effect, nullptr), splash);
        EXPECT_TRUE(splash->GetComponent<ParticleSystem>()->isPlaying());
        scene.Step(0.25f);
        EXPECT_TRUE(pool::IsSpawned(splash));
        scene.Step(0.25f);
        scene.Step(0.25f);
        EXPECT_FALSE(pool::IsSpawned(splash));
    }
}

}  // namespace
