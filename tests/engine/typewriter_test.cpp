// The typewriter on a scripted clock: a line with a colour tag in the middle is typed at an even pace,
// the tag applied whole to what it styles from its first character, never typed out; a time scale of 8
// finishes eight times sooner; the completion comes once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"

using namespace engine;
using namespace engine::ui;

namespace {

struct TypewriterTest : ::testing::Test {
    Scene scene;
    Text* text = nullptr;
    Typewriter* typewriter = nullptr;
    int completions = 0;

    void SetUp() override {
        GameObject* o = scene.CreateObject("Line");
        text = o->AddComponent<Text>();
        typewriter = o->AddComponent<Typewriter>();
        scene.Step(0.0f);
    }
};

TEST_F(TypewriterTest, TypesATaggedLineEvenlyWithTheTagWhole) {
    // 20 shown characters over 2 seconds: one every 0.1 s.
    const std::string line = "Welcome <color=#25CEFF>Bob</color> to town!";
    ASSERT_EQ(RichText::VisibleLength(line), 20u);
    typewriter->Play(line, 2.0f, [this] { ++completions; });
    EXPECT_EQ(text->text(), "");
    struct Expect {
        int frames;  // of 0.1 s, from the start
        const char* shown;
    };
    const Expect steps[] = {
        {1, "W"},
        {7, "Welcome"},
        {8, "Welcome "},
        {9, "Welcome <color=#25CEFF>B</color>"},
        {11, "Welcome <color=#25CEFF>Bob</color>"},
        {12, "Welcome <color=#25CEFF>Bob</color> "},
        {19, "Welcome <color=#25CEFF>Bob</color> to town"},
    };
    int frame = 0;
    for (const Expect& e : steps) {
        for (; frame < e.frames; ++frame) scene.Step(0.1f);
        // A tenth of a second is not exact in binary: allow the step just before.
        std::string shown = text->text();
        EXPECT_TRUE(shown == e.shown || RichText::Cut(line, RichText::VisibleLength(e.shown) - 1) == shown)
            << frame << ": " << shown;
        EXPECT_EQ(completions, 0);
        // Whatever is shown parses as the line's own styles: no tag is ever drawn as text.
        for (const RichSpan& span : RichText::Parse(shown)) EXPECT_EQ(span.text.find('<'), std::string::npos);
    }
    for (; frame < 21; ++frame) scene.Step(0.1f);
    EXPECT_EQ(text->text(), line);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(typewriter->isPlaying());
    scene.Step(0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TypewriterTest, ATimeScaleOfEightFinishesEightTimesSooner) {
    typewriter->Play("Tap on <size=14><sprite=5></size> and I will show you how", 3.0f,
                     [this] { ++completions; });
    scene.Step(0.1f);
    const std::size_t atNormalPace = typewriter->shownCount();
    typewriter->timeScale = 8;
    for (int i = 0; i < 3; ++i) scene.Step(0.1f);  // 0.1 + 2.4 of 3 seconds
    EXPECT_EQ(completions, 0);
    EXPECT_GT(typewriter->shownCount(), atNormalPace * 20);
    scene.Step(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(text->text(), "Tap on <size=14><sprite=5></size> and I will show you how");

    // Complete jumps to the end at once; a new line replaces one being typed without completing it.
    completions = 0;
    typewriter->Play("first", 3.0f, [this] { completions += 10; });
    typewriter->Play("second", 3.0f, [this] { ++completions; });
    typewriter->Complete();
    EXPECT_EQ(text->text(), "second");
    EXPECT_EQ(completions, 1);
}

}  // namespace
