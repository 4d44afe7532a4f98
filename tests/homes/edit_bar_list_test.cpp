// The edit bars as the editor's view builds them: each a virtualised list of rows of four, so a bag of
// any size is reached by scrolling the bar, and a reload keeps where the player had scrolled to. Scrolled
// and tapped through the pointer, as a player does.

#include <set>

#include "engine/ui/ListView.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransformUtility.h"
#include "homes/HomeEditorView.h"
#include "tests/homes/HomeEditorFixture.h"
#include "world/HeaderTopGroupAView.h"

namespace hometest {
namespace {

class EditBarListTest : public HomeEditorTest {
protected:
    void BeforeBind() override {
        // The landscape screen the game is laid out for.
        engine::Screen::SetSize(1136, 640);
        HomeEditorView::Build(*editor, *scene.CreateObject("HomeUi"));
    }
    void SetUp() override {
        HomeEditorTest::SetUp();
        // Past the basic tutorial, whose edit mode shows its one-slot bar instead.
        if (!world->HeaderTopGroupAView)
            world->HeaderTopGroupAView = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
        world->HeaderTopGroupAView->SetCurrentTutorialLog(true, true, true);
        editor->SubjectForClickFurniture
            .Subscribe([this](const Tile& t) {
                handed.insert(t);
                ++streamed;
            })
            .AddTo(editor);
        editor->SubjectForClickFurnitureFish
            .Subscribe([this](const Tile& t) {
                handed.insert(t);
                ++streamed;
            })
            .AddTo(editor);
    }
    static engine::Rect ScreenRect(const engine::Component& widget) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(widget.transform());
        return engine::ui::RectTransformUtility::ScreenRect(*rect, nullptr);
    }
    void Tap(engine::Vector2 at) {
        input.Press(at);
        Step(1);
        input.ReleaseAt(at);
        Step(2);
    }
    // Taps every slot wholly in view, then drags the bar a little further, until it scrolls no further.
    void TapEverySlotScrollingDown(engine::ui::ListView& list) {
        const engine::Rect view = ScreenRect(list);
        for (int turn = 0; turn < 100; ++turn) {
            // A tap may reload the list: go through the rows in view as they were.
            const std::vector<engine::Ref<engine::ui::ListCellView>> cells = list.activeCellViews();
            for (const auto& cell : cells) {
                if (!cell) continue;
                for (const auto& slot : Slots(*cell)) {
                    const engine::Rect r = ScreenRect(*slot);
                    if (r.y < view.y || r.y + r.height > view.y + view.height) continue;
                    Tap({r.x + r.width / 2, r.y + r.height / 2});
                }
            }
            // A short drag upwards, started wherever the bar is pressed (on a slot or between two), held
            // still a moment before the finger lifts: the bar scrolls by less than a row, so no row goes by
            // unseen, and nothing is tapped.
            const float before = list.scrollPosition();
            const int tapped = streamed;
            const engine::Vector2 from{view.x + view.width * 0.2f, view.y + view.height * 0.3f};
            input.Press(from);
            Step(1);
            for (int i = 1; i <= 4; ++i) {
                input.MoveTo({from.x, from.y + 10.0f * static_cast<float>(i)});
                Step(1);
            }
            Step(20);
            input.Release();
            Step(30);
            EXPECT_EQ(streamed, tapped) << "a drag is no tap";
            if (list.scrollPosition() <= before) return;
        }
        ADD_FAILURE() << "the bar never stopped scrolling";
    }
    std::vector<HouseSlotBase*> Slots(engine::ui::ListCellView& cell) const {
        std::vector<HouseSlotBase*> slots;
        if (auto* row = cell.gameObject()->GetComponent<HouseFurnitureButtonOnShortcutBarRowView>())
            for (const auto& slot : row->slots) slots.push_back(slot.Get());
        if (auto* row = cell.gameObject()->GetComponent<HouseFurnitureButtonOnShortcutFishBarRowView>())
            for (const auto& slot : row->slots) slots.push_back(slot.Get());
        return slots;
    }
    std::vector<Tile> Bag(bool fish) {
        std::vector<Tile> bag;
        for (uint64_t id = 1; id <= 17; ++id) {
            bag.push_back(BagEntry(id, {.id = id, .fish = fish}));
            bag.back()->SetItemCount(2);
        }
        return bag;
    }

    engine::ui::ScriptedInput input;
    std::set<Tile> handed;
    int streamed = 0;
};

TEST_F(EditBarListTest, SeventeenEntriesAreEachReachedByScrollingTheBar) {
    // A fish house with room for every fish, so no tap is refused.
    world->HomeSettingResponse.emplace(1, "Tank", Domain::Home::HomeCategoryEnum::PERSONALSPACE, 20, 16.0f,
                                       3.0f, -4.0f, 5.0f, nullptr, false, engine::Vector2Int{},
                                       engine::Color{}, false, false, Networks::Factory::EnumHouseType::Fish);
    struct Case {
        const char* name;
        bool fish;
    };
    for (const Case& c : {Case{"furniture bar", false}, Case{"fish bar", true}}) {
        SCOPED_TRACE(c.name);
        handed.clear();
        editor->TileBaseAllResources = Bag(c.fish);
        engine::ui::ListView* list = nullptr;
        if (c.fish) {
            editor->ShowFishEditMode();
            editor->homeFishShortcutBarBottomMenu->StartRoutine(
                editor->homeFishShortcutBarBottomMenu->LoadAllFishItems());
            list = editor->homeFishShortcutBarBottomMenu->list.Get();
        } else {
            editor->ShowEditUi();
            editor->homeShortcutBarBottomMenu->StartRoutine(
                editor->homeShortcutBarBottomMenu->LoadAllItems());
            list = editor->homeShortcutBarBottomMenu->list.Get();
        }
        Step(3);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->gameObject()->activeInHierarchy());
        EXPECT_EQ(list->numberOfCells(), 5) << "17 entries: five rows of four";
        TapEverySlotScrollingDown(*list);
        std::set<Tile> expected;
        for (const auto& entry : editor->TileBaseAllResources) expected.insert(entry);
        // Each tap selects its entry; the last slots of row five are empty and hand nothing on.
        handed.erase(nullptr);
        EXPECT_EQ(handed, expected);
        editor->Drop();
        editor->ExitEditMode();
        Step(2);
    }
}

TEST_F(EditBarListTest, AReloadKeepsTheScrollPosition) {
    editor->TileBaseAllResources = Bag(false);
    editor->ShowEditUi();
    auto& menu = *editor->homeShortcutBarBottomMenu;
    menu.StartRoutine(menu.LoadAllItems());
    Step(3);
    auto& list = *menu.list;
    list.SetScrollPosition(60);
    Step(1);
    ASSERT_FLOAT_EQ(list.scrollPosition(), 60);
    // A trash-all takes one entry away and reloads the bar.
    editor->ListenerTrashingAllItem({3, 10});
    Step(3);
    EXPECT_EQ(editor->TileBaseAllResources.size(), 16u);
    EXPECT_EQ(list.numberOfCells(), 4);
    EXPECT_FLOAT_EQ(list.scrollPosition(), 60);
    EXPECT_FLOAT_EQ(menu.currentPositionForBag, 60);
}

}  // namespace
}  // namespace hometest
