// Opening a window by its class hands it its data through the queue; closing the top one takes it away.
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
    void Build() override { _note = Kit::Window(*this, 400, 300).Title("Note").BodyText(); }
};

class SubPageNoteTransition final
    : public ScreenTransition<CommonSubPageTransition, NoteView, ScreenLoad::Clears, std::string> {};

class WindowsTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    void SetUp() override {
        RegisterViewScreen<SubPageNoteTransition, NoteView>(Folder, {{}, 0, false, false});
    }
    void TearDown() override {
        engine::Resources::Unregister(TransitionLoader::PathOf(Folder, "SubPageNoteTransition"));
    }
    NoteView* Shown() const {
        if (controller->PopupList().empty()) return nullptr;
        return controller->PopupList().back().PopupTransition->GetPopupInstance<NoteView>();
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

}  // namespace
