// The avatar shop's try-on on the scripted game server: a set tried on from its cell reaches the preview
// after its short wait, and undo goes back to the own look while the set stays chosen.
#include <gtest/gtest.h>

#include "shop/ShopCells.h"
#include "shop/SubPageShoppingWindowView.h"
#include "tests/shop/ShopFixture.h"
#include "tests/shop/ShopOffers.h"

namespace {

using namespace shoptest;
using C = Domain::Enums::ShopCollectionType;
using Offers = std::vector<std::shared_ptr<Domain::Shopping::ShopItemsAvatar>>;

Response OneSet() {
    Response response;
    auto* shop = response.mutable_shop_list()->add_shops();
    shop->set_shop_id(900);
    shop->set_shop_currency_amount(300);
    auto* set = shop->mutable_set_of_avatar();
    set->mutable_set()->set_set_name("Set");
    auto* hat = set->add_avatars();
    hat->set_avatar_id(10);
    hat->set_avatar_path("Cap");
    hat->mutable_category()->set_category_id(7);
    hat->mutable_category()->set_category_type(::Category::HAT);
    return response;
}

class ShopPreviewWindowTest : public testsupport::ShopFixture {};

TEST_F(ShopPreviewWindowTest, ASetTriedOnShowsOnThePreviewAndUndoKeepsItChosen) {
    auto own = Item(ItemType::Hair, 3);
    auto viewModel = std::make_shared<ShoppingSubPageViewModel>(std::vector<IAvatarViewModel::ItemPtr>{own},
                                                                nullptr, C::SET);
    auto* shop = OpenView<SubPageShoppingWindowView, SubPageShoppingWindowTransition>(viewModel);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->_preview && shop->_undoButton);
    Frames(12);
    auto* hatSlot = shop->_preview->SlotOf(ItemType::Hat);
    auto* hairSlot = shop->_preview->SlotOf(ItemType::Hair);
    ASSERT_TRUE(hatSlot && hairSlot);
    EXPECT_FALSE(hatSlot->gameObject()->activeSelf());
    EXPECT_TRUE(hairSlot->gameObject()->activeSelf());

    while (Next(std::chrono::milliseconds(200))) {
    }
    Answer<Offers>(OneSet(), QMGameEvent::GAME_GET_SHOPPING_ITEMS);
    ASSERT_FALSE(shop->_list->activeCellViews().empty());
    auto* row = dynamic_cast<ShopItemSetRowView*>(shop->_list->activeCellViews().front().Get());
    ASSERT_NE(row, nullptr);
    row->cells[0]->_toggle->SetIsOn(true);
    EXPECT_EQ(viewModel->ShopSetSelectUniqueId, 900u);
    ASSERT_EQ(viewModel->ListEquipItems.size(), 1u);
    Frames(2);
    EXPECT_FALSE(hatSlot->gameObject()->activeSelf());  // the try-on waits 0.1 s first
    for (int i = 0; i < 10; ++i) testsupport::StepFrames(scene, 1, 0.05f);
    EXPECT_TRUE(hatSlot->gameObject()->activeSelf());

    shop->_undoButton->Click();
    Frames(12);
    EXPECT_FALSE(hatSlot->gameObject()->activeSelf());
    EXPECT_TRUE(hairSlot->gameObject()->activeSelf());
    EXPECT_TRUE(row->cells[0]->_toggle->isOn());
    EXPECT_EQ(viewModel->ShopSetSelectUniqueId, 900u);
    EXPECT_EQ(viewModel->ListEquipItems.size(), 1u);

    // Taken off again: the slot goes back to empty, as the own look has no hat.
    row->cells[0]->_toggle->SetIsOn(false);
    Frames(4);
    EXPECT_EQ(viewModel->ShopSetSelectUniqueId, 0u);
    EXPECT_TRUE(viewModel->ListEquipItems.empty());
    EXPECT_FALSE(hatSlot->gameObject()->activeSelf());
}

}  // namespace
