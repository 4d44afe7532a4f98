// What the stack says on the road through the client's own converters: an answer the client cannot read
// would pass the wire tests and still leave a player stuck, so each is converted as the dispatcher would.

#include <gtest/gtest.h>

#include "net/Factory/AvatarBagFactory.h"
#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/AvatarStateFactory.h"
#include "net/Factory/ChatFactory.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/CraftingFactory.h"
#include "net/Factory/CreateAvatarSetFactory.h"
#include "net/Factory/FishingFactory.h"
#include "net/Factory/FriendFactory.h"
#include "net/Factory/FurnitureFactory.h"
#include "net/Factory/GiftFactory.h"
#include "net/Factory/HomeFactory.h"
#include "net/Factory/JoinRoomWorldFactory.h"
#include "net/Factory/LoginFactory.h"
#include "net/Factory/MonsterFactory.h"
#include "net/Factory/PlantingFactory.h"
#include "net/Factory/QuestJobFactory.h"
#include "net/Factory/ShopItemsAvatarFactory.h"
#include "net/Factory/TeleportFactory.h"
#include "net/Factory/UserFactory.h"
#include "tests/support/StackProcess.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
using namespace Networks::Factory;

// Sends the request `fill` writes and returns the stack's answer of that kind (an empty one, and a
// failure, when none comes).
template <class Fill>
Response Ask(WireClient& client, Fill fill, Response::PayloadCase kind) {
    Request request;
    fill(request);
    client.Send(request);
    auto answer = client.NextOf(kind);
    // A payload case has the number of its field, so the descriptor can name the missing answer in
    // the failure message.
    EXPECT_TRUE(answer) << Response::descriptor()->FindFieldByNumber(kind)->name();
    // An empty response lets the converters below run on default values, where reading an empty
    // optional would be undefined.
    return answer.value_or(Response());
}

TEST(LocalStackForTheClient, EveryRoadAnswerConverts) {
    // The content path has nothing behind it: the stack has to start and give these answers
    // without a content folder.
    StackProcess stack({"--content", "/nonexistent/quillmoor-content"});
    ASSERT_TRUE(stack.Started());
    WireClient client(stack.GamePort());
    // Binds this test's client, so that each step names only what it fills in and the kind of
    // answer it waits for.
    auto ask = [&](auto fill, Response::PayloadCase kind) { return Ask(client, fill, kind); };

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

    // The friend room is asked for with key 0 and the stack picks the real one, so the answer must
    // carry a key other than 0. A world room such as the park keeps the key it was asked for.
    const auto friendRoom = JoinRoomWorldFactory::ToJoinRoomWorld(*client.Join(RoomKey::FRIEND, 0));
    EXPECT_EQ(friendRoom.RoomType, EnumRoomType::Friend);
    EXPECT_NE(friendRoom.RoomKey, 0u);

    const auto park = JoinRoomWorldFactory::ToJoinRoomWorld(*client.Join(RoomKey::ENV, 1));
    EXPECT_EQ(park.RoomType, EnumRoomType::Env);
    EXPECT_EQ(park.RoomKey, 1u);
    EXPECT_EQ(park.ErrorType, ErrorType::None);
    EXPECT_EQ(UserFactory::ToUserAdd(*client.NextOf(Response::kUserAdd)).size(), 1u);
    EXPECT_EQ(FurnitureFactory::ToEnvironmentFurniture(*client.NextOf(Response::kRoomFurniAdd)).size(), 5u);

    // Acting on furniture is a single request whose answer depends on the piece: 1002 answers with
    // a changed state, while 1003 further down answers with a teleport. Both are used while the
    // player is in the park.
    const auto lamp =
        ask([](Request& r) { r.mutable_action()->set_room_furni_id(1002); }, Response::kRoomFurniState);
    EXPECT_TRUE(FurnitureFactory::ToEnvironmentFurnitureStateUpdate(lamp));
    const auto walked =
        ask([](Request& r) { r.mutable_walk()->set_walking(LEFT); }, Response::kAvatarStateUpdate);
    EXPECT_EQ(AvatarStateFactory::ToAvatarState(walked).size(), 1u);
    const auto said = ask([](Request& r) { r.mutable_chat()->set_message("hi"); }, Response::kChat);
    EXPECT_EQ(ChatFactory::ToChatMessage(said).MessageString, "hi");

    const auto worlds = ask([](Request& r) { r.mutable_env_search(); }, Response::kWorldSearch);
    // The park, downtown, the woods, the five deeper forest rooms, the wharf and the ocean.
    EXPECT_EQ(HomeFactory::ToHomeRoomList(worlds).size(), 10u);
    // This search is by owner. The id comes from the converted login and not the raw one, so a
    // wrongly converted user id would show up here as well.
    const auto homes = ask(
        [&](Request& r) {
            r.mutable_home_search()->set_mode(Request::HomeSearch::USER);
            r.mutable_home_search()->set_user_id(model.CurrentUserProfile->UserUniqueId());
        },
        Response::kWorldSearch);
    EXPECT_EQ(HomeFactory::ToHomeRoomList(homes).size(), 2u) << "the greenhouse and the aquarium";
    const auto friends =
        ask([](Request& r) { r.mutable_friend_list_setting()->set_friend_list_type(FRIEND); },
            Response::kFriendList);
    // The world file's two friends and the demo players: a friend, one asking and one asked.
    EXPECT_EQ(FriendFactory::CreateUserFriends(friends).size(), 5u);
    const auto shop =
        ask([](Request& r) { r.mutable_shop_list()->set_asset_type(FURNI); }, Response::kShopList);
    EXPECT_EQ(ShopItemsAvatarFactory::ToListShopItemsAvatar(shop).size(), 11u);
    // One piece of offer 2 costs 120 coins. The balance after it is checked against the one at
    // login, so nothing else may earn or spend coins before this point.
    const auto bought = ask(
        [](Request& r) {
            r.mutable_shop_buy()->set_shop_id(2);
            r.mutable_shop_buy()->set_transact_qty(1);
        },
        Response::kShopBuy);
    const auto result = ShopItemsAvatarFactory::ToShopBuyResult(bought);
    EXPECT_EQ(result.ErrorType, ErrorType::None);
    EXPECT_EQ(result.CurrencyPostBalance, login->login().user_coin() - 120);
    // An avatar offer: a top at 80 coins, bought twice over.
    const auto top = ask(
        [](Request& r) {
            r.mutable_shop_buy()->set_shop_id(9140);
            r.mutable_shop_buy()->set_transact_qty(2);
        },
        Response::kShopBuy);
    // Balances carry on from one purchase to the next: 120 for the furniture and 2 * 80 = 160 for
    // the tops, so 280 coins less than at login.
    EXPECT_EQ(ShopItemsAvatarFactory::ToShopBuyResult(top).CurrencyPostBalance,
              login->login().user_coin() - 120 - 160);

    const auto door =
        ask([](Request& r) { r.mutable_action()->set_room_furni_id(1003); }, Response::kTeleport);
    const auto port = TeleportFactory::ToTeleportPort(door);
    EXPECT_EQ(port.FurnitureSourceId, 1003u);
    EXPECT_EQ(port.RoomType, EnumRoomType::Home);
    // Going through a door takes two steps: the action above only tells where it leads, and the
    // player moves once this join is sent. The room key is copied from the raw answer, since the
    // request needs the wire message and not the client's model, and the source id names the door
    // used.
    Request through;
    *through.mutable_join_room()->mutable_room_key() = door.teleport().dest_room_key();
    through.mutable_join_room()->set_src_room_furni_id(1003);
    client.Send(through);
    // The old room is left before the new one is joined, so the two answers are read in that
    // order.
    EXPECT_TRUE(client.NextOf(Response::kLeaveRoom));
    const auto home = JoinRoomWorldFactory::ToJoinRoomWorld(*client.NextOf(Response::kJoinRoom));
    EXPECT_EQ(home.RoomType, EnumRoomType::Home);
    ASSERT_TRUE(home.HomeRoom);
    // Stopping returns the exit status, so a stack that answered everything but ended badly still
    // fails the test.
    EXPECT_EQ(stack.Stop(), 0);
}

// The header's, the account pages' and the world page's answers, read as the client reads them.
TEST(LocalStackForTheClient, PlayAnswersConvert) {
    StackProcess stack({"--content", "/nonexistent/quillmoor-content"});
    ASSERT_TRUE(stack.Started());
    WireClient client(stack.GamePort());
    auto ask = [&](auto fill, Response::PayloadCase kind) { return Ask(client, fill, kind); };

    const auto login = client.Login("guest:player");
    ASSERT_TRUE(login);
    const auto model = LoginFactory::ToLogin(*login);
    EXPECT_TRUE(model.UserNameAllowChange);
    EXPECT_EQ(model.GoldValue, 1500);
    ASSERT_TRUE(model.QuestLog);
    ASSERT_TRUE(model.FishCast);
    EXPECT_EQ(model.FishCast->fish_cast_state(), FishCast::NEW);
    // The gifts arrive inside the login answer, with no request of their own. Their number is
    // asserted because the claim below takes the first one's id.
    const auto gifts = GiftFactory::ToGiftSewersListFromLoginResponse(login->login());
    ASSERT_EQ(gifts.size(), 2u);
    const auto claimed = GiftFactory::ToGiftSewerReward(ask(
        [&](Request& r) { r.mutable_gift_claim()->set_gift_id(gifts[0].UniqueID); }, Response::kGiftClaim));
    EXPECT_TRUE(claimed.IsSuccess);
    EXPECT_TRUE(claimed.IsCoinReward());
    EXPECT_EQ(claimed.CoinReward, 50);

    // The client asks for the new quest state, and the update that comes back has to show that
    // same state.
    const auto quest = QuestJobFactory::ToQuestLogModel(
        ask([](Request& r) { r.mutable_quest_log_state_change()->set_quest_log_state(QuestLog::ONGOING); },
            Response::kQuestLogUpdate));
    ASSERT_TRUE(quest.QuestLog);
    EXPECT_EQ(quest.QuestLog->quest_log_state(), QuestLog::ONGOING);
    EXPECT_TRUE(
        FishingFactory::ToFishLogsResult(ask([](Request& r) { r.mutable_log_book(); }, Response::kLogBook)));
    // The crafts of every group, the shield waiting for the sword's second level.
    const auto crafts =
        CraftingFactory::ToCraftLogs(ask([](Request& r) { r.mutable_craft_log(); }, Response::kCraftLog));
    ASSERT_EQ(crafts.size(), 9u);
    // Indexed by the group's enum value, so this holds only while those values run from 0 to 2.
    // The three counts add up to the 9 crafts asserted above: 5 + 1 + 3.
    int groups[3] = {0, 0, 0};
    for (const auto& craft : crafts) {
        ASSERT_TRUE(craft->CraftingData());
        EXPECT_TRUE(craft->IsAllowToBuy);
        EXPECT_EQ(craft->CraftingFurnitureCurrentLevel, 1);
        ++groups[static_cast<int>(craft->CraftingData()->CraftingFurnitureTypeEnum())];
        // A craft that depends on another points to the level it waits for. The pointer is
        // asserted before it is read, and the level behind it is 2 while the crafts themselves are
        // at 1.
        if (craft->CraftingData()->CraftingEffectType() == ::Craft::QUEST_SHIELD) {
            ASSERT_TRUE(craft->CraftingData()->ParentCraftingLevelData);
            EXPECT_EQ(craft->CraftingData()->ParentCraftingLevelData->CraftingFurnitureCurrentLevel, 2);
        }
    }
    EXPECT_EQ(groups[0], 5);
    EXPECT_EQ(groups[1], 1);
    EXPECT_EQ(groups[2], 3);
    // The wardrobe's bag: items and a skin, with what trashing pays and one entry that stays.
    const auto wardrobe = AvatarBagFactory::ToListAvatarBag(
        ask([](Request& r) { r.mutable_bag_list()->set_asset_type(AVATAR); }, Response::kBagList));
    ASSERT_FALSE(wardrobe.empty());
    // Each flag is set by any one entry, and they need not be the same entry: the bag as a whole
    // must show a skin, a piece that stays and a piece that pays.
    bool skin = false;
    bool kept = false;
    bool pays = false;
    for (const auto& bag : wardrobe) {
        // IsSkin decides which of the two pointers is filled, so an entry that says skin but
        // carries only an item fails here.
        ASSERT_TRUE(bag->IsSkin ? bag->AvatarSkin != nullptr : bag->AvatarItem != nullptr);
        skin |= bag->IsSkin;
        kept |= !bag->TrashAllow();
        pays |= bag->TrashCoin() > 0;
    }
    EXPECT_TRUE(skin && kept && pays);

    // The forest's monsters, and a reported attack answered with the player's hit points.
    ASSERT_TRUE(client.Join(RoomKey::ENV, 3));
    const auto monsters = MonsterFactory::ToListMonsterState(*client.NextOf(Response::kEnvMobAdd), false);
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters[0]->Monster.MobResourceString, "Mob0001");
    EXPECT_FLOAT_EQ(monsters[0]->Position.y, -9.6f);
    // The request names the monster by the id the converter gave it, so that id has to survive the
    // conversion unchanged for the stack to find the monster.
    const auto attack = QuestJobFactory::ToMobAttackModel(ask(
        [&](Request& r) {
            r.mutable_mob_attack()->set_env_mob_id(monsters[0]->UniqueId);
            r.mutable_mob_attack()->set_mob_attack_x(-1);
            r.mutable_mob_attack()->set_mob_attack_y(-1);
        },
        Response::kMobAttack));
    EXPECT_EQ(attack.AttackToUserHP, 95);
    // The hit points come twice, in the answer to the report and in a combat update that follows
    // it, and both must say 95.
    const auto combat = QuestJobFactory::ToUserCombatUpModel(*client.NextOf(Response::kUserCombatUpdate));
    ASSERT_TRUE(combat.CombatData);
    EXPECT_EQ(combat.CombatData->CurrentHp, 95);

    // The own home: a greenhouse with its crafting levels and four planted pots (two growing, a dead one and
    // a mystery plant).
    ASSERT_TRUE(client.Join(RoomKey::HOME, login->login().home_id()));
    // Joining the home brings its setting, its crafting levels and its pots as separate answers,
    // none of them requested, each with a converter of its own.
    const auto setting = HomeFactory::ToHomeSetting(*client.NextOf(Response::kHomeSetting));
    EXPECT_EQ(setting.ErrorType(), ErrorType::None);
    EXPECT_EQ(setting.HouseType(), EnumHouseType::Plants);
    const auto levels = CraftingFactory::ToCraftRooms(*client.NextOf(Response::kCraftLevelPlant));
    ASSERT_EQ(levels.size(), 3u);
    // Both the level and its crafting data are pointers, so a level the converter could not match
    // would show up as null here.
    for (const auto& level : levels) ASSERT_TRUE(level && level->CraftingData());
    const auto pots = client.NextOf(Response::kPotAdd);
    ASSERT_TRUE(pots);
    const auto potModels = PlantingFactory::ToListPotAdd(pots->pot_add().pots());
    ASSERT_EQ(potModels.size(), 4u);
    for (const auto& pot : potModels) ASSERT_TRUE(pot);
    EXPECT_EQ(stack.Stop(), 0);
}

// The log books and their three kinds of reward, through the client's converters.
TEST(LocalStackForTheClient, LogBookAnswersConvert) {
    StackProcess stack({"--content", "/nonexistent/quillmoor-content"});
    ASSERT_TRUE(stack.Started());
    WireClient client(stack.GamePort());
    ASSERT_TRUE(client.Login("guest:reader"));
    Request book;
    book.mutable_log_book();
    client.Send(book);
    const auto answer = client.NextOf(Response::kLogBook);
    ASSERT_TRUE(answer);
    // One answer feeds two converters, each taking its own half of the book. Both results are
    // checked for null before they are read, and both must name the same owner.
    const auto fish = FishingFactory::ToFishLogsResult(*answer);
    const auto plants = PlantingFactory::ToPlantLogsResult(*answer);
    ASSERT_TRUE(fish && plants);
    EXPECT_EQ(fish->FishLogs().size(), 7u);
    EXPECT_EQ(plants->PlantLogs().size(), 5u);
    EXPECT_EQ(fish->UserOwnerID, plants->UserOwnerID);

    // Claims the reward of one rarity category, from the plant or the fish side depending on the
    // flag. If no answer comes, the empty response makes the has_ checks below fail.
    auto claim = [&](bool plant, RarityCategory category) {
        Request request;
        if (plant) {
            request.mutable_log_book_reward()->set_plant_category(category);
        } else {
            request.mutable_log_book_reward()->set_fish_category(category);
        }
        client.Send(request);
        return client.NextOf(Response::kLogBookReward).value_or(Response());
    };
    const auto furni = claim(false, TRASH);
    // Asserted before converting: reading an unset message field gives protobuf's default
    // instance, and the converter would then be handed an empty piece of furniture.
    ASSERT_TRUE(furni.log_book_reward().has_furni());
    EXPECT_TRUE(FurnitureFactory::ToFurnitureData(&furni.log_book_reward().furni()));
    // The plant side pays this category with an avatar piece, which goes through a different
    // converter from the furniture above.
    const auto avatar = claim(true, COMMON);
    ASSERT_TRUE(avatar.log_book_reward().has_avatar());
    EXPECT_TRUE(AvatarSetFactory::ConvertToAvatarItem(&avatar.log_book_reward().avatar()));
    EXPECT_EQ(stack.Stop(), 0);
}

}  // namespace
