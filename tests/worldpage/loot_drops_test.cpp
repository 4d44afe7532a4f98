// The drops a beaten monster leaves: the push each one flies out with, the pickup by the own avatar once
// it lies still, what each kind asks the server for (on the scripted server), the coin answer's flying
// coins, the tutorial's pickup, the 8-second timer and a drop touched while it hides.

#include <chrono>
#include <cmath>
#include <optional>

#include "activities/TreasureRewardTransitions.h"
#include "engine/core/Random.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/AnimatorController.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "net/SocketConnect.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "tests/support/ScriptedGameServer.h"
#include "tests/worldpage/WorldPageFixture.h"
#include "world/effects/LootObjectView.h"
#include "world/hud/CoinEffectView.h"

namespace worldpagetest {
namespace {

using std::chrono::milliseconds;

// The resolver answers null for every clip name, so no animation data is needed. A hide state
// therefore takes one second, and the tests that expect a drop back in the pool run 1.2 s to get
// past it. The state names must stay as they are, because tests compare them with the state the
// view has entered.
std::shared_ptr<const engine::AnimatorController> LootAnimations() {
    // States without clips last a second each.
    return engine::AnimatorController::FromJson(
        R"({"layers": [{"name": "Base", "default": "LootIdle", "states": [
            {"name": "LootIdle"}, {"name": "LootHideByTime"}, {"name": "LootHideByClick"}]}]})",
        [](std::string_view) { return nullptr; });
}

// Drops are built in code instead of being loaded, and their requests travel over a real local
// socket to the scripted server. A test can therefore check what was sent as well as how the view
// changed.
class LootDropTest : public WorldPageTest {
protected:
    void SetUp() override {
        WorldPageTest::SetUp();
        // A fixed seed makes the random pushes the same on each run.
        engine::Random::InitState(2026);
        RegisterTreasureRewardSubPages();
        auto* socket = scene.FindObjectOfType<SocketConnect>();
        // The port has to be set before connecting, and the server can accept only once the client
        // has connected. The assertions end the setup early, so no test waits for requests on a
        // dead connection.
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
        coinTemplate =
            engine::Template("Coin", [](engine::GameObject& root) { root.AddComponent<CoinEffectView>(); });
        // The builder captures the fixture and reads its members when a drop is built, not here. A
        // test can thus still change drag before its first drop, but a drop already built keeps
        // its old value.
        dropTemplate = engine::Template("Drop", [this](engine::GameObject& root) {
            auto* view = root.AddComponent<LootObjectView>();
            auto* body = root.AddComponent<engine::Rigidbody2D>();
            // Without gravity only the push and the drag move a drop, so it slows down and comes
            // to rest in mid-air.
            body->gravityScale = 0;
            body->drag = drag;
            view->_rigidbody2D = body;
            auto* trigger = root.AddComponent<engine::CircleCollider2D>();
            // A trigger reports the overlap with the avatar without being pushed aside by it.
            trigger->isTrigger = true;
            trigger->radius = 0.1f;
            auto* animator = root.AddComponent<engine::Animator>();
            animator->SetController(LootAnimations());
            view->_sourceAnimator = animator;
            view->_coinTemplate = coinTemplate;
            // The tooltip is created inside the builder so that each drop has one of its own,
            // which goes wherever the drop goes.
            auto* tooltip = engine::Scene::Current()->CreateObject("Tooltip", root.transform());
            view->_tooltipGroup = tooltip;
            view->_textTooltip = tooltip->AddComponent<engine::ui::Text>();
        });
        // Coins fly only where a camera draws them.
        scene.CreateObject("MainCamera")->AddComponent<engine::Camera>()->gameObject()->tag = "MainCamera";
        page = BindPage(RoomEnum::Environment);
        toastText = scene.CreateObject("ToastText")->AddComponent<engine::ui::Text>();
        // The toast is a shared instance, so it is pointed at this scene's text, where a test can
        // read the message.
        LoadingToastTransition::Instance()->_toastText = toastText;
    }

    // The own avatar's collider, large enough to cover every drop of a test.
    void OwnCollider(const char* tag = "Player") {
        // The tag decides who may pick up. Tests change it later to allow or forbid pickups while
        // the collider stays in place.
        own->gameObject()->tag = tag;
        own->gameObject()->AddComponent<engine::BoxCollider2D>()->size = {40, 40};
    }

    // The object may be one that an earlier despawn gave back, so whatever a test needs must be
    // set by the Show call that follows, not left over from its last use.
    LootObjectView* Drop() {
        engine::GameObject* object = engine::pool::Spawn(dropTemplate, engine::Vector3{0, 0, 0}, nullptr);
        return object->GetComponent<LootObjectView>();
    }
    // The id selects the behaviour as well as naming the loot: 315 is handled as a coin drop,
    // while ids such as 11 and 12 are ordinary items. The path is the same for all of them.
    LootObjectView* DropLoot(uint64_t id, int32_t index = 0, bool boss = false,
                             AvatarDirection facing = AvatarDirection::Left) {
        ::Loot loot;
        loot.set_loot_id(id);
        loot.set_loot_path("Slimeball");
        auto* view = Drop();
        view->ShowLootSpawn(page, facing, loot, index, 1, boss);
        return view;
    }
    LootObjectView* DropTreasure(::Treasure treasure, bool boss = false,
                                 AvatarDirection facing = AvatarDirection::Left) {
        auto* view = Drop();
        view->ShowTreasureSpawn(page, facing, treasure, boss);
        return view;
    }
    // The push of a fresh drop, read as its velocity after one physics step without drag.
    engine::Vector2 Pushed(LootObjectView* view) {
        // One step of length dt turns a force F on a body of mass 1 into the velocity F * dt, so
        // dividing by dt gives F back. With dt = 0.02, a push of 40 reads as 0.8 and returns as
        // 40. Drag would lower the reading, so the caller sets it to 0 first.
        scene.Step(engine::Time::fixedDeltaTime());
        const engine::Vector2 v = view->_rigidbody2D->velocity();
        const float step = engine::Time::fixedDeltaTime();
        // The velocity has been copied by now, so the drop can go back and serve the next draw
        // instead of piling up.
        engine::pool::Despawn(view->gameObject());
        return {v.x / step, v.y / step};
    }

    // The next request of `kind`, passing over others (tutorial step reports).
    std::optional<Request> Next(Request::PayloadCase kind, milliseconds wait = milliseconds(3000)) {
        // The limit is real time because the request crosses a socket, while game time moves on by
        // two frames of 0.05 s per pass. Requests of other kinds are consumed on the way and
        // cannot be asked for afterwards.
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < deadline) {
            Step(2, 0.05f);
            auto request = server.NextRequest(milliseconds(10));
            if (request && request->payload_case() == kind) return request;
        }
        // Running out of time is a normal result: tests use a short wait and expect no value to
        // show that nothing was sent.
        return std::nullopt;
    }
    // Steps until the drop has stopped moving and had a physics step more to be picked up.
    void UntilPicked(LootObjectView* view, float limitSeconds = 5) {
        // Reaching the limit is not reported here, so the caller's own checks have to notice a
        // drop that was not picked up.
        for (float t = 0; t < limitSeconds && !view->IsSentRequestLoot(); t += 0.05f) Step(1);
    }

    testsupport::ScriptedGameServer server;
    engine::Template coinTemplate, dropTemplate;
    // Strong enough to bring a pushed drop to rest within the 3 s a test waits for it. The push
    // test sets it to 0.
    float drag = 8;
    GameWorldHomePageView* page = nullptr;
    engine::ui::Text* toastText = nullptr;
};

// Each row draws sixty pushes and checks their ranges, then looks at which sides were seen over
// the whole set.
TEST_F(LootDropTest, PushesFollowTheRangesSignsAndTheTutorialQuarter) {
    struct Case {
        const char* name;
        bool treasure, boss, questDone;
        int32_t index;
        AvatarDirection facing;
        // The x bounds are magnitudes, with the side given by sign; the y bounds apply to the
        // signed value, so each push goes upwards.
        float xMin, xMax, yMin, yMax;
        int sign;  // +1, -1, or 0 for both seen
    };
    // The fifth item's ranges are the first one's widened by 40 at both ends: 40 to 55 becomes 0
    // to 95, and 120 to 150 becomes 80 to 190. The quest tutorial quarters x only, so 40 to 55
    // becomes 10 to 13.75. Facing left throws to the right (+1), facing right to the left, and a
    // boss throws to both sides.
    const Case cases[] = {
        // [0, 95] raised to 20, and [80, 190].
        {"fifth ordinary item facing left", false, false, true, 4, AvatarDirection::Left, 20, 95, 80, 190,
         +1},
        {"ordinary item facing right", false, false, true, 0, AvatarDirection::Right, 40, 55, 120, 150, -1},
        {"boss item", false, true, true, 0, AvatarDirection::Left, 30, 110, 110, 180, 0},
        {"ordinary treasure", true, false, true, 0, AvatarDirection::Left, 40, 55, 120, 150, +1},
        {"treasure in the quest tutorial", true, false, false, 0, AvatarDirection::Right, 10, 13.75f, 120,
         150, -1},
        {"boss treasure", true, true, true, 0, AvatarDirection::Right, 30, 110, 110, 180, 0},
    };
    // Must come before the first spawn, since the builder copies it into the body.
    drag = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        header->SetCurrentTutorialLog(true, c.questDone, true);
        float lowest = 1e9f;
        bool left = false, right = false;
        // If draws are even over 0 to 95, about 21 percent fall below 20, so sixty of them all but
        // surely reach the raised minimum. They also give a boss drop ample chance to go both
        // ways.
        for (int i = 0; i < 60; ++i) {
            ::Treasure treasure;
            treasure.set_treasure_id(900);
            auto* view = c.treasure ? DropTreasure(treasure, c.boss, c.facing)
                                    : DropLoot(11, c.index, c.boss, c.facing);
            const engine::Vector2 force = Pushed(view);
            const float x = std::fabs(force.x);
            // The small margin absorbs the rounding of multiplying and dividing by the step.
            EXPECT_GE(x, c.xMin - 0.01f);
            EXPECT_LE(x, c.xMax + 0.01f);
            EXPECT_GE(force.y, c.yMin - 0.01f);
            EXPECT_LE(force.y, c.yMax + 0.01f);
            lowest = std::min(lowest, x);
            (force.x < 0 ? left : right) = true;
        }
        if (c.sign == 0) {
            EXPECT_TRUE(left && right);
        } else {
            // The expected side must have been seen and the other one not even once.
            EXPECT_EQ(c.sign > 0 ? right : left, true);
            EXPECT_EQ(c.sign > 0 ? left : right, false);
        }
        if (c.index == 4) {
            EXPECT_FLOAT_EQ(lowest, 20) << "draws below 20 are raised";
        }
    }
}

TEST_F(LootDropTest, APickupWaitsForRestAndThePlayerAndHappensOncePerSpawn) {
    // The collider already covers the drop, so the tag is the only thing that can prevent the
    // pickup.
    OwnCollider("OtherAvatar");
    auto* view = DropLoot(11);
    Run(3);
    // Shows that the drop was at rest, so the missing request cannot be put down to it still
    // moving.
    EXPECT_TRUE(view->_rigidbody2D->IsSleeping());
    EXPECT_FALSE(view->IsSentRequestLoot()) << "another player's avatar picks nothing up";

    // The first drop has to leave before the tag changes; otherwise it would be picked up too, and
    // its request for 11 could arrive ahead of the one for 12.
    engine::pool::Despawn(view->gameObject());
    own->gameObject()->tag = "Player";
    view = DropLoot(12);
    Step(2);
    EXPECT_FALSE(view->IsSentRequestLoot()) << "still flying";
    auto sent = Next(Request::kMobLoot);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->mob_loot().loot_id(), 12u);
    // The avatar still covers the spot during this wait, so a repeated overlap would show up as a
    // second request.
    EXPECT_FALSE(Next(Request::kMobLoot, milliseconds(300))) << "once per spawn";
}

TEST_F(LootDropTest, EachKindAsksForItsOwnAnswer) {
    OwnCollider();
    ::Treasure furni;
    furni.set_treasure_id(901);
    // Merely calling the mutable accessor marks the field as present, even with nothing in it, and
    // that makes this a furniture treasure.
    furni.mutable_furni();
    ::Treasure fertiliser;
    fertiliser.set_treasure_id(902);
    fertiliser.set_treasure_type(::Treasure::FERTILIZER);

    auto* loot = DropLoot(11);
    auto request = Next(Request::kMobLoot);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->mob_loot().loot_id(), 11u);
    // An item hides as soon as it is picked up, without an answer being broadcast, unlike the coin
    // drop below.
    EXPECT_TRUE(loot->IsHiding());

    DropTreasure(fertiliser);
    request = Next(Request::kMobTreasure);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->mob_treasure().treasure_id(), 902u);
    EXPECT_EQ(toastText->text(), "Found a dose of fertilizer");

    DropTreasure(furni);
    request = Next(Request::kMobTreasure);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->mob_treasure().treasure_id(), 901u);
    auto window =
        PopupController::Instance()->GetTransition<SubPagePlantingTreasureAvatarFurnituretRewardTransition>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Datum<0>().treasure_id(), 901u);
    // The window's data is there at once, but its view appears only some frames later, so the loop
    // gives it up to a hundred.
    for (int i = 0; i < 100 && !scene.FindObjectOfType<SubPagePlantingTreasureAvatarFurnituretRewardView>();
         ++i)
        Step(1);
    EXPECT_TRUE(scene.FindObjectOfType<SubPagePlantingTreasureAvatarFurnituretRewardView>())
        << "the reward window opens";

    // A coin drop sends its key and stays until the coin answer, which flies ceil(5 / 2) coins.
    auto* coin = DropLoot(315);
    request = Next(Request::kMobLootCoin);
    ASSERT_TRUE(request);
    // The key goes along because the answer carries it back, and the page uses it to find the drop
    // the answer belongs to.
    EXPECT_EQ(request->mob_loot_coin().uuid(), coin->UniqueIdOfObject);
    EXPECT_EQ(request->mob_loot_coin().loot_id(), 315u);
    EXPECT_FALSE(coin->IsHiding());
    EXPECT_EQ(page->_lootObjectsOnEnv->count(coin->UniqueIdOfObject), 1u);
    ::Response_MobLootCoin answer;
    answer.set_coin_amount(5);
    answer.set_user_coin(1505);
    EventCenter::Broadcast(QMGameEvent::USER_POKE_MOB_LOOT_COIN,
                           std::pair<std::string, ::Response_MobLootCoin>{coin->UniqueIdOfObject, answer});
    EXPECT_EQ(scene.FindObjectsOfType<CoinEffectView>().size(), 3u);
    EXPECT_TRUE(coin->IsHiding());
    // The entry goes when hiding starts, not when the object returns to the pool, so a repeated
    // answer no longer finds the drop.
    EXPECT_EQ(page->_lootObjectsOnEnv->count(coin->UniqueIdOfObject), 0u);
    Run(1.2f);
    EXPECT_FALSE(engine::pool::IsSpawned(coin->gameObject())) << "back in the pool after its animation";
}

TEST_F(LootDropTest, AnAbsurdCoinAmountFliesAtMostTheCap) {
    auto* coin = DropLoot(316);
    // Half of this amount would be a thousand million objects; the view's default limit stops at
    // 30.
    coin->ShowCoinEffect(2'000'000'000, 9);
    EXPECT_EQ(scene.FindObjectsOfType<CoinEffectView>().size(), 30u);
    // Clears the first drop's coins so that the count below starts from zero.
    for (auto* flying : scene.FindObjectsOfType<CoinEffectView>())
        engine::pool::Despawn(flying->gameObject());
    coin = DropLoot(316);
    coin->_maxFlyingCoins = 4;
    // The negative amount starts the hiding, and the next call then finds a drop that is already
    // hiding. Otherwise 50 would give 25 coins, cut to the limit of 4.
    coin->ShowCoinEffect(-5, 9);
    coin->ShowCoinEffect(50, 9);
    EXPECT_EQ(scene.FindObjectsOfType<CoinEffectView>().size(), 0u) << "a negative amount hides it, coinless";
}

TEST_F(LootDropTest, TheQuestTutorialsPickupSetsStep109AndSendsNothing) {
    OwnCollider();
    // The tutorial state has to be in place before the drop appears, because the tooltip is
    // already expected right after the spawn.
    InTutorial(true, false, 108);
    auto* view = DropLoot(4);
    EXPECT_TRUE(view->_tooltipGroup->activeSelf());
    EXPECT_EQ(view->_textTooltip->text(), "Pick up to complete quest");
    // Waiting for a request would not work here, as this pickup sends none.
    UntilPicked(view);
    EXPECT_EQ(CurrentStep(), 109);
    EXPECT_FALSE(view->_tooltipGroup->activeSelf());
    EXPECT_TRUE(view->IsHiding());
    EXPECT_FALSE(Next(Request::kMobLoot, milliseconds(300)));

    // Nobody picks this one up: without the timer it stays.
    own->gameObject()->tag = "Untagged";
    ::Treasure treasure;
    treasure.set_treasure_id(900);
    auto* lying = DropTreasure(treasure);
    EXPECT_EQ(lying->_textTooltip->text(), "Pick up fertilizer to grow plants faster");
    auto* loot = DropLoot(5);
    // Ten seconds is well past the 8-second timer, so a drop still lying there shows that the
    // timer does not hide it during the tutorial.
    Run(10);
    EXPECT_TRUE(engine::pool::IsSpawned(loot->gameObject()));
    EXPECT_FALSE(loot->IsHiding());
}

TEST_F(LootDropTest, TheTimerHidesAnUnpickedDropAndATouchWhileHidingDoesNothing) {
    auto* view = DropLoot(11);
    EXPECT_FALSE(view->_tooltipGroup->activeSelf());
    // Together with the 0.2 s below this brackets the timer: still shown at 7.9 s, hiding at 8.1
    // s. The avatar has no collider yet, so no pickup can end the wait early.
    Run(7.9f);
    EXPECT_FALSE(view->IsHiding());
    Run(0.2f);
    ASSERT_TRUE(view->IsHiding());
    EXPECT_EQ(view->_sourceAnimator->GetCurrentStateName(0), "LootHideByTime");
    // The id is cleared as soon as hiding starts, so a late touch has no loot left to ask for.
    EXPECT_EQ(view->LootId(), 0u);
    // The own avatar walks onto it while it hides (the fault: a second request and a second give-back).
    OwnCollider();
    // Called directly as well, so the check does not depend on the physics overlap. A second hide
    // would switch the animation to LootHideByClick.
    view->HideByMoveOver();
    EXPECT_EQ(view->_sourceAnimator->GetCurrentStateName(0), "LootHideByTime");
    EXPECT_FALSE(Next(Request::kMobLoot, milliseconds(300)));
    Run(1.2f);
    EXPECT_FALSE(engine::pool::IsSpawned(view->gameObject()));
    // The test spawned a single drop, and it is counted idle exactly once.
    EXPECT_EQ(engine::pool::IdleCount(dropTemplate), 1);
}

}  // namespace
}  // namespace worldpagetest
