// The app-tracking help window: nothing opens it by name; a button whose template names it does.
#include <gtest/gtest.h>

#include "engine/ui/Build.h"
#include "shell/navigation/ButtonController.h"
#include "shell/ui/Kit.h"
#include "tests/title/TitleFixture.h"

namespace {

using PageTransitions::SubPage::SubPageHowToTurnOnAppTrackingTransition;

class AppTrackingHelpTest : public TitleFixture {};

TEST_F(AppTrackingHelpTest, AButtonNamingTheHelpOpensItDimmedAndItsOkClosesIt) {
    auto help = controller->GetTransition<SubPageHowToTurnOnAppTrackingTransition>();
    ASSERT_NE(help, nullptr);

    // A page's button as a template sets it: it names the help window as its target. It sits left of where
    // the window's panel will be.
    auto* page = scene.CreateObject("HelpButtonPage");
    Kit::Page(*page);
    namespace ui = engine::ui::build;
    engine::GameObject* face = ui::Button(*page, "HelpButton").Anchor(ui::Centre).Size(200, 80).At(-900, 400);
    face->AddComponent<ButtonController>()->_transition = help;
    Frames(1);

    TapOn(*face->transform());
    Frames(3);
    auto* window = Window<SubPageHowToTurnOnAppTrackingView>();
    ASSERT_NE(window, nullptr) << "the help window did not open";
    EXPECT_EQ(controller->CurrentPopupTransition(), help);
    EXPECT_TRUE(controller->BlackFilter->gameObject()->activeInHierarchy()) << "the page behind is dimmed";
    EXPECT_EQ(Levels(), 0);

    // The page's button lies under the dimming now: a second tap reaches the filter, not the button.
    const auto hits = events->RaycastAll(Centre(*face->transform()));
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front().gameObject->transform()->IsChildOf(controller->BlackFilter->transform()))
        << hits.front().gameObject->Name();
    TapOn(*face->transform());
    Frames(3);
    ASSERT_EQ(controller->PopupList().size(), 1u);

    TapOn(*window->_buttonYes);
    Frames(3);
    EXPECT_TRUE(controller->PopupList().empty());
    EXPECT_EQ(Window<SubPageHowToTurnOnAppTrackingView>(), nullptr);
    Frames(PopupStackScene::FadeFrames + 1);
    EXPECT_FALSE(controller->BlackFilter->gameObject()->activeInHierarchy());
}

}  // namespace
