/*
 * Drives a pop-up controller and its transition queue inside a small simulated scene, checking the
 * window stack, its layering, the dimming filter and the loading count. The tests register screens
 * as resources, open them through the controller directly or through the queue, step the scene
 * with Frames, and compare the pop-up list between steps. The resource registry and the opening
 * delay are shared by the whole process, so the fixture resets them after each test.
 */
#include "shell/navigation/PopupController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/navigation/ButtonController.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/TransitionController.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "tests/support/PopupStackScene.h"

namespace {

class Window : public Popup {
public:
    static inline int openFrames = 0;  // frames a window's opening takes
    engine::Routine Open() override {
        // With the default of 0 the loop never suspends and the opening finishes without waiting a
        // frame. The limit is read on each pass, so a change also reaches an opening that is
        // already running.
        for (int i = 0; i < openFrames; ++i) co_await engine::NextFrame();
    }
    // Takes one frame, so a close run as a routine needs frames to pass before its result can be
    // checked.
    engine::Routine Close() override { co_await engine::NextFrame(); }
};

// N only makes distinct types: each gives its own asset name, such as "Sub<2>", so several screens
// can be in the stack together.
template <int N>
class Sub : public CommonSubPageTransition {
public:
    // Read when the models are bound, so it has to be set before the screen is opened.
    bool failBind = false;
    engine::Routine LoadAsync() override {
        // There is nothing to load, so the loading state ends at once.
        _loading.SetValue(false);
        co_return;
    }
    engine::Routine LoadImage() override { co_return; }
    void BindLoadedModels() override {
        if (failBind) throw std::runtime_error("no data");
    }
};

engine::Template WindowTemplate() {
    return engine::Template("Window", [](engine::GameObject& root) {
        // The canvas has to exist first, because the window is handed a pointer to it on the next
        // line.
        auto* canvas = root.AddComponent<engine::ui::Canvas>();
        root.AddComponent<Window>()->SetPopupCanvas(canvas);
    });
}

class PopupControllerTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    void TearDown() override {
        Window::openFrames = 0;
        // Registrations outlive the fixture. A test that uses a further Sub<N> or pop-up id must
        // add its name here, or the entry stays behind for later tests.
        for (auto name : {"Sub<1>", "Sub<2>", "Sub<3>", "PopupId0006", "PopupId0007"})
            engine::Resources::Unregister(TransitionLoader::PathOf(Folder, name));
    }
    static void RegisterNumbered(int id) {
        PopupConfigs config;
        config.Id = id;
        config.Button1 = {CommonPopupButtonTemplate(), "OK"};
        RegisterCommonPopup(Folder, config, {CommonPopupWindowTemplate()});
    }
    template <int N>
    std::shared_ptr<Sub<N>> Screen(bool shortLoading = false) {
        return RegisterScreen<Sub<N>>(Folder, {WindowTemplate(), 0, false, shortLoading});
    }
    // Two frames are enough for windows that open without delay; with a larger openFrames the
    // opening may still be running on return.
    void Open(std::shared_ptr<PopupTransition> transition) {
        controller->StartRoutine(controller->Open(std::move(transition)));
        Frames(2);
    }
    // Lists the windows from bottom to top, with the filter's order as the last element.
    std::vector<int> Orders() const {
        std::vector<int> orders;
        for (const auto& entry : controller->PopupList())
            orders.push_back(entry.PopupTransition->GetPopupInstance<Popup>()->OrderInLayer());
        orders.push_back(controller->BlackFilter->sortingOrder());
        return orders;
    }
};

TEST_F(PopupControllerTest, SortingOrdersFollowTheStackAndTheFilterFades) {
    auto a = Screen<1>();
    auto b = Screen<2>();
    auto c = Screen<3>();
    Open(a);
    // The filter sits at five times the stack size and the top window one above it: 5 and 6 for
    // one window.
    EXPECT_EQ(Orders(), (std::vector{6, 5}));
    EXPECT_TRUE(controller->BlackFilter->gameObject()->activeSelf());
    Open(b);
    Open(c);
    // Windows under the top get 1, 6 and so on in steps of five. With three open, the filter at 15
    // covers 1 and 6 but stays below the top window at 16.
    EXPECT_EQ(Orders(), (std::vector{1, 6, 16, 15}));
    EXPECT_EQ(controller->CurrentPopupTransition(), c);
    controller->CloseImmediately();
    // Closing the top renumbers the rest: the second window moves from 6 to 11, and the filter
    // drops to 10 just beneath it.
    EXPECT_EQ(Orders(), (std::vector{1, 11, 10}));
    controller->CloseStartAsRoutine();
    Frames(2);
    EXPECT_EQ(Orders(), (std::vector{6, 5}));
    controller->CloseStartAsRoutine();
    Frames(4);
    EXPECT_EQ(Orders(), (std::vector{0}));
    EXPECT_FALSE(controller->BlackFilter->gameObject()->activeSelf());
    EXPECT_EQ(controller->CurrentPopupTransition(), nullptr);
}

TEST_F(PopupControllerTest, AWindowOpenedWhileTheFilterFadesOutEndsDimmed) {
    constexpr int fade = 4;
    controller->_filterAnimationFrames = fade;
    auto* filter = controller->BlackFilter->gameObject();
    const auto& material = *filter->GetComponentInChildren<engine::ui::Image>(true)->material();
    auto a = Screen<1>();
    auto b = Screen<2>();
    // From the frame the last window goes to the frame after the filter is hidden.
    for (int at = 0; at <= fade; ++at) {
        SCOPED_TRACE(testing::Message() << "opened " << at << " frames into the fade-out");
        Open(a);
        // Lets the fade-in finish, so that the fade-out starts from full dimming.
        Frames(fade);
        controller->CloseImmediately();
        Frames(at);
        controller->StartRoutine(controller->Open(b));
        // Checked on every frame, since a fade-out left running could hide the filter some frames
        // after the new window opened.
        for (int frame = 0; frame < 2 * fade; ++frame) {
            Frames(1);
            ASSERT_EQ(controller->CurrentPopupTransition(), b);
            EXPECT_TRUE(filter->activeSelf()) << "frame " << frame << " after the opening";
        }
        EXPECT_FLOAT_EQ(material.GetColor(PopupController::FILTER_COLOR_SHADER_PROPERTY_NAME).a, 1)
            << "the fade-in ran to its end";
        controller->CloseImmediately();
        // One frame more than the fade, so the next round starts with the filter hidden.
        Frames(fade + 1);
        EXPECT_FALSE(filter->activeSelf());
    }
}

TEST_F(PopupControllerTest, ASecondCopyIsRefusedAndLeavesNothingBehind) {
    auto a = Screen<1>(true);
    Open(a);
    Open(a);
    EXPECT_EQ(controller->PopupList().size(), 1u);
    EXPECT_FALSE(a->IsLoading());
    // The refused copy must also return the loading level it may have raised, or the count would
    // stay above zero.
    EXPECT_EQ(shortAsset->LoadingCount(), 0);

    RegisterNumbered(6);
    RegisterNumbered(7);
    Open(controller->GetCommonPopupTransition(6));
    Open(controller->GetCommonPopupTransition(6));
    Open(controller->GetCommonPopupTransition(7));
    // One screen plus ids 6 and 7: the second 6 is refused, while 7 is accepted although it is a
    // numbered pop-up too.
    EXPECT_EQ(controller->PopupList().size(), 3u);
}

TEST_F(PopupControllerTest, AFailedBindGivesBackItsLevelAndShowsNothing) {
    auto a = Screen<1>(true);
    a->failBind = true;
    LoadingShortTransition::StartLoading(true);  // someone else's level stays
    Open(a);
    EXPECT_TRUE(controller->PopupList().empty());
    EXPECT_FALSE(a->IsLoading());
    // Only the level raised by the test itself is left. A count of 0 would mean the failed opening
    // gave back one too many, 2 that it kept its own.
    EXPECT_EQ(shortAsset->LoadingCount(), 1);
    Frames(1);
    EXPECT_EQ(a->PageInstance(), nullptr);
}

TEST_F(PopupControllerTest, CloseFormsDropTheRightWindows) {
    auto w = Screen<1>();
    auto x = Screen<2>();
    auto y = Screen<3>();
    struct Case {
        const char* what;
        bool mySelfToo;
        size_t left;
    };
    // The stack is w, x, y each time. Closing down to w leaves one window, and including w leaves
    // none.
    for (const auto& c : {Case{"down to W", false, 1}, Case{"W too", true, 0}}) {
        Open(w);
        Open(x);
        Open(y);
        int dropped = 0;
        // Watches the middle window, which must report its closing exactly once even though it is
        // not on top.
        x->CloseAsObservable().Subscribe([&](PopupTransition::Event) { ++dropped; });
        controller->CloseSelectStartAsRoutine(w, c.mySelfToo);
        Frames(3);
        EXPECT_EQ(controller->PopupList().size(), c.left) << c.what;
        EXPECT_EQ(dropped, 1) << c.what;
        // Empties the stack, because w would be refused as a second copy in the next round.
        controller->CloseAllImmediately();
    }

    Open(w);
    Open(x);
    Open(y);
    // One more window is opening slowly and another waits behind it: both go with the close-all.
    Window::openFrames = 3;
    auto* queue = TransitionController::Instance();
    controller->CloseImmediately();
    queue->Transition(y);
    queue->Transition(Screen<3>());
    // The window being opened is no longer counted as queued; only the one behind it is.
    EXPECT_EQ(queue->QueuedCount(), 1u);
    controller->CloseAllStartAsRoutine();
    // The queue empties within the call itself, before a frame has passed.
    EXPECT_EQ(queue->QueuedCount(), 0u);
    Frames(3);
    EXPECT_TRUE(controller->PopupList().empty());
    // Closing everything on an empty stack must do nothing.
    controller->CloseAllImmediately();
    EXPECT_TRUE(controller->PopupList().empty());
}

std::vector<std::string> Names(const PopupController& controller) {
    std::vector<std::string> names;
    for (const auto& entry : controller.PopupList()) names.push_back(entry.PopupTransition->AssetName());
    return names;
}

TEST_F(PopupControllerTest, TheQueueOpensOneAtATimeInOrder) {
    Window::openFrames = 3;
    auto* queue = TransitionController::Instance();
    queue->Transition(Screen<1>());
    queue->Transition(Screen<2>());
    queue->Transition(Screen<3>());
    // A window joins the list as soon as its opening starts, so the first is there before a frame
    // has run. The second follows only when those three frames are over.
    EXPECT_EQ(Names(*controller), (std::vector<std::string>{"Sub<1>"}));
    Frames(3);
    EXPECT_EQ(Names(*controller), (std::vector<std::string>{"Sub<1>", "Sub<2>"}));
    Frames(8);
    EXPECT_EQ(Names(*controller), (std::vector<std::string>{"Sub<1>", "Sub<2>", "Sub<3>"}));
    EXPECT_FALSE(queue->IsOpeningPopups());

    // A numbered pop-up goes through the same queue; one of a wrong class is logged and the queue goes on.
    RegisterNumbered(7);
    // Puts a screen of another type under the name that id 6 resolves to, so the lookup finds an
    // asset of the wrong class.
    engine::Resources::Register(TransitionLoader::PathOf(Folder, "PopupId0006"), std::make_shared<Sub<1>>());
    PopupConfigs six;
    six.Id = 6;
    queue->Transition(std::make_shared<CommonPopupTransition>(six));
    queue->Transition(controller->GetCommonPopupTransition(7));
    Frames(6);
    EXPECT_EQ(Names(*controller).back(), "PopupId0007");
}

TEST_F(PopupControllerTest, ClearingTheQueueDuringAnOpeningDropsTheRest) {
    Window::openFrames = 3;
    auto* queue = TransitionController::Instance();
    queue->Transition(Screen<1>());
    queue->Transition(Screen<2>());
    Frames(1);
    queue->ClearQueue();
    // The queue reports idle straight away, although the first window is still two frames short of
    // being open.
    EXPECT_FALSE(queue->IsOpeningPopups());
    EXPECT_EQ(queue->QueuedCount(), 0u);
    Frames(6);
    EXPECT_EQ(Names(*controller), (std::vector<std::string>{"Sub<1>"}));
    queue->Transition(Screen<3>());
    Frames(6);
    // The first window stays, the second never appears, and the queue still accepts new work after
    // being cleared.
    EXPECT_EQ(Names(*controller), (std::vector<std::string>{"Sub<1>", "Sub<3>"}));
}

TEST_F(PopupControllerTest, AButtonWithADescriptionClosesTheTopAndQueuesIt) {
    Open(Screen<1>());
    auto* object = scene.CreateObject("OkButton");
    auto* button = object->AddComponent<engine::ui::Button>();
    auto* controls = object->AddComponent<ButtonController>();
    controls->_transition = Screen<2>();
    controls->_closeCurrentPopup = true;
    Frames(1);

    engine::ui::PointerEventData secondary;
    secondary.button = engine::ui::PointerButton::Right;
    // Neither a right click nor a click on a disabled button may act. The frames that follow give
    // a wrongly started transition time to show up in the list.
    button->OnPointerClick(secondary);
    button->SetInteractable(false);
    button->Click();
    Frames(3);
    EXPECT_EQ(Names(*controller), (std::vector<std::string>{"Sub<1>"}));

    button->SetInteractable(true);
    button->Click();
    Frames(3);
    // The old top is gone and the new screen has taken its place, rather than being stacked above
    // it.
    EXPECT_EQ(Names(*controller), (std::vector<std::string>{"Sub<2>"}));
}

}  // namespace
