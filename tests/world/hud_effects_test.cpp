// The small effects over the world on a stepped clock: the flying coins and the balance they leave, the
// tutorial's circle reveal, the spinner's refresh requests and the timed destruction.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/pool/ObjectPool.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/hud/CoinEffectView.h"
#include "world/hud/CricleRevealEffectView.h"
#include "world/hud/DetroyAfterView.h"
#include "world/hud/SpinningLoadingView.h"

namespace {

using Domain::Enums::TutorialState;
using engine::Vector3;

constexpr float Step = 0.02f;  // one physics step a frame

// A 1136 x 640 screen seen by an orthographic camera 6.4 units high: 100 pixels to the unit, the screen's
// centre on the camera.
class HudEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1136, 640);
        engine::GameObject* object = scene.CreateObject("Main Camera");
        // SetMoveTo is given no camera, so a coin has to find one for itself. The tag marks this
        // one as the main camera.
        object->tag = "MainCamera";
        object->transform()->SetPosition({0, 0, -10});
        camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 3.2f;
        world = GameController::Instance();
    }
    // The time scale is shared by the whole process, and a failed assertion can leave a test while
    // it is still 0.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    // Rounds to whole frames: 0.28 s is 14 steps and 0.96 s is 48.
    void Run(double seconds) {
        for (long i = std::lround(seconds / Step); i > 0; --i) scene.Step(Step);
    }
    // Steps until `done`, at most `seconds` of game time.
    template <class F>
    bool RunUntil(F done, double seconds) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step.
        for (long i = std::lround(seconds / Step); i > 0 && !done(); --i) scene.Step(Step);
        return done();
    }
    // The world point under a screen pixel, where a coin aimed there ends.
    Vector3 WorldAt(Vector3 screen) const {
        // With the camera at the origin the pixel (1036, 600) gives ((1036 - 568) / 100, (600 -
        // 320) / 100) = (4.68, 2.8). The depth is dropped because coins move in the plane z = 0.
        Vector3 p = camera->ScreenToWorldPoint(screen);
        p.z = 0;
        return p;
    }
    // Distance in the plane; z is ignored.
    static float Apart(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    engine::Scene scene;
    engine::Camera* camera = nullptr;
    GameController* world = nullptr;
    engine::Template coinTemplate{
        "Coin", [](engine::GameObject& root) { root.AddComponent<CoinEffectView>()->_speedMoving = 6; }};
};

TEST_F(HudEffectsTest, CoinsWaitThenFollowTheTabAsTheCameraMovesAndShowTheirBalanceOnce) {
    const Vector3 tab{1036, 600, 0};  // the gold tab, in screen pixels
    std::vector<int64_t> shown;
    // Subscribing delivers the current value at once, so the list starts with 0 before any coin
    // has landed.
    auto watch = world->GoldValue.Subscribe([&shown](int64_t gold) { shown.push_back(gold); });
    std::vector<CoinEffectView*> coins;
    std::vector<Vector3> starts;
    for (int i = 0; i < 3; ++i) {
        starts.push_back({-1.0f + 0.5f * static_cast<float>(i), -1, 0});
        coins.push_back(engine::pool::Spawn(coinTemplate, starts.back())->GetComponent<CoinEffectView>());
        // All three coins carry the same final balance, not a share of it, so the first to arrive
        // sets the value and the others must not cause another change.
        coins.back()->SetMoveTo(tab, 1234);
    }

    Run(0.28);
    for (size_t i = 0; i < coins.size(); ++i) {
        EXPECT_FALSE(coins[i]->AllowToMoving()) << i;
        EXPECT_EQ(coins[i]->transform()->position().x, starts[i].x) << "coin " << i << " left before 0.3 s";
    }
    // Together with the 0.28 s above this makes 0.34 s, just past the wait of 0.3 s.
    Run(0.06);
    for (size_t i = 0; i < coins.size(); ++i)
        EXPECT_NE(coins[i]->transform()->position().x, starts[i].x) << "coin " << i << " still waits";

    // The camera pans mid-flight; the coins aim at where the tab now stands in the world.
    camera->transform()->SetPosition({1, 0.5f, -10});
    // One step lets the coins work out their target again after the pan. The camera moved by (1,
    // 0.5), so the tab's world point goes from (4.68, 2.8) to (5.68, 3.3).
    Run(Step);
    const Vector3 target = WorldAt(tab);
    EXPECT_NEAR(target.x, 5.68f, 1e-3);
    EXPECT_NEAR(target.y, 3.3f, 1e-3);
    for (auto* coin : coins) EXPECT_LT(Apart(coin->TargetPositionOnWorld(), target), 1e-4f);

    ASSERT_TRUE(RunUntil(
        [&] {
            // Going back to the pool is the sign of arrival. The objects are kept there, so their
            // positions can still be read afterwards.
            for (auto* coin : coins)
                if (engine::pool::IsSpawned(coin->gameObject())) return false;
            return true;
        },
        5))
        << "the coins never arrived";
    for (auto* coin : coins) {
        EXPECT_LE(Apart(coin->transform()->position(), target), CoinEffectView::ARRIVAL_DISTANCE);
        EXPECT_FALSE(coin->AllowToMoving());
    }
    EXPECT_EQ(world->GoldValue.Value(), 1234);
    EXPECT_EQ(shown, (std::vector<int64_t>{0, 1234})) << "the balance changed more than once";
    // The subscription writes to a local vector, so it is ended before that vector goes away.
    watch.Dispose();
}

TEST_F(HudEffectsTest, ACoinAtTheTabArrivesOnItsFirstStepAndOneWithoutACameraGoesBackAtOnce) {
    const Vector3 tab{1036, 600, 0};
    // 0.015 units off the target, close enough to count as arrived without moving.
    const Vector3 near = WorldAt(tab) + Vector3{0.015f, 0, 0};
    auto* coin = engine::pool::Spawn(coinTemplate, near)->GetComponent<CoinEffectView>();
    coin->SetMoveTo(tab, 50);
    Run(0.3);
    // Finds the frame in which the waiting ends, and also stops if the coin has already gone back
    // to the pool.
    ASSERT_TRUE(
        RunUntil([&] { return coin->AllowToMoving() || !engine::pool::IsSpawned(coin->gameObject()); }, 1));
    Run(Step);
    EXPECT_FALSE(engine::pool::IsSpawned(coin->gameObject()));
    // An exact comparison on purpose: even a tiny move towards the tab would change x.
    EXPECT_EQ(coin->transform()->position().x, near.x) << "it moved instead of arriving";
    EXPECT_EQ(world->GoldValue.Value(), 50);

    // With the camera off there is no world point to aim at. The coin goes back within SetMoveTo
    // itself, and its balance of 70 is never applied, not even a second later.
    camera->gameObject()->SetActive(false);
    auto* lost = engine::pool::Spawn(coinTemplate, Vector3{0, 0, 0})->GetComponent<CoinEffectView>();
    lost->SetMoveTo(tab, 70);
    EXPECT_FALSE(engine::pool::IsSpawned(lost->gameObject()));
    Run(1);
    EXPECT_EQ(world->GoldValue.Value(), 50);
}

TEST_F(HudEffectsTest, TheCircleRevealMovesTheGreenhouseStepOnAfterOneRealSecondThenGoes) {
    struct Case {
        TutorialState from;
        float timeScale;
        TutorialState after;
    };
    // The greenhouse step is the one that moves on. The two forest steps play the same effect and
    // must stay where they are.
    const Case cases[] = {
        {TutorialState::T2_GH_CricleReavelGreenHouse, 1, TutorialState::T3_GH_HighlightPotBuySeed},
        {TutorialState::T0_2_FOREST_TapNPCIcon, 1, TutorialState::T0_2_FOREST_TapNPCIcon},
        {TutorialState::T0_3_FOREST_AfterTapNPCIcon, 1, TutorialState::T0_3_FOREST_AfterTapNPCIcon},
        // The tutorial may stop the game's clock; the step still moves on in real time.
        {TutorialState::T2_GH_CricleReavelGreenHouse, 0, TutorialState::T3_GH_HighlightPotBuySeed},
    };
    auto* tutorial = TutorialController::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        tutorial->SetCurrentTutorialState(c.from);
        engine::GameObject* effect = scene.CreateObject("CricleRevealEffect");
        engine::GameObject* circle = scene.CreateObject("Circle", effect->transform());
        auto* view = effect->AddComponent<CricleRevealEffectView>();
        view->_transformOfCircle = circle->transform();
        // The reference turns false once the object is destroyed, which a raw pointer could not
        // show.
        engine::Ref<engine::GameObject> alive(effect);
        engine::Time::SetTimeScale(c.timeScale);
        view->PlayAnimation();

        // 0.96 s and then 0.08 s put the checks on either side of the one second mark, at 0.96 s
        // and 1.04 s.
        Run(0.96);
        EXPECT_EQ(tutorial->CurrentTutorialState(), c.from);
        Run(0.08);
        EXPECT_EQ(tutorial->CurrentTutorialState(), c.after);
        // The clock runs again from here, so the case that stopped it can also finish growing its
        // circle and be destroyed.
        engine::Time::SetTimeScale(1);
        // With the clock running throughout, this reaches 0.96 + 0.08 + 1.9 = 2.94 s, just short
        // of the 3 s life.
        Run(1.9);
        ASSERT_TRUE(alive) << "gone before the circle finished growing";
        EXPECT_GT(circle->transform()->localScale().x, 1.0f);
        // The limit is generous because time spent with the clock stopped may not count towards
        // the effect's life.
        EXPECT_TRUE(RunUntil([&] { return !alive; }, 3.1)) << "the effect outlived its 3 s";
    }
}

TEST_F(HudEffectsTest, ASpinnerAsksForARefreshEveryTenSecondsWhileShown) {
    engine::GameObject* holder = scene.CreateObject("Spinner");
    engine::GameObject* indicator = scene.CreateObject("LoadingGroup", holder->transform());
    indicator->SetActive(false);
    auto* spinner = holder->AddComponent<SpinningLoadingView>();
    spinner->_loadingGroupObject = indicator;
    int refreshes = 0;
    auto watch = spinner->ObservableRefresh().Subscribe([&refreshes](bool) { ++refreshes; });

    spinner->ShowLoadingAnimation();
    EXPECT_TRUE(indicator->activeSelf());
    // Refreshes are due at 10 s and 20 s, so 25 s holds two of them.
    Run(25);
    EXPECT_EQ(refreshes, 2);
    spinner->HideLoadingAnimation();
    EXPECT_FALSE(indicator->activeSelf());
    Run(30);
    EXPECT_EQ(refreshes, 2);

    // Showing again, also while shown, starts the ten seconds anew.
    spinner->ShowLoadingAnimation();
    Run(6);
    spinner->ShowLoadingAnimation();
    // 15.9 s after the first showing but 9.9 s after the second. A timer that had not been
    // restarted would have fired at 10 s and made the count 3.
    Run(9.9);
    EXPECT_EQ(refreshes, 2);
    Run(0.2);
    EXPECT_EQ(refreshes, 3);
    watch.Dispose();
}

TEST_F(HudEffectsTest, AnEffectIsDestroyedItsSetTimeAfterItStarts) {
    engine::GameObject* effect = scene.CreateObject("Puff");
    // The time is set after the component is added and before the first step, so it has to be read
    // when the effect starts and not when it is added.
    effect->AddComponent<DetroyAfterView>()->_destroyAfterSeconds = 2;
    engine::Ref<engine::GameObject> alive(effect);
    Run(1.9);
    EXPECT_TRUE(alive);
    // 2.1 s in all, just past the 2 s set above.
    Run(0.2);
    EXPECT_FALSE(alive);
}

}  // namespace
