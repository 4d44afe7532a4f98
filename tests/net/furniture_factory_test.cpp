// Furniture kinds, placed furniture and the values the world derives from them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "net/Factory/ConversionError.h"
#include "net/Factory/FurnitureFactory.h"
#include "shell/SpriteLoader.h"

using Domain::Enums::FurnitureAction;
using Domain::Enums::FurnitureItemType;
using Domain::Enums::FurnitureStatesType;
using Domain::Environment::FurnitureLayer;
using Networks::Factory::ConversionError;
using Networks::Factory::FurnitureFactory;

namespace {

::Furni Kind(uint64_t categoryId, int32_t z = 4, std::string path = "bench-12") {
    ::Furni furni;
    furni.set_furni_id(31);
    furni.set_furni_path(std::move(path));
    furni.set_furni_z(z);
    furni.mutable_category()->set_category_id(categoryId);
    // The type stays SEATING for whatever id is passed, so a test that expects land or a wall
    // layer shows the id at work and not the type.
    furni.mutable_category()->set_category_type(::Category::SEATING);
    return furni;
}

::RoomFurni Placed(::Furni furni, int32_t x = 120, int32_t y = 40, int32_t z = 4) {
    ::RoomFurni piece;
    piece.set_room_furni_id(7001);
    piece.set_room_furni_x(x);
    piece.set_room_furni_y(y);
    // This z belongs to the placed piece and drives its tile layer and drawing order; furni_z in
    // Kind belongs to the kind and drives FurnitureLayerTile.
    piece.set_room_furni_z(z);
    *piece.mutable_furni() = std::move(furni);
    return piece;
}

FurnitureFactory::EnvironmentFurniturePtr Convert(const ::RoomFurni& piece) {
    return FurnitureFactory::ToEnvironmentFurniture(piece);
}

// Records the loader calls a model makes instead of opening content.
struct RecordingLoader : SpriteLoader {
    RecordingLoader() { SpriteLoader::SetInstance(this); }
    ~RecordingLoader() override { SpriteLoader::SetInstance(nullptr); }
    std::shared_ptr<engine::Sprite> LoadFishIconThumbnail(std::string_view fishPath) override {
        calls.push_back("fish:" + std::string(fishPath));
        return sprite;
    }
    std::vector<std::string> calls;
    // A real sprite, so that a test can compare pointers and see that the model returns the very
    // object the loader gave it.
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create({0, 0, 8, 8}, {0.5f, 0.5f});
};

}  // namespace

TEST(FurnitureFactoryTest, ConvertsEveryFieldOfAKind) {
    ::Furni furni = Kind(18);
    furni.set_furni_name("Bench");
    furni.set_furni_description("Wooden");
    furni.set_furni_rare(true);
    furni.set_furni_action(::Furni::SIT);
    furni.set_furni_action_avatar_order(1);
    furni.set_furni_action_frame_duration(12);
    furni.set_furni_thumbnail_path("seats/bench");
    furni.set_furni_auto_tile(true);
    furni.set_furni_system(true);
    furni.set_furni_tile_width(6);
    furni.set_furni_tile_height(3);
    furni.set_create_home_id(17);
    furni.set_plant_id(5);

    const auto data = FurnitureFactory::ToFurnitureData(&furni);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->FurnitureId(), 31u);
    EXPECT_EQ(data->FurnitureName(), "Bench");
    EXPECT_EQ(data->FurnitureDescription(), "Wooden");
    EXPECT_TRUE(data->IsRare);
    EXPECT_EQ(data->FurniturePath(), "bench-12");
    EXPECT_EQ(data->FurnitureAction(), FurnitureAction::Sit);
    EXPECT_EQ(data->FurnitureAvatarActionOrder(), 1);
    EXPECT_EQ(data->FrameActionDuration(), 12);
    EXPECT_EQ(data->FurnitureThumbnailPath(), "seats/bench");
    EXPECT_TRUE(data->FurnitureAutoTile());
    EXPECT_TRUE(data->SystemItem());
    EXPECT_EQ(data->FurnitureSize().x, 6);
    EXPECT_EQ(data->FurnitureSize().y, 3);
    EXPECT_EQ(data->CreateHomeId(), 17);
    EXPECT_TRUE(data->IsPlantFromGreenHouse());
    EXPECT_EQ(data->ItemType(), FurnitureItemType::SEATING);
    EXPECT_FALSE(data->FishBag());
    EXPECT_EQ(data->FurnitureLayerTile(), FurnitureLayer::Furniture);
    EXPECT_EQ(data->ItemCount.Value(), 0);

    EXPECT_FALSE(FurnitureFactory::ToFurnitureData(nullptr));
}

TEST(FurnitureFactoryTest, KindComesFromTheCategoryIdAndANonFishNeedsOne) {
    ::Furni wall = Kind(14);
    wall.mutable_category()->set_category_type(::Category::FLOOR);  // the id decides, not the type
    EXPECT_EQ(FurnitureFactory::ToFurnitureData(&wall)->ItemType(), FurnitureItemType::WALL);
    ::Furni wide = Kind((1ull << 32) + 16);  // the low 32 bits of the id
    // The id is 4294967312. Cutting it to 32 bits leaves 16, which maps to LAND.
    EXPECT_EQ(FurnitureFactory::ToFurnitureData(&wide)->ItemType(), FurnitureItemType::LAND);

    ::Furni bare;
    bare.set_furni_id(3);
    // Without a category there is no id to choose a kind from, so the conversion throws rather
    // than picking a default kind.
    EXPECT_THROW(FurnitureFactory::ToFurnitureData(&bare), ConversionError);
    // A fish record with id 0 is no fish, so the missing category still counts.
    bare.mutable_fish()->set_fish_name("nobody");
    EXPECT_THROW(FurnitureFactory::ToFurnitureData(&bare), ConversionError);
}

TEST(FurnitureFactoryTest, AFishIsFishWhateverItsCategoryAndAction) {
    ::Furni furni = Kind(18, 4);
    furni.set_furni_action(::Furni::TELEPORT);
    furni.mutable_fish()->set_fish_id(66);
    furni.mutable_fish()->set_fish_name("Koi");
    furni.mutable_fish()->set_fish_path("koi");
    const auto fish = FurnitureFactory::ToFurnitureData(&furni);
    // Category 18 would be seating, layer 4 would be Furniture, and the record asks for TELEPORT.
    // A fish id other than 0 overrides all three.
    EXPECT_EQ(fish->ItemType(), FurnitureItemType::FISH);
    EXPECT_EQ(fish->FurnitureAction(), FurnitureAction::FishMoving);
    EXPECT_EQ(fish->FurnitureLayerTile(), FurnitureLayer::Fish);
    ASSERT_TRUE(fish->FishBag());
    EXPECT_EQ(fish->FishBag()->UniqueId, 66u);
    EXPECT_EQ(fish->FishBag()->FishName(), "Koi");
    EXPECT_EQ(fish->FishBag()->FishPath(), "koi");

    RecordingLoader loader;
    // The sprite is fetched when asked for, not during the conversion: the recorder is installed
    // after the fish was converted and still sees the call.
    EXPECT_EQ(fish->FishBag()->ReturnTileSprite(), loader.sprite);
    EXPECT_EQ(loader.calls, std::vector<std::string>{"fish:koi"});
    // The placed piece takes the fish's action too.
    EXPECT_EQ(Convert(Placed(furni))->FurnitureAction(), FurnitureAction::FishMoving);

    ::Furni notFish = Kind(18);
    notFish.set_furni_action(::Furni::CLIMB);
    // A fish name with no id leaves the id at 0, so the piece keeps the kind and the action of its
    // own record.
    notFish.mutable_fish()->set_fish_name("placeholder");
    const auto ladder = FurnitureFactory::ToFurnitureData(&notFish);
    EXPECT_FALSE(ladder->FishBag());
    EXPECT_EQ(ladder->ItemType(), FurnitureItemType::SEATING);
    EXPECT_EQ(ladder->FurnitureAction(), FurnitureAction::Climb);
}

TEST(FurnitureFactoryTest, ActionsAndStateTypesMapByTheirTables) {
    // Numbers past the table, 9 and -2 here, fall to None, so an action this client does not know
    // leaves the piece without one.
    const std::vector<std::pair<int, FurnitureAction>> actions = {
        {0, FurnitureAction::None},     {1, FurnitureAction::Sit},        {2, FurnitureAction::Teleport},
        {3, FurnitureAction::State},    {4, FurnitureAction::FishLog},    {5, FurnitureAction::Climb},
        {6, FurnitureAction::Firework}, {7, FurnitureAction::GreenHouse}, {8, FurnitureAction::PlantLog},
        {9, FurnitureAction::None},     {-2, FurnitureAction::None},
    };
    for (const auto& [wire, expected] : actions) {
        EXPECT_EQ(FurnitureFactory::ConvertToFurnitureAction(static_cast<::Furni_FurniAction>(wire)),
                  expected)
            << wire;
    }
    // 0 is a real state here, Open, whereas among the actions 0 stands for None.
    const std::vector<std::pair<int, FurnitureStatesType>> states = {
        {0, FurnitureStatesType::Open}, {1, FurnitureStatesType::Flash}, {2, FurnitureStatesType::Light},
        {3, FurnitureStatesType::None}, {5, FurnitureStatesType::None},  {-1, FurnitureStatesType::None},
    };
    for (const auto& [wire, expected] : states) {
        EXPECT_EQ(
            FurnitureFactory::ConvertToFurnitureStatesType(static_cast<::FurniState_FurniStateType>(wire)),
            expected)
            << wire;
    }
}

TEST(FurnitureDataTest, LayerFollowsTheServerLayerAndTheWallKind) {
    struct Case {
        int32_t z;
        uint64_t categoryId;
        FurnitureLayer layer;
    };
    // Layer 2 alone depends on the category: id 14 makes it Wall, while 17 gives Block. Layers 3
    // and 4 give Decor and Furniture even for a wall kind, and the other numbers tried, a negative
    // one included, end up as Background.
    const std::vector<Case> cases = {
        {2, 14, FurnitureLayer::Wall},        {2, 17, FurnitureLayer::Block},
        {3, 14, FurnitureLayer::Decor},       {4, 14, FurnitureLayer::Furniture},
        {1, 18, FurnitureLayer::Background},  {5, 18, FurnitureLayer::Background},
        {6, 18, FurnitureLayer::Background},  {0, 18, FurnitureLayer::Background},
        {-2, 14, FurnitureLayer::Background},
    };
    for (const auto& c : cases) {
        ::Furni furni = Kind(c.categoryId, c.z);
        EXPECT_EQ(FurnitureFactory::ToFurnitureData(&furni)->FurnitureLayerTile(), c.layer)
            << "furni_z " << c.z << " category " << c.categoryId;
    }
}

TEST(EnvironmentFurnitureTest, PlacedPieceKeepsPixelsWithYNegated) {
    ::Furni furni = Kind(18);
    auto* sit = furni.add_actions();
    sit->set_action_id(4);
    sit->set_action_x(10);
    sit->set_action_y(-20);
    sit->set_action_pose_y(35);
    auto* state = furni.add_furni_states();
    state->set_furni_state_id(50);
    state->set_furni_state_type(::FurniState::LIGHT);
    ::RoomFurni wire = Placed(furni, 120, 40, 4);
    wire.set_furni_state_id(50);
    wire.set_env_id(3);
    wire.set_room_furni_foreground(true);
    wire.set_room_furni_facing(::LEFT);

    const auto piece = Convert(wire);
    EXPECT_EQ(piece->RoomFurnitureId(), 7001u);
    // y changes sign, 40 to -40, while x and z pass unchanged, all in whole pixels. The order and
    // the tile layer both come from z: layer 4 draws at 30, and 4 less 2 is tile layer 2.
    EXPECT_EQ(piece->FurniturePosition, (engine::Vector3Int{120, -40, 4}));
    EXPECT_EQ(piece->WorldOrderValue(), 30);
    EXPECT_EQ(piece->TileLayer(), 2);
    EXPECT_TRUE(piece->IsFrontOfAvatar);
    EXPECT_EQ(piece->EnvironmentId(), 3);
    EXPECT_EQ(piece->CurrentFurnitureStatesId(), 50u);
    EXPECT_EQ(piece->CurrentFurnitureStatesType(), FurnitureStatesType::Light);
    EXPECT_EQ(piece->CurrentStateIndex(), 1);
    ASSERT_EQ(piece->Actions().size(), 1u);
    EXPECT_EQ(piece->Actions()[0].ActionId, 4);
    EXPECT_EQ(piece->Actions()[0].ActionPositionX, 10);
    EXPECT_EQ(piece->Actions()[0].ActionPositionY, -20);
    EXPECT_EQ(piece->Actions()[0].ActionPosePositionY, 35);
    // The pose height of 35 pixels is divided by 100 to give world units. The action's own x and
    // y, 10 and -20, play no part, and an unknown action id gives a zero height instead of
    // failing.
    EXPECT_FLOAT_EQ(piece->GetPositionPoseOfAction(4).y, 0.35f);
    EXPECT_FLOAT_EQ(piece->GetPositionPoseOfAction(4).x, 0.0f);
    EXPECT_FLOAT_EQ(piece->GetPositionPoseOfAction(5).y, 0.0f);
    EXPECT_EQ(piece->FurnitureData()->FurnitureId(), 31u);

    wire.set_home_id(900);  // the other member of the room oneof
    EXPECT_EQ(Convert(wire)->EnvironmentId(), 0);
}

TEST(EnvironmentFurnitureTest, CoordinatesAtTheirEdges) {
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t x, y, z;
        engine::Vector3Int position;
        int32_t tileLayer;
    };
    // Negating the smallest int32 would overflow, so y = min is held at max, while y = max has a
    // proper negative. The tile layer is z - 2, likewise held at min where the subtraction would
    // run past the limit. For z = 1 it is -1, so negative layers are valid results.
    const std::vector<Case> cases = {
        {-120, 40, 2, {-120, -40, 2}, 0},           {0, 0, 0, {0, 0, 0}, -2}, {40, -8, 1, {40, 8, 1}, -1},
        {max, min, min, {max, max, min}, min},  // no overflow at the limits
        {min, max, max, {min, -max, max}, max - 2},
    };
    for (const auto& c : cases) {
        const auto piece = Convert(Placed(Kind(18), c.x, c.y, c.z));
        EXPECT_EQ(piece->FurniturePosition, c.position) << c.x << "," << c.y << "," << c.z;
        EXPECT_EQ(piece->TileLayer(), c.tileLayer) << c.z;
    }
}

TEST(EnvironmentFurnitureTest, DrawingOrderByLayer) {
    // Up to layer 2 the order stays at 20, negative layers included. It rises by 5 at each of 3, 4
    // and 5, to 35, and goes no higher: layer 90 draws at the same order as 5.
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {-3, 20}, {0, 20}, {1, 20}, {2, 20}, {3, 25}, {4, 30}, {5, 35}, {6, 35}, {90, 35},
    };
    for (const auto& [z, order] : cases) {
        EXPECT_EQ(Convert(Placed(Kind(18), 0, 0, z))->WorldOrderValue(), order) << z;
    }
}

TEST(EnvironmentFurnitureTest, TemplateNameAndOrderNumberFromThePath) {
    struct Case {
        std::string path;
        std::string templateName;
        int32_t order;
    };
    // The template name is the text before the first dash and the number the text after the last,
    // so "tree-big-12" gives "tree" and 12. With no dash both come from the whole path, as "42"
    // shows. The number counts only if that entire part is digits and fits in 32 bits, otherwise
    // it is 0. In "-5" the dash separates and is no minus sign, hence an empty name and 5.
    const std::vector<Case> cases = {
        {"tree-big-12", "tree", 12},
        {"lamp-3", "lamp", 3},
        {"fountain", "fountain", 0},  // no number anywhere
        {"42", "42", 42},
        {"rock-", "rock", 0},
        {"rock-x1", "rock", 0},
        {"rock-12a", "rock", 0},
        {"rock-99999999999", "rock", 0},  // outside 32 bits
        {"-5", "", 5},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        const auto piece = Convert(Placed(Kind(18, 4, c.path)));
        EXPECT_EQ(piece->FurnitureTemplateNameForEnv(), c.templateName) << c.path;
        EXPECT_EQ(piece->FurnitureOrderNumber(), c.order) << c.path;
    }
}

TEST(EnvironmentFurnitureTest, CurrentStateByIdAndPosition) {
    ::Furni furni = Kind(21);
    for (uint64_t id : {10u, 20u, 30u}) {
        auto* state = furni.add_furni_states();
        state->set_furni_state_id(id);
        state->set_furni_state_type(id == 20 ? ::FurniState::OPEN : ::FurniState::FLASH);
    }
    struct Case {
        uint64_t current;
        FurnitureStatesType type;
        int32_t index;
    };
    // The index is the position counted from 1, and 0 when no state is set. An id that is not in
    // the list gives the count plus one, so 99 among three states gives 4. Check the index against
    // the count before using it to reach a state.
    const std::vector<Case> cases = {
        {0, FurnitureStatesType::None, 0},  {10, FurnitureStatesType::Flash, 1},
        {20, FurnitureStatesType::Open, 2}, {30, FurnitureStatesType::Flash, 3},
        {99, FurnitureStatesType::None, 4},  // not among the states: one past the last
    };
    for (const auto& c : cases) {
        ::RoomFurni wire = Placed(furni);
        wire.set_furni_state_id(c.current);
        const auto piece = Convert(wire);
        EXPECT_EQ(piece->CurrentFurnitureStatesType(), c.type) << c.current;
        EXPECT_EQ(piece->CurrentStateIndex(), c.index) << c.current;
    }
    ::RoomFurni stateless = Placed(Kind(21));
    stateless.set_furni_state_id(5);
    // With no states at all the same rule gives 0 + 1, so a state id of 5 yields index 1 with no
    // type. Index 1 alone does not prove that a first state exists.
    EXPECT_EQ(Convert(stateless)->CurrentStateIndex(), 1);
    EXPECT_EQ(Convert(stateless)->CurrentFurnitureStatesType(), FurnitureStatesType::None);
}

TEST(EnvironmentFurnitureTest, DistanceInWorldUnitsExceptForGroundAndBackdrop) {
    const auto piece = Convert(Placed(Kind(18), 300, 400));  // held at (300, -400)
    // 300 and 400 pixels are 3 and 4 world units at 100 to the unit, so the distance from the
    // origin is 5. The character's z of 9 does not count.
    EXPECT_FLOAT_EQ(piece->DistanceWithCharacter({0.0f, 0.0f, 9.0f}), 5.0f);
    EXPECT_FLOAT_EQ(piece->DistanceWithCharacter({3.0f, -4.0f, 0.0f}), 0.0f);
    // Categories 16 and 28 are exempt and report 0 even with the character at (50, 50), far from
    // the piece.
    for (uint64_t ground : {16u, 28u}) {
        EXPECT_FLOAT_EQ(Convert(Placed(Kind(ground), 300, 400))->DistanceWithCharacter({50, 50, 0}), 0.0f)
            << ground;
    }
}

TEST(EnvironmentFurnitureTest, UpdateTakesOnlyPositionAndForeground) {
    ::RoomFurni first = Placed(Kind(18, 4, "chair-1"), 10, 20, 4);
    first.set_furni_state_id(0);
    auto held = Convert(first);
    ::RoomFurni moved = Placed(Kind(19, 3, "desk-2"), -50, 60, 5);
    moved.set_room_furni_id(8000);
    moved.set_room_furni_foreground(true);
    // The newcomer differs in id, kind and path as well, to show that the held id and kind are
    // left alone. The conversion has already turned the sign of y, so the update copies -60 as it
    // stands and must not negate it again.
    held->UpdateEnvironment(*Convert(moved));
    EXPECT_EQ(held->FurniturePosition, (engine::Vector3Int{-50, -60, 5}));
    EXPECT_TRUE(held->IsFrontOfAvatar);
    EXPECT_EQ(held->RoomFurnitureId(), 7001u);
    EXPECT_EQ(held->FurnitureData()->FurniturePath(), "chair-1");
}

TEST(FurnitureFactoryTest, RoomPayloadsConvertTheirPiecesAndNeedTheirKinds) {
    Response add;
    *add.mutable_room_furni_add()->add_room_furnis() = Placed(Kind(18), 1, 2, 3);
    *add.mutable_room_furni_add()->add_room_furnis() = Placed(Kind(19), 4, 5, 4);
    // Placed gives both pieces the id 7001, so the second gets its own to make the order visible.
    add.mutable_room_furni_add()->mutable_room_furnis(1)->set_room_furni_id(7002);
    const auto added = FurnitureFactory::ToEnvironmentFurniture(add);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0]->RoomFurnitureId(), 7001u);
    EXPECT_EQ(added[1]->RoomFurnitureId(), 7002u);

    Response clear;
    *clear.mutable_room_furni_clear()->add_room_furnis() = Placed(Kind(16));
    EXPECT_EQ(FurnitureFactory::ToEnvironmentFurnitureFromClearHome(clear).size(), 1u);

    Response move;
    *move.mutable_room_furni_move()->mutable_room_furni() = Placed(Kind(18), 9, 9, 4);
    EXPECT_EQ(FurnitureFactory::ToEnvironmentFurnitureUpdate(move)->FurniturePosition.y, -9);
    Response state;
    *state.mutable_room_furni_state()->mutable_room_furni() = Placed(Kind(18));
    EXPECT_TRUE(FurnitureFactory::ToEnvironmentFurnitureStateUpdate(state));
    Response remove;
    *remove.mutable_room_furni_remove()->mutable_room_furni() = Placed(Kind(18));
    EXPECT_TRUE(FurnitureFactory::ToEnvironmentFurnitureRemove(remove));

    Response emptyMove;
    // Calling the mutable accessor makes the payload present but leaves its piece unset. That
    // differs from a piece without a kind, which is tried next; both are refused.
    emptyMove.mutable_room_furni_move();
    EXPECT_THROW(FurnitureFactory::ToEnvironmentFurnitureUpdate(emptyMove), ConversionError);
    Response kindless;
    kindless.mutable_room_furni_add()->add_room_furnis()->set_room_furni_id(1);
    EXPECT_THROW(FurnitureFactory::ToEnvironmentFurniture(kindless), ConversionError);
    // move holds a complete piece, but under the payload of another operation. The remove
    // conversion does not accept it in place of its own.
    EXPECT_THROW(FurnitureFactory::ToEnvironmentFurnitureRemove(move), ConversionError);
}
