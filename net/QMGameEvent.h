#pragma once
// The names of the game events on the event bus. The values are only keys of the bus and never leave
// the process; every value is distinct.

#include <array>
#include <string_view>

struct QMGameEvent {
    static constexpr std::string_view GAME_ERROR = "ERROR";
    static constexpr std::string_view GAME_WARNING = "WARNING";
    static constexpr std::string_view GAME_VERSION = "Version";
    static constexpr std::string_view GAME_USER_LOGIN = "Login";
    static constexpr std::string_view GAME_GET_CREATEAVATAR_SET = "CreateAvatarSet";
    static constexpr std::string_view GAME_CREATEAVATAR_RESULT = "CreateAvatarResult";
    static constexpr std::string_view GAME_JOINROOM_RESULT = "JoinRoomResult";
    static constexpr std::string_view GAME_LEAVEROOM_RESULT = "LeaveRoomResult";
    static constexpr std::string_view GAME_USERADD_RESULT = "AddUserToRoomResult";
    static constexpr std::string_view GAME_USERLEAVE_RESULT = "LeaveUserToRoomResult";
    static constexpr std::string_view GAME_ENVIRONMENT_FURNITURE_ADD_RESULT = "EnvironmentAddFurniture";
    static constexpr std::string_view GAME_ENVIRONMENT_FURNITURE_UPDATE_RESULT = "EnvironmentUpdateFurniture";
    static constexpr std::string_view GAME_ENVIRONMENT_FURNITURE_STATE_UPDATE_RESULT =
        "EnvironmentUpdateStateFurniture";
    static constexpr std::string_view GAME_ENVIRONMENT_FURNITURE_REMOVE_RESULT = "EnvironmentMoveFurniture";
    static constexpr std::string_view GAME_FURNITURE_TELEPORT_RESULT = "EnvironmentFurnitureTeleport";
    static constexpr std::string_view GAME_ENVIRONMENT_MONSTER_ADD_RESULT = "EnvironmentMonsterAdd";
    static constexpr std::string_view GAME_ENVIRONMENT_MONSTER_UPDATE_RESULT = "EnvironmentMonsterUpdate";
    static constexpr std::string_view GAME_ENVIRONMENT_MONSTER_REMOVE_RESULT = "EnvironmentMonsterRemove";
    static constexpr std::string_view GAME_PING_PONG = "PingPong";
    static constexpr std::string_view GAME_SEND_PING_PONG = "SendPingPong";
    static constexpr std::string_view USER_COIN_UPDATE = "UserCoinUpdate";
    static constexpr std::string_view USER_POKE_MOB_BOSS_HP_UPDATE = "UserPokeMobHpUpdate";
    static constexpr std::string_view USER_POKE_MOB_LOOT_COIN = "UserPokeMobLoot";
    static constexpr std::string_view USER_POKE_MOB_LOOT_DROP = "UserPokeMobLootDrop";
    static constexpr std::string_view USER_AVATAR_EQUIP_ITEM = "UserAvatarEquipItem";
    static constexpr std::string_view USER_AVATAR_UNEQUIP_ITEM = "UserAvatarUnEquipItem";
    static constexpr std::string_view USER_AVATAR_UPDATE_ITEMS = "UserAvatarUpdateItems";
    static constexpr std::string_view GAME_GET_SHOPPING_ITEMS = "GetShoppingItems";
    static constexpr std::string_view GAME_BUY_SHOPPING_ITEMS_RESULT = "BuyShopItemResult";
    static constexpr std::string_view GAME_GET_NEW_SHOPPING_CATEGORY = "GetNewShoppingCategory";
    static constexpr std::string_view GAME_GET_USER_AVATAR_BAG = "GetUserAvatarBag";
    static constexpr std::string_view GAME_GET_USER_FURNITURE_BAG = "GetUserFurnitureBag";
    static constexpr std::string_view GAME_GET_USER_FISH_BAG = "GetUserFishBag";
    static constexpr std::string_view GAME_GET_USER_CONSUME_BAG_ON_SEA = "GetUserConsumeBagOnSea";
    static constexpr std::string_view GAME_TRASHING_BAG_ITEM_RESULT = "TrashingBagItemResult";
    static constexpr std::string_view GAME_TRASHING_ALL_BAG_ITEM_RESULT = "TrashingAllBagItemResult";
    static constexpr std::string_view GAME_SETTING_LINK_RESULT = "SettingLinkResult";
    static constexpr std::string_view GAME_SETTING_CHANGE_USERNAME_RESULT = "SettingChangeUsernameResult";
    static constexpr std::string_view GAME_GET_ANNOUNCEMENTS_AND_NEWS = "GetAnnouncementAndNews";
    static constexpr std::string_view GAME_SETTING_UPDATE_USER_RESULT = "SettingUpdateUserResult";
    static constexpr std::string_view GAME_QUEST_UPDATE_LOG_RESULT = "QuestUpdateLog";
    static constexpr std::string_view GAME_FISHING_FISH_CAST_RUSH_RESULT = "FishingFishCashRushResult";
    static constexpr std::string_view GAME_FISHING_BUY_BAIT_RESULT = "FishingBuyBaitResult";
    static constexpr std::string_view GAME_FISHING_FISH_STATE_UPDATE = "FishingFishStateUpdate";
    static constexpr std::string_view GAME_FISHING_FISH_CAST_UPDATE = "FishingFishCastUpdate";
    static constexpr std::string_view GAME_TUTORIAL_UPDATE_LOG_RESULT = "TutorialUpdateLog";
    static constexpr std::string_view GAME_BOOKLOG_REWARD_FURNI_RESULT = "BookLogRewardFurniResult";
    static constexpr std::string_view GAME_BOOKLOG_REWARD_AVATAR_RESULT = "BookLogRewardAvatarResult";
    static constexpr std::string_view GAME_BOOKLOG_REWARD_SET_RESULT = "BookLogRewardSetResult";
    static constexpr std::string_view GAME_FISHING_FISH_LOG_RESULT = "FishingFishLogResult";
    static constexpr std::string_view GAME_PLANTING_PLANT_LOG_RESULT = "PlantingPlantLogResult";
    static constexpr std::string_view GAME_ALL_BOOK_LOG_RESULT = "AllBookLogResult";
    static constexpr std::string_view GAME_IDLE_COIN_START = "IdleCoinStart";
    static constexpr std::string_view GAME_IDLE_COIN_END = "IdleCoinEnd";
    static constexpr std::string_view GAME_IDLE_COIN_REWARD = "IdleCoinReward";
    static constexpr std::string_view GAME_ADS_SHOW = "AdsShow";
    static constexpr std::string_view GAME_ADS_SHOW_REWARD = "AdsReward";
    static constexpr std::string_view GAME_FRIEND_LIST_SEARCH = "SearchFriends";
    static constexpr std::string_view GAME_ALL_FRIEND_LIST = "AllFriends";
    static constexpr std::string_view GAME_ALL_FACEBOOK_FRIEND_LIST = "AllFacebookFriends";
    static constexpr std::string_view GAME_UPDATE_ALL_FRIEND_LIST = "AllFriendUpdate";
    static constexpr std::string_view GAME_UPDATE_ALL_FACEBOOK_FRIEND_LIST = "AllFacebookFriendUpdate";
    static constexpr std::string_view GAME_ADD_FRIEND_RESULT = "AddFriendResult";
    static constexpr std::string_view GAME_REMOVE_FRIEND_RESULT = "RemoveFriendResult";
    static constexpr std::string_view GAME_PRIVATE_MESSAGE_LIST = "PrivateMessageList";
    static constexpr std::string_view GAME_PRIVATE_MESSAGE_RECEIVER = "PrivateMessageReceiver";
    static constexpr std::string_view GAME_GET_REFERRAL_LINK = "GetReferralLink";
    static constexpr std::string_view GAME_GET_REFERRAL_REWARD = "GetReferralReward";
    static constexpr std::string_view GAME_RECV_FB_COIN_RESULT = "RecvFBCoin";
    static constexpr std::string_view GAME_RECV_BATCH_FB_COIN_RESULT = "RecvBatchFBCoin";
    static constexpr std::string_view GAME_CREATE_HOME_BY_ID_RESULT = "CreateHomeResult";
    static constexpr std::string_view GAME_GET_LIST_CREATE_HOME_RESULT = "ListHomeCreateResult";
    static constexpr std::string_view GAME_GET_LIST_SHORTCUT_BAR_HOME_RESULT = "ListHomeShortcutBarResult";
    static constexpr std::string_view GAME_GET_LIST_HOME_BY_WORLD_SEARCH = "GetListHomesByWorldSearch";
    static constexpr std::string_view GAME_GET_LIST_ENV_BY_WORLD_SEARCH = "GetListEnvsByWorldSearch";
    static constexpr std::string_view GAME_HOME_FAVOURITE_RESULT = "HomeFavouriteResult";
    static constexpr std::string_view GAME_HOME_PIN_RESULT = "HomePinResult";
    static constexpr std::string_view GAME_JOIN_HOME_SETTING_RESULT = "JoinHomeResult";
    static constexpr std::string_view GAME_EDIT_HOME_EQUIP_FURNITURE_RESULT = "EquipFurniHomeResult";
    static constexpr std::string_view GAME_EDIT_HOME_UNEQUIP_FURNITURE_RESULT = "UnEquipFurniHomeResult";
    static constexpr std::string_view GAME_EDIT_HOME_MOVE_FURNITURE_RESULT = "MoveFurniHomeResult";
    static constexpr std::string_view GAME_EDIT_HOME_REMOVE_ALL_FURNITURE_RESULT =
        "RemoveAndUpdateCountAllFurniture";
    static constexpr std::string_view GAME_EDIT_HOME_CLEAR_HOME_RESULT = "HomeClearResult";
    static constexpr std::string_view GAME_EDIT_HOME_DELETE_HOME_RESULT = "DeleteHomeResult";
    static constexpr std::string_view GAME_GET_REWARD_GIFT_ON_SERWERS = "ClaimedGift";
    static constexpr std::string_view GAME_DEBUG_COLLIDERS = "DebugCollider";
    static constexpr std::string_view FIREWORK_SHOWING = "FireworkShowing";
    static constexpr std::string_view BUY_SEED_RESULT = "BuySeedResult";
    static constexpr std::string_view POTS_ADD_RESPONSE = "PotsAddResponse";
    static constexpr std::string_view POTS_UPDATE_RESPONSE = "PotsUpdateResponse";
    static constexpr std::string_view POT_REMOVE_RESPONSE = "PotRemoveResponse";
    static constexpr std::string_view POT_REMOVE_DEAD_RESPONSE = "PotRemoveDeadResponse";
    static constexpr std::string_view POT_WATERING_RESPONSE = "PotWaterrResponse";
    static constexpr std::string_view POT_PEST_RESPONSE = "PotPestResponse";
    static constexpr std::string_view POT_FERTILIZER_RESPONSE = "PotFertilizerResponse";
    static constexpr std::string_view POT_FERTILIZER_FAIL_RESPONSE = "PotFertilizerFailResponse";
    static constexpr std::string_view USER_COUNT_FERTILIZER_RESPONSE = "UserCountFertilizerResponse";
    static constexpr std::string_view POT_HARVEST_RESPONSE = "PotHarvestResponse";
    static constexpr std::string_view POT_SEED_COIN_RESPONSE = "PotSeedCoinResponse";
    static constexpr std::string_view CRAFTING_LOG_FURNITURE = "CraftingLogFunriture";
    static constexpr std::string_view CRAFTING_LEVEL_PLANTS_FURNITURE = "CraftingLogPlantFunriture";
    static constexpr std::string_view CRAFTING_UPDATE_FURNITURE = "CraftingUpdateFunriture";
    static constexpr std::string_view CRAFTING_UPDATE_STATE_FURNITURE = "CraftingUpdateStateFunriture";
    static constexpr std::string_view ENV_FEATURE_LEFT_RIGHT_NEXT_ENV_ID = "EnvironmentLeftRight";
    static constexpr std::string_view FISHING_STATE_UPDATE_RESPONSE = "FishStateUpdateResponse";
    static constexpr std::string_view FISHING_SHOW_POWER_BAR_RESPONSE = "FishingShowPowerBarResponse";
    static constexpr std::string_view FISHING_DELAY_HIT_RESPONSE = "FishHitDelayResponse";
    static constexpr std::string_view FISHING_DELAY_MISS_RESPONSE = "FishMissDelayResponse";
    static constexpr std::string_view MOB_ATTACK_PLAYER_RESPONSE = "MobAttackPlayerResponse";
    static constexpr std::string_view MOB_ATTACK_PLAYER_RESPONSE_SUB = "MobAttackPlayerResponse_Sub";
    static constexpr std::string_view UPDATE_HP_TO_PLAYER_RESPONSE = "UpdateHpToPlayerResponse";
    static constexpr std::string_view PLAYER_ATTACK_MOB_RESPONSE = "PlayerAttackMobResponse";
    static constexpr std::string_view PLAYER_ATTACK_MOB_RESPONSE_SUB_FOR_MOB =
        "PlayerAttackMobResponseSubForMob";

    // Every name, in declaration order, for checks that the values stay distinct.
    static constexpr std::array<std::string_view, 113> All = {
        GAME_ERROR,
        GAME_WARNING,
        GAME_VERSION,
        GAME_USER_LOGIN,
        GAME_GET_CREATEAVATAR_SET,
        GAME_CREATEAVATAR_RESULT,
        GAME_JOINROOM_RESULT,
        GAME_LEAVEROOM_RESULT,
        GAME_USERADD_RESULT,
        GAME_USERLEAVE_RESULT,
        GAME_ENVIRONMENT_FURNITURE_ADD_RESULT,
        GAME_ENVIRONMENT_FURNITURE_UPDATE_RESULT,
        GAME_ENVIRONMENT_FURNITURE_STATE_UPDATE_RESULT,
        GAME_ENVIRONMENT_FURNITURE_REMOVE_RESULT,
        GAME_FURNITURE_TELEPORT_RESULT,
        GAME_ENVIRONMENT_MONSTER_ADD_RESULT,
        GAME_ENVIRONMENT_MONSTER_UPDATE_RESULT,
        GAME_ENVIRONMENT_MONSTER_REMOVE_RESULT,
        GAME_PING_PONG,
        GAME_SEND_PING_PONG,
        USER_COIN_UPDATE,
        USER_POKE_MOB_BOSS_HP_UPDATE,
        USER_POKE_MOB_LOOT_COIN,
        USER_POKE_MOB_LOOT_DROP,
        USER_AVATAR_EQUIP_ITEM,
        USER_AVATAR_UNEQUIP_ITEM,
        USER_AVATAR_UPDATE_ITEMS,
        GAME_GET_SHOPPING_ITEMS,
        GAME_BUY_SHOPPING_ITEMS_RESULT,
        GAME_GET_NEW_SHOPPING_CATEGORY,
        GAME_GET_USER_AVATAR_BAG,
        GAME_GET_USER_FURNITURE_BAG,
        GAME_GET_USER_FISH_BAG,
        GAME_GET_USER_CONSUME_BAG_ON_SEA,
        GAME_TRASHING_BAG_ITEM_RESULT,
        GAME_TRASHING_ALL_BAG_ITEM_RESULT,
        GAME_SETTING_LINK_RESULT,
        GAME_SETTING_CHANGE_USERNAME_RESULT,
        GAME_GET_ANNOUNCEMENTS_AND_NEWS,
        GAME_SETTING_UPDATE_USER_RESULT,
        GAME_QUEST_UPDATE_LOG_RESULT,
        GAME_FISHING_FISH_CAST_RUSH_RESULT,
        GAME_FISHING_BUY_BAIT_RESULT,
        GAME_FISHING_FISH_STATE_UPDATE,
        GAME_FISHING_FISH_CAST_UPDATE,
        GAME_TUTORIAL_UPDATE_LOG_RESULT,
        GAME_BOOKLOG_REWARD_FURNI_RESULT,
        GAME_BOOKLOG_REWARD_AVATAR_RESULT,
        GAME_BOOKLOG_REWARD_SET_RESULT,
        GAME_FISHING_FISH_LOG_RESULT,
        GAME_PLANTING_PLANT_LOG_RESULT,
        GAME_ALL_BOOK_LOG_RESULT,
        GAME_IDLE_COIN_START,
        GAME_IDLE_COIN_END,
        GAME_IDLE_COIN_REWARD,
        GAME_ADS_SHOW,
        GAME_ADS_SHOW_REWARD,
        GAME_FRIEND_LIST_SEARCH,
        GAME_ALL_FRIEND_LIST,
        GAME_ALL_FACEBOOK_FRIEND_LIST,
        GAME_UPDATE_ALL_FRIEND_LIST,
        GAME_UPDATE_ALL_FACEBOOK_FRIEND_LIST,
        GAME_ADD_FRIEND_RESULT,
        GAME_REMOVE_FRIEND_RESULT,
        GAME_PRIVATE_MESSAGE_LIST,
        GAME_PRIVATE_MESSAGE_RECEIVER,
        GAME_GET_REFERRAL_LINK,
        GAME_GET_REFERRAL_REWARD,
        GAME_RECV_FB_COIN_RESULT,
        GAME_RECV_BATCH_FB_COIN_RESULT,
        GAME_CREATE_HOME_BY_ID_RESULT,
        GAME_GET_LIST_CREATE_HOME_RESULT,
        GAME_GET_LIST_SHORTCUT_BAR_HOME_RESULT,
        GAME_GET_LIST_HOME_BY_WORLD_SEARCH,
        GAME_GET_LIST_ENV_BY_WORLD_SEARCH,
        GAME_HOME_FAVOURITE_RESULT,
        GAME_HOME_PIN_RESULT,
        GAME_JOIN_HOME_SETTING_RESULT,
        GAME_EDIT_HOME_EQUIP_FURNITURE_RESULT,
        GAME_EDIT_HOME_UNEQUIP_FURNITURE_RESULT,
        GAME_EDIT_HOME_MOVE_FURNITURE_RESULT,
        GAME_EDIT_HOME_REMOVE_ALL_FURNITURE_RESULT,
        GAME_EDIT_HOME_CLEAR_HOME_RESULT,
        GAME_EDIT_HOME_DELETE_HOME_RESULT,
        GAME_GET_REWARD_GIFT_ON_SERWERS,
        GAME_DEBUG_COLLIDERS,
        FIREWORK_SHOWING,
        BUY_SEED_RESULT,
        POTS_ADD_RESPONSE,
        POTS_UPDATE_RESPONSE,
        POT_REMOVE_RESPONSE,
        POT_REMOVE_DEAD_RESPONSE,
        POT_WATERING_RESPONSE,
        POT_PEST_RESPONSE,
        POT_FERTILIZER_RESPONSE,
        POT_FERTILIZER_FAIL_RESPONSE,
        USER_COUNT_FERTILIZER_RESPONSE,
        POT_HARVEST_RESPONSE,
        POT_SEED_COIN_RESPONSE,
        CRAFTING_LOG_FURNITURE,
        CRAFTING_LEVEL_PLANTS_FURNITURE,
        CRAFTING_UPDATE_FURNITURE,
        CRAFTING_UPDATE_STATE_FURNITURE,
        ENV_FEATURE_LEFT_RIGHT_NEXT_ENV_ID,
        FISHING_STATE_UPDATE_RESPONSE,
        FISHING_SHOW_POWER_BAR_RESPONSE,
        FISHING_DELAY_HIT_RESPONSE,
        FISHING_DELAY_MISS_RESPONSE,
        MOB_ATTACK_PLAYER_RESPONSE,
        MOB_ATTACK_PLAYER_RESPONSE_SUB,
        UPDATE_HP_TO_PLAYER_RESPONSE,
        PLAYER_ATTACK_MOB_RESPONSE,
        PLAYER_ATTACK_MOB_RESPONSE_SUB_FOR_MOB,
    };
};
