// Widgets and layout driven through the event system and the layout passes, as the windows use them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace engine::ui;
using testsupport::UiScene;

namespace {

// The screen rectangle of an element on an unscaled overlay canvas.
Rect ScreenRectOf(GameObject* o) {
    // Corners 0 and 2 are read as the minimum and maximum, so the result describes the element
    // only while it is not rotated.
    auto c = dynamic_cast<RectTransform*>(o->transform())->GetWorldCorners();
    return Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}

// Reports a preferred height that depends on the width it was given, as wrapped text does: 20 units a line
// of 100 units of width.
class WrappingBlock : public Component, public ILayoutElement {
public:
    explicit WrappingBlock(float naturalWidth) : _natural(naturalWidth) {}
    void CalculateLayoutInputVertical() override {
        // The width is read from the rectangle itself, so the horizontal pass must have placed
        // this element before its vertical input is calculated. With an old width the line count
        // would be wrong.
        float width = dynamic_cast<RectTransform*>(transform())->rect().width;
        // A part line counts as a whole one: 450 over a width of 180 is 2.5, so three lines and 60
        // units. The floor of 1 keeps a rectangle that has no width yet from dividing by zero.
        _height = 20 * std::ceil(_natural / std::max(width, 1.0f));
    }
    float preferredWidth() const override { return _natural; }
    float preferredHeight() const override { return _height; }

private:
    float _natural;
    float _height = 0;
};

// A match of 0 follows the width alone and 1 the height alone, with 1136x640 giving scale 1. At
// 568x640 that makes 0.5 or 1. In between, the two ratios blend as powers: 2272x640 has ratios 2
// and 1, and a match of 0.5 gives the square root of 2, not the average 1.5.
TEST(CanvasScaleTest, ReferenceResolutionFitsTheScreen) {
    struct Case {
        int w, h;
        float match, scale;
    } cases[] = {
        {1136, 640, 0, 1},
        {2272, 1280, 0, 2},
        {568, 640, 0, 0.5f},
        {568, 640, 1, 1},
        {2272, 640, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match));
        UiScene ui(c.w, c.h);
        Canvas* canvas = ui.AddCanvas("Canvas");
        canvas->scaleMode = ScaleMode::ScaleWithScreenSize;
        canvas->matchWidthOrHeight = c.match;
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4);
        // Whatever the scale, the canvas rectangle times that scale must cover the whole screen,
        // starting at its left edge.
        Rect r = ScreenRectOf(canvas->gameObject());
        EXPECT_NEAR(r.width, c.w, 1e-2);
        EXPECT_NEAR(r.height, c.h, 1e-2);
        EXPECT_NEAR(r.x, 0, 1e-3);
    }
}

TEST(ToggleGroupTest, OneToggleOnAtATime) {
    UiScene ui;
    Canvas* canvas = ui.AddCanvas("Canvas");
    auto* group = ui.AddRect(canvas->transform(), "Tabs", {0, 0, 300, 50})->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The tabs stand side by side, 100 units each, so x = 150 falls on tab 1 and x = 250 on
        // tab 2.
        Image* image = ui.AddImage(group->transform(), "Tab" + std::to_string(i), {i * 100.0f, 0, 100, 50});
        Toggle* t = image->gameObject()->AddComponent<Toggle>();
        t->SetGroup(group);
        t->OnValueChangedAsObservable().Subscribe(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); });
        tabs.push_back(t);
    }
    ui.Frame();
    // Without switching off allowed, the group starts with its first toggle on.
    EXPECT_TRUE(tabs[0]->isOn());
    // Drops whatever the group's own choice of a first toggle reported, so the next comparison
    // holds only what the tap caused.
    changes.clear();

    ui.Tap({150, 25});
    // The order matters as well as the content: the toggle that loses its place reports before the
    // one that was tapped.
    EXPECT_EQ(changes, (std::vector<std::string>{"0 off", "1 on"}));
    changes.clear();
    ui.Tap({150, 25});  // the one that is on stays on
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_TRUE(changes.empty());

    // The silent setter still keeps the group's rule: tab 1 goes off, and neither its change nor
    // tab 2's reaches the subscribers.
    tabs[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(group->GetFirstActiveToggle(), tabs[2]);
    EXPECT_FALSE(tabs[1]->isOn());

    // With switching off allowed, a tap on the toggle that is on turns it off and the group may be
    // left with none.
    group->allowSwitchOff = true;
    ui.Tap({250, 25});
    EXPECT_EQ(changes, (std::vector<std::string>{"2 off"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(SliderTest, PressAndDragAlongTheTrack) {
    UiScene ui;
    Canvas* canvas = ui.AddCanvas("Canvas");
    Image* track = ui.AddImage(canvas->transform(), "Volume", {100, 0, 200, 20});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    GameObject* area = ui.AddRect(track->transform(), "Fill Area", {0, 0, 200, 20});
    // The fill starts with no width, so the 200 units measured at the end come from the slider and
    // not from this setup.
    GameObject* fill = ui.AddRect(area->transform(), "Fill", {0, 0, 0, 20});
    slider->fillRect = dynamic_cast<RectTransform*>(fill->transform());
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    // Subscribed after the range and whole numbers are set, so the list holds only what the
    // pointer causes.
    slider->OnValueChangedAsObservable().Subscribe([&](float v) { values.push_back(v); });
    ui.Frame();

    ui.input.Press({150, 10});
    ui.Frame();
    ui.input.MoveTo({262, 10});
    ui.Frame();
    ui.input.MoveTo({400, 10});
    ui.Frame();
    ui.input.Release();
    ui.Frame();
    // The track runs from x = 100 to 300. The press at 150 is a quarter of the way, 2.5, and
    // rounds to 3; 262 gives 8.1 and so 8; 400 lies past the end and is held at 10. The release
    // adds no value.
    EXPECT_EQ(values, (std::vector<float>{3, 8, 10}));
    EXPECT_NEAR(ScreenRectOf(fill).width, 200, 1e-3);
}

struct ScrollTest : ::testing::Test {
    UiScene ui;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> positions;

    void SetUp() override {
        Canvas* canvas = ui.AddCanvas("Canvas");
        Image* view = ui.AddImage(canvas->transform(), "Viewport", {0, 0, 100, 100});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        // A column of 400 units hanging from the viewport's top.
        content = ui.AddRect(view->transform(), "Content", {0, 0, 100, 400})->MakeRect();
        // Anchor and pivot both sit at the top left, so an anchored position of zero lines the
        // content's top up with the view's, and a positive y scrolls down the column.
        content->anchorMin = content->anchorMax = content->pivot = {0, 1};
        content->anchoredPosition = {};
        scroll->content = content;
        scroll->OnValueChanged().Subscribe([this](Vector2 p) { positions.push_back(p.y); });
        ui.Frame();
    }

    // Each move gets a frame of its own, so the scroll rect sees a movement spread over time and
    // has a speed to carry on with at release. Moves made within one frame would show only the
    // last place.
    void Drag(float fromY, float toY, int steps) {
        ui.input.Press({50, fromY});
        ui.Frame();
        for (int i = 1; i <= steps; ++i) {
            ui.input.MoveTo({50, fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(steps)});
            ui.Frame();
        }
        ui.input.Release();
        ui.Frame();
    }
};

TEST_F(ScrollTest, DragScrollsThenInertiaRunsOut) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    // Four moves of 15 units; the first is already past the drag threshold.
    Drag(20, 80, 4);
    float afterDrag = content->anchoredPosition.y;
    EXPECT_GT(afterDrag, 50);  // the 10-unit threshold goes before the content follows
    EXPECT_GT(scroll->velocity().y, 0);
    ui.Frames(300);
    EXPECT_GT(content->anchoredPosition.y, afterDrag);  // carried on by its speed
    EXPECT_EQ(scroll->velocity(), Vector2{});
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_FALSE(positions.empty());
    // The last value sent to subscribers must agree with where the content came to rest, so the
    // inertia frames have to notify too.
    EXPECT_NEAR(positions.back(), scroll->verticalNormalizedPosition(), 1e-5);
}

TEST_F(ScrollTest, ElasticEdgeSpringsBackAndCodeSetsThePosition) {
    Drag(80, 20, 3);  // pulls the top edge down past its place
    EXPECT_LT(content->anchoredPosition.y, 0);
    // The pointer travels 60 units down. Beyond the edge the content gives way by less than that,
    // so it must stop short of -60.
    EXPECT_GT(content->anchoredPosition.y, -60);  // followed less than the pull
    ui.Frames(30);
    // Back on the edge itself and still within half a second: not creeping at it a fraction of a unit away.
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3);
    EXPECT_EQ(scroll->velocity(), Vector2{});

    scroll->SetVerticalNormalizedPosition(0);
    // Position 0 is the bottom, the full 300 units of travel, and setting it from code notifies
    // subscribers as a drag does.
    EXPECT_NEAR(content->anchoredPosition.y, 300, 1e-3);
    EXPECT_NEAR(positions.back(), 0, 1e-5);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->anchoredPosition.y, 150, 1e-3);

    scroll->movementType = MovementType::Clamped;
    scroll->SetContentAnchoredPosition({0, 1000});
    // When clamped, a position set far outside is cut to the end of the travel, 1000 to 300, with
    // no elastic overshoot.
    EXPECT_NEAR(content->anchoredPosition.y, 300, 1e-3);
    // Hidden content outside the viewport takes no taps.
    EXPECT_EQ(ui.Hits({50, 150}), "");
}

TEST_F(ScrollTest, AViewMovedScaledOrTurnedStillPlacesItsContentByTheViewsOwnSpace) {
    // Content and view move together, so neither the normalised position nor a position set by it may
    // change; bounds kept from the view's old place would shift both.
    RectTransform* view = AsRect(scroll->transform());
    // The changes are not undone, so they add up: the turn applies to a view already moved and
    // scaled, and the last one moves the view's parent instead of the view.
    const std::vector<std::function<void()>> changes = {
        [&] {
            view->anchoredPosition = {30, -45};
        },
        [&] {
            view->SetLocalScale({2, 0.5f, 1});
        },
        [&] { view->SetLocalRotationZ(30); },
        [&] {
            view->transform()->parent()->SetLocalPosition({-17, 9, 0});
        },
    };
    scroll->SetVerticalNormalizedPosition(0.25f);
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        // Read straight after the change, with no frame in between, so the scroll rect cannot
        // count on a later update to refresh its bounds.
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4) << "change " << i;
        scroll->SetVerticalNormalizedPosition(0.75f);
        // A quarter of the 300 units lies above the view at 0.75, which is 75 whatever the view's
        // scale or rotation.
        EXPECT_NEAR(content->anchoredPosition.y, 75, 1e-3) << "change " << i;
        scroll->SetVerticalNormalizedPosition(0.25f);
    }
}

TEST(LayoutTest, VerticalGroupWithAFitterSizesItselfToItsRows) {
    UiScene ui;
    Canvas* canvas = ui.AddCanvas("Canvas");
    GameObject* column = ui.AddRect(canvas->transform(), "Column", {0, 300, 200, 0});
    RectTransform* columnRect = column->MakeRect();
    // The pivot at the top keeps the upper edge at y = 300 while the fitter changes the height, so
    // the column grows downwards.
    columnRect->pivot = {0, 1};
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 4;
    group->childControlHeight = true;
    group->childControlWidth = true;
    // Without forced expansion the rows keep their preferred heights.
    group->childForceExpandHeight = false;
    column->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;

    GameObject* header = ui.AddRect(column->transform(), "Header", {});
    header->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    GameObject* body = ui.AddRect(column->transform(), "Body", {});
    body->AddComponent<WrappingBlock>(450);  // 180 wide after padding: three lines
    GameObject* hidden = ui.AddRect(column->transform(), "Hidden", {});
    hidden->AddComponent<LayoutElement>()->SetPreferredHeight(500);
    // An inactive child takes no part in the layout: neither its 500 units nor a gap for it may
    // appear in the first result.
    hidden->SetActive(false);
    Canvas::ForceUpdateCanvases();

    EXPECT_EQ(ScreenRectOf(header), (Rect{10, 265, 180, 30}));
    EXPECT_EQ(ScreenRectOf(body), (Rect{10, 201, 180, 60}));
    // The height is 5 + 30 + 4 + 60 + 5 = 104: padding, header, gap, body, padding. From the top
    // at 300 the header therefore starts at 295 and the body at 261.
    EXPECT_EQ(ScreenRectOf(column), (Rect{0, 196, 200, 104}));

    // A child shown later joins the next layout without anyone asking.
    hidden->SetActive(true);
    ui.Frame();
    // The shown child adds its 500 and one more gap of 4 to the 104.
    EXPECT_NEAR(ScreenRectOf(column).height, 608, 1e-3);
}

TEST(LayoutTest, GridFillsRowsFromTheTopLeft) {
    UiScene ui;
    Canvas* canvas = ui.AddCanvas("Canvas");
    GameObject* box = ui.AddRect(canvas->transform(), "Box", {0, 100, 100, 200});
    auto* grid = box->AddComponent<GridLayoutGroup>();
    grid->cellSize = {40, 30};
    grid->spacing = {10, 5};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(ui.AddRect(box->transform(), "Cell" + std::to_string(i), {}));
    Canvas::ForceUpdateCanvases();
    // Two to a row (40 + 10 + 40 fits 100, a third does not), from the top.
    EXPECT_EQ(ScreenRectOf(cells[0]), (Rect{0, 270, 40, 30}));
    EXPECT_EQ(ScreenRectOf(cells[1]), (Rect{50, 270, 40, 30}));
    // Each row lies 35 units below the last, the cell's 30 plus the gap of 5, so the rows start at
    // 270, 235 and 200.
    EXPECT_EQ(ScreenRectOf(cells[2]), (Rect{0, 235, 40, 30}));
    EXPECT_EQ(ScreenRectOf(cells[4]), (Rect{0, 200, 40, 30}));
    // Five cells make three rows: 3 * 30 + 2 * 5 = 100. The half-empty last row counts in full.
    EXPECT_NEAR(grid->preferredHeight(), 100, 1e-4);
}

}  // namespace
