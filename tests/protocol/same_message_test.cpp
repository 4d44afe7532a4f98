/*
 * Pins down when SameMessage calls two messages equal: doubles count by their bits, map entries
 * regardless of order, while type, presence and unknown fields all matter. Messages are built
 * through setters or parsed from hex with Bytes, then compared in pairs.
 */
#include "protocol/SameMessage.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "protocol/protocol.pb.h"
#include "tests/protocol/WireBytes.h"

using protocol::SameMessage;
using wire_test::Bytes;

namespace {

Response WithEffect(double effect) {
    Response response;
    response.mutable_craft_level_buy()->mutable_craft_level()->set_craft_level_effect(effect);
    return response;
}

TEST(SameMessage, DoublesCompareByBits) {
    // A NaN is unequal to itself under ==, so the first check needs a comparison of bits; the two
    // values differ only in their lowest bits.
    const double nan = std::bit_cast<double>(std::uint64_t{0x7FF8000000000001});
    const double otherNan = std::bit_cast<double>(std::uint64_t{0x7FF8000000000002});
    EXPECT_TRUE(SameMessage(WithEffect(nan), WithEffect(nan)));
    EXPECT_FALSE(SameMessage(WithEffect(nan), WithEffect(otherNan)));
    EXPECT_FALSE(SameMessage(WithEffect(-0.0), WithEffect(0.0)));
    EXPECT_TRUE(SameMessage(WithEffect(0.5), WithEffect(0.5)));
}

TEST(SameMessage, MapsWhateverTheirOrder) {
    Response forward;
    Response backward;
    for (int i = 1; i <= 40; ++i) {
        (*forward.mutable_bag_list()->mutable_trash_coins())[i] = i * 10;
        (*backward.mutable_bag_list()->mutable_trash_coins())[41 - i] = (41 - i) * 10;
    }
    EXPECT_TRUE(SameMessage(forward, backward));

    Response::BagList a;
    Response::BagList b;
    // Each entry is field 3 with length 4, then key and value: 08 01 10 05 maps 1 to 5.
    ASSERT_TRUE(a.ParseFromString(Bytes("1A 04 08 01 10 05 1A 04 08 02 10 06")));
    ASSERT_TRUE(b.ParseFromString(Bytes("1A 04 08 02 10 06 1A 04 08 01 10 05")));
    EXPECT_TRUE(SameMessage(a, b));
    (*b.mutable_trash_coins())[2] = 7;
    EXPECT_FALSE(SameMessage(a, b));
}

TEST(SameMessage, TypesPresenceAndUnknownFields) {
    // Equal content of two different types is not the same message.
    EXPECT_FALSE(SameMessage(Request::Version(), Response::Version()));

    Response absent;
    absent.mutable_join_room();
    Response present = absent;
    // The room model is empty, so only its presence differs.
    present.mutable_join_room()->mutable_room_model();
    EXPECT_FALSE(SameMessage(absent, present));

    // Two parses of the same bytes, unknown field included, are the same; without it they are not.
    const std::string bytes = Bytes("32 06 08 01 22 02 10 05 BA 01 00");
    // BA 01 is the tag of number 23 (23 * 8 + 2 = 186), which Response does not define.
    Response first;
    Response second;
    ASSERT_TRUE(first.ParseFromString(bytes));
    ASSERT_TRUE(second.ParseFromString(bytes));
    EXPECT_TRUE(SameMessage(first, second));
    second.GetReflection()->MutableUnknownFields(&second)->Clear();
    EXPECT_FALSE(SameMessage(first, second));

    // A different kind with an equal payload encoding differs by its tag.
    Response chat;
    chat.mutable_chat();
    Response leave;
    leave.mutable_leave_room();
    EXPECT_FALSE(SameMessage(chat, leave));
}

}  // namespace
