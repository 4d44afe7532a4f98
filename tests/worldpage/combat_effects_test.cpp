// The fights' visuals in the shell scene: where monster shots start and which way they are pushed, the
// laser's unscaled lifetime, overlapping shakes, the critical hit's room messages (on the scripted server)
// and its timed sequence, the fireball tiers, the test-scene keys and the puff of smoke on a character.

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "characters/NPCMonsterSkilHelper.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/KeyboardInput.h"
#include "engine/ui/Text.h"
#include "net/SocketConnect.h"
#include "tests/support/ScriptedGameServer.h"
#include "tests/worldpage/WorldPageFixture.h"
#include "world/effects/CombatEffectController.h"

namespace worldpagetest {
namespace {

using std::chrono::milliseconds;

// Marks what a template made, so a test can find it among the scene's objects.
class MadeBy : public engine::Cloneable<MadeBy> {
public:
    // Names the template that made the object, such as "poison" or "shot3", so a test can check
    // which list entry was used.
    std::string what;
};

// Puts marked templates in place of the controller's own, so that each test can count and identify
// what an effect made.
class CombatEffectsTest : public WorldPageTest {
protected:
    void SetUp() override {
        WorldPageTest::SetUp();
        // A fixed seed makes draws from the engine's generator repeat from run to run.
        engine::Random::InitState(77);
        combat = world->CombatEffectControllerScript.Get();
        ASSERT_TRUE(combat) << "the shell scene hands its controller to the world controller";
        camera = scene.CreateObject("ShakenCamera");
        // Away from the origin, so a shake that reset the camera to zero would not pass for one
        // that restored it.
        camera->transform()->SetPosition({3, 4, -10});
        combat->CameraObject = camera;
        // The order is the lookup: the poison shot comes from entry 0 and the fire shot from entry
        // 1.
        combat->_mobSkill = {Made("poison"), Made("fire")};
        combat->_projectiles.clear();
        // The number in the mark is the list index, so "shot5" proves that entry 5 was used. The
        // tester's key "l" needs entry 6, hence seven.
        for (int i = 0; i < 7; ++i) combat->_projectiles.push_back(Made("shot" + std::to_string(i)));
        // Heals get no body, so physics cannot move them from the spot where they are checked.
        combat->_heals = {Made("heal0", false), Made("heal1", false), Made("heal2", false),
                          Made("heal3", false)};
        // Offset of the poison shot: from origin (1, 2) it gives x 1.3 or 0.7 and y 2.2.
        combat->_offSetPositionHornet = {0.3f, 0.2f};
        // Offset of the fire shot: from origin (1, 2) it gives x 1.5 or 0.5 and y 2.4.
        combat->_offSetBossEvilTree = {0.5f, 0.4f};
    }
    void TearDown() override {
        // The time scale is global. Resetting it here covers a laser test that a failed assertion
        // ends while time is slowed.
        engine::Time::SetTimeScale(1);
        WorldPageTest::TearDown();
    }

    // The function captures its label by value because the template outlives this call. Without
    // gravity a shot's velocity comes from its push alone, which keeps level flight exactly level.
    static engine::Template Made(std::string what, bool body = true) {
        return engine::Template(what, [what, body](engine::GameObject& root) {
            root.AddComponent<MadeBy>()->what = what;
            if (body) root.AddComponent<engine::Rigidbody2D>()->gravityScale = 0;
        });
    }
    // Returns a copy of the list, so Clear can destroy objects while walking through it.
    std::vector<MadeBy*> MadeAll() {
        std::vector<MadeBy*> made;
        for (auto* m : scene.FindObjectsOfType<MadeBy>()) made.push_back(m);
        return made;
    }
    void Clear() {
        // Destroyed at once and not at the end of the frame, so the next case does not count the
        // previous case's objects.
        for (auto* m : MadeAll()) engine::Object::DestroyImmediate(m->gameObject());
    }
    // The push a shot got, read from its velocity after one physics step (mass 1, no drag).
    static engine::Vector2 Push(MadeBy* shot) {
        // A force acting for one step on mass 1 leaves velocity force times step. With a step of
        // 0.02 s, 300 becomes 6, and 6 / 0.02 gives 300 back. The caller must have run a physics
        // step first.
        const engine::Vector2 v = shot->GetComponent<engine::Rigidbody2D>()->velocity();
        const float step = engine::Time::fixedDeltaTime();
        return {v.x / step, v.y / step};
    }

    // The port has to be set before connecting. The client connects first and the scripted server
    // then accepts the waiting connection.
    void Connect() {
        auto* socket = scene.FindObjectOfType<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
    }
    // The next effect text sent, passing over other requests.
    std::optional<Request> NextDebugger(milliseconds wait) {
        // Measured on the real clock, because the server is a real socket. Scene time stands still
        // here, so no timed effect advances while waiting.
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < deadline) {
            // Short waits keep the deadline check frequent. A request of another kind is dropped,
            // so a later call cannot find it.
            auto request = server.NextRequest(milliseconds(10));
            if (request && request->payload_case() == Request::kDebugger) return request;
        }
        // An empty result means that no effect text came in time, which tests also use to show
        // that a message is not due yet.
        return std::nullopt;
    }

    testsupport::ScriptedGameServer server;
    CombatEffectController* combat = nullptr;
    engine::GameObject* camera = nullptr;
};

// With isLeft set, the x offset is added, yet the shot turns by 180 degrees and is pushed towards
// negative x. For poison that is 1 + 0.3 = 1.3, against 1 - 0.3 = 0.7 for the other side.
TEST_F(CombatEffectsTest, AMonsterShotStartsOnItsSideAndFliesLevelTowardsTheTarget) {
    struct Case {
        bool poison, isLeft;
        float x, y;  // spawn point from the monster's origin (1, 2, 0.5)
        float facing;
    };
    const Case cases[] = {
        {true, true, 1.3f, 2.2f, 180},
        {true, false, 0.7f, 2.2f, 0},
        {false, true, 1.5f, 2.4f, 180},
        {false, false, 0.5f, 2.4f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.poison ? "poison" : "fire") + (c.isLeft ? " left" : " right"));
        // Removes the previous case's shot, since each case expects exactly one.
        Clear();
        if (c.poison)
            combat->ShowPosionMobToAvatar({1, 2, 0.5f}, c.isLeft);
        else
            combat->ShowRedFireMobToAvatar({1, 2, 0.5f}, c.isLeft);
        auto made = MadeAll();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->what, c.poison ? "poison" : "fire");
        const engine::Vector3 at = made[0]->transform()->position();
        EXPECT_NEAR(at.x, c.x, 1e-4f);
        EXPECT_NEAR(at.y, c.y, 1e-4f);
        EXPECT_NEAR(at.z, 0.5f, 1e-4f);
        // Adding 360 before the remainder makes -180 and 180 compare equal: both end at 180.
        EXPECT_NEAR(std::fmod(made[0]->transform()->rotationZ() + 360, 360), c.facing, 1e-3f);
        // The push shows as velocity once physics has run, so exactly one fixed step is made
        // before reading it.
        scene.Step(engine::Time::fixedDeltaTime());
        const engine::Vector2 push = Push(made[0]);
        // The tolerance is a whole unit because dividing by a small step enlarges rounding errors.
        EXPECT_NEAR(push.x, c.isLeft ? -300 : 300, 1);
        EXPECT_NEAR(push.y, 0, 1e-3f);
    }
}

TEST_F(CombatEffectsTest, TheLaserGoesAfterFiveRealSecondsWithOrWithoutItsBeam) {
    auto* src = scene.CreateObject("Src")->transform();
    auto* dir = scene.CreateObject("Dir")->transform();
    // The second round uses a template without the beam helper, so the lifetime must not depend on
    // that component.
    for (bool beam : {true, false}) {
        SCOPED_TRACE(beam ? "with beam" : "without beam");
        combat->_laser = {engine::Template("Laser", [beam](engine::GameObject& root) {
            root.AddComponent<MadeBy>()->what = "laser";
            if (beam) root.AddComponent<Characters::NPCMonsterSkilHelper>();
        })};
        combat->PlaySkillLaser(src, dir);
        auto made = MadeAll();
        ASSERT_EQ(made.size(), 1u);
        // A Ref turns false once its object is destroyed, so it can still be asked after the laser
        // is gone; a raw pointer could not.
        const engine::Ref<engine::GameObject> laser(made[0]->gameObject());
        if (auto* helper = laser->GetComponent<Characters::NPCMonsterSkilHelper>()) {
            EXPECT_EQ(helper->beamScrPosition.Get(), src);
            EXPECT_EQ(helper->beamDirPosition.Get(), dir);
            EXPECT_TRUE(helper->isShooting) << "the beam was started";
        }
        // Slowed game time does not keep the beam.
        engine::Time::SetTimeScale(0.1f);
        Run(4.9f);
        EXPECT_TRUE(laser);
        // Now 5.1 s of real time but only about 0.51 s of slowed time have passed, so a timer on
        // game time would still keep the laser.
        Run(0.2f);
        EXPECT_FALSE(laser);
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(CombatEffectsTest, OverlappingShakesEndWhereTheLastOneStarted) {
    combat->SkakingScreen();
    Run(0.3f);
    const engine::Vector3 shaken = camera->transform()->position();
    EXPECT_NE(shaken, (engine::Vector3{3, 4, -10})) << "the camera moves while shaking";
    // Starts at 0.3 s, while the first shake holds the camera off its place. Each shake restores
    // the position it found, so the first puts back (3, 4, -10) and the second, ending later, puts
    // back the shaken spot.
    combat->SkakingScreen();
    Run(0.8f);
    // The first shake has ended and put it back; the second still runs.
    Run(0.6f);
    // By now 1.7 s have passed since the first start and 1.4 s since the second, so both are over.
    EXPECT_EQ(camera->transform()->position(), shaken) << "the later shake remembered the shaken spot";

    // The half shake ends at half a second.
    camera->transform()->SetPosition({0, 0, -10});
    // Started directly as a routine; the checks fall at 0.3 s, while it runs, and at 0.6 s, after
    // its end.
    combat->StartRoutine(combat->ShakingHalfSeconds());
    Run(0.3f);
    EXPECT_NE(camera->transform()->position(), (engine::Vector3{0, 0, -10}));
    Run(0.3f);
    EXPECT_EQ(camera->transform()->position(), (engine::Vector3{0, 0, -10}));
}

// The checks follow one timeline from the hit: 0.25, 0.4, 0.55, 0.65, 1.0, 1.4, 1.7, 1.9, 3.05 and
// 4.05 s. Changing one Run shifts every later check.
TEST_F(CombatEffectsTest, ACriticalHitTellsTheRoomAndPlaysItsSequence) {
    // Must come before the hit, whose first message is sent straight away.
    Connect();
    auto* overlay = scene.CreateObject("Dark", effects->transform());
    effects->_darkOverlay = overlay;
    // Starts off, so finding it active later shows that the sequence turned it on.
    overlay->SetActive(false);
    auto* src = scene.CreateObject("Boss")->transform();
    src->SetPosition({2, 1, 0});
    const engine::Template crit("Crit", [](engine::GameObject& root) {
        root.AddComponent<MadeBy>()->what = "crit";
        root.AddComponent<engine::SpriteRenderer>();
    });
    // Entry 2 is the one the critical hit uses; at() throws if the shell's list is shorter than
    // three.
    world->ParticleSystemObjectTemplates.at(2) = crit;

    combat->PlayCritEffect(src);
    // Read before any frame is stepped, so the message has to come from the call itself and not
    // from a later part of the sequence.
    auto hit = NextDebugger(milliseconds(2000));
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->debugger().broadcast());
    EXPECT_EQ(nlohmann::json::parse(hit->debugger().data()), (nlohmann::json{{"TypeResponse", "HitByBoss"}}));

    auto made = MadeAll();
    ASSERT_EQ(made.size(), 1u);
    engine::GameObject* effect = made[0]->gameObject();
    // The effect comes from the pool, which is why its end is checked through the idle count and
    // not through destruction.
    EXPECT_TRUE(engine::pool::IsSpawned(effect));
    auto* sprite = effect->GetComponent<engine::SpriteRenderer>();
    // Kept from the start so the height at 1.0 s can be compared with it.
    const engine::Vector3 start = src->position() + combat->_srcOffset;
    EXPECT_FLOAT_EQ(sprite->color().a, 0);

    Run(0.25f);
    EXPECT_NEAR(sprite->color().a, 0, 0.05f) << "shaking, still unseen";
    Run(0.15f);
    // At 0.4 s the fade-in is under way, so the bounds are wide and exclude just the two ends.
    EXPECT_GT(sprite->color().a, 0.2f);
    EXPECT_LT(sprite->color().a, 0.9f);
    // Camera position before the short shake, the reference for the check at 0.65 s.
    const engine::Vector3 calm = camera->transform()->position();
    Run(0.15f);
    EXPECT_FLOAT_EQ(sprite->color().a, 1);
    EXPECT_TRUE(overlay->activeSelf()) << "the blink starts with the short shake";
    Run(0.1f);
    EXPECT_NE(camera->transform()->position(), calm);
    Run(0.35f);  // 1.0 s: the move starts
    EXPECT_NEAR(effect->transform()->position().y, start.y, 0.15f);
    Run(0.4f);  // 1.4 s: moved
    EXPECT_NEAR(effect->transform()->localPosition().y, (src->position() + combat->_destOffset).y, 1e-3f);
    Run(0.3f);  // 1.7 s: fading out
    EXPECT_LT(sprite->color().a, 1);
    EXPECT_TRUE(effect->activeSelf());
    Run(0.2f);  // 1.9 s
    EXPECT_FALSE(effect->activeSelf());
    // Switching the effect off and returning it to the pool are separate steps: at 1.9 s it is
    // hidden but not yet idle.
    EXPECT_EQ(engine::pool::IdleCount(crit), 0);
    Run(1.15f);  // 3.05 s
    EXPECT_EQ(engine::pool::IdleCount(crit), 1) << "back in the pool at 3 s";

    EXPECT_FALSE(NextDebugger(milliseconds(50))) << "the recovery waits 4 s";
    // Brings the timeline from 3.05 to 4.05 s, just past the four seconds.
    Run(1.0f);
    auto end = NextDebugger(milliseconds(2000));
    ASSERT_TRUE(end);
    EXPECT_TRUE(end->debugger().broadcast());
    EXPECT_EQ(nlohmann::json::parse(end->debugger().data()),
              (nlohmann::json{{"TypeResponse", "EndHitByBoss"}}));
}

TEST_F(CombatEffectsTest, FireballTiersFireTheirShotsAtFixedOffsets) {
    struct Shot {
        std::string what;
        float x;
    };
    // Middle and spread of a volley: the three shots stand at 0.8, 1.0 and 0.6.
    const float d = 0.8f, s = 0.2f;
    struct Case {
        int level;
        std::vector<Shot> shots;
    };
    // Level 2 fires the volley of three three times, the others once. Level 10 takes a different
    // shot for the middle and keeps level 8's at the sides. Levels 0 and 11 fire nothing.
    const Case cases[] = {
        {2,
         {{"shot0", d},
          {"shot0", d + s},
          {"shot0", d - s},
          {"shot0", d},
          {"shot0", d + s},
          {"shot0", d - s},
          {"shot0", d},
          {"shot0", d + s},
          {"shot0", d - s}}},
        {5, {{"shot1", d}, {"shot1", d + s}, {"shot1", d - s}}},
        {8, {{"shot2", d}, {"shot2", d + s}, {"shot2", d - s}}},
        {10, {{"shot5", d}, {"shot2", d + s}, {"shot2", d - s}}},
        {0, {}},
        {11, {}},
    };
    // With no own avatar and the controller at the origin, the expected x values are the bare
    // offsets.
    world->UserCharacterController = nullptr;
    combat->transform()->SetPosition({0, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Clear();
        combat->SkillFireball(c.level);
        // Shots made so far, in order: the first tier's later ones come every 0.15 s.
        std::vector<Shot> seen;
        // Renaming an object to "seen" marks it as counted, so a shot that stays in the scene for
        // many frames is recorded once, with its x from when it was first found.
        auto collect = [&] {
            for (auto* m : MadeAll()) {
                if (m->gameObject()->Name() == "seen") continue;
                seen.push_back({m->what, m->transform()->position().x});
                EXPECT_GT(m->transform()->position().y, 2.5f) << "dropped from the sky";
                m->gameObject()->SetName("seen");
            }
        };
        collect();
        // Thirty frames make 1.5 s. Even eight further shots at 0.15 s apart need just 1.2 s, so
        // late or surplus shots would be caught too.
        for (int i = 0; i < 30; ++i) {
            Step(1, 0.05f);
            collect();
        }
        // Must stop the test on a mismatch, since the loop below indexes both lists.
        ASSERT_EQ(seen.size(), c.shots.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].what, c.shots[i].what) << i;
            EXPECT_NEAR(seen[i].x, c.shots[i].x, 1e-4f) << i;
        }
    }
}

TEST_F(CombatEffectsTest, TheTesterKeysWorkOnlyInTheTestScene) {
    auto* mode = scene.CreateObject("Mode")->AddComponent<engine::ui::Text>();
    combat->_textEffectMode = mode;
    // The height of 3 differs from the expected base height of 0, so results show that the base
    // point takes x from the controller but not y.
    combat->transform()->SetPosition({5, 3, 0});
    engine::ui::KeyboardInput::PushText("cd");
    Step(2);
    EXPECT_TRUE(MadeAll().empty()) << "outside the test scene the keys do nothing";
    EXPECT_FALSE(combat->_isAvatarEffect);

    // A fresh controller that starts in the test scene listens to the keys.
    auto* tester = scene.CreateObject("Tester")->AddComponent<CombatEffectController>();
    // Set before the first step, because the controller decides at its start whether it listens to
    // keys.
    tester->_isTestScene = true;
    tester->_textEffectMode = mode;
    tester->_mobSkill = combat->_mobSkill;
    tester->_offSetPositionHornet = combat->_offSetPositionHornet;
    tester->_projectiles = combat->_projectiles;
    tester->_heals = combat->_heals;
    tester->transform()->SetPosition({5, 3, 0});
    // Lets the new controller start before any key is pushed.
    Step(1);

    struct Case {
        const char* keys;
        const char* made;  // what one key press makes, or ""
        float x, y;        // where, from the base point (5, 0, 0)
    };
    // The order matters because "c" switches the origin of the shots: the first "c" makes "d" fire
    // from the avatar, the last one switches back to the sky. "q" adds the hornet offset, 5 + 0.3
    // = 5.3, and "W" subtracts it, 4.7.
    const Case cases[] = {
        {"q", "poison", 5.3f, 0.2f},
        {"W", "poison", 4.7f, 0.2f},
        {"e", "heal0", 5, 0},
        {"y", "heal3", 5, 0},
        {"l", "shot6", -1, 4},  // x drawn in [5.7, 6.2]
        {"c", "", 0, 0},
        {"d", "shot0", 5, 1.2f},  // fired from the avatar now
        {"c", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Clear();
        engine::ui::KeyboardInput::PushText(c.keys);
        Step(1);
        auto made = MadeAll();
        // Keys with an empty name change the mode without making an object, so there is nothing
        // further to compare.
        if (!*c.made) {
            EXPECT_TRUE(made.empty());
            continue;
        }
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->what, c.made);
        const engine::Vector3 at = made[0]->transform()->position();
        // A negative x marks the row whose x is drawn at random and is therefore checked against a
        // range.
        if (c.x < 0) {
            EXPECT_GE(at.x, 5.7f - 1e-4f);
            EXPECT_LE(at.x, 6.2f + 1e-4f);
        } else {
            EXPECT_NEAR(at.x, c.x, 1e-4f);
        }
        EXPECT_NEAR(at.y, c.y, 1e-4f);
    }
    // Two presses of "c" cancel out, and the label shows the mode after the second.
    EXPECT_FALSE(tester->_isAvatarEffect);
    EXPECT_EQ(mode->text(), "Drop From : Sky ");
    Run(2.1f);
    EXPECT_EQ(mode->text(), "") << "labels clear after 2 s";
}

TEST_F(CombatEffectsTest, ThePuffShowsOnTheCharacterForOneAndAHalfSeconds) {
    // Packed under the same path that serves as the key in the loaded bundles below.
    testsupport::BundleFolder folder(temp.Path() / "effect/plus");
    folder.Png("puff.png", 8, 8, {255, 255, 255, 255})
        .Json(
            "PoofSmokeEffect.template.json",
            {{"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", {{"asset", "puff"}}}}}}}}});
    const auto packed = folder.Pack("effect/plus", temp.Path() / "Plus.bundle");
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(engine::ContentBundle::ReadArchiveFile(packed.archive, bytes));
    std::string error;
    auto bundle = engine::ContentBundle::Open(std::move(bytes), &error);
    ASSERT_TRUE(bundle) << error;
    ContentBundleManager::m_LoadedContentBundles["effect/plus"] = {bundle, {}};

    auto* character = scene.CreateObject("Boat rider")->transform();
    character->SetPosition({4, -1, 0});
    EffectController::Instance()->ShowPoofSmokeEffectOnAvatar(character);
    // Erased before the first assertion on the result, so a failure there cannot leave the bundle
    // in the static map. The puff is already made and stays.
    ContentBundleManager::m_LoadedContentBundles.erase("effect/plus");
    ASSERT_EQ(character->childCount(), 1);
    engine::GameObject* puff = character->GetChild(0)->gameObject();
    EXPECT_TRUE(puff->GetComponent<engine::SpriteRenderer>());
    EXPECT_NEAR(puff->transform()->position().x, 4, 1e-4f);
    // The puff sits 0.07 above the character's own position.
    EXPECT_NEAR(puff->transform()->position().y, -1 + 0.07f, 1e-4f);
    Run(1.45f);
    // The checks at 1.45 and 1.55 s bracket the end. The pool is asked because a returned object
    // is kept for reuse, not destroyed.
    EXPECT_TRUE(engine::pool::IsSpawned(puff));
    Run(0.1f);
    EXPECT_FALSE(engine::pool::IsSpawned(puff));
}

}  // namespace
}  // namespace worldpagetest
