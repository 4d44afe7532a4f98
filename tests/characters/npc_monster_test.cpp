// Monsters on a stepped scene with a stopped shared clock: the patrol every client derives alike, the
// attack window, the attack loop against the scripted game server, hit points and the hit flash.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/graphics/Material.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/characters/MonsterFixture.h"

namespace charactertest {
namespace {

using Domain::Enums::AvatarDirection;
using Move = NPCMonsterController::MonsterMoveType;

class MonsterTest : public CharacterScene {};

TEST_F(MonsterTest, MonstersOfOneIdDrawTheSameFacingsAndWalkTheSameLegWithoutTouchingTheSharedSource) {
    // Notes the first value after seeding with 9, then seeds again. If any of the six binds below
    // drew from the shared source, the value read afterwards would differ.
    engine::Random::InitState(9);
    const float expected = engine::Random::value();
    engine::Random::InitState(9);
    // The first two ids share their low 32 bits, and one does not fit in 32 bits. Agreement is
    // required only between monsters of one id, not between different ids.
    for (uint64_t id : {0x1'0000'0042ull, 0x42ull, 7ull}) {
        // The pair differs in spawn x only, so the drawn facings may depend on the id but not on
        // the place.
        auto* a = Monster(MobState(id, 2, -1, AvatarDirection::Left));
        auto* b = Monster(MobState(id, 5, -1, AvatarDirection::Left));
        EXPECT_EQ(a->_startFaceDirection, b->_startFaceDirection) << id;
        EXPECT_EQ(a->_endFaceDirection, b->_endFaceDirection) << id;
        EXPECT_NE(a->_startFaceDirection, AvatarDirection(0));
    }
    EXPECT_EQ(engine::Random::value(), expected) << "binding leaves the shared source alone";

    // The same id with opposite spawn facings: the two must walk opposite legs at every second.
    auto* left = Monster(MobState(1, 2, -1, AvatarDirection::Left));
    auto* right = Monster(MobState(1, 2, -1, AvatarDirection::Right));
    for (int second = 0; second < 60; ++second) {
        // Only the clock changes and the scene is not stepped, so the leg is a function of the
        // shared time and not of what a client has simulated so far.
        SetClock(second);
        // Legs last six seconds. At second 7 the slot is 7 / 6 = 1, which is odd, so the
        // left-facing monster is on its left leg; at second 13 the slot is 2 and it is back on the
        // right one.
        const bool oddSlot = (second / 6) % 2 == 1;
        EXPECT_EQ(left->PathLegIsLeft(), oddSlot) << second;
        EXPECT_EQ(right->PathLegIsLeft(), !oddSlot) << second;
    }
}

TEST_F(MonsterTest, BindPlacesThePatrolAroundTheSpawnAndAZeroWidthOneWhenBothRadiiAgree) {
    auto* monster = Monster(MobState(3, 2, -1, AvatarDirection::Right, 1.5f, 0.3f));
    // The patrol reaches the difference of the two radii to each side: 1.5 - 0.3 = 1.2, which
    // around x 2 gives 0.8 to 3.2.
    EXPECT_FLOAT_EQ(monster->_startPosition, 0.8f);
    EXPECT_FLOAT_EQ(monster->_endPosition, 3.2f);
    // The spawn's y of -1 is raised by 0.5 of ground padding. The attack request takes the same
    // amount off again.
    EXPECT_FLOAT_EQ(monster->transform()->localPosition().y, -0.5f) << "stands on the ground";
    EXPECT_FLOAT_EQ(monster->transform()->localPosition().z, -1.5f);
    EXPECT_FLOAT_EQ(monster->_distanceForIdle, 0.3f);
    // Equal radii leave a reach of 0.4 - 0.4 = 0, so both ends fall exactly on the spawn's x.
    auto* still = Monster(MobState(4, 2, -1, AvatarDirection::Right, 0.4f, 0.4f));
    EXPECT_EQ(still->_startPosition, 2.0f);
    EXPECT_EQ(still->_endPosition, 2.0f);
}

TEST_F(MonsterTest, TheAttackWindowLiesBetweenTheRadiusAndTheRadiusMinusEightHundredthsInDouble) {
    const float radius = 0.3f;
    // The bound is about 0.22. It is formed in double because a float subtraction could round to a
    // neighbouring value and move the edge.
    const double lower = static_cast<double>(radius) - 0.08;
    // Casting to float may round the bound up. One float further down is certain to lie below the
    // double bound, whichever way the cast went.
    const float belowLower = std::nextafter(static_cast<float>(lower), 0.0f);
    struct Case {
        float distance;
        bool attack;
        bool backAway;
    };
    const Case cases[] = {
        {radius, false, false},                       // at the radius: walks on
        {std::nextafter(radius, 0.0f), true, false},  // just inside
        {0.25f, true, false},                         // between
        {belowLower, false, true},                    // just below the lower bound: backs away
        {0.05f, false, true},                         // close: backs away
        {1.0f, false, false},                         // far: chases
    };
    auto* target = scene.CreateObject("Target")->transform();
    for (const Case& c : cases) {
        auto* monster = Monster(MobState(5, 0, -1, AvatarDirection::Right, 1.5f, radius));
        monster->transform()->SetPosition({0, -0.5f, 0});
        // The target's y is 0.5 below the monster's, more than the whole radius of 0.3. The cases
        // that attack therefore also show that this height difference does not count as distance.
        target->SetPosition({c.distance, -1, 0});
        // The aggro belongs to another player and the window is still evaluated: every client
        // works out the stance, while sending is a separate matter.
        monster->SetAggroStatus(true, target, static_cast<int64_t>(OtherId));
        scene.Step(0.02f);
        EXPECT_EQ(monster->_attackNow, c.attack) << c.distance;
        // Chasing and backing away share the move type Aggro, so only the facing checked after the
        // next step tells them apart.
        EXPECT_EQ(monster->_monsterMoveType, c.attack ? Move::Standing : Move::Aggro) << c.distance;
        // The next decision heads away from the target while backing away.
        scene.Step(0.02f);
        // The target is always on the right, so facing Left means backing away. The facing during
        // an attack is not checked here.
        if (!c.attack) {
            EXPECT_EQ(monster->FacingDirection(), c.backAway ? AvatarDirection::Left : AvatarDirection::Right)
                << c.distance;
        }
        engine::Object::Destroy(monster->gameObject());
    }
}

TEST_F(MonsterTest, OnlyTheTargetsClientSendsOneAttackPerIntervalWithItsPositionAndFacing) {
    Connect();
    auto* own = OwnAvatar(1.25f);
    // The monster at 1.5 and the player at 1.25 are 0.25 apart, inside the window from about 0.22
    // to 0.3, so position never holds an attack back until the player is moved.
    auto* monster = Monster(MobState(42, 1.5f, -1, AvatarDirection::Right, 1.5f, 0.3f, 1.5f));
    // Another player's aggro: the loop runs but sends nothing.
    monster->SetAggroStatus(true, own->transform(), static_cast<int64_t>(OtherId));
    Run(2.0f);
    EXPECT_EQ(CountSent(Request::kMobAttack), 0);

    // The loop is in the pause after the other player's attack (the interval runs whoever sent).
    monster->SetAggroStatus(true, own->transform(), static_cast<int64_t>(OwnId));
    // This run covers 2.0 s to 3.2 s. With attacks due near 0, 1.5 and 3.0 s it takes in just one.
    Run(1.2f);
    std::vector<Request> sent;
    EXPECT_EQ(CountSent(Request::kMobAttack, &sent), 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mob_attack().env_mob_id(), 42u);
    // Positions go out in hundredths of a unit: 1.5 becomes 150, and a y of -0.5 less the padding
    // of 0.5 becomes -100.
    EXPECT_EQ(sent[0].mob_attack().mob_attack_x(), 150);
    EXPECT_EQ(sent[0].mob_attack().mob_attack_y(), -100) << "the ground padding taken off again";
    // The player at 1.25 is left of the monster at 1.5, so the facing sent follows the target and
    // not the spawn's Right.
    EXPECT_EQ(sent[0].mob_attack().mob_attack_facing(), ::LEFT);
    Run(1.5f);
    EXPECT_EQ(CountSent(Request::kMobAttack), 1) << "the next one after the 1.5 s interval";

    // Out of the window: only polling.
    own->transform()->SetPosition({4, -1, 0});
    Run(2.0f);
    // CountSent reports only what arrived since the previous call; the attacks counted above do
    // not show up again here.
    EXPECT_EQ(CountSent(Request::kMobAttack), 0);
}

TEST_F(MonsterTest, AnIntervalOfZeroBelowZeroOrNotANumberStillWaitsTheTenthOfASecond) {
    Connect();
    auto* own = OwnAvatar(1.25f);
    // NaN compares false with everything, so a guard written as interval < 0.1 would let it
    // through. The shortest wait has to hold for it as well.
    for (float interval : {0.0f, -2.0f, std::nanf("")}) {
        auto* monster = Monster(MobState(43, 1.5f, -1, AvatarDirection::Right, 1.5f, 0.3f, interval));
        monster->SetAggroStatus(true, own->transform(), static_cast<int64_t>(OwnId));
        Run(0.98f);
        const int sent = CountSent(Request::kMobAttack);
        // A tenth of a second allows at most ten attacks in 0.98 s, at 0, 0.1 and so on to 0.9.
        // The lower limit of 7 leaves room for waits that end only on the next step, while a loop
        // without any wait would go far past 10.
        EXPECT_GE(sent, 7) << interval;
        EXPECT_LE(sent, 10) << interval;
        engine::Object::Destroy(monster->gameObject());
        scene.Step(0.02f);
        // Takes away what was sent after the count, so the next interval starts from zero.
        CountSent(Request::kMobAttack);
    }
}

TEST_F(MonsterTest, DisablingStopsTheLoopAndANewBindRunsExactlyOne) {
    Connect();
    auto* own = OwnAvatar(1.25f);
    auto state = MobState(44, 1.5f, -1, AvatarDirection::Right, 1.5f, 0.3f, 1.5f);
    auto* monster = Monster(state);
    EXPECT_TRUE(monster->AttackLoopRunning());
    // Deactivating the object ends the loop for good. Only Bind starts one, so a monster that is
    // switched off and on again needs a new Bind before it attacks.
    monster->gameObject()->SetActive(false);
    EXPECT_FALSE(monster->AttackLoopRunning());
    monster->gameObject()->SetActive(true);
    EXPECT_FALSE(monster->AttackLoopRunning()) << "enabling again starts none";
    monster->Bind(state, nullptr);
    // The second Bind has to replace the loop of the first and not add another.
    monster->Bind(state, nullptr);
    monster->SetAggroStatus(true, own->transform(), static_cast<int64_t>(OwnId));
    // One second is shorter than the 1.5 s interval, so a single loop can send only once.
    Run(1.0f);
    EXPECT_EQ(CountSent(Request::kMobAttack), 1) << "two loops would send two";
}

// A monster with the hit-point bar of its template: the bar, the fill, the number and the floating numbers.
class MonsterHpTest : public CharacterScene {
protected:
    // The bar hangs under the group and holds the fill and the text, while the floating numbers
    // appear beside it under the group. Hiding the group thus hides everything, and hiding the bar
    // leaves the numbers alone. All fields are set before Bind because Bind already fills the bar.
    NPCMonsterController* Bound(int32_t maxHp, int32_t hp) {
        engine::GameObject* o = scene.CreateObject("Monster");
        o->AddComponent<NPCMonsterAnimationController>();
        auto* monster = o->AddComponent<NPCMonsterController>();
        engine::GameObject* group = scene.CreateObject("HpGroup", o->transform());
        monster->_hpGroupTransform = group->transform();
        engine::GameObject* bar = scene.CreateObject("HpBar", group->transform());
        monster->_hpRectTransform = bar->transform();
        monster->_imageHpFill =
            scene.CreateObject("Fill", bar->transform())->AddComponent<engine::ui::Image>();
        monster->_textHpView = scene.CreateObject("Hp", bar->transform())->AddComponent<engine::ui::Text>();
        monster->_hpTextTemplate = engine::Template(
            "Number", [](engine::GameObject& number) { number.AddComponent<engine::ui::Text>(); });
        monster->Bind(MobState(9, 2, -1, AvatarDirection::Right, 1.5f, 0.3f, 1.5f, maxHp, hp), nullptr);
        return monster;
    }
    // The floating numbers now under the group, as texts.
    std::vector<engine::GameObject*> Numbers(NPCMonsterController* monster) {
        std::vector<engine::GameObject*> found;
        for (int i = 0; i < monster->_hpGroupTransform->childCount(); ++i) {
            engine::GameObject* child = monster->_hpGroupTransform->GetChild(i)->gameObject();
            // Compares the start of the name only, which skips the bar. A number back in the pool
            // may still hang under the group, so it must also be active and spawned to count.
            // Results keep child order, which the tests rely on when they index them.
            if (child->Name().rfind("Number", 0) == 0 && child->activeSelf() &&
                engine::pool::IsSpawned(child))
                found.push_back(child);
        }
        return found;
    }
    static std::string TextOf(engine::GameObject* number) {
        return number->GetComponent<engine::ui::Text>()->text();
    }
};

TEST_F(MonsterHpTest, DropsShowTheirLossRisesShowNothingAndZeroShowsTheRestThenHidesTheGroup) {
    auto* monster = Bound(10, 10);
    EXPECT_TRUE(monster->_hpRectTransform->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(monster->_imageHpFill->fillAmount(), 1.0f);

    // Takes the new hit points, not the loss: from 10 to 6 the number reads 4 and the fill is 6 /
    // 10.
    monster->UpdateHPToMob(6);
    EXPECT_EQ(monster->_textHpView->text(), "6");
    EXPECT_FLOAT_EQ(monster->_imageHpFill->fillAmount(), 0.6f);
    EXPECT_EQ(monster->_imageHpFill->color(), (engine::Color{1, 0, 0, 1}));
    auto numbers = Numbers(monster);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(TextOf(numbers[0]), "4");
    Run(1.36f);
    EXPECT_TRUE(engine::pool::IsSpawned(numbers[0])) << "still out at 1.36 s";
    // Brings the total to 1.42 s, just past the 1.4 s at which the number returns to its pool.
    Run(0.06f);
    EXPECT_FALSE(engine::pool::IsSpawned(numbers[0])) << "back in the pool at 1.4 s";

    monster->UpdateHPToMob(8);
    EXPECT_TRUE(Numbers(monster).empty()) << "a rise shows no number";
    EXPECT_FLOAT_EQ(monster->_imageHpFill->fillAmount(), 0.8f);

    // From 8 to 0 the number shows the 8 that was left. The group must stay active for now,
    // because the number is its child and would vanish with it.
    monster->UpdateHPToMob(0);
    numbers = Numbers(monster);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(TextOf(numbers[0]), "8");
    EXPECT_TRUE(monster->_hpGroupTransform->gameObject()->activeSelf());
    // The group is gone within 0.9 s, sooner than the 1.4 s an ordinary loss stays out.
    Run(0.9f);
    EXPECT_FALSE(monster->_hpGroupTransform->gameObject()->activeSelf()) << "hidden once the number is done";
}

TEST_F(MonsterHpTest, AServerDropToTheLowestFigureShowsALossHeldAtTheRangesEnd) {
    auto* monster = Bound(10, 10);
    // The loss is 10 + 2147483648 = 2147483658, which does not fit in 32 bits. It is held at the
    // size of INT32_MIN, so the text ends in 8.
    monster->UpdateHPToMob(INT32_MIN);
    auto numbers = Numbers(monster);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(TextOf(numbers[0]), "2147483648");
    monster->UpdateHPToMob(0);
    numbers = Numbers(monster);
    // No time has passed, so the first number is still out and the new one follows it. The rest is
    // held at INT32_MAX, one less than the figure before.
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(TextOf(numbers[1]), "2147483647") << "the rest, from the lowest figure";
}

TEST_F(MonsterHpTest, AServerMaximumOfZeroOrLessGivesAnEmptyHiddenBar) {
    // Neither maximum can serve as a divisor: 7 / 0 has no value and 7 / -5 would give a negative
    // fill. The fill has to stay at 0, after later updates too.
    for (int32_t maxHp : {0, -5}) {
        auto* monster = Bound(maxHp, 7);
        EXPECT_FLOAT_EQ(monster->_imageHpFill->fillAmount(), 0.0f) << maxHp;
        EXPECT_FALSE(monster->_hpRectTransform->gameObject()->activeSelf()) << maxHp;
        monster->UpdateHPToMob(3);
        EXPECT_FLOAT_EQ(monster->_imageHpFill->fillAmount(), 0.0f) << maxHp;
    }
    // More hit points than the maximum fill the bar and no more.
    auto* over = Bound(10, 25);
    // 25 / 10 would be 2.5; the fill is held at 1.
    EXPECT_FLOAT_EQ(over->_imageHpFill->fillAmount(), 1.0f);
}

TEST_F(MonsterTest, TheHitFlashRisesInFourHundredthsHoldsAndIsGoneAtTwoTenths) {
    auto* monster = Monster(MobState(11));
    auto* sprite = monster->gameObject()->AddComponent<engine::SpriteRenderer>();
    // The flash writes to the renderers in this list, so the sprite is entered by hand.
    monster->_spriteRenderers = {sprite};
    monster->ShowPlayerHitMobEffect();
    auto blend = [&] { return sprite->material()->GetFloat("_HitEffectBlend"); };
    // The checks fall at 0.02, 0.06, 0.14 and 0.22 s in total: halfway up the rise, twice on the
    // plateau of 0.8 and once after the end.
    Run(0.02f);
    EXPECT_GT(blend(), 0.0f);
    EXPECT_LT(blend(), 0.8f);
    Run(0.04f);
    EXPECT_FLOAT_EQ(blend(), 0.8f);
    Run(0.08f);
    EXPECT_FLOAT_EQ(blend(), 0.8f) << "held at 0.14 s";
    Run(0.08f);
    EXPECT_FLOAT_EQ(blend(), 0.0f) << "gone at 0.22 s";
}

}  // namespace
}  // namespace charactertest
