// What the stack says on the road through the client's own converters: an answer the client cannot read
// would pass the wire tests and still leave a player stuck, so each is converted as the dispatcher would.

#include <gtest/gtest.h>

#include "net/Factory/AvatarStateFactory.h"
#include "net/Factory/ChatFactory.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/FriendFactory.h"
#include "net/Factory/FurnitureFactory.h"
#include "net/Factory/HomeFactory.h"
#include "net/Factory/JoinRoomWorldFactory.h"
#include "net/Factory/LoginFactory.h"
#include "net/Factory/ShopItemsAvatarFactory.h"
#include "net/Factory/TeleportFactory.h"
#include "net/Factory/UserFactory.h"
#include "tests/support/StackProcess.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
using namespace Networks::Factory;

TEST(LocalStackForTheClient, EveryRoadAnswerConverts) {
    StackProcess stack({"--content", "/nonexistent/quillmoor-content"});
    ASSERT_TRUE(stack.Started());
    WireClient client(stack.GamePort());
    auto ask = [&](auto fill, Response::PayloadCase kind) {
        Request request;
        fill(request);
        client.Send(request);
        auto answer = client.NextOf(kind);
        EXPECT_TRUE(answer) << Response::descriptor()->FindFieldByNumber(kind)->name();
        return answer.value_or(Response());
    };

    const auto login = client.Login("guest:reader");
    ASSERT_TRUE(login);
    const auto model = LoginFactory::ToLogin(*login);
    EXPECT_TRUE(model.CreatedAvatar);
    EXPECT_FALSE(model.IsBan || model.IsLock);
    ASSERT_TRUE(model.CurrentUserProfile);
    EXPECT_NE(model.CurrentUserProfile->UserUniqueId(), 0u);
    EXPECT_TRUE(model.AvatarSkin);
    // No featured house: the client's world list then holds only the fixed worlds.
    ASSERT_TRUE(model.FeatureSystem);
    EXPECT_EQ(model.FeatureSystem->HomeUniqueId, 0u);

    const auto friendRoom = JoinRoomWorldFactory::ToJoinRoomWorld(*client.Join(RoomKey::FRIEND, 0));
    EXPECT_EQ(friendRoom.RoomType, EnumRoomType::Friend);
    EXPECT_NE(friendRoom.RoomKey, 0u);

    const auto park = JoinRoomWorldFactory::ToJoinRoomWorld(*client.Join(RoomKey::ENV, 1));
    EXPECT_EQ(park.RoomType, EnumRoomType::Env);
    EXPECT_EQ(park.RoomKey, 1u);
    EXPECT_EQ(park.ErrorType, ErrorType::None);
    EXPECT_EQ(UserFactory::ToUserAdd(*client.NextOf(Response::kUserAdd)).size(), 1u);
    EXPECT_EQ(FurnitureFactory::ToEnvironmentFurniture(*client.NextOf(Response::kRoomFurniAdd)).size(), 5u);

    const auto lamp =
        ask([](Request& r) { r.mutable_action()->set_room_furni_id(1002); }, Response::kRoomFurniState);
    EXPECT_TRUE(FurnitureFactory::ToEnvironmentFurnitureStateUpdate(lamp));
    const auto walked =
        ask([](Request& r) { r.mutable_walk()->set_walking(LEFT); }, Response::kAvatarStateUpdate);
    EXPECT_EQ(AvatarStateFactory::ToAvatarState(walked).size(), 1u);
    const auto said = ask([](Request& r) { r.mutable_chat()->set_message("hi"); }, Response::kChat);
    EXPECT_EQ(ChatFactory::ToChatMessage(said).MessageString, "hi");

    const auto worlds = ask([](Request& r) { r.mutable_env_search(); }, Response::kWorldSearch);
    EXPECT_EQ(HomeFactory::ToHomeRoomList(worlds).size(), 3u);
    const auto homes = ask(
        [&](Request& r) {
            r.mutable_home_search()->set_mode(Request::HomeSearch::USER);
            r.mutable_home_search()->set_user_id(model.CurrentUserProfile->UserUniqueId());
        },
        Response::kWorldSearch);
    EXPECT_EQ(HomeFactory::ToHomeRoomList(homes).size(), 1u);
    const auto friends =
        ask([](Request& r) { r.mutable_friend_list_setting()->set_friend_list_type(FRIEND); },
            Response::kFriendList);
    EXPECT_EQ(FriendFactory::CreateUserFriends(friends).size(), 2u);
    const auto shop =
        ask([](Request& r) { r.mutable_shop_list()->set_asset_type(FURNI); }, Response::kShopList);
    EXPECT_EQ(ShopItemsAvatarFactory::ToListShopItemsAvatar(shop).size(), 3u);
    const auto bought = ask([](Request& r) { r.mutable_shop_buy()->set_shop_id(2); }, Response::kShopBuy);
    const auto result = ShopItemsAvatarFactory::ToShopBuyResult(bought);
    EXPECT_EQ(result.ErrorType, ErrorType::None);
    EXPECT_EQ(result.CurrencyPostBalance, login->login().user_coin() - 120);

    const auto door =
        ask([](Request& r) { r.mutable_action()->set_room_furni_id(1003); }, Response::kTeleport);
    const auto port = TeleportFactory::ToTeleportPort(door);
    EXPECT_EQ(port.FurnitureSourceId, 1003u);
    EXPECT_EQ(port.RoomType, EnumRoomType::Home);
    Request through;
    *through.mutable_join_room()->mutable_room_key() = door.teleport().dest_room_key();
    through.mutable_join_room()->set_src_room_furni_id(1003);
    client.Send(through);
    EXPECT_TRUE(client.NextOf(Response::kLeaveRoom));
    const auto home = JoinRoomWorldFactory::ToJoinRoomWorld(*client.NextOf(Response::kJoinRoom));
    EXPECT_EQ(home.RoomType, EnumRoomType::Home);
    ASSERT_TRUE(home.HomeRoom);
    EXPECT_EQ(stack.Stop(), 0);
}

}  // namespace
