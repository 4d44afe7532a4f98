// The trash answers have one owner each: an avatar item's is the wardrobe's, a furniture entry's the home
// editor's, though both listen to the same events. The editor's closes every window above the wardrobe,
// which without the wardrobe is every window, and a trashed-out entry runs out where it is still shown.
// Trashed through the pages and answered by the scripted server.

#include <gtest/gtest.h>

#include "homes/TilemapController.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shop/SubPageDetailItemViews.h"
#include "shop/SubPageTrashingViews.h"
#include "shop/WardrobeSubPageTransitions.h"
#include "tests/homes/HomeEditorFixture.h"
#include "tests/shop/WardrobeFixture.h"

namespace {

using namespace wardrobetest;
using hometest::BagEntry;
using hometest::Tile;

// Runs the wardrobe and the home editor side by side and checks which of them acts on a trash
// answer. Two tests click through the detail and trashing pages, take the request with Next and
// then feed the answer; the last feeds its answer directly. Ownership shows in the loading level,
// the windows left open, the item counts and the gold. The loading counter is shared, so tests
// compare it with an earlier reading and end the extra levels they started.
class TrashAnswersTest : public WardrobeFixture {
protected:
    void SetUp() override {
        WardrobeFixture::SetUp();
        editor = scene.CreateObject("TileMapController")->AddComponent<TilemapController>();
        chair = BagEntry(50, {.id = 5});
        chair->SetItemCount(3);
        // The editor's list and the fixture refer to the same entry, so a test can still read the
        // count through `chair` after the editor has dropped it.
        editor->TileBaseAllResources = {chair};
        Frames(2);
    }
    int Levels() const { return LoadingShortTransition::Current()->LoadingCount(); }
    // An entry trashed out is answered with its bag id and the new coin total but no bag. An
    // answer with some left carries the bag and its remaining quantity, as in the last test.
    Response FurnitureGone(uint64_t bagId, int32_t coins) {
        Response response;
        response.mutable_bag_trash()->set_bag_id(bagId);
        response.mutable_bag_trash()->set_user_coin(coins);
        return response;
    }

    TilemapController* editor = nullptr;
    Tile chair;
};

TEST_F(TrashAnswersTest, AnAvatarItemsAnswerIsTheWardrobesAlone) {
    auto* view = OpenWardrobe({{1, ::Category::HAT, 5}});
    ASSERT_NE(view, nullptr);
    // Another flow's level is up all along: the answer ends the trash's level, and only that one.
    LoadingShortTransition::StartLoading(true);
    // Read with the other flow's level already counted. The click must raise it by one and the
    // answer bring it back: no end would leave levels + 1, and a second one levels - 1.
    const int levels = Levels();
    BoxOf(*view, 1)->_equipButton->LongPress();
    Frames(4);
    Top<SubPageAvatarDetailItemView>()->_deleteItemButton->Click();
    Frames(4);
    Top<SubPageTrashingItemView>()->_buttonTrashing->Click();
    ASSERT_TRUE(Next());
    EXPECT_EQ(Levels(), levels + 1);

    // One hat fewer than the five the wardrobe opened with.
    const Entry remaining{1, ::Category::HAT, 4};
    // This event carries a bag, because some of the entry remains. The event for an entry trashed
    // out carries just the bag id.
    Answer<std::pair<BagPtr, int64_t>>(TrashAnswer(&remaining, 1, 640),
                                       QMGameEvent::GAME_TRASHING_BAG_ITEM_RESULT);
    Frames(8);
    EXPECT_EQ(Levels(), levels);
    // The detail and trashing pages are gone, and the wardrobe beneath them stays.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPageAvatarEquipTransition"}));
    EXPECT_EQ(chair->AvatarBag()->FurnitureItem->ItemCount.Value(), 3) << "the editor's bag is not touched";
    LoadingShortTransition::EndLoading();
}

TEST_F(TrashAnswersTest, AFurnitureEntryTrashedOutClosesEveryWindowAndRunsOut) {
    // The page gets a stream of its own with no listener, which is enough because Place is not
    // pressed here.
    Windows::Open<SubPageFurnitureDetailItemTransition>(std::shared_ptr<IFurnitureDetailItemSubPageViewModel>(
        std::make_shared<FurnitureDetailItemSubPageViewModel>(chair, engine::rx::Subject<Tile>{})));
    Frames(6);
    Top<SubPageFurnitureDetailItemView>()->_deleteItemButton->Click();
    Frames(6);
    auto* trash = Top<SubPageTrashingFurnitureView>();
    ASSERT_NE(trash, nullptr);
    // Taken before the click, so an equal reading after the answer means the trash's own level has
    // ended.
    const int levels = Levels();
    trash->_buttonTrashing->Click();
    auto request = Next();
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->has_bag_trash());
    // The request names the bag entry, 50, and not the furniture kind, 5.
    EXPECT_EQ(request->bag_trash().bag_id(), 50u);

    Answer<std::pair<uint64_t, int64_t>>(FurnitureGone(50, 900),
                                         QMGameEvent::GAME_TRASHING_ALL_BAG_ITEM_RESULT);
    Frames(10);
    EXPECT_TRUE(Shown().empty()) << "no wardrobe open: every window closes";
    EXPECT_EQ(Levels(), levels);
    EXPECT_EQ(world->GoldValue.Value(), 900);
    EXPECT_EQ(chair->AvatarBag()->FurnitureItem->ItemCount.Value(), 0)
        << "a slot still holding it sees it gone";
    EXPECT_TRUE(editor->TileBaseAllResources.empty());

    // An answer for an entry the editor does not hold is not the editor's.
    world->GoldValue.SetValue(5);
    Answer<std::pair<uint64_t, int64_t>>(FurnitureGone(77, 901),
                                         QMGameEvent::GAME_TRASHING_ALL_BAG_ITEM_RESULT);
    // Gold was set to 5 beforehand, so accepting the answer would show as 901.
    EXPECT_EQ(world->GoldValue.Value(), 5);
}

// Both listeners are live and the answer is for furniture, so the wardrobe has to leave it alone
// although it arrives by the event its own items use.
TEST_F(TrashAnswersTest, AFurnitureAnswerWithTheWardrobeOpenIsTheEditorsAndKeepsTheWardrobe) {
    auto* view = OpenWardrobe({{1, ::Category::HAT, 5}});
    ASSERT_NE(view, nullptr);
    Windows::Open<SubPageFurnitureDetailItemTransition>(std::shared_ptr<IFurnitureDetailItemSubPageViewModel>(
        std::make_shared<FurnitureDetailItemSubPageViewModel>(chair, engine::rx::Subject<Tile>{})));
    Frames(6);
    // No trash button is pressed here, so the first level takes the place of the one a trash would
    // start. The second leaves room to see a double end: one owner gives levels - 1, two would
    // give levels - 2.
    LoadingShortTransition::StartLoading(true);
    LoadingShortTransition::StartLoading(true);
    const int levels = Levels();
    Response answer;
    *answer.mutable_bag_trash()->mutable_bag() = ::Bag{};
    answer.mutable_bag_trash()->mutable_bag()->set_bag_id(50);
    // One chair is left of the three set up, so the entry stays in the bag with a lower count.
    answer.mutable_bag_trash()->mutable_bag()->set_bag_qty(1);
    // The furniture part marks this bag as furniture; the event is the same one that answers for
    // the hat in the first test.
    auto* furni = answer.mutable_bag_trash()->mutable_bag()->mutable_furni();
    furni->set_furni_id(5);
    furni->set_furni_name("Chair");
    furni->mutable_category()->set_category_id(18);
    furni->mutable_category()->set_category_type(::Category::SEATING);
    answer.mutable_bag_trash()->set_user_coin(700);
    Answer<std::pair<BagPtr, int64_t>>(answer, QMGameEvent::GAME_TRASHING_BAG_ITEM_RESULT);
    Frames(8);
    EXPECT_EQ(Levels(), levels - 1) << "one level ended, not two";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPageAvatarEquipTransition"}));
    EXPECT_EQ(chair->AvatarBag()->FurnitureItem->ItemCount.Value(), 1);
    // The wardrobe still shows its one hat, so the chair's bag was not added to its boxes.
    EXPECT_EQ(view->Boxes().size(), 1u);
    // Ends the second level started above; the answer has already ended the other.
    LoadingShortTransition::EndLoading();
}

}  // namespace
