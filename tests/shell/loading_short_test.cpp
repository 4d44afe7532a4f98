/*
 * Exercises the short loading overlay, which is shared through static calls and counted in levels:
 * a start adds one, an end takes one away, and the overlay is up while the count is above zero.
 * The fixture installs an asset for those calls and counts the two hooks. The tests cover the
 * count and its hold, the background colours, and the callers that must give their level back,
 * namely an observable step and a window opening. Since the state is static, a test drains its
 * levels before the next case begins.
 */
#include "shell/overlays/LoadingShortTransition.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Image.h"
#include "shell/navigation/PopupTransition.h"
#include "shell/overlays/ObservableLoadTransitionExtensions.h"

namespace {

// A scene with the router's short asset in place; its template carries the background the overlay tints.
class ShortOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        asset = std::make_shared<LoadingShortTransition>();
        asset->_pageTemplate = engine::Template("LoadingShort", [](engine::GameObject& root) {
            root.AddComponent<LoadingShortView>();
            auto* background = engine::Scene::Current()->CreateObject("BackgroundImage", root.transform());
            background->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 1});
        });
        LoadingShortTransition::Use(asset);
        // These hooks are static and capture the fixture, so TearDown has to clear them before the
        // fixture is destroyed; a later call would otherwise reach a dead object.
        LoadingShortTransition::OnLevelOpened = [this] { ++opened; };
        LoadingShortTransition::OnHidden = [this] { ++hidden; };
    }
    void TearDown() override {
        LoadingShortTransition::Use(nullptr);
        LoadingShortTransition::OnLevelOpened = nullptr;
        LoadingShortTransition::OnHidden = nullptr;
    }
    // Reads the tint by opening one more level and closing it again, so the count ends where it
    // began. It expects an overlay that is already up: passing false then shows that a nested
    // start leaves the existing background as it was.
    float BackgroundAlpha() const {
        auto* overlay = LoadingShortTransition::StartLoading(false);
        float alpha = overlay->GetComponentInChildren<engine::ui::Image>()->color().a;
        LoadingShortTransition::EndLoading();
        return alpha;
    }

    engine::Scene scene;
    std::shared_ptr<LoadingShortTransition> asset;
    int opened = 0;
    int hidden = 0;
};

TEST_F(ShortOverlayTest, LevelsNestHoldAndNeverGoBelowZero) {
    // Each step: 's' start, 'e' end, 'h' hold, 'r' release; then the count and whether the overlay is up.
    struct Case {
        std::string steps;
        int count;
        bool shown;
    };
    // A hold makes ends count for nothing: in "shere" the first end is ignored at 1, and the one
    // after the release brings the count to 0. A hold set with nothing up does not carry over, so
    // "hse" still closes. Extra ends stop at zero, which is why "eees" gives 1 and not -2.
    const std::vector<Case> cases = {
        {"sss", 3, true},    {"ssse", 2, true},  {"sssee", 1, true}, {"ssseee", 0, false},
        {"e", 0, false},     {"seee", 0, false}, {"shrs", 2, true},  {"she", 1, true},
        {"shere", 0, false}, {"hse", 0, false},  {"eees", 1, true},
    };
    for (const auto& c : cases) {
        for (char step : c.steps) {
            if (step == 's') LoadingShortTransition::StartLoading(true);
            if (step == 'e') LoadingShortTransition::EndLoading();
            if (step == 'h') LoadingShortTransition::SetDestroyable(false);
            if (step == 'r') LoadingShortTransition::SetDestroyable(true);
        }
        EXPECT_EQ(asset->LoadingCount(), c.count) << c.steps;
        EXPECT_EQ(LoadingShortTransition::IsLoading(), c.shown) << c.steps;
        // The hold must be released before draining. After "she" it is still set, the ends would
        // not lower the count, and the loop below would not finish.
        asset->SetDestroyableState(true);
        while (LoadingShortTransition::IsLoading()) LoadingShortTransition::EndLoading();
    }
}

// The background operations: translucent takes the view's alpha, black covers, and Hide leaves the
// overlay up with nothing showing, its spinner off; a background switched off is never tinted.
TEST_F(ShortOverlayTest, BackgroundsTakeTheirAlphaAndHideShowsNothing) {
    asset->_pageTemplate = engine::Template("LoadingShort", [](engine::GameObject& root) {
        auto* view = root.AddComponent<LoadingShortView>();
        view->_alpha = 0.4f;
        auto* background = engine::Scene::Current()->CreateObject("BackgroundImage", root.transform());
        background->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 1});
        auto* spinner = engine::Scene::Current()->CreateObject("Spinner", background->transform());
        view->_loadingGroupAPartsNode = spinner;
        // This second background has the same name and colour but sits under a switched-off
        // parent, so it shows whether tinting reaches inactive objects.
        auto* off = engine::Scene::Current()->CreateObject("Off", root.transform());
        auto* hidden = engine::Scene::Current()->CreateObject("BackgroundImage", off->transform());
        hidden->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 1});
        off->SetActive(false);
    });
    auto* overlay = LoadingShortTransition::StartLoading(true);
    ASSERT_TRUE(overlay);
    auto* view = overlay->GetComponent<LoadingShortView>();
    // Passing true includes inactive children, so index 0 is the visible background and index 1
    // the one under "Off".
    auto alphaOf = [overlay](size_t which) {
        return overlay->GetComponentsInChildren<engine::ui::Image>(true)[which]->color().a;
    };
    EXPECT_FLOAT_EQ(alphaOf(0), 0.4f);
    LoadingShortTransition::SetBackgroundBlack();
    // Black is also the colour the template started with, so the meaningful check is the change
    // from 0.4 back to 1.
    EXPECT_FLOAT_EQ(alphaOf(0), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf(1), 1.0f);
    asset->SetBackgroundColor(LoadingShortTransition::LoadingBackgroundColor::Translucent);
    EXPECT_FLOAT_EQ(alphaOf(0), 0.4f);

    // Hide does not close a level. It brings the view's own alpha to zero, which the tint follows,
    // and IsLoading stays true until the EndLoading below.
    asset->Hide();
    EXPECT_TRUE(LoadingShortTransition::IsLoading());
    EXPECT_FLOAT_EQ(view->_alpha, 0.0f);
    EXPECT_FLOAT_EQ(alphaOf(0), 0.0f);
    EXPECT_FALSE(view->_loadingGroupAPartsNode->activeSelf());
    EXPECT_FLOAT_EQ(alphaOf(1), 1.0f) << "a switched-off background keeps its colour";
    LoadingShortTransition::EndLoading();
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    asset->Hide();  // nothing up: nothing to hide
}

TEST_F(ShortOverlayTest, WatchdogHooksFollowOpeningsAndTheRealEnd) {
    LoadingShortTransition::StartLoading(true);
    LoadingShortTransition::StartLoading(true);
    LoadingShortTransition::EndLoading();
    // The opening hook fires for nested starts too, while the hidden hook waits for the count to
    // reach zero: two starts and one end give 2 and 0.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(hidden, 0);
    LoadingShortTransition::EndLoading();
    EXPECT_EQ(hidden, 1);
}

TEST_F(ShortOverlayTest, AnOverlayThatIsUpKeepsItsBackground) {
    LoadingShortTransition::StartLoading(true);
    // The fixture's template sets no _alpha, so 0.3 is the view's own default.
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 0.3f);
    LoadingShortTransition::SetBackgroundBlack();
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 1.0f);
    LoadingShortTransition::EndLoading();
    // With no asset in use a start gives null and an end must still be callable.
    LoadingShortTransition::Use(nullptr);
    EXPECT_EQ(LoadingShortTransition::StartLoading(true), nullptr);
    LoadingShortTransition::EndLoading();
}

// Each step's inner stream: a result, nothing, a failure, or a throw before any stream exists; the level
// opened for the step ends in every case.
TEST_F(ShortOverlayTest, AStepUnderTheOverlayEndsItsLevelWhateverItGives) {
    using engine::rx::Observable;
    // Fails delivers its error through a stream, whereas Throws leaves the selector before there
    // is a stream to watch, so the level has to be closed on a different path.
    enum class Inner { Result, Empty, Fails, Throws };
    struct Case {
        Inner inner;
        std::vector<int> values;
        bool failed;
    };
    const std::vector<Case> cases = {{Inner::Result, {10}, false},
                                     {Inner::Empty, {}, false},
                                     {Inner::Fails, {}, true},
                                     {Inner::Throws, {}, true}};
    for (const auto& c : cases) {
        // The outer level makes both mistakes visible: a missing end would leave the count at 2,
        // and a double end would leave it at 0.
        LoadingShortTransition::StartLoading(true);  // another flow's level stays
        engine::rx::Subject<int> taps;
        std::vector<int> values;
        bool failed = false;
        ObservableLoadTransitionExtensions::DoWithShortLoadingTransition(
            taps.AsObservable(),
            [&c](int v) -> Observable<int> {
                if (c.inner == Inner::Throws) throw std::runtime_error("no request");
                if (c.inner == Inner::Empty) return engine::rx::Empty<int>();
                if (c.inner == Inner::Fails)
                    return engine::rx::Throw<int>(std::make_exception_ptr(std::runtime_error("refused")));
                // The tap of 1 becomes 10, the one value expected in the Result case.
                return engine::rx::Return(v * 10);
            })
            .Subscribe([&](int v) { values.push_back(v); }, [&](std::exception_ptr) { failed = true; });
        taps.OnNext(1);
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(asset->LoadingCount(), 1);
        LoadingShortTransition::EndLoading();
    }
}

// The co_return makes Open a coroutine on the failing path as well, so the exception arises while
// the routine runs, as it would in a real opening.
class Window : public Popup {
public:
    bool failOpen = false;
    engine::Routine Open() override {
        if (failOpen) throw std::runtime_error("the window broke");
        co_return;
    }
    engine::Routine Close() override { co_return; }
};

// Loading and binding do nothing here, which leaves the opening itself as the sole cause of a
// change in the count.
class WindowTransition : public CommonSubPageTransition {
public:
    engine::Routine LoadAsync() override { co_return; }
    engine::Routine LoadImage() override { co_return; }
    void BindLoadedModels() override {}
};

// The pop-up stack opens a level for a short-loading window before its opening runs; whatever the opening
// does, that level ends with it. A window not flagged short ends one level lower on success, held at zero.
TEST_F(ShortOverlayTest, WindowOpeningEndsTheLevelsOpenedForIt) {
    // levelsBefore plays the part of the pop-up stack, which opens its level before Open runs. A
    // short window goes from 1 to 0 even without a view or with a failing one. A plain window goes
    // from 2 to 1 on success, stays at 0 if it starts there, and keeps its 1 on failure.
    struct Case {
        const char* what;
        bool shortLoading;
        bool withView;
        bool failOpen;
        int levelsBefore;
        int levelsAfter;
        bool openEvent;
    };
    const std::vector<Case> cases = {
        {"short, opens", true, true, false, 1, 0, true},
        {"short, no view", true, false, false, 1, 0, false},
        {"short, open fails", true, true, true, 1, 0, false},
        {"plain, opens", false, true, false, 2, 1, true},
        {"plain, opens at 0", false, true, false, 0, 0, true},
        {"plain, open fails", false, true, true, 1, 1, false},
    };
    // The runner is a Window just to have a component that can start routines; its own Open is not
    // called.
    auto* runner = scene.CreateObject("Runner")->AddComponent<Window>();
    for (const auto& c : cases) {
        WindowTransition transition;
        transition.SetShortVersionLoading(c.shortLoading);
        transition.SetPageTemplate(engine::Template("Window", [&c](engine::GameObject& root) {
            // failOpen is set while the page is being built, so it is in place before the
            // transition calls Open.
            if (c.withView) root.AddComponent<Window>()->failOpen = c.failOpen;
        }));
        transition.InstantiatePage(nullptr);
        int opens = 0;
        // The comparison adds 1 for an Open event and 0 for others, so other events on the stream
        // do not disturb the count.
        transition.TransitionEvent.Subscribe(
            [&](PopupTransition::Event e) { opens += e == PopupTransition::Event::Open; });
        for (int i = 0; i < c.levelsBefore; ++i) LoadingShortTransition::StartLoading(true);
        runner->StartRoutine(transition.Open());
        scene.Step(0.02f);
        EXPECT_EQ(asset->LoadingCount(), c.levelsAfter) << c.what;
        EXPECT_EQ(opens, c.openEvent ? 1 : 0) << c.what;
        while (LoadingShortTransition::IsLoading()) LoadingShortTransition::EndLoading();
        transition.DestroyPageInstance();
    }
}

TEST_F(ShortOverlayTest, ClosingAnnouncesCloseOnlyWithAView) {
    auto* runner = scene.CreateObject("Runner")->AddComponent<Window>();
    WindowTransition transition;
    int closes = 0;
    transition.CloseAsObservable().Subscribe([&](PopupTransition::Event) { ++closes; });
    // No page has been made yet, so this close has no view and must stay silent. The same
    // subscription then sees exactly one event once a page exists.
    runner->StartRoutine(transition.Close());
    EXPECT_EQ(closes, 0);
    transition.SetPageTemplate(
        engine::Template("Window", [](engine::GameObject& root) { root.AddComponent<Window>(); }));
    transition.InstantiatePage(nullptr);
    runner->StartRoutine(transition.Close());
    scene.Step(0.02f);
    EXPECT_EQ(closes, 1);
}

}  // namespace
