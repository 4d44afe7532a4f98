// The schema as the server knows it: file facts, declaration order, and the kinds tables of the
// two envelopes (number, member name and payload message of every kind, in declaration order).

#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/protocol.pb.h"

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

namespace {

// The names are plain literals, compared by content with the descriptor's names. payload is a full
// name, which begins at the envelope because the schema has no package.
struct Kind {
    int number;
    const char* field;
    const char* payload;
};

// The position of a row matters as much as its content, since ExpectKinds pairs row i with field i
// of the descriptor. Declaration order is not number order: the mob kinds 11, 12, 72 and 80 stand
// near the end. Numbers 10, 50, 53, 54 and 62 to 64 belong to no kind. A new kind needs a row at
// the place where the schema declares it, and a new count in the RequestKinds test.
const std::vector<Kind> kRequestKinds = {
    {1, "version", "Request.Version"},
    {2, "ping", "Request.Ping"},
    {3, "login", "Request.Login"},
    {4, "create_avatar_set", "Request.CreateAvatarSet"},
    {5, "create_avatar", "Request.CreateAvatar"},
    {6, "join_room", "Request.JoinRoom"},
    {7, "chat", "Request.Chat"},
    {8, "walk", "Request.Walk"},
    {9, "action", "Request.Action"},
    {13, "shop_list", "Request.ShopList"},
    {14, "shop_new_category", "Request.ShopNewCategory"},
    {15, "shop_buy", "Request.ShopBuy"},
    {16, "avatar_equip", "Request.AvatarEquip"},
    {17, "avatar_unequip", "Request.AvatarUnequip"},
    {18, "firebase_user_record", "Request.FirebaseUserRecord"},
    {19, "user_name_change", "Request.UserNameChange"},
    {20, "quest_log_state_change", "Request.QuestLogStateChange"},
    {21, "bag_list", "Request.BagList"},
    {22, "bag_trash", "Request.BagTrash"},
    {23, "news_update", "Request.NewsUpdate"},
    {24, "newskip", "Request.Newskip"},
    {25, "idle_coin_reward", "Request.IdleCoinReward"},
    {26, "ad_redeem", "Request.AdRedeem"},
    {27, "friend_add", "Request.FriendAdd"},
    {28, "friend_remove", "Request.FriendRemove"},
    {29, "friend_search", "Request.FriendSearch"},
    {30, "friend_list_setting", "Request.FriendListSetting"},
    {31, "pm_list", "Request.PmList"},
    {32, "pm_send", "Request.PmSend"},
    {33, "create_home_list", "Request.CreateHomeList"},
    {34, "create_home_buy", "Request.CreateHomeBuy"},
    {35, "home_search", "Request.HomeSearch"},
    {36, "env_search", "Request.EnvSearch"},
    {37, "furni_equip", "Request.FurniEquip"},
    {38, "furni_unequip", "Request.FurniUnequip"},
    {39, "furni_move", "Request.FurniMove"},
    {40, "shortcut_add", "Request.ShortcutAdd"},
    {41, "shortcut_remove", "Request.ShortcutRemove"},
    {42, "shortcut_list", "Request.ShortcutList"},
    {43, "favorite", "Request.Favorite"},
    {44, "home_setting", "Request.HomeSetting"},
    {45, "home_clear", "Request.HomeClear"},
    {46, "home_delete", "Request.HomeDelete"},
    {47, "home_pin", "Request.HomePin"},
    {48, "home_kick", "Request.HomeKick"},
    {49, "tutorial_complete", "Request.TutorialComplete"},
    {51, "fish_bait_buy", "Request.FishBaitBuy"},
    {52, "fish_reel", "Request.FishReel"},
    {55, "fish_cast_rush", "Request.FishCastRush"},
    {56, "referral_link", "Request.ReferralLink"},
    {57, "referral_reward", "Request.ReferralReward"},
    {58, "fb_coin_send", "Request.FbCoinSend"},
    {59, "fb_coin_recv", "Request.FbCoinRecv"},
    {60, "fb_coin_batch", "Request.FbCoinBatch"},
    {61, "setting", "Request.Setting"},
    {65, "ad_schedule", "Request.AdSchedule"},
    {66, "gift_claim", "Request.GiftClaim"},
    {67, "pot_seed_coin", "Request.PotSeedCoin"},
    {68, "pot_seed_buy", "Request.PotSeedBuy"},
    {69, "pot_water", "Request.PotWater"},
    {70, "pot_pest", "Request.PotPest"},
    {71, "pot_fertilizer", "Request.PotFertilizer"},
    {73, "pot_harvest", "Request.PotHarvest"},
    {74, "pot_remove_dead", "Request.PotRemoveDead"},
    {75, "craft_log", "Request.CraftLog"},
    {76, "craft_level_buy", "Request.CraftLevelBuy"},
    {77, "debugger", "Request.Debugger"},
    {78, "log_book", "Request.LogBook"},
    {79, "log_book_reward", "Request.LogBookReward"},
    {11, "mob_loot", "Request.MobLoot"},
    {12, "mob_loot_coin", "Request.MobLootCoin"},
    {72, "mob_treasure", "Request.MobTreasure"},
    {80, "mob_attack", "Request.MobAttack"},
    {81, "analytics", "Request.Analytics"},
};

// The same pairing by position applies here, with 13, 14, 61 and 76 declared late among the higher
// numbers. Numbers 15, 23, 60, 65, 66 and 72 to 74 belong to no kind. Other tests use 23 as the
// unknown field of a response, so a kind given that number would change what they check.
const std::vector<Kind> kResponseKinds = {
    {1, "version", "Response.Version"},
    {2, "pong", "Response.Pong"},
    {3, "login", "Response.Login"},
    {4, "create_avatar_set", "Response.CreateAvatarSet"},
    {5, "create_avatar", "Response.CreateAvatar"},
    {6, "join_room", "Response.JoinRoom"},
    {7, "leave_room", "Response.LeaveRoom"},
    {8, "user_add", "Response.UserAdd"},
    {9, "user_remove", "Response.UserRemove"},
    {10, "chat", "Response.Chat"},
    {11, "avatar_state_update", "Response.AvatarStateUpdate"},
    {12, "teleport", "Response.Teleport"},
    {16, "shop_list", "Response.ShopList"},
    {17, "shop_new_category", "Response.ShopNewCategory"},
    {18, "shop_buy", "Response.ShopBuy"},
    {19, "avatar_equip", "Response.AvatarEquip"},
    {20, "avatar_unequip", "Response.AvatarUnequip"},
    {21, "user_avatar_update", "Response.UserAvatarUpdate"},
    {22, "firebase_user_record", "Response.FirebaseUserRecord"},
    {24, "user_name_change", "Response.UserNameChange"},
    {25, "user_update", "Response.UserUpdate"},
    {26, "quest_log_update", "Response.QuestLogUpdate"},
    {27, "bag_list", "Response.BagList"},
    {28, "bag_trash", "Response.BagTrash"},
    {29, "news_update", "Response.NewsUpdate"},
    {30, "idle_coin_start", "Response.IdleCoinStart"},
    {31, "idle_coin_end", "Response.IdleCoinEnd"},
    {32, "idle_coin_reward", "Response.IdleCoinReward"},
    {33, "ad_show", "Response.AdShow"},
    {34, "ad_redeem", "Response.AdRedeem"},
    {35, "friend_list", "Response.FriendList"},
    {36, "friend_add", "Response.FriendAdd"},
    {37, "friend_remove", "Response.FriendRemove"},
    {38, "friend_list_update", "Response.FriendListUpdate"},
    {39, "pm_list", "Response.PmList"},
    {40, "pm_recv", "Response.PmRecv"},
    {41, "create_home_list", "Response.CreateHomeList"},
    {42, "create_home_buy", "Response.CreateHomeBuy"},
    {43, "world_search", "Response.WorldSearch"},
    {44, "home_setting", "Response.HomeSetting"},
    {45, "collider_debug", "Response.ColliderDebug"},
    {46, "furni_equip", "Response.FurniEquip"},
    {47, "furni_unequip", "Response.FurniUnequip"},
    {48, "furni_move", "Response.FurniMove"},
    {49, "room_furni_add", "Response.RoomFurniAdd"},
    {50, "room_furni_remove", "Response.RoomFurniRemove"},
    {51, "room_furni_move", "Response.RoomFurniMove"},
    {52, "room_furni_state", "Response.RoomFurniState"},
    {53, "room_furni_clear", "Response.RoomFurniClear"},
    {54, "shortcut_list", "Response.ShortcutList"},
    {55, "favorite", "Response.Favorite"},
    {56, "home_clear", "Response.HomeClear"},
    {57, "home_delete", "Response.HomeDelete"},
    {58, "home_pin", "Response.HomePin"},
    {59, "tutorial_complete", "Response.TutorialComplete"},
    {62, "fish_bait_buy", "Response.FishBaitBuy"},
    {63, "fish_state_update", "Response.FishStateUpdate"},
    {64, "fish_cast_update", "Response.FishCastUpdate"},
    {67, "fish_cast_rush", "Response.FishCastRush"},
    {68, "referral_link", "Response.ReferralLink"},
    {69, "referral_reward", "Response.ReferralReward"},
    {70, "fb_coin_recv", "Response.FbCoinRecv"},
    {71, "fb_coin_batch", "Response.FbCoinBatch"},
    {75, "booster_update", "Response.BoosterUpdate"},
    {77, "gift_claim", "Response.GiftClaim"},
    {78, "fireworks", "Response.Fireworks"},
    {79, "pot_seed_coin", "Response.PotSeedCoin"},
    {80, "pot_seed_buy", "Response.PotSeedBuy"},
    {81, "user_fertilizer", "Response.UserFertilizer"},
    {82, "pot_add", "Response.PotAdd"},
    {83, "pot_update", "Response.PotUpdate"},
    {84, "pot_remove", "Response.PotRemove"},
    {85, "pot_water", "Response.PotWater"},
    {86, "pot_pest", "Response.PotPest"},
    {87, "pot_fertilizer", "Response.PotFertilizer"},
    {88, "pot_harvest", "Response.PotHarvest"},
    {89, "pot_remove_dead", "Response.PotRemoveDead"},
    {90, "craft_log", "Response.CraftLog"},
    {91, "craft_level_buy", "Response.CraftLevelBuy"},
    {92, "craft_level_plant", "Response.CraftLevelPlant"},
    {93, "debugger", "Response.Debugger"},
    {94, "log_book", "Response.LogBook"},
    {95, "log_book_reward", "Response.LogBookReward"},
    {13, "env_mob_add", "Response.EnvMobAdd"},
    {14, "env_mob_remove", "Response.EnvMobRemove"},
    {96, "env_mob_update", "Response.EnvMobUpdate"},
    {61, "mob_loot_coin", "Response.MobLootCoin"},
    {76, "mob_boss_update", "Response.MobBossUpdate"},
    {97, "mob_attack", "Response.MobAttack"},
    {98, "user_combat_update", "Response.UserCombatUpdate"},
    {99, "user_attack", "Response.UserAttack"},
    {100, "mob_drop", "Response.MobDrop"},
};

void ExpectKinds(const Descriptor* envelope, const std::vector<Kind>& kinds) {
    // The count includes the synthetic oneofs of optional fields, so a value of 1 also rules out
    // an optional field in the envelope. The assertion has to stop the function, because the next
    // line reads oneof 0.
    ASSERT_EQ(envelope->oneof_decl_count(), 1);
    EXPECT_EQ(envelope->oneof_decl(0)->name(), "payload");
    // Equal sizes are a precondition of the loop, where i indexes both the descriptor and the
    // table; a shorter table would be read past its end.
    ASSERT_EQ(envelope->field_count(), static_cast<int>(kinds.size()));
    for (int i = 0; i < envelope->field_count(); ++i) {
        const FieldDescriptor* field = envelope->field(i);
        const Kind& kind = kinds[i];
        // The trace adds the member name to a failure below, which would otherwise show only the
        // two values that differ.
        SCOPED_TRACE(kind.field);
        EXPECT_EQ(field->number(), kind.number);
        EXPECT_EQ(field->name(), kind.field);
        // message_type() is null for a field that is not a message, and the next two checks
        // dereference it, so a wrong type must end the function here.
        ASSERT_EQ(field->type(), FieldDescriptor::TYPE_MESSAGE);
        EXPECT_EQ(field->message_type()->full_name(), kind.payload);
        // Descriptors of the generated pool are unique, so comparing pointers is enough. Request
        // and Response both nest types such as Version and Login, and this check ties each payload
        // to its own envelope.
        EXPECT_EQ(field->message_type()->containing_type(), envelope);
        // Membership in the single oneof is what limits an envelope to one kind at a time; a field
        // declared outside it would pass the checks above but fail here.
        EXPECT_EQ(field->real_containing_oneof(), envelope->oneof_decl(0));
    }
}

TEST(Schema, RequestKinds) {
    // ExpectKinds compares the table with the schema only, so a kind removed from both would go
    // unnoticed without this fixed count.
    EXPECT_EQ(kRequestKinds.size(), 74u);
    ExpectKinds(Request::descriptor(), kRequestKinds);
}

TEST(Schema, ResponseKinds) {
    // A fixed count for the same reason; the nested type count in FileFacts builds on it, being
    // one higher.
    EXPECT_EQ(kResponseKinds.size(), 92u);
    ExpectKinds(Response::descriptor(), kResponseKinds);
}

// The auto parameter makes this a function template, so each lambda is passed with its own type.
// nameOf is called with 0 to count - 1 in order, and the result keeps that order; a count of 0
// gives an empty list.
std::vector<std::string> Names(int count, auto nameOf) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(nameOf(i));
    return names;
}

TEST(Schema, FileFacts) {
    // Any message of the schema leads to the same file descriptor; Avatar is just the one used to
    // reach it.
    const FileDescriptor* file = Avatar::descriptor()->file();
    EXPECT_EQ(file->name(), "protocol.proto");
    // Much of the wire format hangs on this: under proto3 a plain scalar at its default is not
    // written, and lists of numbers or enumerations are packed unless the schema says otherwise.
    EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO3);
    EXPECT_EQ(file->package(), "");
    // An assertion rather than an expectation, because dependency(0) is read right after it.
    ASSERT_EQ(file->dependency_count(), 1);
    EXPECT_EQ(file->dependency(0)->name(), "google/protobuf/timestamp.proto");
    EXPECT_EQ(file->options().java_package(), "com.quillmoor");
    EXPECT_EQ(file->service_count(), 0);
    EXPECT_EQ(file->extension_count(), 0);

    // Only top-level messages count here, in declaration order, so inserting or moving one fails
    // the comparison even if no field changes. Nested payloads are checked separately below.
    const std::vector<std::string> messages = {
        "Avatar",      "Set",       "SetOfAvatar", "User",       "UserCombat", "Category",  "RoomKey",
        "AvatarState", "RoomFurni", "Furni",       "FurniState", "Action",     "EnvMob",    "Mob",
        "Shop",        "Bag",       "Npc",         "Loot",       "Treasure",   "Quest",     "QuestLog",
        "News",        "Friend",    "Pm",          "CreateHome", "Home",       "RoomModel", "Bait",
        "Fish",        "FishCast",  "Systeme",     "Gift",       "Pot",        "Plant",     "Craft",
        "CraftLevel",  "Request",   "Response"};
    EXPECT_EQ(Names(file->message_type_count(), [&](int i) { return file->message_type(i)->name(); }),
              messages);

    // Enumerations nested in a message, such as Furni::FurniAction, are not part of this list.
    const std::vector<std::string> enums = {"Error",        "Direction", "FriendListType", "AssetType",
                                            "CurrencyType", "IAPType",   "RarityCategory"};
    EXPECT_EQ(Names(file->enum_type_count(), [&](int i) { return file->enum_type(i)->name(); }), enums);

    // Nested payload messages follow the kinds table, except for two pairs.
    const Descriptor* request = Request::descriptor();
    // nested_type follows the order in which the payload messages are declared, which is
    // independent of the order of the oneof members that use them.
    const auto nested =
        Names(request->nested_type_count(), [&](int i) { return request->nested_type(i)->name(); });
    // The slices below reach up to begin() + 59, so the size must be known to be large enough
    // before they are taken.
    ASSERT_EQ(nested.size(), 74u);
    // The range is half open and covers indexes 5 to 8. The kinds table has chat (7) before walk
    // (8) there, while the messages are declared the other way round.
    EXPECT_EQ(std::vector<std::string>(nested.begin() + 5, nested.begin() + 9),
              (std::vector<std::string>{"JoinRoom", "Walk", "Chat", "Action"}));
    // Indexes 56 to 58: the table lists pot_seed_coin (67) before pot_seed_buy (68), the nested
    // messages have Buy first.
    EXPECT_EQ(std::vector<std::string>(nested.begin() + 56, nested.begin() + 59),
              (std::vector<std::string>{"GiftClaim", "PotSeedBuy", "PotSeedCoin"}));

    // The one nested response message without a payload member.
    EXPECT_NE(Response::descriptor()->FindNestedTypeByName("UserFacebookUidUpdate"), nullptr);
    // 92 payloads, one for each kind, plus UserFacebookUidUpdate make 93.
    EXPECT_EQ(Response::descriptor()->nested_type_count(), 93);
}

// Messages whose fields are declared out of number order keep that order in the descriptor.
TEST(Schema, DeclarationOrderOfFields) {
    struct Order {
        const Descriptor* message;
        std::vector<int> numbers;
    };
    // field(i) counts by position in the schema source, while the encoder writes by number. In
    // Furni, number 20 is declared fourth yet goes last on the wire. Each list names every field
    // of its message, so adding a field to one of these messages means extending its list too.
    const Order orders[] = {
        {Avatar::descriptor(), {1, 2, 3, 10, 4, 11, 5, 6, 7, 8, 12, 9}},
        {User::descriptor(), {1, 2, 3, 4, 10, 5, 6, 7, 11, 12, 8, 9, 13}},
        {AvatarState::descriptor(), {1, 2, 3, 4, 5, 6, 7, 8, 10, 9}},
        {RoomFurni::descriptor(), {1, 2, 3, 4, 10, 5, 6, 7, 8, 9}},
        {Furni::descriptor(), {1, 2, 3, 20, 4, 5, 17, 18, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19, 15, 16}},
        {Action::descriptor(), {1, 2, 3, 5, 4}},
        {QuestLog::descriptor(), {1, 2, 3, 4, 8, 5, 6, 7}},
        {Plant::descriptor(), {1, 2, 3, 4, 6, 5}},
        {Request::FurniEquip::descriptor(), {1, 2, 3, 4, 6, 5}},
        {Request::FurniMove::descriptor(), {1, 2, 3, 4, 6, 5}},
        {Request::TutorialComplete::descriptor(), {3, 1, 2}},
        {Response::Login::descriptor(), {1,  2,  3,  4,  5,  6,  7,  8,  31, 34, 23, 30, 9,  10, 11, 12, 13,
                                         14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 26, 27, 25, 32, 33, 28, 29}},
        {Response::QuestLogUpdate::descriptor(), {1, 2, 3, 5, 4}},
        {Response::TutorialComplete::descriptor(), {5, 1, 2, 3, 4}},
        {Response::PotHarvest::descriptor(), {1, 2, 8, 9, 4, 5, 6, 7}},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.message->full_name());
        std::vector<int> numbers;
        for (int i = 0; i < order.message->field_count(); ++i)
            numbers.push_back(order.message->field(i)->number());
        // Comparing whole vectors checks count, numbers and order at once, and a failure prints
        // both lists.
        EXPECT_EQ(numbers, order.numbers);
    }

    // Enumeration values declared out of number order.
    const auto* action = Furni::FurniAction_descriptor();
    // value(i) also goes by declaration, so number 5 stands third, between 1 and 2, and 8 comes
    // before 6 and 7.
    std::vector<int> values;
    for (int i = 0; i < action->value_count(); ++i) values.push_back(action->value(i)->number());
    EXPECT_EQ(values, (std::vector<int>{0, 1, 5, 2, 3, 4, 8, 6, 7}));
}

TEST(Schema, PackedListsAndMaps) {
    // A packed list is one length-delimited entry holding all its values. The parser takes both
    // forms, so a list that lost its packing would still decode, and this check reads the property
    // from the schema directly.
    for (const FieldDescriptor* field : {
             Request::HomeSearch::descriptor()->FindFieldByName("home_categories"),
             Response::Login::descriptor()->FindFieldByName("active_boosters"),
             Response::ShopNewCategory::descriptor()->FindFieldByName("category_ids"),
             Response::MobBossUpdate::descriptor()->FindFieldByName("user_ids"),
             Response::BoosterUpdate::descriptor()->FindFieldByName("active_boosters"),
             Response::LogBook::descriptor()->FindFieldByName("fish_rewards"),
             Response::LogBook::descriptor()->FindFieldByName("plant_rewards"),
         }) {
        // FindFieldByName returns null for a name the message does not have, so a renamed field
        // stops the test here instead of crashing on the next line.
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->is_packed()) << field->full_name();
    }

    // A map is a repeated field of a generated entry message, and entry is the full name of that
    // message.
    struct Map {
        const FieldDescriptor* field;
        FieldDescriptor::Type key;
        FieldDescriptor::Type value;
        const char* entry;
    };
    // The fields are looked up by number, but their names are still covered: the entry type takes
    // its name from the field, trash_coins giving TrashCoinsEntry, nested in the message that
    // holds the map.
    const Map maps[] = {
        {Response::BagList::descriptor()->FindFieldByNumber(3), FieldDescriptor::TYPE_UINT64,
         FieldDescriptor::TYPE_INT32, "Response.BagList.TrashCoinsEntry"},
        {Response::BagList::descriptor()->FindFieldByNumber(4), FieldDescriptor::TYPE_UINT64,
         FieldDescriptor::TYPE_BOOL, "Response.BagList.TrashFlagsEntry"},
        {Response::ShortcutList::descriptor()->FindFieldByNumber(3), FieldDescriptor::TYPE_INT32,
         FieldDescriptor::TYPE_UINT64, "Response.ShortcutList.ShortcutsEntry"},
    };
    for (const Map& map : maps) {
        ASSERT_NE(map.field, nullptr);
        SCOPED_TRACE(map.entry);
        // map_key() and map_value() may be used only on the entry type of a map, so anything else
        // must stop the test before they are reached.
        ASSERT_TRUE(map.field->is_map());
        EXPECT_EQ(map.field->message_type()->full_name(), map.entry);
        EXPECT_EQ(map.field->message_type()->map_key()->type(), map.key);
        EXPECT_EQ(map.field->message_type()->map_value()->type(), map.value);
    }
}

}  // namespace
