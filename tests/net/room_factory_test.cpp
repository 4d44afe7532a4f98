// Join, leave and teleport answers, home lists and monsters.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "net/Factory/ConversionError.h"
#include "net/Factory/HomeFactory.h"
#include "net/Factory/JoinRoomWorldFactory.h"
#include "net/Factory/MonsterFactory.h"
#include "net/Factory/TeleportFactory.h"

using Domain::Enums::AvatarDirection;
using Networks::Factory::ConversionError;
using Networks::Factory::EnumRoomType;
using Networks::Factory::ErrorType;
using Networks::Factory::HomeFactory;
using Networks::Factory::JoinRoomWorldFactory;
using Networks::Factory::MonsterFactory;
using Networks::Factory::TeleportFactory;

namespace {

::RoomModel FullRoomModel(uint64_t id, ::RoomKey_RoomType type) {
    ::RoomModel model;
    // The numeric fields get distinct values, so a factory that mixes up left and right or x and y
    // fails a comparison. Calling mutable_room_key also marks the key as present, which the tests
    // for keyless rooms undo or avoid.
    model.mutable_room_key()->set_id(id);
    model.mutable_room_key()->set_room_type(type);
    model.set_room_name("Harbour");
    model.set_max_user_size(30);
    model.set_count(12);
    model.set_home_category(::Home::RPG);
    model.set_home_lock(true);
    model.set_home_pin(true);
    model.set_user_name("Owner");
    model.set_favorite_count(8);
    model.set_room_id_left(3);
    model.set_room_id_right(5);
    model.set_spawn_left_x(40);
    model.set_spawn_left_y(600);
    model.set_spawn_right_x(3800);
    model.set_spawn_right_y(620);
    model.set_env_function(::RoomModel::FISH);
    return model;
}

// The success flag and the error code are set independently, so the tests can build answers in
// which they disagree. A null model leaves the room out altogether.
Response JoinAnswer(bool success, ::Error error, const ::RoomModel* model) {
    Response response;
    auto& join = *response.mutable_join_room();
    join.set_success(success);
    join.set_error(error);
    join.mutable_room_key()->set_id(555);  // never the joined room
    // The null check matters because mutable_room_model creates the field merely by being called,
    // and an empty room would then no longer look like a missing one. The model is copied, so the
    // caller's object may go away afterwards.
    if (model) *join.mutable_room_model() = *model;
    return response;
}

}  // namespace

TEST(JoinRoomWorldFactoryTest, RefusedJoinReadsOnlyTheOutcome) {
    const ::RoomModel model = FullRoomModel(4, ::RoomKey::ENV);
    // The refusal carries a complete room on purpose. The expected key is 0 and not 4, which shows
    // that the success flag decides whether the room is read at all.
    const auto result = JoinRoomWorldFactory::ToJoinRoomWorld(JoinAnswer(false, ::ROOM_FULL, &model));
    EXPECT_EQ(result.RoomType, EnumRoomType::None);
    EXPECT_EQ(result.RoomKey, 0u);
    EXPECT_EQ(result.ErrorType, ErrorType::RoomFull);
    EXPECT_FALSE(result.HomeRoom);
    EXPECT_FALSE(result.EnvRoomModel);
    EXPECT_EQ(result.EnvFunctionValue, ::RoomModel::NONE);
    // A refusal may come without any room.
    EXPECT_EQ(JoinRoomWorldFactory::ToJoinRoomWorld(JoinAnswer(false, ::ROOM_HOME_LOCK, nullptr)).ErrorType,
              ErrorType::HomeLock);
}

TEST(JoinRoomWorldFactoryTest, EnvironmentJoinCarriesItsSummary) {
    // Both environment kinds give the same summary and differ only in the resulting room type.
    for (auto type : {::RoomKey::ENV, ::RoomKey::ENV_TUTORIAL}) {
        const ::RoomModel model = FullRoomModel(4, type);
        const auto result = JoinRoomWorldFactory::ToJoinRoomWorld(JoinAnswer(true, ::NONE, &model));
        EXPECT_EQ(result.RoomType, type == ::RoomKey::ENV ? EnumRoomType::Env : EnumRoomType::Tutorial);
        EXPECT_EQ(result.RoomKey, 4u);
        EXPECT_EQ(result.ErrorType, ErrorType::None);
        EXPECT_EQ(result.EnvFunctionValue, ::RoomModel::FISH);
        EXPECT_FALSE(result.HomeRoom);
        // The assertion ends the test here if the summary is missing, so the dereference below
        // never meets an empty pointer.
        ASSERT_TRUE(result.EnvRoomModel);
        const auto& env = *result.EnvRoomModel;
        EXPECT_EQ(env.HomeRoomId, 4u);
        // The name RoomKey has two meanings: in the join result it is the room's id, here 4, while
        // in the summary it is the kind of room and the id sits in HomeRoomId.
        EXPECT_EQ(env.RoomKey, result.RoomType);
        EXPECT_EQ(env.RoomName, "Harbour");
        EXPECT_EQ(env.MaxUserSize, 30);
        EXPECT_EQ(env.Count, 12);
        EXPECT_EQ(env.RoomIdLeft, 3u);
        EXPECT_EQ(env.RoomIdRight, 5u);
        EXPECT_EQ(env.SpawnLeftX, 40);
        EXPECT_EQ(env.SpawnLeftY, 600);  // y stays as sent
        EXPECT_EQ(env.SpawnRightX, 3800);
        EXPECT_EQ(env.SpawnRightY, 620);
    }
}

TEST(JoinRoomWorldFactoryTest, HomeJoinCarriesItsHomeAndFriendJoinNeither) {
    const ::RoomModel home = FullRoomModel(8000, ::RoomKey::HOME);
    // The home's id comes from the key inside the room model; reading the key beside it in the
    // answer would give 555.
    const auto joined = JoinRoomWorldFactory::ToJoinRoomWorld(JoinAnswer(true, ::NONE, &home));
    EXPECT_EQ(joined.RoomType, EnumRoomType::Home);
    EXPECT_EQ(joined.RoomKey, 8000u);
    EXPECT_FALSE(joined.EnvRoomModel);
    ASSERT_TRUE(joined.HomeRoom);
    EXPECT_EQ(joined.HomeRoom->HomeUserName, "Owner");

    // A friend room arrives with a full model, yet neither summary is built, so callers must go by
    // RoomType before using either pointer. Its id of 0 is accepted: a key has to be present, not
    // nonzero.
    const ::RoomModel friendRoom = FullRoomModel(0, ::RoomKey::FRIEND);
    const auto lobby = JoinRoomWorldFactory::ToJoinRoomWorld(JoinAnswer(true, ::NONE, &friendRoom));
    EXPECT_EQ(lobby.RoomType, EnumRoomType::Friend);
    EXPECT_FALSE(lobby.HomeRoom);
    EXPECT_FALSE(lobby.EnvRoomModel);

    // A successful answer keeps its outcome for the listener to weigh.
    EXPECT_EQ(JoinRoomWorldFactory::ToJoinRoomWorld(JoinAnswer(true, ::UNEXPECTED, &home)).ErrorType,
              ErrorType::Unexpected);
}

TEST(JoinRoomWorldFactoryTest, SuccessWithoutItsRoomFails) {
    // On success the room is required, unlike in a refusal, where a null model passes.
    EXPECT_THROW(JoinRoomWorldFactory::ToJoinRoomWorld(JoinAnswer(true, ::NONE, nullptr)), ConversionError);
    ::RoomModel keyless = FullRoomModel(4, ::RoomKey::ENV);
    // Only the key inside the model is removed. The answer still has its own key with id 555, and
    // the exception shows that it does not serve as a substitute.
    keyless.clear_room_key();
    EXPECT_THROW(JoinRoomWorldFactory::ToJoinRoomWorld(JoinAnswer(true, ::NONE, &keyless)), ConversionError);
    // A response without a join payload is refused in the same way.
    EXPECT_THROW(JoinRoomWorldFactory::ToJoinRoomWorld(Response()), ConversionError);
}

TEST(JoinRoomWorldFactoryTest, RoomKindsBetweenWireAndClient) {
    // Kinds the client does not know, here 4, 7 and -1, are treated as Env, so an unfamiliar
    // number does not make the conversion fail.
    const std::vector<std::pair<int, EnumRoomType>> toClient = {
        {0, EnumRoomType::Env},      {1, EnumRoomType::Home}, {2, EnumRoomType::Friend},
        {3, EnumRoomType::Tutorial}, {4, EnumRoomType::Env},  {7, EnumRoomType::Env},
        {-1, EnumRoomType::Env},
    };
    for (const auto& [wire, expected] : toClient) {
        EXPECT_EQ(JoinRoomWorldFactory::ConvertToRoomType(static_cast<::RoomKey_RoomType>(wire)), expected)
            << wire;
    }
    // This direction is not a strict inverse. None and Plants have no wire kind of their own and
    // are sent as ENV, so None comes back as Env after a round trip.
    const std::vector<std::pair<EnumRoomType, ::RoomKey_RoomType>> toWire = {
        {EnumRoomType::None, ::RoomKey::ENV},
        {EnumRoomType::Env, ::RoomKey::ENV},
        {EnumRoomType::Home, ::RoomKey::HOME},
        {EnumRoomType::Friend, ::RoomKey::FRIEND},
        {EnumRoomType::Tutorial, ::RoomKey::ENV_TUTORIAL},
        {EnumRoomType::Plants, ::RoomKey::ENV},
    };
    for (const auto& [client, expected] : toWire) {
        EXPECT_EQ(JoinRoomWorldFactory::ConvertBackToRoomType(client), expected) << static_cast<int>(client);
    }
}

TEST(JoinRoomWorldFactoryTest, LeaveAndTeleportNameTheirRooms) {
    Response leave;
    // Touching the nested key selects the leave payload and creates the key in one step.
    leave.mutable_leave_room()->mutable_room_key()->set_id(9);
    leave.mutable_leave_room()->mutable_room_key()->set_room_type(::RoomKey::HOME);
    const auto left = JoinRoomWorldFactory::ToLeaveRoomWorld(leave);
    EXPECT_EQ(left.RoomType, EnumRoomType::Home);
    EXPECT_EQ(left.RoomKey, 9u);

    Response teleport;
    // The source is a piece of furniture and the destination is a room. The ids 321 and 6 differ
    // so that confusing them shows.
    teleport.mutable_teleport()->set_src_room_furni_id(321);
    teleport.mutable_teleport()->mutable_dest_room_key()->set_id(6);
    teleport.mutable_teleport()->mutable_dest_room_key()->set_room_type(::RoomKey::ENV);
    const auto port = TeleportFactory::ToTeleportPort(teleport);
    EXPECT_EQ(port.FurnitureSourceId, 321u);
    EXPECT_EQ(port.RoomKey, 6u);
    EXPECT_EQ(port.RoomType, EnumRoomType::Env);

    Response keylessLeave;
    // This selects the leave payload but gives it no key. Read with protobuf defaults, it would
    // pass for room 0 of kind ENV, a believable but wrong room, so the factory has to check for
    // presence.
    keylessLeave.mutable_leave_room();
    EXPECT_THROW(JoinRoomWorldFactory::ToLeaveRoomWorld(keylessLeave), ConversionError);
    Response keylessTeleport;
    // The source id is set, so the missing destination key is the only thing left to cause the
    // failure.
    keylessTeleport.mutable_teleport()->set_src_room_furni_id(1);
    EXPECT_THROW(TeleportFactory::ToTeleportPort(keylessTeleport), ConversionError);
}

TEST(HomeFactoryTest, SearchResultsKeepWireOrderAndEveryListField) {
    Response response;
    auto& search = *response.mutable_world_search();
    *search.add_room_models() = FullRoomModel(8000, ::RoomKey::HOME);
    *search.add_room_models() = FullRoomModel(8001, ::RoomKey::ENV);
    // 12 replaces RPG in the second room only, leaving the first to prove the named mapping.
    search.mutable_room_models(1)->set_home_category(static_cast<::Home_HomeCategory>(12));
    const auto homes = HomeFactory::ToHomeRoomList(response);
    ASSERT_EQ(homes.size(), 2u);
    const auto& home = homes[0];
    EXPECT_EQ(home.HomeRoomId, 8000u);
    // In a list entry too, RoomKey is the kind of room, and the id is in HomeRoomId.
    EXPECT_EQ(home.RoomKey, EnumRoomType::Home);
    EXPECT_EQ(home.RoomName, "Harbour");
    EXPECT_EQ(home.MaxUserSize, 30);
    EXPECT_EQ(home.Count, 12);
    EXPECT_EQ(home.FavouriteCount, 8);
    EXPECT_EQ(home.HomeUserName, "Owner");
    EXPECT_EQ(home.HomeCategory, Domain::Home::HomeCategoryEnum::ROLEPLAYING);
    EXPECT_TRUE(home.IsLock);
    EXPECT_TRUE(home.IsPin);
    EXPECT_EQ(home.EnvFeature, ::RoomModel::FISH);
    // The category's number is used directly as an index, so the order of the name array must
    // follow the enumerators: moving one without the other would show a wrong label.
    EXPECT_EQ(Domain::Home::HomeRoom::CATEGORY_NAME_ARRAY[static_cast<size_t>(home.HomeCategory)],
              "Role Playing");
    EXPECT_EQ(homes[1].HomeRoomId, 8001u);
    // Entries are not filtered by kind; an ENV room in the results stays in the list at its place.
    EXPECT_EQ(homes[1].RoomKey, EnumRoomType::Env);
    // A category the client does not name is kept as its number.
    EXPECT_EQ(static_cast<int>(homes[1].HomeCategory), 12);

    Response keyless;
    // One entry without a key makes the whole conversion throw; no shortened list is returned.
    keyless.mutable_world_search()->add_room_models()->set_room_name("lost");
    EXPECT_THROW(HomeFactory::ToHomeRoomList(keyless), ConversionError);
}

TEST(MonsterFactoryTest, MonstersComeInWorldUnitsWithoutNegatingY) {
    Response add;
    auto& mob = *add.mutable_env_mob_add()->add_env_mobs();
    mob.set_env_mob_id(70);
    mob.set_env_id(3);
    // Positions are divided by 100, so 250 becomes 2.5 and 80 becomes 0.8. The sign of y is kept.
    mob.set_env_mob_x(250);
    mob.set_env_mob_y(80);
    mob.set_env_mob_facing(::UP);
    mob.set_aggro_user_id(5000);
    mob.set_hp(45);
    auto& kind = *mob.mutable_mob();
    kind.set_mob_id(2);
    kind.set_mob_name("Boar");
    kind.set_mob_path("mob_boar");
    kind.set_mob_hp(60);
    // Time is scaled by 1000, so 1500 becomes 1.5, while the radii below are scaled by 100 like
    // positions: 150 also becomes 1.5 and 420 becomes 4.2.
    kind.set_mob_attack_interval(1500);
    kind.set_mob_attack_radius(150);
    kind.set_mob_aggro_radius(420);
    // Adding a second record does not invalidate the reference to the first, because protobuf's
    // repeated message fields hold their elements by pointer.
    auto& second = *add.mutable_env_mob_add()->add_env_mobs();
    // The copy takes over every field including the nested kind, so it must come before the
    // setters below, or it would overwrite them.
    second = mob;
    second.set_env_mob_id(71);
    second.set_env_mob_x(-30);
    second.set_env_mob_facing(::LEFT);

    // The flag picks the payload: false reads the add message, true the update message.
    const auto monsters = MonsterFactory::ToListMonsterState(add, false);
    ASSERT_EQ(monsters.size(), 2u);
    const auto& boar = *monsters[0];
    EXPECT_EQ(boar.UniqueId, 70u);
    EXPECT_FLOAT_EQ(boar.Position.x, 2.5f);
    EXPECT_FLOAT_EQ(boar.Position.y, 0.8f);
    EXPECT_EQ(boar.MonsterDirection, AvatarDirection::Right);  // every facing but LEFT
    EXPECT_EQ(boar.AggroUserId, 5000);
    // Current health belongs to the monster in the world and may lie below the maximum of its
    // kind, here 45 of 60.
    EXPECT_EQ(boar.CurrentHp, 45);
    EXPECT_FALSE(boar.IsBossMonster);
    EXPECT_EQ(boar.Monster.UniqueId, 2);
    EXPECT_EQ(boar.Monster.MobName, "Boar");
    EXPECT_EQ(boar.Monster.MobResourceString, "mob_boar");
    EXPECT_EQ(boar.Monster.MobMaxHP, 60);
    EXPECT_FLOAT_EQ(boar.Monster.MobAttackInterval, 1.5f);
    EXPECT_FLOAT_EQ(boar.Monster.MobAttackRadius, 1.5f);
    EXPECT_FLOAT_EQ(boar.Monster.MobAggroRadius, 4.2f);
    EXPECT_EQ(monsters[1]->UniqueId, 71u);
    // Negative positions are scaled the same way: -30 becomes -0.3.
    EXPECT_FLOAT_EQ(monsters[1]->Position.x, -0.3f);
    EXPECT_EQ(monsters[1]->MonsterDirection, AvatarDirection::Left);

    // The update form reads its own payload; asking for the other one fails.
    Response update;
    *update.mutable_env_mob_update()->add_env_mobs() = mob;
    // The reference still points into the add message, which is alive until the test ends, so the
    // update received a full copy.
    EXPECT_EQ(MonsterFactory::ToListMonsterState(update, true).size(), 1u);
    EXPECT_THROW(MonsterFactory::ToListMonsterState(update, false), ConversionError);

    Response kindless;
    // The record has an id but no nested kind. Name, maximum health and radii would have no
    // source, so the conversion must throw.
    kindless.mutable_env_mob_update()->add_env_mobs()->set_env_mob_id(1);
    EXPECT_THROW(MonsterFactory::ToListMonsterState(kindless, true), ConversionError);
}
