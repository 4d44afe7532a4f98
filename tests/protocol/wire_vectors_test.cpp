// The wire vectors of the schema: each row is built through the generated setters, encoded and
// compared byte for byte, then the bytes are decoded and compared with the built message.
// Rows marked DecodeOnly hold input that is not the canonical encoding (repeats, unpacked
// lists, two members): only decoding is checked for them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/SameMessage.h"
#include "protocol/protocol.pb.h"
#include "tests/protocol/WireBytes.h"

using google::protobuf::Message;
using wire_test::Bytes;
using wire_test::Hex;

namespace {

// Decoding is checked in both cases. DecodeOnly skips the comparison of the encoder's output,
// which would fail for such input: 08 01 08 02 reads as id 2 and would be written as 08 02.
enum class Check { EncodeAndDecode, DecodeOnly };

// One row of the table. make builds a fresh message on every call, so rows share no state, and hex
// is compared as text with the output of Hex, so it must keep that exact form: upper-case pairs
// with one space between them.
struct Vector {
    std::string name;
    std::function<std::unique_ptr<Message>()> make;
    std::string hex;
    Check check;
};

// M appears in no parameter and has to be named at the call, as in Row<Avatar>(...), while Fill is
// deduced from the lambda.
template <class M, class Fill>
Vector Row(std::string name, std::string hex, Fill fill, Check check = Check::EncodeAndDecode) {
    // fill is captured by value because make runs long after Row has returned, when a reference to
    // the parameter would dangle.
    return {std::move(name),
            [fill] {
                auto message = std::make_unique<M>();
                fill(*message);
                // Converting to a pointer to the base class gives every row the same return type,
                // so messages of different types fit in one vector.
                return std::unique_ptr<Message>(std::move(message));
            },
            std::move(hex), check};
}

constexpr Check kDecodeOnly = Check::DecodeOnly;

// In the hex strings a tag is number * 8 + wire type, where 0 is a varint, 1 a 64-bit value and 2
// a length-delimited one: 4A is 74 = 9 * 8 + 2, field 9 with a length. Rows are independent of
// each other, and the name is what a failure shows.
std::vector<Vector> Vectors() {
    return {
        // Conventions every message follows.
        Row<Avatar>("new message", "", [](Avatar&) {}),
        Row<Avatar>("defaults are not written", "",
                    [](Avatar& m) {
                        // These fields have no presence of their own: assigning the default leaves
                        // the message as if the setter had not been called.
                        m.set_avatar_id(0);
                        m.set_avatar_name("");
                        m.set_avatar_rare(false);
                    }),
        Row<Avatar>("empty sub-message before a higher field", "08 01 4A 00 50 01",
                    [](Avatar& m) {
                        m.set_avatar_id(1);
                        // The call alone makes the sub-message present, which costs a tag and a
                        // length of zero, 4A 00, although nothing is inside.
                        m.mutable_category();
                        m.set_avatar_rare(true);
                    }),
        Row<RoomFurni>("oneof member at its default is written", "40 00",
                       [](RoomFurni& m) { m.set_env_id(0); }),
        Row<RoomFurni>("the other oneof member", "48 05", [](RoomFurni& m) { m.set_home_id(5); }),
        Row<Response::MobBossUpdate>("packed uint64 list", "1A 04 01 02 AC 02",
                                     [](Response::MobBossUpdate& m) {
                                         m.add_user_ids(1);
                                         m.add_user_ids(2);
                                         // 300 needs two varint bytes: AC carries the low seven
                                         // bits, 44, and 02 adds 2 * 128. The list therefore holds
                                         // three values in four bytes, the length after 1A.
                                         m.add_user_ids(300);
                                     }),
        Row<Response::MobBossUpdate>(
            "unpacked uint64 list", "18 01 18 02 18 AC 02",
            [](Response::MobBossUpdate& m) {
                // 18 is field 3 as a plain varint, one tag for each value; the parser accepts it
                // for a packed list too.
                m.add_user_ids(1);
                m.add_user_ids(2);
                m.add_user_ids(300);
            },
            kDecodeOnly),
        Row<Response::MobBossUpdate>(
            "mixed packed and unpacked append in reading order", "18 01 1A 02 02 03 18 04",
            [](Response::MobBossUpdate& m) {
                // The first 18 gives 1, the packed entry gives 2 and 3, and the last 18 gives 4,
                // all appended to the same list.
                for (int id : {1, 2, 3, 4}) m.add_user_ids(id);
            },
            kDecodeOnly),
        Row<AvatarState>("negative int32 takes ten bytes", "20 FF FF FF FF FF FF FF FF FF 01",
                         [](AvatarState& m) { m.set_position_x(-1); }),
        Row<AvatarState>("enumeration number it does not name", "10 07",
                         [](AvatarState& m) { m.set_walking(static_cast<Direction>(7)); }),
        Row<Avatar>(
            "singular field twice keeps the last", "08 01 08 02", [](Avatar& m) { m.set_avatar_id(2); },
            kDecodeOnly),
        Row<Avatar>(
            "the last also when it is the default", "08 01 08 00", [](Avatar&) {}, kDecodeOnly),
        Row<Avatar>(
            "sub-message twice merges", "4A 02 08 02 4A 02 10 01",
            [](Avatar& m) {
                // The first 4A entry brings only the id and the second only the type. The result
                // holds both, so a later entry adds to the sub-message instead of replacing it.
                m.mutable_category()->set_category_id(2);
                m.mutable_category()->set_category_type(Category::EYE);
            },
            kDecodeOnly),

        // Records.
        Row<Avatar>("avatar with its category", "08 05 4A 04 08 02 10 01",
                    [](Avatar& m) {
                        m.set_avatar_id(5);
                        m.mutable_category()->set_category_id(2);
                        m.mutable_category()->set_category_type(Category::EYE);
                    }),
        Row<User>("vip before user_combat, empty combat state", "08 07 48 01 6A 00",
                  [](User& m) {
                      m.set_user_id(7);
                      m.set_vip(true);
                      // Only presence is recorded here: 6A 00 is field 13 with length 0.
                      m.mutable_user_combat();
                  }),
        Row<RoomKey>("friend room key", "10 02", [](RoomKey& m) { m.set_room_type(RoomKey::FRIEND); }),
        Row<RoomKey>("world room key", "08 03", [](RoomKey& m) { m.set_id(3); }),
        Row<AvatarState>("teleport before action_frame", "48 01 50 04",
                         [](AvatarState& m) {
                             // The setters run against number order on purpose of the row:
                             // teleport is field 9 (48) and action_frame field 10 (50), and the
                             // bytes follow the numbers.
                             m.set_action_frame(4);
                             m.set_teleport(true);
                         }),
        Row<Furni>("two-byte tags of fields 16 to 20", "7A 00 82 01 00 88 01 01 90 01 02 98 01 03 A0 01 01",
                   [](Furni& m) {
                       m.set_furni_rare(true);
                       m.set_furni_action_avatar_order(1);
                       m.set_furni_action_frame_duration(2);
                       m.set_plant_id(3);
                       // An empty element still counts in a repeated field, so each add call costs
                       // a tag and a zero length. Field 15 has the last one-byte tag, 7A; field 16
                       // gives 130, written as 82 01.
                       m.add_actions();
                       m.add_furni_states();
                   }),
        Row<QuestLog>("coin reward after quest_npc_first", "38 01 40 FA 01",
                      [](QuestLog& m) {
                          // 250 is FA 01, that is 122 + 128, in field 8; quest_npc_first is field
                          // 7 and so comes first.
                          m.set_coin(250);
                          m.set_quest_npc_first(true);
                      }),
        Row<Home>("create_home_function with a two-byte tag", "80 01 01",
                  [](Home& m) { m.set_create_home_function(CreateHome::FISH); }),
        Row<RoomModel>("env_function with a two-byte tag", "80 01 01",
                       [](RoomModel& m) { m.set_env_function(RoomModel::QUEST); }),
        Row<News>("text set after the image address", "12 01 61",
                  [](News& m) {
                      m.set_news_image_url("x");
                      // Both are members of one oneof, so setting the text drops the address, and
                      // only field 2 with the single byte 61 is left.
                      m.set_news_text("a");
                  }),
        Row<News>("no item", "08 01", [](News& m) { m.set_news_id(1); }),
        Row<Systeme>("fields 27 to 30", "D8 01 01 E2 01 01 62 EA 01 00 F2 01 00",
                     [](Systeme& m) {
                         m.set_featured_home_id(1);
                         m.set_featured_home_banner_path("b");
                         // An empty Timestamp stands for second 0 but is present all the same, so
                         // both dates are written with length 0.
                         m.mutable_featured_home_start_date();
                         m.mutable_featured_home_end_date();
                     }),
        Row<CraftLevel>("double", "29 00 00 00 00 00 00 E0 3F",
                        [](CraftLevel& m) { m.set_craft_level_effect(0.5); }),
        Row<CraftLevel>("double 0.0 is not written", "",
                        [](CraftLevel& m) { m.set_craft_level_effect(0.0); }),
        // -0.0 is not the default (the check is on the bits), so it is written and reads back as -0.0.
        Row<CraftLevel>("double -0.0 is written", "29 00 00 00 00 00 00 00 80",
                        [](CraftLevel& m) { m.set_craft_level_effect(-0.0); }),
        Row<Plant>("log count before end date", "28 02 32 02 08 01",
                   [](Plant& m) {
                       // The end date is field 6 and holds a nested Timestamp, 08 01; the count is
                       // field 5 and goes out ahead of it.
                       m.mutable_plant_end_date_time()->set_seconds(1);
                       m.set_plant_log_count(2);
                   }),
        Row<Craft>("effect type 5, which the enumeration does not name", "18 05",
                   [](Craft& m) { m.set_craft_effect_type(static_cast<Craft::CraftEffectType>(5)); }),

        // Requests.
        Row<Request>("empty envelope", "", [](Request&) {}),
        Row<Request>("version", "0A 00", [](Request& m) { m.mutable_version(); }),
        Row<Request>("favorite, two-byte tag", "DA 02 00", [](Request& m) { m.mutable_favorite(); }),
        Row<Request>("analytics at its defaults", "8A 05 00", [](Request& m) { m.mutable_analytics(); }),
        Row<Request>("avatar_equip, first two-byte tag", "82 01 02 08 05",
                     [](Request& m) { m.mutable_avatar_equip()->set_bag_id(5); }),
        Row<Request>("walk left", "42 02 08 01",
                     [](Request& m) {
                         m.mutable_walk()->set_walking(LEFT);
                         // STOP is number 0 and the field has no explicit presence, so only the
                         // horizontal direction is written.
                         m.mutable_walk()->set_vertical(STOP);
                     }),
        Row<Request>("chat", "3A 04 0A 02 68 69", [](Request& m) { m.mutable_chat()->set_message("hi"); }),
        Row<Request>("pot_water", "AA 04 02 08 03",
                     [](Request& m) { m.mutable_pot_water()->set_pot_index(3); }),
        Row<Request>("tutorial_complete basic", "8A 03 02 08 01",
                     [](Request& m) { m.mutable_tutorial_complete()->set_basic(true); }),
        Row<Request>("tutorial_complete quest", "8A 03 02 18 01",
                     [](Request& m) { m.mutable_tutorial_complete()->set_quest(true); }),
        Row<Request>("a second member replaces the first", "42 00",
                     [](Request& m) {
                         m.mutable_chat()->set_message("hi");
                         // Selecting walk clears the chat with its text, and the empty walk
                         // remains as 42 00.
                         m.mutable_walk();
                     }),
        Row<Request>("shortcut_list, never sent", "D2 02 00", [](Request& m) { m.mutable_shortcut_list(); }),
        Row<Request>("ping with whole seconds", "12 04 0A 02 08 05",
                     [](Request& m) { m.mutable_ping()->mutable_client_timestamp()->set_seconds(5); }),
        Row<Request>(
            "referral_link INVITE is an empty payload", "C2 03 00",
            [](Request& m) { m.mutable_referral_link()->set_source(Request::ReferralLink::INVITE); }),
        Row<Request>("unequip the skin is an empty payload", "8A 01 00",
                     [](Request& m) { m.mutable_avatar_unequip()->set_category_type(Category::SKIN); }),
        Row<Request>("furniture shop, new items", "6A 02 08 01",
                     [](Request& m) { m.mutable_shop_list()->set_asset_type(FURNI); }),
        Row<Request>(
            "same member twice merges", "32 04 0A 02 08 03 32 02 18 02",
            [](Request& m) {
                // Both entries are field 6, the member already active, so the second one merges
                // into it: the key comes from the first, the direction (2) from the second. A
                // different member would have replaced it.
                m.mutable_join_room()->mutable_room_key()->set_id(3);
                m.mutable_join_room()->set_src_direction(RIGHT);
            },
            kDecodeOnly),
        Row<Request>(
            "two members, the last wins", "3A 00 42 02 08 01",
            [](Request& m) { m.mutable_walk()->set_walking(LEFT); }, kDecodeOnly),
        Row<Request::HomeSearch>("homes of a user", "10 2A",
                                 [](Request::HomeSearch& m) { m.set_user_id(42); }),
        Row<Request::HomeSearch>("active homes", "08 02",
                                 [](Request::HomeSearch& m) { m.set_mode(Request::HomeSearch::ACTIVE); }),
        Row<Request::HomeSearch>("active homes of two categories", "08 02 22 02 01 04",
                                 [](Request::HomeSearch& m) {
                                     m.set_mode(Request::HomeSearch::ACTIVE);
                                     // Enumeration lists are packed as well: 22 02 01 04 is field
                                     // 4 with two bytes, GAME (1) and BUILD (4).
                                     m.add_home_categories(Home::GAME);
                                     m.add_home_categories(Home::BUILD);
                                 }),
        Row<Request::FurniEquip>("background item", "08 09 20 01 2A 05 41 42 43 44 45",
                                 [](Request::FurniEquip& m) {
                                     m.set_bag_id(9);
                                     m.set_room_furni_z(1);
                                     m.set_uuid("ABCDE");
                                 }),
        Row<Request::FurniEquip>("uuid before the foreground flag", "08 09 20 04 2A 05 41 42 43 44 45 30 01",
                                 [](Request::FurniEquip& m) {
                                     m.set_bag_id(9);
                                     m.set_room_furni_z(4);
                                     // The flag is set before the uuid but has the higher number,
                                     // 6 against 5, so its bytes 30 01 end the message.
                                     m.set_room_furni_foreground(true);
                                     m.set_uuid("ABCDE");
                                 }),
        Row<Request::PmList>("first page", "10 09",
                             [](Request::PmList& m) {
                                 // An offset of 0 is the default and leaves no bytes, so the first
                                 // page looks the same as a request with no offset set.
                                 m.set_offset(0);
                                 m.set_friend_user_id(9);
                             }),
        Row<Request::JoinRoom>(
            "friend join", "0A 02 10 02",
            [](Request::JoinRoom& m) { m.mutable_room_key()->set_room_type(RoomKey::FRIEND); }),
        Row<Request::JoinRoom>("src_direction STOP is written", "0A 02 08 03 18 00",
                               [](Request::JoinRoom& m) {
                                   m.mutable_room_key()->set_id(3);
                                   // Unlike the directions in Walk, this field tracks its
                                   // presence, so a value of 0 that was set is written as 18 00
                                   // and can be told from a missing one.
                                   m.set_src_direction(STOP);
                               }),
        Row<Request::Walk>("standing still is empty", "",
                           [](Request::Walk& m) {
                               // No bytes at all still decode to STOP in both directions.
                               m.set_walking(STOP);
                               m.set_vertical(STOP);
                           }),
        Row<Request::PotHarvest>("harvest pot 0 is empty", "",
                                 [](Request::PotHarvest& m) {
                                     // Index 0 is the default, so a receiver cannot tell pot 0
                                     // from an index that was never set.
                                     m.set_pot_index(0);
                                     m.set_sell(false);
                                 }),
        Row<Request::LogBookReward>("TRASH claim is written", "08 00",
                                    [](Request::LogBookReward& m) { m.set_fish_category(TRASH); }),

        // Responses.
        Row<Response>("empty response", "", [](Response&) {}),
        Row<Response>("version", "0A 00", [](Response& m) { m.mutable_version(); }),
        Row<Response>("field 16", "82 01 00", [](Response& m) { m.mutable_shop_list(); }),
        Row<Response>("field 100", "A2 06 00", [](Response& m) { m.mutable_mob_drop(); }),
        Row<Response>(
            "join_room then leave_room", "32 00 3A 00", [](Response& m) { m.mutable_leave_room(); },
            kDecodeOnly),
        Row<Response>("mob attack echoes the request", "8A 06 0A 08 01 12 04 08 02 10 05 18 07",
                      [](Response& m) {
                          // The outer length 0A covers ten bytes: 08 01 for the user, 12 04 with
                          // the four bytes of the nested request, and 18 07 for the hit points.
                          auto& attack = *m.mutable_mob_attack();
                          attack.set_user_id(1);
                          attack.mutable_request_mob_attack()->set_env_mob_id(2);
                          attack.mutable_request_mob_attack()->set_mob_attack_x(5);
                          attack.set_hp(7);
                      }),
        Row<Response::Login>("active boosters packed", "4A 02 04 06",
                             [](Response::Login& m) {
                                 m.add_active_boosters(BOOSTER_VIP);
                                 m.add_active_boosters(BOOSTER_FISH);
                             }),
        Row<Response::Login>(
            "active boosters unpacked", "48 04 48 06",
            [](Response::Login& m) {
                // 48 is field 9 as a varint and 4A the same field with a length; both lead to the
                // list built here.
                m.add_active_boosters(BOOSTER_VIP);
                m.add_active_boosters(BOOSTER_FISH);
            },
            kDecodeOnly),
        Row<Response::BoosterUpdate>(
            "booster list unpacked", "08 04",
            [](Response::BoosterUpdate& m) { m.add_active_boosters(BOOSTER_VIP); }, kDecodeOnly),
        Row<Response::BoosterUpdate>("booster number it does not name", "0A 02 04 63",
                                     [](Response::BoosterUpdate& m) {
                                         m.add_active_boosters(BOOSTER_VIP);
                                         // 63 is 99 in hex. The enumeration is open, so the cast
                                         // value is stored and written like a named one.
                                         m.add_active_boosters(static_cast<IAPType>(99));
                                     }),
        Row<Response::BagList>("map entry", "1A 04 08 05 10 0A",
                               [](Response::BagList& m) { (*m.mutable_trash_coins())[5] = 10; }),
        Row<Response::BagList>(
            "map key twice keeps the later value", "1A 04 08 05 10 0A 1A 04 08 05 10 0B",
            [](Response::BagList& m) { (*m.mutable_trash_coins())[5] = 11; }, kDecodeOnly),
        Row<Response::BagList>("flag map", "22 04 08 05 10 01",
                               [](Response::BagList& m) { (*m.mutable_trash_flags())[5] = true; }),
        Row<Response::ShortcutList>("shortcut map in field 3", "1A 04 08 07 10 09",
                                    [](Response::ShortcutList& m) { (*m.mutable_shortcuts())[7] = 9; }),
        Row<Response::GiftClaim>("gift_coin 0 is written", "38 00",
                                 [](Response::GiftClaim& m) { m.set_gift_coin(0); }),
        Row<Response::PotHarvest>(
            "a later member of the other case replaces", "42 00 4A 00",
            [](Response::PotHarvest& m) { m.mutable_avatar(); }, kDecodeOnly),
        Row<Response::PotHarvest>(
            "the same member twice merges", "4A 02 08 01 4A 02 50 01",
            [](Response::PotHarvest& m) {
                // The member is already active when the second 4A entry arrives, so id and rare
                // flag are joined in one avatar, unlike the row before, where another member takes
                // over.
                m.mutable_avatar()->set_avatar_id(1);
                m.mutable_avatar()->set_avatar_rare(true);
            },
            kDecodeOnly),
        Row<Response::PotHarvest>("member written after fields 1 to 7", "08 01 28 05 42 00",
                                  [](Response::PotHarvest& m) {
                                      m.set_success(true);
                                      // furni is field 8 and user_coin field 5, so the member of
                                      // the oneof is written last although it is set before the
                                      // coins.
                                      m.mutable_furni();
                                      m.set_user_coin(5);
                                  }),
        Row<Response::LogBookReward>(
            "avatar then furni", "0A 00 12 00", [](Response::LogBookReward& m) { m.mutable_furni(); },
            kDecodeOnly),
        Row<Response::LogBook>("reward categories packed", "22 02 02 03",
                               [](Response::LogBook& m) {
                                   m.add_fish_rewards(RARE);
                                   m.add_fish_rewards(SEASONAL);
                               }),
        Row<Response::LogBook>(
            "reward categories unpacked", "20 02 20 03",
            [](Response::LogBook& m) {
                m.add_fish_rewards(RARE);
                m.add_fish_rewards(SEASONAL);
            },
            kDecodeOnly),
        Row<Response::QuestLogUpdate>("declared 1, 2, 3, 5, 4; written by number", "10 01 18 02 20 03 28 04",
                                      [](Response::QuestLogUpdate& m) {
                                          // The setters run from the highest number to the lowest
                                          // while the values rise in wire order: loot_id 1 in
                                          // field 2, up to user_coin 4 in field 5.
                                          m.set_user_coin(4);
                                          m.set_user_quest_end_count(3);
                                          m.set_user_craft_token(2);
                                          m.set_loot_id(1);
                                      }),
    };
}

TEST(WireVectors, EncodeAndDecodeAsWritten) {
    for (const Vector& row : Vectors()) {
        SCOPED_TRACE(row.name);
        // The expected message comes from the setters only, never from the bytes, so an error
        // shared by encoder and decoder cannot hide.
        const std::unique_ptr<Message> expected = row.make();
        if (row.check == Check::EncodeAndDecode) {
            const auto encoded = protocol::DeterministicEncoding(*expected);
            // The encoding is dereferenced below, so a failed one has to end the test here.
            ASSERT_TRUE(encoded);
            EXPECT_EQ(Hex(*encoded), row.hex);
            // The size computed ahead must agree with the bytes written, because nested messages
            // put their length in front of their content.
            EXPECT_EQ(expected->ByteSizeLong(), encoded->size());
        }
        std::unique_ptr<Message> decoded(expected->New());
        ASSERT_TRUE(decoded->ParseFromString(Bytes(row.hex)));
        // This comparison goes by bits for doubles, which the -0.0 row depends on; == would accept
        // 0.0 there.
        EXPECT_TRUE(protocol::SameMessage(*decoded, *expected))
            << "decoded: " << decoded->ShortDebugString() << "\nexpected: " << expected->ShortDebugString();
    }
}

TEST(WireVectors, DoubleMinusZeroReadsBackAsMinusZero) {
    CraftLevel level;
    ASSERT_TRUE(level.ParseFromString(Bytes("29 00 00 00 00 00 00 00 80")));
    // The sign has to be read with signbit, since == treats -0.0 and 0.0 as equal, as the next
    // line shows.
    EXPECT_TRUE(std::signbit(level.craft_level_effect()));
    EXPECT_EQ(level.craft_level_effect(), 0.0);
}

TEST(WireVectors, OneofAccessorsFollowTheCase) {
    RoomFurni furni;
    furni.set_home_id(5);
    EXPECT_EQ(furni.roomId_case(), RoomFurni::kHomeId);
    // Reading a member that is not active does not change the case; it returns the default of its
    // type.
    EXPECT_EQ(furni.env_id(), 0u);
    // Setting the other member switches the case and discards the 5 stored before, which the check
    // on home_id() confirms.
    furni.set_env_id(3);
    EXPECT_EQ(furni.roomId_case(), RoomFurni::kEnvId);
    EXPECT_EQ(furni.home_id(), 0u);
    furni.clear_roomId();
    EXPECT_EQ(furni.roomId_case(), RoomFurni::ROOMID_NOT_SET);

    // The case values are the members' field numbers.
    EXPECT_EQ(static_cast<int>(Request::kMobLoot), 11);
    // Code that switches on payload_case() therefore works with the same numbers as the wire and
    // the kinds tables.
    EXPECT_EQ(static_cast<int>(Request::kFishBaitBuy), 51);
    EXPECT_EQ(static_cast<int>(Response::kMobDrop), 100);
}

// Fields the schema does not know are kept as they came and written back after the known ones.
TEST(WireVectors, UnknownFieldsSurviveAndGoLast) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Message>()> make;
        const char* input;
        const char* reencoded;
    };
    // Every input puts the unknown field first, so an encoder that merely copied the bytes would
    // fail. The unknown numbers are 99 (98 06), 23 (BA 01) and 127 (F8 07). In the second case
    // number 1 is known but arrives as a length-delimited value instead of a varint, and is kept
    // as unknown too.
    const Case cases[] = {
        {"record, unknown number", [] { return std::unique_ptr<Message>(new Avatar); }, "98 06 05 08 01",
         "08 01 98 06 05"},
        {"record, known number with another wire type", [] { return std::unique_ptr<Message>(new Avatar); },
         "0A 01 41 50 01", "50 01 0A 01 41"},
        {"response envelope, number 23", [] { return std::unique_ptr<Message>(new Response); },
         "BA 01 00 0A 00", "0A 00 BA 01 00"},
        {"request envelope", [] { return std::unique_ptr<Message>(new Request); }, "F8 07 01 0A 00",
         "0A 00 F8 07 01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto message = c.make();
        ASSERT_TRUE(message->ParseFromString(Bytes(c.input)));
        EXPECT_EQ(Hex(*protocol::DeterministicEncoding(*message)), c.reencoded);
        // Counting the set proves that the field was stored as unknown, not just that the output
        // happens to match.
        EXPECT_EQ(message->GetReflection()->GetUnknownFields(*message).field_count(), 1);

        // The same message without the unknown field is a different message.
        auto stripped = std::unique_ptr<Message>(message->New());
        // CopyFrom carries unknown fields along, so they are cleared afterwards, which leaves them
        // as the only difference between the two messages.
        stripped->CopyFrom(*message);
        stripped->GetReflection()->MutableUnknownFields(stripped.get())->Clear();
        EXPECT_FALSE(protocol::SameMessage(*message, *stripped));
    }

    Avatar avatar;
    ASSERT_TRUE(avatar.ParseFromString(Bytes("0A 01 41")));
    EXPECT_EQ(avatar.avatar_id(), 0u);  // the wrong wire type did not reach the field

    Response response;
    ASSERT_TRUE(response.ParseFromString(Bytes("BA 01 00 0A 00")));
    // The unknown 23 comes first in the input but selects nothing; only the known member 1 sets
    // the case.
    EXPECT_EQ(response.payload_case(), Response::kVersion);
}

// Open enumerations keep numbers they do not name, also through copy and merge.
TEST(WireVectors, OpenEnumerationValuesAreKept) {
    AvatarState state;
    ASSERT_TRUE(state.ParseFromString(Bytes("10 07 30 05")));
    EXPECT_EQ(static_cast<int>(state.walking()), 7);
    EXPECT_EQ(static_cast<int>(state.pose()), 5);
    AvatarState merged;
    // Merging and copying take separate paths through the generated code, so the values 7 and 5
    // pass through both before being encoded.
    merged.MergeFrom(state);
    AvatarState copy(merged);
    EXPECT_EQ(Hex(copy.SerializeAsString()), "10 07 30 05");

    Response::BoosterUpdate boosters;
    // One input mixes both list forms: 08 63 is a lone 99, then 0A 03 packs 4 and 255, the latter
    // as FF 01. All three end up in one list in reading order.
    ASSERT_TRUE(boosters.ParseFromString(Bytes("08 63 0A 03 04 FF 01")));
    ASSERT_EQ(boosters.active_boosters_size(), 3);
    EXPECT_EQ(boosters.active_boosters(0), 99);
    EXPECT_EQ(boosters.active_boosters(1), BOOSTER_VIP);
    EXPECT_EQ(boosters.active_boosters(2), 255);
    // Written back, the list is a single packed entry of four bytes: one each for 99 and 4, two
    // for 255.
    EXPECT_EQ(Hex(boosters.SerializeAsString()), "0A 04 63 04 FF 01");
}

// A craft whose prerequisite level names a craft with a prerequisite level, `depth` times over.
std::string DeepCraft(int depth) {
    // Writes a one-byte tag, the length of inner as a varint, then inner itself. Only field
    // numbers up to 15 fit such a tag, which holds for the two used here.
    const auto wrap = [](char tag, const std::string& inner) {
        std::string out(1, tag);
        // The loop has no condition of its own and ends at the byte below 80 hex, so a length of 0
        // still writes one byte. For 300 it writes AC, shifts n down to 2 and ends with 02.
        for (std::size_t n = inner.size();; n >>= 7) {
            if (n < 0x80) {
                out.push_back(static_cast<char>(n));
                break;
            }
            out.push_back(static_cast<char>((n & 0x7F) | 0x80));
        }
        return out + inner;
    };
    std::string craft;
    // The bytes grow from the innermost craft outwards, since a length can be written only once
    // its content is complete. Each pass adds a CraftLevel and a Craft, so a depth of 1 gives 32
    // 02 42 00, and a depth of 0 gives an empty craft.
    for (int i = 0; i < depth; ++i) {
        const std::string level = wrap('\x42', craft);  // CraftLevel.craft = 8
        craft = wrap('\x32', level);                    // Craft.parent_craft_level = 6
    }
    return craft;
}

// Malformed bytes fail the whole decoding, never a partial message or a crash.
TEST(WireVectors, MalformedInputFails) {
    struct Case {
        const char* name;
        const char* hex;
    };
    // Each row breaks one rule of the format. 4A 04 announces four bytes and has two; 0F is field
    // 1 with wire type 7, which does not exist; 0C is an end-group tag (wire type 4) with no group
    // open; and a varint may take ten bytes at most.
    const Case cases[] = {
        {"tag without its value", "08"},
        {"varint cut", "08 80"},
        {"tag cut", "80"},
        {"length beyond the input", "4A 04 08 02"},
        {"text cut", "08 01 12 05 61 62"},
        {"wire type 7", "0F 00"},
        {"end-group without a group", "0C"},
        {"varint of eleven bytes", "08 FF FF FF FF FF FF FF FF FF FF 01"},
        {"nested record cut", "08 01 4A 04 08 02 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Avatar avatar;
        // Only the returned result is checked. What the message holds after a failed parse is left
        // open, so callers must not read it.
        EXPECT_FALSE(avatar.ParseFromString(Bytes(c.hex)));
    }

    Response response;
    // The envelope passes on errors in its payloads: version announces five bytes and one follows.
    // ParseFromString clears the message first, so using the same object again below carries
    // nothing over.
    EXPECT_FALSE(response.ParseFromString(Bytes("0A 05 08")));
    // Here the member is number 100, with a length of three and only two bytes left.
    EXPECT_FALSE(response.ParseFromString(Bytes("A2 06 03 08 01")));
    Request request;
    EXPECT_FALSE(request.ParseFromString(Bytes("3A 04 0A 02 68")));
}

// The chain of prerequisites is bounded only by the parser's nesting limit (100 messages).
TEST(WireVectors, NestingBeyondTheLimitFails) {
    Craft craft;
    ASSERT_TRUE(craft.ParseFromString(DeepCraft(3)));
    // Two steps up the chain are followed and the third level is still present, which matches a
    // depth of 3.
    EXPECT_TRUE(craft.parent_craft_level().craft().parent_craft_level().craft().has_parent_craft_level());
    // Each step of the chain nests two messages, so 49 steps make 98 below the outer craft, within
    // the limit of 100.
    EXPECT_TRUE(craft.ParseFromString(DeepCraft(49)));
    // 51 steps make 102 nested messages, just past the limit. The input is well formed, so depth
    // alone makes it fail.
    EXPECT_FALSE(craft.ParseFromString(DeepCraft(51)));
    // The parser gives up at the limit however deep the input goes, so its recursion does not grow
    // with the 10000 messages nested here.
    EXPECT_FALSE(craft.ParseFromString(DeepCraft(5000)));
}

}  // namespace
