// Edit mode during the basic tutorial: the bar shows the bag's first entry alone, and taking it offers the
// tutorial's Place and Remove.

#include "homes/HomeEditorView.h"
#include "tests/homes/HomeEditorFixture.h"
#include "tutorial/TutorialController.h"

namespace hometest {
namespace {

TEST_F(HomeEditorTest, TutorialEditModeShowsTheFirstEntryAloneAndItsPlaceButton) {
    ASSERT_TRUE(TutorialController::DoingTutorial());
    editor->TileBaseAllResources = {BagEntry(7, {.id = 7, .type = FurnitureItemType::POSTER}),
                                    BagEntry(8, {.id = 8})};
    HomeEditorView::Build(*editor, *scene.CreateObject("HomeUi"));
    editor->BindBagControls();
    editor->ShowEditUi();
    Step(2);
    ASSERT_TRUE(editor->tutorialOverlayBar && editor->tutorialShortcutBarBottomMenu);
    EXPECT_TRUE(editor->tutorialOverlayBar->activeInHierarchy());
    EXPECT_FALSE(editor->furnitureBar->activeInHierarchy());
    EXPECT_FALSE(editor->editButtonGroup->activeInHierarchy());

    std::vector<HouseFurnitureButtonOnShortcutBarView*> slots;
    for (const auto& row : editor->tutorialShortcutBarBottomMenu->rows)
        for (const auto& slot : row->slots) slots.push_back(slot.Get());
    ASSERT_EQ(slots.size(), 1u);
    ASSERT_TRUE(slots[0]->Entry());
    EXPECT_EQ(slots[0]->Entry()->AvatarBag()->UniqueId, 7u);

    EXPECT_FALSE(editor->tutorialPlaceButton->gameObject()->activeSelf());
    slots[0]->OnPointerDown();
    slots[0]->OnPointerUp();
    Step(2);
    ASSERT_TRUE(editor->currentTileBase.Value());
    EXPECT_EQ(editor->currentTileBase.Value()->AvatarBag()->UniqueId, 7u);
    EXPECT_TRUE(editor->tutorialPlaceButton->gameObject()->activeSelf());
    EXPECT_TRUE(editor->tutorialRemoveButton->gameObject()->activeSelf());
    EXPECT_FALSE(editor->placeButton->gameObject()->activeSelf());

    // A long hold is no long press: the detail page, whose trash could take the painting, stays shut.
    EXPECT_TRUE(slots[0]->blockLongPress);
    slots[0]->OnPointerDown();
    Run(1.0f);
    EXPECT_FALSE(slots[0]->held);
    slots[0]->OnPointerUp();
    Step(2);
    EXPECT_TRUE(slots[0]->blockLongPress) << "still blocked after the bar reloads";
}

}  // namespace
}  // namespace hometest
