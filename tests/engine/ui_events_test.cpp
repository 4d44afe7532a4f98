// The pointer event system through scripted input: hit tests across canvases, clicks, drags, long presses
// and the raw events a press-and-hold button needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace engine::ui;
using testsupport::UiScene;

namespace {

using Log = std::vector<std::string>;

// Writes every event the object hears as "<object> <event>".
PointerEventTrigger* Record(GameObject* object, Log* log) {
    auto* trigger = object->AddComponent<PointerEventTrigger>();
    auto note = [log, name = object->Name()](const char* what) {
        return [log, name, what](const PointerEventData&) { log->push_back(name + " " + what); };
    };
    trigger->OnPointerDownAsObservable().Subscribe(note("down"));
    trigger->OnPointerUpAsObservable().Subscribe(note("up"));
    trigger->OnPointerClickAsObservable().Subscribe(note("click"));
    trigger->OnPointerEnterAsObservable().Subscribe(note("enter"));
    trigger->OnPointerExitAsObservable().Subscribe(note("exit"));
    trigger->OnBeginDragAsObservable().Subscribe(note("begin drag"));
    trigger->OnDragAsObservable().Subscribe(note("drag"));
    trigger->OnEndDragAsObservable().Subscribe(note("end drag"));
    trigger->OnLongPressAsObservable().Subscribe(note("long press"));
    return trigger;
}

struct EventsTest : ::testing::Test {
    UiScene ui;
    Log log;
    Log Take() { return std::exchange(log, {}); }
};

TEST_F(EventsTest, RaycastGoesTopmostFirstAcrossCanvasesAndNesting) {
    // Screen order: a world-space canvas under everything, then overlay canvases by order; inside a canvas,
    // later siblings are on top; a nested canvas that overrides sorting counts by its own order.
    Canvas* low = ui.AddCanvas("Low", 0);
    Canvas* high = ui.AddCanvas("High", 5);
    ui.AddImage(low->transform(), "LowBack", {0, 0, 200, 200});
    ui.AddImage(low->transform(), "LowFront", {50, 50, 100, 100});
    Canvas* inline_ = ui.AddCanvas("Inline", 0, low->transform());
    ui.AddImage(inline_->transform(), "InlineImage", {60, 60, 10, 10});
    Canvas* raised = ui.AddCanvas("Raised", 10, low->transform());
    raised->SetOverrideSorting(true);
    ui.AddImage(raised->transform(), "RaisedImage", {60, 60, 10, 10});
    ui.AddImage(high->transform(), "HighImage", {0, 0, 80, 80});
    ui.Frame();

    EXPECT_EQ(ui.Hits({65, 65}), "RaisedImage HighImage InlineImage LowFront LowBack");
    EXPECT_EQ(ui.Hits({100, 100}), "LowFront LowBack");
    EXPECT_EQ(ui.Hits({10, 10}), "HighImage LowBack");
    EXPECT_EQ(ui.Hits({300, 250}), "");

    raised->SetSortingOrder(-1);
    EXPECT_EQ(ui.Hits({65, 65}), "HighImage InlineImage LowFront LowBack RaisedImage");
}

TEST_F(EventsTest, CanvasGroupsAndMasksDecideWhatCatchesThePointer) {
    Canvas* canvas = ui.AddCanvas("Canvas");
    ui.AddImage(canvas->transform(), "Back", {0, 0, 200, 200});
    GameObject* panel = ui.AddRect(canvas->transform(), "Panel", {0, 0, 100, 100});
    auto* group = panel->AddComponent<CanvasGroup>();
    ui.AddImage(panel->transform(), "PanelImage", {0, 0, 100, 100});
    GameObject* inner = ui.AddRect(panel->transform(), "Inner", {0, 0, 50, 50});
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    ui.AddImage(inner->transform(), "InnerImage", {0, 0, 50, 50});
    Image* passive = ui.AddImage(canvas->transform(), "Passive", {0, 0, 200, 200});
    passive->raycastTarget = false;
    GameObject* view = ui.AddRect(canvas->transform(), "View", {150, 150, 20, 20});
    view->AddComponent<RectMask2D>();
    ui.AddImage(view->transform(), "Masked", {0, 0, 200, 200});
    ui.Frame();

    struct Case {
        const char* name;
        bool groupBlocks, innerIgnoresParents;
        const char* hits;
    } cases[] = {
        {"both block", true, false, "InnerImage PanelImage Back"},
        {"outer lets through", false, false, "Back"},
        {"inner ignores the outer", false, true, "InnerImage Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        group->blocksRaycasts = c.groupBlocks;
        innerGroup->ignoreParentGroups = c.innerIgnoresParents;
        EXPECT_EQ(ui.Hits({10, 10}), c.hits);
    }
    // The mask's child reaches far, but only its visible part takes the pointer.
    EXPECT_EQ(ui.Hits({160, 160}), "Masked Back");
    EXPECT_EQ(ui.Hits({190, 190}), "Back");
}

TEST_F(EventsTest, AlphaThresholdLetsTransparentPixelsThrough) {
    Canvas* canvas = ui.AddCanvas("Canvas");
    ui.AddImage(canvas->transform(), "Back", {0, 0, 200, 200});
    // Left half opaque, right half clear, drawn at twice the texture's size.
    auto texture = Texture2D::Create(4, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, {1, 1, 1, x < 2 ? 1.0f : 0.0f});
    }
    Image* icon = ui.AddImage(canvas->transform(), "Icon", {0, 0, 8, 4});
    icon->SetSprite(Sprite::Create(texture, {0, 0, 4, 2}, {0, 0}, 100));
    ui.Frame();
    EXPECT_EQ(ui.Hits({6, 2}), "Icon Back");
    icon->alphaHitTestMinimumThreshold = 0.1f;
    EXPECT_EQ(ui.Hits({2, 2}), "Icon Back");
    EXPECT_EQ(ui.Hits({6, 2}), "Back");
}

TEST_F(EventsTest, ClickIsPressAndReleaseOnTheSameButton) {
    Canvas* canvas = ui.AddCanvas("Canvas");
    Button* ok =
        ui.AddImage(canvas->transform(), "Ok", {0, 0, 100, 50})->gameObject()->AddComponent<Button>();
    Button* cancel =
        ui.AddImage(canvas->transform(), "Cancel", {200, 0, 100, 50})->gameObject()->AddComponent<Button>();
    std::vector<std::string> clicks;
    for (Button* b : {ok, cancel}) {
        b->OnClickAsObservable().Subscribe([&clicks, b](const ClickEvent& e) {
            clicks.push_back(b->gameObject()->Name() + " by " + std::to_string(e.pointerId));
        });
    }
    ui.Tap({50, 25});
    EXPECT_EQ(clicks, (Log{"Ok by 0"}));

    // Pressed on one, released on the other: neither clicks.
    clicks.clear();
    ui.input.Press({50, 25});
    ui.Frame();
    ui.input.MoveTo({250, 25});
    ui.Frame();
    ui.input.Release();
    ui.Frame();
    EXPECT_TRUE(clicks.empty());

    // Slid off and back: still the same press, so it clicks; a second finger is its own pointer.
    ui.input.Press({50, 25}, 2);
    ui.Frame();
    ui.input.MoveTo({50, 150}, 2);
    ui.Frame();
    ui.input.MoveTo({60, 20}, 2);
    ui.Frame();
    ui.input.Release(2);
    ui.Frame();
    EXPECT_EQ(clicks, (Log{"Ok by 2"}));

    clicks.clear();
    ok->SetInteractable(false);
    ui.Tap({50, 25});
    ok->Click();
    cancel->Click();
    EXPECT_EQ(clicks, (Log{"Cancel by -1"}));
}

TEST_F(EventsTest, ACopiedButtonIsAButtonOfItsOwn) {
    Canvas* canvas = ui.AddCanvas("Canvas");
    Image* image = ui.AddImage(canvas->transform(), "Buy", {0, 0, 100, 50});
    Button* original = image->gameObject()->AddComponent<Button>();
    GameObject* copy = ui.scene.Instantiate(Template::CopyOf(*image->gameObject()), canvas->transform());
    dynamic_cast<RectTransform*>(copy->transform())->anchoredPosition = {200, 0};
    Button* twin = copy->GetComponent<Button>();
    int originalClicks = 0, twinClicks = 0;
    original->OnClickAsObservable().Subscribe([&](const ClickEvent&) { ++originalClicks; });
    twin->OnClickAsObservable().Subscribe([&](const ClickEvent&) { ++twinClicks; });

    ui.input.Press({250, 25});
    ui.Frame();
    // The press tints the copy's own image, not the original's.
    EXPECT_NE(copy->GetComponent<Image>()->transitionTint(), Color::White());
    EXPECT_EQ(image->transitionTint(), Color::White());
    ui.input.Release();
    ui.Frame();
    EXPECT_EQ(twinClicks, 1);
    EXPECT_EQ(originalClicks, 0);
}

TEST_F(EventsTest, DragStartsPastTheThresholdAndTakesThePressOver) {
    ui.events->pixelDragThreshold = 10;
    Canvas* canvas = ui.AddCanvas("Canvas");
    Image* list = ui.AddImage(canvas->transform(), "List", {0, 0, 200, 200});
    Record(list->gameObject(), &log);
    Image* row = ui.AddImage(list->transform(), "Row", {0, 0, 200, 40});
    auto* rowButton = row->gameObject()->AddComponent<Button>();
    int clicks = 0;
    rowButton->OnClickAsObservable().Subscribe([&](const ClickEvent&) { ++clicks; });

    // Under the threshold: no drag, and the row still clicks.
    ui.input.Press({20, 20});
    ui.Frame();
    ui.input.MoveTo({27, 20});
    ui.Frame();
    ui.input.Release();
    ui.Frame();
    EXPECT_EQ(Take(), (Log{"List enter", "List exit"}));
    EXPECT_EQ(clicks, 1);

    // Past it: the list drags, the row lets go at the start of the drag and does not click.
    ui.input.Press({20, 20});
    ui.Frame();
    EXPECT_TRUE(rowButton->isPointerDown());
    ui.input.MoveTo({20, 31});
    ui.Frame();
    EXPECT_FALSE(rowButton->isPointerDown());
    ui.input.MoveTo({20, 60});
    ui.Frame();
    ui.Frame();  // no movement, no drag event
    ui.input.Release();
    ui.Frame();
    EXPECT_EQ(Take(),
              (Log{"List enter", "List begin drag", "List drag", "List drag", "List end drag", "List exit"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, LongPressFiresOnceAfterItsHoldTimeOnTheScriptedClock) {
    Canvas* canvas = ui.AddCanvas("Canvas");
    PointerEventTrigger* slot =
        Record(ui.AddImage(canvas->transform(), "Slot", {0, 0, 100, 100})->gameObject(), &log);
    slot->holdTime = 0.7f;
    auto holdFor = [&](float seconds, Vector2 slideTo) {
        ui.input.Press({50, 50});
        ui.Frame(0.1f);
        for (float held = 0; held < seconds - 1e-4f; held += 0.1f) {
            if (held > 0.25f && held < 0.35f) ui.input.MoveTo(slideTo);
            ui.Frame(0.1f);
        }
        ui.input.Release();
        ui.Frame(0.1f);
        std::vector<std::string> kept;
        for (auto& line : Take()) {
            if (line == "Slot long press" || line == "Slot click") kept.push_back(line);
        }
        return kept;
    };
    EXPECT_EQ(holdFor(0.6f, {50, 50}), (Log{"Slot click"}));
    EXPECT_EQ(holdFor(1.5f, {50, 50}), (Log{"Slot long press", "Slot click"}));
    // Sliding off the slot before the time is up cancels it (and the release off it gives no click).
    EXPECT_EQ(holdFor(1.5f, {150, 150}), Log{});
    // A drag cancels it too.
    EXPECT_EQ(holdFor(1.5f, {50, 80}), (Log{"Slot click"}));
}

TEST_F(EventsTest, HoldButtonHearsRawPressExitUpAndDrag) {
    // What a press-and-hold button listens to: the press, the pointer leaving (it stops the hold timer), the
    // release delivered to it wherever it happens, and drags (which cancel its click).
    Canvas* canvas = ui.AddCanvas("Canvas");
    Record(ui.AddImage(canvas->transform(), "Plus", {0, 0, 100, 100})->gameObject(), &log);

    ui.input.Press({50, 50});
    ui.Frame();
    ui.input.MoveTo({50, 75});
    ui.Frame();
    ui.input.MoveTo({150, 75});
    ui.Frame();
    ui.input.Release();
    ui.Frame();
    EXPECT_EQ(Take(), (Log{"Plus enter", "Plus down", "Plus begin drag", "Plus drag", "Plus exit",
                           "Plus drag", "Plus up", "Plus end drag"}));

    ui.Tap({20, 20});
    EXPECT_EQ(Take(), (Log{"Plus enter", "Plus down", "Plus up", "Plus click", "Plus exit"}));
}

TEST(PointerInputTest, TouchesChangePhaseOncePerFrame) {
    ScriptedInput input;
    auto phases = [] {
        std::string s;
        for (const Touch& t : Input::touches()) {
            static const char* names[] = {"began", "moved", "stationary", "ended", "canceled"};
            if (!s.empty()) s += ' ';
            s += std::to_string(t.fingerId) + ':' + names[static_cast<int>(t.phase)];
        }
        return s;
    };
    input.Press({10, 10}, 1);
    input.MoveTo({12, 10}, 1);
    input.Release(1);  // all in one frame: the release waits for the next
    input.Press({50, 50}, 2);
    Input::NextFrame();
    EXPECT_EQ(phases(), "1:began 2:began");
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{12, 10}));
    Input::NextFrame();
    EXPECT_EQ(phases(), "1:ended 2:stationary");
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    input.MoveTo({55, 50}, 2);
    Input::NextFrame();
    EXPECT_EQ(phases(), "2:moved");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 0}));
    // The first finger is gone; the second never became the primary pointer.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{12, 10}));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

}  // namespace
