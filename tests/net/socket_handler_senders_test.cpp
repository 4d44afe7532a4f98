/*
 * Checks the exact requests that SocketHandler's senders put on a live local connection. The
 * fixture links a SocketConnect component to a scripted server, a row's lambda calls one sender,
 * and ExpectNext reads one Request back and compares it with protobuf text. Sends and reads share
 * one ordered stream, so a call that sends nothing, or sends twice, upsets the checks that follow
 * it. The handler keeps state between calls, which the table checks after its last row and the
 * advert test steps through.
 */
#include <functional>
#include <string>

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "net/EventCenter.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "shop/ShopItemViewModel.h"
#include "tests/support/ScriptedGameServer.h"

namespace {

using Enums = Domain::Enums::ShopCollectionType;

class SocketHandlerSendersTest : public ::testing::Test {
protected:
    // The reset comes before the component exists, so it can't wipe anything the new socket sets
    // up, and the port is set before connecting. A failed ASSERT here makes GoogleTest skip the
    // test body, so the tests use handler without checking the link again.
    void SetUp() override {
        EventCenter::ResetForTests();
        socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
        handler = SocketHandler::Instance();
    }
    // GoogleTest runs this before the fixture's members are destroyed, so the reset happens while
    // the scene and its socket still exist.
    void TearDown() override { EventCenter::ResetForTests(); }

    // The next request the server reads, as text, for comparing with a row.
    void ExpectNext(const std::string& expectedText) {
        Request expected;
        // A typing slip in a row fails here with its text, before a request is read, so that row's
        // request stays queued for the next call.
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(expectedText, &expected)) << expectedText;
        auto got = server.NextRequest();
        // ASSERT returns from this helper only; the caller's loop goes on to its next row.
        ASSERT_TRUE(got.has_value()) << "nothing arrived for " << expectedText;
        // Equals also compares which payload is set, so an empty env_search differs from an empty
        // bag_list, and repeated values must match in order.
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(expected, *got))
            << "expected " << expected.ShortDebugString() << "\n     got " << got->ShortDebugString();
    }

    engine::Scene scene;
    testsupport::ScriptedGameServer server;
    SocketConnect* socket = nullptr;
    SocketHandler* handler = nullptr;
};

struct SenderRow {
    std::function<void(SocketHandler&)> send;
    // Protobuf text for the whole Request, so a field missing here fails the row if the sender
    // fills it with a non-default value.
    const char* wire;
};

TEST_F(SocketHandlerSendersTest, EachSenderPutsItsFieldsOnTheWire) {
    using Domain::Home::HomeCategoryEnum;
    // Distinct arguments expose swapped fields: BuyItemFromShop(90, 3) must give shop_id 90 and
    // transact_qty 3. The tutorial rows pin the item name: state 24 goes out with a T23 name, so
    // the number in the name is not the id, while 9999 falls back to its own digits.
    const SenderRow rows[] = {
        {[](SocketHandler& h) { h.SendChatMessage("hello"); }, R"(chat { message: "hello" })"},
        {[](SocketHandler& h) { h.SendMoveLeftDirection(::UP); }, "walk { walking: LEFT vertical: UP }"},
        {[](SocketHandler& h) { h.SendMoveRightDirection(::STOP); }, "walk { walking: RIGHT }"},
        {[](SocketHandler& h) { h.SendMoveNoneDirection(::DOWN); }, "walk { walking: STOP vertical: DOWN }"},
        {[](SocketHandler& h) { h.SendActionWithFurnitureId(41); }, "action { room_furni_id: 41 }"},
        {[](SocketHandler& h) { h.SendClickLootToCollect(5); }, "mob_loot { loot_id: 5 }"},
        {[](SocketHandler& h) { h.SendClickLootCoinToCollect("k-1", 6); },
         R"(mob_loot_coin { loot_id: 6 uuid: "k-1" })"},
        {[](SocketHandler& h) { h.GetShopItemsByCollection(Enums::HAT); }, "shop_list { category_id: 7 }"},
        {[](SocketHandler& h) { h.GetFunritureShopItemsByCollection(Enums::TABLE); },
         "shop_list { category_id: 19 asset_type: FURNI }"},
        // Both fields at their defaults: the payload goes out empty but present.
        {[](SocketHandler& h) { h.GetShopSets(); }, "shop_list {}"},
        {[](SocketHandler& h) { h.GetShopCategoryNews(); }, "shop_new_category {}"},
        {[](SocketHandler& h) { h.BuyItemFromShop(90, 3); }, "shop_buy { shop_id: 90 transact_qty: 3 }"},
        {[](SocketHandler&) {
             // BuyItem gets no handler, so the model must reach the connection itself. The shop id
             // is the model's first argument, 92, and the quantity is the 2 passed to BuyItem.
             ShopItemViewModel(92, "Cap", false, false, 10, {}, nullptr, std::nullopt, false, false, "",
                               false)
                 .BuyItem(2);
         },
         "shop_buy { shop_id: 92 transact_qty: 2 }"},
        {[](SocketHandler&) {
             // Furniture is bought with the same shop_buy payload and no asset_type, although the
             // furniture list request carries asset_type FURNI.
             ShopFurnitureItemViewModel(93, "Lamp", false, true, 4, nullptr, std::nullopt, false, "")
                 .BuyItem(1);
         },
         "shop_buy { shop_id: 93 transact_qty: 1 }"},
        {[](SocketHandler& h) { h.UserEquipBagItem(12); }, "avatar_equip { bag_id: 12 }"},
        {[](SocketHandler& h) { h.ChangeUserName("Wren"); }, R"(user_name_change { user_name: "Wren" })"},
        {[](SocketHandler& h) { h.QuestLogStateChange(::QuestLog::REWARD); },
         "quest_log_state_change { quest_log_state: REWARD }"},
        {[](SocketHandler& h) { h.GetUserAvatarBag(); }, "bag_list {}"},
        {[](SocketHandler& h) { h.GetUserFurnitureBag(); }, "bag_list { asset_type: FURNI }"},
        {[](SocketHandler& h) { h.GetUserFishBag(); }, "bag_list { asset_type: FISH }"},
        {[](SocketHandler& h) { h.TrashingBarItemWithQty(4, 2); }, "bag_trash { bag_id: 4 bag_qty: 2 }"},
        {[](SocketHandler& h) { h.TrashingBarCreateHomeWithQty(4, 1); },
         "bag_trash { bag_id: 4 bag_qty: 1 }"},
        {[](SocketHandler& h) { h.RequestIdleCoinReward(); }, "idle_coin_reward {}"},
        {[](SocketHandler& h) { h.SendAddFriendBy(8); }, "friend_add { friend_user_id: 8 }"},
        {[](SocketHandler& h) { h.SendRemoveFriendBy(8); }, "friend_remove { friend_user_id: 8 }"},
        {[](SocketHandler& h) { h.SendSearchFriendsByName("ow"); }, R"(friend_search { term: "ow" })"},
        {[](SocketHandler& h) { h.SendRequestToGetPmBy(8, 20); }, "pm_list { friend_user_id: 8 offset: 20 }"},
        {[](SocketHandler& h) { h.SendPrivateMessageTo(8, "hi"); },
         R"(pm_send { friend_user_id: 8 pm_message: "hi" })"},
        {[](SocketHandler& h) { h.SendRequestToGetListHomeToCreate(); }, "create_home_list {}"},
        {[](SocketHandler& h) { h.SendCreateHomeRequest(3, true, "FFAA00"); },
         R"(create_home_buy { create_home_id: 3 home_color: "FFAA00" })"},
        {[](SocketHandler& h) { h.SendCreateHomeRequest(3, false, "FFAA00"); },
         "create_home_buy { create_home_id: 3 }"},
        {[](SocketHandler& h) {
             // All three filters are filled in, but the mode picks which one is sent: TERM keeps
             // "cosy" and drops user 9 and category 2.
             h.SendGetListHomesByConditionRequest("cosy", 9, Utils::HomeModeEnum::TERM,
                                                  {HomeCategoryEnum(2)});
         },
         R"(home_search { mode: TERM term: "cosy" })"},
        {[](SocketHandler& h) {
             // The same input under USER sends only user_id 9.
             h.SendGetListHomesByConditionRequest("cosy", 9, Utils::HomeModeEnum::USER,
                                                  {HomeCategoryEnum(2)});
         },
         "home_search { mode: USER user_id: 9 }"},
        {[](SocketHandler& h) {
             // FRIEND sends the whole category list in the given order, 2 then 5, without the term
             // or user. The row after this one casts 9 to a mode and expects FAVORITE with no
             // filter.
             h.SendGetListHomesByConditionRequest("cosy", 9, Utils::HomeModeEnum::FRIEND,
                                                  {HomeCategoryEnum(2), HomeCategoryEnum(5)});
         },
         "home_search { mode: FRIEND home_categories: [2, 5] }"},
        {[](SocketHandler& h) { h.SendGetListHomesByConditionRequest("", 0, Utils::HomeModeEnum(9), {}); },
         "home_search { mode: FAVORITE }"},
        {[](SocketHandler& h) { h.SendEnvSearch(); }, "env_search {}"},
        // The foreground flag only counts above the sub-layer limit.
        {[](SocketHandler& h) {
             // With z at 3 the true flag is dropped. The third argument, 5, has no place in the
             // expected payload either.
             h.SendRequestEquipFurnitureBag(2, "u1", 5, {10, 11, 3}, true);
         },
         R"(furni_equip { bag_id: 2 room_furni_x: 10 room_furni_y: 11 room_furni_z: 3 uuid: "u1" })"},
        {[](SocketHandler& h) {
             // One layer higher, at z 4, the same call does carry room_furni_foreground.
             h.SendRequestEquipFurnitureBag(2, "u1", 5, {10, 11, 4}, true);
         },
         R"(furni_equip { bag_id: 2 room_furni_x: 10 room_furni_y: 11 room_furni_z: 4 uuid: "u1"
                          room_furni_foreground: true })"},
        {[](SocketHandler& h) { h.SendRequestUnEquipFurnitureBag(30, "u2"); },
         R"(furni_unequip { room_furni_id: 30 uuid: "u2" })"},
        {[](SocketHandler& h) {
             // Moving follows the same foreground rule, here with z 6, and names the item by
             // room_furni_id instead of bag_id. The negative x must survive as -2.
             h.SendRequestMoveFurnitureBag(30, "u3", 1, {-2, 7, 6}, true);
         },
         R"(furni_move { room_furni_id: 30 room_furni_x: -2 room_furni_y: 7 room_furni_z: 6 uuid: "u3"
                         room_furni_foreground: true })"},
        {[](SocketHandler& h) { h.SendAddHomeToFavouriteList(); }, "favorite {}"},
        {[](SocketHandler& h) {
             Domain::Home::HomeSettingRequest setting{"Den", HomeCategoryEnum(6), true, {12, 34}};
             h.SendUpdateHomeSetting(setting);
         },
         R"(home_setting { home_name: "Den" home_category: 6 home_lock: true home_spawn_x: 12 home_spawn_y: 34 })"},
        {[](SocketHandler& h) { h.SendClearFurnitureOnHomesRequest(); }, "home_clear {}"},
        {[](SocketHandler& h) { h.SendRemoveHomesRequest(77); }, "home_delete {}"},
        {[](SocketHandler& h) { h.SendAddHomeToPinList(15); }, "home_pin { home_id: 15 }"},
        {[](SocketHandler& h) { h.RequestKickUserFromHome(16); }, "home_kick { user_id: 16 }"},
        {[](SocketHandler& h) { h.RequestChangeBasicTutorialComplete(); },
         "tutorial_complete { basic: true }"},
        {[](SocketHandler& h) { h.RequestChangeQuestTutorialComplete(); },
         "tutorial_complete { quest: true }"},
        {[](SocketHandler& h) { h.SendBuyBaitAndFishing(3); }, "fish_bait_buy { bait_id: 3 }"},
        {[](SocketHandler& h) { h.SendFishingReel(); }, "fish_reel {}"},
        {[](SocketHandler& h) { h.SendRequestRushFishCast(); }, "fish_cast_rush {}"},
        {[](SocketHandler& h) { h.SendRequestGetReferralLink(::Request::ReferralLink::CAMERA); },
         "referral_link { source: CAMERA }"},
        {[](SocketHandler& h) { h.SendRequestGetReferralReward(); }, "referral_reward {}"},
        {[](SocketHandler& h) { h.SendRequestFBCoinSend(7); }, "fb_coin_send { fb_coin_recv_user_id: 7 }"},
        {[](SocketHandler& h) { h.SendRequestFBCoinRecv(7); }, "fb_coin_recv { fb_coin_send_user_id: 7 }"},
        {[](SocketHandler& h) { h.SendRequestFBCoinBatch(); }, "fb_coin_batch {}"},
        {[](SocketHandler& h) { h.SendClaimGiftById(21); }, "gift_claim { gift_id: 21 }"},
        {[](SocketHandler& h) { h.SendRequestGetPotCoin(); }, "pot_seed_coin {}"},
        {[](SocketHandler& h) { h.SendRequestBuySeedToPotId(1); }, "pot_seed_buy { pot_index: 1 }"},
        {[](SocketHandler& h) { h.SendRequestWateringToPotId(2); }, "pot_water { pot_index: 2 }"},
        {[](SocketHandler& h) { h.SendRequestPestToPotId(3); }, "pot_pest { pot_index: 3 }"},
        {[](SocketHandler& h) { h.SendRequestFertiliserToPotId(4); }, "pot_fertilizer { pot_index: 4 }"},
        {[](SocketHandler& h) { h.SendClickLootTreasureToCollect(44); }, "mob_treasure { treasure_id: 44 }"},
        {[](SocketHandler& h) { h.SendRequestHarvestToPotId(5, true); },
         "pot_harvest { pot_index: 5 sell: true }"},
        {[](SocketHandler& h) { h.SendRequestClearToPotId(6); }, "pot_remove_dead { pot_index: 6 }"},
        {[](SocketHandler& h) { h.SendRequestGetCraftingLog(); }, "craft_log {}"},
        {[](SocketHandler& h) { h.SendRequestBuyCraftingFurniture(13); },
         "craft_level_buy { craft_level_id: 13 }"},
        {[](SocketHandler& h) { h.SendDebugRequest(R"({"a":1})", true); },
         R"(debugger { data: "{\"a\":1}" broadcast: true })"},
        {[](SocketHandler& h) { h.SendRequestGetLogBook(Domain::Enums::FurnitureAction::PlantLog); },
         "log_book {}"},
        {[](SocketHandler& h) { h.SendRequestGetRewardFishCategory(::TRASH); },
         "log_book_reward { fish_category: TRASH }"},
        {[](SocketHandler& h) { h.SendRequestGetRewardPlantCategory(::RARE); },
         "log_book_reward { plant_category: RARE }"},
        {[](SocketHandler& h) { h.SendRequestMobAttack(MobAttackModel(55, 1, ::LEFT, 250, -1, 9)); },
         "mob_attack { env_mob_id: 55 mob_attack_x: 250 mob_attack_y: -1 mob_attack_facing: LEFT }"},
        {[](SocketHandler& h) { h.UpdateTutorialStep(Domain::Enums::TutorialState(24), false); },
         R"(analytics { analytics_item_id: 24 analytics_item_name: "T23_HOME_JoinMyHome" })"},
        {[](SocketHandler& h) { h.UpdateTutorialStep(Domain::Enums::TutorialState(9999), true); },
         R"(analytics { analytics_type: TUTORIAL_QUEST analytics_item_id: 9999 analytics_item_name: "9999" })"},
        // Without a name the referral goes as given, even a zero user.
        {[](SocketHandler& h) { h.CreateAvatarBySetId(3, "", 0, ::Request::ReferralLink::CAMERA); },
         "create_avatar { set_id: 3 referral_source: CAMERA }"},
        {[](SocketHandler& h) { h.CreateAvatarBySetId(3, "Wren", 0, ::Request::ReferralLink::CAMERA); },
         R"(create_avatar { set_id: 3 user_name: "Wren" })"},
        {[](SocketHandler& h) {
             // With a name, the referral source depends on the user id: the row above passes 0 and
             // loses its CAMERA source, while 12 here sends both referral fields.
             h.CreateAvatarBySetId(3, "Wren", 12, ::Request::ReferralLink::SHARE_TREASURE);
         },
         R"(create_avatar { set_id: 3 user_name: "Wren" referral_user_id: 12 referral_source: SHARE_TREASURE })"},
    };
    // One send, then one read, keeps row and request in step. A sender that emits a second request
    // would leave it queued and make the following row fail with the wrong payload.
    for (const auto& row : rows) {
        row.send(*handler);
        ExpectNext(row.wire);
    }
    // SendRemoveHomesRequest(77) puts only an empty home_delete on the wire, so the id is looked
    // for in the handler, where it must outlast the rows sent after it.
    EXPECT_EQ(handler->HomeDeleteOwnerId(), 77u);
    // The log book request is empty too; the chosen action is kept on the handler instead of being
    // sent.
    EXPECT_EQ(handler->CurrentFurnitureActionForLogBook(), Domain::Enums::FurnitureAction::PlantLog);
}

// One flag gates both redeem and reschedule, and whichever is sent uses it up. Calls made without
// it send nothing, so the six redeem and reschedule calls here yield just two requests.
TEST_F(SocketHandlerSendersTest, OneShownAdvertAllowsOneRedeem) {
    handler->RequestRedeemAd();
    handler->RequestAdsShow();
    handler->RequestRedeemAd();
    // The call above spent the flag, so this one and the reschedule after it are dropped.
    handler->RequestRedeemAd();
    handler->RequestRedeemAdReschedule();
    handler->SetIsJustShowAds(true);
    handler->RequestRedeemAdReschedule();
    // Dropped as well, because the reschedule has already used the flag.
    handler->RequestRedeemAd();
    handler->SendEnvSearch();  // a marker: nothing else may come before it
    // Reading starts after the last send; the connection keeps order, so a call that should have
    // been dropped would turn up ahead of env_search.
    ExpectNext("ad_redeem {}");
    ExpectNext("ad_schedule {}");
    ExpectNext("env_search {}");
}

}  // namespace
