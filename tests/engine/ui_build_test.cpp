// The chainable builders: presets give the rectangles they promise, columns and rows lay out what is shown,
// a style sets a text's look whole, a bound handler never outlives its owner, and a button made elsewhere
// binds the same way, once per slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/ui/Build.h"
#include "engine/ui/Text.h"
#include "tests/support/UiScene.h"

using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::Rect;
using engine::RectTransform;
using engine::Ref;
namespace ui = engine::ui::build;
using testsupport::UiScene;

namespace {

Rect ScreenRectOf(GameObject* o) {
    auto c = dynamic_cast<RectTransform*>(o->transform())->GetWorldCorners();
    return Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}

TEST(BuildTest, PresetsPlaceARectangleInItsParent) {
    UiScene s(400, 300);
    auto* canvas = s.AddCanvas("Canvas");
    using V = engine::Vector2;
    struct Case {
        ui::Preset preset;
        V anchorMin, anchorMax, pivot;
        Rect onScreen;  // a 100 x 50 box on the 400 x 300 screen
    } cases[] = {
        {ui::Centre, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 125, 100, 50}},
        {ui::Top, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {150, 250, 100, 50}},
        {ui::Bottom, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {150, 0, 100, 50}},
        {ui::Left, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 125, 100, 50}},
        {ui::Right, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {300, 125, 100, 50}},
        {ui::TopLeft, {0, 1}, {0, 1}, {0, 1}, {0, 250, 100, 50}},
        {ui::TopRight, {1, 1}, {1, 1}, {1, 1}, {300, 250, 100, 50}},
        {ui::BottomLeft, {0, 0}, {0, 0}, {0, 0}, {0, 0, 100, 50}},
        {ui::BottomRight, {1, 0}, {1, 0}, {1, 0}, {300, 0, 100, 50}},
        // Stretched axes forget the size and the move given before the preset.
        {ui::Fill, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0, 400, 300}},
        {ui::TopStretch, {0, 1}, {1, 1}, {0.5f, 1}, {0, 250, 400, 50}},
        {ui::BottomStretch, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0, 400, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        auto node = ui::Panel(*canvas->gameObject(), "Box").Size(100, 50).At(7, 0).Anchor(c.preset);
        RectTransform* rect = node.rectTransform();
        EXPECT_EQ(rect->anchorMin, c.anchorMin);
        EXPECT_EQ(rect->anchorMax, c.anchorMax);
        EXPECT_EQ(rect->pivot, c.pivot);
        node.At(0, 0);
        EXPECT_EQ(ScreenRectOf(node), c.onScreen);
        Object::DestroyImmediate(node.gameObject());
    }
    // Inset takes the edges in from a stretched rectangle.
    auto inset = ui::Panel(*canvas->gameObject(), "Inset").Anchor(ui::Fill).Inset(10, 20, 30, 40);
    EXPECT_EQ(ScreenRectOf(inset), (Rect{10, 40, 360, 240}));
    // A child made under a parent pivoted at its bottom starts on its own anchors, in the parent's middle.
    auto plate = ui::Panel(*canvas->gameObject(), "Plate").Anchor(ui::Bottom).Size(200, 100).At(0, 20);
    EXPECT_EQ(ScreenRectOf(ui::Panel(plate, "Inner").Size(40, 20)), (Rect{180, 60, 40, 20}));
}

TEST(BuildTest, ColumnsAndRowsPlaceShownChildrenInOrderAndFitThem) {
    UiScene s(400, 300);
    auto* canvas = s.AddCanvas("Canvas");
    auto column = ui::Column(*canvas->gameObject(), "Column")
                      .Anchor(ui::TopLeft)
                      .Width(200)
                      .Pad(10)
                      .Spacing(5)
                      .FitContent();
    auto first = ui::Panel(column, "First").Size(100, 40);
    auto hidden = ui::Panel(column, "Hidden").Size(100, 400).Shown(false);
    auto row = ui::Row(column, "Row").Spacing(8).FitContent(true);
    auto a = ui::Panel(row, "A").Size(30, 20);
    auto b = ui::Panel(row, "B").Size(50, 24);
    auto label = ui::Text(column, "Label").Value("plain <b>text</b>").Size(20);
    s.Frame();

    // Column: top-down from the top-left, 10 in, 5 apart, centred across; the hidden box takes no room.
    EXPECT_EQ(ScreenRectOf(first), (Rect{50, 250, 100, 40}));
    Rect rowRect = ScreenRectOf(row);
    EXPECT_NEAR(rowRect.yMax(), 245, 1e-3);
    EXPECT_NEAR(rowRect.width, 30 + 8 + 50, 1e-3);
    EXPECT_NEAR(rowRect.height, 24, 1e-3);
    // Row: left to right, 8 apart.
    EXPECT_NEAR(ScreenRectOf(b).x - ScreenRectOf(a).xMax(), 8, 1e-3);
    EXPECT_LT(ScreenRectOf(label).yMax(), rowRect.y + 1e-3);
    // Fitted: padding, the three shown children and two gaps.
    float labelHeight = ScreenRectOf(label).height;
    EXPECT_GT(labelHeight, 0);
    EXPECT_NEAR(ScreenRectOf(column).height, 10 + 40 + 5 + 24 + 5 + labelHeight + 10, 1e-3);
    // Text is plain unless asked.
    EXPECT_FALSE(label->supportRichText());

    hidden.Shown(true);
    s.Frame();
    EXPECT_NEAR(ScreenRectOf(column).height, 10 + 40 + 5 + 400 + 5 + 24 + 5 + labelHeight + 10, 1e-3);
    EXPECT_NEAR(ScreenRectOf(row).yMax(), 250 - 5 - 400 - 5, 1e-3);
}

// Stands in for a view that binds its buttons to its own methods.
class Owner : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void OnYes() { log->push_back("yes"); }
};

TEST(BuildTest, AHandlerDiesWithItsOwnerEvenForAClickOfTheSameFrame) {
    UiScene s(400, 300);
    auto* canvas = s.AddCanvas("Canvas");
    std::vector<std::string> log;
    GameObject* view = ui::Panel(*canvas->gameObject(), "View").Anchor(ui::Fill);
    auto* owner = view->AddComponent<Owner>();
    owner->log = &log;
    ui::Button(view, "ButtonYes").Size(100, 100).OnClick(owner, &Owner::OnYes);
    // The button outlives the view's owner: it sits elsewhere, as a shared footer would.
    auto other =
        ui::Button(*canvas->gameObject(), "Other").Anchor(ui::BottomLeft).Size(50, 50).OnClick(owner, [&log] {
            log.push_back("other");
        });

    s.Tap({200, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"yes"}));

    // The release is waiting when the view is sent away in the same frame: the click lands before the
    // destroy comes due, and must find nobody.
    s.input.Press({25, 25});
    s.Frame();
    s.input.ReleaseAt({25, 25});
    Ref<GameObject> viewLife(view);
    Object::Destroy(view);
    s.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"yes"}));
    EXPECT_FALSE(viewLife);

    // Gone for good: the subscription went with the owner, a code click finds nothing.
    other->Click();
    EXPECT_EQ(log, (std::vector<std::string>{"yes"}));
}

TEST(BuildTest, AStyleSetsSizeAndColourAndOnlyABoldOneTheWeight) {
    UiScene s(400, 300);
    auto* canvas = s.AddCanvas("Canvas");
    const engine::Color gold{1, 0.8f, 0.2f};
    const ui::TextStyle plain{18, gold};
    const ui::TextStyle strong{30, engine::Color::White(), true};
    // A plain style on a text made bold first keeps it bold: a style says what a text is, the chain what this
    // one adds.
    auto text = ui::Text(*canvas->gameObject(), "Text").Bold().Style(plain);
    EXPECT_EQ(text->fontSize(), 18);
    EXPECT_EQ(text->color(), gold);
    EXPECT_EQ(text->fontStyle(), engine::ui::FontStyle::Bold);
    auto other = ui::Text(*canvas->gameObject(), "Other").Style(strong);
    EXPECT_EQ(other->fontSize(), 30);
    EXPECT_EQ(other->fontStyle(), engine::ui::FontStyle::Bold);
    EXPECT_EQ(ui::Text(*canvas->gameObject(), "Third").Style(plain)->fontStyle(),
              engine::ui::FontStyle::Normal);
}

// A button a template made, bound again for each row as a list cell is: through a slot or a plain handle only
// the latest handler answers a tap; into the owner or a group, each binding adds one.
TEST(BuildTest, AMadeButtonBindsThroughItsSlotAndDiesWithItsOwner) {
    UiScene s(400, 300);
    auto* canvas = s.AddCanvas("Canvas");
    GameObject* view = ui::Panel(*canvas->gameObject(), "View").Anchor(ui::Fill);
    auto* owner = view->AddComponent<Owner>();
    engine::ui::Button* button = ui::Button(view, "Made").Size(100, 100);
    std::vector<std::string> log;
    engine::rx::SerialDisposable slot;
    engine::rx::Disposable handle;
    engine::rx::CompositeDisposable group;
    for (const char* row : {"a", "b"}) {
        ui::Bind(button, slot).OnClick(owner, [&log, row] { log.push_back(std::string("slot ") + row); });
        ui::Bind(button, handle).OnClick(owner, [&log, row] { log.push_back(std::string("handle ") + row); });
    }
    ui::Bind(button, group).OnClick(owner, [&log] { log.push_back("group"); });
    owner->log = &log;
    ui::Bind(button).OnClick(owner, &Owner::OnYes);
    // Nothing to bind is no fault, and leaves the slot as it was: a template's optional button may be
    // missing.
    ui::Bind(static_cast<engine::ui::Button*>(nullptr), slot).OnClick(owner, [&log] {
        log.push_back("none");
    });
    ui::Bind(Ref<engine::ui::Button>()).OnClick(owner, &Owner::OnYes);

    s.Tap({200, 150});
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"group", "handle b", "slot b", "yes"}));
    log.clear();
    group.Clear();
    s.Tap({200, 150});
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"handle b", "slot b", "yes"}));

    // The owner going ends every kind: a click after finds nobody.
    log.clear();
    Object::DestroyImmediate(owner);
    button->Click();
    EXPECT_TRUE(log.empty());
}

TEST(BuildTest, SetShownTakesAnObjectOrAComponentAndSkipsWhatIsMissing) {
    UiScene s(400, 300);
    auto* canvas = s.AddCanvas("Canvas");
    auto box = ui::Panel(*canvas->gameObject(), "Box");
    auto label = ui::Text(box, "Label");
    engine::SetShown(label.component(), false);
    EXPECT_FALSE(label.gameObject()->activeSelf());
    engine::SetShown(Ref<engine::ui::Text>(label.component()), true);
    EXPECT_TRUE(label.gameObject()->activeSelf());
    engine::SetShown(Ref<GameObject>(box.gameObject()), false);
    EXPECT_FALSE(box.gameObject()->activeSelf());

    Ref<GameObject> gone(label.gameObject());
    Object::DestroyImmediate(label.gameObject());
    engine::SetShown(gone, true);
    engine::SetShown(static_cast<GameObject*>(nullptr), true);
    engine::SetShown(static_cast<engine::ui::Text*>(nullptr), true);
    EXPECT_FALSE(gone);
}

}  // namespace
