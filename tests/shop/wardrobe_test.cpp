/*
 * Drives the wardrobe window through its grid, slots, detail page, trash page and preview. A test
 * opens the window with a made-up bag, taps or long-presses boxes and slots, then reads the
 * request that was sent or feeds in a server answer and looks at the result. Equipping is a
 * two-way exchange: the tap only sends a request, and the worn marks follow from the answer. Taps
 * on boxes share a cool-down, so tests that send several requests wait between them.
 */
#include <gtest/gtest.h>

#include "shop/SubPageAvatarEquipView.h"
#include "shop/SubPageDetailItemViews.h"
#include "shop/SubPageTrashingViews.h"
#include "tests/shop/HatLoader.h"
#include "tests/shop/WardrobeFixture.h"

namespace {

using namespace wardrobetest;
using Domain::Enums::ItemType;

class WardrobeTest : public WardrobeFixture {};

// Bag ids count up from 1 in grid order, so Hats(29) ends with id 29 at box index 28.
std::vector<Entry> Hats(int n) {
    std::vector<Entry> entries;
    for (int i = 0; i < n; ++i) entries.push_back({static_cast<uint64_t>(i + 1), ::Category::HAT});
    return entries;
}

TEST_F(WardrobeTest, TheGridHasAtLeastSevenRowsOfFourNamedByTheirBoxes) {
    struct Case {
        int entries;
        int rows;
    };
    // The row count is the entries divided by four, rounded up, and at least 7: 28 entries fill
    // exactly 7 rows and the 29th starts an eighth.
    for (const Case c : {Case{0, 7}, Case{28, 7}, Case{29, 8}}) {
        SCOPED_TRACE(c.entries);
        auto* view = OpenWardrobe(Hats(c.entries));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetNumberOfCells(*view->_uiScrollRect), c.rows);
        EXPECT_EQ(view->Boxes().size(), static_cast<size_t>(c.entries));
        // Rows count from 0, so row 2 covers boxes 2 x 4 = 8 to 11. The name holds for the empty
        // bag too, where the row has no entries to show.
        auto* third = view->GetCellView(*view->_uiScrollRect, 2, 2);
        ASSERT_NE(third, nullptr);
        EXPECT_EQ(third->gameObject()->Name(), "Cell 8 to 11");
        if (c.entries == 29) {
            // Row 7 starts at box 28, which is the single entry left over from 29. Its other three
            // cells must stay unbound rather than show a stale model.
            auto* last =
                dynamic_cast<AvatarItemBoxSelectRowView*>(view->GetCellView(*view->_uiScrollRect, 7, 7));
            ASSERT_NE(last, nullptr);
            EXPECT_NE(last->_rowCellViews[0]->ViewModel(), nullptr);
            for (size_t j = 1; j < 4; ++j) EXPECT_EQ(last->_rowCellViews[j]->ViewModel(), nullptr);
        }
        // The next case opens its own wardrobe on the same controller, so this one has to be gone
        // first.
        controller->CloseAllImmediately();
        Frames(2);
    }
}

TEST_F(WardrobeTest, ASlotTapFiltersTheBagAndASecondTapShowsItAllAgain) {
    auto* view = OpenWardrobe(
        {{1, ::Category::HAT}, {2, ::Category::SKIN}, {3, ::Category::HAT}, {4, ::Category::TOP}});
    ASSERT_NE(view, nullptr);
    // The boxes are read afresh on each call, because a slot tap changes the list.
    auto count = [&] { return view->Boxes().size(); };
    view->SlotOf(ItemType::Hat)->_buttonPressBox->Click();
    EXPECT_EQ(count(), 2u);
    EXPECT_TRUE(view->SlotOf(ItemType::Hat)->IsSelected);
    // The None slot is the one that filters for skins. Tapping it while the hat filter is on
    // replaces that filter instead of adding to it.
    view->SlotOf(ItemType::None)->_buttonPressBox->Click();
    EXPECT_EQ(count(), 1u);
    EXPECT_TRUE(view->Boxes().front()->IsSkin);
    EXPECT_FALSE(view->SlotOf(ItemType::Hat)->IsSelected);
    // Tapping the selected slot again clears the filter, so all four entries return.
    view->SlotOf(ItemType::None)->_buttonPressBox->Click();
    EXPECT_EQ(count(), 4u);
}

TEST_F(WardrobeTest, TapsPutOnAndTakeOffWithTheSlotsCategoryAndTheCoolDownHoldsEveryBox) {
    auto* view = OpenWardrobe({{1, ::Category::BOTTOM}, {2, ::Category::SKIN}, {3, ::Category::HAT}});
    ASSERT_NE(view, nullptr);
    BoxOf(*view, 1)->_equipButton->Click();
    auto request = Next();
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->has_avatar_equip());
    EXPECT_EQ(request->avatar_equip().bag_id(), 1u);
    // Within the half second nothing leaves, whichever box.
    BoxOf(*view, 3)->_equipButton->Click();
    EXPECT_TRUE(NothingSent());

    // Worn skin and worn pants come off by their categories.
    BoxOf(*view, 1)->ViewModel()->SetEquipped(true);
    BoxOf(*view, 2)->ViewModel()->SetEquipped(true);
    for (auto [bag, category] : {std::pair{2u, ::Category::SKIN}, std::pair{1u, ::Category::BOTTOM}}) {
        // The previous click, in the first round the equip click above, still holds the boxes.
        // Without this wait the click would send nothing and Next would come back empty.
        CoolDown();
        BoxOf(*view, bag)->_equipButton->Click();
        request = Next();
        ASSERT_TRUE(request);
        ASSERT_TRUE(request->has_avatar_unequip());
        // The unequip request names a category and not a bag id, so the skin must go out as SKIN
        // and the pants as BOTTOM.
        EXPECT_EQ(request->avatar_unequip().category_type(), category);
    }
}

TEST_F(WardrobeTest, AHatSwapUpdatesBothBoxesTheirMarksAndTheSlot) {
    // The third value is the quantity: 2 old hats and 1 new one.
    const Entry oldHat{1, ::Category::HAT, 2};
    const Entry newHat{2, ::Category::HAT, 1};
    auto* view = OpenWardrobe({oldHat, newHat});
    ASSERT_NE(view, nullptr);
    // The old hat is worn, as an earlier equip answer left it.
    AnswerEquip(EquipAnswer(oldHat, nullptr));
    EXPECT_TRUE(BoxOf(*view, 1)->ViewModel()->IsEquipped.Value());
    EXPECT_EQ(view->SlotOf(ItemType::Hat)->ViewModel()->BagId, 1u);

    // The answer's quantities, 5 and 4, differ from the opening 2 and 1, so the labels can only
    // match if they were taken from the answer.
    Entry oldAfter = oldHat;
    oldAfter.qty = 5;
    Entry newAfter = newHat;
    newAfter.qty = 4;
    // The second argument is the entry taken off. One answer therefore has to clear the old mark,
    // set the new one and move the slot from bag 1 to bag 2.
    AnswerEquip(EquipAnswer(newAfter, &oldAfter));
    EXPECT_FALSE(BoxOf(*view, 1)->ViewModel()->IsEquipped.Value());
    EXPECT_TRUE(BoxOf(*view, 2)->ViewModel()->IsEquipped.Value());
    EXPECT_EQ(BoxOf(*view, 1)->_itemCount->text(), "5");
    EXPECT_EQ(BoxOf(*view, 2)->_itemCount->text(), "4");
    EXPECT_EQ(BoxOf(*view, 2)->BackgroundIndex(), AvatarItemBoxSelectView::Equipped);
    EXPECT_EQ(view->SlotOf(ItemType::Hat)->ViewModel()->BagId, 2u);

    // Without a taken-off entry only the one put on changes.
    newAfter.qty = 7;
    AnswerEquip(EquipAnswer(newAfter, nullptr));
    EXPECT_EQ(BoxOf(*view, 2)->_itemCount->text(), "7");
    EXPECT_EQ(BoxOf(*view, 1)->_itemCount->text(), "5");
}

TEST_F(WardrobeTest, TrashingSomePiecesClosesTheDetailAndTrashPagesAndTheLastPieceLeavesTheGrid) {
    auto* view = OpenWardrobe({{1, ::Category::HAT, 5}, {2, ::Category::HAT, 1}, {3, ::Category::TOP}});
    ASSERT_NE(view, nullptr);
    // The hat filter leaves out the top and stays on through both trashings, which the checks
    // further down rely on.
    view->SlotOf(ItemType::Hat)->_buttonPressBox->Click();
    ASSERT_EQ(view->Boxes().size(), 2u);

    BoxOf(*view, 1)->_equipButton->LongPress();
    Frames(4);
    auto* detail = Top<SubPageAvatarDetailItemView>();
    ASSERT_NE(detail, nullptr);
    detail->_deleteItemButton->Click();
    Frames(4);
    auto* trash = Top<SubPageTrashingItemView>();
    ASSERT_NE(trash, nullptr);
    // One press and release of the plus button brings the amount to 2, which the request must
    // carry. Of the 5 hats, 3 are then left, as the answer below says.
    trash->_buttonPlus->Press();
    trash->_buttonPlus->Release();
    trash->_buttonTrashing->Click();
    auto request = Next();
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->has_bag_trash());
    EXPECT_EQ(request->bag_trash().bag_id(), 1u);
    EXPECT_EQ(request->bag_trash().bag_qty(), 2);

    const Entry remaining{1, ::Category::HAT, 3};
    Answer<std::pair<BagPtr, int64_t>>(TrashAnswer(&remaining, 1, 640),
                                       QMGameEvent::GAME_TRASHING_BAG_ITEM_RESULT);
    Frames(8);
    // Only the wardrobe is left on the stack, so the answer closed the trash page and the detail
    // page beneath it.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPageAvatarEquipTransition"}));
    EXPECT_EQ(BoxOf(*view, 1)->_itemCount->text(), "3");
    EXPECT_EQ(world->GoldValue.Value(), 640);
    EXPECT_TRUE(view->SlotOf(ItemType::Hat)->IsSelected);

    // The last piece of the other hat: the grid is rebuilt under the hat filter.
    Answer<std::pair<uint64_t, int64_t>>(TrashAnswer(nullptr, 2, 650),
                                         QMGameEvent::GAME_TRASHING_ALL_BAG_ITEM_RESULT);
    Frames(4);
    ASSERT_EQ(view->Boxes().size(), 1u);
    EXPECT_EQ(view->Boxes().front()->BagId, 1u);
    // The whole bag still holds hat 1 and top 3, while the filtered grid shows the hat alone.
    EXPECT_EQ(view->ViewModel()->UserAllItems().size(), 2u);
}

TEST_F(WardrobeTest, ASlotLongPressOpensTheDetailOnlyWhenWornAndARareSlotKeepsItsSprite) {
    const Entry rareHat{1, ::Category::HAT, 3, true};
    auto* view = OpenWardrobe({rareHat});
    ASSERT_NE(view, nullptr);
    view->SlotOf(ItemType::Hat)->_buttonPressBox->LongPress();
    Frames(4);
    // The one window shown is the wardrobe itself: a slot with nothing worn opens no detail page.
    EXPECT_EQ(Shown().size(), 1u);

    AnswerEquip(EquipAnswer(rareHat, nullptr));
    auto* slot = view->SlotOf(ItemType::Hat);
    EXPECT_EQ(slot->HoverSpriteIndex(), AvatarItemEquipView::Rare);
    // The tap selects the slot, and the rare sprite must survive that change of state.
    slot->_buttonPressBox->Click();
    EXPECT_EQ(slot->HoverSpriteIndex(), AvatarItemEquipView::Rare);
    slot->_buttonPressBox->LongPress();
    Frames(4);
    auto* detail = Top<SubPageAvatarDetailItemView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->_textForEquipButton->text(), "UNEQUIP");
    // Opened from a worn slot, the detail page shows no count and offers no delete button.
    EXPECT_EQ(detail->_itemCountText->text(), "");
    EXPECT_FALSE(detail->_deleteItemButton->gameObject()->activeSelf());
    // Two long presses and one tap were made on the slot, but only one haptic may be recorded.
    EXPECT_EQ(recording->Haptics.Count(), 1);
}

TEST_F(WardrobeTest, ThePreviewDrawsTheWornLookWithTheDefaultEyeAndNoHairUnderAHeadResettingHat) {
    Entry hat{1, ::Category::HAT};
    hat.hatResetsSkin = true;
    auto* view = OpenWardrobe({hat});
    ASSERT_NE(view, nullptr);
    AnswerEquip(EquipAnswer(hat, nullptr));
    // Drawing finishes some time after the answer, so the test steps for up to two seconds. It
    // waits for a second drawing because the first may still show the look from before the hat.
    ASSERT_TRUE(testsupport::StepUntil(
        scene, [&] { return view->FinishedDrawings() >= 2; }, std::chrono::milliseconds(2000)));
    ASSERT_TRUE(view->_preview);
    // A slot the preview does not have counts as not shown.
    auto shown = [&](ItemType type) {
        auto* slot = view->_preview->SlotOf(type);
        return slot && slot->gameObject()->activeSelf();
    };
    EXPECT_TRUE(shown(ItemType::Hat));
    // The bag holds no eye, so a visible eye slot can only come from the default look.
    EXPECT_TRUE(shown(ItemType::Eye));
    // The hat hides the hair: the "NoneHair" piece leaves the slot off.
    EXPECT_FALSE(shown(ItemType::Hair));
    EXPECT_FALSE(shown(ItemType::Cloth));
    for (const auto& skin : view->_preview->_skinPartList)
        EXPECT_TRUE(skin.ImageRenderOfPart->gameObject()->activeSelf());
}

// A worn part's sprite spans its body region and is mostly clear: the wardrobe's box, the worn slot and the
// detail page show the part alone, as the shop does, not a speck in an empty frame.
TEST_F(WardrobeTest, TheBoxTheSlotAndTheDetailShowAPartCutToItsDrawnPixels) {
    testsupport::HatLoader loader;
    // The icon must use the hat's own texture and narrow only the rectangle, to 20 x 6 at 30, 60.
    // An assertion that fails in here leaves the lambda but not the test, and the label tells
    // which of the three places it was.
    auto cut = [&](engine::ui::Image* image, const char* where) {
        ASSERT_NE(image, nullptr) << where;
        const auto* icon = image->sprite().get();
        ASSERT_NE(icon, nullptr) << where;
        EXPECT_EQ(icon->texture(), loader.hat->texture()) << where;
        EXPECT_EQ(icon->rect().x, 30) << where;
        EXPECT_EQ(icon->rect().y, 60) << where;
        EXPECT_EQ(icon->rect().width, 20) << where;
        EXPECT_EQ(icon->rect().height, 6) << where;
    };
    const Entry hat{1, ::Category::HAT};
    auto* view = OpenWardrobe({hat});
    ASSERT_NE(view, nullptr);
    cut(BoxOf(*view, 1)->_itemIcon.Get(), "the box");
    AnswerEquip(EquipAnswer(hat, nullptr));
    cut(view->SlotOf(ItemType::Hat)->_imageItemIconEquipped.Get(), "the worn slot");
    CoolDown();
    BoxOf(*view, 1)->_equipButton->LongPress();
    Frames(4);
    auto* detail = Top<SubPageAvatarDetailItemView>();
    ASSERT_NE(detail, nullptr);
    cut(detail->_itemIconImage.Get(), "the detail page");
}

}  // namespace
