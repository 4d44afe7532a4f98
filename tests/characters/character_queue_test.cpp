// The action queue every character plays: the catch-up of other players, the own avatar's one-by-one
// replay, the waits and timed moves on physics steps, facing, sit names and orders, the follower's rules.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "characters/OtherCharacterController.h"
#include "characters/UserCharacterController.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/graphics/SortingGroup.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "tests/support/PixelScene.h"

namespace {

using Characters::CharacterAction;
using Domain::Enums::AvatarAction;
using Domain::Enums::AvatarDirection;

// The y of the character position is fixed at 0, so tests can follow a walk by x alone. The action
// position is separate: sits and teleports read their place from it.
std::shared_ptr<const CharacterAction> Act(AvatarAction kind, float x = 0,
                                           AvatarDirection facing = AvatarDirection::Right,
                                           engine::Vector2 actionPosition = {0, 0}) {
    return std::make_shared<const CharacterAction>(engine::Vector2{x, 0}, actionPosition, facing, kind);
}

// The user id serves only as a label here: it comes back in the broadcast, which lets a test tell
// which of several queued combat states got through.
std::shared_ptr<const CharacterAction> Combat(uint64_t user) {
    auto model = std::make_shared<UserCombatUpdateModel>();
    model->UserUniqueId = user;
    return std::make_shared<const CharacterAction>(engine::Vector2{}, engine::Vector2{},
                                                   AvatarDirection::Stop, AvatarAction::CombatData, nullptr,
                                                   nullptr, model);
}

class CharacterQueueTest : public ::testing::Test {
protected:
    // The physics step is set to the same 0.02 s that Frame() advances, which is what makes one
    // frame equal one step. The event centre is reached through static calls, so it is reset on
    // both sides of a test to keep subscriptions from reaching the next one.
    void SetUp() override {
        EventCenter::ResetForTests();
        engine::Time::SetFixedDeltaTime(0.02f);
    }
    void TearDown() override { EventCenter::ResetForTests(); }

    // Builds the least a controller needs here: a root that is moved, a child body that is
    // mirrored for facing, and a sorting group on the root. Position checks therefore read the
    // controller's own transform, while scale checks read AvatarTransform.
    template <class T>
    T* Make(const char* name) {
        engine::GameObject* root = scene.CreateObject(name);
        auto* controller = root->AddComponent<T>();
        controller->AvatarTransform = scene.CreateObject("Body", root->transform())->transform();
        controller->CharacterSortingGroup = root->AddComponent<engine::SortingGroup>();
        return controller;
    }
    // One frame with exactly one physics step.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) scene.Step(0.02f);
    }

    engine::Scene scene;
};

TEST_F(CharacterQueueTest, ALongBacklogOfAnotherPlayerIsCutDownAndTheLastSkippedActionPlaced) {
    struct Row {
        int queued;
        int taken;    // 1-based index of the action that starts
        int skipped;  // placed at once; 0 for none
        size_t left;
    };
    // The numbers fit dropping two actions at a time while more than five wait, then taking the
    // next. Eight go to six, then four, so action 5 starts, action 4 is the last skipped and three
    // are left. Seven stop at five, so action 3 starts and four are left.
    const Row rows[] = {{5, 1, 0, 4}, {6, 3, 2, 3}, {7, 3, 2, 4}, {8, 5, 4, 3}, {10, 7, 6, 3}};
    for (const Row& row : rows) {
        auto* other = Make<OtherCharacterController>("Other");
        // The start lies at -5, away from each queued target, so a row that skips nothing can be
        // told from one that places a skipped action at 1 or more.
        other->transform()->SetLocalPosition({-5, 0, 0});
        for (int i = 1; i <= row.queued; ++i)
            other->QueueForActionPositions.push_back(Act(AvatarAction::MoveRight, i));
        Frame();
        ASSERT_TRUE(other->CurrentCharacterAction()) << row.queued;
        EXPECT_FLOAT_EQ(other->CurrentCharacterAction()->CharacterPosition().x, row.taken) << row.queued;
        EXPECT_EQ(other->QueueForActionPositions.size(), row.left) << row.queued;
        // The skipped action's placement lands at the end of the frame, over the walk's first step.
        EXPECT_FLOAT_EQ(other->transform()->localPosition().x, row.skipped ? row.skipped : -5.0f)
            << row.queued;
        // Destroyed at once, so that the next row does not share the scene with a character still
        // playing its queue.
        engine::Object::DestroyImmediate(other->gameObject());
    }
}

TEST_F(CharacterQueueTest, ASkippedActionThatDoesNotMovePlacesNothingAndATeleportPlacesItsArrival) {
    struct Row {
        std::shared_ptr<const CharacterAction> skipped;
        float x;
    };
    // The teleport row expects 4, its action position, and not 0, its character position. The
    // attack row expects the starting place, because an attack carries no move to catch up on.
    const Row rows[] = {{Act(AvatarAction::Attack), -5},
                        {Act(AvatarAction::Teleport, 0, AvatarDirection::Left, {4, 0}), 4},
                        {Act(AvatarAction::Idle, 2), 2}};
    for (const Row& row : rows) {
        auto* other = Make<OtherCharacterController>("Other");
        other->transform()->SetLocalPosition({-5, 0, 0});
        // Six queued actions lose two, so the first is passed over, the second is the one placed
        // and the third starts. The first aims at 9, which no row expects, and would show if the
        // wrong action were placed. The third aims at the starting place, so it adds no position
        // of its own.
        other->QueueForActionPositions = {Act(AvatarAction::Idle, 9),  row.skipped,
                                          Act(AvatarAction::Idle, -5), Act(AvatarAction::Idle),
                                          Act(AvatarAction::Idle),     Act(AvatarAction::Idle)};
        Frame();
        EXPECT_FLOAT_EQ(other->transform()->localPosition().x, row.x);
        engine::Object::DestroyImmediate(other->gameObject());
    }
}

TEST_F(CharacterQueueTest, TheCatchUpKeepsTheNewestCombatStateItPassesOver) {
    struct Row {
        const char* name;
        std::vector<std::shared_ptr<const CharacterAction>> queue;
        std::vector<uint64_t> broadcast;  // in order, after the backlog has played out
    };
    // The walks are only 0.01 apart and serve to make up the queue's length; their targets are not
    // checked.
    auto walks = [](int n) {
        std::vector<std::shared_ptr<const CharacterAction>> out;
        for (int i = 1; i <= n; ++i)
            out.push_back(Act(AvatarAction::MoveRight, 0.01f * static_cast<float>(i)));
        return out;
    };
    auto with = [](std::vector<std::shared_ptr<const CharacterAction>> front,
                   std::vector<std::shared_ptr<const CharacterAction>> back) {
        front.insert(front.end(), back.begin(), back.end());
        return front;
    };
    // In the second row eight entries lose four: both combat states and the first two walks. The
    // newest combat state is then not the last action skipped, so it has to be looked for among
    // all those passed over. The third row has four entries, too few to be cut, and its one state
    // plays in turn.
    const Row rows[] = {
        // 1 is passed over and 2 skipped; 3, taken, is newer and says the rest.
        {"combat taken",
         with({Combat(1), Combat(2)}, {Combat(3), Combat(4), Combat(5), Combat(6)}),
         {3, 4, 5, 6}},
        // A death then a revival both passed over for a walk: the revival still lands, or a ghost walks on.
        {"revival passed over", with({Combat(1), Combat(2)}, walks(6)), {2}},
        {"nothing passed over", with({Combat(1)}, walks(3)), {1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<uint64_t> broadcast;
        auto subscription = EventCenter::Subscribe<UserCombatUpdateModel>(
            QMGameEvent::UPDATE_HP_TO_PLAYER_RESPONSE,
            [&](const UserCombatUpdateModel& model) { broadcast.push_back(model.UserUniqueId); });
        auto* other = Make<OtherCharacterController>("Other");
        for (const auto& action : row.queue) other->QueueForActionPositions.push_back(action);
        // Thirty frames are 0.6 s, long enough for the rest of each queue to play, so the
        // comparison also catches a state that is broadcast late or twice.
        Frame(30);
        EXPECT_EQ(broadcast, row.broadcast);
        engine::Object::DestroyImmediate(other->gameObject());
    }
}

TEST_F(CharacterQueueTest, TheOwnAvatarPlaysTenQueuedWalksOneAfterAnother) {
    auto* own = Make<UserCharacterController>("Own");
    // Ten actions are well past the length at which another player's queue is cut, so a cut
    // applied to the own avatar would show as missing starts.
    for (int i = 1; i <= 10; ++i)
        own->QueueForActionPositions.push_back(Act(AvatarAction::MoveRight, 0.03f * i));
    std::vector<float> started;
    // The loop ends once nothing is playing and nothing waits. The cap of 60 frames makes a stuck
    // queue fail the count below instead of hanging the test.
    for (int frame = 0;
         frame < 60 && (own->CurrentCharacterAction() || !own->QueueForActionPositions.empty()); ++frame) {
        Frame();
        const auto& current = own->CurrentCharacterAction();
        // A new start is recognised by a changed target, which works because no two neighbouring
        // walks share one. The values are copies of the same stored float, so comparing them
        // exactly is sound.
        if (current && (started.empty() || started.back() != current->CharacterPosition().x))
            started.push_back(current->CharacterPosition().x);
    }
    ASSERT_EQ(started.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(started[i], 0.03f * (i + 1));
    EXPECT_FLOAT_EQ(own->transform()->localPosition().x, 0.3f);
}

TEST_F(CharacterQueueTest, AWalkStepPlacesAtTheStartHalfwayAndTheEndOverTwoPhysicsSteps) {
    auto* other = Make<OtherCharacterController>("Other");
    // The walk from 0 to -0.04 takes 0.04 s, which is two physics steps. The first frame places it
    // at the start, the second at -0.02 and the third at the end, and only then is the action
    // done.
    other->QueueForActionPositions.push_back(Act(AvatarAction::MoveLeft, -0.04f, AvatarDirection::Left));
    Frame();
    EXPECT_FLOAT_EQ(other->transform()->localPosition().x, 0);
    EXPECT_FALSE(other->IsDoneAction());
    Frame();
    EXPECT_FLOAT_EQ(other->transform()->localPosition().x, -0.02f);
    EXPECT_FALSE(other->IsDoneAction());
    Frame();
    EXPECT_FLOAT_EQ(other->transform()->localPosition().x, -0.04f);
    EXPECT_TRUE(other->IsDoneAction());
    EXPECT_EQ(other->LastPlayedState(), "Running");
    // Facing left leaves the drawing as drawn; right mirrors it.
    EXPECT_EQ(other->AvatarTransform->localScale(), engine::Vector3(1, 1, 1));
    // Facing is applied in the frame in which the walk starts, so one frame is enough to see the
    // mirrored scale.
    other->QueueForActionPositions.push_back(Act(AvatarAction::MoveRight, 0));
    Frame();
    EXPECT_EQ(other->AvatarTransform->localScale(), engine::Vector3(-1, 1, 1));
    EXPECT_EQ(other->CurrentWalkingDirection(), AvatarDirection::Right);
}

TEST_F(CharacterQueueTest, WaitsHoldTheDisplayUntilTheyAreOverAndOtherPlayersDoNotWait) {
    struct Row {
        AvatarAction kind;
        float wait;
        const char* display;
    };
    const Row rows[] = {{AvatarAction::Attack, 0.4f + 0.05f, "AttackNormalAnimation"},
                        {AvatarAction::SpecAttackHit, 3.0f, "SpecHit"},
                        {AvatarAction::ComeBackNormal, 1.0f, "Idle"}};
    for (const Row& row : rows) {
        auto* own = Make<UserCharacterController>("Own");
        own->QueueForActionPositions.push_back(Act(row.kind));
        // Looks shortly before the wait ends and again after it. The attack waits 0.45 s, which is
        // 22 whole steps, so the display must be absent after 20 frames and present after 30. The
        // margin on both sides keeps the test from depending on the exact frame.
        Frame(static_cast<int>(row.wait / 0.02f) - 2);
        EXPECT_NE(own->LastPlayedState(), row.display) << static_cast<int>(row.kind);
        Frame(10);
        EXPECT_EQ(own->LastPlayedState(), row.display) << static_cast<int>(row.kind);
        engine::Object::DestroyImmediate(own->gameObject());
    }
    auto* other = Make<OtherCharacterController>("Other");
    // The same two kinds that hold the own avatar for 3 s and 1 s are used up here within three
    // frames, and the empty state name shows that neither played its display.
    other->QueueForActionPositions = {Act(AvatarAction::SpecAttackHit), Act(AvatarAction::ComeBackNormal)};
    Frame();
    EXPECT_TRUE(other->IsDoneAction());
    Frame(2);
    EXPECT_FALSE(other->CurrentCharacterAction());
    EXPECT_EQ(other->LastPlayedState(), "");
}

TEST_F(CharacterQueueTest, SitNamesOrdersAndATeleportLayer) {
    // The flag chooses the form of the name: true keeps two decimals and false drops trailing
    // zeros, so 0.5 gives Sit_0_50 or Sit_0_5 and a whole 1 gives Sit_1. The heights are written
    // as sums because the queued sits below reach 0.5 the same way, from an action height of 0.22.
    EXPECT_EQ(CharacterActionQueueState::SitStateName(0.22f + 0.28f, true), "Sit_0_50");
    EXPECT_EQ(CharacterActionQueueState::SitStateName(0.22f + 0.28f, false), "Sit_0_5");
    EXPECT_EQ(CharacterActionQueueState::SitStateName(0.72f + 0.28f, false), "Sit_1");

    auto* own = Make<UserCharacterController>("Own");
    auto* other = Make<OtherCharacterController>("Other");
    own->QueueForActionPositions.push_back(Act(AvatarAction::Sit, 1, AvatarDirection::Left, {0, 0.22f}));
    other->QueueForActionPositions.push_back(Act(AvatarAction::Sit, 1, AvatarDirection::Left, {0, 0.22f}));
    Frame(4);
    EXPECT_EQ(own->LastPlayedState(), "Sit_0_50");
    EXPECT_EQ(other->LastPlayedState(), "Sit_0_5");
    // Without furniture the layer stays and the order is the sit offset + 10.
    EXPECT_EQ(own->CharacterSortingGroup->sortingOrder(), 12);
    // The own avatar's offset is 2 and another player's is 1, hence 12 and 11: on the same kind of
    // seat the own avatar is drawn in front.
    EXPECT_EQ(other->CharacterSortingGroup->sortingOrder(), 11);
    EXPECT_TRUE(own->IsSittingAvatar());

    // The character lands on the action position (3, 1), not on the character position (0, 0). The
    // teleport also moves it to another sorting layer, where it stays until ResetOrderLayer puts
    // it back on the layer of other players.
    other->QueueForActionPositions.push_back(Act(AvatarAction::Teleport, 0, AvatarDirection::Right, {3, 1}));
    Frame(3);
    EXPECT_EQ(other->CharacterSortingGroup->sortingLayerName(), "Environment");
    EXPECT_EQ(other->CharacterSortingGroup->sortingOrder(), 40);
    EXPECT_TRUE(other->CheckTeleport);
    EXPECT_EQ(other->transform()->localPosition(), engine::Vector3(3, 1, 0));
    other->ResetOrderLayer();
    EXPECT_EQ(other->CharacterSortingGroup->sortingLayerName(), "OtherAvatar");
}

TEST_F(CharacterQueueTest, ASeatSetsTheSitOrderByItsZLayerItsActionOrderAndItsSide) {
    struct Row {
        int32_t z;
        int32_t actionOrder;
        bool inFront;
        const char* layer;
        int32_t order;  // another player's sit offset is 1, behind the seat -1
    };
    // The orders fit z * 5 + 10 plus the offset: z 2 gives 10 + 10 + 1 = 21, and z 4 with action
    // order 1 gives 20 + 10 - 1 = 29. The row with z 7 gives 34, the result for z 5, so a higher z
    // is not simply multiplied on. The front flag changes the layer and leaves the order alone.
    const Row rows[] = {{2, 0, false, "Environment", 21},   {3, 0, false, "Environment", 26},
                        {4, 0, true, "EnvironmentTop", 31}, {5, 0, false, "Environment", 36},
                        {7, 1, false, "Environment", 34},   {4, 1, true, "EnvironmentTop", 29}};
    for (const Row& row : rows) {
        // The row's z goes into both the furniture data and the seat's cell, so the two agree
        // whichever of them the sit order is taken from.
        auto data = std::make_shared<Domain::Environment::FurnitureData>(
            1, "Bench", "items/x", false, "", engine::Vector2Int{1, 1}, Domain::Enums::FurnitureAction::Sit,
            3, "Bench", Domain::Enums::FurnitureItemType::SEATING, false, 0, row.z, row.actionOrder, nullptr,
            false, false);
        auto seat = std::make_shared<Domain::Environment::EnvironmentFurniture>(
            1, data, engine::Vector3Int{0, 0, row.z}, Domain::Enums::FurnitureAction::Sit,
            std::vector<Domain::Environment::EnvironmentAction>{}, 1, 0,
            std::vector<Domain::Environment::EnvironmentFurnitureStates>{}, row.inFront);
        auto* other = Make<OtherCharacterController>("Other");
        other->QueueForActionPositions.push_back(
            std::make_shared<const CharacterAction>(engine::Vector2{1, 0}, engine::Vector2{0, 0.22f},
                                                    AvatarDirection::Left, AvatarAction::Sit, seat));
        Frame(4);
        EXPECT_EQ(other->CharacterSortingGroup->sortingLayerName(), row.layer)
            << row.z << "/" << row.actionOrder;
        EXPECT_EQ(other->CharacterSortingGroup->sortingOrder(), row.order) << row.z << "/" << row.actionOrder;
        engine::Object::DestroyImmediate(other->gameObject());
    }
}

TEST_F(CharacterQueueTest, TwoPlayersAtOnePlaceDrawTheHigherUserIdInFront) {
    testsupport::AddPixelCamera(scene, 64, 64);
    // The higher id is made first, so the order of making cannot be what puts it in front.
    const struct {
        uint64_t id;
        engine::Color32 colour;
    } players[] = {{7, {40, 60, 220, 255}}, {5, {220, 40, 40, 255}}};
    for (const auto& player : players) {
        auto* other = Make<OtherCharacterController>("Other");
        engine::GameObject* look = scene.CreateObject("Look", other->AvatarTransform.Get());
        auto* sprite = look->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(engine::Sprite::Create(testsupport::SolidTexture(32, 32, player.colour),
                                                 {0, 0, 32, 32}, {0.5f, 0.5f}, 100));
        Domain::UserProfile::User user;
        user.UserProfile = std::make_shared<Domain::UserProfile::UserProfile>(
            player.id, "P", true, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0, 0, 0,
            nullptr);
        Domain::Avatar::AvatarState state;
        state.UserUniqueId = player.id;
        // Both players get exactly the same position, in the state and on the transform, so
        // position cannot decide who is drawn in front and only the user id is left to do it.
        state.Position = {0.32f, 0.32f};
        user.AvatarState = state;
        other->transform()->SetLocalPosition({0.32f, 0.32f, 0});
        other->Bind(user, AvatarDirection::Stop, false, false);
    }
    Frame(2);
    engine::sdl::OffscreenRenderer offscreen(64, 64);
    offscreen.Render(scene);
    // At 100 pixels per unit the 32-pixel sprites centre on pixel 32, so the sampled pixel is
    // covered by both. Blue 220 with red 40 is player 7's colour; player 5 has the two swapped.
    const engine::Color32 middle = testsupport::PixelAt(*offscreen.Capture(), 32, 32);
    EXPECT_EQ(middle.b, 220) << "player 7 is drawn over player 5";
    EXPECT_EQ(middle.r, 40);
}

TEST_F(CharacterQueueTest, TheFollowerTakesMoveUpAsAStopAndMoveDownAsAWalk) {
    auto* pet = scene.CreateObject("Pet")->AddComponent<PetController>();
    pet->AvatarTransform = pet->transform();
    // Both positions are the same in each queued action, so the end place does not show which one
    // the follower uses; what differs between the two cases is whether a walk is played.
    pet->QueueForActionPositions.push_back(std::make_shared<const CharacterAction>(
        engine::Vector2{2, 2}, engine::Vector2{2, 2}, AvatarDirection::Up, AvatarAction::MoveUp));
    Frame(4);
    // A stop walks to where the follower already was, then the finish puts it at the action's place.
    EXPECT_EQ(pet->LastPlayedState(), "");
    EXPECT_EQ(pet->transform()->localPosition(), engine::Vector3(2, 2, 0));
    pet->QueueForActionPositions.push_back(std::make_shared<const CharacterAction>(
        engine::Vector2{3, 1}, engine::Vector2{3, 1}, AvatarDirection::Down, AvatarAction::MoveDown));
    // One frame is enough to see the running state and the direction; the three after it let the
    // walk reach its end.
    Frame();
    EXPECT_EQ(pet->LastPlayedState(), "Running");
    EXPECT_EQ(pet->WalkingDirection, AvatarDirection::Down);
    Frame(3);
    EXPECT_EQ(pet->transform()->localPosition(), engine::Vector3(3, 1, 0));
}

}  // namespace
