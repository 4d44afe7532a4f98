/*
 * Follows a name change from the input field to the settings file. The tests type into the window,
 * press its button, read the request the client sent and play the server's answer, then look at
 * the pop-up, the overlay level, the profile and the character's label. Others send an answer to a
 * window already closed, raise the keyboard under the panel, and call the cutting and counting
 * functions directly, without a world.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Screen.h"
#include "net/QMGameEvent.h"
#include "startup/StartupSubPageTransitions.h"
#include "startup/SubPageChangeUsernameView.h"
#include "startup/UsernameRule.h"
#include "tests/account/AccountFixture.h"

namespace {

using Networks::Factory::ErrorType;
using PageTransitions::SubPage::SubPageChangeUsernameTransition;

// "😀" is one character of two 16-bit units.
std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}
const std::string Smile = "\xF0\x9F\x98\x80";

class NameChangeTest : public testsupport::AccountFixture {
protected:
    SubPageChangeUsernameView* OpenWindow() {
        window = Open<SubPageChangeUsernameTransition>();
        return ViewOf<SubPageChangeUsernameView>(window);
    }
    // The transition behind the view last opened; the next OpenWindow replaces it.
    std::shared_ptr<SubPageChangeUsernameTransition> window;
};

TEST_F(NameChangeTest, OnlyANameOf3To20UnitsIsSentAndTheCurrentNameToo) {
    struct Case {
        std::string name;
        bool sent;
    };
    // The rows stand on both sides of each limit, 2 and 3 units, then 20 and 21. "Ash" is the
    // player's present name, which is sent like any other.
    for (const auto& c : {Case{"", false}, Case{"ab", false}, Case{"abc", true}, Case{Repeat("a", 20), true},
                          Case{Repeat("a", 21), false}, Case{"Ash", true},
                          // Counted in units, not characters: 10 wide characters fill 20, 11 are too many.
                          Case{Repeat(Smile, 10), true}, Case{Repeat(Smile, 11), false}}) {
        SCOPED_TRACE(c.name);
        auto* view = OpenWindow();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->_usernameInputField->text(), "Ash") << "the field starts with the current name";
        view->_usernameInputField->SetText(c.name);
        Click(view->_buttonOk);
        if (c.sent) {
            auto request = Next();
            ASSERT_TRUE(request && request->has_user_name_change());
            EXPECT_EQ(request->user_name_change().user_name(), c.name);
            EXPECT_EQ(Loading(), 1) << "one overlay level waits for the answer";
            // No answer is played in this test, so the level raised by the request has to be ended
            // by hand.
            EndAllLoading();
        } else {
            EXPECT_EQ(TopPopup(), 3);
            EXPECT_TRUE(NothingSent());
            AnswerTopPopup();
            EXPECT_EQ(Shown(), std::vector<std::string>{"SubPageChangeUsernameTransition"})
                << "the window stays";
        }
        CloseAll();
    }
}

TEST_F(NameChangeTest, TheServersAnswerAppliesTheNameOrExplainsTheRefusal) {
    // The handle is kept until the test ends, and each answer heard raises the counter that
    // AnswerNameChange waits on.
    auto listener = EventCenter::Subscribe<std::pair<ErrorType, std::string>>(
        QMGameEvent::GAME_SETTING_CHANGE_USERNAME_RESULT, [this](const auto&) { ++heard; });
    struct Case {
        ::Error error;
        int popup;
    };
    // ROOM_FULL has nothing to do with names, so it takes the default branch of RefusalPopup and
    // gives 0.
    for (const auto& c : {Case{::NAME_TAKEN, 18}, Case{::NAME_INVALID, 3}, Case{::NAME_PROFANITY, 20},
                          Case{::ROOM_FULL, 0}}) {
        SCOPED_TRACE(c.popup);
        // Left at 1 from the row before, it would end the wait before this row's answer was
        // handled.
        heard = 0;
        auto* view = OpenWindow();
        view->_usernameInputField->SetText("Mira");
        Click(view->_buttonOk);
        // Takes this row's request off the queue, so that the next row reads its own.
        ASSERT_TRUE(Next());
        AnswerNameChange(false, c.error, "Mira");
        Frames(4);
        EXPECT_EQ(TopPopup(), c.popup);
        AnswerTopPopup();
        EXPECT_EQ(Loading(), 0) << "the request's overlay level is over once the pop-up is answered";
        EXPECT_EQ(Shown(), std::vector<std::string>{"SubPageChangeUsernameTransition"});
        EXPECT_EQ(view->_usernameInputField->text(), "Mira") << "what was typed stays";
        EXPECT_EQ(world->CurrentUserProfile->Username(), "Ash");
        CloseAll();
    }

    heard = 0;
    auto* view = OpenWindow();
    view->_usernameInputField->SetText("Rowan");
    Click(view->_buttonOk);
    ASSERT_TRUE(Next());
    AnswerNameChange(true, ::NONE, "Rowan");
    Frames(4);
    EXPECT_TRUE(Shown().empty()) << "a success closes the window";
    EXPECT_EQ(Loading(), 0);
    EXPECT_EQ(world->CurrentUserProfile->Username(), "Rowan");
    EXPECT_FALSE(world->CurrentUserProfile->UsernameAllowChange().Value()) << "no second change";
    EXPECT_EQ(world->UserCharacterController->UsernameLabel->text(), "Rowan");
    // Written through to the settings file.
    engine::SettingsStore::CloseDefault();
    EXPECT_EQ(engine::SettingsStore(data.Path()).GetString("LoginUsername"), "Rowan");
    engine::SettingsStore::OpenDefault(data.Path());
}

TEST_F(NameChangeTest, AnAnswerAfterTheWindowClosedIsNotHandled) {
    auto* view = OpenWindow();
    Click(view->_buttonClose);
    Frames(4);
    ASSERT_TRUE(Shown().empty());
    // Broadcast directly, as no request is under way. A success and a refusal are both sent,
    // because a window that still listened would show the first in the profile and the second as a
    // pop-up.
    EventCenter::Broadcast(QMGameEvent::GAME_SETTING_CHANGE_USERNAME_RESULT,
                           std::pair<ErrorType, std::string>{ErrorType::None, "Rowan"});
    EventCenter::Broadcast(QMGameEvent::GAME_SETTING_CHANGE_USERNAME_RESULT,
                           std::pair<ErrorType, std::string>{ErrorType::NameTaken, "Rowan"});
    Frames(4);
    EXPECT_EQ(world->CurrentUserProfile->Username(), "Ash");
    EXPECT_TRUE(world->CurrentUserProfile->UsernameAllowChange().Value());
    EXPECT_TRUE(Shown().empty()) << "no refusal pop-up either";
}

TEST_F(NameChangeTest, TheKeyboardLiftsThePanelInCanvasUnits) {
    engine::Screen::SetSize(2272, 1280);  // twice the landscape reference
    auto* view = OpenWindow();
    engine::ui::Canvas::ForceUpdateCanvases();
    ASSERT_FLOAT_EQ(view->_canvas->scaleFactor(), 2.0f);
    // 600 screen pixels at a scale factor of 2 are 300 canvas units; a panel moved by the raw
    // height would rise twice as far as the keyboard.
    world->KeyBoardHeight.SetValue(600);
    EXPECT_FLOAT_EQ(view->_mainUIRectTransform->anchoredPosition.y, 300);
    world->KeyBoardHeight.SetValue(0);
    EXPECT_FLOAT_EQ(view->_mainUIRectTransform->anchoredPosition.y, 0);
    // The screen size is shared by all tests, so the reference size is put back.
    engine::Screen::SetSize(1136, 640);
}

TEST(UsernameRuleTest, TheCutNeverSplitsASurrogatePair) {
    EXPECT_EQ(UsernameRule::FirstUnits("abcdef", 3), "abc");
    // The units are a, b, lead, trail, c. A cut at 3 falls between lead and trail and drops back
    // to 2; a cut at 4 takes the whole pair.
    EXPECT_EQ(UsernameRule::FirstUnits("ab" + Smile + "c", 3), "ab") << "the pair would be cut in half";
    EXPECT_EQ(UsernameRule::FirstUnits("ab" + Smile + "c", 4), "ab" + Smile);
    EXPECT_EQ(UsernameRule::FirstUnits("ab", 5), "ab");
    // One unit for the accented letter and two for the pair, although the UTF-8 text is longer in
    // bytes.
    EXPECT_EQ(UsernameRule::Utf16Units("é" + Smile), 3);
}

}  // namespace
