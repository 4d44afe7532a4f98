// The town guides' dialogues: the lines each step binds, the mayor's greeting by name, typing and fast
// forward through scripted taps, the girl's icon in the header's column, and what the end of the lines does
// to the step machine, the windows and the server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/HeaderSubPageTransitions.h"
#include "tutorial/SubPageRedHoodedGirlView.h"
#include "tutorial/SubPageRichMainIntroView.h"
#include "tutorial/TutorialSubPageTransitions.h"

namespace tutorialtest {
namespace {

// These are compared with the asset names from Shown, so they must match the names the windows
// carry there.
constexpr const char* kMayor = "SubPageRichMainIntroTransition";
constexpr const char* kGirl = "SubPageRedHoodedGirlTransition";

// Opens a guide at a chosen step and taps through the lines. Without ShowPage there is no world
// page, so a step can be set and examined without its entry action opening further windows.
class GuideDialogueTest : public TutorialTest {
protected:
    void SetUp() override {
        // Set before the base SetUp creates the header and the windows, so that taps and icon
        // positions are worked out on a known screen size.
        engine::Screen::SetSize(1136, 640);
        TutorialTest::SetUp();
        // Has to follow the base SetUp, because Profile writes through world, which is null until
        // then.
        Profile("Ann", true);
    }

    void Profile(std::string name, bool male) {
        // Replaces the whole profile; the name and the gender are the parts the greeting tests
        // vary. Call it before opening the mayor, whose first line is built from it.
        world->CurrentUserProfile = std::make_shared<Domain::UserProfile::UserProfile>(
            7, std::move(name), male, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0, 0, 0,
            std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
    }

    // The view of the top window, when it is a `View`.
    template <class View>
    View* Top() const {
        // Gives null when no window is open, when the top one has no instance yet, or when it
        // carries another kind of view. Callers therefore assert on the result before using it.
        if (controller->PopupList().empty()) return nullptr;
        auto* instance = controller->PopupList().back().PopupTransition->PageInstance();
        return instance ? instance->GetComponent<View>() : nullptr;
    }
    // Sets the step with no world page (so no entry action runs) and opens the guide by hand.
    SubPageRichMainIntroView* OpenMayorAt(int step) {
        // Windows left by an earlier row are closed first, so Top and ShownCount speak of this one
        // alone. A view pointer from an earlier call must not be used after this.
        controller->CloseAllImmediately();
        Set(step);
        Windows::Open<SubPageRichMainIntroTransition>();
        Frames(4);
        return Top<SubPageRichMainIntroView>();
    }
    // The flag is handed to the window as its datum; with false the girl binds no lines, whatever
    // the step is.
    SubPageRedHoodedGirlView* OpenGirlAt(int step, bool isTutorial = true) {
        controller->CloseAllImmediately();
        Set(step);
        Windows::Open<SubPageRedHoodedGirlTransition>(isTutorial);
        Frames(4);
        return Top<SubPageRedHoodedGirlView>();
    }
    // Fast forward twice: the line types eight times faster, then the shown next is clicked.
    void SkipLine(GuideDialogueView& view) {
        // Expects a line that is still being typed. A whole line takes 3 s, so at eight times the
        // pace it needs 0.375 s, which fits into the 0.45 s below. If next were already shown,
        // this tap would advance instead, and the following line, typed at the normal pace, would
        // not be ready for the assertion.
        TapOn(*view._buttonFastForward);
        Run(0.45f);
        // A failed assertion leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(view._buttonNext->gameObject()->activeSelf());
        TapOn(*view._buttonFastForward);
        Frames(1);
    }
    void SkipAll(GuideDialogueView& view) {
        // The count is read up front because the last SkipLine ends the dialogue and may close the
        // view, after which it should not be asked for its lines again.
        const auto count = view.Lines().size();
        for (size_t i = 0; i < count; ++i) SkipLine(view);
        Frames(4);
    }
    // Empties the server's record as it counts, so a second call reports what came after the
    // first, and other requests read along the way are dropped.
    size_t CompletionRequests() { return OfKind(Sent(), Request::kTutorialComplete).size(); }
};

TEST_F(GuideDialogueTest, EachStepBindsItsOwnLines) {
    struct Row {
        int step;
        size_t count;
        const char* first;
        const char* last;
        bool backdrop;
    };
    // The count and the two end lines identify a step's list without repeating all of it. Steps 1
    // and 5 expect the same lines and differ in the backdrop alone, so that column is what tells
    // the fallback from the real greeting.
    const Row rows[] = {
        {1, 6,
         "Welcome <color=#25CEFF><noparse>Ann</noparse></color> to Quillmoor. I am Mr Rich Man, the Mayor of "
         "this town.",
         "Tap on <size=14><sprite=5></size> and I will show you how", false},
        {10, 3, "Congratulations, your plant has grown to Lv2",
         "Let's speed up the growth by using fertilizer", false},
        {15, 4, "Congratulations, you have sold your first plant!", "Time to upgrade your greenhouse!",
         false},
        {19, 2, "Nicely done! Now you can grow more pots at the same time",
         "Now go buy some seeds and plant them on these pots again", false},
        {21, 7, "Good job! Remember to come back and take care of these plants later",
         "I will leave you now to explore on your own. Bye!", false},
        {25, 3, "While we are here, let me teach you some basic building skills",
         "Take it out and hang it on your bare walls", false},
        {27, 2, "Seems like your shirt got dirtied from all that planting and moving",
         "Go ahead and give yourself a fresh shirt change!", false},
        {30, 6, "Looking great!", "I will leave you now to explore on your own. Bye!", false},
        {101, 4, "Welcome to Radezodi Forest!",
         "Tap on <size=14><sprite=7></size> and Red Hooded Girl will show you how", false},
        {114, 6, "Seems like you earned yourself a Shield from fighting these monsters. Good Job!",
         "Tap on <size=14><sprite=2></size> and I will show you how to use it in your greenhouse", false},
        // A step with no lines of its own greets as at the start, over the template's backdrop.
        {5, 6,
         "Welcome <color=#25CEFF><noparse>Ann</noparse></color> to Quillmoor. I am Mr Rich Man, the Mayor of "
         "this town.",
         "Tap on <size=14><sprite=5></size> and I will show you how", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        auto* view = OpenMayorAt(row.step);
        ASSERT_TRUE(view);
        ASSERT_EQ(view->Lines().size(), row.count);
        EXPECT_EQ(view->OutlineLines().size(), row.count) << "the outline list has the same lines";
        EXPECT_EQ(view->Lines().back(), row.last);
        EXPECT_EQ(view->BackdropShown(), row.backdrop);
        // Typing takes 3 s whatever the length of the line, so one wait with a small margin suits
        // all the rows.
        Run(3.1f);
        EXPECT_EQ(view->texts[0]->text(), row.first) << "line 0 is typed whole in 3 s";
        EXPECT_TRUE(view->_buttonNext->gameObject()->activeSelf());
    }

    struct GirlRow {
        int step;
        std::vector<std::string> lines;
    };
    // Her lists are short enough to be compared whole. Step 105 has no lines and covers the empty
    // case, in which next must still appear or the window could not be left.
    const GirlRow girls[] = {
        {103,
         {"There are strange creatures lurking here wanting to hurt me ...",
          "Fight them away and they will drop a green apple", "Pick it up and return it to me.",
          "In return, I will give you some shiny tokens to upgrade your weapons!"}},
        {106,
         {"Tap right to move further into the forest and you will find the strange creature",
          "Get nearer to start auto-attacking it!"}},
        {109, {"Good job! Now tap on the <size=14><sprite=6></size> to claim your shiny tokens!"}},
        {111,
         {"You can use the tokens earned to upgrade your weapons",
          "Go get yourself a Shield so that you can fend off more attacks from these monsters!"}},
        {113,
         {"Nice! Looking sharp there!", "But these monsters won't stop ...",
          "Remember to keep coming back here and help us defeat those monsters deeper inside the forest!"}},
        {105, {}},
    };
    for (const GirlRow& row : girls) {
        SCOPED_TRACE(row.step);
        auto* view = OpenGirlAt(row.step);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Lines(), row.lines);
        Run(3.1f);
        // The empty list is tested before its first element is read; with no lines the texts are
        // expected to stay blank.
        for (const auto& text : view->texts) EXPECT_EQ(text->text(), row.lines.empty() ? "" : row.lines[0]);
        EXPECT_TRUE(view->_buttonNext->gameObject()->activeSelf()) << "next shows, even with nothing to say";
    }
    // Out of tutorial mode she has nothing to say, and next closes her.
    auto* plain = OpenGirlAt(103, false);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->Lines().empty());
    TapOn(*plain->_buttonNext);
    Frames(4);
    EXPECT_TRUE(Shown().empty());
    // In tutorial mode the end of her lines at 103 moves on to 104, so an unchanged step shows
    // that the plain window leaves the step machine alone.
    EXPECT_EQ(Step(), 103);
}

TEST_F(GuideDialogueTest, TheGreetingColoursTheNameByGenderAndShowsMarkupInANameAsText) {
    struct Case {
        const char* name;
        bool male;
        const char* main;
        const char* outline;
    } cases[] = {
        {"Ann", true, "Welcome <color=#25CEFF><noparse>Ann</noparse></color> to Quillmoor.",
         "Welcome <noparse>Ann</noparse> to Quillmoor."},
        {"Bea", false, "Welcome <color=#FF87A9><noparse>Bea</noparse></color> to Quillmoor.",
         "Welcome <noparse>Bea</noparse> to Quillmoor."},
    };
    const std::string rest = " I am Mr Rich Man, the Mayor of this town.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile(c.name, c.male);
        auto* view = OpenMayorAt(1);
        ASSERT_TRUE(view);
        Run(3.1f);
        // Text 0 is the coloured face and the others form the outline. The outline keeps the
        // noparse tags but not the colour tag, or the outline of the name would take the name's
        // colour.
        EXPECT_EQ(view->texts[0]->text(), c.main + rest);
        for (size_t i = 1; i < view->texts.size(); ++i) EXPECT_EQ(view->texts[i]->text(), c.outline + rest);
        // The second line is typed as it stands into all five texts.
        TapOn(*view->_buttonNext);
        Run(3.1f);
        for (const auto& text : view->texts)
            EXPECT_EQ(text->text(), "Perhaps you do not know, but this place used to be a bustling town ...");
    }

    // A name that looks like markup is drawn as typed, in the greeting's colour, and ends nothing early.
    Profile("<b>Cy</color></noparse>", true);
    auto* view = OpenMayorAt(1);
    ASSERT_TRUE(view);
    Run(3.1f);
    // The text is parsed as it would be for drawing, because the raw string holds the name's own
    // tags and the greeting's tags side by side and cannot show which of them take effect.
    const auto spans = engine::ui::RichText::Parse(view->texts[0]->text());
    std::string shown;
    for (const auto& span : spans) {
        // A bold span would mean that the name's opening tag had been read as markup.
        EXPECT_FALSE(span.style.bold);
        if (span.text.find("Cy") != std::string::npos) {
            // The whole name must come out as one span. Had its closing tags been obeyed, the text
            // would be split there and the rest of the name would lose the colour.
            EXPECT_EQ(span.text, "<b>Cy</color></noparse>");
            // The colour is optional, so it is asserted before the next line dereferences it.
            ASSERT_TRUE(span.style.color);
            EXPECT_EQ(*span.style.color, *engine::ui::RichText::ParseColor("#25CEFF"));
        }
        shown += span.text;
    }
    EXPECT_EQ(shown, "Welcome <b>Cy</color></noparse> to Quillmoor." + rest);
}

TEST_F(GuideDialogueTest, FastForwardTypesEightTimesFasterThenAdvances) {
    auto* view = OpenMayorAt(10);
    ASSERT_TRUE(view);
    const std::string line0 = "Congratulations, your plant has grown to Lv2";
    Run(1.0f);
    EXPECT_LT(view->texts[0]->text().size(), line0.size()) << "a third of the way after 1 s";
    EXPECT_FALSE(view->_buttonNext->gameObject()->activeSelf()) << "next waits for the line";
    TapOn(*view->_buttonFastForward);
    // 2 s of typing left, at eight times the pace: done in a quarter of a second.
    Run(0.3f);
    for (const auto& text : view->texts) EXPECT_EQ(text->text(), line0);
    EXPECT_TRUE(view->_buttonNext->gameObject()->activeSelf());
    // The first tap changes the speed and nothing else; the index moves on the second tap, once
    // next is shown.
    EXPECT_EQ(view->CurrentIndex(), 0);

    TapOn(*view->_buttonFastForward);
    EXPECT_EQ(view->CurrentIndex(), 1) << "with next shown, fast forward is next";
    EXPECT_FALSE(view->_buttonNext->gameObject()->activeSelf());
    // The new line types at the normal pace again.
    Run(1.0f);
    // At the fast pace this line would be whole after 0.375 s, so finding it unfinished after 1 s
    // proves that the speed was reset.
    EXPECT_LT(view->texts[0]->text().size(),
              std::string("We can only harvest or sell the plant from Lv3 onwards").size());
    Run(2.1f);
    EXPECT_EQ(view->texts[0]->text(), "We can only harvest or sell the plant from Lv3 onwards");
}

TEST_F(GuideDialogueTest, AtStep21TheGirlsIconShowsOnlyOnTheLinesAboutHer) {
    // Unlike the cases that open the guide by hand, this one needs a world page, because setting
    // the step must run its entry action.
    ShowPage();
    // The header's column already holds the quest button and an entry of the icon's name, second.
    auto column = [&](const char* name) {
        // The object's name matters here: the icon looks for a column entry with its own name and
        // takes that entry's slot.
        auto* object = scene.CreateObject(name, header->transform());
        auto* button = object->AddComponent<engine::ui::Button>();
        header->ShowLeftMenuButton(button);
        return button;
    };
    column("ButtonQuest");
    column("buttonRedHoodedGirlIcon");
    Frames(2);

    Set(21);  // its entry action opens the mayor
    Frames(4);
    auto* view = Top<SubPageRichMainIntroView>();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->Lines().size(), 7u);
    auto* icon = view->_buttonRedHoodedGirlIcon->gameObject();
    std::vector<int> shownAt;
    for (int index = 0; index < 7; ++index) {
        ASSERT_EQ(view->CurrentIndex(), index);
        if (icon->activeSelf()) {
            shownAt.push_back(index);
            // Gives the icon time to reach its slot. The line is still being typed after this
            // wait, so SkipLine below meets the state it expects.
            Run(0.25f);
            const auto at = icon->transform()->localPosition();
            EXPECT_NEAR(at.x, header->PositionButtons()[1].x, 0.5f) << "the slot of the entry named like it";
            EXPECT_NEAR(at.y, header->PositionButtons()[1].y, 0.5f);
        }
        // The last line is left standing, so the check after the loop can show that no completion
        // request went out before the dialogue ended.
        if (index + 1 < 7) SkipLine(*view);
    }
    EXPECT_EQ(shownAt, (std::vector<int>{4, 5}));
    EXPECT_EQ(CompletionRequests(), 0u);

    // The end: step 30 is set before the completion request, whose entry opens the mayor's thanks.
    SkipLine(*view);
    Frames(6);
    EXPECT_EQ(Step(), 30);
    EXPECT_EQ(CompletionRequests(), 1u);
    EXPECT_TRUE(LoadingShortTransition::IsLoading());
    ASSERT_EQ(ShownCount(kMayor), 1);
    // The view has to be fetched again: the old window has closed and this is a new one, opened by
    // the entry action of step 30.
    auto* thanks = Top<SubPageRichMainIntroView>();
    ASSERT_TRUE(thanks);
    EXPECT_EQ(thanks->Lines().front(), "Looking great!");
    EXPECT_FALSE(thanks->_buttonRedHoodedGirlIcon->gameObject()->activeSelf());
    // The loading state is shared through static calls, so it is ended here and not left on for
    // the next test.
    LoadingShortTransition::EndLoading();
}

TEST_F(GuideDialogueTest, TheEndOfTheMayorsLinesMovesTheStepOn) {
    // There is no world page, so the step stops where the dialogue leaves it. Step 1 therefore
    // ends at 2, though with a page the entry action of 2 would carry it on to 3. Step 21 ends at
    // 30 with no thanks window, step 30 asks for completion without moving, and step 5 just
    // closes.
    struct Row {
        int step;
        int after;
        bool completes;
    } rows[] = {{1, 2, false},   {101, 102, false}, {10, 11, false}, {15, 16, false},
                {19, 20, false}, {25, 26, false},   {27, 28, false}, {114, 115, false},
                {21, 30, true},  {30, 30, true},    {5, 5, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        auto* view = OpenMayorAt(row.step);
        ASSERT_TRUE(view);
        // Opening the window may already have sent something, so the record is emptied before the
        // lines are skipped.
        Sent();
        SkipAll(*view);
        EXPECT_EQ(ShownCount(kMayor), 0) << "the mayor closes";
        EXPECT_EQ(Step(), row.after);
        EXPECT_EQ(CompletionRequests(), row.completes ? 1u : 0u);
        // Loading goes with the completion request, so the two are expected in the same rows. The
        // loop below ends it until none is left, so the next row starts idle.
        EXPECT_EQ(LoadingShortTransition::IsLoading(), row.completes);
        while (LoadingShortTransition::IsLoading()) LoadingShortTransition::EndLoading();
    }
}

TEST_F(GuideDialogueTest, TheEndOfTheGirlsLinesMovesTheQuestOn) {
    // At 111 the step stays and a highlight window takes her place, so the windows are compared by
    // name and not just counted.
    struct Row {
        int step;
        int after;
        std::vector<std::string> shown;
    } rows[] = {{103, 104, {}}, {106, 107, {}}, {111, 111, {"SubPageTutorialGameMenuHighlightTransition"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        auto* view = OpenGirlAt(row.step);
        ASSERT_TRUE(view);
        SkipAll(*view);
        EXPECT_EQ(Shown(), row.shown);
        EXPECT_EQ(Step(), row.after);
    }

    // 113 closes every window, not only hers.
    controller->CloseAllImmediately();
    Set(113);
    // A second window lies under hers, because with hers alone, closing one window and closing
    // them all would look the same.
    Windows::Open<SubPageTutorialNavigatorHighlightTransition>();
    Windows::Open<SubPageRedHoodedGirlTransition>(true);
    Frames(6);
    ASSERT_EQ(Shown().size(), 2u);
    auto* last = Top<SubPageRedHoodedGirlView>();
    ASSERT_TRUE(last);
    SkipAll(*last);
    Frames(6);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Step(), 113);
}

TEST_F(GuideDialogueTest, AtStep109OnlyTheIconMovesOnTo110) {
    auto* view = OpenGirlAt(109);
    ASSERT_TRUE(view);
    // The second tap inside SkipLine is the next that ends her one line; from here on the icon is
    // the way forward.
    SkipLine(*view);
    Frames(4);
    EXPECT_EQ(ShownCount(kGirl), 1) << "she stays after her one line";
    EXPECT_EQ(Step(), 109);
    // This is why the later taps on next and fast forward do nothing: the view no longer listens
    // to next, although she is still on screen.
    EXPECT_FALSE(view->NextSubscribed());
    auto* icon = view->_buttonRedHoodedGirlIcon.Get();
    ASSERT_TRUE(icon->gameObject()->activeSelf());
    Run(0.25f);
    // Nothing in the header's column is named like it: the top slot.
    EXPECT_NEAR(icon->transform()->localPosition().y, header->PositionButtons()[0].y, 0.5f);

    // Next and fast forward lead nowhere now.
    TapOn(*view->_buttonNext);
    TapOn(*view->_buttonFastForward);
    Frames(4);
    EXPECT_EQ(ShownCount(kGirl), 1);
    EXPECT_EQ(Step(), 109);

    // The icon does both things at once: it closes her window and moves the step to 110.
    TapOn(*icon);
    Frames(4);
    EXPECT_EQ(ShownCount(kGirl), 0);
    EXPECT_EQ(Step(), 110);
}

}  // namespace
}  // namespace tutorialtest
