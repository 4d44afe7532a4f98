/*
 * Checks the rules behind the shop's offers without a server or an open window: the collection an
 * offer is filed under, the bounds of prices and the layout of a set in boxes. Most cases are
 * tables that build an offer or call a static function and compare the result. The last one runs
 * the layout as a routine in a small scene, where boxes appear over several frames, and so relies
 * on the same arrangement the table before it fixes.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/pool/ObjectPool.h"
#include "shop/ItemIconForSetSplitBoxView.h"
#include "shop/ShopPrice.h"
#include "tests/shop/ShopOffers.h"

namespace {

using namespace shoptest;
using Domain::Enums::ShopCollectionType;
using C = ShopCollectionType;

TEST(ShopOffers, AnAvatarOfferIsFiledBySetSkinThenItsFirstItemsSlot) {
    // A mouth is filed with the eyes. The left and right halves of shoes and trousers, the top
    // variants and the values that name no single slot fall to BODY, while whole shoes and
    // trousers have their own collection.
    const std::pair<ItemType, C> slots[] = {
        {ItemType::Eye, C::EYE},
        {ItemType::Accessories, C::ACCESSORIES},
        {ItemType::Mouth, C::EYE},
        {ItemType::Cloth, C::CLOTH},
        {ItemType::PantsLeft, C::BODY},
        {ItemType::PantsRight, C::BODY},
        {ItemType::Pants, C::PANTS},
        {ItemType::ShoeLeft, C::BODY},
        {ItemType::ShoeRight, C::BODY},
        {ItemType::Shoe, C::SHOE},
        {ItemType::Weapon, C::WEAPON},
        {ItemType::Wing, C::WING},
        {ItemType::Hat, C::HAT},
        {ItemType::Hair, C::HAIR},
        {ItemType::Effect, C::BODY},
        {ItemType::None, C::BODY},
        {ItemType::All, C::BODY},
        {ItemType::WeaponTop, C::BODY},
        {ItemType::AccessoriesTop, C::BODY},
    };
    for (const auto& [slot, collection] : slots) {
        SCOPED_TRACE(static_cast<int>(slot));
        EXPECT_EQ(Offer(1, {Item(slot)})->CollectionType(), collection);
    }
    // The order of precedence: a skin alone gives BODY, the set flag wins over both the skin and
    // the hat, and an offer with neither items nor skin ends up under EYE.
    EXPECT_EQ(Offer(1, {}, Skin())->CollectionType(), C::BODY);
    EXPECT_EQ(Offer(1, {Item(ItemType::Hat)}, Skin(), true)->CollectionType(), C::SET);
    EXPECT_EQ(Offer(1, {})->CollectionType(), C::EYE);
}

TEST(ShopOffers, FurnitureIsFiledUnderItsOwnNumberExceptHousesAndStrangers) {
    // Most numbers here carry over unchanged, as 11 does to ROOF, but 33 becomes NONE, and so do
    // 0, 99 and an offer without furniture.
    const std::pair<int, C> cases[] = {{11, C::ROOF},   {32, C::OTHERS}, {33, C::NONE},
                                       {34, C::LADDER}, {0, C::NONE},    {99, C::NONE}};
    for (const auto& [number, collection] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(FurnitureOffer(1, Furniture(static_cast<FurnitureItemType>(number)))->CollectionType(),
                  collection);
    }
    EXPECT_EQ(FurnitureOffer(1, nullptr)->CollectionType(), C::NONE);
}

TEST(ShopPrice, TotalsAndShortagesHoldWithinTheirRanges) {
    EXPECT_EQ(ShopPrice::Total(100, 3), 300);
    // The product would overflow 64 bits, so the total stops at the largest value instead of
    // wrapping to a negative price.
    EXPECT_EQ(ShopPrice::Total(INT64_MAX / 2, 99), INT64_MAX);
    EXPECT_EQ(ShopPrice::Shortage(300, 250), 50);
    // The shortage is 4,999,999,999, more than 32 bits hold, so it is capped.
    EXPECT_EQ(ShopPrice::Shortage(5'000'000'000, 1), INT32_MAX);
    EXPECT_EQ(ShopPrice::Shortage(100, 500), 1);  // the server says short while the balance says not
    // Subtracting a negative balance from the largest price would itself overflow; the cap has to
    // hold here too.
    EXPECT_EQ(ShopPrice::Shortage(INT64_MAX, -5), INT32_MAX);
}

TEST(SetRows, ASetIsLaidOutInFullRowsWithTheSkinLastAndTheRestInASmallBox) {
    using B = SetRows::Box;
    struct Case {
        size_t items;
        bool skin;
        std::vector<B> boxes;
    };
    // A box reads as its places, the first item, the number of items and whether the skin is in
    // it. Four items and a skin give three places from item 0, then two places for item 3 and the
    // skin. After a full row the skin gets a box of its own, and nothing at all gives no box.
    const Case cases[] = {
        {4, true, {{3, 0, 3, false}, {2, 3, 1, true}}},
        {5, true, {{3, 0, 3, false}, {3, 3, 2, true}}},
        {3, true, {{3, 0, 3, false}, {1, 3, 0, true}}},
        {6, false, {{3, 0, 3, false}, {3, 3, 3, false}}},
        {0, true, {{1, 0, 0, true}}},
        {2, false, {{2, 0, 2, false}}},
        {0, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + (c.skin ? " and a skin" : ""));
        EXPECT_EQ(SetRows::Layout(c.items, c.skin), c.boxes);
    }
}

TEST(SetRows, TheRoutineSpawnsOneBoxAFrameAndTheBoxPutsTheRareSkinLast) {
    engine::Scene scene;
    auto* grid = scene.CreateObject("Grid");
    // An empty component, there to own the routine.
    struct Owner : engine::Component {};
    auto* owner = grid->AddComponent<Owner>();
    SetRows::Templates templates;
    // The cloth is the one rare item, and the skin is rare too, so a background index of 1 shows
    // where each of them landed.
    const std::vector<IAvatarViewModel::ItemPtr> items{Item(ItemType::Hat, 1), Item(ItemType::Cloth, 2, true),
                                                       Item(ItemType::Shoe, 3), Item(ItemType::Wing, 4)};
    owner->StartRoutine(
        SetRows::Fill(engine::Ref<engine::Transform>(grid->transform()), templates, items, Skin(50, true)));
    EXPECT_EQ(grid->transform()->childCount(), 1);  // the first box at once, the next after the frame
    scene.Step(0.02f);
    ASSERT_EQ(grid->transform()->childCount(), 2);
    auto* full = grid->transform()->GetChild(0)->gameObject()->GetComponent<ItemIconForSetSplitBoxView>();
    auto* rest = grid->transform()->GetChild(1)->gameObject()->GetComponent<ItemIconForSetSplitBoxView>();
    ASSERT_NE(full, nullptr);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(full->imageItems.size(), 3u);
    EXPECT_EQ(full->BackgroundIndexOf(0), 0);
    EXPECT_EQ(full->BackgroundIndexOf(1), 1);
    ASSERT_EQ(rest->imageItems.size(), 2u);
    EXPECT_EQ(rest->BackgroundIndexOf(0), 0);  // the fourth item
    EXPECT_EQ(rest->BackgroundIndexOf(1), 1);  // the rare skin
    // One more frame adds no third box: the routine has ended.
    scene.Step(0.02f);
    EXPECT_EQ(grid->transform()->childCount(), 2);
}

}  // namespace
