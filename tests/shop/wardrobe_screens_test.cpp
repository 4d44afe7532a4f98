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
    struct Case {
        std::shared_ptr<CommonSubPageTransition> screen;
        bool clears;
        std::function<const void*(engine::GameObject&)> bound;
        const void* expected;
    };
    auto of = [this]<class Screen, class View>(Screen*, View*, auto datum, bool clears) -> Case {
        auto screen = controller->GetTransition<Screen>();
        screen->BindData(datum);
        return {screen, clears,
                [](engine::GameObject& w) -> const void* {
                    auto* view = w.GetComponent<View>();
                    EXPECT_NE(view, nullptr);
                    return view ? view->ViewModel().get() : nullptr;
                },
                datum.get()};
    };
    Case cases[] = {
        of(static_cast<SubPageAvatarEquipTransition*>(nullptr), static_cast<SubPageAvatarEquipView*>(nullptr),
           wardrobe, true),
        of(static_cast<SubPageTutorialAvatarEquipHighlightTransition*>(nullptr),
           static_cast<SubPageTutorialAvatarEquipHighlightView*>(nullptr), wardrobe, true),
        of(static_cast<SubPageAvatarDetailItemTransition*>(nullptr),
           static_cast<SubPageAvatarDetailItemView*>(nullptr), detail, false),
        of(static_cast<SubPageFurnitureDetailItemTransition*>(nullptr),
           static_cast<SubPageFurnitureDetailItemView*>(nullptr), furniture, false),
        of(static_cast<SubPageTrashingItemTransition*>(nullptr),
           static_cast<SubPageTrashingItemView*>(nullptr), detail, true),
        of(static_cast<SubPageTrashingFurnitureTransition*>(nullptr),
           static_cast<SubPageTrashingFurnitureView*>(nullptr), furniture, true),
    };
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

    // The starter page: one gender only leaves the other list empty.
    Domain::CreateAvatar::CreateAvatarSet female;
    female.UniqueID = 3;
    female.IsMaleSet = false;
    auto starter = controller->GetTransition<SubPageChooseAvatarTransition>();
    ASSERT_NE(starter, nullptr);
    starter->BindData({female, female});
    starter->BeginLoading();
    controller->StartRoutine(starter->LoadAsync());
    EXPECT_FALSE(starter->IsLoading());
    starter->InstantiatePage(controller->transform());
    starter->BindLoadedModels();
    auto* view = starter->PageInstance()->GetComponent<SubPageChooseAvatarView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->ViewModel(), nullptr);
    EXPECT_TRUE(view->ViewModel()->ListSetMale().empty());
    EXPECT_EQ(view->ViewModel()->ListSetFemale().size(), 2u);
    starter->DestroyPageInstance();
}

}  // namespace
