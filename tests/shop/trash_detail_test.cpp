/*
 * Tests the detail pages of owned avatar items and furniture and the pages that trash them. The
 * fixture's helpers build a box or a bag with a chosen count and coin value, wrap it in a view
 * model and hand it to the page under test. The tests read the page's texts, colours and buttons,
 * then click and compare the request sent or the tile published. Pages are closed before another
 * one is opened in the same test, so that a check never reads the earlier page.
 */
#include <gtest/gtest.h>

#include "shop/SubPageDetailItemViews.h"
#include "shop/SubPageTrashingViews.h"
#include "tests/shop/ShopOffers.h"
#include "tests/shop/TrashSteps.h"
#include "tests/shop/WardrobeFixture.h"

namespace {

using namespace shoptest;
using namespace wardrobetest;
using Domain::House::TileBaseData;

class DetailAndTrashTest : public WardrobeFixture {
protected:
    // The view model works on the world's own avatar. With fromSlot set, the page is opened for a
    // piece in a slot and not for a box in the bag.
    std::shared_ptr<IAvatarDetailItemSubPageViewModel> ItemDetail(std::shared_ptr<ItemBoxViewModel> box,
                                                                  bool fromSlot = false) {
        return std::make_shared<AvatarDetailItemSubPageViewModel>(world->AvatarViewModel, std::move(box),
                                                                  fromSlot);
    }
    // The count is set on the hat itself, while the coins and the trash permission belong to the
    // box around it.
    std::shared_ptr<ItemBoxViewModel> HatBox(int32_t count, int32_t coins, bool trashAllow,
                                             bool rare = false) {
        auto hat = Item(ItemType::Hat, 7, rare, "Straw hat");
        hat->ItemCount.SetValue(count);
        return std::make_shared<ItemBoxViewModel>(70, hat, coins, trashAllow);
    }
    // The bag's id 90 and its 40 coins turn up again in the trash test's request and question. The
    // count goes in through the bag, and the bag into a tile.
    std::shared_ptr<IFurnitureDetailItemSubPageViewModel> FurnitureDetail(
        std::shared_ptr<Domain::Environment::FurnitureData> furniture, int32_t count) {
        auto bag = std::make_shared<Domain::Avatar::AvatarBag>(90, Domain::Avatar::AvatarBag::Time{}, count,
                                                               40, true, furniture, false, nullptr);
        auto tile = std::make_shared<TileBaseData>(bag, 0, nullptr);
        return std::make_shared<FurnitureDetailItemSubPageViewModel>(tile, placed);
    }
    // Handed to the furniture view models; a click on the place button is expected to publish the
    // tile here.
    engine::rx::Subject<IFurnitureDetailItemSubPageViewModel::Tile> placed;
};

TEST_F(DetailAndTrashTest, TheAvatarPageFromABoxAndFromASlot) {
    auto* page = OpenView<SubPageAvatarDetailItemView, SubPageAvatarDetailItemTransition>(
        ItemDetail(HatBox(3, 10, false)));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_itemNameText->text(), "Straw hat");
    EXPECT_EQ(page->_itemTypeText->text(), "Hat");
    EXPECT_EQ(page->_itemCountText->text(), "3");
    EXPECT_EQ(page->_textForEquipButton->text(), "EQUIP");
    // Without permission to trash, the delete button stays visible but cannot be pressed, and the
    // background takes index 0.
    EXPECT_TRUE(page->_deleteItemButton->gameObject()->activeSelf());
    EXPECT_FALSE(page->_deleteItemButton->interactable());
    EXPECT_EQ(page->TrashBackgroundIndex(), 0);
    controller->CloseAllImmediately();

    page = OpenView<SubPageAvatarDetailItemView, SubPageAvatarDetailItemTransition>(
        ItemDetail(HatBox(3, 10, true), true));
    ASSERT_NE(page, nullptr);
    // Opened from a slot, the page shows no count and hides the delete button, even though this
    // box allows trashing.
    EXPECT_EQ(page->_itemCountText->text(), "");
    EXPECT_FALSE(page->_deleteItemButton->gameObject()->activeSelf());
}

TEST_F(DetailAndTrashTest, ARareSkinReadsSkinWithThePinkMarkAndEquipClosesAtOnce) {
    auto skin = Skin(51, true);
    auto box = std::make_shared<ItemBoxViewModel>(80, skin, 5, true);
    auto* page = OpenView<SubPageAvatarDetailItemView, SubPageAvatarDetailItemTransition>(ItemDetail(box));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_itemTypeText->text(), "Skin");
    EXPECT_EQ(page->_itemDescriptionText->text(), "Skin story <color=#FF72A4>(Rare)</color>");
    EXPECT_EQ(page->IconBackgroundIndex(), 1);
    // Index 1 goes with a box that may be trashed, where the hat without permission had 0.
    EXPECT_EQ(page->TrashBackgroundIndex(), 1);

    page->_equipItemButton->Click();
    auto request = Next();
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->has_avatar_equip());
    // The request names the box's id 80, not the skin's 51.
    EXPECT_EQ(request->avatar_equip().bag_id(), 80u);
    Frames(6);
    // No answer was played, so the page closes on the click and does not wait for the server.
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DetailAndTrashTest, TheFurniturePageFollowsItsCountAndNamesItsType) {
    auto chair = Furniture(FurnitureItemType::SEATING);
    auto detail = FurnitureDetail(chair, 2);
    auto* page = OpenView<SubPageFurnitureDetailItemView, SubPageFurnitureDetailItemTransition>(detail);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_itemTypeText->text(), "Seating");
    EXPECT_EQ(page->_itemCountText->text(), "2");
    EXPECT_TRUE(page->_placeItemButton->interactable());

    // The count is changed while the page is open, and the page follows without being bound again.
    chair->ItemCount.SetValue(0);
    EXPECT_EQ(page->_itemCountText->text(), "");
    EXPECT_FALSE(page->_deleteItemButton->gameObject()->activeSelf());
    EXPECT_FALSE(page->_placeItemButton->interactable());
    EXPECT_EQ(page->_itemPlaceText->color(), SubPageFurnitureDetailItemView::_colorDisable);
    // One piece back makes the place text white again, while the delete button stays hidden.
    chair->ItemCount.SetValue(1);
    EXPECT_FALSE(page->_deleteItemButton->gameObject()->activeSelf());
    EXPECT_EQ(page->_itemPlaceText->color(), SubPageFurnitureDetailItemView::_colorWhite);

    std::shared_ptr<TileBaseData> got;
    // The subscription is tied to the page, because the subject lives in the fixture and the
    // callback writes to a local of this test.
    placed.Subscribe([&got](const std::shared_ptr<TileBaseData>& tile) { got = tile; }).AddTo(page);
    page->_placeItemButton->Click();
    EXPECT_EQ(got, detail->TileBaseDataOfFurniture());
    controller->CloseAllImmediately();

    // The furniture type is OTHERS, so it is the fish bag that makes the page read Underwater.
    auto fish = Furniture(FurnitureItemType::OTHERS, false,
                          std::make_shared<Domain::Environment::FishBag>(3, "Carp", "fish/carp"));
    page = OpenView<SubPageFurnitureDetailItemView, SubPageFurnitureDetailItemTransition>(
        FurnitureDetail(fish, 1));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_itemTypeText->text(), "Underwater");
}

TEST_F(DetailAndTrashTest, TheTrashQuantityStaysWithinOneAndThePiecesOwned) {
    auto steps = TrashSteps();
    // Nothing owned: a plus lowers the quantity to none, a minus raises it back to one.
    steps.push_back({0, 120, 1, 0, 0, "0"});
    // One plus and one minus end at a quantity of 1, so the page shows 1 times 120 coins.
    steps.push_back({0, 120, 1, 1, 1, "120"});
    for (const auto& step : steps) {
        SCOPED_TRACE(step.coinsShown);
        // A new page is opened for each step, so the quantity starts afresh and does not carry
        // over from the step before.
        auto* page = OpenView<SubPageTrashingItemView, SubPageTrashingItemTransition>(
            ItemDetail(HatBox(step.owned, step.coins, true)));
        ASSERT_NE(page, nullptr);
        ExpectStepped(*page, step);
        controller->CloseAllImmediately();
        Frames(2);
    }
}

TEST_F(DetailAndTrashTest, HoldingPlusRepeatsUpToThePiecesOwned) {
    auto* page = OpenView<SubPageTrashingItemView, SubPageTrashingItemTransition>(
        ItemDetail(HatBox(4, 10, true, true)));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_itemNameText->text(), "Straw hat <color=#FF72A4>(Rare)</color>");
    page->_buttonPlus->Press();
    // Fifty frames of 0.04 s hold the button for 2 s. Going from 1 to 4 takes three steps, and the
    // rest of the hold must not push the quantity past the four owned.
    testsupport::StepFrames(scene, 50, 0.04f);
    page->_buttonPlus->Release();
    EXPECT_EQ(page->CurrentAmount(), 4);
}

TEST_F(DetailAndTrashTest, TheFurnitureTrashPageSendsItsBagId) {
    auto chair = Furniture(FurnitureItemType::SEATING);
    auto* page =
        OpenView<SubPageTrashingFurnitureView, SubPageTrashingFurnitureTransition>(FurnitureDetail(chair, 3));
    ASSERT_NE(page, nullptr);
    // The quantity starts at 1, so the question names the coins of a single piece, 40.
    EXPECT_EQ(page->_itemTotalCoinsText->text(), "Are you sure you want to trash for 40 coins?");
    // Two taps take the quantity from 1 to 3, which is also the number owned, and the request must
    // carry that 3.
    Tap(page->_buttonPlus, 2);
    page->_buttonTrashing->Click();
    auto request = Next();
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->has_bag_trash());
    EXPECT_EQ(request->bag_trash().bag_id(), 90u);
    EXPECT_EQ(request->bag_trash().bag_qty(), 3);
}

}  // namespace
