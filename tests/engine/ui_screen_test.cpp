// A small screen built the way windows build theirs (a column layout holding a labelled button, a status
// text in kana and a scrolled list), drawn off-screen through the drawing path: each widget's pixels lie
// where the layout placed its rectangle, and nowhere else.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/support/PixelScene.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The canvas, the camera and the off-screen renderer all take this size, so one UI unit is one
// pixel and layout numbers can be compared with pixel positions directly.
constexpr int kWidth = 240, kHeight = 200;
const Color kPanel{0.2f, 0.2f, 0.2f}, kRed{1, 0, 0}, kGreen{0, 1, 0};

class Row : public Cloneable<Row, ListCellView> {};

// Fifty rows of 20 units make 1000 units of content, far more than the list can show. Colours
// alternate by index, so a band of pixels tells whether an even (red) or odd (green) row was drawn
// there.
class RowSource : public Component, public IListViewDataSource {
public:
    Template rowTemplate{"Row", [](GameObject& o) {
                             o.AddComponent<Image>();
                             o.AddComponent<Row>();
                         }};
    int GetNumberOfCells(ListView&) override { return 50; }
    float GetCellViewSize(ListView&, int) override { return 20; }
    ListCellView* GetCellView(ListView& list, int dataIndex, int) override {
        ListCellView* cell = list.GetCellView(rowTemplate, "row");
        // Set on every request rather than in the template, so the colour follows dataIndex
        // whichever cell object the list hands back.
        cell->GetComponent<Image>()->SetColor(dataIndex % 2 == 0 ? kRed : kGreen);
        return cell;
    }
};

// Screen pixels of a rectangle, y from the top of the screen.
struct Box {
    int left, top, right, bottom;  // right and bottom exclusive
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const Box&) const = default;
};

// World y grows upwards and Box counts from the top, so corner 2 (top right) gives the top edge
// and corner 0 (bottom left) the bottom one. A rectangle from y 160 to 190 becomes top 200 - 190 =
// 10 and bottom 200 - 160 = 40. Holds only for unrotated rectangles.
Box ScreenBox(const RectTransform& rect) {
    auto corners = rect.GetWorldCorners();
    return {
        static_cast<int>(std::lround(corners[0].x)), kHeight - static_cast<int>(std::lround(corners[2].y)),
        static_cast<int>(std::lround(corners[2].x)), kHeight - static_cast<int>(std::lround(corners[0].y))};
}

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.left << ", " << b.top << " .. " << b.right << ", " << b.bottom << ")";
}

struct ScreenRenderTest : ::testing::Test {
    testsupport::UiScene ui{kWidth, kHeight};
    Button* button = nullptr;
    Text* label = nullptr;
    Text* status = nullptr;
    ListView* list = nullptr;

    // The 1 by 1 rectangles given to the column's children are placeholders: the column sets their
    // position and size when the layout runs.
    void SetUp() override {
        testsupport::AddPixelCamera(ui.scene, kWidth, kHeight);
        Canvas* canvas = ui.AddCanvas("Canvas");
        Image* panel = ui.AddImage(canvas->transform(), "Panel", {0, 0, kWidth, kHeight}, kPanel);
        auto* column = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->padding = {10, 10, 10, 10};
        column->spacing = 10;
        column->childControlWidth = column->childControlHeight = true;
        // Keeps spare height from being shared out among the children, which would stretch the
        // button and the list past their preferred 30 and 70.
        column->childForceExpandHeight = false;

        Image* face = ui.AddImage(panel->transform(), "Start", {0, 0, 1, 1}, {0, 0, 1});
        button = face->gameObject()->AddComponent<Button>();
        face->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(30);
        label = Stretched(face->transform(), "Label")->AddComponent<Text>();
        label->SetText("Start");
        label->SetFontSize(16);
        label->SetAlignment(TextAnchor::MiddleCenter);

        // Has no LayoutElement, so the row's height comes from the text's own measurement; the
        // test reads the same value through preferredHeight().
        status = ui.AddRect(panel->transform(), "Status", {0, 0, 1, 1})->AddComponent<Text>();
        status->SetText("ローディング");
        status->SetFontSize(20);
        status->SetColor({1, 1, 0});

        // This grey differs from both row colours and from the panel, so a gap between rows or an
        // unfilled edge would show up as a wrong pixel.
        Image* back = ui.AddImage(panel->transform(), "List", {0, 0, 1, 1}, {0.4f, 0.4f, 0.4f});
        // Three and a half rows of 20, so the list cannot show whole rows only.
        back->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(70);
        auto* scroll = back->gameObject()->AddComponent<ScrollRect>();
        GameObject* viewport = Stretched(back->transform(), "Viewport");
        viewport->AddComponent<RectMask2D>();
        // The cast relies on Stretched having already called MakeRect on this object.
        scroll->viewport = static_cast<RectTransform*>(viewport->transform());
        scroll->content = ui.AddRect(viewport->transform(), "Content", {0, 0, 1, 1})->MakeRect();
        list = back->gameObject()->AddComponent<ListView>();
        list->SetDataSource(back->gameObject()->AddComponent<RowSource>());
        // Reloaded and scrolled before any layout, as a window does while it builds.
        list->ReloadData();
        // Off a row boundary on purpose: the view covers units 25 to 95 of the content, which cuts
        // row 1 (20 to 40) at the top and row 4 (80 to 100) at the bottom.
        list->SetScrollPosition(25);
    }

    // Anchors on the parent's opposite corners with a zero sizeDelta make the child exactly as
    // large as its parent, and keep it so when the column later resizes that parent.
    GameObject* Stretched(Transform* parent, const char* name) {
        GameObject* o = ui.scene.CreateObject(name, parent);
        RectTransform* rect = o->MakeRect();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        rect->anchoredPosition = {0, 0};
        return o;
    }

    // Runs a frame before rendering so that the layout is settled; rectangles should be read only
    // after this call. If QM_RENDER_DUMP names a directory, the picture is also written there,
    // each call replacing the last.
    std::shared_ptr<Texture2D> Draw() {
        ui.Frame();
        sdl::OffscreenRenderer offscreen(kWidth, kHeight);
        offscreen.Render(ui.scene);
        auto frame = offscreen.Capture();
        if (const char* dir = std::getenv("QM_RENDER_DUMP"))
            sdl::WritePngFile(*frame, std::string(dir) + "/screen.png");
        return frame;
    }
};

// PixelAt counts rows from the bottom, so row 0 from the top is row 199 there.
Color32 At(const Texture2D& frame, int x, int yFromTop) {
    return testsupport::PixelAt(frame, x, kHeight - 1 - yFromTop);
}

::testing::AssertionResult Near(Color expected, Color32 actual) {
    // One step of 255 is allowed per channel for rounding: 0.2 is 51, so 50 to 52 pass. Alpha is
    // not compared.
    auto off = [](float e, int a) { return std::abs(static_cast<int>(std::lround(e * 255)) - a) > 1; };
    if (off(expected.r, actual.r) || off(expected.g, actual.g) || off(expected.b, actual.b))
        return ::testing::AssertionFailure() << "drew " << actual;
    return ::testing::AssertionSuccess();
}

// Every pixel that passes `test` lies inside `box`; returns how many there are.
int CountInside(const Texture2D& frame, const Box& box, const std::function<bool(Color32)>& test,
                int* outside) {
    int inside = 0;
    *outside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!test(At(frame, x, y))) continue;
            // Both branches are int lvalues, so the increment lands on whichever counter is
            // chosen.
            ++(box.Contains(x, y) ? inside : *outside);
        }
    }
    return inside;
}

TEST_F(ScreenRenderTest, ButtonKanaTextAndListAreDrawnWhereTheLayoutPutsThem) {
    auto frame = Draw();

    // The column: 10 units of padding and spacing, the button 30 high, the text as high as it measures,
    // the list 70, all 220 wide.
    const int textHeight = static_cast<int>(std::lround(status->preferredHeight()));
    // Stops here if the text measured almost nothing, since the text and list boxes below are both
    // computed from this height.
    ASSERT_GT(textHeight, 15);
    const Box buttonBox = ScreenBox(*button->GetComponent<Image>()->rectTransform());
    const Box textBox = ScreenBox(*status->rectTransform());
    const Box listBox = ScreenBox(*list->GetComponent<Image>()->rectTransform());
    EXPECT_EQ(buttonBox, (Box{10, 10, 230, 40})) << buttonBox;
    EXPECT_EQ(textBox, (Box{10, 50, 230, 50 + textHeight})) << textBox;
    EXPECT_EQ(listBox, (Box{10, 60 + textHeight, 230, 130 + textHeight})) << listBox;

    // The button's face fills its box and its white label sits inside it.
    for (auto [x, y] : {std::pair{10, 10}, {229, 39}, {10, 39}, {229, 10}})
        EXPECT_TRUE(Near({0, 0, 1}, At(*frame, x, y))) << x << ", " << y;
    // Right and bottom are exclusive, so x 230 and y 40 are the first pixels past the button, just
    // as 9 is the last before it.
    for (auto [x, y] : {std::pair{9, 25}, {230, 25}, {120, 9}, {120, 40}})
        EXPECT_TRUE(Near(kPanel, At(*frame, x, y))) << x << ", " << y;
    int stray = 0;
    // The whole frame is scanned, and nothing else on this screen is near white, so a stray pixel
    // means the label left its button.
    const int white = CountInside(
        *frame, buttonBox, [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }, &stray);
    EXPECT_GT(white, 20);
    EXPECT_EQ(stray, 0);

    // The kana are inked inside the text's box, each glyph in its own column span.
    const int yellow = CountInside(
        *frame, textBox, [](Color32 c) { return c.r > 200 && c.g > 200 && c.b < 80; }, &stray);
    EXPECT_GT(yellow, 60);
    EXPECT_EQ(stray, 0);
    const TextLayout& layout = status->layout();
    // One entry per kana, not per UTF-8 byte.
    ASSERT_EQ(layout.chars().size(), 6u);
    for (const LaidChar& ch : layout.chars()) {
        int inked = 0;
        const int left = textBox.left + layout.lines().at(0).x + ch.x;
        for (int x = left; x < left + ch.advance; ++x) {
            for (int y = textBox.top; y < textBox.bottom; ++y) inked += At(*frame, x, y).b < 80 ? 1 : 0;
        }
        EXPECT_GT(inked, 5) << "U+" << std::hex << static_cast<unsigned>(ch.c);
    }

    // The list, 25 units down: row 1 (green) shows its lower 15 units, then rows 2 and 3 whole, then the
    // top 15 units of row 4; the viewport cuts the rest.
    std::vector<int> shown;
    for (auto& cell : list->activeCellViews()) shown.push_back(cell->dataIndex());
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4}));
    const int top = listBox.top;
    // Offsets from the list's top edge, end exclusive. Row i starts at 20 * i - 25, so row 2
    // covers 15 to 35, and row 4 would reach 75 but is cut at 70. The one-pixel panel bands above
    // and below catch rows drawn past the viewport.
    struct Band {
        int from, to;
        Color colour;
    } bands[] = {{-1, 0, kPanel},  {0, 15, kGreen}, {15, 35, kRed},
                 {35, 55, kGreen}, {55, 70, kRed},  {70, 71, kPanel}};
    for (const Band& band : bands) {
        for (int y = top + band.from; y < top + band.to; ++y) {
            // First, middle and last column, so a row that falls short of the list's full width
            // fails.
            for (int x : {listBox.left, 120, listBox.right - 1})
                EXPECT_TRUE(Near(band.colour, At(*frame, x, y))) << "list row at " << y - top << ", x " << x;
        }
    }
}

}  // namespace
