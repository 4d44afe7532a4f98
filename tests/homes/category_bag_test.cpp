// The categorised bag as the editor's view builds it: the Bag and Exit bag buttons, the main tabs with
// the category each remembers, the category toggles with the scroll position each category keeps, and a
// trash-all reloading the shown category where it was.

#include "engine/ui/ListView.h"
#include "homes/HomeEditorView.h"
#include "tests/homes/HomeEditorFixture.h"

namespace hometest {
namespace {

class CategoryBagTest : public HomeEditorTest {
protected:
    void SetUp() override {
        HomeEditorTest::SetUp();
        uint64_t id = 1;
        for (int i = 0; i < 40; ++i, ++id) editor->TileBaseAllResources.push_back(BagEntry(id, {.id = id}));
        for (int i = 0; i < 40; ++i, ++id)
            editor->TileBaseAllResources.push_back(
                BagEntry(id, {.id = id, .type = FurnitureItemType::TABLE}));
        for (int i = 0; i < 3; ++i, ++id)
            editor->TileBaseAllResources.push_back(BagEntry(id, {.id = id, .type = FurnitureItemType::TREE}));
        HomeEditorView::Build(*editor, *scene.CreateObject("HomeUi"));
        editor->BindBagControls();
        Step(1);
        list = editor->houseCategoryList.Get();
        ASSERT_NE(list, nullptr);
    }
    // The bag id shown in the first slot of the topmost row in view, and that row's name.
    std::pair<uint64_t, std::string> TopRow() const {
        const engine::ui::ListCellView* top = nullptr;
        for (const auto& cell : list->activeCellViews())
            if (cell && (!top || cell->dataIndex() < top->dataIndex())) top = cell.Get();
        if (!top) return {0, ""};
        auto* row = top->gameObject()->GetComponent<HomeFurnitureItemRowView>();
        const auto& entry = row && !row->slots.empty() && row->slots[0] ? row->slots[0]->Entry() : nullptr;
        return {entry ? entry->AvatarBag()->UniqueId : 0, top->gameObject()->Name()};
    }
    engine::ui::Toggle& CategoryToggle(size_t tab, FurnitureItemType type) {
        for (const auto& toggle : editor->mainTabs[tab].toggles)
            if (toggle->gameObject()->GetComponent<HouseCategoryView>()->HouseCategory == type)
                return *toggle;
        ADD_FAILURE() << "no toggle";
        return *editor->mainTabs[tab].toggles[0];
    }
    HouseCategoryView& Marker(size_t tab, FurnitureItemType type) {
        return *CategoryToggle(tab, type).gameObject()->GetComponent<HouseCategoryView>();
    }

    engine::ui::ListView* list = nullptr;
};

TEST_F(CategoryBagTest, EachCategoryKeepsItsScrollAndEachTabItsCategory) {
    editor->bagButton->Click();
    Step(2);
    EXPECT_TRUE(editor->categoryMenu->activeSelf());
    EXPECT_FALSE(editor->isPlaceMode);
    EXPECT_EQ(editor->currentFurnitureItemType, FurnitureItemType::SEATING);
    EXPECT_EQ(list->numberOfCells(), 10);
    EXPECT_EQ(TopRow(), (std::pair<uint64_t, std::string>{1, "Cell 0 to 3"}));

    list->SetScrollPosition(120);
    Step(1);
    CategoryToggle(0, FurnitureItemType::TABLE).SetIsOn(true);
    Step(2);
    EXPECT_EQ(editor->currentFurnitureItemType, FurnitureItemType::TABLE);
    EXPECT_FLOAT_EQ(Marker(0, FurnitureItemType::SEATING).CurrentPosition, 120);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(TopRow().first, 41u);

    // Back to the seats: where the player had scrolled to.
    CategoryToggle(0, FurnitureItemType::SEATING).SetIsOn(true);
    Step(2);
    EXPECT_EQ(editor->currentFurnitureItemType, FurnitureItemType::SEATING);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 120);

    // Another main tab shows its own check mark, collection and category (its first, never shown yet).
    editor->mainTabs[1].button->Click();
    Step(2);
    EXPECT_TRUE(editor->mainTabs[1].checkMark->activeSelf());
    EXPECT_FALSE(editor->mainTabs[0].checkMark->activeSelf());
    EXPECT_TRUE(editor->mainTabs[1].collection->activeSelf());
    EXPECT_FALSE(editor->mainTabs[0].collection->activeSelf());
    EXPECT_EQ(editor->currentFurnitureMainCategory, 1);
    EXPECT_EQ(editor->currentFurnitureItemType, FurnitureItemType::TREE);
    EXPECT_EQ(editor->listTileBaseByCategory.size(), 3u);
    EXPECT_EQ(list->numberOfCells(), 7);

    // The first tab comes back on the category last shown under it.
    editor->mainTabs[0].button->Click();
    Step(2);
    EXPECT_EQ(editor->currentFurnitureItemType, FurnitureItemType::SEATING);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 120);

    editor->exitBagButton->Click();
    Step(1);
    EXPECT_FALSE(editor->categoryMenu->activeSelf());
    EXPECT_TRUE(editor->isPlaceMode);
}

TEST_F(CategoryBagTest, ATrashAllReloadsTheShownCategoryWhereItWas) {
    editor->bagButton->Click();
    Step(2);
    list->SetScrollPosition(120);
    Step(1);
    editor->ListenerTrashingAllItem({5, 777});
    Step(3);
    EXPECT_EQ(world->GoldValue.Value(), 777);
    EXPECT_EQ(editor->listTileBaseByCategory.size(), 39u);
    for (const auto& entry : editor->TileBaseAllResources) EXPECT_NE(entry->AvatarBag()->UniqueId, 5u);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 120);

    // An id the bag does not hold changes nothing.
    editor->ListenerTrashingAllItem({999, 778});
    Step(2);
    EXPECT_EQ(editor->listTileBaseByCategory.size(), 39u);
}

}  // namespace
}  // namespace hometest
