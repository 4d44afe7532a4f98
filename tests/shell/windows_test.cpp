// Opening a window by its class hands it its data through the queue; closing the top one takes it away, and
// so does the kit's ×, unless the window gave it a handler of its own.
#include "shell/navigation/Windows.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/navigation/InstantWindow.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"
#include "shell/ui/Kit.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PopupStackScene.h"

namespace {

class NoteView : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> _note;
    void Bind(std::string note) { _note->SetText(std::move(note)); }

protected:
    void Build() override {
        auto window = Kit::Window(*this, 400, 300).Title("Note");
        _note = window.BodyText();
        Kit::Close(window);
    }
};

class SubPageNoteTransition final
    : public ScreenTransition<CommonSubPageTransition, NoteView, ScreenLoad::Clears, std::string> {};

// A window whose × does something of its own: it counts, and the window stays.
class CountingView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _close;
    int taps = 0;
    void Bind() {}

protected:
    void Build() override {
        auto window = Kit::Window(*this, 400, 300).Title("Count");
        _close = Kit::Close(window, this, [this] { ++taps; });
    }
};

class SubPageCountingTransition final
    : public ScreenTransition<CommonSubPageTransition, CountingView, ScreenLoad::Clears> {};

class WindowsTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    void SetUp() override {
        RegisterViewScreen<SubPageNoteTransition, NoteView>(Folder, {{}, 0, false, false});
        RegisterViewScreen<SubPageCountingTransition, CountingView>(Folder, {{}, 0, false, false});
    }
    void TearDown() override {
        engine::Resources::Unregister(TransitionLoader::PathOf(Folder, "SubPageNoteTransition"));
        engine::Resources::Unregister(TransitionLoader::PathOf(Folder, "SubPageCountingTransition"));
    }
    template <class View = NoteView>
    View* Shown() const {
        if (controller->PopupList().empty()) return nullptr;
        return controller->PopupList().back().PopupTransition->GetPopupInstance<View>();
    }
};

TEST_F(WindowsTest, OpenBindsTheDataAndCloseTopTakesTheWindowAway) {
    auto screen = Windows::Open<SubPageNoteTransition>(std::string("the well is dry"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->AssetName(), "SubPageNoteTransition");
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return Shown() != nullptr; }));
    NoteView* view = Shown();
    EXPECT_TRUE(view->gameObject()->activeInHierarchy());
    EXPECT_EQ(view->_note->text(), "the well is dry");
    EXPECT_EQ(view->gameObject()->Name(), "SubPageNote");

    bool closed = false;
    screen->CloseAsObservable().Subscribe([&](PopupTransition::Event) { closed = true; });
    Windows::CloseTop();
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return controller->PopupList().empty(); }));
    EXPECT_TRUE(closed);

    // By name, with new data, the same window again.
    ASSERT_NE(Windows::OpenByName<SubPageNoteTransition>("SubPageNoteTransition", std::string("full again")),
              nullptr);
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return Shown() != nullptr; }));
    EXPECT_EQ(Shown()->_note->text(), "full again");
    Windows::CloseTop();
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return controller->PopupList().empty(); }));

    // A name nobody registered opens nothing; closing with nothing open does nothing.
    EXPECT_EQ(Windows::OpenByName("SubPageNobodyTransition"), nullptr);
    Windows::CloseTop();
    Frames(3);
    EXPECT_TRUE(controller->PopupList().empty());
}

TEST_F(WindowsTest, TheKitsCrossClosesTheTopWindowOnlyOrRunsTheWindowsOwnHandler) {
    // A window whose × has a handler of its own, and over it one with the plain ×: a tap on the top one's ×
    // takes that one away and leaves the one under it.
    Windows::Open<SubPageCountingTransition>();
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return Shown<CountingView>() != nullptr; }));
    auto* counting = Shown<CountingView>();
    Windows::Open<SubPageNoteTransition>(std::string("over"));
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return Shown() != nullptr; }));
    auto* cross = Shown()->gameObject()->GetComponentInChildren<engine::ui::Button>();
    ASSERT_NE(cross, nullptr);
    Frames(FadeFrames + 1);
    TapOn(*cross);
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return Shown<CountingView>() != nullptr; }));
    Frames(FadeFrames + 3);
    EXPECT_EQ(Shown<CountingView>(), counting);
    EXPECT_EQ(counting->taps, 0);

    // Given a handler, the × runs it and closes nothing.
    TapOn(*counting->_close);
    Frames(FadeFrames + 3);
    EXPECT_EQ(counting->taps, 1);
    EXPECT_EQ(Shown<CountingView>(), counting);
}

}  // namespace
