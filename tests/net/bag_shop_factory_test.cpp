// Bag entries with their shared counts and trash rules, shop offers and their view models, purchases.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/Factory/AvatarBagFactory.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/ShopItemsAvatarFactory.h"
#include "tests/net/WireRecords.h"

using Domain::Shopping::ShopItemEnum;
using Networks::Factory::AvatarBagFactory;
using Networks::Factory::ConversionError;
using Networks::Factory::ErrorType;
using Networks::Factory::ShopItemsAvatarFactory;

namespace {

::Bag BagRecord(uint64_t id, int32_t qty) {
    ::Bag bag;
    // The id also sets the start time, so id 1 starts at 100 seconds and id 3 at 300. No item of
    // any kind is set here. A record left this way is the entry without an item that the
    // conversions drop, so callers add an avatar or a furni when they want it kept.
    bag.set_bag_id(id);
    bag.set_bag_qty(qty);
    bag.mutable_bag_date_time()->set_seconds(static_cast<int64_t>(id) * 100);
    return bag;
}

::Shop ShopRecord(uint64_t id) {
    ::Shop shop;
    // The record sells nothing until the caller adds an avatar, a set or a furni. The price of
    // 250, the cash currency, the new flag and the end time are read back by the offer tests, so a
    // change here has to be matched there.
    shop.set_shop_id(id);
    shop.set_shop_currency_type(::CASH);
    shop.set_shop_currency_amount(250);
    shop.set_shop_new(true);
    shop.mutable_shop_end_date_time()->set_seconds(1900000000);
    return shop;
}

// A bag list of an item, a skin, an entry without an item and a furniture entry, trash maps for all.
Response BagList() {
    // Ids follow the list order, so bags(3) is the furniture with id 4, and several tests reach
    // for it by that index. Putting a new entry before it would move the index, and any new entry
    // with an item changes the expected sizes.
    Response response;
    auto& list = *response.mutable_bag_list();
    ::Bag item = BagRecord(1, 7);
    *item.mutable_avatar() = wire::AvatarRecord(11, ::Category::HAT);
    ::Bag skin = BagRecord(2, 1);
    *skin.mutable_avatar() = wire::AvatarRecord(12, ::Category::SKIN);
    ::Bag empty = BagRecord(3, 4);
    ::Bag furniture = BagRecord(4, 0);
    *furniture.mutable_furni() = wire::FurniRecord(14);
    *list.add_bags() = item;
    *list.add_bags() = skin;
    *list.add_bags() = empty;
    *list.add_bags() = furniture;
    // Coins are ten times the id, giving 10, 20, 30 and 40, so a value read back names the entry
    // it belongs to. Only id 2 gets a false flag. Entry 3 is in both maps as well, so what drops
    // it from the result is its lack of an item and not a missing trash value.
    for (uint64_t id : {1u, 2u, 3u, 4u}) {
        (*list.mutable_trash_coins())[id] = static_cast<int32_t>(id) * 10;
        (*list.mutable_trash_flags())[id] = id != 2;
    }
    return response;
}

}  // namespace

TEST(AvatarBagFactoryTest, BagListKeepsItemsSkinsAndFurnitureInOrder) {
    // The response is a temporary that is gone after this statement, while the checks below still
    // read the entries. The entries therefore have to stay valid without it.
    const auto entries = AvatarBagFactory::ToListAvatarBag(BagList());
    ASSERT_EQ(entries.size(), 3u);  // the entry without an item is left out

    const auto& item = *entries[0];
    EXPECT_EQ(item.UniqueId, 1u);
    EXPECT_EQ(item.StartTime.seconds(), 100);
    EXPECT_EQ(item.BagAmount, 7);
    EXPECT_FALSE(item.IsSkin || item.IsFurniture || item.SoldInShop());
    ASSERT_TRUE(item.AvatarItem);
    // The quantity 7 of the record is expected twice, as the amount of the entry and as the count
    // held by the item itself. Other entries around the same item share that second value.
    EXPECT_EQ(item.AvatarItem->ItemCount.Value(), 7);
    EXPECT_FALSE(item.AvatarSkin || item.FurnitureItem || item.ConsumeItem || item.ShopItem());
    EXPECT_EQ(item.TrashCoin(), 10);
    EXPECT_TRUE(item.TrashAllow());

    const auto& skin = *entries[1];
    EXPECT_TRUE(skin.IsSkin);
    ASSERT_TRUE(skin.AvatarSkin);
    EXPECT_FALSE(skin.AvatarItem);
    EXPECT_EQ(skin.TrashCoin(), 20);
    EXPECT_FALSE(skin.TrashAllow());

    // Bag id 4 sits at index 2 because entry 3 was dropped, and its coins are 4 * 10 = 40. Its
    // quantity is 0, which does not remove it from the list.
    const auto& furniture = *entries[2];
    EXPECT_TRUE(furniture.IsFurniture);
    ASSERT_TRUE(furniture.FurnitureItem);
    EXPECT_EQ(furniture.FurnitureItem->FurnitureId(), 14u);
    EXPECT_FALSE(furniture.SoldInShop());
    EXPECT_FALSE(furniture.ShopItem());
    EXPECT_EQ(furniture.TrashCoin(), 40);

    // The fish list is made from the same four records but holds the furniture alone, so id 4
    // moves to index 0 here.
    const auto fish = AvatarBagFactory::ToListFishBag(BagList());
    ASSERT_EQ(fish.size(), 1u);
    EXPECT_EQ(fish[0]->UniqueId, 4u);
}

TEST(AvatarBagFactoryTest, AmountIsSeenThroughEveryBindingOfTheItem) {
    Response response = BagList();
    auto entries = AvatarBagFactory::ToListAvatarBag(response);
    std::vector<int32_t> seen;
    // This copies the pointer and not the item, so the first entry and the entry built below refer
    // to one object with one count.
    const auto item = entries[0]->AvatarItem;
    item->ItemCount.Subscribe([&](int32_t count) { seen.push_back(count); });
    // The third argument is the amount. Building the entry writes it into the shared count, so the
    // subscriber hears the current 7 when it subscribes and then 3 from this constructor. The
    // first entry reads 3 afterwards, although nobody touched that entry.
    const Domain::Avatar::AvatarBag again(1, {}, 3, 0, true, item);
    EXPECT_EQ(seen, (std::vector<int32_t>{7, 3}));
    EXPECT_EQ(entries[0]->AvatarItem->ItemCount.Value(), 3);
}

TEST(AvatarBagFactoryTest, FurnitureStillOnSaleCarriesItsOffer) {
    Response response = BagList();
    *response.mutable_bag_list()->mutable_bags(3)->mutable_shop() = ShopRecord(70);
    *response.mutable_bag_list()->mutable_bags(3)->mutable_shop()->mutable_furni() = wire::FurniRecord(14);
    // Index 3 of the message becomes index 2 of the result, since the entry without an item is
    // skipped. The offer needs its own furni record, because the one in the bag does not count as
    // something the offer sells.
    const auto furniture = AvatarBagFactory::ToListAvatarBag(response)[2];
    EXPECT_TRUE(furniture->SoldInShop());
    ASSERT_TRUE(furniture->ShopItem());
    EXPECT_EQ(furniture->ShopItem()->ShopUniqueId, 70u);

    // An offer record that sells nothing gives no offer, so the entry is not on sale.
    response.mutable_bag_list()->mutable_bags(3)->mutable_shop()->clear_furni();
    // The shop record is still there with its id, price and end time, and only the thing it sells
    // was cleared. Being on sale thus follows from an offer that could be converted and not from
    // the presence of the record.
    const auto unsold = AvatarBagFactory::ToListAvatarBag(response)[2];
    EXPECT_FALSE(unsold->SoldInShop());
    EXPECT_FALSE(unsold->ShopItem());
}

TEST(AvatarBagFactoryTest, EntryMissingFromTheTrashMapsIsKeptWithoutTrashing) {
    Response response = BagList();
    // Each map loses a different id, so the two defaults are seen apart. Id 1 has no coins and
    // reads 0 while its flag stays true, and id 4 has no flag and reads false while its 40 coins
    // stay.
    response.mutable_bag_list()->mutable_trash_coins()->erase(1);
    response.mutable_bag_list()->mutable_trash_flags()->erase(4);
    const auto entries = AvatarBagFactory::ToListAvatarBag(response);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->TrashCoin(), 0);
    EXPECT_TRUE(entries[0]->TrashAllow());  // its flag is still there
    EXPECT_EQ(entries[2]->TrashCoin(), 40);
    EXPECT_FALSE(entries[2]->TrashAllow());
    EXPECT_EQ(AvatarBagFactory::ToListFishBag(response).size(), 1u);
}

TEST(AvatarBagFactoryTest, SingleEntriesAndHomeClearAllowTrashing) {
    // Both a null record and a record without an item give null, so a caller has to check the
    // result before using it.
    EXPECT_EQ(AvatarBagFactory::ToAvatarBag(nullptr, 5), nullptr);
    const ::Bag empty = BagRecord(3, 1);
    EXPECT_EQ(AvatarBagFactory::ToAvatarBag(&empty, 5), nullptr);
    ::Bag hat = BagRecord(9, 2);
    *hat.mutable_avatar() = wire::AvatarRecord(5, ::Category::HAT);
    // The coins come in as an argument and there is no flag to pass, so trashing is allowed. This
    // is the opposite of a list entry whose flag is missing, which may not be trashed.
    const auto entry = AvatarBagFactory::ToAvatarBag(&hat, 5);
    ASSERT_TRUE(entry && entry->AvatarItem);
    EXPECT_EQ(entry->TrashCoin(), 5);
    EXPECT_TRUE(entry->TrashAllow());

    Response clear;
    *clear.mutable_home_clear()->add_bags() = BagList().bag_list().bags(3);
    *clear.mutable_home_clear()->add_bags() = empty;
    *clear.mutable_home_clear()->add_bags() = hat;
    // The records are furniture, empty and hat. The empty one drops out and the order is kept,
    // which puts the hat with id 9 at index 1.
    const auto back = AvatarBagFactory::ToUnEquipListAvatarBag(clear);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_TRUE(back[0]->IsFurniture);
    EXPECT_EQ(back[1]->UniqueId, 9u);
    // The furniture had 40 coins in the bag list, but those sit in the maps of that message and do
    // not travel with the record. Here its value is 0, like that of the hat.
    for (const auto& e : back) {
        EXPECT_EQ(e->TrashCoin(), 0);
        EXPECT_TRUE(e->TrashAllow());
    }
    // A response without the home clear payload is refused with a throw and does not pass as an
    // empty list.
    EXPECT_THROW(AvatarBagFactory::ToUnEquipListAvatarBag(Response()), ConversionError);
}

TEST(ShopItemsAvatarFactoryTest, OffersTakeTheFormOfWhatTheySell) {
    Response response;
    auto& list = *response.mutable_shop_list();
    ::Shop item = ShopRecord(1);
    *item.mutable_avatar() = wire::AvatarRecord(11, ::Category::HAT);
    // Rarity is set on the avatar and not on the shop record, yet it is expected as IsRare of the
    // offer.
    item.mutable_avatar()->set_avatar_rare(true);
    ::Shop skin = ShopRecord(2);
    *skin.mutable_avatar() = wire::AvatarRecord(12, ::Category::SKIN);
    ::Shop nothing = ShopRecord(3);
    ::Shop set = ShopRecord(4);
    // The set departs from the shared defaults in two ways, coins for currency and no end time, so
    // that IsCash and EndTime are seen to follow the record.
    set.set_shop_currency_type(::COIN);
    set.clear_shop_end_date_time();
    set.mutable_set_of_avatar()->mutable_set()->set_set_name("Pirate");
    set.mutable_set_of_avatar()->mutable_set()->set_set_description("Arr");
    *set.mutable_set_of_avatar()->add_avatars() = wire::AvatarRecord(21, ::Category::TOP);
    *set.mutable_set_of_avatar()->add_avatars() = wire::AvatarRecord(22, ::Category::SKIN);
    ::Shop furniture = ShopRecord(5);
    *furniture.mutable_furni() = wire::FurniRecord(30);
    // The records are copied in the order of their ids, and id 3 sells nothing. The offers
    // therefore carry ids 1, 2, 4 and 5, which makes offers[2] the set and offers[3] the furniture
    // in the checks below.
    for (const ::Shop* shop : {&item, &skin, &nothing, &set, &furniture}) *list.add_shops() = *shop;

    const auto offers = ShopItemsAvatarFactory::ToListShopItemsAvatar(response);
    ASSERT_EQ(offers.size(), 4u);  // the offer selling nothing is left out
    struct Case {
        ShopItemEnum type;
        uint64_t id;
        bool cash;
        bool rare;
    };
    const Case expected[] = {{ShopItemEnum::AVATAR, 1, true, true},
                             {ShopItemEnum::SKIN, 2, true, false},
                             {ShopItemEnum::AVATARSET, 4, false, false},
                             {ShopItemEnum::FURNITURE, 5, true, false}};
    for (size_t i = 0; i < offers.size(); ++i) {
        EXPECT_EQ(offers[i]->ShopItemType, expected[i].type) << i;
        EXPECT_EQ(offers[i]->ShopUniqueId, expected[i].id) << i;
        EXPECT_EQ(offers[i]->IsCash, expected[i].cash) << i;
        EXPECT_EQ(offers[i]->IsRare, expected[i].rare) << i;
        EXPECT_EQ(offers[i]->PriceValue, 250) << i;
        EXPECT_TRUE(offers[i]->IsNew) << i;
    }
    EXPECT_TRUE(offers[0]->AvatarItem && !offers[0]->AvatarSkin);
    EXPECT_TRUE(offers[1]->AvatarSkin && !offers[1]->AvatarItem);
    // A missing end time stays empty, so it can be told apart from an end time of zero seconds.
    EXPECT_FALSE(offers[2]->EndTime);
    ASSERT_TRUE(offers[0]->EndTime);
    EXPECT_EQ(offers[0]->EndTime->seconds(), 1900000000);

    // View models of the three kinds.
    const auto setView = offers[2]->ToShopItemViewModel();
    EXPECT_EQ(setView->ItemName, "Pirate");
    EXPECT_EQ(setView->StoryDescription, "Arr");
    EXPECT_TRUE(setView->IsSet);
    // The set holds a top and a skin, and the view splits them. Item 21 is the one element of the
    // list and skin 22 goes to AvatarSkin, so the size is 1 and not 2.
    ASSERT_EQ(setView->AvatarItem.size(), 1u);
    EXPECT_EQ(setView->AvatarItem[0]->UniqueId, 21);
    ASSERT_TRUE(setView->AvatarSkin);
    EXPECT_FALSE(setView->IsCashPrice.Value());
    EXPECT_FALSE(setView->IsColorPicker);

    const auto itemView = offers[0]->ToShopItemViewModel();
    EXPECT_EQ(itemView->ItemName, "avatar 11");
    EXPECT_EQ(itemView->AvatarItem.size(), 1u);
    EXPECT_FALSE(itemView->IsSet);
    EXPECT_TRUE(itemView->IsRare);
    EXPECT_TRUE(itemView->IsNew.Value());

    const auto skinView = offers[1]->ToShopItemViewModel();
    EXPECT_EQ(skinView->ItemName, "avatar 12");
    EXPECT_EQ(skinView->StoryDescription, "about 12");
    EXPECT_TRUE(skinView->AvatarItem.empty());
    EXPECT_EQ(skinView->AvatarSkin, offers[1]->AvatarSkin);

    const auto furnitureView = offers[3]->ToShopFurnitureItemViewModel();
    EXPECT_EQ(furnitureView->ItemName, "furni 30");
    EXPECT_EQ(furnitureView->Furniture, offers[3]->FurnitureItem);
    EXPECT_EQ(furnitureView->ShopUniqueId, 5u);
    // Asking an offer for a view of the wrong kind ends in two ways. The furniture view still
    // exists but has an empty name, while the consumable view is null and must be checked before
    // use.
    EXPECT_EQ(offers[0]->ToShopFurnitureItemViewModel()->ItemName, "");
    EXPECT_EQ(offers[0]->ToShopConsumeItemViewModel(), nullptr);
    EXPECT_TRUE(ShopItemsAvatarFactory::ToListConsumeShopItemsAvatar(response).empty());
}

TEST(ShopItemsAvatarFactoryTest, ConsumableOffersAndCollections) {
    struct Case {
        Domain::Shopping::ConsumeTypeEnum type;
        Domain::Enums::ShopCollectionType collection;
    };
    using Domain::Enums::ShopCollectionType;
    using Domain::Shopping::ConsumeTypeEnum;
    // The value 9 is none of the three kinds listed before it and is expected under FUEL too, so
    // the mapping gives a collection for such a value instead of failing.
    for (const Case& c : {Case{ConsumeTypeEnum::BAIT, ShopCollectionType::BAIT},
                          Case{ConsumeTypeEnum::TACKLE, ShopCollectionType::TACKLE},
                          Case{ConsumeTypeEnum::FUELOIL, ShopCollectionType::FUEL},
                          Case{static_cast<ConsumeTypeEnum>(9), ShopCollectionType::FUEL}}) {
        EXPECT_EQ(Domain::Shopping::ConsumeTypeMethods::ToShopCollectType(c.type), c.collection);
    }
    auto consume = std::make_shared<Domain::Shopping::ConsumeData>(4, "worm", "wriggles", "Worm", 10,
                                                                   ConsumeTypeEnum::TACKLE, nullptr);
    const Domain::Shopping::ShopItemsAvatar offer(8, std::nullopt, false, 40, false, consume);
    const auto view = offer.ToShopConsumeItemViewModel();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->ConsumeId, 4u);
    // The path and the name differ only in their first letter, worm against Worm, so swapping the
    // two fields would show here.
    EXPECT_EQ(view->ConsumePath, "worm");
    EXPECT_EQ(view->ConsumeName, "Worm");
    EXPECT_EQ(view->CollectionType, ShopCollectionType::TACKLE);
    EXPECT_TRUE(view->IsLock);
    // This form of the constructor takes the amount 6 and the coins 2 but no trash flag, and the
    // entry may then be trashed.
    const Domain::Avatar::AvatarBag held(3, {}, 6, 2, consume);
    EXPECT_TRUE(held.TrashAllow());
    EXPECT_FALSE(held.IsSkin || held.IsFurniture || held.SoldInShop());
}

TEST(ShopItemsAvatarFactoryTest, RefusedPurchaseNeverReadsAsSuccess) {
    struct Case {
        bool success;
        ::Error error;
        ::CurrencyType currency;
        // The last three fields are what the result must say. The first three are what the server
        // sends.
        ErrorType outcome;
        int32_t balance;
        bool cash;
    };
    // The success flag decides first. With it set, a stray EXPIRED is ignored and the balance of
    // 900 is kept. Without it, INSUFFICIENT_CASH keeps its own outcome, while NONE and
    // CHANGE_USER_NAME become Unexpected, because passing NONE through would look like a completed
    // purchase.
    for (const Case& c : {Case{true, ::NONE, ::CASH, ErrorType::None, 900, true},
                          Case{true, ::EXPIRED, ::COIN, ErrorType::None, 900, false},
                          Case{false, ::INSUFFICIENT_CASH, ::CASH, ErrorType::InsufficientCash, 0, false},
                          Case{false, ::NONE, ::CASH, ErrorType::Unexpected, 0, false},
                          Case{false, ::CHANGE_USER_NAME, ::COIN, ErrorType::Unexpected, 0, false}}) {
        Response response;
        auto& buy = *response.mutable_shop_buy();
        buy.set_success(c.success);
        buy.set_error(c.error);
        // The server sends 900 in every case, refusals included, so the expected 0 shows that a
        // refused purchase must not hand its balance on. The same goes for the currency, where a
        // refused cash purchase reads as not cash.
        buy.set_currency_post_balance(900);
        buy.set_shop_currency_type(c.currency);
        const auto result = ShopItemsAvatarFactory::ToShopBuyResult(response);
        EXPECT_EQ(result.ErrorType, c.outcome) << c.success << " " << c.error;
        EXPECT_EQ(result.CurrencyPostBalance, c.balance) << c.success << " " << c.error;
        EXPECT_EQ(result.IsCash, c.cash) << c.success << " " << c.error;
    }
}
