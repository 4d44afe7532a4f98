#include <gtest/gtest.h>

#include <functional>

#include "tests/shop/ShopFixture.h"
#include "tests/shop/ShopOffers.h"

namespace {

using namespace shoptest;

class ShopScreensTest : public testsupport::ShopFixture {};

// Each shop screen loads as its row says and binds its view with the offer (or view model) handed in.
TEST_F(ShopScreensTest, TheShopScreensLoadAndBindByTheirRows) {
    auto set = Offer(1, {Item(ItemType::Hat)}, nullptr, true);
    auto part = Offer(2, {Item(ItemType::Hat)});
    auto furniture = FurnitureOffer(3, Furniture(FurnitureItemType::SEATING));
    auto shop = std::make_shared<ShoppingSubPageViewModel>(std::vector<IAvatarViewModel::ItemPtr>{}, nullptr,
                                                           Domain::Enums::ShopCollectionType::SET);
    struct Case {
        std::shared_ptr<CommonSubPageTransition> screen;
        bool clears;
        std::function<const void*(engine::GameObject&)> bound;
        const void* expected;
    };
    auto of = [this]<class Screen, class View>(Screen*, View*, auto datum) -> Case {
        auto screen = controller->GetTransition<Screen>();
        screen->BindData(datum);
        return {screen, false,
                [](engine::GameObject& w) -> const void* {
                    auto* view = w.GetComponent<View>();
                    EXPECT_NE(view, nullptr);
                    return view ? view->ViewModel().get() : nullptr;
                },
                datum.get()};
    };
    Case cases[] = {
        of(static_cast<SubPageSetItemDetailTransition*>(nullptr),
           static_cast<SubPageSetItemDetailView*>(nullptr), set),
        of(static_cast<SubPagePartItemWithoutColorTransition*>(nullptr),
           static_cast<SubPagePartItemWithoutColorView*>(nullptr), part),
        of(static_cast<SubPageFurnitureItemShopWithoutColorTransition*>(nullptr),
           static_cast<SubPageFurnitureItemShopWithoutColorView*>(nullptr), furniture),
        of(static_cast<SubPageFurnitureItemShopWithoutColorNoLongerSoldTransition*>(nullptr),
           static_cast<SubPageFurnitureItemShopWithoutColorView*>(nullptr), furniture),
        of(static_cast<SubPageFurnitureFishNoLongerSoldTransition*>(nullptr),
           static_cast<SubPageFurnitureItemShopWithoutColorView*>(nullptr), furniture),
        of(static_cast<SubPageShoppingWindowTransition*>(nullptr),
           static_cast<SubPageShoppingWindowView*>(nullptr), shop),
        of(static_cast<SubPageFurnitureShoppingWindowTransition*>(nullptr),
           static_cast<SubPageFurnitureShoppingWindowView*>(nullptr),
           std::make_shared<SubPageFurnitureShoppingViewModel>()),
    };
    cases[5].clears = true;
    cases[6].clears = true;
    for (const auto& c : cases) {
        ASSERT_NE(c.screen, nullptr);
        SCOPED_TRACE(c.screen->AssetName());
        c.screen->BeginLoading();
        controller->StartRoutine(c.screen->LoadAsync());
        EXPECT_EQ(c.screen->IsLoading(), !c.clears);
        c.screen->InstantiatePage(controller->transform());
        c.screen->BindLoadedModels();
        EXPECT_EQ(c.bound(*c.screen->PageInstance()), c.expected);
        c.screen->DestroyPageInstance();
        Frames(1);
    }
    // The done pages are registered under their own names (their binding is shown by the buy pages' tests).
    EXPECT_EQ(controller->GetTransition<SubPageSetItemDetailDoneTransition>()->AssetName(),
              "SubPageSetItemDetailDoneTransition");
    EXPECT_EQ(controller->GetTransition<SubPagePartItemWithoutColorDoneTransition>()->AssetName(),
              "SubPagePartItemWithoutColorDoneTransition");
    EXPECT_EQ(controller->GetTransition<SubPageFurnitureShopItemWithoutColorDoneTransition>()->AssetName(),
              "SubPageFurnitureShopItemWithoutColorDoneTransition");
}

}  // namespace
