// The trash page of a fishing consumable: the quantity within one and the pieces owned, the coins it brings,
// a name never marked rare, and the request with the consumable's bag id on the scripted server.
#include <gtest/gtest.h>

#include "screens/SubPages/SubPageRegistrations.h"
#include "shop/WardrobeSubPageTransitions.h"
#include "tests/shop/ShopFixture.h"
#include "tests/shop/TrashSteps.h"

namespace {

using namespace shoptest;

using Domain::Shopping::ConsumeTypeEnum;

class ConsumableTrashTest : public testsupport::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        RegisterFishingConsumableSubPages(Folder);
    }
    static FishingConsumablePtr Worms(int32_t owned, int32_t coins) {
        auto consume = std::make_shared<Domain::Shopping::ConsumeData>(11, "Bait_Worm", "", "Worm", 5,
                                                                       ConsumeTypeEnum::BAIT, nullptr);
        return std::make_shared<FishingConsumablesViewModel>(77, "Bait_Worm", owned, consume, coins);
    }
    SubPageTrashingConsumeView* Open(FishingConsumablePtr viewModel) {
        return OpenView<SubPageTrashingConsumeView, SubPageTrashingConsumeTransition>(std::move(viewModel));
    }
};

TEST_F(ConsumableTrashTest, TheQuantityStaysWithinOneAndThePiecesOwned) {
    for (const auto& step : TrashSteps()) {
        SCOPED_TRACE(step.coinsShown);
        auto* page = Open(Worms(step.owned, step.coins));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->_itemNameText->text(), "Worm");
        EXPECT_EQ(page->_itemCountText->text(), std::to_string(step.owned));
        EXPECT_EQ(page->IconBackgroundIndex(), 0);
        ExpectStepped(*page, step);
        controller->CloseAllImmediately();
        Frames(2);
    }
}

TEST_F(ConsumableTrashTest, TrashSendsTheConsumablesBagIdAndTheQuantity) {
    auto worms = Worms(5, 10);
    auto* page = Open(worms);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->CanTrash());
    EXPECT_TRUE(page->_buttonTrashing->interactable());
    // Pieces lost while the page is open: the next plus lowers the quantity to what is left.
    Tap(page->_buttonPlus, 3);
    worms->FishingConsumablesQuality.SetValue(2);
    Tap(page->_buttonPlus);
    EXPECT_EQ(page->CurrentAmount(), 2);
    page->_buttonTrashing->Click();
    auto request = Next();
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->has_bag_trash());
    EXPECT_EQ(request->bag_trash().bag_id(), 77u);
    EXPECT_EQ(request->bag_trash().bag_qty(), 2);
}

TEST_F(ConsumableTrashTest, NothingOwnedGivesTheTrashButtonNoAction) {
    auto* page = Open(Worms(0, 10));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->CanTrash());
    EXPECT_EQ(page->_itemCountText->text(), "");
    page->_buttonTrashing->Click();
    EXPECT_TRUE(NothingSent());
}

}  // namespace
