/*
 * Tests how chat text is measured and laid out, first in the bubble above a character's head and
 * then in the view that fits a background to its text. Both lay out over frames and report through
 * observables, so the fixtures subscribe first, collect what arrives in vectors and counters, and
 * step the scene by hand. Expected heights are measured with a real text component, so they follow
 * the font in use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shell/ui/Kit.h"
#include "social/ChatBubbleView.h"
#include "social/ImageResizeWithTextView.h"

namespace {

namespace ui = engine::ui::build;
using Domain::Enums::ChatMessageEnums;
using Domain::Enums::PrivateMessageEnums;

// A bubble on a world canvas as the head-top display holds it.
class ChatBubbleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1136, 640);
        root = scene.CreateObject("HeadTop");
        Kit::WorldCanvas(*root, 240, 200, 100);
        auto group = ui::Panel(ui::Wrap(*root), "MessageGroup").Size(150, 36).Pivot({0, 0});
        bubble = group.gameObject()->AddComponent<ChatBubbleView>();
        bubble->SetInitData("Ann", Kit::Theme::Female);
        sizes = {};
        // Subscribed before any message is sent, so the first size is not missed.
        sizeToken =
            bubble->SizeOfChatBubbleObservable().Subscribe([this](engine::Vector2 s) { sizes.push_back(s); });
        hideToken = bubble->HideMessageBubbleObservable().Subscribe([this](auto) { ++hides; });
    }
    // The callbacks write into this fixture's members, so the subscriptions end before those
    // members and the scene go away.
    void TearDown() override {
        sizeToken.Dispose();
        hideToken.Dispose();
    }
    void Run(float seconds) {
        // Adding 0.05 repeatedly gathers rounding error, and the small margin keeps that from
        // causing an extra step: Run(0.2f) takes four steps, not five.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) scene.Step(0.05f);
    }
    // Lays the text out in a separate ruler, 12 narrower than the bubble and wrapped, and rounds
    // the height up. The canvas update is forced so that the height is valid without stepping a
    // frame, which would also advance the bubble's timer.
    float Measured(const std::string& text) {
        auto* ruler = ui::Text(ui::Wrap(*root), "Ruler")
                          .Size(bubble->bubbleWidth - 12, 30)
                          .Size(14)
                          .Wrap(true)
                          .component();
        ruler->SetText(text);
        engine::ui::Canvas::ForceUpdateCanvases();
        return std::ceil(ruler->preferredHeight());
    }

    engine::Scene scene;
    engine::GameObject* root = nullptr;
    ChatBubbleView* bubble = nullptr;
    std::vector<engine::Vector2> sizes;
    int hides = 0;
    engine::rx::Disposable sizeToken;
    engine::rx::Disposable hideToken;
};

TEST_F(ChatBubbleTest, TheNewestThreeStackUpwardsFromTheNewestAtTheBottom) {
    // Four lines go in and three are kept, so "one" drops out.
    for (const char* line : {"one", "two", "three", "four"}) bubble->SendBubbleMessage(line, 4);
    scene.Step(0.02f);
    EXPECT_EQ(bubble->Lines(), (std::deque<std::string>{"two", "three", "four"}));
    // One height serves all three lines, since each is a single short word that does not wrap.
    const float h = Measured("two");
    // Slot 2 holds the newest at 0; each older one stands above it, overlapping by 8.1.
    EXPECT_FLOAT_EQ(bubble->_bubbleTransforms[2]->anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(bubble->_bubbleTransforms[1]->anchoredPosition.y, h + 16 - 8.1f);
    // With a text 20 high each step is 20 + 16 - 8.1 = 27.9, so the oldest line stands at 55.8.
    EXPECT_FLOAT_EQ(bubble->_bubbleTransforms[0]->anchoredPosition.y, 2 * (h + 16 - 8.1f));
    EXPECT_EQ(bubble->_messagesText[0]->text(), "two");
    // The same 20 gives 3 x 27.9 + 16.2 = 99.9 for the whole stack.
    EXPECT_FLOAT_EQ(bubble->Size().y, 3 * (h + 16 - 8.1f) + 16.2f);
}

TEST_F(ChatBubbleTest, OneLineGivesItsHeightPlusTheSpacingsAndThePlateFitsTheName) {
    bubble->SendBubbleMessage("hello", 4);
    EXPECT_TRUE(sizes.empty()) << "the size comes after the frame's layout";
    scene.Step(0.02f);
    ASSERT_EQ(sizes.size(), 1u);
    const float h = Measured("hello");
    // A text 20 high gives 20 + 16 - 8.1 + 2 x 8.1 = 44.1.
    EXPECT_FLOAT_EQ(sizes[0].y, h + 16 - 8.1f + 16.2f);
    EXPECT_FLOAT_EQ(sizes[0].x, bubble->bubbleWidth);
    EXPECT_FLOAT_EQ(bubble->UsernameBackgroundSize().x, 48) << "a short name keeps the smallest plate";

    bubble->SetInitData("Bartholomew Longname", Kit::Theme::Male);
    bubble->SendBubbleMessage("again", 4);
    scene.Step(0.02f);
    const float nameWidth = std::ceil(bubble->_usernameText->preferredWidth());
    // Makes sure the name is wide enough to test the formula. At 36 or less the smallest plate of
    // 48 would apply and the next check would mean nothing.
    ASSERT_GT(nameWidth + 12, 48);
    EXPECT_FLOAT_EQ(bubble->UsernameBackgroundSize().x, nameWidth + 12);
    EXPECT_EQ(bubble->gameObject()->Name(), "ChatBubbleView_Bartholomew Longname");
}

TEST_F(ChatBubbleTest, EachLineRestartsTheHideTimer) {
    bubble->SendBubbleMessage("one", 4);
    // The first timer would end at 4 s. The line sent at 3 s moves the end to 7 s, so nothing has
    // hidden at 6.9 s and the bubble is gone at 7.1 s.
    Run(3);
    bubble->SendBubbleMessage("two", 4);
    Run(3.9f);
    EXPECT_EQ(hides, 0);
    EXPECT_FALSE(bubble->IsHidden());
    Run(0.2f);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(bubble->Lines().empty());
    EXPECT_TRUE(bubble->IsHidden());

    bubble->SendBubbleMessage("three", 4);
    bubble->FocusToHideBubbleMessage();
    // Hiding on demand signals at once, without a frame in between.
    EXPECT_EQ(hides, 2);
    // Five seconds go past the 4 s timer of "three", which would show up as a third hide if it
    // were still running.
    Run(5);
    EXPECT_EQ(hides, 2) << "the stopped timer never fires";
}

// Reuses the bubble fixture for its scene and canvas, and builds a cell by hand with the text
// inside a background inside the cell.
class TextFittingTest : public ChatBubbleTest {
protected:
    void SetUp() override {
        ChatBubbleTest::SetUp();
        auto cell = ui::Panel(ui::Wrap(*root), "Cell").Size(200, 40);
        view = cell.gameObject()->AddComponent<Utils::ImageResizeWithTextView>();
        // The view's references and smallest height are set here by hand, and the tests depend on
        // the 30 when a short text is measured.
        view->_minHeight = 30;
        auto background = ui::Picture(cell, "Background").Size(0, 0);
        view->_imageBackgroundRectTransform = background.rectTransform();
        view->_backgroundRectTransform = cell.rectTransform();
        auto text = ui::Text(background, "Text").Size(100, 20).Size(14).Wrap(true);
        // The text wraps, so its height depends on the width a test passes in.
        view->_messegerText = text.component();
        view->_messegerTextRectTransform = text.rectTransform();
        // Log lines and private messages report through separate observables, so each has its own
        // list.
        resultToken =
            view->ResizeCompleteObservable().Subscribe([this](const auto& r) { results.push_back(r); });
        privateToken = view->ResizePrivateCompleteObservable().Subscribe(
            [this](const auto& r) { privateResults.push_back(r); });
    }
    void TearDown() override {
        resultToken.Dispose();
        privateToken.Dispose();
        // The base part goes last, once this fixture's own subscriptions have ended.
        ChatBubbleTest::TearDown();
    }
    Utils::ImageResizeWithTextView* view = nullptr;
    std::vector<Utils::ImageResizeWithTextView::Result> results;
    std::vector<Utils::ImageResizeWithTextView::PrivateResult> privateResults;
    engine::rx::Disposable resultToken;
    engine::rx::Disposable privateToken;
};

TEST_F(TextFittingTest, ALogCellDrawsAtOnceAndANewLineSignalsOnceAfterThreeFrameEnds) {
    // A height that is already known, here 44, is applied without measuring and without a signal.
    // The width is cut to a whole number, from 300.7 to 300.
    view->SetTextAndResize(ChatMessageEnums::NONE, "known", 300.7f, 44);
    EXPECT_EQ(view->_imageBackgroundRectTransform->sizeDelta, (engine::Vector2{300, 44}));
    // Three frames are as long as a measured line takes to report, so an empty list here shows
    // that no signal is on its way.
    scene.Step(0.02f);
    scene.Step(0.02f);
    scene.Step(0.02f);
    EXPECT_TRUE(results.empty());

    // A height of 0 asks for a measurement. The result must be missing after two frames and
    // present after the third.
    view->SetTextAndResize(ChatMessageEnums::USER, "a line", 300, 0);
    scene.Step(0.02f);
    scene.Step(0.02f);
    EXPECT_TRUE(results.empty());
    scene.Step(0.02f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(std::get<0>(results[0]), ChatMessageEnums::USER);
    EXPECT_EQ(std::get<1>(results[0]), "a line");
    EXPECT_FLOAT_EQ(std::get<2>(results[0]), 30) << "raised to the smallest height";
    // Further frames must not repeat the signal.
    for (int i = 0; i < 5; ++i) scene.Step(0.02f);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(TextFittingTest, APrivateEmojiStaysEmptyAndATextFitsItsBubble) {
    Domain::Chat::FriendChatMessage message{7, 21, ":Icon0001:", 1000};
    // An icon message is not fitted to text: the background keeps the zero size it was built with,
    // and no result arrives even after five frames.
    view->SetPrivateTextAndResize(PrivateMessageEnums::USERICON, message, nullptr, 120, 21, 13);
    for (int i = 0; i < 5; ++i) scene.Step(0.02f);
    EXPECT_EQ(view->_imageBackgroundRectTransform->sizeDelta, (engine::Vector2{0, 0}));
    EXPECT_TRUE(privateResults.empty());

    message.MessageString = "hello";
    view->SetPrivateTextAndResize(PrivateMessageEnums::USERMESSAGES, message, nullptr, 120, 21, 13);
    for (int i = 0; i < 5; ++i) scene.Step(0.02f);
    ASSERT_EQ(privateResults.size(), 1u);
    const float h = std::ceil(view->_messegerText->preferredHeight());
    // The background is the text plus 10 each way, so the width is 120 + 10 = 130.
    EXPECT_EQ(view->_imageBackgroundRectTransform->sizeDelta, (engine::Vector2{130, h + 10}));
    // The reported height adds the 13 passed in to the background's height: a text 17 high gives
    // 27 and then 40. The reported width stays at the 120 passed in, without the extra 10.
    EXPECT_FLOAT_EQ(std::get<2>(privateResults[0]), h + 10 + 13);
    EXPECT_FLOAT_EQ(std::get<3>(privateResults[0]), 120);
    // The cell takes the same total height that was reported.
    EXPECT_FLOAT_EQ(view->_backgroundRectTransform->sizeDelta.y, h + 10 + 13);
}

}  // namespace
