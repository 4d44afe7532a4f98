/*
 * Renders the title page and its windows offscreen and compares pixels with the rectangles the
 * layout gave the widgets. A test adds a pixel camera of the wanted size, brings the page to a
 * state, calls Draw, and measures the picture through ShareOf and BrighterThan. A picture is a
 * snapshot: after a change the scene has to be stepped and drawn again before it shows. Rectangles
 * are in pixels with y growing upwards, so a smaller y lies lower on the screen. Colours to look
 * for are read from the widgets themselves, so a new colour scheme needs no change here.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Screen.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SimulatedKeyboard.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "shell/navigation/Windows.h"
#include "startup/SubPageGDPRView.h"
#include "startup/SubPageGuestLoginView.h"
#include "startup/SubPageHowToTurnOnAppTrackingView.h"
#include "tests/support/PixelScene.h"
#include "tests/title/TitleFixture.h"

namespace {

// The portrait size, used for the keyboard and for the windows' text and button checks.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;
// The game's landscape screen, which the title page is laid out for.
constexpr int kPageWidth = 1136;
// Half of this screen, 568 by 320, is the centre from which the expected positions below are
// worked out.
constexpr int kPageHeight = 640;

class TitleScreenshotTest : public TitleFixture {
protected:
    // Updates the canvases first, so that the rectangles read afterwards belong to the picture.
    // The picture has the current screen's size, which the camera must have set before.
    std::shared_ptr<engine::Texture2D> Draw(const char* dumpName) {
        engine::ui::Canvas::ForceUpdateCanvases();
        engine::sdl::OffscreenRenderer offscreen(engine::Screen::width(), engine::Screen::height());
        offscreen.Render(scene);
        auto frame = offscreen.Capture();
        // With this variable set, each picture is also written as a PNG into the folder it names;
        // without it nothing is written.
        if (const char* dir = std::getenv("QM_RENDER_DUMP"))
            engine::sdl::WritePngFile(*frame, std::string(dir) + "/" + dumpName);
        return frame;
    }
    // The share of the widget's rectangle drawn in `colour` (each channel within 12 of 255).
    static double ShareOf(const engine::Texture2D& frame, const engine::Component& widget,
                          engine::Color colour) {
        // Whatever lies over the widget, its own label included, counts against the share, so
        // thresholds stay well below 1. A rectangle without pixels gives 0 and does not divide by
        // zero.
        int match = 0, all = 0;
        ForEachPixel(frame, widget, [&](engine::Color32 c) {
            ++all;
            match += Near(c.r, colour.r) && Near(c.g, colour.g) && Near(c.b, colour.b) ? 1 : 0;
        });
        return all ? static_cast<double>(match) / all : 0;
    }
    // Pixels of the widget's rectangle much brighter than `than` (a label over its face).
    static int BrighterThan(const engine::Texture2D& frame, const engine::Component& widget,
                            engine::Color than) {
        // Compares sums of the three channels. For a face of (0.2, 0.6, 0.3) the sum is 255 * 1.1
        // = 280.5, so a pixel counts from above 430.5; white, at 765, is well over. On a nearly
        // white face a white label could not reach the margin of 150.
        int count = 0;
        ForEachPixel(frame, widget, [&](engine::Color32 c) {
            count += c.r + c.g + c.b > 255 * (than.r + than.g + than.b) + 150 ? 1 : 0;
        });
        return count;
    }
    // The window's body text has room for all its lines, and it and the buttons lie inside the panel
    // without overlapping one another; each button is drawn with its label.
    void ExpectLaidOutInsideThePanel(const engine::Texture2D& frame, const engine::ui::Button& anyButton,
                                     const std::vector<const engine::ui::Button*>& buttons) {
        // Any button of the window will do as the starting point: the loop climbs through the
        // parents to the object named Panel and ends with null when there is none.
        engine::GameObject* panelObject = anyButton.gameObject();
        while (panelObject && panelObject->Name() != "Panel") panelObject = panelObject->parent();
        // A failed ASSERT returns from this helper, not from the test that called it.
        ASSERT_NE(panelObject, nullptr);
        const auto panel = ScreenRect(*panelObject->GetComponent<engine::ui::Image>());
        // Edges that coincide with the panel's still count as inside.
        const auto inside = [&](const engine::Rect& r) {
            return r.x >= panel.x && r.xMax() <= panel.xMax() && r.y >= panel.y && r.yMax() <= panel.yMax();
        };
        auto* body = panelObject->transform()->Find("Content/Body");
        ASSERT_NE(body, nullptr);
        auto* text = body->gameObject()->GetComponent<engine::ui::Text>();
        const auto bodyRect = ScreenRect(*text);
        EXPECT_TRUE(inside(bodyRect));
        // The preferred height is what the text needs for all its lines; when it is more than the
        // rectangle's height, some lines do not fit.
        EXPECT_LE(text->preferredHeight(), bodyRect.height) << "the body's last lines are cut off";
        for (size_t i = 0; i < buttons.size(); ++i) {
            const auto r = ScreenRect(*buttons[i]);
            const std::string name = buttons[i]->gameObject()->Name();
            EXPECT_TRUE(inside(r)) << name;
            EXPECT_FALSE(r.Overlaps(bodyRect)) << name;
            // Starting at i + 1 compares each pair once and no button with itself: three buttons
            // give 0-1, 0-2 and 1-2.
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(r.Overlaps(ScreenRect(*buttons[j])))
                    << name << " and " << buttons[j]->gameObject()->Name();
            const auto face = buttons[i]->GetComponent<engine::ui::Image>()->color();
            // More than half in the face colour shows that the button is drawn and not covered;
            // the rest is left for the label, which the next check finds by its brightness.
            EXPECT_GT(ShareOf(frame, *buttons[i], face), 0.5) << name;
            EXPECT_GT(BrighterThan(frame, *buttons[i], face), 100) << name << ": its label";
        }
    }
    static engine::Rect ScreenRect(const engine::Component& widget) {
        // Corners 0 and 2 are diagonally opposite, the first with the smaller x and y, so their
        // difference is the size. This holds for widgets that are not rotated.
        auto corners = static_cast<const engine::RectTransform*>(widget.transform())->GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

private:
    // Colours are floats from 0 to 1, pixels are bytes. For 0.5 the target is 127.5 and the
    // channels 116 to 139 match, which leaves room for rounding and blending.
    static bool Near(uint8_t channel, float value) { return std::abs(channel - value * 255) <= 12; }
    template <class F>
    static void ForEachPixel(const engine::Texture2D& frame, const engine::Component& widget, F f) {
        // Edges are cut to whole pixels and the far edge is left out: a width of 440 starting at
        // 618 visits columns 618 to 1057. Nothing is clipped to the picture here, so the widget
        // should lie on the screen.
        const engine::Rect r = ScreenRect(widget);
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                f(testsupport::PixelAt(frame, x, y));
    }
};

// Each expected position is written as a sum, centre plus offset minus half the size, so that the
// parts can be compared with the layout.
TEST_F(TitleScreenshotTest, ReturningPlayersPageDrawsItsWidgetsWhereTheLayoutPutsThem) {
    testsupport::AddPixelCamera(scene, kPageWidth, kPageHeight);
    GiveConsent();
    Utilities::StoredSettings::IsLogined.Set(1);
    world->SetNameAndGender("Wren", false);
    auto* page = ReadyPage();
    auto frame = Draw("title-returning.png");

    // Tap-to-start: 440 by 72, its centre 270 right of the screen's, green with a white label.
    const auto tap = ScreenRect(*page->_buttonTapToStart);
    // 568 + 270 - 220 = 618 is the left edge, and 320 - 36 = 284 below is the bottom edge.
    EXPECT_EQ(tap.x, 568 + 270 - 220);
    EXPECT_EQ(tap.width, 440);
    EXPECT_EQ(tap.y, 320 - 36);
    const auto tapFace = page->_buttonTapToStart->GetComponent<engine::ui::Image>()->color();
    EXPECT_GT(ShareOf(*frame, *page->_buttonTapToStart, tapFace), 0.6);
    EXPECT_GT(BrighterThan(*frame, *page->_buttonTapToStart, tapFace), 300) << "its label";

    // The title art at the top left, its name drawn over it.
    auto* art = page->gameObject()->transform()->Find("TitleArt");
    ASSERT_NE(art, nullptr);
    auto* artImage = art->gameObject()->GetComponent<engine::ui::Image>();
    // The bottom edge again: a centre 180 above the middle less half the height, 320 + 180 - 100 =
    // 400.
    EXPECT_EQ(ScreenRect(*artImage).y, 320 + 180 - 100);
    EXPECT_GT(ShareOf(*frame, *artImage, artImage->color()), 0.5);
    EXPECT_GT(BrighterThan(*frame, *artImage, artImage->color()), 1000);

    // The name in the female colour, and the address field with its hint.
    EXPECT_GT(ShareOf(*frame, *page->_txtUsername, page->_colorFemale), 0.02);
    auto* field = page->_ipInput->GetComponent<engine::ui::Image>();
    // 320 - 230 - 28 = 62: the field's centre is 230 below the middle and 28 is half its height.
    EXPECT_EQ(ScreenRect(*field).y, 320 - 230 - 28);
    EXPECT_GT(ShareOf(*frame, *field, field->color()), 0.6);
    EXPECT_GT(ShareOf(*frame, *page->_ipInput->placeholder, page->_ipInput->placeholder->color()), 0.01);
    EXPECT_EQ(page->_txtIpRefusal->text(), "");
    // The baseline for the check further down: with no message, not one pixel of its colour is
    // found in the line's rectangle.
    EXPECT_EQ(ShareOf(*frame, *page->_txtIpRefusal, page->_txtIpRefusal->color()), 0);

    // A typed address that is not taken says why, in one line under the field.
    ServerAddressPolicy::AnyAddress() = false;
    // The policy is switched before the text is set, since the address is judged when the text
    // changes.
    page->_ipInput->SetText("203.0.113.9:18000");
    EXPECT_EQ(world->SocketIp, "");
    Frames(1);
    frame = Draw("title-refused-address.png");
    // The message names the host without the port, although the port was typed with it.
    EXPECT_NE(page->_txtIpRefusal->text().find("203.0.113.9 is not on the allow list"), std::string::npos);
    EXPECT_GT(ShareOf(*frame, *page->_txtIpRefusal, page->_txtIpRefusal->color()), 0.02);
    // The upper edge of the message may reach the field's lower edge, with one pixel of slack for
    // rounding.
    EXPECT_LT(ScreenRect(*page->_txtIpRefusal).y + ScreenRect(*page->_txtIpRefusal).height,
              ScreenRect(*field).y + 1);
    page->_ipInput->SetText("127.0.0.1:18001");
    // An accepted address keeps its port and takes the earlier refusal off the page.
    EXPECT_EQ(world->SocketIp, "127.0.0.1:18001");
    EXPECT_EQ(page->_txtIpRefusal->text(), "");

    // The sign-in face's buttons are not drawn: where the guest button would be is background.
    EXPECT_LT(ShareOf(*frame, *page->_buttonGuestLogin,
                      page->_buttonGuestLogin->GetComponent<engine::ui::Image>()->color()),
              0.05);
}

TEST_F(TitleScreenshotTest, FirstStartDrawsTheConsentWindowOverTheSignInButtons) {
    testsupport::AddPixelCamera(scene, kPageWidth, kPageHeight);
    auto* page = MakePage();
    Frames(10);
    auto* consent = Window<SubPageGDPRView>();
    ASSERT_NE(consent, nullptr);
    auto frame = Draw("title-consent.png");

    // Get turns the button members into plain pointers, which gives the list a single element
    // type.
    for (auto* button :
         {consent->_buttonYes.Get(), consent->_buttonPolicy.Get(), consent->_buttonConditions.Get()}) {
        const auto face = button->GetComponent<engine::ui::Image>()->color();
        EXPECT_GT(ShareOf(*frame, *button, face), 0.5) << button->gameObject()->Name();
        EXPECT_GT(BrighterThan(*frame, *button, face), 100) << button->gameObject()->Name();
    }
    // The sign-in face is set up under the window already: the guest button stands laid out behind it.
    const auto guest = ScreenRect(*page->_buttonGuestLogin);
    EXPECT_EQ(guest.width, 480);
    // 320 + 120 - 168 - 72 = 200: the stack starts 120 above the middle, two steps of 84 lead down
    // to the third button, and the button is 72 high.
    EXPECT_EQ(guest.y, 320 + 120 - 168 - 72);

    // Agreed: the window goes and the three sign-in buttons are drawn whole, each with its label.
    consent->_buttonYes->Click();
    Frames(10);
    // Drawn anew, because the earlier picture still has the consent window in it.
    frame = Draw("title-sign-in.png");
    for (auto* button :
         {page->_buttonGoogleLogin.Get(), page->_buttonFacebookLogin.Get(), page->_buttonGuestLogin.Get()}) {
        const auto face = button->GetComponent<engine::ui::Image>()->color();
        EXPECT_GT(ShareOf(*frame, *button, face), 0.6) << button->gameObject()->Name();
        EXPECT_GT(BrighterThan(*frame, *button, face), 300) << button->gameObject()->Name();
    }
    // Stacked down from 120 above the middle, 84 apart; the hidden Apple and Game Center buttons take no
    // room.
    EXPECT_EQ(ScreenRect(*page->_buttonGoogleLogin).y, 320 + 120 - 72);
    // The three bottom edges come to 368, 284 and 200. Had a hidden button kept its place in the
    // stack, those after it would lie another 84 lower.
    EXPECT_EQ(ScreenRect(*page->_buttonFacebookLogin).y, 320 + 120 - 84 - 72);
    EXPECT_EQ(ScreenRect(*page->_buttonGuestLogin).y, 320 + 120 - 168 - 72);
    EXPECT_EQ(ShareOf(*frame, *page->_buttonAppleSignIn,
                      page->_buttonAppleSignIn->GetComponent<engine::ui::Image>()->color()),
              0);
}

// Editing the address field as on a phone draws the simulated keyboard over the page's bottom.
TEST_F(TitleScreenshotTest, EditingTheAddressAsOnAPhoneDrawsTheKeyboardOverThePage) {
    testsupport::AddPixelCamera(scene, kWidth, kHeight);
    // This default is shared by the fields of later tests as well, so it is switched off again at
    // the end.
    engine::ui::TouchScreenKeyboard::SetSimulateMobileDefault(true);
    GiveConsent();
    auto* page = ReadyPage();
    // The field has a flag of its own; it is set before the field is activated, as that is the
    // moment the keyboard is called for.
    page->_ipInput->simulateMobile = true;
    page->_ipInput->ActivateInputField();
    Frames(1);
    auto frame = Draw("title-keyboard.png");
    auto& keyboard = engine::ui::SimulatedKeyboard::In(scene);
    ASSERT_TRUE(keyboard.shown());
    EXPECT_EQ(ScreenRect(*keyboard.panel()).height, engine::ui::TouchScreenKeyboard::simulatedHeight());
    // A low floor, because whatever is drawn on the panel hides its colour.
    EXPECT_GT(ShareOf(*frame, *keyboard.panel(), keyboard.panel()->color()), 0.05);
    EXPECT_LT(ShareOf(*frame, *page->_ipInput->placeholder, page->_ipInput->placeholder->color()), 0.005)
        << "the field's hint at the bottom is under the keyboard (drawn it covers over 0.01)";
    page->_ipInput->DeactivateInputField();
    engine::ui::TouchScreenKeyboard::SetSimulateMobileDefault(false);
}

TEST_F(TitleScreenshotTest, ConsentAndHelpWindowsKeepTheirTextAndButtonsInsideThePanel) {
    testsupport::AddPixelCamera(scene, kWidth, kHeight);
    MakePage();
    Frames(10);
    auto* consent = Window<SubPageGDPRView>();
    ASSERT_NE(consent, nullptr);
    // The picture is a temporary; it lives until the whole call has ended, so the helper may hold
    // a reference to it.
    ExpectLaidOutInsideThePanel(
        *Draw("title-consent.png"), *consent->_buttonYes,
        {consent->_buttonPolicy.Get(), consent->_buttonConditions.Get(), consent->_buttonYes.Get()});
    EXPECT_LT(ScreenRect(*consent->_buttonYes).y, ScreenRect(*consent->_buttonPolicy).y)
        << "the agreement under the two pages";
    // The consent window is closed first, so that the help window is drawn over the page alone.
    consent->_buttonYes->Click();
    Frames(10);

    // Opened directly by its type here, with no button involved. The window's view turns up some
    // frames later, so it is waited for.
    ASSERT_NE(Windows::Open<PageTransitions::SubPage::SubPageHowToTurnOnAppTrackingTransition>(), nullptr);
    ASSERT_TRUE(testsupport::StepUntil(
        scene, [&] { return Window<SubPageHowToTurnOnAppTrackingView>() != nullptr; }));
    // More frames once the window exists, so that it is drawn settled and not while still opening.
    Frames(10);
    auto* help = Window<SubPageHowToTurnOnAppTrackingView>();
    ExpectLaidOutInsideThePanel(*Draw("title-app-tracking-help.png"), *help->_buttonYes,
                                {help->_buttonYes.Get()});
}

// The consent has to be given first, since the guest button does nothing before that.
TEST_F(TitleScreenshotTest, GuestWarningDrawsItsTextAndButtonsInsideThePanel) {
    testsupport::AddPixelCamera(scene, kWidth, kHeight);
    auto* page = MakePage();
    Frames(10);
    Window<SubPageGDPRView>()->_buttonYes->Click();
    Frames(10);
    page->_buttonGuestLogin->Click();
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return Window<SubPageGuestLoginView>() != nullptr; }));
    Frames(10);
    auto* warning = Window<SubPageGuestLoginView>();
    auto frame = Draw("title-guest-warning.png");

    // The same climb to the panel as in ExpectLaidOutInsideThePanel, starting from the Yes button.
    engine::GameObject* panelObject = warning->_buttonYes->gameObject();
    while (panelObject && panelObject->Name() != "Panel") panelObject = panelObject->parent();
    ASSERT_NE(panelObject, nullptr);
    const auto panel = ScreenRect(*panelObject->GetComponent<engine::ui::Image>());
    const auto yes = ScreenRect(*warning->_buttonYes), no = ScreenRect(*warning->_buttonNo);
    EXPECT_FALSE(yes.Overlaps(no));
    // A strict comparison of No's right edge with Yes's left edge, so there has to be a gap
    // between them as well as the right order.
    EXPECT_LT(no.xMax(), yes.x) << "No on the left, Yes on the right";
    for (auto* button : {warning->_buttonYes.Get(), warning->_buttonNo.Get(), warning->_buttonClose.Get()}) {
        const auto r = ScreenRect(*button);
        EXPECT_TRUE(r.x >= panel.x && r.xMax() <= panel.xMax() && r.y >= panel.y && r.yMax() <= panel.yMax())
            << button->gameObject()->Name();
        const auto face = button->GetComponent<engine::ui::Image>()->color();
        EXPECT_GT(ShareOf(*frame, *button, face), 0.5) << button->gameObject()->Name();
        // The floor is 20 pixels, where the other windows use 100, because it has to hold for the
        // smallest of the three labels.
        EXPECT_GT(BrighterThan(*frame, *button, face), 20) << button->gameObject()->Name() << ": its label";
    }
}

}  // namespace
