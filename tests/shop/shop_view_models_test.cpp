/*
 * Drives the avatar and furniture shop view models against scripted server answers, without
 * opening a page. A call to FillItemsAndReloadUi sends a list request, Expect takes that request
 * off the server, and Answer delivers a list that the view model files in ShopItems by collection.
 * The tests fix how answers are matched to requests when several are open, when a list is empty
 * and after Dispose. The last test covers the worn pieces and the skin, which need no server.
 */
#include <gtest/gtest.h>

#include "shop/ShoppingSubPageViewModel.h"
#include "shop/SubPageFurnitureShoppingViewModel.h"
#include "tests/shop/ShopFixture.h"
#include "tests/shop/ShopOffers.h"

namespace {

using namespace shoptest;
using Domain::Enums::ShopCollectionType;
using C = ShopCollectionType;
using Offers = std::vector<std::shared_ptr<Domain::Shopping::ShopItemsAvatar>>;

// A shop list of `count` avatar items of one wire category (its id is the collection number).
Response AvatarList(int count, int categoryId, ::Category_CategoryType type) {
    // Ids are built from the category so that lists do not overlap: two hats of category 7 get
    // shop ids 170 and 171 and avatar ids 70 and 71. That holds for up to ten items a list. With a
    // count of 0 the shop list is still present in the response but names no category, so nothing
    // in it tells which collection it answers.
    Response response;
    auto* list = response.mutable_shop_list();
    for (int i = 0; i < count; ++i) {
        auto* shop = list->add_shops();
        shop->set_shop_id(100 + categoryId * 10 + i);
        shop->set_shop_currency_amount(50);
        auto* avatar = shop->mutable_avatar();
        avatar->set_avatar_id(categoryId * 10 + i);
        avatar->set_avatar_path("piece");
        avatar->mutable_category()->set_category_id(categoryId);
        avatar->mutable_category()->set_category_type(type);
    }
    return response;
}

// The items are seating whatever collection was asked for, so a test can tell filing by request
// from filing by the items' category.
Response FurnitureList(int count) {
    Response response;
    auto* list = response.mutable_shop_list();
    for (int i = 0; i < count; ++i) {
        auto* shop = list->add_shops();
        shop->set_shop_id(500 + i);
        shop->mutable_furni()->set_furni_name("Chair");
        shop->mutable_furni()->mutable_category()->set_category_id(18);
        shop->mutable_furni()->mutable_category()->set_category_type(::Category::SEATING);
    }
    return response;
}

class ShopViewModelTest : public testsupport::ShopFixture {
protected:
    // Takes one request off the server, so calls must follow the order in which the requests were
    // sent. The wire category id is the collection's enum value.
    void Expect(Domain::Enums::ShopCollectionType collection, ::AssetType asset) {
        auto request = Next();
        ASSERT_TRUE(request);
        ASSERT_TRUE(request->has_shop_list());
        EXPECT_EQ(request->shop_list().category_id(), static_cast<uint64_t>(collection));
        EXPECT_EQ(request->shop_list().asset_type(), asset);
    }
    // This overload hides the fixture's template of the same name, which is why the call below is
    // qualified.
    void Answer(const Response& response) {
        ShopFixture::Answer<Offers>(response, QMGameEvent::GAME_GET_SHOPPING_ITEMS);
    }
};

TEST_F(ShopViewModelTest, EachCollectionIsAskedForOnceAndShownFromStoreAfterwards) {
    ShoppingSubPageViewModel shop({}, nullptr, C::SET);
    std::vector<C> reloaded;
    auto sub = shop.ReloadUiWithItemTypesObservable().Subscribe([&](const C& c) { reloaded.push_back(c); });

    shop.FillItemsAndReloadUi(C::SET);
    Expect(C::SET, ::AVATAR);
    Answer(AvatarList(0, 0, ::Category::SKIN));
    shop.FillItemsAndReloadUi(C::HAT);
    Expect(C::HAT, ::AVATAR);
    Answer(AvatarList(2, 7, ::Category::HAT));
    shop.FillItemsAndReloadUi(C::WING);
    Expect(C::WING, ::AVATAR);
    Answer(AvatarList(0, 9, ::Category::WING));

    // Both collections were answered with empty lists. They still count as loaded, so showing them
    // again sends nothing.
    shop.FillItemsAndReloadUi(C::SET);
    shop.FillItemsAndReloadUi(C::WING);
    EXPECT_TRUE(NothingSent());
    // Five reloads: three from the answers and two straight from the store.
    EXPECT_EQ(reloaded, (std::vector<C>{C::SET, C::HAT, C::WING, C::SET, C::WING}));
    EXPECT_EQ(shop.ShopItems.at(C::HAT).size(), 2u);
    EXPECT_TRUE(shop.ShopItems.at(C::WING).empty());
    EXPECT_TRUE(shop.ShopItems.at(C::SET).empty());
}

TEST_F(ShopViewModelTest, AnswersToAQuickTabSwitchAreFiledUnderTheirOwnCollections) {
    struct Case {
        const char* name;
        int hats;
        int wings;
    };
    // Both requests are out before the first answer arrives. An empty list has no items to file it
    // by, so the order of the requests has to decide.
    for (const Case& c : {Case{"empty hats", 0, 1}, Case{"empty wings", 2, 0}, Case{"both empty", 0, 0}}) {
        SCOPED_TRACE(c.name);
        ShoppingSubPageViewModel shop({}, nullptr, C::SET);
        shop.FillItemsAndReloadUi(C::HAT);
        shop.FillItemsAndReloadUi(C::WING);
        Expect(C::HAT, ::AVATAR);
        Expect(C::WING, ::AVATAR);
        Answer(AvatarList(c.hats, 7, ::Category::HAT));
        Answer(AvatarList(c.wings, 9, ::Category::WING));
        ASSERT_TRUE(shop.ShopItems.contains(C::HAT));
        ASSERT_TRUE(shop.ShopItems.contains(C::WING));
        EXPECT_EQ(shop.ShopItems.at(C::HAT).size(), static_cast<size_t>(c.hats));
        EXPECT_EQ(shop.ShopItems.at(C::WING).size(), static_cast<size_t>(c.wings));
        // Two keys and no more: an empty answer must not leave an entry under a third collection.
        EXPECT_EQ(shop.ShopItems.size(), 2u);
    }
}

TEST_F(ShopViewModelTest, AnAnswerFiledUnderAnotherCollectionStillEndsItsRequest) {
    ShoppingSubPageViewModel shop({}, nullptr, C::SET);
    shop.FillItemsAndReloadUi(C::HAT);
    shop.FillItemsAndReloadUi(C::WING);
    Expect(C::HAT, ::AVATAR);
    Expect(C::WING, ::AVATAR);
    // The hats' answer holds tops: filed under the tops, and the hats' request is done with.
    Answer(AvatarList(2, 4, ::Category::TOP));
    // If the hats' request were still open, this empty list would be filed under the hats, the
    // older of the two.
    Answer(AvatarList(0, 9, ::Category::WING));
    ASSERT_TRUE(shop.ShopItems.contains(C::CLOTH));
    EXPECT_EQ(shop.ShopItems.at(C::CLOTH).size(), 2u);
    ASSERT_TRUE(shop.ShopItems.contains(C::WING)) << "the empty answer is the wings'";
    EXPECT_TRUE(shop.ShopItems.at(C::WING).empty());
    EXPECT_FALSE(shop.ShopItems.contains(C::HAT));
}

TEST_F(ShopViewModelTest, FurnitureAnswersBelongToTheOldestRequestAndStopWithTheViewModel) {
    auto shop = std::make_unique<SubPageFurnitureShoppingViewModel>();
    shop->FillItemsAndReloadUi(C::SET);
    shop->FillItemsAndReloadUi(C::TREE);
    Expect(C::SET, ::FURNI);
    Expect(C::TREE, ::FURNI);
    // Three seating items land under the set collection, because that was the first request sent.
    Answer(FurnitureList(3));
    Answer(FurnitureList(0));
    EXPECT_EQ(shop->ShopItems.at(C::SET).size(), 3u);
    EXPECT_TRUE(shop->ShopItems.at(C::TREE).empty());

    // After Dispose a request still goes out, but its answer is no longer stored and the event has
    // no listener left. The object itself stays alive, so its ShopItems can still be read.
    shop->Dispose();
    shop->FillItemsAndReloadUi(C::ROOF);
    Expect(C::ROOF, ::FURNI);
    Answer(FurnitureList(1));
    EXPECT_FALSE(shop->ShopItems.contains(C::ROOF));
    EXPECT_EQ(EventCenter::ListenerCount(QMGameEvent::GAME_GET_SHOPPING_ITEMS), 0u);
}

TEST_F(ShopViewModelTest, TryingOnKeepsOnePieceASlotAndTakingOffGoesByTheItem) {
    ShoppingSubPageViewModel shop({}, nullptr, C::SET);
    std::vector<size_t> equipped;
    auto sub = shop.EquipItemsObservable().Subscribe(
        [&](const IShoppingSubPageViewModel::TryOn& t) { equipped.push_back(t.first.size()); });
    auto hat = Item(ItemType::Hat, 1);
    auto otherHat = Item(ItemType::Hat, 2);
    auto wing = Item(ItemType::Wing, 3);
    auto skin = Skin(7);
    shop.TryEquipItem({hat, wing}, nullptr);
    shop.TryEquipItem({otherHat}, skin);
    // The second hat takes the first one's place in the list, and the wing keeps its position.
    EXPECT_EQ(shop.ListEquipItems, (std::vector<IAvatarViewModel::ItemPtr>{otherHat, wing}));
    EXPECT_EQ(shop.SkinEquip, skin);
    shop.TryUnEquipItem({hat}, Skin(8));  // neither is worn
    EXPECT_EQ(shop.ListEquipItems.size(), 2u);
    EXPECT_EQ(shop.SkinEquip, skin);
    // The skin comes from a second Skin(7) call, while Skin(8) above left the worn one on.
    shop.TryUnEquipItem({otherHat}, Skin(7));
    EXPECT_EQ(shop.ListEquipItems, (std::vector<IAvatarViewModel::ItemPtr>{wing}));
    EXPECT_EQ(shop.SkinEquip, nullptr);
    // Two events for four calls: trying on publishes the pieces handed in, two and then one, and
    // not the whole worn list. Taking off publishes nothing here.
    EXPECT_EQ(equipped, (std::vector<size_t>{2, 1}));
}

}  // namespace
