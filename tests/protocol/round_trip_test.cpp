// Fully filled records survive encoding and decoding unchanged. Each filler sets every field by
// its generated setter; a reflection check then proves that no field was left at its default,
// so a field missing from a filler (or from the schema) shows up here.

#include <google/protobuf/unknown_field_set.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/SameMessage.h"
#include "protocol/protocol.pb.h"
#include "tests/protocol/WireBytes.h"

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

// Every field of `message` holds something other than its default; oneof members are counted
// by their group (one member set is enough).
void ExpectEveryFieldSet(const Message& message) {
    // Presence is checked one level deep only: a sub-message passes once it exists, whatever its
    // own fields hold, so a nested type gets the full check only when it is passed in itself.
    const auto* descriptor = message.GetDescriptor();
    const auto* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        // A field declared optional sits in a synthetic oneof, which real_containing_oneof
        // ignores, so such a field still goes through HasField below.
        if (field->real_containing_oneof()) continue;
        if (field->is_repeated()) {
            // Reflection has no presence for repeated fields and HasField must not be called on
            // them, so one element or more counts as set.
            EXPECT_GT(reflection->FieldSize(message, field), 0) << field->full_name();
        } else {
            // For a proto3 scalar without explicit presence HasField is true only if the value
            // differs from its default, so a filler cannot use 0, false or an empty string in a
            // record checked here.
            EXPECT_TRUE(reflection->HasField(message, field)) << field->full_name();
        }
    }
    // oneof_decl_count includes the synthetic oneofs too; they pass exactly when their optional
    // field is set.
    for (int i = 0; i < descriptor->oneof_decl_count(); ++i) {
        EXPECT_NE(reflection->GetOneofFieldDescriptor(message, descriptor->oneof_decl(i)), nullptr)
            << descriptor->oneof_decl(i)->full_name();
    }
}

void ExpectRoundTrip(const Message& original) {
    ExpectEveryFieldSet(original);
    const std::string bytes = original.SerializeAsString();
    // New() returns an empty message of the same concrete type, owned by the caller, which lets
    // one helper serve any generated record.
    std::unique_ptr<Message> decoded(original.New());
    // ASSERT_TRUE leaves only this helper; the test that called it runs on.
    ASSERT_TRUE(decoded->ParseFromString(bytes));
    EXPECT_TRUE(protocol::SameMessage(*decoded, original)) << decoded->ShortDebugString();
    // Comparing bytes suits records without filled maps only, because map entries may be written
    // in a different order each time.
    EXPECT_EQ(decoded->SerializeAsString(), bytes);
}

// Field numbers in the order they appear on the wire.
std::vector<int> WireOrder(const std::string& bytes) {
    // An UnknownFieldSet reads the bytes without a schema: a repeated message gives one entry per
    // element, a packed list a single entry for the whole list.
    google::protobuf::UnknownFieldSet fields;
    EXPECT_TRUE(fields.ParseFromString(bytes));
    std::vector<int> numbers;
    for (int i = 0; i < fields.field_count(); ++i) numbers.push_back(fields.field(i).number());
    return numbers;
}

void FillCategory(Category& c, Category::CategoryType type) {
    // Adding 1 keeps the id off its default when the type's number is 0: SKIN (0) gives id 1.
    c.set_category_id(static_cast<std::uint64_t>(type) + 1);
    c.set_category_type(type);
    c.set_category_name("Seating");
}

void FillFish(Fish& f) {
    f.set_fish_id(31);
    f.set_fish_name("Carp");
    f.set_fish_path("Fish0031");
    f.set_fish_category(RARE);
    f.set_fish_log_count(2);
}

void FillFurni(Furni& f) {
    f.set_furni_id(1001);
    f.set_furni_name("Oak Chair");
    f.set_furni_description("A chair of oak.");
    f.set_furni_rare(true);
    f.set_furni_path("Chair-12");
    f.set_furni_action(Furni::SIT);
    f.set_furni_action_avatar_order(1);
    f.set_furni_action_frame_duration(12);
    f.set_furni_thumbnail_path("atlas/chair");
    f.set_furni_auto_tile(true);
    f.set_furni_system(true);
    f.set_furni_z(4);
    f.set_furni_tile_width(3);
    f.set_furni_tile_height(2);
    f.set_create_home_id(-7);
    FillFish(*f.mutable_fish());
    FillCategory(*f.mutable_category(), Category::SEATING);
    f.set_plant_id(88);
    // Counting from 1 keeps the ids non-zero. Two elements in each list are what make 15 and 16
    // appear twice in the wire order that the Furni test expects.
    for (int i = 1; i <= 2; ++i) {
        Action& a = *f.add_actions();
        a.set_action_id(i);
        a.set_action_x(10 * i);
        a.set_action_y(-20 * i);
        a.set_action_pose_y(35);
        a.set_furni_id(1001);
        FurniState& s = *f.add_furni_states();
        s.set_furni_state_id(i);
        s.set_furni_state_type(FurniState::LIGHT);
        s.set_furni_id(1001);
    }
}

void FillUser(User& u) {
    u.set_user_id(70001);
    u.set_user_name("Mira");
    u.set_user_gender(User::FEMALE);
    u.set_user_facebook_uid("123");
    u.set_facebook_picture_url("https://example.invalid/p.png");
    u.set_user_permission(User::MODERATOR);
    u.set_user_quest_end_count(4);
    u.set_user_fish_count(5);
    u.set_user_plant_count(6);
    u.set_plant_home_id(900);
    Avatar& skin = *u.add_avatars();
    skin.set_avatar_id(1);
    FillCategory(*skin.mutable_category(), Category::SKIN);
    Avatar& hat = *u.add_avatars();
    hat.set_avatar_id(2);
    hat.set_avatar_hat_reset_skin(true);
    FillCategory(*hat.mutable_category(), Category::HAT);
    u.set_vip(true);
    UserCombat& combat = *u.mutable_user_combat();
    combat.set_hp(40);
    // This value needs more than 32 bits, so a narrower field could not bring it back unchanged.
    combat.set_dead_timestamp(1'700'000'000'000);
    CraftLevel& level = *combat.add_active_craft_levels();
    level.set_craft_level(3);
    level.set_craft_level_effect(0.25);
    level.mutable_craft()->set_craft_effect_type(Craft::QUEST_WEAPON);
}

void FillHome(Home& h) {
    h.set_home_id(900);
    h.set_home_name("Lakeside");
    h.set_home_category(Home::PARTY);
    h.set_home_lock(true);
    h.set_home_color("FFAA00");
    h.set_home_spawn_x(40);
    h.set_home_spawn_y(-20);
    FillUser(*h.mutable_user());
    h.set_in_bag(true);
    h.set_max_fish(12);
    h.set_max_x(1600);
    h.set_min_y(240);
    h.set_max_y(-440);
    h.set_max_user_size(25);
    h.set_create_home_function(CreateHome::PLANT);
}

void FillRoomModel(RoomModel& r) {
    r.mutable_room_key()->set_id(11);
    // mutable_room_key() creates the key on the first call and returns the same one afterwards, so
    // the id and the type end up in one RoomKey.
    r.mutable_room_key()->set_room_type(RoomKey::ENV_TUTORIAL);
    r.set_room_name("Forest");
    r.set_max_user_size(30);
    r.set_count(12);
    r.set_home_category(Home::TRADING);
    r.set_home_lock(true);
    r.set_home_pin(true);
    r.set_user_name("Mira");
    r.set_favorite_count(99);
    r.set_room_id_left(10);
    r.set_room_id_right(12);
    r.set_spawn_left_x(50);
    r.set_spawn_left_y(480);
    r.set_spawn_right_x(3150);
    r.set_spawn_right_y(470);
    r.set_env_function(RoomModel::FISH);
}

void FillLogin(Response::Login& l) {
    l.set_success(true);
    l.set_error(CHANGE_USER_NAME);
    FillUser(*l.mutable_user());
    l.set_user_avatar_created(true);
    l.set_user_name_allow_change(true);
    l.set_user_fcm_on(true);
    l.set_user_coin(1500);
    l.set_user_cash(30);
    l.set_user_craft_token(7);
    l.set_user_tutorial_quest(true);
    l.set_user_tutorial_basic(true);
    l.set_user_tutorial_fish(true);
    // Both values share one packed entry, so number 9 appears once in the wire order of the login
    // however many boosters are added.
    l.add_active_boosters(BOOSTER_VIP);
    l.add_active_boosters(BOOSTER_PLANT);
    l.set_home_id(900);
    l.set_referral_coin(50);
    l.set_referral_coin_amount(150);
    l.set_referral_reward(true);
    l.set_user_referral_count(3);
    l.set_referral_count_max(5);
    l.mutable_server_timestamp()->set_seconds(1'800'000'000);
    l.set_facebook_bonus_coin(500);
    // Lists of strings or messages take one entry per element, so facebook_permissions, baits and
    // gifts get exactly one each; a second would repeat its number and break the run from 1 to 34
    // that LoginInItsEnvelope expects.
    l.add_facebook_permissions("public_profile");
    l.set_fb_coin(10);
    l.set_fb_coin_recv_daily_limit(5);
    Bait& bait = *l.add_baits();
    bait.set_bait_id(1);
    bait.set_bait_name("Worm");
    bait.set_bait_path("Bait01");
    bait.set_bait_currency_type(CASH);
    bait.set_bait_currency_amount(2);
    l.set_fish_cast_rush_cash(9);
    QuestLog& quest = *l.mutable_quest_log();
    quest.set_quest_log_id(4);
    quest.set_quest_log_state(QuestLog::ONGOING);
    quest.mutable_quest()->add_loots()->set_loot_id(316);
    quest.set_token(3);
    FishCast& cast = *l.mutable_fish_cast();
    cast.set_fish_cast_id(8);
    cast.set_fish_cast_state(FishCast::END);
    cast.mutable_fish_cast_date_time()->set_seconds(1'800'000'600);
    cast.set_fish_cast_count(21);
    Systeme& system = *l.mutable_system();
    system.set_featured_home_id(901);
    system.mutable_featured_home_start_date()->set_seconds(1);
    system.mutable_featured_home_end_date()->set_seconds(2);
    l.set_quest_count(40);
    l.set_fish_count(60);
    l.set_plant_count(70);
    Gift& gift = *l.add_gifts();
    gift.set_gift_id(5);
    gift.set_gift_x(300);
    gift.set_gift_y(120);
    l.set_pot_fertilizer_minute(30);
}

TEST(RoundTrip, Furni) {
    Furni furni;
    FillFurni(furni);
    ExpectRoundTrip(furni);

    // Ascending numbers on the wire whatever the declaration order: furni_rare (20) comes last,
    // and fields 16 to 20 carry two-byte tags.
    const std::string bytes = furni.SerializeAsString();
    const std::vector<int> expected = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                       12, 13, 14, 15, 15, 16, 16, 17, 18, 19, 20};
    EXPECT_EQ(WireOrder(bytes), expected);
    // The tag of furni_rare is 20 * 8 + 0 = 160, which takes two varint bytes, A0 01; the last
    // byte is the value true.
    EXPECT_EQ(wire_test::Hex(bytes.substr(bytes.size() - 3)), "A0 01 01");
}

TEST(RoundTrip, Home) {
    Home home;
    FillHome(home);
    ExpectRoundTrip(home);
}

TEST(RoundTrip, RoomModel) {
    RoomModel room;
    FillRoomModel(room);
    ExpectRoundTrip(room);
}

TEST(RoundTrip, LoginInItsEnvelope) {
    Response response;
    FillLogin(*response.mutable_login());
    // The login is checked by itself first, because inside the envelope it is a oneof member and
    // ExpectEveryFieldSet would see only that some payload is set.
    ExpectRoundTrip(response.login());
    ExpectRoundTrip(response);

    std::vector<int> expected;
    // Login declares its fields in another order (31 follows 8), so an unbroken run from 1 to 34
    // shows that the encoder goes by number.
    for (int n = 1; n <= 34; ++n) expected.push_back(n);
    EXPECT_EQ(WireOrder(response.login().SerializeAsString()), expected);
}

TEST(RoundTrip, CraftChainKeepsEveryLevel) {
    // The chain is compared directly, since the fields left unset here would fail the first check
    // of ExpectRoundTrip.
    Craft craft;
    craft.set_craft_id(1);
    CraftLevel* level = craft.mutable_parent_craft_level();
    level->set_craft_level(2);
    Craft* parent = level->mutable_craft();
    parent->set_craft_id(2);
    // Both calls reach the same level object, so craft 2 gets one parent level, 5, and that level
    // holds craft 3.
    parent->mutable_parent_craft_level()->set_craft_level(5);
    parent->mutable_parent_craft_level()->mutable_craft()->set_craft_id(3);

    Craft decoded;
    ASSERT_TRUE(decoded.ParseFromString(craft.SerializeAsString()));
    EXPECT_TRUE(protocol::SameMessage(decoded, craft));
    EXPECT_EQ(decoded.parent_craft_level().craft().parent_craft_level().craft().craft_id(), 3u);
}

}  // namespace
