// The request senders: each turns its arguments into one request payload and sends it.

#include "net/Domain/Enums/EnumNames.h"
#include "net/SocketHandler.h"

namespace {

// Fills a fresh request and returns it. The callable runs before Build returns, so the senders'
// lambdas may capture their arguments by reference; one kept for later could not.
template <typename Fill>
Request Build(Fill fill) {
    Request request;
    fill(request);
    return request;
}

}  // namespace

void SocketHandler::SendChatMessage(const std::string& message) {
    SendMessage(Build([&](Request& r) { r.mutable_chat()->set_message(message); }));
}

void SocketHandler::SendMoveLeftDirection(::Direction vertical) {
    SendMessage(Build([&](Request& r) {
        // Repeated calls to the same mutable accessor return the same sub-message, so the second
        // line adds a field and does not start over. The senders below rely on this too.
        r.mutable_walk()->set_walking(::LEFT);
        r.mutable_walk()->set_vertical(vertical);
    }));
}

void SocketHandler::SendMoveRightDirection(::Direction vertical) {
    SendMessage(Build([&](Request& r) {
        r.mutable_walk()->set_walking(::RIGHT);
        r.mutable_walk()->set_vertical(vertical);
    }));
}

// Stops the sideways movement but still sends the vertical direction, so a purely vertical move
// goes through here.
void SocketHandler::SendMoveNoneDirection(::Direction vertical) {
    SendMessage(Build([&](Request& r) {
        r.mutable_walk()->set_walking(::STOP);
        r.mutable_walk()->set_vertical(vertical);
    }));
}

void SocketHandler::SendActionWithFurnitureId(uint64_t roomFurnitureId) {
    SendMessage(Build([&](Request& r) { r.mutable_action()->set_room_furni_id(roomFurnitureId); }));
}

void SocketHandler::SendClickLootToCollect(uint64_t lootId) {
    SendMessage(Build([&](Request& r) { r.mutable_mob_loot()->set_loot_id(lootId); }));
}

void SocketHandler::SendClickLootCoinToCollect(const std::string& uniqueKey, uint64_t lootId) {
    SendMessage(Build([&](Request& r) {
        // A coin is named by two values, the loot id and the unique key, where ordinary loot above
        // needs just its id.
        r.mutable_mob_loot_coin()->set_loot_id(lootId);
        r.mutable_mob_loot_coin()->set_uuid(uniqueKey);
    }));
}

// Shares its payload with the furniture request below and differs in the asset type alone. The
// collection travels as its number, so renumbering ShopCollectionType changes what is asked for.
void SocketHandler::GetShopItemsByCollection(Domain::Enums::ShopCollectionType collection) {
    SendMessage(Build([&](Request& r) {
        r.mutable_shop_list()->set_category_id(static_cast<uint64_t>(collection));
        r.mutable_shop_list()->set_asset_type(::AVATAR);
    }));
}

// The furniture twin of GetShopItemsByCollection. A change to how the category is sent belongs in
// both.
void SocketHandler::GetFunritureShopItemsByCollection(Domain::Enums::ShopCollectionType collection) {
    SendMessage(Build([&](Request& r) {
        r.mutable_shop_list()->set_category_id(static_cast<uint64_t>(collection));
        r.mutable_shop_list()->set_asset_type(::FURNI);
    }));
}

void SocketHandler::GetShopSets() {
    // Uses the same payload as the two requests above but sets neither category nor asset type.
    // Their absence is what marks this as the request for sets, so giving them defaults here would
    // change its meaning.
    SendMessage(Build([](Request& r) { r.mutable_shop_list(); }));
}

void SocketHandler::GetShopCategoryNews() {
    SendMessage(Build([](Request& r) { r.mutable_shop_new_category(); }));
}

// Sends which entry and how many. No price goes along, and no balance is changed here.
void SocketHandler::BuyItemFromShop(uint64_t shopId, int32_t quantity) {
    SendMessage(Build([&](Request& r) {
        r.mutable_shop_buy()->set_shop_id(shopId);
        r.mutable_shop_buy()->set_transact_qty(quantity);
    }));
}

void SocketHandler::ChangeUserName(const std::string& newName) {
    // The name held on the client is not touched by this call.
    SendMessage(Build([&](Request& r) { r.mutable_user_name_change()->set_user_name(newName); }));
}

void SocketHandler::QuestLogStateChange(::QuestLog_QuestLogState state) {
    SendMessage(Build([&](Request& r) { r.mutable_quest_log_state_change()->set_quest_log_state(state); }));
}

void SocketHandler::GetUserAvatarBag() {
    // The three bag requests use one payload and are told apart by the asset type alone.
    SendMessage(Build([](Request& r) { r.mutable_bag_list()->set_asset_type(::AVATAR); }));
}

void SocketHandler::GetUserFurnitureBag() {
    SendMessage(Build([](Request& r) { r.mutable_bag_list()->set_asset_type(::FURNI); }));
}

void SocketHandler::GetUserFishBag() {
    SendMessage(Build([](Request& r) { r.mutable_bag_list()->set_asset_type(::FISH); }));
}

// The id names a bag entry and the quantity says how many of it to discard, so part of a stack can
// go.
void SocketHandler::TrashingBarItemWithQty(uint64_t bagId, int32_t quantity) {
    SendMessage(Build([&](Request& r) {
        r.mutable_bag_trash()->set_bag_id(bagId);
        r.mutable_bag_trash()->set_bag_qty(quantity);
    }));
}

void SocketHandler::TrashingBarCreateHomeWithQty(uint64_t bagId, int32_t quantity) {
    // Homes waiting to be created are discarded with the same payload as any other bag item, so
    // there is one place to change it.
    TrashingBarItemWithQty(bagId, quantity);
}

void SocketHandler::RequestIdleCoinReward() {
    SendMessage(Build([](Request& r) { r.mutable_idle_coin_reward(); }));
}

// One shown ad allows one request. The remembered flag is shared with RequestRedeemAdReschedule,
// so whichever runs first uses it up and the other returns without sending: after one ad there is
// a redeem or a reschedule, not both.
void SocketHandler::RequestRedeemAd() {
    if (!GameRows::Remembered().IsJustShowAds) return;
    // Lowered before the send, so a second call, such as a double tap, already finds it down.
    GameRows::Remembered().IsJustShowAds = false;
    SendMessage(Build([](Request& r) { r.mutable_ad_redeem(); }));
}

void SocketHandler::RequestRedeemAdReschedule() {
    // Tests the same flag as RequestRedeemAd, so a reschedule after a redeem for the same ad does
    // nothing.
    if (!GameRows::Remembered().IsJustShowAds) return;
    GameRows::Remembered().IsJustShowAds = false;
    SendMessage(Build([](Request& r) { r.mutable_ad_schedule(); }));
}

void SocketHandler::SendAddFriendBy(uint64_t userId) {
    SendMessage(Build([&](Request& r) { r.mutable_friend_add()->set_friend_user_id(userId); }));
}

void SocketHandler::SendRemoveFriendBy(uint64_t userId) {
    SendMessage(Build([&](Request& r) { r.mutable_friend_remove()->set_friend_user_id(userId); }));
}

void SocketHandler::SendSearchFriendsByName(const std::string& term) {
    SendMessage(Build([&](Request& r) { r.mutable_friend_search()->set_term(term); }));
}

// Asks for part of a conversation. The offset is passed on as given, so the caller keeps track of
// how far it has read.
void SocketHandler::SendRequestToGetPmBy(uint64_t friendUserId, int32_t offset) {
    SendMessage(Build([&](Request& r) {
        r.mutable_pm_list()->set_friend_user_id(friendUserId);
        r.mutable_pm_list()->set_offset(offset);
    }));
}

void SocketHandler::SendPrivateMessageTo(uint64_t friendUserId, const std::string& message) {
    SendMessage(Build([&](Request& r) {
        r.mutable_pm_send()->set_friend_user_id(friendUserId);
        r.mutable_pm_send()->set_pm_message(message);
    }));
}

void SocketHandler::SendRequestToGetListHomeToCreate() {
    SendMessage(Build([](Request& r) { r.mutable_create_home_list(); }));
}

void SocketHandler::SendCreateHomeRequest(uint64_t createHomeId, bool isColorBackground,
                                          const std::string& color) {
    SendMessage(Build([&](Request& r) {
        r.mutable_create_home_buy()->set_create_home_id(createHomeId);
        // An empty colour stands for a home without a coloured background. When isColorBackground
        // is false, a colour passed in is dropped, so a caller need not clear its last choice.
        r.mutable_create_home_buy()->set_home_color(isColorBackground ? color : std::string());
    }));
}

// One search by one of three kinds of key. The mode decides which argument is used, and the others
// are ignored: a name passed with USER mode is not sent.
void SocketHandler::SendGetListHomesByConditionRequest(
    const std::string& homeName, uint64_t userId, Utils::HomeModeEnum mode,
    const std::vector<Domain::Home::HomeCategoryEnum>& categories) {
    SendMessage(Build([&](Request& r) {
        auto* search = r.mutable_home_search();
        if (mode == Utils::HomeModeEnum::TERM) {
            search->set_mode(Request_HomeSearch::TERM);
            search->set_term(homeName);
        } else if (mode == Utils::HomeModeEnum::USER) {
            search->set_mode(Request_HomeSearch::USER);
            search->set_user_id(userId);
        } else {
            // All the remaining modes go through the converter and carry categories. TERM and USER
            // do not reach it.
            search->set_mode(Utils::HomeModeEnumConverter::ToHomeMode(mode));
            // An empty list leaves the field empty, and duplicates are sent as they come. The cast
            // goes by number, so HomeCategoryEnum and the protocol's enum must keep equal values.
            for (auto category : categories)
                search->add_home_categories(static_cast<::Home_HomeCategory>(category));
        }
    }));
}

void SocketHandler::SendEnvSearch() {
    SendMessage(Build([](Request& r) { r.mutable_env_search(); }));
}

// Places an item from the bag, so it is named by its bag id; once it stands in the room, the move
// and unequip requests use the room furniture id. The height is accepted but not sent.
void SocketHandler::SendRequestEquipFurnitureBag(uint64_t bagId, const std::string& uuid, int32_t /*height*/,
                                                 engine::Vector3Int position, bool isForeground) {
    SendMessage(Build([&](Request& r) {
        auto* equip = r.mutable_furni_equip();
        equip->set_bag_id(bagId);
        equip->set_room_furni_x(position.x);
        equip->set_room_furni_y(position.y);
        equip->set_room_furni_z(position.z);
        equip->set_uuid(uuid);
        // The foreground wish counts just for positions above the limit. With z equal to
        // LIMIT_OF_SET_SUB_LAYER the comparison is false and the item goes out as not in the
        // foreground.
        equip->set_room_furni_foreground(isForeground && position.z > LIMIT_OF_SET_SUB_LAYER);
    }));
}

void SocketHandler::SendRequestUnEquipFurnitureBag(uint64_t roomFurnitureId, const std::string& uuid) {
    SendMessage(Build([&](Request& r) {
        r.mutable_furni_unequip()->set_room_furni_id(roomFurnitureId);
        r.mutable_furni_unequip()->set_uuid(uuid);
    }));
}

void SocketHandler::SendRequestMoveFurnitureBag(uint64_t roomFurnitureId, const std::string& uuid,
                                                int32_t /*height*/, engine::Vector3Int position,
                                                bool isForeground) {
    SendMessage(Build([&](Request& r) {
        auto* move = r.mutable_furni_move();
        move->set_room_furni_id(roomFurnitureId);
        move->set_room_furni_x(position.x);
        move->set_room_furni_y(position.y);
        move->set_room_furni_z(position.z);
        move->set_uuid(uuid);
        // The same foreground rule as in SendRequestEquipFurnitureBag. The two must stay alike, or
        // an item would change layer merely by being moved.
        move->set_room_furni_foreground(isForeground && position.z > LIMIT_OF_SET_SUB_LAYER);
    }));
}

void SocketHandler::SendAddHomeToFavouriteList() {
    // Carries no home id, so the request itself does not say which home is meant.
    SendMessage(Build([](Request& r) { r.mutable_favorite(); }));
}

// Sends all the settings together, changed or not, so the caller must fill in the whole struct: a
// field left at its default goes out as that value.
void SocketHandler::SendUpdateHomeSetting(const Domain::Home::HomeSettingRequest& setting) {
    SendMessage(Build([&](Request& r) {
        auto* home = r.mutable_home_setting();
        home->set_home_name(setting.HomeName);
        home->set_home_category(static_cast<::Home_HomeCategory>(setting.HomeCategory));
        home->set_home_lock(setting.HomeLock);
        // Just x and y of the spawn point are sent.
        home->set_home_spawn_x(setting.SpawnPointPosition.x);
        home->set_home_spawn_y(setting.SpawnPointPosition.y);
    }));
}

void SocketHandler::SendClearFurnitureOnHomesRequest() {
    SendMessage(Build([](Request& r) { r.mutable_home_clear(); }));
}

// The delete request itself is empty. The owner's id is not sent; it is kept in
// _homeDeleteOwnerId, and a second call replaces the first one's value.
void SocketHandler::SendRemoveHomesRequest(uint64_t ownerId) {
    SendMessage(Build([](Request& r) { r.mutable_home_delete(); }));
    _homeDeleteOwnerId = ownerId;
}

void SocketHandler::SendAddHomeToPinList(uint64_t homeId) {
    SendMessage(Build([&](Request& r) { r.mutable_home_pin()->set_home_id(homeId); }));
}

void SocketHandler::RequestKickUserFromHome(uint64_t userId) {
    SendMessage(Build([&](Request& r) { r.mutable_home_kick()->set_user_id(userId); }));
}

void SocketHandler::RequestChangeBasicTutorialComplete() {
    // Basic and quest completion share one payload. Each sender sets its own flag and leaves the
    // other unset, so neither reports anything about the other part of the tutorial.
    SendMessage(Build([](Request& r) { r.mutable_tutorial_complete()->set_basic(true); }));
}

void SocketHandler::RequestChangeQuestTutorialComplete() {
    SendMessage(Build([](Request& r) { r.mutable_tutorial_complete()->set_quest(true); }));
}

void SocketHandler::SendBuyBaitAndFishing(uint64_t baitId) {
    SendMessage(Build([&](Request& r) { r.mutable_fish_bait_buy()->set_bait_id(baitId); }));
}

void SocketHandler::SendFishingReel() {
    SendMessage(Build([](Request& r) { r.mutable_fish_reel(); }));
}

void SocketHandler::SendRequestRushFishCast() {
    SendMessage(Build([](Request& r) { r.mutable_fish_cast_rush(); }));
}

void SocketHandler::SendRequestGetReferralLink(::Request_ReferralLink_Source source) {
    // The source tells where in the game the link was asked for; CreateAvatarBySetId sends the
    // same type along with a referral.
    SendMessage(Build([&](Request& r) { r.mutable_referral_link()->set_source(source); }));
}

void SocketHandler::SendRequestGetReferralReward() {
    SendMessage(Build([](Request& r) { r.mutable_referral_reward(); }));
}

void SocketHandler::SendRequestFBCoinSend(uint64_t friendUserId) {
    // The friend is the receiver here and the sender in SendRequestFBCoinRecv, hence the crossed
    // field names. The player's own id is not part of either request.
    SendMessage(Build([&](Request& r) { r.mutable_fb_coin_send()->set_fb_coin_recv_user_id(friendUserId); }));
}

void SocketHandler::SendRequestFBCoinRecv(uint64_t friendUserId) {
    SendMessage(Build([&](Request& r) { r.mutable_fb_coin_recv()->set_fb_coin_send_user_id(friendUserId); }));
}

void SocketHandler::SendRequestFBCoinBatch() {
    // Names no friend, unlike the two single requests above.
    SendMessage(Build([](Request& r) { r.mutable_fb_coin_batch(); }));
}

void SocketHandler::SendClaimGiftById(uint64_t giftId) {
    SendMessage(Build([&](Request& r) { r.mutable_gift_claim()->set_gift_id(giftId); }));
}

void SocketHandler::SendRequestGetPotCoin() {
    SendMessage(Build([](Request& r) { r.mutable_pot_seed_coin(); }));
}

void SocketHandler::SendRequestBuySeedToPotId(int32_t potIndex) {
    // Pots are addressed by their index, not by an id, in all the pot requests that name one.
    SendMessage(Build([&](Request& r) { r.mutable_pot_seed_buy()->set_pot_index(potIndex); }));
}

void SocketHandler::SendRequestWateringToPotId(int32_t potIndex) {
    SendMessage(Build([&](Request& r) { r.mutable_pot_water()->set_pot_index(potIndex); }));
}

void SocketHandler::SendRequestPestToPotId(int32_t potIndex) {
    SendMessage(Build([&](Request& r) { r.mutable_pot_pest()->set_pot_index(potIndex); }));
}

void SocketHandler::SendRequestFertiliserToPotId(int32_t potIndex) {
    SendMessage(Build([&](Request& r) { r.mutable_pot_fertilizer()->set_pot_index(potIndex); }));
}

void SocketHandler::SendClickLootTreasureToCollect(uint64_t treasureId) {
    SendMessage(Build([&](Request& r) { r.mutable_mob_treasure()->set_treasure_id(treasureId); }));
}

// One request covers both outcomes of a harvest, and the sell flag chooses between them.
void SocketHandler::SendRequestHarvestToPotId(int32_t potIndex, bool sell) {
    SendMessage(Build([&](Request& r) {
        r.mutable_pot_harvest()->set_pot_index(potIndex);
        r.mutable_pot_harvest()->set_sell(sell);
    }));
}

void SocketHandler::SendRequestClearToPotId(int32_t potIndex) {
    SendMessage(Build([&](Request& r) { r.mutable_pot_remove_dead()->set_pot_index(potIndex); }));
}

void SocketHandler::SendRequestGetCraftingLog() {
    SendMessage(Build([](Request& r) { r.mutable_craft_log(); }));
}

void SocketHandler::SendRequestBuyCraftingFurniture(uint64_t craftingLevelId) {
    SendMessage(Build([&](Request& r) { r.mutable_craft_level_buy()->set_craft_level_id(craftingLevelId); }));
}

// The text is passed on as it stands, without being parsed here. toRoom becomes the broadcast
// flag.
void SocketHandler::SendDebugRequest(const std::string& json, bool toRoom) {
    SendMessage(Build([&](Request& r) {
        r.mutable_debugger()->set_data(json);
        r.mutable_debugger()->set_broadcast(toRoom);
    }));
}

void SocketHandler::SendRequestGetLogBook(Domain::Enums::FurnitureAction action) {
    // The request is the same for every action, so this remembered value is the one record of
    // which action asked. It is set before the send, to be in place when the answer arrives. A
    // second request overwrites it, so it stands for the latest one.
    GameRows::Remembered().LastLogBookAction = action;
    SendMessage(Build([](Request& r) { r.mutable_log_book(); }));
}

// Fish and plant rewards share one payload and the same RarityCategory type. Which field is set
// tells them apart, so filling the wrong one would still compile.
void SocketHandler::SendRequestGetRewardFishCategory(::RarityCategory category) {
    SendMessage(Build([&](Request& r) { r.mutable_log_book_reward()->set_fish_category(category); }));
}

void SocketHandler::SendRequestGetRewardPlantCategory(::RarityCategory category) {
    SendMessage(Build([&](Request& r) { r.mutable_log_book_reward()->set_plant_category(category); }));
}

// Reports the target, the position and the facing as the caller recorded them. No damage figure is
// sent.
void SocketHandler::SendRequestMobAttack(const MobAttackModel& attack) {
    SendMessage(Build([&](Request& r) {
        auto* mob = r.mutable_mob_attack();
        mob->set_env_mob_id(attack.EnvMobId);
        mob->set_mob_attack_x(attack.PosX);
        mob->set_mob_attack_y(attack.PosY);
        mob->set_mob_attack_facing(attack.MobDirection);
    }));
}

// Reports a step for analytics and nothing more: neither the stored nor the current tutorial state
// changes here.
void SocketHandler::UpdateTutorialStep(Domain::Enums::TutorialState state, bool isQuest) {
    SendMessage(Build([&](Request& r) {
        auto* analytics = r.mutable_analytics();
        analytics->set_analytics_type(isQuest ? Request_Analytics::TUTORIAL_QUEST
                                              : Request_Analytics::TUTORIAL_BASIC);
        // Goes through a signed type first, so a negative state is extended and then wraps: -1 is
        // sent as 18446744073709551615. The name sent beside it keeps such a value readable.
        analytics->set_analytics_item_id(static_cast<uint64_t>(static_cast<int64_t>(state)));
        analytics->set_analytics_item_name(Domain::Enums::EnumName(state));
    }));
}

// Serves creation with and without a chosen name. With the name "Ann" and referral 0, just the set
// and the name go out; with "Ann" and referral 42, the set, name, referral id and source; with an
// empty name and referral 0, the set, a referral id of 0 and the source.
void SocketHandler::CreateAvatarBySetId(int64_t setId, const std::string& userName, uint64_t referralUserId,
                                        ::Request_ReferralLink_Source source) {
    SendMessage(Build([&](Request& r) {
        auto* avatar = r.mutable_create_avatar();
        avatar->set_set_id(static_cast<uint64_t>(setId));
        // An empty name is left unset, so it is not sent as a choice of name.
        if (!userName.empty()) avatar->set_user_name(userName);
        // The referral fields are left out in one case alone: a name was given and there is no
        // referrer. Without a name they are filled even when the id is 0.
        if (userName.empty() || referralUserId != 0) {
            avatar->set_referral_user_id(referralUserId);
            avatar->set_referral_source(source);
        }
    }));
}
