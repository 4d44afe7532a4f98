// Avatar pieces, sets, looks and movement states from their wire records.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "net/Factory/AvatarBagFactory.h"
#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/AvatarStateFactory.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/CreateAvatarSetFactory.h"

using Domain::Enums::AvatarDirection;
using Domain::Enums::AvatarPose;
using Domain::Enums::ItemType;
using Domain::Enums::SkinType;
using Networks::Factory::AvatarBagFactory;
using Networks::Factory::AvatarSetFactory;
using Networks::Factory::AvatarStateFactory;
using Networks::Factory::ConversionError;
using Networks::Factory::CreateAvatarSetFactory;
using Networks::Factory::ErrorType;

namespace {

::Avatar Piece(uint64_t id, uint64_t categoryId, ::Category_CategoryType type, std::string path,
               bool rare = false) {
    ::Avatar avatar;
    avatar.set_avatar_id(id);
    // Has to come before the path is set, because the next line moves the string away.
    avatar.set_avatar_name("name " + path);
    avatar.set_avatar_path(std::move(path));
    avatar.set_avatar_rare(rare);
    avatar.mutable_category()->set_category_id(categoryId);
    avatar.mutable_category()->set_category_type(type);
    return avatar;
}

::Avatar Skin(uint64_t id, std::string path, bool rare = false) {
    // Category id 1 maps to no item slot, as the slot table below shows, so a skin made here
    // carries the SKIN type without naming a wearable slot.
    return Piece(id, 1, ::Category::SKIN, std::move(path), rare);
}

void FillSet(::SetOfAvatar& set, std::vector<::Avatar> pieces) {
    // The heading is the same for each set filled here. A test that needs to tell two sets apart,
    // or needs a gender, has to set those fields after this call.
    set.mutable_set()->set_set_id(77);
    set.mutable_set()->set_set_name("Sailor");
    set.mutable_set()->set_set_description("Sea clothes");
    // The vector was taken by value, so its pieces can be moved into the message; they are
    // appended in the order given, which the order checks below rely on.
    for (auto& piece : pieces) *set.add_avatars() = std::move(piece);
}

}  // namespace

// The id 9000000000 is above 4294967295, the largest 32-bit value, so narrowing it anywhere on the
// way would fail the first check.
TEST(AvatarSetFactoryTest, ConvertsEveryFieldOfAnItem) {
    ::Avatar wire = Piece(9000000000ull, 7, ::Category::HAT, "hat-07", true);
    wire.set_avatar_description("A tall hat");
    wire.set_avatar_animate(true);
    wire.set_avatar_trash(true);
    wire.set_avatar_bottom_split_animate(true);
    wire.set_avatar_hat_reset_skin(true);

    auto item = AvatarSetFactory::ConvertToAvatarItem(&wire);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->UniqueId, 9000000000);
    EXPECT_EQ(item->ItemType(), ItemType::Hat);
    EXPECT_EQ(item->ItemName(), "name hat-07");
    EXPECT_EQ(item->StoryDescription(), "A tall hat");
    EXPECT_EQ(item->ResourceName(), "hat-07");
    EXPECT_TRUE(item->IsRare);
    EXPECT_TRUE(item->IsAnimationItem());
    EXPECT_FALSE(item->IsSinglePart());
    EXPECT_FALSE(item->AllowHair());
    EXPECT_EQ(item->RequestSkinResource(), "SkinWhite");
    EXPECT_TRUE(item->IsBelowOfOtherPart);  // a hat without the on-top flag is below
    // The record carries no count; a converted piece starts as one.
    EXPECT_EQ(item->ItemCount.Value(), 1);

    ::Avatar plain = Piece(1, 3, ::Category::HAIR, "hair-01");
    // This piece leaves the optional flags unset and expects the opposite of the hat for hair,
    // skin resource and single part. Together the two pieces catch a converter that returns a
    // constant for any of these.
    auto hair = AvatarSetFactory::ConvertToAvatarItem(&plain);
    EXPECT_TRUE(hair->AllowHair());
    EXPECT_EQ(hair->RequestSkinResource(), "");
    EXPECT_TRUE(hair->IsSinglePart());
}

TEST(AvatarSetFactoryTest, NoneGivesNoneAndAnItemWithoutCategoryFails) {
    EXPECT_FALSE(AvatarSetFactory::ConvertToAvatarItem(nullptr));
    EXPECT_FALSE(AvatarSetFactory::ConvertToAvatarSkin(nullptr));
    ::Avatar bare;
    // The id alone is not enough: a record that is present but lacks its category throws, whereas
    // a null pointer above quietly gives none.
    bare.set_avatar_id(3);
    EXPECT_THROW(AvatarSetFactory::ConvertToAvatarItem(&bare), ConversionError);
}

TEST(AvatarSetFactoryTest, SlotComesFromTheCategoryIdAlone) {
    // Ids 2 to 10 name the slots and the rest give None. The last id is 4294967298, which would
    // become 2 and pass for Eye if it were cut to 32 bits, so the comparison must use the full 64.
    const std::vector<std::pair<uint64_t, ItemType>> cases = {
        {0, ItemType::None},        {1, ItemType::None},
        {2, ItemType::Eye},         {3, ItemType::Hair},
        {4, ItemType::Cloth},       {5, ItemType::Pants},
        {6, ItemType::Shoe},        {7, ItemType::Hat},
        {8, ItemType::Accessories}, {9, ItemType::Wing},
        {10, ItemType::Weapon},     {11, ItemType::None},
        {34, ItemType::None},       {(1ull << 32) + 2, ItemType::None},
    };
    for (const auto& [id, expected] : cases) {
        ::Category category;
        category.set_category_id(id);
        category.set_category_type(::Category::WEAPON);  // the type never decides the slot
        EXPECT_EQ(AvatarSetFactory::ConvertToAvatarCategory(category), expected) << "category id " << id;
    }
}

TEST(AvatarSetFactoryTest, DrawingOrderFlagDependsOnTheSlot) {
    struct Case {
        uint64_t categoryId;
        bool behindWing;
        bool onTop;
        bool below;
    };
    // The row {8, true, true} expects false: for an accessory the wing flag is ignored and being
    // on top decides. Id 99 belongs to no slot and still follows the rule for pieces that are not
    // weapons.
    const std::vector<Case> cases = {
        {10, false, true, false},                           // a weapon reads only the wing flag
        {10, true, false, true},  {7, false, false, true},  // anything else is below unless on top
        {8, false, true, false},  {8, true, true, false},  {99, false, false, true},
    };
    // The type stays ACCESSORY in each row, even for the weapon's id 10, so the rule has to be
    // picked by the slot that the category id gives.
    for (const auto& c : cases) {
        ::Avatar wire = Piece(1, c.categoryId, ::Category::ACCESSORY, "x");
        wire.set_avatar_weapon_behind_wing(c.behindWing);
        wire.set_avatar_accessory_on_top(c.onTop);
        EXPECT_EQ(AvatarSetFactory::ConvertToAvatarItem(&wire)->IsBelowOfOtherPart, c.below)
            << "category " << c.categoryId << " wing " << c.behindWing << " top " << c.onTop;
    }
}

TEST(AvatarSetFactoryTest, SlotsMapBackToCategoryTypes) {
    // This is no full inverse of the id table above. Left and right parts, Mouth, Effect, None,
    // All and even the unnamed value 40 fall back to SKIN, so a SKIN result does not tell which
    // slot was asked for.
    const std::vector<std::pair<ItemType, ::Category_CategoryType>> cases = {
        {ItemType::Eye, ::Category::EYE},
        {ItemType::Accessories, ::Category::ACCESSORY},
        {ItemType::Mouth, ::Category::SKIN},
        {ItemType::Cloth, ::Category::TOP},
        {ItemType::PantsLeft, ::Category::SKIN},
        {ItemType::PantsRight, ::Category::SKIN},
        {ItemType::Pants, ::Category::BOTTOM},
        {ItemType::ShoeLeft, ::Category::SKIN},
        {ItemType::ShoeRight, ::Category::SKIN},
        {ItemType::Shoe, ::Category::SHOE},
        {ItemType::Weapon, ::Category::WEAPON},
        {ItemType::Wing, ::Category::WING},
        {ItemType::Hat, ::Category::HAT},
        {ItemType::Hair, ::Category::HAIR},
        {ItemType::Effect, ::Category::SKIN},
        {ItemType::None, ::Category::SKIN},
        {ItemType::All, ::Category::SKIN},
        {ItemType::AccessoriesTop, ::Category::SKIN},
        {static_cast<ItemType>(40), ::Category::SKIN},
    };
    for (const auto& [slot, expected] : cases) {
        // The slot is printed as a number because a scoped enum has no stream output of its own.
        EXPECT_EQ(AvatarSetFactory::ConvertToCategory(slot), expected) << "slot " << static_cast<int>(slot);
    }
}

TEST(AvatarSkinTest, SkinIsAWholeHeadAndSpreadsIntoEightParts) {
    ::Avatar wire = Skin(42, "skin01", true);
    wire.set_avatar_description("Tanned");
    auto skin = AvatarSetFactory::ConvertToAvatarSkin(&wire);
    EXPECT_EQ(skin->UniqueId(), 42);
    EXPECT_EQ(skin->SkinType(), SkinType::Head);
    EXPECT_EQ(skin->SkinName(), "name skin01");
    EXPECT_EQ(skin->ResourceName(), "skin01");
    EXPECT_EQ(skin->StoryDescription(), "Tanned");
    EXPECT_TRUE(skin->IsRare);
    EXPECT_EQ(skin->ItemCount.Value(), 1);

    // Builds the parts from an id, a resource name and a display name alone. Nothing comes from
    // the wire record above, which is why the parts carry a fixed story text and are not rare
    // although that skin is.
    const auto parts = Domain::Avatar::AvatarSkin::ToArray(42, "skin01", "Tan");
    // The id sits on the head and on the left foot, hand and leg, while the body and the
    // right-hand parts carry 0. Code that looks a skin up by a part's id must therefore not take
    // it from one of the zero parts.
    const std::vector<std::pair<SkinType, int64_t>> expected = {
        {SkinType::Head, 42},     {SkinType::Body, 0},      {SkinType::FootLeft, 42},
        {SkinType::FootRight, 0}, {SkinType::HandLeft, 42}, {SkinType::HandRight, 0},
        {SkinType::LegLeft, 42},  {SkinType::LegRight, 0},
    };
    // Fatal, because the loop indexes both lists with the same i and a longer result would read
    // past the expected one.
    ASSERT_EQ(parts.size(), expected.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->SkinType(), expected[i].first) << i;
        EXPECT_EQ(parts[i]->UniqueId(), expected[i].second) << i;
        EXPECT_EQ(parts[i]->ResourceName(), "skin01");
        EXPECT_EQ(parts[i]->SkinName(), "Tan");
        EXPECT_EQ(parts[i]->StoryDescription(), "Story Description");
        EXPECT_FALSE(parts[i]->IsRare);
    }
}

TEST(AvatarItemTest, SameMeansSameSlotAndExactResourceName) {
    // Everything except slot and name is held constant, so those two alone can make the
    // comparisons below differ.
    const auto make = [](ItemType type, std::string name) {
        return Domain::Avatar::AvatarItem(1, type, std::move(name), "", 1, true, "", true, "", false, false,
                                          false);
    };
    EXPECT_TRUE(Domain::Avatar::AvatarItem::IsSame(make(ItemType::Hat, "h1"), make(ItemType::Hat, "h1")));
    // Resource names are compared with case: "h1" and "H1" are different pieces.
    EXPECT_FALSE(Domain::Avatar::AvatarItem::IsSame(make(ItemType::Hat, "h1"), make(ItemType::Hat, "H1")));
    EXPECT_FALSE(Domain::Avatar::AvatarItem::IsSame(make(ItemType::Hat, "h1"), make(ItemType::Hair, "h1")));
}

TEST(AvatarSetFactoryTest, SetsKeepWireOrderAndTheLastSkin) {
    ::SetOfAvatar wire;
    FillSet(wire, {Piece(1, 3, ::Category::HAIR, "hair"), Skin(2, "first"),
                   Piece(3, 4, ::Category::TOP, "top"), Skin(4, "second", true)});
    // Skins are taken out of the item list, so the pieces at wire positions 0 and 2 become items 0
    // and 1. The skin at position 3 replaces the one at position 1. The look update further down
    // keeps the first skin instead, so the two conversions cannot share one skin rule.
    const auto set = AvatarSetFactory::ToAvatarSet(wire);
    EXPECT_EQ(set.ItemName, "Sailor");
    EXPECT_EQ(set.StoryDescription, "Sea clothes");
    ASSERT_EQ(set.Items.size(), 2u);
    EXPECT_EQ(set.Items[0]->ResourceName(), "hair");
    EXPECT_EQ(set.Items[1]->ResourceName(), "top");
    ASSERT_TRUE(set.Skins);
    EXPECT_EQ(set.Skins->ResourceName(), "second");
    EXPECT_TRUE(set.IsRare);  // only the skin is rare

    ::SetOfAvatar plain;
    FillSet(plain, {Piece(1, 3, ::Category::HAIR, "hair")});
    // A set without a skin is valid: the skin is left empty, and the rarity has to be worked out
    // without reading it.
    const auto noSkin = AvatarSetFactory::ToAvatarSet(plain);
    EXPECT_FALSE(noSkin.Skins);
    EXPECT_FALSE(noSkin.IsRare);
}

TEST(AvatarSetFactoryTest, SetsMissingTheirHeadingOrACategoryFail) {
    ::SetOfAvatar headless;
    *headless.add_avatars() = Piece(1, 3, ::Category::HAIR, "hair");
    // The piece itself is complete, so the missing heading is what makes this throw.
    EXPECT_THROW(AvatarSetFactory::ToAvatarSet(headless), ConversionError);

    ::SetOfAvatar uncategorised;
    // FillSet supplies the heading here, which leaves the empty piece without a category as the
    // cause of the failure.
    FillSet(uncategorised, {::Avatar()});
    EXPECT_THROW(AvatarSetFactory::ToAvatarSet(uncategorised), ConversionError);
}

TEST(CreateAvatarSetFactoryTest, StarterSetsAndTheCreateAnswer) {
    Response response;
    auto& list = *response.mutable_create_avatar_set();
    // Two skins surround the one real item: the later skin, "b", is kept and the eye becomes the
    // single entry in the item list.
    FillSet(*list.add_set_of_avatars(), {Skin(10, "a"), Piece(11, 2, ::Category::EYE, "eye"), Skin(12, "b")});
    list.mutable_set_of_avatars(0)->mutable_set()->set_create_avatar_gender(::User::MALE);
    FillSet(*list.add_set_of_avatars(), {Piece(13, 5, ::Category::BOTTOM, "pants")});
    // Replaces the 77 that FillSet wrote, so that the second set can be told from the first in the
    // checks.
    list.mutable_set_of_avatars(1)->mutable_set()->set_set_id(78);
    // Any gender number other than MALE is a female set.
    list.mutable_set_of_avatars(1)->mutable_set()->set_create_avatar_gender(
        static_cast<::User_UserGender>(5));

    const auto sets = CreateAvatarSetFactory::CreateAvatarSetList(response);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].UniqueID, 77);
    EXPECT_EQ(sets[0].SetName, "Sailor");
    EXPECT_EQ(sets[0].SetDescription, "Sea clothes");
    EXPECT_TRUE(sets[0].IsMaleSet);
    ASSERT_EQ(sets[0].AvatarItems.size(), 1u);
    EXPECT_EQ(sets[0].AvatarItems[0]->ItemType(), ItemType::Eye);
    EXPECT_EQ(sets[0].AvatarSkin->ResourceName(), "b");
    EXPECT_EQ(sets[1].UniqueID, 78);
    EXPECT_FALSE(sets[1].IsMaleSet);
    EXPECT_FALSE(sets[1].AvatarSkin);

    // A response holds one payload at a time, so writing the create answer into the response above
    // would have dropped its sets.
    Response created;
    created.mutable_create_avatar()->set_success(true);
    created.mutable_create_avatar()->set_error(::NAME_TAKEN);  // converted whatever success says
    created.mutable_create_avatar()->set_user_name("Mira");
    const auto answer = CreateAvatarSetFactory::CreateAvatar(created);
    EXPECT_TRUE(answer.IsSuccess);
    EXPECT_EQ(answer.ErrorReason, ErrorType::NameTaken);
    EXPECT_EQ(answer.Username, "Mira");
}

TEST(CreateAvatarSetFactoryTest, RewardSetsNeedTheirSet) {
    Response reward;
    FillSet(*reward.mutable_log_book_reward()->mutable_set_of_avatar(),
            {Piece(5, 9, ::Category::WING, "wing")});
    const auto fromBook = CreateAvatarSetFactory::CreateAvatarSetFromLogBookReward(reward);
    ASSERT_EQ(fromBook.AvatarItems.size(), 1u);
    EXPECT_EQ(fromBook.AvatarItems[0]->ItemType(), ItemType::Wing);

    Response furniReward;
    // A log book reward may carry furniture instead of clothes. Asked for a set, the converter
    // throws on such a reward rather than handing back an empty set.
    furniReward.mutable_log_book_reward()->mutable_furni()->set_furni_id(3);
    EXPECT_THROW(CreateAvatarSetFactory::CreateAvatarSetFromLogBookReward(furniReward), ConversionError);

    Response referral;
    FillSet(*referral.mutable_referral_reward()->mutable_set_of_avatar(), {Skin(6, "gold")});
    EXPECT_EQ(CreateAvatarSetFactory::CreateAvatarSetFromReferralReward(referral).AvatarSkin->ResourceName(),
              "gold");

    Response emptyReferral;
    // Called for its effect: it marks the referral reward as present while its set stays absent,
    // so the failure comes from the missing set and not from a wrong payload kind.
    emptyReferral.mutable_referral_reward();
    EXPECT_THROW(CreateAvatarSetFactory::CreateAvatarSetFromReferralReward(emptyReferral), ConversionError);
    // A converter handed another payload kind fails rather than reading an empty default.
    EXPECT_THROW(CreateAvatarSetFactory::CreateAvatarSetList(referral), ConversionError);
}

TEST(AvatarBagFactoryTest, LookUpdateKeepsTheFirstSkin) {
    Response response;
    auto& update = *response.mutable_user_avatar_update();
    update.set_user_id(5000);
    *update.add_avatars() = Skin(1, "first");
    *update.add_avatars() = Piece(2, 6, ::Category::SHOE, "shoe-07");
    *update.add_avatars() = Skin(3, "second");
    *update.add_avatars() = Piece(4, 3, ::Category::HAIR, "hair");

    // Skins "first" and "second" arrive at positions 0 and 2; the first is kept, the other is
    // dropped and does not end up among the items. The shoe and the hair keep their relative
    // order.
    const auto look = AvatarBagFactory::ToAvatarUserUpdate(response);
    EXPECT_EQ(look.UserUniqueId, 5000u);
    ASSERT_TRUE(look.Skins);
    EXPECT_EQ(look.Skins->ResourceName(), "first");
    ASSERT_EQ(look.Items.size(), 2u);
    EXPECT_EQ(look.Items[0]->ResourceName(), "shoe-07");
    EXPECT_EQ(look.Items[1]->ResourceName(), "hair");

    Response bare;
    // An update without pieces is accepted and gives a look without a skin; unlike a set, it has
    // no heading that could be missing.
    bare.mutable_user_avatar_update()->set_user_id(1);
    EXPECT_FALSE(AvatarBagFactory::ToAvatarUserUpdate(bare).Skins);
}

TEST(AvatarStateFactoryTest, PixelsBecomeWorldUnitsWithYUp) {
    struct Case {
        int32_t x, y;
        float worldX, worldY;
        int32_t pixelX, pixelY;
    };
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    // The world form divides by 100 and flips y, so the wire's (130, 250) becomes (1.3, -2.5); the
    // pixel form flips y but keeps the scale, giving (130, -250). A negative wire y such as -20
    // lies above the origin and comes out as 0.2 and 20. For the lowest y the sign has to be
    // flipped in a type wider than 32 bits, as 2147483648 does not fit.
    const std::vector<Case> cases = {
        {130, 250, 1.3f, -2.5f, 130, -250},
        {250, 480, 2.5f, -4.8f, 250, -480},
        {0, 0, 0.0f, 0.0f, 0, 0},
        {-75, -20, -0.75f, 0.2f, -75, 20},
        // The lowest y has no negative in 32 bits: the pixel form holds at the top, the world form is exact.
        {max, min, static_cast<float>(max) / 100.0f, 21474836.48f, max, max},
    };
    for (const auto& c : cases) {
        // A fresh response for each case keeps the list at one state, so at(0) is the state just
        // written.
        Response response;
        auto& wire = *response.mutable_avatar_state_update()->add_avatar_states();
        wire.set_position_x(c.x);
        wire.set_position_y(c.y);
        const auto state = AvatarStateFactory::ToAvatarState(response).at(0);
        // Values such as 1.3 have no exact float form, so the world position is compared with a
        // small tolerance; the pixel position is whole numbers and must match exactly.
        EXPECT_FLOAT_EQ(state.Position.x, c.worldX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(state.Position.y, c.worldY) << c.x << "," << c.y;
        EXPECT_EQ(state.PositionPixel.x, c.pixelX);
        EXPECT_EQ(state.PositionPixel.y, c.pixelY);
    }
}

TEST(AvatarStateFactoryTest, ListKeepsWireOrderAndTheTeleportFlagWhileTheSingleFormDropsIt) {
    Response response;
    auto* list = response.mutable_avatar_state_update();
    auto& sitting = *list->add_avatar_states();
    sitting.set_user_id(11);
    sitting.set_walking(::STOP);
    sitting.set_facing(::LEFT);
    sitting.set_pose(::AvatarState::SIT);
    sitting.set_room_furni_id(900);
    sitting.set_action_id(3);
    sitting.set_action_frame(4);
    // Set on the record so that the false expected from the single form below shows the flag being
    // dropped, not merely absent.
    sitting.set_teleport(true);
    // Holds numbers that the enums do not name. The conversion must still give a state, standing
    // and stopped, and must not throw or shorten the list.
    auto& odd = *list->add_avatar_states();
    odd.set_user_id(12);
    odd.set_walking(static_cast<::Direction>(7));
    odd.set_facing(static_cast<::Direction>(-1));
    odd.set_pose(static_cast<::AvatarState_Pose>(5));

    const auto states = AvatarStateFactory::ToAvatarState(response);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].UserUniqueId, 11u);
    EXPECT_EQ(states[0].WalkingDirection, AvatarDirection::Stop);
    EXPECT_EQ(states[0].FinalFaceAvatarDirection, AvatarDirection::Left);
    EXPECT_EQ(states[0].AvatarPose, AvatarPose::Sit);
    EXPECT_EQ(states[0].RoomFurnitureId, 900u);
    EXPECT_EQ(states[0].RoomActionId, 3);
    EXPECT_EQ(states[0].CurrentFrameOfAction, 4);
    EXPECT_TRUE(states[0].IsTeleportState);
    EXPECT_EQ(states[1].UserUniqueId, 12u);
    EXPECT_EQ(states[1].WalkingDirection, AvatarDirection::Stop);
    EXPECT_EQ(states[1].FinalFaceAvatarDirection, AvatarDirection::Stop);
    EXPECT_EQ(states[1].AvatarPose, AvatarPose::Stand);

    // The reference still names the first record although another was added after it, because a
    // repeated message field keeps its elements in place when it grows.
    const auto single = AvatarStateFactory::ToAvatarState(99, &sitting);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->UserUniqueId, 99u);  // the given id, not the record's
    EXPECT_FALSE(single->IsTeleportState);
    // A missing record gives no state even though a user id was passed.
    EXPECT_FALSE(AvatarStateFactory::ToAvatarState(99, nullptr));
}

TEST(AvatarStateFactoryTest, DirectionsAndPosesOutsideTheirNamesFallBack) {
    // Wire numbers 0 to 4 have names; 5 is the first one past them, and -3 checks that negative
    // numbers are caught too. They all become Stop, so an unknown direction never sets a player
    // walking.
    const std::vector<std::pair<int, AvatarDirection>> directions = {
        {0, AvatarDirection::Stop}, {1, AvatarDirection::Left},  {2, AvatarDirection::Right},
        {3, AvatarDirection::Up},   {4, AvatarDirection::Down},  {5, AvatarDirection::Stop},
        {9, AvatarDirection::Stop}, {-3, AvatarDirection::Stop},
    };
    for (const auto& [wire, expected] : directions) {
        EXPECT_EQ(AvatarStateFactory::ConvertToAvatarDirection(static_cast<::Direction>(wire)), expected)
            << wire;
    }
    // The named poses are 0 to 2, and the cases 3 and -1 lie just outside at either end. Both fall
    // back to Stand, so a number the client does not know cannot leave a player sitting or
    // climbing.
    const std::vector<std::pair<int, AvatarPose>> poses = {
        {0, AvatarPose::Stand}, {1, AvatarPose::Sit},    {2, AvatarPose::Climbing},
        {3, AvatarPose::Stand}, {-1, AvatarPose::Stand},
    };
    for (const auto& [wire, expected] : poses) {
        EXPECT_EQ(AvatarStateFactory::ConvertToAvatarPose(static_cast<::AvatarState_Pose>(wire)), expected)
            << wire;
    }
}
