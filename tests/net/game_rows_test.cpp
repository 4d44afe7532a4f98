// The game's dispatch rows: every kind of server message reaches its event with the argument types its
// listeners declare, or the component it is for.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/rx/Unit.h"
#include "net/EventCenter.h"
#include "net/Factory/AvatarBagFactory.h"
#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/ChatFactory.h"
#include "net/Factory/CraftingFactory.h"
#include "net/Factory/CreateAvatarSetFactory.h"
#include "net/Factory/ErrorType.h"
#include "net/Factory/FishingFactory.h"
#include "net/Factory/FriendFactory.h"
#include "net/Factory/FurnitureFactory.h"
#include "net/Factory/GiftFactory.h"
#include "net/Factory/HomeFactory.h"
#include "net/Factory/IdleCoinFactory.h"
#include "net/Factory/JoinRoomWorldFactory.h"
#include "net/Factory/LoginFactory.h"
#include "net/Factory/MonsterFactory.h"
#include "net/Factory/PlantingFactory.h"
#include "net/Factory/QuestJobFactory.h"
#include "net/Factory/ShopItemsAvatarFactory.h"
#include "net/Factory/TeleportFactory.h"
#include "net/Factory/TutorialFactory.h"
#include "net/Factory/UserFactory.h"
#include "net/GameRows.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "services/CrashReporter.h"
#include "social/ChatManagerView.h"
#include "world/GameController.h"

namespace {

using namespace Networks::Factory;
using E = QMGameEvent;

// std::declval has no definition to run, so this may stand only inside an unevaluated operand such
// as the decltype in RESULT_OF. It lets a converter be named with an argument without a message
// being built.
#define AnyResponse() std::declval<const Response&>()
// Takes the listener type from the converter's own return type, so a changed return type carries
// over to the expectations here without an edit. The decay drops references and const, leaving the
// plain value type that On<...> needs.
#define RESULT_OF(call) std::decay_t<decltype(call)>

using BagPtr = AvatarBagFactory::AvatarBagPtr;
using Friends = std::vector<FriendFactory::UserFriendPtr>;
using Bags = std::vector<BagPtr>;
using Furniture = FurnitureFactory::EnvironmentFurniturePtr;
using Pot = std::shared_ptr<PotModel>;
using CraftLevels = RESULT_OF(CraftingFactory::ToCraftLogs(AnyResponse()));
using Monsters = RESULT_OF(MonsterFactory::ToListMonsterState(AnyResponse(), false));

// One event a message must raise, listened to with exactly the argument types given.
struct Expect {
    // Also printed when a count is wrong, so a failing row names the event it got wrong.
    std::string name;
    // The argument types are erased here, which lets expectations for different events share one
    // vector. The int is the caller's counter and is held by reference, so it has to stay in place
    // for as long as the subscription can fire.
    std::function<EventCenter::Subscription(int&)> listen;
};
// Ts are the exact types the listener is subscribed with. An empty list, as in
// On<>(E::GAME_EDIT_HOME_DELETE_HOME_RESULT), gives a listener that takes no arguments.
template <class... Ts>
Expect On(std::string_view name) {
    // The lambda keeps a std::string of its own because it runs long after this call returns, when
    // the view passed in may no longer point at anything.
    return {std::string(name), [n = std::string(name)](int& count) {
                // The payload is ignored: the subscription's types are the check, and the body
                // just counts how often the event arrives.
                return EventCenter::Subscribe<Ts...>(n, [&count](const Ts&...) { ++count; });
            }};
}

// One server message kind with the events it must raise. With no events and no fill, the big test
// checks just that the row exists and bears the right name.
struct Case {
    // Oneof case values equal the proto field numbers, so this is cast to int for descriptor
    // lookups and a field number is cast back to it.
    Response::PayloadCase kind;
    std::vector<Expect> raises;                     // each exactly once
    std::function<void(Response&)> fill = nullptr;  // beyond the empty payload
};

// A placed piece of furniture with what its conversion needs.
void Place(::RoomFurni* placed) {
    // The mutable_ chain creates the nested furni and category messages on the way, so both are
    // present and not merely defaulted.
    placed->mutable_furni()->mutable_category()->set_category_id(3);
}

// Builds the smallest message of the case's kind: the payload is chosen but empty, then the case's
// own fill adds what its conversion cannot do without.
Response WithPayload(const Case& c) {
    Response r;
    const auto* field = Response::descriptor()->FindFieldByNumber(static_cast<int>(c.kind));
    // Asking reflection for the mutable sub-message selects that member of the oneof, even though
    // no field in it is set. This works because the payload members are messages; a scalar member
    // could not be chosen this way.
    r.GetReflection()->MutableMessage(&r, field);
    // Runs after the kind is chosen. A fill must stay within its own kind, since touching another
    // payload's mutable_ accessor would switch the oneof and discard this one.
    if (c.fill) c.fill(r);
    return r;
}

// The table the coverage test walks. A payload kind left out here is reported as "has no case", so
// a new kind needs an entry even when it raises nothing.
std::vector<Case> AllRows() {
    using R = Response&;
    // The cases run in this order against one fixture, so whatever a row remembers is still there
    // for the rows after it. The kLogBook case, for one, counts on no log-book request having been
    // remembered before it.
    return {
        {Response::kVersion, {On<google::protobuf::Message>(E::GAME_VERSION)}},
        {Response::kPong,
         {On<int64_t>(E::GAME_PING_PONG)},
         [](R r) { r.mutable_pong()->mutable_client_timestamp(); }},
        {Response::kLogin,
         {On<RESULT_OF(LoginFactory::ToLogin(AnyResponse()))>(E::GAME_USER_LOGIN)},
         [](R r) { r.mutable_login()->set_error(::BANNED); }},
        {Response::kCreateAvatarSet,
         {On<RESULT_OF(CreateAvatarSetFactory::CreateAvatarSetList(AnyResponse()))>(
             E::GAME_GET_CREATEAVATAR_SET)}},
        {Response::kCreateAvatar,
         {On<RESULT_OF(CreateAvatarSetFactory::CreateAvatar(AnyResponse()))>(E::GAME_CREATEAVATAR_RESULT)}},
        {Response::kUserAvatarUpdate,
         {On<RESULT_OF(AvatarBagFactory::ToAvatarUserUpdate(AnyResponse()))>(E::USER_AVATAR_UPDATE_ITEMS)}},
        {Response::kFirebaseUserRecord,
         {On<std::tuple<int32_t, std::string, std::string>>(E::GAME_SETTING_LINK_RESULT)}},
        {Response::kUserNameChange,
         {On<std::pair<ErrorType, std::string>>(E::GAME_SETTING_CHANGE_USERNAME_RESULT)}},
        {Response::kUserUpdate,
         {On<RESULT_OF(UserFactory::ToUserProfileByUser(::User{}))>(E::GAME_SETTING_UPDATE_USER_RESULT)},
         [](R r) { r.mutable_user_update()->mutable_user()->mutable_user_combat(); }},
        {Response::kColliderDebug, {On<Response>(E::GAME_DEBUG_COLLIDERS)}},
        {Response::kDebugger, {}},
        {Response::kJoinRoom,
         {On<RESULT_OF(JoinRoomWorldFactory::ToJoinRoomWorld(AnyResponse()))>(E::GAME_JOINROOM_RESULT)}},
        {Response::kLeaveRoom,
         {On<RESULT_OF(JoinRoomWorldFactory::ToLeaveRoomWorld(AnyResponse()))>(E::GAME_LEAVEROOM_RESULT)},
         [](R r) { r.mutable_leave_room()->mutable_room_key(); }},
        {Response::kUserAdd, {On<RESULT_OF(UserFactory::ToUserAdd(AnyResponse()))>(E::GAME_USERADD_RESULT)}},
        {Response::kUserRemove, {On<std::vector<uint64_t>>(E::GAME_USERLEAVE_RESULT)}},
        {Response::kChat, {}},
        {Response::kAvatarStateUpdate, {}},
        {Response::kTeleport,
         {On<RESULT_OF(TeleportFactory::ToTeleportPort(AnyResponse()))>(E::GAME_FURNITURE_TELEPORT_RESULT)},
         [](R r) { r.mutable_teleport()->mutable_dest_room_key(); }},
        {Response::kFireworks, {On<uint64_t>(E::FIREWORK_SHOWING)}},
        {Response::kShopList,
         {On<RESULT_OF(ShopItemsAvatarFactory::ToListShopItemsAvatar(AnyResponse()))>(
             E::GAME_GET_SHOPPING_ITEMS)}},
        {Response::kShopNewCategory, {On<std::vector<int64_t>>(E::GAME_GET_NEW_SHOPPING_CATEGORY)}},
        {Response::kShopBuy,
         {On<RESULT_OF(ShopItemsAvatarFactory::ToShopBuyResult(AnyResponse()))>(
             E::GAME_BUY_SHOPPING_ITEMS_RESULT)}},
        {Response::kAvatarEquip, {On<std::pair<BagPtr, BagPtr>>(E::USER_AVATAR_EQUIP_ITEM)}},
        {Response::kAvatarUnequip, {On<BagPtr>(E::USER_AVATAR_UNEQUIP_ITEM)}},
        {Response::kBagList, {On<Bags>(E::GAME_GET_USER_AVATAR_BAG)}},
        {Response::kBagTrash, {On<std::pair<uint64_t, int64_t>>(E::GAME_TRASHING_ALL_BAG_ITEM_RESULT)}},
        {Response::kCreateHomeList,
         {On<RESULT_OF(HomeFactory::ToHomeCreateList(AnyResponse()))>(E::GAME_GET_LIST_CREATE_HOME_RESULT)}},
        {Response::kCreateHomeBuy,
         {On<RESULT_OF(HomeFactory::ToHomeAdd(AnyResponse()))>(E::GAME_CREATE_HOME_BY_ID_RESULT)}},
        {Response::kWorldSearch,
         {On<RESULT_OF(HomeFactory::ToHomeRoomList(AnyResponse()))>(E::GAME_GET_LIST_HOME_BY_WORLD_SEARCH)},
         [](R r) { r.mutable_world_search()->set_room_type(::RoomKey::ENV); }},
        {Response::kHomeSetting,
         {On<RESULT_OF(HomeFactory::ToHomeSetting(AnyResponse()))>(E::GAME_JOIN_HOME_SETTING_RESULT)}},
        {Response::kFurniEquip,
         {On<RESULT_OF(HomeFactory::ConvertEquipFurnitureResult(AnyResponse()))>(
             E::GAME_EDIT_HOME_EQUIP_FURNITURE_RESULT)}},
        {Response::kFurniUnequip,
         {On<RESULT_OF(HomeFactory::ConvertUnEquipFurnitureResult(AnyResponse()))>(
             E::GAME_EDIT_HOME_UNEQUIP_FURNITURE_RESULT)}},
        {Response::kFurniMove,
         {On<RESULT_OF(HomeFactory::ConvertMoveFurnitureResult(AnyResponse()))>(
             E::GAME_EDIT_HOME_MOVE_FURNITURE_RESULT)}},
        {Response::kRoomFurniAdd, {On<std::vector<Furniture>>(E::GAME_ENVIRONMENT_FURNITURE_ADD_RESULT)}},
        {Response::kRoomFurniRemove,
         {On<Furniture>(E::GAME_ENVIRONMENT_FURNITURE_REMOVE_RESULT)},
         [](R r) { Place(r.mutable_room_furni_remove()->mutable_room_furni()); }},
        {Response::kRoomFurniMove,
         {On<Furniture>(E::GAME_ENVIRONMENT_FURNITURE_UPDATE_RESULT)},
         [](R r) { Place(r.mutable_room_furni_move()->mutable_room_furni()); }},
        {Response::kRoomFurniState,
         {On<Furniture>(E::GAME_ENVIRONMENT_FURNITURE_STATE_UPDATE_RESULT)},
         [](R r) { Place(r.mutable_room_furni_state()->mutable_room_furni()); }},
        {Response::kRoomFurniClear, {On<std::vector<Furniture>>(E::GAME_EDIT_HOME_CLEAR_HOME_RESULT)}},
        {Response::kShortcutList, {On<std::array<uint64_t, 8>>(E::GAME_GET_LIST_SHORTCUT_BAR_HOME_RESULT)}},
        {Response::kFavorite, {On<std::pair<int32_t, bool>>(E::GAME_HOME_FAVOURITE_RESULT)}},
        {Response::kHomeClear, {On<Bags>(E::GAME_EDIT_HOME_REMOVE_ALL_FURNITURE_RESULT)}},
        {Response::kHomeDelete, {On<>(E::GAME_EDIT_HOME_DELETE_HOME_RESULT)}},
        {Response::kHomePin, {On<std::pair<uint64_t, bool>>(E::GAME_HOME_PIN_RESULT)}},
        {Response::kFriendList, {On<Friends>(E::GAME_ALL_FRIEND_LIST)}},
        {Response::kFriendAdd, {On<std::pair<bool, int64_t>>(E::GAME_ADD_FRIEND_RESULT)}},
        {Response::kFriendRemove, {On<uint64_t>(E::GAME_REMOVE_FRIEND_RESULT)}},
        {Response::kFriendListUpdate, {On<Friends>(E::GAME_UPDATE_ALL_FRIEND_LIST)}},
        {Response::kPmList,
         {On<RESULT_OF(ChatFactory::ToPrivateMessages(AnyResponse()))>(E::GAME_PRIVATE_MESSAGE_LIST)}},
        {Response::kPmRecv,
         {On<RESULT_OF(ChatFactory::ToFriendChatMessage(::Pm{}))>(E::GAME_PRIVATE_MESSAGE_RECEIVER)},
         [](R r) { r.mutable_pm_recv()->mutable_pm()->mutable_pm_date_time(); }},
        {Response::kReferralLink, {On<std::string>(E::GAME_GET_REFERRAL_LINK)}},
        {Response::kReferralReward,
         {On<RESULT_OF(CreateAvatarSetFactory::CreateAvatarSetFromReferralReward(AnyResponse()))>(
             E::GAME_GET_REFERRAL_REWARD)},
         [](R r) { r.mutable_referral_reward()->mutable_set_of_avatar()->mutable_set(); }},
        {Response::kFbCoinRecv, {On<::Response_FbCoinRecv>(E::GAME_RECV_FB_COIN_RESULT)}},
        {Response::kFbCoinBatch,
         {On<RESULT_OF(FriendFactory::ReturnFacebookFriendCoinBatch(AnyResponse()))>(
             E::GAME_RECV_BATCH_FB_COIN_RESULT)}},
        {Response::kQuestLogUpdate, {On<QuestLogModel>(E::GAME_QUEST_UPDATE_LOG_RESULT)}},
        {Response::kEnvMobAdd, {On<Monsters>(E::GAME_ENVIRONMENT_MONSTER_ADD_RESULT)}},
        {Response::kEnvMobRemove, {On<::Response_EnvMobRemove>(E::GAME_ENVIRONMENT_MONSTER_REMOVE_RESULT)}},
        {Response::kEnvMobUpdate, {On<Monsters>(E::GAME_ENVIRONMENT_MONSTER_UPDATE_RESULT)}},
        {Response::kMobLootCoin,
         {On<std::pair<std::string, ::Response_MobLootCoin>>(E::USER_POKE_MOB_LOOT_COIN)}},
        {Response::kMobBossUpdate, {On<::Response_MobBossUpdate>(E::USER_POKE_MOB_BOSS_HP_UPDATE)}},
        {Response::kMobAttack,
         {On<RESULT_OF(QuestJobFactory::ToMobAttackModel(AnyResponse()))>(E::MOB_ATTACK_PLAYER_RESPONSE)},
         [](R r) { r.mutable_mob_attack()->mutable_request_mob_attack(); }},
        {Response::kUserCombatUpdate, {}, nullptr},  // a direct call: covered below
        {Response::kUserAttack,
         {On<RESULT_OF(QuestJobFactory::ToPlayerAttackModel(AnyResponse()))>(E::PLAYER_ATTACK_MOB_RESPONSE)}},
        {Response::kMobDrop, {On<::Response_MobDrop>(E::USER_POKE_MOB_LOOT_DROP)}},
        {Response::kNewsUpdate, {}},
        {Response::kIdleCoinStart, {On<int32_t>(E::GAME_IDLE_COIN_START)}},
        {Response::kIdleCoinEnd, {On<engine::rx::Unit>(E::GAME_IDLE_COIN_END)}},
        {Response::kIdleCoinReward,
         {On<RESULT_OF(IdleCoinFactory::ToIdleCoinReward(AnyResponse()))>(E::GAME_IDLE_COIN_REWARD)}},
        {Response::kAdShow, {On<bool>(E::GAME_ADS_SHOW)}},
        {Response::kAdRedeem, {On<::Response_AdRedeem>(E::GAME_ADS_SHOW_REWARD)}},
        {Response::kTutorialComplete,
         {On<RESULT_OF(TutorialFactory::ToTutorialCompleteModel(AnyResponse()))>(
             E::GAME_TUTORIAL_UPDATE_LOG_RESULT)}},
        {Response::kBoosterUpdate, {}},
        {Response::kGiftClaim,
         {On<RESULT_OF(GiftFactory::ToGiftSewerReward(AnyResponse()))>(E::GAME_GET_REWARD_GIFT_ON_SERWERS)}},
        {Response::kFishBaitBuy,
         {On<FishingBuyBaitResult>(E::GAME_FISHING_BUY_BAIT_RESULT)},
         [](R r) { r.mutable_fish_bait_buy()->set_error(::UNEXPECTED); }},
        {Response::kFishStateUpdate, {On<::Response_FishStateUpdate>(E::GAME_FISHING_FISH_STATE_UPDATE)}},
        {Response::kFishCastUpdate, {On<::FishCast>(E::GAME_FISHING_FISH_CAST_UPDATE)}},
        {Response::kFishCastRush, {On<::Response_FishCastRush>(E::GAME_FISHING_FISH_CAST_RUSH_RESULT)}},
        {Response::kPotSeedCoin, {On<int32_t>(E::POT_SEED_COIN_RESPONSE)}},
        {Response::kPotSeedBuy, {On<::Response_PotSeedBuy>(E::BUY_SEED_RESULT)}},
        {Response::kUserFertilizer, {On<int32_t>(E::USER_COUNT_FERTILIZER_RESPONSE)}},
        {Response::kPotAdd, {On<std::vector<Pot>>(E::POTS_ADD_RESPONSE)}},
        {Response::kPotUpdate, {On<std::vector<Pot>>(E::POTS_UPDATE_RESPONSE)}},
        {Response::kPotRemove, {On<int32_t>(E::POT_REMOVE_RESPONSE)}},
        {Response::kPotWater,
         {On<Pot>(E::POT_WATERING_RESPONSE)},
         [](R r) { r.mutable_pot_water()->mutable_pot(); }},
        {Response::kPotPest,
         {On<Pot>(E::POT_PEST_RESPONSE)},
         [](R r) { r.mutable_pot_pest()->mutable_pot(); }},
        {Response::kPotFertilizer,
         {On<Pot>(E::POT_FERTILIZER_RESPONSE), On<int32_t>(E::USER_COUNT_FERTILIZER_RESPONSE)},
         [](R r) {
             // Success picks the branch that raises two events, the pot and the fertiliser count,
             // so both counters must read 1. With false the row raises the failure event instead,
             // which RowsThatChooseTheirEvent covers.
             r.mutable_pot_fertilizer()->set_success(true);
             r.mutable_pot_fertilizer()->mutable_pot();
         }},
        {Response::kPotHarvest,
         {On<RESULT_OF(PlantingFactory::ToPotHarvest(AnyResponse()))>(E::POT_HARVEST_RESPONSE)}},
        {Response::kPotRemoveDead, {On<int32_t>(E::POT_REMOVE_DEAD_RESPONSE)}},
        {Response::kCraftLog, {On<CraftLevels>(E::CRAFTING_LOG_FURNITURE)}},
        {Response::kCraftLevelBuy,
         {On<Domain::Environment::CraftingBuyResult>(E::CRAFTING_UPDATE_FURNITURE)}},
        {Response::kCraftLevelPlant, {On<CraftLevels>(E::CRAFTING_LEVEL_PLANTS_FURNITURE)}},
        {Response::kLogBook,
         {On<std::pair<RESULT_OF(FishingFactory::ToFishLogsResult(AnyResponse())),
                       RESULT_OF(PlantingFactory::ToPlantLogsResult(AnyResponse()))>>(
             E::GAME_ALL_BOOK_LOG_RESULT)}},
        {Response::kLogBookReward, {}},
    };
}

// Googletest builds a new fixture for each test, so the scene and socket are fresh, but the event
// centre and the remembered request state are static and would carry over without the resets.
class GameRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        // Rows read and write this state between messages. A log-book action or advert flag left
        // by one test would otherwise steer the next one to a different event.
        GameRows::Remembered() = {};
        socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
    }
    // Runs before the fixture's members are destroyed, so the listeners go while the scene still
    // exists and none is left for the next test in the process.
    void TearDown() override { EventCenter::ResetForTests(); }

    // The table takes the parsed message together with its wire bytes. Here the bytes are made
    // from the message, so the two always agree; the test for unknown kinds passes its own raw
    // bytes instead.
    void Dispatch(const Response& r) { socket->Table().Dispatch(r, r.SerializeAsString()); }

    // Dispatches `r` and gives how often each expected event was raised.
    std::vector<int> Counts(const Response& r, const std::vector<Expect>& raises) {
        // Sized once and not grown afterwards, because each listener holds a reference to its own
        // element. Pushing counters one by one could reallocate the vector and leave those
        // references dangling.
        std::vector<int> counts(raises.size(), 0);
        // Keeps the subscriptions alive across the dispatch. Being declared after counts, the
        // tokens are destroyed before it.
        std::vector<EventCenter::Subscription> tokens;
        for (size_t i = 0; i < raises.size(); ++i) tokens.push_back(raises[i].listen(counts[i]));
        // The counters are read as soon as this returns, so an event put off to a later frame
        // would show as 0.
        Dispatch(r);
        return counts;
    }

    engine::Scene scene;
    // Points to a component of an object in the scene above; the fixture does not own it and must
    // not delete it.
    SocketConnect* socket = nullptr;
};

// Checks both ways round: from the proto, that each payload field has a case and a row, and from
// the cases, that dispatching one raises its events exactly once with the listed types.
TEST_F(GameRowsTest, EveryKindHasARowRaisingItsEventWithItsExactTypes) {
    const auto cases = AllRows();
    // A set, so a kind listed twice counts once here, though both of its cases still run below.
    std::set<int> covered;
    for (const auto& c : cases) covered.insert(static_cast<int>(c.kind));
    const auto* payload = Response::descriptor()->FindOneofByName("payload");
    // The fixed number makes a payload field added to or removed from the proto fail at once.
    // Whoever changes the message has to come here, update the count and add or drop the case.
    ASSERT_EQ(payload->field_count(), 92);
    for (int i = 0; i < payload->field_count(); ++i) {
        const auto* field = payload->field(i);
        // EXPECT and not ASSERT, so a single run lists all the kinds that lack a case or a row.
        EXPECT_TRUE(covered.count(field->number())) << field->name() << " has no case";
        EXPECT_TRUE(socket->Table().Find(static_cast<Response::PayloadCase>(field->number())))
            << field->name() << " has no row";
    }
    for (const auto& c : cases) {
        // Gives the proto name of the kind for the trace, so a failure deep in the loop says which
        // message it belongs to.
        const auto* field = Response::descriptor()->FindFieldByNumber(static_cast<int>(c.kind));
        SCOPED_TRACE(field->name());
        const auto* row = socket->Table().Find(c.kind);
        // Has to stop the test, because the row is dereferenced on the next line.
        ASSERT_TRUE(row);
        // Row names must match the proto field names, for example "join_room" for kJoinRoom.
        EXPECT_EQ(row->name, field->name());
        // The row and name checks above have already run for these kinds; what is left out is the
        // dispatch and the counting.
        if (!c.fill && c.raises.empty()) continue;  // covered by its own test
        std::vector<int> counts;
        try {
            counts = Counts(WithPayload(c), c.raises);
        } catch (const std::exception& e) {
            // A conversion that throws on a bare payload is recorded against its kind, and the
            // loop goes on, so one bad row does not hide the results of those after it.
            ADD_FAILURE() << e.what();
            continue;
        }
        // Counts come back in the order of raises, so the index links a counter to its event. A
        // value of 2 fails just as 0 does, which catches a row that raises twice.
        for (size_t i = 0; i < c.raises.size(); ++i) EXPECT_EQ(counts[i], 1) << c.raises[i].name;
    }
    // No kind dispatched above may have ended up in the table's unhandled path.
    EXPECT_EQ(socket->Table().UnhandledKinds(), 0u);
}

// Rows that choose their event by what the message says.
TEST_F(GameRowsTest, RowsThatChooseTheirEvent) {
    using R = Response&;
    // A message variant for a row with more than one outcome. It lists the events that must come
    // and also those that must not, since raising the right event together with its sibling would
    // still be wrong.
    struct Branch {
        std::string what;
        std::function<void(Response&)> fill;
        std::vector<Expect> raises;  // each exactly once
        std::vector<Expect> silent;  // never
    };
    // Each entry sets the one field that decides the outcome. An empty raises list, as for a guild
    // friend list, means the row must keep quiet on all the events listed as silent.
    const std::vector<Branch> branches{
        {"a guild friend list",
         [](R r) { r.mutable_friend_list()->set_friend_list_type(::GUILD); },
         {},
         {On<Friends>(E::GAME_ALL_FRIEND_LIST), On<Friends>(E::GAME_ALL_FACEBOOK_FRIEND_LIST),
          On<Friends>(E::GAME_FRIEND_LIST_SEARCH)}},
        {"a friend search",
         [](R r) { r.mutable_friend_list()->set_friend_list_type(::SEARCH); },
         {On<Friends>(E::GAME_FRIEND_LIST_SEARCH)},
         {On<Friends>(E::GAME_ALL_FRIEND_LIST)}},
        {"a social friend update",
         [](R r) { r.mutable_friend_list_update()->set_friend_list_type(::FACEBOOK); },
         {On<Friends>(E::GAME_UPDATE_ALL_FACEBOOK_FRIEND_LIST)},
         {On<Friends>(E::GAME_UPDATE_ALL_FRIEND_LIST)}},
        {"a searched friend update",
         [](R r) { r.mutable_friend_list_update()->set_friend_list_type(::SEARCH); },
         {},
         {On<Friends>(E::GAME_UPDATE_ALL_FRIEND_LIST), On<Friends>(E::GAME_UPDATE_ALL_FACEBOOK_FRIEND_LIST)}},
        {"a furniture bag",
         [](R r) { r.mutable_bag_list()->set_asset_type(::FURNI); },
         {On<Bags>(E::GAME_GET_USER_FURNITURE_BAG)},
         {On<Bags>(E::GAME_GET_USER_AVATAR_BAG)}},
        {"a fish bag",
         [](R r) { r.mutable_bag_list()->set_asset_type(::FISH); },
         {On<Bags>(E::GAME_GET_USER_FISH_BAG)},
         {On<Bags>(E::GAME_GET_USER_FURNITURE_BAG)}},
        {"an empty environment search",
         [](R r) { r.mutable_world_search()->set_room_type(::RoomKey::ENV); },
         {On<std::vector<Domain::Home::HomeRoom>>(E::GAME_GET_LIST_HOME_BY_WORLD_SEARCH)},
         {On<std::vector<Domain::Home::HomeRoom>>(E::GAME_GET_LIST_ENV_BY_WORLD_SEARCH)}},
        {"a trash of a whole stack with home bags",
         [](R r) {
             // The bag id alone leads to the all-items event, with the single-item event silent.
             // The one empty home bag added next makes its list non-empty, and that brings the
             // second event.
             r.mutable_bag_trash()->set_bag_id(5);
             r.mutable_bag_trash()->add_create_home_bags();
         },
         {On<std::pair<uint64_t, int64_t>>(E::GAME_TRASHING_ALL_BAG_ITEM_RESULT),
          On<Bags>(E::GAME_EDIT_HOME_REMOVE_ALL_FURNITURE_RESULT)},
         {On<std::pair<BagPtr, int64_t>>(E::GAME_TRASHING_BAG_ITEM_RESULT)}},
        {"a failed fertiliser",
         [](R r) { r.mutable_pot_fertilizer()->set_success(false); },
         {On<engine::rx::Unit>(E::POT_FERTILIZER_FAIL_RESPONSE)},
         {On<Pot>(E::POT_FERTILIZER_RESPONSE), On<int32_t>(E::USER_COUNT_FERTILIZER_RESPONSE)}},
        {"a fish log",
         [](R r) { r.mutable_log_book()->set_furni_action(::Furni::FISH_LOG); },
         {On<RESULT_OF(FishingFactory::ToFishLogsResult(AnyResponse()))>(E::GAME_FISHING_FISH_LOG_RESULT)},
         {}},
        {"a plant log",
         [](R r) { r.mutable_log_book()->set_furni_action(::Furni::PLANT_LOG); },
         {On<RESULT_OF(PlantingFactory::ToPlantLogsResult(AnyResponse()))>(
             E::GAME_PLANTING_PLANT_LOG_RESULT)},
         {}},
        {"a log-book reward of nothing",
         [](R r) { r.mutable_log_book_reward(); },
         {},
         {On<std::shared_ptr<Domain::Avatar::AvatarItem>>(E::GAME_BOOKLOG_REWARD_AVATAR_RESULT)}},
    };
    for (const auto& b : branches) {
        SCOPED_TRACE(b.what);
        Response r;
        // No payload is chosen beforehand: the mutable_ call in the fill selects the kind.
        b.fill(r);
        std::vector<Expect> all = b.raises;
        // Raised events come first and silent ones after, so the position alone tells which count
        // is due. For the friend search that is one of each, and the expected counts are 1 and 0.
        all.insert(all.end(), b.silent.begin(), b.silent.end());
        std::vector<int> counts;
        // Must stop the test on an exception, because counts would still be empty and the loop
        // below would read past its end. It is declared outside since the macro runs the statement
        // in a scope of its own.
        ASSERT_NO_THROW(counts = Counts(r, all));
        for (size_t i = 0; i < all.size(); ++i)
            EXPECT_EQ(counts[i], i < b.raises.size() ? 1 : 0) << all[i].name;
    }
}

// The row does not pass the server's error on as it is: a failed purchase is reported to listeners
// as a lack of craft tokens.
TEST_F(GameRowsTest, AFailedCraftLevelPurchaseIsAlwaysShortOfTokens) {
    // Starts as None so that the final check also fails if the event never arrives.
    Domain::Environment::CraftingBuyResult seen(ErrorType::None);
    // The token is held to the end of the test so that the subscription is still in place when the
    // message is dispatched.
    auto token = EventCenter::Subscribe<Domain::Environment::CraftingBuyResult>(
        E::CRAFTING_UPDATE_FURNITURE,
        [&](const Domain::Environment::CraftingBuyResult& result) { seen = result; });
    Response r;
    // A coin error is sent on purpose. It differs from the expected token error, so a row that
    // merely translated the server's value would be caught.
    r.mutable_craft_level_buy()->set_error(::INSUFFICIENT_COIN);
    Dispatch(r);
    EXPECT_EQ(seen.ErrorType, ErrorType::InsufficientCraftToken);
}

TEST_F(GameRowsTest, AnAdvertShownLetsTheNextAdvertRequestOut) {
    Response r;
    r.mutable_ad_show();
    Dispatch(r);
    // The row does more than raise its bool event: it leaves this flag in the remembered state,
    // where it outlasts the message.
    EXPECT_TRUE(GameRows::Remembered().IsJustShowAds);
}

// The answer itself does not say which log it holds, so the row falls back on the action
// remembered from the request. The same empty message with nothing remembered raises the combined
// fish and plant event in AllRows.
TEST_F(GameRowsTest, ALogBookAnswerFollowsTheRememberedRequest) {
    int fish = 0;
    auto token = EventCenter::Subscribe<RESULT_OF(FishingFactory::ToFishLogsResult(AnyResponse()))>(
        E::GAME_FISHING_FISH_LOG_RESULT, [&](const auto&) { ++fish; });
    // Has to be set before the dispatch, as the row reads it while handling the message.
    GameRows::Remembered().LastLogBookAction = Domain::Enums::FurnitureAction::FishLog;
    Response r;
    r.mutable_log_book();
    Dispatch(r);
    EXPECT_EQ(fish, 1);
}

// A repeat is dropped only when it directly follows an identical message of its kind. Any other
// message in between, or a changed field, lets it through again.
TEST_F(GameRowsTest, OnlyTheSameJoinOrDropAsTheMessageJustBeforeIsSkipped) {
    auto join = [](int error) {
        Response r;
        r.mutable_join_room()->set_error(static_cast<::Error>(error));
        return r;
    };
    Response news;
    // Serves as the unrelated message that breaks up a run of repeats; it adds to neither counter.
    news.mutable_news_update();
    Response drop;
    drop.mutable_mob_drop()->set_env_mob_id(3);
    int joins = 0, drops = 0;
    auto joinToken = EventCenter::Subscribe<RESULT_OF(JoinRoomWorldFactory::ToJoinRoomWorld(AnyResponse()))>(
        E::GAME_JOINROOM_RESULT, [&](const auto&) { ++joins; });
    auto dropToken =
        EventCenter::Subscribe<::Response_MobDrop>(E::USER_POKE_MOB_LOOT_DROP, [&](const auto&) { ++drops; });
    // Joins: the first 6 counts, the second is skipped, the 6 after the news counts and so does
    // the 7, giving 3. Drops: the first counts, the second is skipped and the one after the news
    // counts, giving 2.
    for (const auto& r : {join(6), join(6), news, join(6), join(7), drop, drop, news, drop}) Dispatch(r);
    EXPECT_EQ(joins, 3);
    EXPECT_EQ(drops, 2);
}

TEST_F(GameRowsTest, AKindWithoutARowIsLoggedOnceAndDropped) {
    // The reporter is a shared singleton, so lines logged by earlier tests are cleared before any
    // are counted.
    services::CrashReporter::Instance().Clear();
    auto linesNaming = [](const std::string& kind) {
        // Kept in a local so that begin and end below belong to the same container.
        const auto lines = services::CrashReporter::Instance().Lines();
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            // Compares the whole line, so a change to the wording of the log message has to be
            // made here as well.
            return line == "Response kind " + kind + " has no handling; dropped";
        });
    };
    std::string unknown = "\xA8\x06\x01";  // field 101, a varint
    std::string other = "\xB0\x06\x01";    // field 102
    Response r, s;
    // Parsing succeeds because protobuf accepts fields it does not know. The payload case stays
    // unset, though, so the message's typed fields cannot tell the table which kind arrived.
    ASSERT_TRUE(r.ParseFromString(unknown));
    ASSERT_TRUE(s.ParseFromString(other));
    socket->Table().Dispatch(r, unknown);
    // The same unknown kind again must add neither a log line nor a count: three dispatches of two
    // kinds leave UnhandledKinds at 2.
    socket->Table().Dispatch(r, unknown);
    socket->Table().Dispatch(s, other);
    EXPECT_EQ(socket->Table().UnhandledKinds(), 2u);
    Response empty;
    // A message with no payload and no bytes is not an unknown kind. It is passed over in silence,
    // without a line naming kind 0.
    socket->Table().Dispatch(empty, "");
    EXPECT_EQ(socket->Table().UnhandledKinds(), 2u);
    EXPECT_EQ(linesNaming("101"), 1);
    EXPECT_EQ(linesNaming("102"), 1);
    EXPECT_EQ(linesNaming("0"), 0);
}

// The rows that call the world controller and its chat panel directly.
class GameRowsWorldTest : public GameRowsTest {
protected:
    // The local player's user id. The profile and the messages both use it, which is how a row
    // recognises that a message concerns this player.
    static constexpr uint64_t Own = 7;
    void SetUp() override {
        // The base must run first: it clears the static state and makes the socket that the tests
        // dispatch through.
        GameRowsTest::SetUp();
        world = scene.CreateObject("World")->AddComponent<GameController>();
        // Rows that touch the player need a profile and combat data to work on, so the world gets
        // both before any message is sent.
        world->CurrentUserProfile = std::make_shared<Domain::UserProfile::UserProfile>(
            Own, "Me", true, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0, 0, 0,
            std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
        // Holds the action queue that the boss-hit and combat rows append to.
        world->UserCharacterController =
            scene.CreateObject("Avatar")->AddComponent<UserCharacterController>();
        chat = scene.CreateObject("Chat")->AddComponent<ChatManagerView>();
        // Linked by hand, as the chat row reaches the panel through the world controller.
        world->ChatManagerView = chat;
    }
    // Returns the live queue by reference, so clearing it in a test empties the real one. The
    // tests look at it straight after the dispatch, before any frame is stepped.
    Characters::CharacterActionQueue& OwnQueue() {
        return world->UserCharacterController->QueueForActionPositions;
    }

    GameController* world = nullptr;
    ChatManagerView* chat = nullptr;
};

// The debugger payload carries free text relayed from elsewhere, so the row must queue an action
// for two exact TypeResponse values and ignore the rest without throwing.
TEST_F(GameRowsWorldTest, ARelayedEffectActsOnlyAsOneOfTheTwoBossHits) {
    struct Relay {
        std::string data;
        // Empty when the text must leave the queue untouched.
        std::optional<Domain::Enums::AvatarAction> queued;
    };
    // As long as the cap itself, so adding it to any non-empty text goes over. Trailing spaces are
    // still valid JSON, which means the size alone can be what rejects that entry.
    const std::string padding(GameRows::MAX_DEBUGGER_DATA, ' ');
    // After the two accepted names come an unknown name, a number in place of the string, a
    // missing key, an array in place of an object, text cut off midway, no text at all, and a
    // valid hit that is too long.
    const std::vector<Relay> relays{
        {R"({"TypeResponse":"HitByBoss"})", Domain::Enums::AvatarAction::SpecAttackHit},
        {R"({"TypeResponse":"EndHitByBoss"})", Domain::Enums::AvatarAction::ComeBackNormal},
        {R"({"TypeResponse":"Teleport"})", std::nullopt},
        {R"({"TypeResponse":7})", std::nullopt},
        {R"({"Other":"HitByBoss"})", std::nullopt},
        {R"(["HitByBoss"])", std::nullopt},
        {R"({"TypeResponse":"HitBy)", std::nullopt},
        {"", std::nullopt},
        {R"({"TypeResponse":"HitByBoss"})" + padding, std::nullopt},  // over the cap
    };
    for (const auto& relay : relays) {
        // Cut to 40 characters so that the padded entry does not flood the failure output.
        // Position 0 is valid for the empty string too.
        SCOPED_TRACE(relay.data.substr(0, 40));
        // The queue outlives each round, so an action left from the last hit would spoil the size
        // check of this one.
        OwnQueue().clear();
        Response r;
        r.mutable_debugger()->set_data(relay.data);
        ASSERT_NO_THROW(Dispatch(r));
        if (!relay.queued) {
            EXPECT_TRUE(OwnQueue().empty());
            continue;
        }
        // Stops the test before front() is called on an empty queue.
        ASSERT_EQ(OwnQueue().size(), 1u);
        EXPECT_EQ(OwnQueue().front()->AvatarAction(), *relay.queued);
        EXPECT_EQ(OwnQueue().front()->AvatarDirection(), Domain::Enums::AvatarDirection::Stop);
    }
}

TEST_F(GameRowsWorldTest, ACombatUpdateIsQueuedForItsPlayer) {
    Response r;
    r.mutable_user_combat_update()->set_user_id(Own);
    // Makes the combat data present, though empty; the queued action must carry a model built from
    // it.
    r.mutable_user_combat_update()->mutable_user_combat();
    Dispatch(r);
    ASSERT_EQ(OwnQueue().size(), 1u);
    EXPECT_EQ(OwnQueue().front()->AvatarAction(), Domain::Enums::AvatarAction::CombatData);
    // The data has to travel with the action, since an action of the right kind without a model
    // would pass the check above.
    EXPECT_TRUE(OwnQueue().front()->UserCombatUpdateModel());
}

TEST_F(GameRowsWorldTest, ChatReachesThePanelOnlyWhileTheWorldIsThere) {
    Response r;
    r.mutable_chat()->set_user_id(Own);
    r.mutable_chat()->set_message("hi");
    Dispatch(r);
    // The log takes its lines at the frame's end.
    scene.Step(0.02f);
    // Has to stop the test on failure, as the next line reads element 0.
    ASSERT_EQ(chat->Messages().size(), 1u);
    // Looks for the text within the line, leaving the panel free to put other things around it.
    EXPECT_NE(chat->Messages()[0].Text.find("hi"), std::string::npos);
    // Takes effect at once, so world dangles from here on and neither it nor OwnQueue() may be
    // used again in this test. The chat panel sits on an object of its own and survives.
    engine::Object::DestroyImmediate(world->gameObject());
    // With no world to go through, the row must drop the message rather than follow the controller
    // it found earlier.
    EXPECT_NO_THROW(Dispatch(r));
    // Nothing was queued. No frame is stepped here: a part that asks for the world in a frame without one
    // makes a world singleton of its own, and the one created next would not be the one found.
    EXPECT_EQ(chat->PendingLineCount(), 0u);
    EXPECT_EQ(chat->Messages().size(), 1u);

    // The rows keep the controller they found: a later one is found in its place, a switched-off one is
    // passed over.
    auto* next = scene.CreateObject("World2")->AddComponent<GameController>();
    next->CurrentUserProfile = std::make_shared<Domain::UserProfile::UserProfile>(
        Own, "Me", true, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0, 0, 0,
        std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
    next->UserCharacterController = scene.CreateObject("Avatar2")->AddComponent<UserCharacterController>();
    // The same panel is reused, so the message count goes on from 1 and reaches 2 once the new
    // world is found.
    next->ChatManagerView = chat;
    Dispatch(r);
    scene.Step(0.02f);
    EXPECT_EQ(chat->Messages().size(), 2u);
    next->gameObject()->SetActive(false);
    Dispatch(r);
    // The frame is stepped so that a line wrongly queued would have reached the log by now; the
    // count staying at 2 shows that none was.
    scene.Step(0.02f);
    EXPECT_EQ(chat->Messages().size(), 2u);
}

TEST_F(GameRowsWorldTest, BalancesBoostersAndQuestProgressReachTheWorld) {
    Response boosters;
    boosters.mutable_booster_update()->add_active_boosters(::BOOSTER_FISH);
    boosters.mutable_booster_update()->add_active_boosters(::BOOSTER_VIP);
    Dispatch(boosters);
    // The list is kept in the order the message gave it.
    EXPECT_EQ(world->ActiveBoosters, (std::vector<::IAPType>{::BOOSTER_FISH, ::BOOSTER_VIP}));
    EXPECT_TRUE(world->CurrentUserProfile->IsVipUser().Value());
    // Clears the list but keeps the payload, so this is still a booster update, now with none
    // active. VIP status must follow the latest update and be taken away, not linger from the last
    // one.
    boosters.mutable_booster_update()->clear_active_boosters();
    Dispatch(boosters);
    EXPECT_FALSE(world->CurrentUserProfile->IsVipUser().Value());

    // A known starting balance, so that an unwanted write of 0 would be visible.
    world->GoldValue.SetValue(40);
    Response quest;
    // A zero coin value is taken as no balance given and leaves the 40 alone; the 250 sent
    // afterwards does replace it.
    quest.mutable_quest_log_update()->set_user_coin(0);
    Dispatch(quest);
    EXPECT_EQ(world->GoldValue.Value(), 40);
    quest.mutable_quest_log_update()->set_user_coin(250);
    quest.mutable_quest_log_update()->set_user_craft_token(3);
    Dispatch(quest);
    EXPECT_EQ(world->GoldValue.Value(), 250);
    EXPECT_EQ(world->CraftingTokenValue.Value(), 3);

    Response bait;
    // The currency type decides which balance the row writes. Here the post-purchase balance of 12
    // has to land in CashValue.
    bait.mutable_fish_bait_buy()->set_currency_type(::CASH);
    bait.mutable_fish_bait_buy()->set_currency_post_balance(12);
    // Makes the cast present for the successful purchase. The entry in AllRows sets an error
    // instead and gives no cast.
    bait.mutable_fish_bait_buy()->mutable_fish_cast();
    Dispatch(bait);
    EXPECT_EQ(world->CashValue.Value(), 12);
}

}  // namespace
