// Play files: what a file may say (and the line a wrong one is refused at), and the steps played into an
// interface scene through the pointer and the keyboard input: a tap only once nothing covers its target, a
// time-out that names its line, typing into the focused field, a drag, waits on the frame clock and a
// picture of the frame.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyboardInput.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/Autoplay.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"
#include "shell/ui/Kit.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/PixelScene.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/UiScene.h"

namespace {

using engine::ui::Key;
using Kind = PlayStep::Kind;

// A text that does not parse fails the test with the parser's message and yields an empty play, so
// callers that index Steps assert the size first. The name "test.play" is what run-time messages
// start with.
PlayFile Parsed(const std::string& text) {
    std::string error;
    auto play = PlayFile::Parse(text, "test.play", &error);
    EXPECT_TRUE(play) << error;
    return play.value_or(PlayFile{});
}

TEST(PlayFileTest, ReadsEveryStepCommentsAndBlankLines) {
    // Fifteen lines give thirteen steps, as the comment and the blank line make none but still
    // count in the numbering. The indent and the \r\n ends must not leak into a step's text.
    const PlayFile play = Parsed(
        "# from the title page\n"
        "\n"
        "  until ButtonGuestLogin 45\r\n"
        "tap Panel/ButtonYes\n"
        "tap Text Area\n"
        "type Guest #1\n"
        "key ctrl+A\n"
        "key Return\n"
        "wait 1.5\n"
        "until IpInput\n"
        "drag Volume -20 300.5\n"
        "screenshot out/title page.png\n"
        "open SubPageGameMenuTransition\n"
        "join 15\n"
        "join-home\r\n");
    ASSERT_EQ(play.Steps.size(), 13u);
    const auto& s = play.Steps;
    EXPECT_EQ(s[0].StepKind, Kind::Until);
    EXPECT_EQ(s[0].Line, 3);
    EXPECT_EQ(s[0].Text, "ButtonGuestLogin");
    // A number at the end of an until is its time-out and is cut from the name; without one the
    // default applies, as step 7 shows.
    EXPECT_EQ(s[0].Seconds, 45);
    EXPECT_EQ(s[1].StepKind, Kind::Tap);
    EXPECT_EQ(s[1].Text, "Panel/ButtonYes");
    EXPECT_EQ(s[1].Seconds, PlayFile::DefaultTimeoutSeconds);
    // Names may hold spaces, so the rest of the line is the name and not just its first word.
    EXPECT_EQ(s[2].Text, "Text Area");
    EXPECT_EQ(s[3].StepKind, Kind::Type);
    EXPECT_EQ(s[3].Text, "Guest #1");  // a # inside a step is text
    EXPECT_EQ(s[4].KeyPress.key, Key::A);
    EXPECT_EQ(s[4].KeyPress.modifiers, engine::ui::KeyModifier::kControl);
    EXPECT_EQ(s[5].KeyPress.key, Key::Return);
    EXPECT_EQ(s[6].StepKind, Kind::Wait);
    EXPECT_EQ(s[6].Seconds, 1.5);
    EXPECT_EQ(s[7].Seconds, PlayFile::DefaultTimeoutSeconds);
    EXPECT_EQ(s[8].StepKind, Kind::Drag);
    // The last two words are the distances, and what stands before them is the name.
    EXPECT_EQ(s[8].Text, "Volume");
    EXPECT_EQ(s[8].Delta.x, -20);
    EXPECT_EQ(s[8].Delta.y, 300.5f);
    EXPECT_EQ(s[9].StepKind, Kind::Screenshot);
    EXPECT_EQ(s[9].Text, "out/title page.png");
    EXPECT_EQ(s[10].StepKind, Kind::Open);
    EXPECT_EQ(s[10].Text, "SubPageGameMenuTransition");
    EXPECT_EQ(s[11].StepKind, Kind::Join);
    // The room id is checked to be a number when parsed but kept as text.
    EXPECT_EQ(s[11].Text, "15");
    EXPECT_EQ(s[12].StepKind, Kind::JoinHome);
    EXPECT_EQ(s[12].Line, 15);
}

TEST(PlayFileTest, ReadsATapOnARoomObject) {
    const PlayFile play = Parsed("tap-world ItemRoot/PotBottom\ntap-world Pot 3\n");
    ASSERT_EQ(play.Steps.size(), 2u);
    EXPECT_EQ(play.Steps[0].StepKind, Kind::TapWorld);
    EXPECT_EQ(play.Steps[0].Text, "ItemRoot/PotBottom");
    EXPECT_EQ(play.Steps[0].Seconds, PlayFile::DefaultTimeoutSeconds);
    // No trailing time as until has: the rest of the line is the name.
    EXPECT_EQ(play.Steps[1].Text, "Pot 3");
}

TEST(PlayFileTest, ReadsATapIfShownAndAHold) {
    const PlayFile play = Parsed("tap? Panel/ButtonClose\ntap? News 12\nhold Pot 3/ButtonWater 2.5\n");
    ASSERT_EQ(play.Steps.size(), 3u);
    EXPECT_EQ(play.Steps[0].StepKind, Kind::TapIfShown);
    EXPECT_EQ(play.Steps[0].Text, "Panel/ButtonClose");
    // tap? has a default time of its own, separate from the one tap and until use.
    EXPECT_EQ(play.Steps[0].Seconds, PlayFile::DefaultMaybeSeconds);
    // Unlike tap-world, tap? reads a trailing number as its time, so "News 12" is the object
    // "News" with 12 seconds.
    EXPECT_EQ(play.Steps[1].Seconds, 12);
    EXPECT_EQ(play.Steps[2].StepKind, Kind::Hold);
    // Only the last word is the time; the 3 inside the path stays part of the name.
    EXPECT_EQ(play.Steps[2].Text, "Pot 3/ButtonWater");
    EXPECT_EQ(play.Steps[2].Seconds, 2.5);
}

TEST(PlayFileTest, RefusesAWrongLineWithItsNumber) {
    // Each case pairs a wrong line with a piece of the message it must give. "wait 1e999" is there
    // because the value is beyond the range of a double. A time of 0 is refused for until, tap?
    // and walk, yet "wait 0" is no case here: the open test below plays it.
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"press ButtonYes", "unknown step \"press\""},
        {"Tap ButtonYes", "unknown step \"Tap\""},
        {"tap", "tap needs the name of an object"},
        {"until", "until needs the name of an object"},
        {"tap-world", "tap-world needs the name of an object"},
        {"tap-world   ", "tap-world needs the name of an object"},
        {"until ButtonYes 0", "above 0"},
        {"until ButtonYes -3", "above 0"},
        {"type", "type needs the text"},
        {"key", "key \"\" is none of"},
        {"key F13", "key \"F13\" is none of"},
        {"key ctrl+", "is none of"},
        {"wait", "wait takes a number of seconds"},
        {"wait soon", "wait takes a number of seconds"},
        {"wait -1", "wait takes a number of seconds"},
        {"wait 1e999", "wait takes a number of seconds"},
        {"wait 2 s", "wait takes a number of seconds"},
        {"drag Volume 10", "drag takes a name and two distances"},
        {"drag 10 20", "drag takes a name and two distances"},
        {"screenshot", "screenshot needs a file name"},
        {"open", "open needs the name of a window's screen"},
        {"join", "join takes a room id"},
        {"join 0", "join takes a room id"},
        {"join town", "join takes a room id"},
        {"join 15 2", "join takes a room id"},
        {"join-home 3", "join-home takes nothing"},
        {"tap?", "tap? needs the name of an object"},
        {"tap? Close 0", "tap? looks for a number of seconds above 0"},
        {"hold ButtonWater", "hold takes a name and the seconds"},
        {"hold 3", "hold takes a name and the seconds"},
        {"hold ButtonWater -1", "hold takes a name and the seconds"},
        {"walk left", "walk takes left or right and the seconds"},
        {"walk up 2", "walk takes left or right and the seconds"},
        {"walk right 0", "walk takes left or right and the seconds"},
        {"join-home me", "join-home takes nothing"},
    };
    // The wrong line is put third, behind a comment and a good step, so the number in the message
    // has to count file lines and not steps.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(
            PlayFile::Parse(std::string("# first\nwait 1\n") + c.line + "\nwait 1\n", "road.play", &error))
            << c.line;
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the file name and the line.
        EXPECT_EQ(error.rfind("road.play:3: ", 0), 0u) << c.line << ": " << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.line << ": " << error;
    }
}

TEST(PlayFileTest, AMissingFileIsRefused) {
    testing_support::TempFolder temp;
    std::string error;
    EXPECT_FALSE(PlayFile::Load(temp.Path() / "none.play", &error));
    EXPECT_NE(error.find("none.play"), std::string::npos) << error;
    // A folder's path exists, so a check for existence alone would not be enough to refuse it.
    EXPECT_FALSE(PlayFile::Load(temp.Path(), &error)) << "a folder is no play file";
}

// An overlay canvas with a button, a text field and a slider, and a cover that can lie over all of them.
struct AutoplayTest : ::testing::Test {
    testsupport::UiScene ui{400, 300};
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::Button* ok = nullptr;
    engine::ui::Button* otherOk = nullptr;
    engine::ui::InputField* field = nullptr;
    engine::ui::Slider* slider = nullptr;
    engine::GameObject* cover = nullptr;
    // Both buttons append here, so a test can read which one was clicked and in what order.
    std::vector<std::string> clicks;

    // The keyboard input is static state, so it is reset before the scene is built; otherwise keys
    // or focus could carry over from an earlier test.
    void SetUp() override {
        engine::ui::KeyboardInput::Reset();
        canvas = ui.AddCanvas("Canvas");
        engine::GameObject* panel = ui.AddRect(canvas->transform(), "Panel", {0, 0, 400, 300});
        // The panel is added to the canvas before the other button, which puts its button first in
        // the scene's order. Tests that look up the bare name "ButtonOk" rely on this.
        ok = ui.AddImage(panel->transform(), "ButtonOk", {20, 200, 100, 60})
                 ->gameObject()
                 ->AddComponent<engine::ui::Button>();
        ok->OnClickAsObservable().Subscribe([this](const auto&) { clicks.push_back("Panel/ButtonOk"); });
        // The same name elsewhere: "Panel/ButtonOk" names only the first.
        otherOk = ui.AddImage(canvas->transform(), "ButtonOk", {260, 200, 100, 60})
                      ->gameObject()
                      ->AddComponent<engine::ui::Button>();
        otherOk->OnClickAsObservable().Subscribe([this](const auto&) { clicks.push_back("ButtonOk"); });

        engine::ui::Image* box = ui.AddImage(panel->transform(), "NameInput", {20, 120, 300, 40});
        auto* shown = ui.AddRect(box->transform(), "Text", {0, 0, 300, 40})->AddComponent<engine::ui::Text>();
        // The field sits on the box that gets tapped and shows its text through the child, so a
        // tap on "NameInput" is what focuses it.
        field = box->gameObject()->AddComponent<engine::ui::InputField>();
        field->textComponent = shown;

        engine::ui::Image* track = ui.AddImage(panel->transform(), "Volume", {100, 20, 200, 20});
        slider = track->gameObject()->AddComponent<engine::ui::Slider>();
        engine::GameObject* area = ui.AddRect(track->transform(), "Fill Area", {0, 0, 200, 20});
        slider->fillRect = dynamic_cast<engine::RectTransform*>(
            ui.AddRect(area->transform(), "Fill", {0, 0, 0, 20})->transform());
        // The track is 200 pixels wide for a range of 10, so one pixel is worth 0.05. The drag
        // test's numbers follow from this.
        slider->SetRange(0, 10);

        // Added last so that it lies in front of the rest of the canvas, and switched off until a
        // test wants the targets covered.
        cover = ui.AddImage(canvas->transform(), "Cover", {0, 0, 400, 300})->gameObject();
        cover->SetActive(false);
        ui.Frame();
    }

    // Steps frames of 1/60 s until the play ends or `frames` have run.
    Autoplay::Outcome Play(Autoplay& play, int frames = 600) {
        // The scene's frame runs before the play advances, so input a step feeds in is seen by the
        // scene in the next pass. If the frames run out first the result is still Playing, which
        // tests use to show that a step is waiting.
        Autoplay::Outcome outcome = Autoplay::Outcome::Playing;
        for (int i = 0; i < frames && outcome == Autoplay::Outcome::Playing; ++i) {
            ui.Frame();
            outcome = play.Advance(ui.scene, 1.0f / 60);
        }
        return outcome;
    }
};

TEST_F(AutoplayTest, ATapWaitsUntilNothingCoversItsTargetAndClicksThroughThePointer) {
    cover->SetActive(true);
    Autoplay play(Parsed("tap Panel/ButtonOk\ntap ButtonOk\n"));
    // 60 frames are one second, well short of the default time-out, so the play must still be on
    // its first tap.
    EXPECT_EQ(Play(play, 60), Autoplay::Outcome::Playing);
    EXPECT_TRUE(clicks.empty()) << "tapped through the cover";
    EXPECT_EQ(Autoplay::FindTappable(ui.scene, "ButtonOk"), nullptr);

    cover->SetActive(false);
    EXPECT_EQ(Play(play), Autoplay::Outcome::Finished);
    // The first shown one in the scene's order: "ButtonOk" is the panel's again.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Panel/ButtonOk", "Panel/ButtonOk"}));

    // With the panel's button inactive the bare name falls through to the second button, which
    // shows that inactive objects are skipped and not waited for.
    ok->gameObject()->SetActive(false);
    Autoplay again(Parsed("tap ButtonOk\n"));
    EXPECT_EQ(Play(again), Autoplay::Outcome::Finished);
    EXPECT_EQ(clicks.back(), "ButtonOk");
    // Whole names only: "Ok" is no object's name.
    EXPECT_EQ(Autoplay::FindTappable(ui.scene, "Ok"), nullptr);
}

// tap? taps a window that comes within its time once it has stood a moment, and goes on past one that
// never comes or is covered all along.
TEST_F(AutoplayTest, ATapIfShownTapsWhatComesAndGoesOnWithoutWhatDoesNot) {
    ok->gameObject()->SetActive(false);
    Autoplay play(Parsed("tap? Panel/ButtonOk 1\ntap? Nobody 0.5\ntap ButtonOk\n"));
    // 30 frames use up half of the first step's one second, so the button turns up while the step
    // is still looking.
    EXPECT_EQ(Play(play, 30), Autoplay::Outcome::Playing);
    ok->gameObject()->SetActive(true);
    EXPECT_EQ(Play(play), Autoplay::Outcome::Finished);
    // The first entry comes from tap?, the second from the plain tap. "Nobody" ran out its half
    // second without ending the play.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Panel/ButtonOk", "Panel/ButtonOk"}));

    clicks.clear();
    cover->SetActive(true);
    Autoplay covered(Parsed("tap? ButtonOk 0.5\n"));
    // Frames are counted by hand here to check how long the step looks: 0.5 s at 60 frames a
    // second is 30. The limit of 600 only keeps a step that never ends from hanging the test.
    int frames = 0;
    Autoplay::Outcome outcome = Autoplay::Outcome::Playing;
    while (outcome == Autoplay::Outcome::Playing && frames < 600) {
        ui.Frame();
        outcome = covered.Advance(ui.scene, 1.0f / 60);
        ++frames;
    }
    // A tap? that finds nothing tappable ends as Finished and not as TimedOut, which sets it apart
    // from tap and until.
    EXPECT_EQ(outcome, Autoplay::Outcome::Finished);
    EXPECT_NEAR(frames, 30, 2) << "not the step's own time";
    EXPECT_TRUE(clicks.empty()) << "tapped through the cover";
}

// A hold keeps one press down for its seconds on the frame clock, then lets go where it pressed.
TEST_F(AutoplayTest, AHoldKeepsThePressDownForItsSeconds) {
    Autoplay play(Parsed("hold Panel/ButtonOk 0.5\n"));
    int held = 0;
    Autoplay::Outcome outcome = Autoplay::Outcome::Playing;
    for (int i = 0; i < 600 && outcome == Autoplay::Outcome::Playing; ++i) {
        ui.Frame();
        // Adds one for each frame with a touch down, and stops counting once the click has come.
        // Half a second at 60 frames a second should give about 30.
        held += engine::ui::Input::touchCount() > 0 && clicks.empty();
        outcome = play.Advance(ui.scene, 1.0f / 60);
    }
    EXPECT_EQ(outcome, Autoplay::Outcome::Finished);
    // The last Advance comes after that pass's frame, so a few more frames are needed for the
    // scene to take in the release before the clicks are checked.
    for (int i = 0; i < 3; ++i) ui.Frame();
    EXPECT_NEAR(held, 30, 3);
    EXPECT_EQ(clicks, std::vector<std::string>{"Panel/ButtonOk"})
        << "the release is on the button it pressed";
}

TEST_F(AutoplayTest, AStepThatTimesOutNamesItsLineAndWhatItWaitedFor) {
    // The button stays visible but cannot be used, which is enough to keep until waiting: being
    // shown is not sufficient.
    ok->SetInteractable(false);
    Autoplay play(
        Parsed("# a switched-off button is not tappable\nwait 0.1\nuntil Panel/ButtonOk 0.5\ntap Volume\n"));
    EXPECT_EQ(Play(play), Autoplay::Outcome::TimedOut);
    EXPECT_EQ(play.Message(),
              "test.play:3: gave up after 0.5 s waiting for \"Panel/ButtonOk\" to be shown and tappable");
    // The play stays on the step that gave up and never reaches the tap after it.
    EXPECT_EQ(play.CurrentLine(), 3);

    // until only waits for the field and does not tap it, so nothing has the focus when type
    // begins.
    Autoplay typing(Parsed("until NameInput\ntype hello\n"));
    // The limit of 25 seconds of frames lies beyond the 20-second default, so the play's own
    // time-out ends it and not the loop.
    EXPECT_EQ(Play(typing, 60 * 25), Autoplay::Outcome::TimedOut) << "no field has the focus";
    EXPECT_EQ(typing.Message(), "test.play:2: gave up after 20 s waiting for a text field to type into");
}

TEST_F(AutoplayTest, TypesAndPressesKeysIntoTheFieldATapFocused) {
    std::vector<std::string> ended;
    field->OnEndEdit().Subscribe([&](const engine::ui::EndEditEvent&) { ended.push_back(field->text()); });
    // The tap gives the field the focus that type needs. "Guest 12" loses its last character to
    // Backspace, becomes "Guest 13" with the 3, and Return ends the edit, which must be reported
    // once.
    Autoplay play(Parsed("tap NameInput\ntype Guest 12\nkey Backspace\ntype 3\nkey Return\n"));
    EXPECT_EQ(Play(play), Autoplay::Outcome::Finished);
    EXPECT_EQ(field->text(), "Guest 13");
    EXPECT_EQ(ended, std::vector<std::string>{"Guest 13"});
}

TEST_F(AutoplayTest, DragsFromTheCentreByTheGivenPixels) {
    // The drag starts at the track's centre, x = 200, and ends at 300, its right end, so the
    // slider reaches 10.
    Autoplay play(Parsed("drag Volume 100 0\n"));
    EXPECT_EQ(Play(play), Autoplay::Outcome::Finished);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // From the centre at 200 the pointer goes to 140, which is 40 of the track's 200 pixels and
    // gives 2. The old value of 10 plays no part: a move relative to it would give 7. The 40
    // pixels upwards change nothing on a horizontal slider.
    Autoplay back(Parsed("drag Panel/Volume -60 40\n"));
    EXPECT_EQ(Play(back), Autoplay::Outcome::Finished);
    EXPECT_NEAR(slider->value(), 2, 0.01);
}

TEST_F(AutoplayTest, WaitsCountTheFrameClockAndAScreenshotIsWritten) {
    testing_support::TempFolder temp;
    const auto picture = temp.Path() / "frame.png";
    Autoplay play(Parsed("wait 0.5\nscreenshot " + picture.string() + "\n"));
    // 29 frames of 1/60 s are short of half a second; the 30th is not.
    for (int i = 0; i < 29; ++i) ASSERT_EQ(play.Advance(ui.scene, 1.0f / 60), Autoplay::Outcome::Playing);
    // The screenshot must not run while the wait before it is still counting.
    EXPECT_FALSE(std::filesystem::exists(picture));
    // The small extra time keeps rounding in the sum of thirty floats from leaving it just under
    // 0.5. One Advance both ends the wait and takes the picture, so it already returns Finished.
    EXPECT_EQ(play.Advance(ui.scene, 1.0f / 60 + 1e-4f), Autoplay::Outcome::Finished);
    // A finished play is on no line and reports 0, whereas one that timed out keeps the line of
    // its step.
    EXPECT_EQ(play.CurrentLine(), 0);
    std::ifstream in(picture, std::ios::binary);
    // The file is read back and decoded, so an empty or broken picture fails here and not just a
    // missing one. Its size must be that of the 400x300 scene.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto texture = engine::Texture2D::DecodePng(bytes);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 400);
    EXPECT_EQ(texture->height(), 300);

    // Missing folders are not created, and the step fails on the first Advance without waiting for
    // a time-out.
    Autoplay nowhere(Parsed("screenshot " + (temp.Path() / "no/such/folder/x.png").string() + "\n"));
    EXPECT_EQ(nowhere.Advance(ui.scene, 1.0f / 60), Autoplay::Outcome::Failed);
    EXPECT_EQ(nowhere.Message().rfind("test.play:1: no screenshot written to ", 0), 0u) << nowhere.Message();
}

class NoticeView : public InstantWindow {
public:
    void Bind() {}

protected:
    // Builds a window with a title and nothing else. The title is the object the open test waits
    // for.
    void Build() override { Kit::Window(*this, 300, 200).Title("Notice"); }
};
class SubPageNoticeTransition final
    : public ScreenTransition<CommonSubPageTransition, NoticeView, ScreenLoad::Clears> {};

// A window the play cannot reach by taps yet is opened by its registered name; a name nobody registered
// ends the play with its line.
// A room object that counts the presses the world's pointer gives it, as the world's tap handlers hear them.
class PressCounter : public engine::Component, public engine::PressListener2D {
public:
    // Read directly by the tests. It adds up over a whole test, so later checks expect the running
    // total.
    int released = 0;
    // Counts a release over the object, so a press that is never let go there adds nothing.
    void OnReleasedOver() override { ++released; }
};

// The collider is what the pointer hits and the counter on the same object is what hears it; with
// only one of the two an object cannot be tapped. The side of 0.2 units is 20 pixels under the
// test's camera.
PressCounter* AddRoomObject(engine::Scene& scene, const char* name, engine::Vector3 at) {
    engine::GameObject* object = scene.CreateObject(name);
    object->transform()->SetPosition(at);
    object->AddComponent<engine::BoxCollider2D>()->size = {0.2f, 0.2f};
    return object->AddComponent<PressCounter>();
}

TEST_F(AutoplayTest, ATapOnARoomObjectGoesThroughTheWorldsPointerToTheFirstOneInSightAndUncovered) {
    // The camera shows 100 pixels to a world unit: the pot at {3.8, 0.2} is expected at pixel 380,
    // 20 below.
    testsupport::AddPixelCamera(ui.scene, 400, 300);
    // A window's edge over the first pot, one outside the camera's view, one whose collider no one hears.
    ui.AddImage(canvas->transform(), "Side", {0, 0, 120, 300});
    // At pixel 60, 250 this pot lies under the 120-pixel-wide side image, so it is in view but
    // covered.
    PressCounter* covered = AddRoomObject(ui.scene, "Pot", {0.6f, 2.5f, 0});
    // Nine units are 900 pixels, far beyond the 400-pixel view.
    PressCounter* away = AddRoomObject(ui.scene, "Pot", {9, 1.5f, 0});
    // No counter is added, so this pot cannot be tapped, but it still takes third place in the
    // Pot#N numbering.
    ui.scene.CreateObject("Pot")->AddComponent<engine::BoxCollider2D>()->size = {0.2f, 0.2f};
    PressCounter* shown = AddRoomObject(ui.scene, "Pot", {3.8f, 0.2f, 0});
    ui.Frame();

    EXPECT_EQ(Autoplay::FindWorldTappable(ui.scene, "Panel/ButtonOk"), nullptr) << "an interface object";
    engine::Vector2 point;
    // The bare name skips the three pots that cannot be reached and finds the fourth. The optional
    // second argument receives the screen point to tap.
    ASSERT_EQ(Autoplay::FindWorldTappable(ui.scene, "Pot", &point), shown->gameObject());
    EXPECT_NEAR(point.x, 380, 1);
    EXPECT_NEAR(point.y, 20, 1);
    Autoplay play(Parsed("tap-world Pot\n"));
    EXPECT_EQ(Play(play), Autoplay::Outcome::Finished);
    EXPECT_EQ(shown->released, 1);
    // Counts only go up, so a sum of 0 proves that neither of the two was hit.
    EXPECT_EQ(covered->released + away->released, 0);
    // A world tap must not click an interface button as well.
    EXPECT_TRUE(clicks.empty());

    // Pot#N counts every active pot in the scene's order, reachable or not: the fourth is the one in sight,
    // the first is covered and the fifth is none.
    EXPECT_EQ(Autoplay::FindWorldTappable(ui.scene, "Pot#4"), shown->gameObject());
    EXPECT_EQ(Autoplay::FindWorldTappable(ui.scene, "Pot#1"), nullptr);
    EXPECT_EQ(Autoplay::FindWorldTappable(ui.scene, "Pot#5"), nullptr);
    // The #N form works in a play file just as in a direct look-up, and this second tap brings the
    // same pot's total to 2.
    Autoplay fourth(Parsed("tap-world Pot#4\n"));
    EXPECT_EQ(Play(fourth), Autoplay::Outcome::Finished);
    EXPECT_EQ(shown->released, 2);
}

// Uses a popup stack scene of its own in place of the canvas fixture, so the screen size and the
// event system that finding a tappable object relies on are set up by hand.
TEST(AutoplayOpenTest, OpenQueuesARegisteredWindowByNameAndFailsOnAnUnknownOne) {
    testsupport::PopupStackScene stack;
    engine::Screen::SetSize(1136, 640);
    stack.scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
    // The registration is made under the scene's folder and outlives the scene, which is why the
    // test's last line takes it out again.
    RegisterViewScreen<SubPageNoticeTransition, NoticeView>(stack.Folder, {{}, 0, false, false});
    // The window object goes by the screen's name without "Transition". Waiting for its title
    // shows that the window was really built and not just queued.
    Autoplay play(Parsed("open SubPageNoticeTransition\nuntil SubPageNotice/Panel/Content/Title 2\n"));
    Autoplay::Outcome outcome = Autoplay::Outcome::Playing;
    // 200 steps of 0.02 s are 4 seconds, twice the until's time, which leaves room for the play to
    // report its own time-out.
    for (int i = 0; i < 200 && outcome == Autoplay::Outcome::Playing; ++i) {
        // The play advances before the scene steps, so an open it queues can be acted on in the
        // same pass.
        outcome = play.Advance(stack.scene, 0.02f);
        stack.scene.Step(0.02f);
    }
    EXPECT_EQ(outcome, Autoplay::Outcome::Finished) << play.Message();
    ASSERT_EQ(stack.controller->PopupList().size(), 1u);
    EXPECT_EQ(stack.controller->PopupList().back().PopupTransition->AssetName(), "SubPageNoticeTransition");

    Autoplay unknown(Parsed("wait 0\nopen SubPageNobodyTransition\n"));
    EXPECT_EQ(unknown.Advance(stack.scene, 0.02f), Autoplay::Outcome::Failed);
    EXPECT_EQ(unknown.Message(), "test.play:2: no window \"SubPageNobodyTransition\" is registered");
    engine::Resources::Unregister(TransitionLoader::PathOf(stack.Folder, "SubPageNoticeTransition"));
}

}  // namespace
