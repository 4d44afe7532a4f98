/*
 * Loads the wardrobe, item detail, trashing and starter avatar pages and checks that their views
 * receive the right view models. The first six pages go through one shared table check, so their
 * models are built beforehand and some serve two rows. The starter page is driven step by step
 * instead, because its model is made from raw avatar sets and has no instance to compare with.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/shop/ShopOffers.h"
#include "tests/shop/WardrobeFixture.h"

namespace {

using namespace shoptest;
using namespace wardrobetest;

class WardrobeScreensTest : public WardrobeFixture {};

// Each wardrobe screen loads as its row says and binds its view with the view model handed in; the starter
// page binds a view model it splits from the sets.
TEST_F(WardrobeScreensTest, TheWardrobeScreensLoadAndBindByTheirRows) {
    // An empty bag is enough, since the rows check loading and binding and no grid content.
    std::shared_ptr<IAvatarSubPageViewModel> wardrobe =
        std::make_shared<AvatarSubPageViewModel>(world->AvatarViewModel, std::vector<BagPtr>{});
    std::shared_ptr<IAvatarDetailItemSubPageViewModel> detail =
        std::make_shared<AvatarDetailItemSubPageViewModel>(
            world->AvatarViewModel, std::make_shared<ItemBoxViewModel>(1, Item(ItemType::Hat), 5, true),
            false);
    auto bag =
        std::make_shared<Domain::Avatar::AvatarBag>(9, Domain::Avatar::AvatarBag::Time{}, 2, 5, true,
                                                    Furniture(FurnitureItemType::SEATING), false, nullptr);
    std::shared_ptr<IFurnitureDetailItemSubPageViewModel> furniture =
        std::make_shared<FurnitureDetailItemSubPageViewModel>(
            std::make_shared<Domain::House::TileBaseData>(bag, 0, nullptr),
            engine::rx::Subject<std::shared_ptr<Domain::House::TileBaseData>>{});
    ExpectRowsLoadAndBind({
        RowOf<SubPageAvatarEquipTransition, SubPageAvatarEquipView>(wardrobe, true),
        RowOf<SubPageTutorialAvatarEquipHighlightTransition, SubPageTutorialAvatarEquipHighlightView>(
            wardrobe, true),
        RowOf<SubPageAvatarDetailItemTransition, SubPageAvatarDetailItemView>(detail, false),
        RowOf<SubPageFurnitureDetailItemTransition, SubPageFurnitureDetailItemView>(furniture, false),
        RowOf<SubPageTrashingItemTransition, SubPageTrashingItemView>(detail, true),
        RowOf<SubPageTrashingFurnitureTransition, SubPageTrashingFurnitureView>(furniture, true),
    });
    // A fatal assertion inside the helper returns from the helper alone, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;

    // The starter page: one gender only leaves the other list empty.
    Domain::CreateAvatar::CreateAvatarSet female;
    female.UniqueID = 3;
    female.IsMaleSet = false;
    auto starter = controller->GetTransition<SubPageChooseAvatarTransition>();
    ASSERT_NE(starter, nullptr);
    // The same female set goes in twice, so the split must give 0 male and 2 female entries.
    starter->BindData({female, female});
    starter->BeginLoading();
    controller->StartRoutine(starter->LoadAsync());
    // No frame is stepped after the routine starts, so loading has to be complete by the time
    // StartRoutine returns.
    EXPECT_FALSE(starter->IsLoading());
    starter->InstantiatePage(controller->transform());
    starter->BindLoadedModels();
    auto* view = starter->PageInstance()->GetComponent<SubPageChooseAvatarView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->ViewModel(), nullptr);
    EXPECT_TRUE(view->ViewModel()->ListSetMale().empty());
    EXPECT_EQ(view->ViewModel()->ListSetFemale().size(), 2u);
    // The page was instantiated by hand under the controller's transform, so the test also removes
    // it by hand.
    starter->DestroyPageInstance();
}

}  // namespace
