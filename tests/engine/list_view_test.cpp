// The virtualised list over a real scroll view: which rows exist as cells at each scroll position, where
// they sit, how cells are made, recycled and rebound, and where reloads and jumps leave the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A row cell that remembers what it was bound to and counts how many cells were ever made.
class Row : public Cloneable<Row, ListCellView> {
public:
    static inline int made = 0;
    // Times any row cell was switched on or off after it was made.
    static inline int enabled = 0, disabled = 0;
    int bound = -1;

protected:
    void Awake() override { ++made; }
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
};

class OtherRow : public Cloneable<OtherRow, ListCellView> {};

// The window side: rows of given heights, each cell taken from the list and bound to its row.
class Rows : public Component, public IListViewDataSource {
public:
    int count = 0;
    std::function<float(int)> height = [](int) { return 30.0f; };
    std::function<ListCellView*(ListView&, int)> take;
    bool onlyAppends = false;
    std::vector<int> measured;
    std::vector<int> boundRows;

    int GetNumberOfCells(ListView&) override { return count; }
    float GetCellViewSize(ListView&, int dataIndex) override {
        measured.push_back(dataIndex);
        return height(dataIndex);
    }
    bool EarlierCellsChanged(ListView&) override { return !onlyAppends; }
    ListCellView* GetCellView(ListView& list, int dataIndex, int) override {
        auto* row = dynamic_cast<Row*>(take(list, dataIndex));
        if (row) row->bound = dataIndex;
        boundRows.push_back(dataIndex);
        return row;
    }
};

struct ListViewTest : ::testing::Test {
    testsupport::UiScene ui{400, 300};
    Scene& scene = ui.scene;
    Template rowTemplate{"Row", [](GameObject& o) {
                             o.MakeRect();
                             o.AddComponent<Row>();
                         }};
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    ListView* list = nullptr;
    Rows* rows = nullptr;
    static constexpr float kViewHeight = 300;

    void SetUp() override {
        Row::made = 0;
        Row::enabled = Row::disabled = 0;
        // A list on the left of the screen, its background catching the pointer.
        Canvas* canvas = ui.AddCanvas("Canvas");
        Image* background = ui.AddImage(canvas->transform(), "List", {0, 0, 200, kViewHeight});
        GameObject* root = background->gameObject();
        auto* rect = background->rectTransform();
        scroll = root->AddComponent<ScrollRect>();
        auto* viewport = scene.CreateObject("Viewport", rect)->MakeRect();
        viewport->anchorMin = {0, 0};
        viewport->anchorMax = {1, 1};
        viewport->sizeDelta = {0, 0};
        content = scene.CreateObject("Content", viewport)->MakeRect();
        scroll->viewport = viewport;
        scroll->content = content;
        list = root->AddComponent<ListView>();
        rows = root->AddComponent<Rows>();
        rows->take = [this](ListView& l, int) { return l.GetCellView(rowTemplate, "row"); };
        list->SetDataSource(rows);
    }

    // Tops of the rows worked out here, to compare the list's choice of rows and places with.
    std::vector<float> Tops() const {
        std::vector<float> tops;
        float y = list->paddingTop;
        for (int i = 0; i < rows->count; ++i) {
            tops.push_back(y);
            y += rows->height(i) + list->spacing;
        }
        return tops;
    }

    // Every row overlapping the view is a cell bound to it, at its row's place, and nothing else exists.
    ::testing::AssertionResult ShowsExactlyTheRowsInView(const std::vector<float>& tops) const {
        const float top = list->scrollPosition(), bottom = top + scroll->viewport->rect().height;
        std::vector<int> expected;
        for (int i = 0; i < rows->count; ++i) {
            if (tops[i] + rows->height(i) > top && tops[i] < bottom) expected.push_back(i);
        }
        std::vector<int> shown;
        for (auto& cell : list->activeCellViews()) {
            auto* row = dynamic_cast<Row*>(cell.Get());
            if (!row || !row->gameObject()->activeInHierarchy() || row->bound != row->dataIndex())
                return ::testing::AssertionFailure()
                       << "cell of row " << cell->dataIndex() << " not bound to it";
            auto* rect = static_cast<RectTransform*>(row->transform());
            const float cellTop = rect->localPosition().y + rect->rect().yMax();
            if (cellTop != -tops[row->dataIndex()] || rect->rect().height != rows->height(row->dataIndex()))
                return ::testing::AssertionFailure() << "row " << row->dataIndex() << " drawn at " << cellTop;
            shown.push_back(row->dataIndex());
        }
        int live = 0;
        for (auto& child : content->gameObject()->children()) live += child->activeSelf() ? 1 : 0;
        if (shown != expected || live != static_cast<int>(expected.size()))
            return ::testing::AssertionFailure()
                   << "at " << top << " shows " << shown.size() << " rows from "
                   << (shown.empty() ? -1 : shown.front()) << ", " << live << " live, expected from "
                   << (expected.empty() ? -1 : expected.front());
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ListViewTest, TenThousandRowsMakeOnlyTheVisibleCellsAndReuseThemWhileScrolling) {
    rows->count = 10000;
    rows->height = [](int i) { return 20.0f + static_cast<float>(i % 3) * 10; };  // 20, 30, 40, ...
    list->spacing = 2;
    // Windows put every cell that comes into view back at its local origin; the list must still place it.
    int shownReports = 0;
    list->CellViewVisibilityChangedAsObservable()
        .Subscribe([&](ListCellView* cell) {
            cell->transform()->SetLocalPosition({0, 0, 0});
            shownReports += cell->active() ? 1 : 0;
        })
        .AddTo(list);
    list->ReloadData();
    const auto tops = Tops();

    ASSERT_TRUE(ShowsExactlyTheRowsInView(tops));
    const int firstScreen = static_cast<int>(list->activeCellViews().size());
    EXPECT_EQ(firstScreen, 10);  // row 9 starts at 288
    const float height = tops.back() + rows->height(9999);
    EXPECT_EQ(content->rect().height, height);
    EXPECT_EQ(list->scrollSize(), height - kViewHeight);

    // Down the whole list in steps that never line up with the rows, then part of the way back.
    for (float p = 0; p < list->scrollSize() + 37; p += 37) {
        list->SetScrollPosition(p);
        ASSERT_TRUE(ShowsExactlyTheRowsInView(tops)) << "scrolled to " << p;
    }
    EXPECT_EQ(list->scrollPosition(), list->scrollSize());  // the last step stopped at the end
    EXPECT_EQ(list->activeCellViews().back()->dataIndex(), 9999);
    for (float p = list->scrollSize(); p > list->scrollSize() - 5000; p -= 173) {
        list->SetScrollPosition(p);
        ASSERT_TRUE(ShowsExactlyTheRowsInView(tops)) << "scrolled back to " << p;
    }
    // A screen and the row entering at each edge is all that was ever made; every row was shown once
    // on the way down.
    EXPECT_LE(Row::made, firstScreen + 2);
    EXPECT_GT(shownReports, 10000);
}

TEST_F(ListViewTest, ViewResizedOrContentMovedFromOutsideIsFollowedWithinTheFrame) {
    rows->count = 100;
    auto* rect = static_cast<RectTransform*>(list->transform());
    rect->sizeDelta = {200, 60};  // a collapsed chat log
    list->ReloadData();
    ASSERT_EQ(list->activeCellViews().size(), 2u);
    std::vector<float> scrolled;
    list->ScrolledAsObservable().Subscribe([&](float p) { scrolled.push_back(p); }).AddTo(list);

    // Expanded at the top of the list: nothing scrolls, but the view now has room for ten rows.
    rect->sizeDelta = {200, kViewHeight};
    ui.Frame();
    EXPECT_TRUE(ShowsExactlyTheRowsInView(Tops()));
    EXPECT_EQ(list->activeCellViews().size(), 10u);
    EXPECT_TRUE(scrolled.empty());

    content->anchoredPosition = {0, 455};  // where a drag or inertia left it
    ui.Frame();
    EXPECT_TRUE(ShowsExactlyTheRowsInView(Tops()));
    EXPECT_EQ(list->activeCellViews().front()->dataIndex(), 15);
    EXPECT_EQ(scrolled, std::vector<float>{455});
    ui.Frame();
    EXPECT_EQ(scrolled.size(), 1u);  // no move, no report
}

TEST_F(ListViewTest, DraggedByTheFingerItScrollsCoastsAndSettles) {
    rows->count = 100;
    list->ReloadData();
    float reported = 0;
    list->ScrolledAsObservable().Subscribe([&](float p) { reported = p; }).AddTo(list);
    EXPECT_FALSE(list->isScrolling());

    // The finger goes up: the rows move up with it, the view goes down the list.
    ui.input.Press({100, 100});
    ui.Frame();
    for (float y = 120; y <= 240; y += 20) {
        ui.input.MoveTo({100, y});
        ui.Frame();
        ASSERT_TRUE(list->isScrolling());
        ASSERT_TRUE(ShowsExactlyTheRowsInView(Tops())) << "finger at " << y;
    }
    const float dragged = list->scrollPosition();
    EXPECT_GT(dragged, 90);
    EXPECT_EQ(reported, dragged);

    // Let go while moving: it coasts on, still counting as scrolling, then comes to rest.
    ui.input.Release();
    ui.Frame();
    ui.Frame();
    EXPECT_TRUE(list->isScrolling());
    EXPECT_GT(list->scrollPosition(), dragged);
    ui.Frames(300);
    EXPECT_FALSE(list->isScrolling());
    EXPECT_TRUE(ShowsExactlyTheRowsInView(Tops()));
    EXPECT_EQ(reported, list->scrollPosition());
}

TEST_F(ListViewTest, ReloadLandsAtTheTopAtAFractionOrWhereItWas) {
    rows->count = 1000;
    rows->height = [](int) { return 40.0f; };
    list->ReloadData(0.5f);
    EXPECT_EQ(list->scrollPosition(), (40000 - kViewHeight) / 2);
    EXPECT_FLOAT_EQ(list->normalizedScrollPosition(), 0.5f);
    ASSERT_TRUE(ShowsExactlyTheRowsInView(Tops()));
    const int made = Row::made;

    struct Case {
        const char* what;
        int count;
        std::function<void()> reload;
        float expected;
    } cases[] = {
        // A friend list grown by pushes keeps the reader at the same fraction.
        {"fraction kept", 2000, [&] { list->ReloadData(list->normalizedScrollPosition()); },
         (80000 - kViewHeight) / 2},
        {"position kept", 2000, [&] { list->ReloadDataKeepingPosition(); }, (80000 - kViewHeight) / 2},
        {"kept but shrunk below it", 100, [&] { list->ReloadDataKeepingPosition(); }, 4000 - kViewHeight},
        {"fraction above one", 100, [&] { list->ReloadData(3); }, 4000 - kViewHeight},
        {"top", 1000, [&] { list->ReloadData(); }, 0},
        {"shorter than the view", 5, [&] { list->ReloadData(0.7f); }, 0},
    };
    for (const Case& c : cases) {
        rows->count = c.count;
        c.reload();
        EXPECT_EQ(list->scrollPosition(), c.expected) << c.what;
        EXPECT_TRUE(ShowsExactlyTheRowsInView(Tops())) << c.what;
    }
    // Reloads rebind the cells they had rather than making new ones.
    EXPECT_EQ(Row::made, made);

    list->ClearAll();
    EXPECT_TRUE(list->activeCellViews().empty());
    EXPECT_EQ(content->rect().height, 0);
    EXPECT_EQ(list->scrollPosition(), 0);
}

TEST_F(ListViewTest, JumpPutsTheRowsPointAtTheViewsPoint) {
    rows->count = 200;
    rows->height = [](int i) { return i == 150 ? 100.0f : 50.0f; };
    list->ReloadData();
    const auto tops = Tops();
    const float end = list->scrollSize();
    struct Case {
        int index;
        float scrollerOffset, cellOffset;
        float expected;
    } cases[] = {
        {150, 0, 0, tops[150]},                               // its top at the view's top
        {150, 1, 1, tops[150] + 100 - kViewHeight},           // its end on the view's end (chat: newest line)
        {150, 0.5f, 0.5f, tops[150] + 50 - kViewHeight / 2},  // centred
        {199, 1, 1, end},                                     // the last row's end is the list's end
        {199, 0, 0, end},                                     // past the range: held at the end
        {0, 1, 1, 0},                                         // before it: held at the top
        {5000, 0, 0, end},                                    // an index past the rows counts as the last
    };
    for (const Case& c : cases) {
        list->JumpToDataIndex(c.index, c.scrollerOffset, c.cellOffset);
        EXPECT_EQ(list->scrollPosition(), c.expected) << "row " << c.index;
        EXPECT_TRUE(ShowsExactlyTheRowsInView(tops)) << "row " << c.index;
    }
    // A reload that jumps, from the far end of the list, lands in the same place and binds only the rows it
    // ends up showing, never those of the place it left or of the top.
    for (const Case& c : cases) {
        list->SetScrollPosition(c.expected > end / 2 ? 0 : end);
        rows->boundRows.clear();
        list->ReloadDataAndJumpToDataIndex(c.index, c.scrollerOffset, c.cellOffset);
        EXPECT_EQ(list->scrollPosition(), c.expected) << "row " << c.index;
        EXPECT_TRUE(ShowsExactlyTheRowsInView(tops)) << "row " << c.index;
        std::vector<int> shown;
        for (auto& cell : list->activeCellViews()) shown.push_back(cell->dataIndex());
        EXPECT_EQ(rows->boundRows, shown) << "row " << c.index;
    }
}

TEST_F(ListViewTest, CellsAreRecycledOnlyForTheirOwnIdentifier) {
    // A window keeps an inactive template object per kind of row: even rows and odd rows differ here.
    GameObject* evenTemplate = scene.CreateObject("EvenTemplate");
    evenTemplate->MakeRect();
    evenTemplate->AddComponent<Row>()->cellIdentifier = "even";
    evenTemplate->SetActive(false);
    GameObject* wrongTemplate = scene.CreateObject("WrongTemplate");
    wrongTemplate->AddComponent<OtherRow>()->cellIdentifier = "other";
    wrongTemplate->SetActive(false);
    rows->count = 500;
    rows->take = [&](ListView& l, int i) -> ListCellView* {
        if (i == 7) return l.GetCellView(*wrongTemplate->GetComponent<OtherRow>());  // not a Row: no cell
        if (i % 2 == 0) return l.GetCellView(*evenTemplate->GetComponent<Row>());
        return l.GetCellView(rowTemplate, "odd");
    };
    list->ReloadData();

    for (float p = 0; p < 3000; p += 41) {
        list->SetScrollPosition(p);
        for (auto& cell : list->activeCellViews()) {
            ASSERT_EQ(cell->cellIdentifier, cell->dataIndex() % 2 == 0 ? "even" : "odd") << cell->dataIndex();
            ASSERT_NE(cell->dataIndex(), 7);
        }
        // The cell taken for row 7 and not returned went back for reuse instead of lingering in view.
        int live = 0;
        for (auto& child : content->gameObject()->children()) live += child->activeSelf() ? 1 : 0;
        ASSERT_EQ(live, static_cast<int>(list->activeCellViews().size())) << "at " << p;
    }
    EXPECT_FALSE(evenTemplate->activeSelf());  // the template itself is never shown
    EXPECT_LE(Row::made, 14);
}

}  // namespace

// A log that only grows is measured once per row, however many reloads follow, and its rows already in view
// keep their cells as they were bound; anything that could have moved the rows already measured (a source
// that says so, a shorter list, new spacing or padding) measures them all and binds every row in view
// again.
TEST_F(ListViewTest, ARowAppendedToAGrowingListIsTheOnlyOneMeasured) {
    list->spacing = 4;
    list->paddingTop = 6;
    rows->height = [](int i) { return 20.0f + static_cast<float>(i % 3) * 10; };
    rows->onlyAppends = true;
    rows->count = 1000;
    list->ReloadData();
    ASSERT_EQ(rows->measured.size(), 1000u);

    struct Case {
        const char* what;
        std::function<void()> change;
        size_t measuredAgain;
        bool rebindsAll;
    };
    const std::vector<Case> cases = {
        {"one row appended", [&] { rows->count += 1; }, 1, false},
        {"three rows appended", [&] { rows->count += 3; }, 3, false},
        {"nothing new", [] {}, 0, false},
        {"the source says earlier rows changed", [&] { rows->onlyAppends = false; }, 1004, true},
        {"a shorter list", [&] { rows->count -= 2; }, 1002, true},
        {"new spacing", [&] { list->spacing = 2; }, 1002, true},
        {"new padding", [&] { list->paddingTop = 0; }, 1002, true},
    };
    for (const auto& c : cases) {
        rows->onlyAppends = true;
        std::vector<int> before;
        for (auto& cell : list->activeCellViews()) before.push_back(cell->dataIndex());
        c.change();
        rows->measured.clear();
        rows->boundRows.clear();
        list->ReloadData(1);
        EXPECT_EQ(rows->measured.size(), c.measuredAgain) << c.what;
        std::vector<int> expected;
        for (auto& cell : list->activeCellViews()) {
            const int row = cell->dataIndex();
            if (c.rebindsAll || std::find(before.begin(), before.end(), row) == before.end())
                expected.push_back(row);
            EXPECT_EQ(static_cast<Row*>(cell.Get())->bound, row) << c.what;
        }
        EXPECT_EQ(rows->boundRows, expected) << c.what;
        EXPECT_EQ(list->GetScrollPositionForDataIndex(rows->count - 1), Tops().back()) << c.what;
        EXPECT_TRUE(ShowsExactlyTheRowsInView(Tops())) << c.what;
    }
    // After a clear the next reload starts from nothing.
    list->ClearAll();
    rows->measured.clear();
    list->ReloadData();
    EXPECT_EQ(rows->measured.size(), static_cast<size_t>(rows->count));
}

// A list that may rebind leaving cells awake hands the cell of the row that scrolls out to the row that
// comes in without switching it off and on; the cells it does not take again are off by the update's end,
// whether it scrolls, reloads every row, clears or is hidden. Otherwise each row that leaves puts its cell
// to sleep and each that comes wakes one.
TEST_F(ListViewTest, ACellLeavingTheViewIsReboundAwakeOnlyWhenTheListAllowsIt) {
    rows->count = 1000;
    rows->height = [](int i) { return i % 4 == 0 ? 45.0f : 30.0f; };
    int entered = 0, left = 0;
    list->CellViewVisibilityChangedAsObservable()
        .Subscribe([&](ListCellView* cell) { ++(cell->active() ? entered : left); })
        .AddTo(list);
    for (const bool awake : {false, true}) {
        SCOPED_TRACE(awake ? "rebound awake" : "switched off and on");
        list->rebindLeavingCellsAwake = awake;
        list->ClearAll();
        list->ReloadData();
        const auto tops = Tops();
        ASSERT_TRUE(ShowsExactlyTheRowsInView(tops));
        entered = left = 0;
        Row::enabled = Row::disabled = 0;
        // A row at a time, as a log that takes a line a frame scrolls.
        for (int row = 1; row < 200; ++row) {
            list->SetScrollPosition(tops[static_cast<size_t>(row)]);
            ASSERT_TRUE(ShowsExactlyTheRowsInView(tops)) << "at row " << row;
        }
        EXPECT_GE(entered, 199);
        EXPECT_GE(left, 199);
        if (awake) {
            // Only where the view holds one row more or fewer than before.
            EXPECT_LT(Row::enabled, entered / 2);
            EXPECT_LT(Row::disabled, left / 2);
        } else {
            EXPECT_EQ(Row::enabled, entered);
            EXPECT_EQ(Row::disabled, left);
        }

        // Every row bound again where it is: the same cells, none switched off.
        Row::enabled = Row::disabled = 0;
        const int made = Row::made;
        list->ReloadDataKeepingPosition();
        ASSERT_TRUE(ShowsExactlyTheRowsInView(tops));
        EXPECT_EQ(Row::made, made);
        if (awake) {
            EXPECT_EQ(Row::disabled, 0);
            EXPECT_EQ(Row::enabled, 0);
        }

        // Hidden, the list binds nothing, and what it cleared is off all the same.
        list->bindOnlyWhileShown = true;
        list->SetEnabled(false);
        list->ClearAll();
        int live = 0;
        for (auto& child : content->gameObject()->children()) live += child->activeSelf() ? 1 : 0;
        EXPECT_EQ(live, 0);
        list->SetEnabled(true);
        list->bindOnlyWhileShown = false;
    }
}
