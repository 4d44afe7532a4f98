/*
 * Opens common pop-up windows on a real stack inside a test scene and checks what they show, which
 * answers they give and when they go away. Register stores a record for the loader, Ask subscribes
 * to a question and steps frames until the window has had time to appear, and View reaches the
 * built window so that a test can read or click it. Answers come back through the shared Asked
 * record, while the controller's list tells whether a window is still up. The helpers built on the
 * stack, the animator routines, the shipped table and a rendered picture are tested with the same
 * scene support.
 */
#include "shell/overlays/CommonPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Log.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Texture2D.h"
#include "engine/rx/Subject.h"
#include "services/CrashReporter.h"
#include "shell/navigation/ButtonController.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/overlays/AnimatorExtension.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/CommonPopupTransition.h"
#include "shell/overlays/CommonPopupUtil.h"
#include "shell/overlays/ObservablePopupExtensions.h"
#include "shell/ui/Kit.h"
#include "tests/support/PixelScene.h"
#include "tests/support/PopupStackScene.h"

namespace {

using Answer = CommonPopup::SelectType;

// What one question to the pop-up stack received.
struct Asked {
    // In order of arrival, so a test can check both how many answers came and which came first.
    std::vector<Answer> answers;
    // Kept apart from the answers because a question may end without a value, as it does when its
    // window is dropped.
    bool completed = false;
    // Stays empty unless the stream fails; then it holds the described exception and no completion
    // is expected.
    std::string error;
};

class CommonPopupTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    // Resources are registered by path outside the fixture's own objects, so each number a test
    // used is removed here. A test that registers without going through Register has to fill the
    // set itself, as the table tests do.
    void TearDown() override {
        for (int id : registered)
            engine::Resources::Unregister(TransitionLoader::PathOf(Folder, PopupAssetName(id)));
    }
    // Takes the name from the loader instead of spelling it here, so the path that TearDown
    // removes follows the loader's naming.
    static std::string PopupAssetName(int id) { return TransitionLoader::PopupAssetName(id); }

    // Hands back the transition so that a test can change texts, formatter or sounds before the
    // window is asked for.
    std::shared_ptr<CommonPopupTransition> Register(PopupConfigs config) {
        registered.insert(config.Id);
        return RegisterCommonPopup(Folder, std::move(config), {CommonPopupWindowTemplate()});
    }
    // Builds a record whose first button is present in both forms; the flag only adds the second.
    // The {0} places are left in so that formatted and unformatted texts can be told apart.
    static PopupConfigs Record(int id, bool secondButton = false) {
        PopupConfigs config;
        config.Id = id;
        config.TitleText = "Title {0}";
        config.BodyText = "Hello {0}";
        config.Button1 = {CommonPopupButtonTemplate(true), "Yes"};
        if (secondButton) config.Button2 = {CommonPopupButtonTemplate(false), "No"};
        return config;
    }
    // Subscribes first and then steps three frames, enough for a window to be built or for a
    // failed opening to report its error. The record is shared with the handlers because answers
    // arrive after this method has returned, when a test clicks.
    std::shared_ptr<Asked> Ask(int id) {
        auto asked = std::make_shared<Asked>();
        controller->ObservableCommonPopupSelectButton(id).Subscribe(
            [asked](Answer answer) { asked->answers.push_back(answer); },
            [asked](std::exception_ptr e) { asked->error = engine::DescribeError(e); },
            [asked] { asked->completed = true; });
        Frames(3);
        return asked;
    }
    // Gives null both for a number without a transition and for one whose page has not been built,
    // so a test can assert on the result before it reaches into the window.
    CommonPopup* View(int id) {
        auto transition = controller->GetCommonPopupTransition(id);
        return transition && transition->PageInstance() ? transition->GetPopupInstance<CommonPopup>()
                                                        : nullptr;
    }

    std::set<int> registered;
};

// A lone button goes into the third holder and answers Button3, while a pair fills the first two
// and answers Button1 and Button2. The place decides the answer, not the record's slot: the lone
// button is still the record's Button1.
TEST_F(CommonPopupTest, ButtonsSitInTheirHoldersAndAnswerByPlace) {
    struct Case {
        bool secondButton;
        // Indexes into _buttonHolders, in rising order as the loop below collects them.
        std::vector<int> filledHolders;
        std::vector<Answer> answers;  // of each built button, then of the close button
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {true, {0, 1}, {Answer::Button1, Answer::Button2, Answer::Close}, {"Yes", "No"}},
        {false, {2}, {Answer::Button3, Answer::Close}, {"Yes"}},
    };
    for (const auto& c : cases) {
        // Both rounds use number 6 with different records, so the transition of the first round is
        // dropped before the second registers its own.
        controller->CommonPopupTransitions.clear();
        Register(Record(6, c.secondButton));
        // Opened by the routine and not through Ask, because a question ends at its first answer
        // and this test wants to see the whole run of clicks.
        controller->StartRoutine(controller->OpenCommonPopup(6));
        Frames(2);
        CommonPopup* popup = View(6);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->gameObject()->activeSelf());
        std::vector<Answer> answers;
        // The handler writes to a local of this round, which is why the window is closed before
        // the round ends.
        popup->OnSelectAsObservable().Subscribe([&](Answer a) { answers.push_back(a); });

        std::vector<int> filled;
        for (int i = 0; i < 3; ++i) {
            if (!popup->_buttonHolders[i]->children().empty()) filled.push_back(i);
        }
        EXPECT_EQ(filled, c.filledHolders);
        std::vector<std::string> labels;
        for (const auto& [type, button] : popup->ButtonNodes()) {
            labels.push_back(button->gameObject()->GetComponentInChildren<engine::ui::Text>()->text());
            button->Click();
        }
        popup->_closeButton->Click();
        popup->_closeButton->Click();  // every click is an answer
        EXPECT_EQ(labels, c.labels);
        // The case lists Close once and the second click adds another, so the pair expects
        // Button1, Button2, Close, Close and the lone button expects Button3, Close, Close.
        auto expected = c.answers;
        expected.push_back(Answer::Close);
        EXPECT_EQ(answers, expected);
        EXPECT_EQ(controller->PopupList().size(), 1u) << "answering leaves the window open";
        controller->CloseAllImmediately();
        Frames(1);
    }
}

// Calls BindConfig directly on an instantiated window, with no stack in between, so the exceptions
// reach the test themselves instead of arriving as a question's error.
TEST_F(CommonPopupTest, ABindWithoutItsRequiredPartsFails) {
    auto* window = scene.Instantiate(CommonPopupWindowTemplate(), controller->transform());
    auto* popup = window->GetComponent<CommonPopup>();
    EXPECT_FALSE(window->activeSelf()) << "created hidden";
    DefaultFormatter formatter;
    CommonPopupSoundSettings sounds;

    // Moves the only button into the second slot: a second button does not make up for a missing
    // first one.
    PopupConfigs secondOnly = Record(1);
    secondOnly.Button2 = secondOnly.Button1;
    secondOnly.Button1 = {};
    // A try block is used because the message is compared as well as the type. ADD_FAILURE catches
    // the case where nothing is thrown, and an exception of another type would pass the handler
    // and fail the test.
    try {
        popup->BindConfig(secondOnly, formatter, sounds, "");
        ADD_FAILURE() << "bound without a first button";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Button 1 Invalid operation exception! ");
    }

    // A template made for custom content needs the record's content template, and binds what it makes.
    popup->_contentNodeHolder = scene.CreateObject("ContentHolder", window->transform());
    // Record(1) has a valid first button, so the missing content template is the one thing left to
    // refuse. The window refused above is used again.
    try {
        popup->BindConfig(Record(1), formatter, sounds, "");
        ADD_FAILURE() << "bound without custom content";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Invalid operation exception! ");
    }
    PopupConfigs custom = Record(1);
    // The template makes an empty object, and the callback only keeps its address. That is enough
    // to show that the callback ran and that its object was placed under the holder.
    custom.OtherTemplate = engine::Template("Extra", [](engine::GameObject&) {});
    engine::GameObject* bound = nullptr;
    custom.BindForOtherTemplate = [&](engine::GameObject& content) { bound = &content; };
    popup->BindConfig(custom, formatter, sounds, "");
    // Stops the test here if the callback did not run, since the next line goes through the
    // pointer.
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->parent(), popup->_contentNodeHolder.Get());
}

// Formatting starts from the stored text each time: after "Ann" the working text no longer has a
// {0}, yet "Bob" still gives "Hello Bob". Formatting the previous result would have left "Hello
// Ann".
TEST_F(CommonPopupTest, WorkingTextsAreFormattedFromTheStoredOnes) {
    auto transition = Register(Record(7));
    transition->FormatBodyText({"Ann"});
    transition->FormatBodyText({"Bob"});
    transition->FormatTitleText({3});
    EXPECT_EQ(transition->Config().BodyText, "Hello Bob");
    EXPECT_EQ(transition->Config().TitleText, "Title 3");

    // A name with braces in it is put in once and never read as a format place again.
    transition->FormatBodyText({"{1}"});
    EXPECT_EQ(transition->Config().BodyText, "Hello {1}");
    // Setting a text takes the same care as formatting one: the {0] inside the name is neither
    // filled nor refused, and comes out as written.
    EXPECT_NO_THROW(transition->SetBodyText({"Cy{0}"}));
    EXPECT_EQ(transition->BodyText(), "Hello Cy{0}");

    // The formatter's body shows until a body text is set; then that one does.
    auto plain = Register(Record(8));
    // Nothing was formatted or set for number 8, so its window shows the record's texts with their
    // places still open.
    Ask(8);
    EXPECT_EQ(View(8)->_content->text(), "Hello {0}");
    EXPECT_EQ(View(8)->_title->text(), "Title {0}");
    // The texts were changed before number 7 was first opened, so this shows that they wait on the
    // transition until a window is built. Number 8 is still up, and View tells the two apart by
    // number.
    Ask(7);
    EXPECT_EQ(View(7)->_content->text(), "Hello Cy{0}");
    EXPECT_EQ(View(7)->_title->text(), "Title 3");
}

// Needs no stack, since the count is read from a transition made straight from the record.
TEST_F(CommonPopupTest, TheButtonCountIsTheNumberOfButtonTemplates) {
    struct Case {
        bool first, second;
        int count;
    };
    for (const auto& c :
         {Case{true, true, 2}, Case{true, false, 1}, Case{false, true, 1}, Case{false, false, 0}}) {
        PopupConfigs config = Record(9, true);
        // Clears the template but leaves the label "Yes" in place. In the case {false, true} both
        // labels are still there and the count is 1, so labels do not count.
        if (!c.first) config.Button1.ButtonTemplate = {};
        if (!c.second) config.Button2.ButtonTemplate = {};
        EXPECT_EQ(CommonPopupTransition(config).GetButtonNum(), c.count) << c.first << c.second;
    }
}

TEST_F(CommonPopupTest, AStoredSoundReplacesThatAnswersButtonSound) {
    // Lists the sounds of the built buttons in their order, with the close button's last, which is
    // the order of the expected vectors.
    auto sounds = [&](int id) {
        std::vector<Sound::CommonSoundType> found;
        for (const auto& [type, button] : View(id)->ButtonNodes())
            found.push_back(button->GetComponent<ButtonController>()->_soundType);
        found.push_back(View(id)->_closeButton->GetComponent<ButtonController>()->_soundType);
        return found;
    };
    using Sound::CommonSoundType;
    Register(Record(10, true));
    Ask(10);
    // Without stored sounds the two choice buttons share Se_Common_0001 and the close button has
    // Se_Common_0002.
    EXPECT_EQ(sounds(10), (std::vector{CommonSoundType::Se_Common_0001, CommonSoundType::Se_Common_0001,
                                       CommonSoundType::Se_Common_0002}));

    auto transition = Register(Record(11, true));
    // Stored before Ask, because the sounds are read back from the buttons of the window that Ask
    // has built.
    transition->SoundSettings().SetSelectButtonSound(Answer::Close, CommonSoundType::Sword_Whoosh);
    transition->SoundSettings().SetSelectButtonSound(Answer::Button2, std::nullopt);  // kept, but no sound
    Ask(11);
    // Only the close button changes. Button2 has an entry without a value and stays at
    // Se_Common_0001, so such an entry means the default and not silence.
    EXPECT_EQ(sounds(11), (std::vector{CommonSoundType::Se_Common_0001, CommonSoundType::Se_Common_0001,
                                       CommonSoundType::Sword_Whoosh}));
}

// Both clicks reach the window, but the question has ended after the first, so one Button3 is
// recorded. The answer is Button3 because this record has a single button.
TEST_F(CommonPopupTest, AQuestionGetsTheFirstAnswerThenEnds) {
    Register(Record(6));
    auto asked = Ask(6);
    View(6)->ButtonNodes().front().second->Click();
    View(6)->ButtonNodes().front().second->Click();
    EXPECT_EQ(asked->answers, (std::vector{Answer::Button3}));
    EXPECT_TRUE(asked->completed);
    EXPECT_EQ(controller->PopupList().size(), 1u) << "the asker closes the window";

    // Asking a number that is shown attaches to that window.
    auto again = Ask(6);
    // Two askers now share one window: the list still holds one entry, and a single click on the
    // close button answers both of them.
    auto third = Ask(6);
    EXPECT_EQ(controller->PopupList().size(), 1u);
    View(6)->_closeButton->Click();
    EXPECT_EQ(again->answers, (std::vector{Answer::Close}));
    EXPECT_EQ(third->answers, (std::vector{Answer::Close}));
}

// Number 7 is asked last and so lies on top, and the filter sits directly beneath it. The test
// follows the filter as it moves down to 6 once 7 is closed.
TEST_F(CommonPopupTest, ATapOnTheFilterAnswersCloseOnceForTheWindowOnTop) {
    Register(Record(6));
    Register(Record(7));
    auto six = Ask(6);
    auto seven = Ask(7);
    // The taps go through the pointer: one on the window's own panel lands on the window, not the filter.
    TapOn(*View(7)->transform()->Find("Panel"));
    EXPECT_TRUE(seven->answers.empty());
    TapFilter();
    // The question has ended with the first tap, so the second must leave the answers at a single
    // Close.
    TapFilter();
    EXPECT_EQ(seven->answers, (std::vector{Answer::Close}));
    EXPECT_TRUE(seven->completed);
    EXPECT_TRUE(six->answers.empty()) << "the filter lies under 7, not under 6";

    // Answering did not remove window 7. It has to be closed here before the filter can serve
    // number 6.
    controller->CloseStartAsRoutine();
    Frames(3);
    TapFilter();
    EXPECT_EQ(six->answers, (std::vector{Answer::Close}));
}

// A dropped window completes its question with no value, so an asker can tell it from a Close
// answer and is not left waiting.
TEST_F(CommonPopupTest, AWindowDroppedUnansweredEndsItsQuestionWithoutAValue) {
    Register(Record(6));
    Register(Record(7));
    // Covers both ways of losing a window: the whole stack at once, and the top window through the
    // closing routine.
    for (bool closeAll : {true, false}) {
        auto asked = Ask(6);
        if (closeAll) {
            controller->CloseAllImmediately();
        } else {
            controller->CloseStartAsRoutine();  // closed by someone else before it was answered
        }
        Frames(3);
        EXPECT_TRUE(asked->answers.empty());
        EXPECT_TRUE(asked->completed);

        // Whatever is on top later, a tap there reaches nobody through the old question.
        auto seven = Ask(7);
        TapFilter();
        EXPECT_TRUE(asked->answers.empty());
        EXPECT_EQ(seven->answers, (std::vector{Answer::Close}));
        // Number 7 was answered but is still open; it is removed so that the next round starts
        // with an empty stack.
        controller->CloseAllImmediately();
        Frames(1);
    }
}

// Failures to open reach the asker through the error handler. An unknown number fails at the
// lookup, and a record without a first button fails while its window is being bound.
TEST_F(CommonPopupTest, AWindowThatCannotOpenFailsTheQuestion) {
    auto missing = Ask(99);
    EXPECT_TRUE(missing->answers.empty());
    EXPECT_EQ(missing->error, "no common pop-up 99");

    PopupConfigs broken = Record(12);
    broken.Button1 = {};
    Register(broken);
    auto failed = Ask(12);
    EXPECT_NE(failed->error.find("common pop-up 12 is not on the stack"), std::string::npos) << failed->error;
    EXPECT_TRUE(controller->PopupList().empty());
    // A failed opening must also give back its loading mark, or shortAsset would go on counting a
    // load that has ended.
    EXPECT_EQ(shortAsset->LoadingCount(), 0);
}

// No one subscribes in this test: the window opened by Kit closes itself once a button is clicked,
// unlike one opened by a plain question.
TEST_F(CommonPopupTest, AClosingPopupIsClosedByItsAnswerAndOneThatCannotOpenIsLogged) {
    Register(Record(6, true));
    Kit::ClosingPopup(6);
    Frames(3);
    ASSERT_NE(View(6), nullptr);
    ASSERT_EQ(controller->PopupList().size(), 1u);
    // With two buttons built, the last node is the second button.
    View(6)->ButtonNodes().back().second->Click();
    Frames(3);
    EXPECT_TRUE(controller->PopupList().empty());

    // A number with no pop-up fails inside the stack's routine: a line in the log, nothing thrown.
    const size_t before = services::CrashReporter::Instance().Lines().size();
    // The log belongs to a shared instance and may already hold lines, so the test compares with
    // the count taken before this call.
    Kit::ClosingPopup(99);
    Frames(3);
    const auto lines = services::CrashReporter::Instance().Lines();
    ASSERT_EQ(lines.size(), before + 1);
    EXPECT_NE(lines.back().find("Pop-up 99 failed: no common pop-up 99"), std::string::npos) << lines.back();
    EXPECT_TRUE(controller->PopupList().empty());
}

// An empty component for the tests that need an owner for a pop-up or a host to run a routine on.
struct Opener : engine::Component {};

// Unlike a question, the utility goes on after the first answer: two clicks give Close and then
// Button3, and the window stays until Close is called with the same owner.
TEST_F(CommonPopupTest, TheUtilityHandsEveryAnswerToItsActionWhileItsOwnerLives) {
    auto transition = Register(Record(6));
    // Overrides the title alone. It receives the record's raw text, so the result is "Title {0}!"
    // with the place still open.
    struct Shout : DefaultFormatter {
        std::string GetTitleText(const PopupConfigs& config) const override { return config.TitleText + "!"; }
    };
    auto* owner = scene.CreateObject("Opener")->AddComponent<Opener>();
    std::vector<Answer> answers;
    CommonPopupUtil::Open(6, std::make_shared<Shout>(), owner, [&](Answer a) { answers.push_back(a); });
    Frames(3);
    EXPECT_EQ(View(6)->_title->text(), "Title {0}!");
    View(6)->_closeButton->Click();
    View(6)->ButtonNodes().front().second->Click();
    EXPECT_EQ(answers, (std::vector{Answer::Close, Answer::Button3}));

    CommonPopupUtil::Close(owner);
    Frames(2);
    EXPECT_TRUE(controller->PopupList().empty());
    EXPECT_NE(std::dynamic_pointer_cast<Shout>(transition->Formatter()), nullptr)
        << "kept for later openings";
}

// Each value from the stream opens number 31 and yields one answer. The window count is read
// inside the handler, so the zeros show that the window had left the stack before the answer was
// passed on.
TEST_F(CommonPopupTest, TheStreamOperatorsAskForEachValueAndCloseBeforePassingTheAnswerOn) {
    Register(Record(31, true));
    engine::rx::Subject<int> clicks;
    int setups = 0;
    std::vector<std::pair<Answer, size_t>> seen;  // each answer with the windows left when it arrived
    ObservablePopupExtensions::OpenAndCloseCommonPopup(clicks.AsObservable(), 31,
                                                       [&](CommonPopupTransition& t) {
                                                           // Counted to show that the set-up runs once for the
                                                           // whole stream and not for each value: two clicks,
                                                           // one set-up.
                                                           ++setups;
                                                           t.FormatBodyText({"x"});
                                                       })
        .Subscribe([&](Answer a) { seen.emplace_back(a, controller->PopupList().size()); });
    // The two rounds pick different buttons, so the second answer cannot be mistaken for a repeat
    // of the first.
    for (Answer pick : {Answer::Button2, Answer::Button1}) {
        clicks.OnNext(1);
        Frames(3);
        for (const auto& [type, button] : View(31)->ButtonNodes()) {
            if (type == pick) button->Click();
        }
        // Gives the closing time to finish, so that the next value opens a new window.
        Frames(2);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<Answer, size_t>>{{Answer::Button2, 0}, {Answer::Button1, 0}}));
    EXPECT_EQ(setups, 1);
}

TEST(AnimatorExtensionTest, EachFormPlaysTheStateAndWaitsForItsEnd) {
    // "Open" and "Stay" last one second; then "Open" goes back to "Idle" and "Stay" plays on.
    constexpr const char* kWindow = R"({
      "name": "Window",
      "layers": [{"name": "Base Layer", "default": "Idle", "states": [
          {"name": "Idle"},
          {"name": "Open", "transitions": [{"to": "Idle", "exitTime": 1}]},
          {"name": "Stay"}]}]
    })";
    enum class Form { Cancellable, Plain, ByNormalizedTime, NoAnimator };
    struct Case {
        // The cases trace as follows: one second at a quarter second a frame is 4 frames, and up
        // to 6 leaves room for starting and for noticing the end. A cancel at count 2 is seen
        // during the third step, so exactly 3.
        Form form;
        int cancelAfter;  // frames; 0 before the start, -1 never
        bool plays;
        int minFrames, maxFrames;  // quarter-second frames until the routine ends
    };
    const std::vector<Case> cases = {
        {Form::Cancellable, -1, true, 4, 6},      {Form::Plain, -1, true, 4, 6},
        {Form::ByNormalizedTime, -1, true, 4, 6}, {Form::Cancellable, 0, false, 0, 0},
        {Form::Cancellable, 2, true, 3, 3},       {Form::NoAnimator, -1, false, 1, 1},
    };
    for (const auto& c : cases) {
        engine::Scene scene;
        auto* host = scene.CreateObject("host")->AddComponent<Opener>();
        auto* animator = scene.CreateObject("window")->AddComponent<engine::Animator>();
        // The clip lookup gives null for each name, so the states run without clips.
        animator->SetController(
            engine::AnimatorController::FromJson(kWindow, [](std::string_view) { return nullptr; }));
        engine::CancellationTokenSource cancel;
        // Cancelled before the routine starts, so it must end within StartRoutine: the loop is not
        // entered and the count stays 0.
        if (c.cancelAfter == 0) cancel.Cancel();
        engine::Routine routine;
        switch (c.form) {
            case Form::Cancellable:
                routine = AnimatorExtension::PlayAsync(animator, "Open", cancel.Token());
                break;
            case Form::Plain:
                routine = AnimatorExtension::PlayAsync(animator, "Open");
                break;
            case Form::ByNormalizedTime:
                // Uses "Stay" because that state does not go back to "Idle"; the end has to be
                // told from the normalized time and not from a change of state.
                routine = AnimatorExtension::PlayAsyncByNormalizedTime(animator, "Stay", cancel.Token());
                break;
            case Form::NoAnimator:
                routine = AnimatorExtension::PlayAsync(nullptr, "Open");
                break;
        }
        auto handle = host->StartRoutine(std::move(routine));
        int frames = 0;
        bool played = false;
        // The bound of 12 lies above the largest maxFrames, so a routine that does not end fails
        // the check below instead of hanging the test.
        while (handle.IsRunning() && frames < 12) {
            if (frames == c.cancelAfter) cancel.Cancel();
            scene.Step(0.25f);
            ++frames;
            // Remembered across frames, because "Open" has returned to "Idle" by the time the
            // routine ends.
            played = played || animator->GetCurrentStateName() != "Idle";
        }
        // Names the failing case by form and cancel frame: "0/2" is the cancellable form cancelled
        // after two frames.
        const std::string what =
            std::to_string(static_cast<int>(c.form)) + "/" + std::to_string(c.cancelAfter);
        EXPECT_GE(frames, c.minFrames) << what;
        EXPECT_LE(frames, c.maxFrames) << what;
        EXPECT_EQ(played, c.plays) << what;
    }
}

// The numbers every part of the game opens; each must exist with its own texts.
TEST_F(CommonPopupTest, EveryNumberOfTheTableOpensWithItsTextsAndButtons) {
    RegisterCommonPopups(Folder);
    std::set<int> ids;
    for (const auto& row : CommonPopupTable()) ids.insert(row.id);
    // RegisterCommonPopups does not go through the fixture's Register, so the numbers are handed
    // to TearDown here.
    registered = ids;
    // The set has gaps, such as 2, 13 and 14, and must match exactly: adding or removing a table
    // row means changing this list too.
    const std::set<int> opened = {0,  1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 15, 16, 17, 18,
                                  19, 20, 21, 23, 25, 26, 27, 29, 30, 31, 32, 33, 34, 35, 40};
    EXPECT_EQ(ids, opened);

    for (const auto& row : CommonPopupTable()) {
        auto asked = Ask(row.id);
        CommonPopup* popup = View(row.id);
        ASSERT_NE(popup, nullptr) << row.id << ": " << asked->error;
        EXPECT_EQ(controller->GetCommonPopupTransition(row.id)->AssetName(), PopupAssetName(row.id));
        EXPECT_EQ(popup->_title->text(), row.title) << row.id;
        EXPECT_EQ(popup->_content->text(), row.body) << row.id;
        std::vector<std::string> labels;
        for (const auto& [type, button] : popup->ButtonNodes())
            labels.push_back(button->gameObject()->GetComponentInChildren<engine::ui::Text>()->text());
        std::vector<std::string> expected = {std::string(row.button1)};
        // An empty second label in a row stands for a pop-up with one button.
        if (!row.button2.empty()) expected.emplace_back(row.button2);
        EXPECT_EQ(labels, expected) << row.id;
        // Only the holders with a button take room in the row, so the buttons stay centred.
        size_t shown = 0;
        for (const auto& holder : popup->_buttonHolders) shown += holder->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, expected.size()) << row.id;
        popup->ButtonNodes().front().second->Click();
        EXPECT_EQ(asked->answers.size(), 1u) << row.id;
        // The click above only answers. The window has to be closed before the next row, and the
        // check after the loop relies on it.
        controller->CloseStartAsRoutine();
        Frames(3);
    }
    EXPECT_TRUE(controller->PopupList().empty());
}

// Drawn the size of an upright phone: the panel in the middle, its title, body and button inked inside it.
// QM_RENDER_DUMP=<folder> keeps the picture.
TEST_F(CommonPopupTest, APopupDrawsItsPanelAndTextsOnAPhoneScreen) {
    constexpr int kWidth = 720, kHeight = 1280;
    testsupport::AddPixelCamera(scene, kWidth, kHeight);
    RegisterCommonPopups(Folder);
    for (const auto& row : CommonPopupTable()) registered.insert(row.id);
    Ask(31);
    // Brings the layout up to date before the picture is taken, since the renderer is called
    // directly here.
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::sdl::OffscreenRenderer offscreen(kWidth, kHeight);
    offscreen.Render(scene);
    auto frame = offscreen.Capture();
    // Without the variable getenv gives null and no file is written, so an ordinary run leaves
    // nothing behind.
    if (const char* dir = std::getenv("QM_RENDER_DUMP"))
        engine::sdl::WritePngFile(*frame, std::string(dir) + "/common-popup-31.png");

    // Counts the bright pixels inside a rectangle, from corner 0 up to but not including corner 2.
    // Blue is not looked at, so a warm yellow such as (255, 200, 40) counts just as white does.
    auto light = [&](const engine::RectTransform& rect) {
        auto corners = rect.GetWorldCorners();
        int count = 0;
        for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y) {
            for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
                const auto c = testsupport::PixelAt(*frame, x, y);
                count += c.r > 200 && c.g > 180 ? 1 : 0;
            }
        }
        return count;
    };
    CommonPopup* popup = View(31);
    // The panel is reached as the title's parent, so the title has to stay a direct child of it.
    const auto* panel = static_cast<const engine::RectTransform*>(popup->_title->transform()->parent());
    auto corners = panel->GetWorldCorners();
    // The panel is 600 by 440 and centred: 60 pixels are left on both sides of the 720 width, and
    // 420 above and below in the 1280 height.
    EXPECT_EQ(corners[0].x, 60);
    EXPECT_EQ(corners[2].x, 660);
    EXPECT_EQ(corners[0].y, 420);
    EXPECT_EQ(corners[2].y, 860);
    // The bounds are low on purpose of tolerance: they ask for visible text, not for an exact
    // drawing of the glyphs.
    EXPECT_GT(light(*popup->_title->rectTransform()), 200);
    EXPECT_GT(light(*popup->_content->rectTransform()), 400);
    for (const auto& [type, button] : popup->ButtonNodes())
        EXPECT_GT(light(*button->gameObject()->GetComponentInChildren<engine::ui::Text>()->rectTransform()),
                  100);
}

}  // namespace
