// A monster's clip events: the hit moment on the attacked player, the ranged shots, the beam and the
// boss's slam, which only the slammed player's client relays through the scripted game server.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "characters/NPCMonsterSkilHelper.h"
#include "characters/OtherCharacterController.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/AnimatorController.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "tests/characters/MonsterFixture.h"
#include "world/effects/CombatEffectController.h"

namespace charactertest {
namespace {

using Domain::Enums::AvatarDirection;

// Tests call the clip-event methods directly on the monster from Animation(), so no clip needs to
// play; only the last test of this suite goes through an animator.
class MonsterAnimationTest : public CharacterScene {
protected:
    // Wires by hand the two fields the ranged attacks read: the skill flag and the point shots
    // start from. The muzzle is a child of the monster, so moving the monster moves it too. Id 21
    // matches the one in Attack().
    NPCMonsterAnimationController* Animation(float x = 2) {
        auto* monster = Monster(MobState(21, x));
        monster->transform()->SetPosition({x, -0.5f, 0});
        auto* animation = monster->NPCMonsterAnimationController();
        animation->_haveSkill = true;
        animation->_skillSrcPosition = scene.CreateObject("Muzzle", monster->transform())->transform();
        return animation;
    }
    // The room's combat effects, reached as the monsters reach them: through the world controller.
    CombatEffectController* Effects() {
        auto* effects = scene.CreateObject("CombatEffects")->AddComponent<CombatEffectController>();
        world->CombatEffectControllerScript = effects;
        return effects;
    }
    // The last argument is the target's hit points after the hit, not the damage: with 50 before
    // and 30 here, the profile ends at 30, not at 20.
    static MobAttackModel Attack(uint64_t target, int32_t hp = 30) {
        return MobAttackModel(21, target, ::Direction::LEFT, -1, -1, hp);
    }
};

TEST_F(MonsterAnimationTest, TheHitMomentWritesOnlyTheAttackedPlayersHitPoints) {
    auto* own = OwnAvatar(1);
    auto* animation = Animation();
    // A player who is not in the room: nothing changes.
    animation->SetAttackUserId(Attack(OtherId, 12));
    animation->ShowAnimationByTiming();
    // Still the starting 50, so the 12 meant for the absent player was dropped and did not fall
    // through to the own profile.
    EXPECT_EQ(world->CurrentUserProfile->CombatDataModel->CurrentHp, 50);
    EXPECT_EQ(own->CharacterBubbleController->_textHpView->text(), "") << "no hit points shown yet";

    // The hit now has to reach three places: the profile's combat data, the bubble's value and the
    // bubble's text.
    animation->SetAttackUserId(Attack(OwnId, 30));
    animation->ShowAnimationByTiming();
    EXPECT_EQ(world->CurrentUserProfile->CombatDataModel->CurrentHp, 30);
    EXPECT_EQ(own->CharacterBubbleController->CurrentHp(), 30);
    EXPECT_EQ(own->CharacterBubbleController->_textHpView->text(), "30");

    // Another player in the room, with a profile.
    auto* other = scene.CreateObject("Other")->AddComponent<OtherCharacterController>();
    other->CharacterBubbleController = CharacterBubbleController::BuildHeadTop(*other->gameObject());
    // Both maps need an entry under the same id, since the controller leads to the bubble and the
    // profile to the combat data, and the hit writes to both.
    world->OtherCharactersController[OtherId] = other;
    world->OtherCharactersUserProfile[OtherId] = Profile(OtherId, 40);
    animation->SetAttackUserId(Attack(OtherId, 12));
    animation->ShowAnimationByTiming();
    EXPECT_EQ(world->OtherCharactersUserProfile[OtherId]->CombatDataModel->CurrentHp, 12);
    EXPECT_EQ(other->CharacterBubbleController->_textHpView->text(), "12");
    // The own value stays at the 30 of the earlier hit while the other player drops to 12.
    EXPECT_EQ(world->CurrentUserProfile->CombatDataModel->CurrentHp, 30);
}

TEST_F(MonsterAnimationTest, FireAndPoisonGoLeftExactlyWhenTheTargetIsLeftAndNotAtAllWithoutASkill) {
    auto* effects = Effects();
    // Empty templates are enough here, because the test looks only at a shot's name and position.
    effects->_mobSkill = {engine::Template("Poison", [](engine::GameObject&) {}),
                          engine::Template("Fire", [](engine::GameObject&) {})};
    // A shot to the left starts this far right of the skill's point, one to the right this far left.
    effects->_offSetPositionHornet = {0.5f, 0};
    effects->_offSetBossEvilTree = {0.5f, 0};
    auto* own = OwnAvatar(0);
    struct Case {
        float targetX;
        bool poison;
        bool skill;
        // Only the sign is used. A negative value stands for a shot to the left, which must start
        // 0.5 right of the muzzle, and a positive one for a shot to the right, starting 0.5 left
        // of it.
        float expectedScaleX;  // 0: nothing spawned
    };
    // The monster stands at x 2, so a target at 1 is left and one at 3 is right. A target at
    // exactly 2 is not left and gets the shot to the right. The last case repeats the first
    // without the skill and expects no shot.
    const Case cases[] = {{1, false, true, -1}, {3, false, true, 1}, {1, true, true, -1},
                          {3, true, true, 1},   {2, false, true, 1}, {1, false, false, 0}};
    for (const Case& c : cases) {
        auto* animation = Animation(2);
        animation->_haveSkill = c.skill;
        own->transform()->SetPosition({c.targetX, -1, 0});
        animation->SetAttackUserId(Attack(OwnId));
        if (c.poison)
            animation->ShowAnimationPosionAttackToPlayer();
        else
            animation->ShowAnimationRedFireAttackToPlayer();
        // Lookup is by name, so a shot left over from an earlier case would be found in place of
        // the new one. That is why each shot is destroyed immediately below; the last case could
        // not see its nullptr otherwise.
        engine::GameObject* shot = scene.Find(c.poison ? "Poison" : "Fire");
        if (c.expectedScaleX == 0) {
            EXPECT_EQ(shot, nullptr) << c.targetX;
        } else {
            ASSERT_NE(shot, nullptr) << c.targetX;
            const float from = animation->_skillSrcPosition->position().x;
            // Measured from the muzzle's world position rather than from the monster, because the
            // offset is applied to the skill's point.
            EXPECT_NEAR(shot->transform()->position().x - from, c.expectedScaleX < 0 ? 0.5f : -0.5f, 1e-4f)
                << c.targetX << " " << c.poison;
            engine::Object::DestroyImmediate(shot);
        }
        engine::Object::DestroyImmediate(animation->gameObject());
    }
}

TEST_F(MonsterAnimationTest, TheBeamEndsAboveTheTargetRepeatsEveryThreeUnitsAndGoesWithItsTarget) {
    auto* effects = Effects();
    auto piece = [](const char* name) { return engine::Template(name, [](engine::GameObject&) {}); };
    // The laser carries the beam component, which in turn holds templates for its start, end and
    // line. The line template must bring a LineRenderer, because the beam's line is read through
    // it below.
    effects->_laser = {engine::Template("Laser", [piece](engine::GameObject& laser) {
        auto* beam = laser.AddComponent<Characters::NPCMonsterSkilHelper>();
        beam->beamStartTemplate = piece("BeamStart");
        beam->beamEndTemplate = piece("BeamEnd");
        beam->beamLineTemplate = engine::Template(
            "BeamLine", [](engine::GameObject& line) { line.AddComponent<engine::LineRenderer>(); });
    })};
    auto* own = OwnAvatar(5);
    own->transform()->SetPosition({3, 4, 0});
    auto* animation = Animation(0);
    // Monster and muzzle go to the origin, so the beam's length follows from the target's position
    // alone.
    animation->transform()->SetPosition({0, 0, 0});
    animation->_skillSrcPosition->SetLocalPosition({0, 0, 0});
    animation->SetAttackUserId(Attack(OwnId));
    animation->ShowAnimationAttackToPlayer();
    engine::GameObject* laser = scene.Find("Laser");
    ASSERT_NE(laser, nullptr);
    auto* beam = laser->GetComponent<Characters::NPCMonsterSkilHelper>();
    // One step has to pass before the beam has a line to inspect.
    scene.Step(0.02f);
    ASSERT_TRUE(beam->line);
    // The target stands at y 4 and the beam ends 0.2 above that, straight over its x of 3.
    EXPECT_FLOAT_EQ(beam->line->GetPosition(1).y, 4.2f);
    EXPECT_FLOAT_EQ(beam->line->GetPosition(1).x, 3.0f);
    // The line's start is drawn at z 10 although the muzzle itself is at z 0.
    EXPECT_FLOAT_EQ(beam->line->GetPosition(0).z, 10.0f);
    // The length counts x and y only: the root of 9 + 17.64 is about 5.16, so the texture repeats
    // about 1.72 times at one repeat per three units.
    const float length = std::sqrt(3.0f * 3.0f + 4.2f * 4.2f);
    EXPECT_NEAR(beam->line->material()->GetTextureScale(engine::properties::kMainTex).x, length / 3, 1e-5);
    EXPECT_LT(beam->line->material()->GetTextureOffset(engine::properties::kMainTex).x, 0) << "scrolls";

    // The target leaves: the pieces go at once.
    engine::Object::DestroyImmediate(own->gameObject());
    scene.Step(0.02f);
    scene.Step(0.02f);
    // The start piece is checked through the beam's own handle, which turns false once its object
    // is destroyed, and the line by name in the scene.
    EXPECT_FALSE(beam->beamStart);
    EXPECT_EQ(scene.Find("BeamLine"), nullptr);
}

// One client per test process: the scene singletons are process-wide and the scripted server takes one.
class BossSlamTest : public MonsterAnimationTest {
protected:
    void SetUp() override {
        MonsterAnimationTest::SetUp();
        Connect();
    }
    // Counts a request only if its text matches exactly, as in {"TypeResponse":"HitByBoss"}, and
    // it is marked for broadcast. A changed spelling or a relay sent without broadcast therefore
    // counts as none.
    int Relays(const std::string& type) {
        std::vector<Request> seen;
        CountSent(Request::kDebugger, &seen);
        int n = 0;
        for (const auto& r : seen)
            n += r.debugger().data() == R"({"TypeResponse":")" + type + R"("})" && r.debugger().broadcast();
        return n;
    }
};

TEST_F(BossSlamTest, TheSlammedPlayersClientRelaysOnePairEvenWhenTheAggroMovedOn) {
    OwnAvatar(1);
    auto* animation = Animation();
    auto* boss = animation->gameObject()->GetComponent<NPCMonsterController>();
    boss->SetAggroStatus(true, nullptr, static_cast<int64_t>(OwnId));
    // The attack's target is stored here, before the aggro moves on. ShakingTheScreen must decide
    // by this stored id and not by whom the boss is chasing when the clip event fires.
    animation->SetAttackUserId(Attack(OwnId));
    // The aggro goes to another player between the attack and the clip's event.
    boss->SetAggroStatus(true, nullptr, static_cast<int64_t>(OtherId));
    animation->ShakingTheScreen();
    EXPECT_EQ(Relays("HitByBoss"), 1);
    // Stops 0.1 s short of the 4 s mark, to show that the closing relay is not early.
    Run(3.9f);
    EXPECT_EQ(Relays("EndHitByBoss"), 0);
    // The boss goes while the closing relay is still pending. The run then reaches 4.1 s, so the
    // wait must not depend on the boss's object staying alive.
    engine::Object::Destroy(animation->gameObject());
    Run(0.2f);
    EXPECT_EQ(Relays("EndHitByBoss"), 1) << "4 s later, the boss gone or not";
}

TEST_F(BossSlamTest, AnotherPlayersSlamIsNotRelayedHereEvenWhenTheAggroIsOwn) {
    OwnAvatar(1);
    auto* animation = Animation();
    auto* boss = animation->gameObject()->GetComponent<NPCMonsterController>();
    // The mirror image of the test above: the attack names the other player and the aggro then
    // turns to the own one, so deciding by aggro would relay wrongly.
    boss->SetAggroStatus(true, nullptr, static_cast<int64_t>(OtherId));
    animation->SetAttackUserId(Attack(OtherId));
    boss->SetAggroStatus(true, nullptr, static_cast<int64_t>(OwnId));
    animation->ShakingTheScreen();
    // Runs past the 4 s mark, so a late closing relay would have had time to go out.
    Run(4.2f);
    EXPECT_EQ(Relays("HitByBoss") + Relays("EndHitByBoss"), 0);
}

TEST_F(MonsterAnimationTest, TheMonstersClipsReachItsMethodsByName) {
    auto* animation = Animation();
    animation->_hpBar = scene.CreateObject("HpBar", animation->transform());
    auto* animator = animation->gameObject()->AddComponent<engine::Animator>();
    // The events name their functions as text, so renaming HideHPBar or ShowHPBar in the class
    // alone would cut the clips off from them. Hide, the first state, starts without a Play call.
    animator->SetController(engine::AnimatorController::FromJson(R"({"name": "Bar", "clips": [
        {"name": "Hide", "length": 0.2, "events": [{"time": 0.05, "function": "HideHPBar"}]},
        {"name": "Show", "length": 0.2, "events": [{"time": 0.05, "function": "ShowHPBar"}]}],
        "layers": [{"name": "Base Layer", "states": [{"name": "Hide", "clip": "Hide"},
                                                      {"name": "Show", "clip": "Show"}]}]})",
                                                                 [](std::string_view) { return nullptr; }));
    // 0.1 s passes the event at 0.05 s but stays inside the 0.2 s clip, so the event fires once.
    Run(0.1f);
    EXPECT_FALSE(animation->IsShowingHp());
    EXPECT_FALSE(animation->_hpBar->activeSelf());
    animator->Play("Show");
    Run(0.1f);
    EXPECT_TRUE(animation->IsShowingHp());
    EXPECT_TRUE(animation->_hpBar->activeSelf());
}

}  // namespace
}  // namespace charactertest
