// Combat states with their respawn and hit-point rules, attacks, combat updates and quest logs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Scene.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/QuestJobFactory.h"
#include "tests/foundation/CultureScope.h"
#include "tests/net/WireRecords.h"
#include "world/GameController.h"

using Domain::Enums::AvatarDirection;
using Networks::Factory::ConversionError;
using Networks::Factory::QuestJobFactory;

namespace {

// The effect is the only input that varies; the other arguments are fixed. The same helper
// therefore serves as a hit-point level or a respawn level, depending on the constructor slot it
// is passed to.
std::shared_ptr<Domain::Environment::CraftingLevelData> Level(double effect) {
    return std::make_shared<Domain::Environment::CraftingLevelData>(1, 1, effect, 0, 0, "", "", nullptr,
                                                                    false, 5);
}

// For the tests that read the world clock. The scene is declared first, so it is built before the
// culture scope and destroyed after it. The scope also supplies StopClockAt, which pins the clock
// the countdown reads.
struct CombatTest : ::testing::Test {
    engine::Scene scene;
    testing_support::CultureScope culture{"en_US"};
};

}  // namespace

TEST(CombatDataModelTest, DeathTimeIsKeptInWholeSeconds) {
    struct Case {
        int64_t milliseconds;
        int64_t seconds;
        bool dead;
    };
    // Milliseconds are divided with truncation toward zero: 12999 gives 12, and -1999 gives -1
    // where rounding down would give -2. Being dead is judged on the whole seconds, so a death
    // time of 999 ms counts as alive, while any nonzero second, even a negative one, counts as
    // dead.
    for (const Case& c : {Case{12999, 12, true}, Case{999, 0, false}, Case{10, 0, false}, Case{0, 0, false},
                          Case{-1999, -1, true}}) {
        const CombatDataModel model(10, c.milliseconds, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(model.DeadTime, c.seconds) << c.milliseconds;
        EXPECT_EQ(model.IsDead(), c.dead) << c.milliseconds;
        EXPECT_EQ(model.CurrentHp, 10);
    }
}

TEST(CombatDataModelTest, MaximumHitPointsAndRespawnTimeComeFromTheirLevels) {
    struct Case {
        double effect;
        int32_t totalHp;
        int64_t respawn;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Fractions are cut toward zero, so 120.9 gives 120 and -3.7 gives -3, and NaN becomes 0. The
    // two results clamp to different widths: 1e12 is too large for the 32-bit hit points and
    // becomes their maximum, yet fits the 64-bit respawn time whole. The clamp has to come before
    // the cast, because converting an out-of-range double to an integer is undefined in C++.
    for (const Case& c : {Case{120.9, 120, 120}, Case{0, 0, 0}, Case{-3.7, -3, -3}, Case{std::nan(""), 0, 0},
                          Case{inf, std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::max()},
                          Case{1e12, std::numeric_limits<int32_t>::max(), 1000000000000}}) {
        // The fifth argument is the hit-point level and the sixth the revive level; both get the
        // same effect so that one table covers both accessors.
        const CombatDataModel model(1, 0, nullptr, nullptr, Level(c.effect), Level(c.effect), nullptr);
        EXPECT_EQ(model.TotalHp(), c.totalHp) << c.effect;
        EXPECT_EQ(model.TimeRespawn(), c.respawn) << c.effect;
    }
    // Levels are optional: with null pointers both accessors answer 0.
    const CombatDataModel bare(1, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(bare.TotalHp(), 0);
    EXPECT_EQ(bare.TimeRespawn(), 0);
}

TEST_F(CombatTest, SecondsUntilRespawnRunOnTheWorldClock) {
    // Death at 100000 ms is second 100, and the revive level adds 30, so respawn is due at second
    // 130.
    const CombatDataModel model(0, 100 * 1000, nullptr, nullptr, nullptr, Level(30), nullptr);
    struct Case {
        int64_t clock;
        int64_t serverOffset;
        float left;
    };
    // The time left is 130 minus the clock plus the server offset, never below 0. Clock 120 leaves
    // 10; clock 100 with offset 15 leaves 130 - 115 = 15; clock 200 is past due and gives 0 rather
    // than -70.
    for (const Case& c :
         {Case{120, 0, 10}, Case{200, 0, 0}, Case{130, 0, 0}, Case{100, 15, 15}, Case{129, 0, 1}}) {
        culture.StopClockAt(c.clock, 999);  // the fraction of the second is dropped
        GameController::Instance()->ServerTimeDifference = c.serverOffset;
        // The clock stands just short of the next second. If that fraction counted, clock 129
        // would leave almost nothing instead of 1.
        EXPECT_FLOAT_EQ(model.SecondForCounter(), c.left) << c.clock;
    }
    // No revive level: only the death time counts.
    culture.StopClockAt(90);
    // The offset lives on the shared controller and outlasts the loop, so it is set again here;
    // the expected 10 is then simply 100 - 90, whatever case ran last.
    GameController::Instance()->ServerTimeDifference = 0;
    EXPECT_FLOAT_EQ(
        CombatDataModel(0, 100000, nullptr, nullptr, nullptr, nullptr, nullptr).SecondForCounter(), 10);
    // Server values at the limits neither overflow nor turn negative.
    const CombatDataModel far(0, std::numeric_limits<int64_t>::max(), nullptr, nullptr, nullptr,
                              Level(std::numeric_limits<double>::infinity()), nullptr);
    // The death time alone is about 9.2e15 seconds and the infinite respawn time clamps to the
    // 64-bit maximum, so a plain sum would wrap to a negative number and be shown as 0 left.
    EXPECT_GT(far.SecondForCounter(), 1e18f);
}

// Levels 2 and 3 are both hit-point upgrades; the earlier one wins, hence id 2 and 100 hit points
// below. The critical upgrade has no slot in the model and is dropped without an error.
TEST(QuestJobFactoryTest, CombatStateKeepsTheFirstLevelOfEachKeptEffect) {
    ::UserCombat combat;
    combat.set_hp(55);
    combat.set_dead_timestamp(12999);
    *combat.add_active_craft_levels() = wire::LevelRecord(1, ::Craft::QUEST_CRITICAL, 9);
    *combat.add_active_craft_levels() = wire::LevelRecord(2, ::Craft::QUEST_HP, 100);
    *combat.add_active_craft_levels() = wire::LevelRecord(3, ::Craft::QUEST_HP, 200);
    *combat.add_active_craft_levels() = wire::LevelRecord(4, ::Craft::QUEST_WEAPON, 1);
    *combat.add_active_craft_levels() = wire::LevelRecord(5, ::Craft::QUEST_SHIELD, 2);
    *combat.add_active_craft_levels() = wire::LevelRecord(6, ::Craft::QUEST_REVIVE, 30);
    *combat.add_active_craft_levels() = wire::LevelRecord(7, ::Craft::QUEST_AOE_FIRE, 4);

    const auto model = QuestJobFactory::ToCombatDataModel(combat);
    EXPECT_EQ(model->CurrentHp, 55);
    EXPECT_EQ(model->DeadTime, 12);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_TRUE(model->HPLevelData);
    EXPECT_EQ(model->HPLevelData->CraftingLevelFurnitureId, 2u);
    EXPECT_EQ(model->TotalHp(), 100);
    EXPECT_EQ(model->WeaponLevelData->CraftingLevelFurnitureId, 4u);
    EXPECT_EQ(model->ShieldLevelData->CraftingLevelFurnitureId, 5u);
    EXPECT_EQ(model->ReviveLevelData->CraftingLevelFurnitureId, 6u);
    EXPECT_EQ(model->TimeRespawn(), 30);
    EXPECT_EQ(model->RainOfFireLevelData->CraftingLevelFurnitureId, 7u);

    // An empty record is valid input: it converts to a model whose level slots are all null.
    const auto empty = QuestJobFactory::ToCombatDataModel(::UserCombat());
    EXPECT_FALSE(empty->HPLevelData || empty->WeaponLevelData || empty->ShieldLevelData ||
                 empty->ReviveLevelData || empty->RainOfFireLevelData);

    // One such entry fails the whole conversion, although the slots it needs are already filled.
    // CraftingFactory's lists treat the same entry differently and just leave it out.
    combat.add_active_craft_levels()->set_craft_level_id(8);  // no upgrade record
    EXPECT_THROW(QuestJobFactory::ToCombatDataModel(combat), ConversionError);
}

TEST(QuestJobFactoryTest, MonsterAttackTakesThePositionTheAttackerReported) {
    Response response;
    auto& attack = *response.mutable_mob_attack();
    attack.set_user_id(42);
    attack.set_hp(7);
    // The answer has two layers: the outer record names the player who was hit and the hit points
    // left, while the nested request names the monster, its position and its facing. Calling the
    // mutable accessor is what makes the nested record present.
    auto& reported = *attack.mutable_request_mob_attack();
    reported.set_env_mob_id(900);
    reported.set_mob_attack_x(-150);
    reported.set_mob_attack_y(250);
    reported.set_mob_attack_facing(::LEFT);

    const MobAttackModel model = QuestJobFactory::ToMobAttackModel(response);
    EXPECT_EQ(model.EnvMobId, 900u);
    EXPECT_EQ(model.AttackToUserId, 42u);
    EXPECT_EQ(model.AttackToUserHP, 7);
    EXPECT_EQ(model.PosX, -150);
    EXPECT_EQ(model.PosY, 250);
    // Positions travel as whole pixels, 100 to a world unit, so -150 and 250 become -1.5 and 2.5.
    EXPECT_EQ(model.GetMobInGamePosition(), engine::Vector2(-1.5f, 2.5f));
    EXPECT_EQ(model.GetAvatarDirection(), AvatarDirection::Left);

    // The user id and hit points are still set, but without the nested request there is no monster
    // or position, so the conversion throws instead of reporting zeros.
    attack.clear_request_mob_attack();
    EXPECT_THROW(QuestJobFactory::ToMobAttackModel(response), ConversionError);
}

TEST(QuestJobFactoryTest, AttackReportedByThisClientIsInPixelsAndFacesLeftOrRight) {
    struct Case {
        AvatarDirection direction;
        ::Direction wire;
        AvatarDirection back;
    };
    // The wire facing is left or right only. Any direction here other than Left is sent as RIGHT,
    // so Up and Stop do not survive the round trip and come back as Right.
    for (const Case& c : {Case{AvatarDirection::Left, ::LEFT, AvatarDirection::Left},
                          Case{AvatarDirection::Up, ::RIGHT, AvatarDirection::Right},
                          Case{AvatarDirection::Stop, ::RIGHT, AvatarDirection::Right}}) {
        // World units are multiplied by 100 and the fraction is cut: 1.234 becomes 123 and 0.5
        // becomes 50. The z value 9 is not carried over.
        const MobAttackModel model(1, 2, c.direction, engine::Vector3(1.234f, 0.5f, 9.0f), 3);
        EXPECT_EQ(model.PosX, 123);
        EXPECT_EQ(model.PosY, 50);
        EXPECT_EQ(model.MobDirection, c.wire);
        EXPECT_EQ(model.GetAvatarDirection(), c.back);
    }
    // Reading follows the same rule as writing: a wire value other than LEFT, here STOP, means
    // Right.
    EXPECT_EQ(MobAttackModel(1, 2, ::STOP, 0, 0, 0).GetAvatarDirection(), AvatarDirection::Right);
    // A position far outside the world saturates instead of wrapping.
    EXPECT_EQ(MobAttackModel(1, 2, AvatarDirection::Left, engine::Vector3(1e30f, -1e30f), 0).PosX,
              std::numeric_limits<int32_t>::max());
}

TEST(QuestJobFactoryTest, PlayerAttacksCombatUpdatesAndQuestLogs) {
    Response hit;
    hit.mutable_user_attack()->set_user_id(5);
    hit.mutable_user_attack()->set_env_mob_id(6);
    hit.mutable_user_attack()->set_hp(70);
    const PlayerAttackModel attack = QuestJobFactory::ToPlayerAttackModel(hit);
    EXPECT_EQ(attack.AttackUserId, 5u);
    EXPECT_EQ(attack.EnvMobIdGetAttack, 6u);
    EXPECT_EQ(attack.EnvMobHp, 70);

    Response update;
    update.mutable_user_combat_update()->set_user_id(8);
    // Setting the hit points also creates the nested combat record, which the conversion requires;
    // clearing it further down makes the same call throw.
    update.mutable_user_combat_update()->mutable_user_combat()->set_hp(33);
    const UserCombatUpdateModel combat = QuestJobFactory::ToUserCombatUpModel(update);
    EXPECT_EQ(combat.UserUniqueId, 8u);
    EXPECT_EQ(combat.CombatData->CurrentHp, 33);
    update.mutable_user_combat_update()->clear_user_combat();
    EXPECT_THROW(QuestJobFactory::ToUserCombatUpModel(update), ConversionError);

    Response quest;
    quest.mutable_quest_log_update()->set_user_coin(10);
    // Unlike the combat record, the quest log is optional: an update that carries only coins
    // converts to a null log and does not throw.
    EXPECT_EQ(QuestJobFactory::ToQuestLogModel(quest).QuestLog, nullptr);
    quest.mutable_quest_log_update()->mutable_quest_log()->set_quest_log_id(3);
    quest.mutable_quest_log_update()->mutable_quest_log()->set_quest_log_state(::QuestLog::REWARD);
    const QuestLogModel log = QuestJobFactory::ToQuestLogModel(quest);
    ASSERT_TRUE(log.QuestLog);
    EXPECT_EQ(log.QuestLog->quest_log_id(), 3u);
    EXPECT_EQ(log.QuestLog->quest_log_state(), ::QuestLog::REWARD);
    EXPECT_FALSE(log.IsTutorialQuest);

    // A response without the attack record is refused, so callers never get a model filled with
    // default ids.
    EXPECT_THROW(QuestJobFactory::ToPlayerAttackModel(Response()), ConversionError);
}
