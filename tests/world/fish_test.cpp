// Aquarium fish: placement from the furniture record, the legs across the tank by kind (the side draw, the
// jump beyond a tank end, the end-y draws, the facings) on fixed steps, and the editor's fish mode.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "net/Domain/Avatar/AvatarBag.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"
#include "net/Domain/Environment/FurnitureData.h"
#include "net/Domain/House/TileBaseData.h"
#include "world/GameController.h"
#include "world/effects/FishBehaviour.h"

namespace {

using Domain::Environment::EnvironmentFurniture;

constexpr float kStep = 0.02f;

class Fish : public ::testing::Test {
protected:
    void SetUp() override {
        world = scene.CreateObject("GameController")->AddComponent<GameController>();
        root = scene.CreateObject("ItemRoot")->transform();
    }

    // A fish of `type` whose record stands it at `pixels` with a tile `cells` high; not yet started.
    FishBehaviour* MakeFish(FISH_TYPE type, engine::Vector3Int pixels, int cells = 0) {
        auto* object = scene.CreateObject("Fish", root);
        auto* fish = object->AddComponent<FishBehaviour>();
        fish->_fishType = type;
        fish->_spriteRenderer = object->AddComponent<engine::SpriteRenderer>();
        auto kind = std::make_shared<Domain::Environment::FurnitureData>(
            9, "Fish", "", false, "", engine::Vector2Int{2, cells}, Domain::Enums::FurnitureAction::None, 0,
            "Fish-1", Domain::Enums::FurnitureItemType::FISH, false, 0, 0, 0, nullptr, false, false);
        auto record = std::make_shared<EnvironmentFurniture>(
            70, kind, pixels, Domain::Enums::FurnitureAction::None,
            std::vector<Domain::Environment::EnvironmentAction>{}, 1, 0,
            std::vector<Domain::Environment::EnvironmentFurnitureStates>{}, false);
        auto bag = std::make_shared<Domain::Avatar::AvatarBag>(70, google::protobuf::Timestamp{}, 1, 0, false,
                                                               kind, false, nullptr);
        fish->SetUniqueIdOfObjectForHome(record,
                                         std::make_shared<Domain::House::TileBaseData>(bag, 70, record));
        return fish;
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kStep);
    }
    static engine::Vector3 At(const FishBehaviour* fish) { return fish->transform()->localPosition(); }

    engine::Scene scene;
    GameController* world = nullptr;
    engine::Transform* root = nullptr;
};

TEST_F(Fish, StandsAtItsFurniturePositionOverTheTank) {
    FishBehaviour* fish = MakeFish(FISH_TYPE::MOVING_AROUND, {250, 400, 3}, 3);
    EXPECT_FLOAT_EQ(At(fish).x, 2.5f);
    EXPECT_FLOAT_EQ(At(fish).y, 3.88f);
    EXPECT_FLOAT_EQ(At(fish).z, 0.0f);
    EXPECT_FLOAT_EQ(fish->_positionYForFish, 3.88f);
    EXPECT_EQ(fish->_spriteRenderer->sortingOrder(), FishBehaviour::SORTING_ORDER);
    EXPECT_EQ(fish->FishType(), FISH_TYPE::MOVING_AROUND);
    ASSERT_TRUE(fish->TileBaseData());
    EXPECT_EQ(fish->TileBaseData()->Height(), 3);
}

// The first leg starts where the record put the fish and takes its true distance at 0.2 units a second;
// the fish faces its way and ends on the end exactly.
TEST_F(Fish, TheFirstLegStartsAtTheFurniturePositionAndTakesItsDistanceOverTheSpeed) {
    engine::Random::InitState(5);
    FishBehaviour* fish = MakeFish(FISH_TYPE::MOVING_BOTTOM, {250, 0, 0});
    Steps(1);
    const bool left = fish->_isLeftSide;
    const engine::Vector3 end{left ? 6.0f : -2.0f, 0, 0};
    EXPECT_EQ(fish->_endPosition, end);
    // It swims left when it stands right of the end.
    EXPECT_FLOAT_EQ(fish->transform()->localScale().x, left ? -1.0f : 1.0f);
    const float seconds = std::abs(end.x - 2.5f) / 0.2f;
    const int expectedSteps = static_cast<int>(std::ceil(seconds / kStep - 1e-3f));
    Steps(expectedSteps / 2);
    EXPECT_NEAR(At(fish).x, (2.5f + end.x) / 2, 0.02f);
    // The next leg begins in the step after this one ends: its time starts again from 0.
    int frames = 1 + expectedSteps / 2;
    for (float before = fish->_tValue; frames < expectedSteps + 10;) {
        Steps(1);
        ++frames;
        if (fish->_tValue < before) break;
        before = fish->_tValue;
    }
    // One fixed step a frame: the frame whose step finds the leg's time used up starts the next one.
    EXPECT_NEAR(frames, expectedSteps, 1);
}

TEST_F(Fish, ALegEndsExactlyOnItsEnd) {
    FishBehaviour* fish = MakeFish(FISH_TYPE::STAYING_OBJECT, {100, 100, 0});
    Steps(1);
    const engine::Vector3 end{1.337f, 0.713f, 0};
    fish->StartRoutine(fish->MoveOverSeconds(end, 0.1f));
    Steps(2);
    EXPECT_NE(At(fish), end);
    Steps(4);
    EXPECT_EQ(At(fish), end);
}

// Near either tank end the fish leaves the view beyond the end of the side it picked, by up to 3 units,
// before it swims across: a bottom swimmer at y 0, any other between the tank's bottom and top.
TEST_F(Fish, NearATankEndItJumpsBeyondTheChosenSideFirst) {
    struct Row {
        FISH_TYPE type;
        int x;
    };
    const Row rows[] = {{FISH_TYPE::MOVING_BOTTOM, 580},
                        {FISH_TYPE::MOVING_BOTTOM, -170},
                        {FISH_TYPE::MOVING_AROUND, 590},
                        {FISH_TYPE::MOVING_AROUND, -200}};
    for (const Row& row : rows) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            engine::Random::InitState(seed);
            FishBehaviour* fish = MakeFish(row.type, {row.x, 100, 0});
            Steps(1);
            // The first leg's first step stands the fish where the leg starts.
            const engine::Vector3 start = At(fish);
            const float x = start.x;
            if (fish->_isLeftSide) {
                EXPECT_GE(x, -5.0f - 0.01f) << row.x << " seed " << seed;
                EXPECT_LE(x, -2.0f + 0.01f) << row.x << " seed " << seed;
                EXPECT_FLOAT_EQ(fish->_endPosition.x, 6.0f);
            } else {
                EXPECT_GE(x, 6.0f - 0.01f) << row.x << " seed " << seed;
                EXPECT_LE(x, 9.0f + 0.01f) << row.x << " seed " << seed;
                EXPECT_FLOAT_EQ(fish->_endPosition.x, -2.0f);
            }
            if (row.type == FISH_TYPE::MOVING_BOTTOM) {
                EXPECT_NEAR(start.y, 0.0f, 1e-4f);
            } else {
                EXPECT_GE(start.y, 0.2f - 0.01f);
                EXPECT_LE(start.y, 2.0f + 0.01f);
            }
            engine::Object::DestroyImmediate(fish->gameObject());
        }
    }
}

// The draws in the order the fish makes them: the side, then up to ten end heights.
TEST_F(Fish, TheEndHeightIsDrawnUntilFarEnoughAndTheTenthStandsWhenNoneIs) {
    struct Row {
        float offsetY;
        int drawsExpected;  // 0: the first draw far enough from the start
    };
    const Row rows[] = {{0.0f, 1}, {5.0f, 10}, {0.5f, 0}};
    for (const Row& row : rows) {
        engine::Random::InitState(21);
        FishBehaviour* fish = MakeFish(FISH_TYPE::MOVING_AROUND, {250, 100, 0});
        fish->_offsetY = row.offsetY;
        Steps(1);
        const float startY = 1.0f;
        engine::Random::InitState(21);
        const bool left = engine::Random::Range(0, 2) == 0;
        float expected = engine::Random::Range(0.2f, 2.0f);
        int draws = 1;
        const int limit = row.drawsExpected == 0 ? 10 : row.drawsExpected;
        while (row.offsetY > 0 && draws < limit && std::abs(expected - startY) < row.offsetY) {
            expected = engine::Random::Range(0.2f, 2.0f);
            ++draws;
        }
        if (row.drawsExpected != 0) {
            EXPECT_EQ(draws, row.drawsExpected) << row.offsetY;
        } else {
            EXPECT_GE(std::abs(expected - startY), row.offsetY);
        }
        EXPECT_EQ(fish->_isLeftSide, left);
        EXPECT_FLOAT_EQ(fish->_endPosition.y, expected) << row.offsetY;
        // A leg from the left is upright, from the right upside down, and the fish points at its end.
        EXPECT_FLOAT_EQ(fish->transform()->localScale().y, left ? 1.0f : -1.0f);
        const engine::Vector3 towards = fish->_endPosition - At(fish);
        const float degrees = std::atan2(towards.y, towards.x) * 180.0f / 3.14159265f;
        EXPECT_NEAR(std::remainder(fish->transform()->localRotationZ() - degrees, 360.0f), 0.0f, 0.5f);
        engine::Object::DestroyImmediate(fish->gameObject());
    }
}

// The editor's fish mode puts a swimmer back on its record's place and lets it swim again afterwards; a
// staying fish and a top swimmer keep their places throughout.
TEST_F(Fish, TheFishModeStopsTheSwimmersAndOnlyTheyMove) {
    engine::Random::InitState(3);
    FishBehaviour* swimmer = MakeFish(FISH_TYPE::MOVING_AROUND, {250, 100, 0});
    FishBehaviour* staying = MakeFish(FISH_TYPE::STAYING_OBJECT, {300, 100, 0});
    FishBehaviour* top = MakeFish(FISH_TYPE::MOVING_TOP, {350, 100, 0});
    const engine::Vector3 home{2.5f, 1, 0};
    Steps(100);
    EXPECT_NE(At(swimmer), home);
    EXPECT_EQ(At(staying), (engine::Vector3{3, 1, 0}));
    EXPECT_EQ(At(top), (engine::Vector3{3.5f, 1, 0}));

    world->IsEditFishMode.SetValue(true);
    EXPECT_EQ(At(swimmer), home);
    EXPECT_FLOAT_EQ(swimmer->transform()->localRotationZ(), 0.0f);
    EXPECT_EQ(swimmer->transform()->localScale(), engine::Vector3::One());
    Steps(50);
    EXPECT_EQ(At(swimmer), home);

    world->IsEditFishMode.SetValue(false);
    Steps(50);
    EXPECT_NE(At(swimmer), home);
    // Its first leg again starts at home: 50 steps at 0.2 units a second go 0.2 units at most.
    EXPECT_LE(engine::Vector3::Distance(At(swimmer), home), 0.2f + 1e-3f);
    EXPECT_EQ(At(staying), (engine::Vector3{3, 1, 0}));
    EXPECT_EQ(At(top), (engine::Vector3{3.5f, 1, 0}));

    // Only a staying fish is lifted to its bed by Bind.
    staying->Bind();
    top->Bind();
    EXPECT_FLOAT_EQ(At(staying).y, 0.1f);
    EXPECT_FLOAT_EQ(At(top).y, 1.0f);
}

}  // namespace
