// The rich-text parser as a table of markup and the spans it draws as; the escape helper for player
// text; the cut the typewriter reveals through.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/ui/RichText.h"

using namespace engine;
using engine::ui::RichSpan;
using engine::ui::RichStyle;
using engine::ui::RichText;

namespace {

// Checks the rich-text parser from markup string to list of styled spans, using string work alone
// with no scene or frames. Small builders make the expected spans, and both the expected and the
// parsed lists are turned into one readable string before they are compared, so a mismatch prints
// in full. The later tests feed results back into the parser: escaped names are parsed inside a
// line, and each cut is measured and parsed again. The last test calls the parser from within its
// own visitor.
Color Hex(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return Texture2D::ToColor(Color32{r, g, b, a});
}

// A sprite index of -1 marks a text span; Describe prints any index from 0 up as a sprite and
// leaves out the text.
RichSpan Plain(std::string text) {
    return {std::move(text), -1, {}};
}
// The style fields are colour, bold and size, in that order. An empty optional means that no tag
// set the value, which Describe shows by printing nothing.
RichSpan Colored(std::string text, Color c) {
    return {std::move(text), -1, RichStyle{c, false, std::nullopt}};
}
RichSpan Bold(std::string text) {
    return {std::move(text), -1, RichStyle{std::nullopt, true, std::nullopt}};
}
RichSpan Sized(std::string text, float size) {
    return {std::move(text), -1, RichStyle{std::nullopt, false, size}};
}

// Turns spans into text so that two lists can be compared with one EXPECT_EQ. Sized("10", 25)
// becomes ["10" size 25.000000], and a bold "x" becomes ["x" bold]. Span borders stay visible
// through the brackets, so two neighbouring spans do not compare equal to one joined span.
std::string Describe(const std::vector<RichSpan>& spans) {
    std::string out;
    for (const RichSpan& s : spans) {
        out += "[";
        out += s.sprite >= 0 ? "sprite " + std::to_string(s.sprite) : "\"" + s.text + "\"";
        if (s.style.color) {
            // Colours are compared as four bytes, so float differences too small to change a byte
            // do not fail a case.
            Color32 c = Texture2D::ToColor32(*s.style.color);
            out += " color " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
                   "," + std::to_string(c.a);
        }
        if (s.style.bold) out += " bold";
        if (s.style.size) out += " size " + std::to_string(*s.style.size);
        out += "]";
    }
    return out;
}

struct Case {
    const char* markup;
    std::vector<RichSpan> spans;
};

TEST(RichTextTest, ParsesEveryTagFormAndDrawsTheRestAsText) {
    const Color pink = Hex(0xFF, 0x99, 0xFF), yellow = Hex(0xFF, 0xFF, 0x00), green = Hex(0x24, 0xB1, 0x3F);
    // Each row pairs markup with its spans in drawing order. In the misnested row the </b> arrives
    // while the colour is the innermost open tag, so it is kept as text; </color> then closes the
    // colour, and the opening <b> is left without a partner and becomes text too. In "1 <<b>2</b>"
    // the first bracket is text and the second one starts the tag.
    const std::vector<Case> cases = {
        {"plain", {Plain("plain")}},
        {"<color=#24B13F>You</color>: hi", {Colored("You", green), Plain(": hi")}},
        {"<color=#ff0000ff>{0}</color>", {Colored("{0}", Hex(255, 0, 0))}},
        {"<color=#00ff0080>half</color>", {Colored("half", Hex(0, 255, 0, 0x80))}},
        {"buy <color=\"#FF99FF\">Bait</color> by <color=\"yellow\">50</color> coin",
         {Plain("buy "), Colored("Bait", pink), Plain(" by "), Colored("50", yellow), Plain(" coin")}},
        {"<color=yellow>a</color><COLOR=Red>b</color>", {Colored("a", yellow), Colored("b", Hex(255, 0, 0))}},
        {"<b>Level</b> 2", {Bold("Level"), Plain(" 2")}},
        {"<size=25>10</size>h", {Sized("10", 25), Plain("h")}},
        {"Tap on <size=14><sprite=5></size> and",
         {Plain("Tap on "), RichSpan{"", 5, RichStyle{std::nullopt, false, 14.0f}}, Plain(" and")}},
        {"<color=#07dfff><b>{2}</b></color>?",
         {RichSpan{"{2}", -1, RichStyle{Hex(0x07, 0xdf, 0xff), true, std::nullopt}}, Plain("?")}},
        {"<noparse><b>x</b></noparse>", {Plain("<b>x</b>")}},
        {"<b><noparse></b></noparse></b>", {Bold("</b>")}},
        // Unknown, malformed, unclosed, stray and misnested tags are text.
        {"<i>x</i>", {Plain("<i>x</i>")}},
        {"<color=mauve>x</color>", {Plain("<color=mauve>x</color>")}},
        {"<color=#12345>x</color>", {Plain("<color=#12345>x</color>")}},
        {"<size=0>x</size><size=big>y</size>", {Plain("<size=0>x</size><size=big>y</size>")}},
        {"<b>never closed", {Plain("<b>never closed")}},
        {"stray</color> end", {Plain("stray</color> end")}},
        {"<b><color=red>x</b></color>", {Plain("<b>"), Colored("x</b>", Hex(255, 0, 0))}},
        {"a < b > c", {Plain("a < b > c")}},
        {"1 <<b>2</b>", {Plain("1 <"), Bold("2")}},
        {"<noparse>open", {Plain("<noparse>open")}},
        {"<sprite=-1><sprite=x>", {Plain("<sprite=-1><sprite=x>")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(RichText::Parse(c.markup)), Describe(c.spans)) << c.markup;
    }
}

TEST(RichTextTest, NamedColoursComeFromOneTable) {
    for (const auto& named : ui::kNamedColors) {
        auto parsed = RichText::ParseColor(named.name);
        ASSERT_TRUE(parsed) << named.name;
        // The parser returns a Color while the table holds Color32, so the result is converted
        // before the comparison.
        EXPECT_EQ(Texture2D::ToColor32(*parsed), named.color) << named.name;
    }
    // The loop only compares the parser with the table; this literal also pins down one of the
    // table's values.
    EXPECT_EQ(Texture2D::ToColor32(*RichText::ParseColor("yellow")), (Color32{255, 255, 0, 255}));
    EXPECT_FALSE(RichText::ParseColor("notacolour"));
}

// A name holding markup, put into a line the way the chat builds it, styles nothing around it.
TEST(RichTextTest, EscapedPlayerTextDrawsAsTypedInsideTheMarkup) {
    const Color cyan = Hex(0x25, 0xCE, 0xFF);
    // The names try to close the colour early, open a tag of their own, or end the noparse block
    // from inside, also in mixed case. The last one is empty.
    const std::vector<std::string> names = {
        "Alice", "</color><size=200>", "<noparse>", "x</noparse><b>y", "a</NoParse>b", "<", "trailing<", "",
    };
    for (const std::string& name : names) {
        std::string line = "<color=#25CEFF>" + RichText::NoParse(name) + "</color>: hello <b>all</b>";
        std::vector<RichSpan> expected;
        // An empty name yields no span at all, so the expected list then starts with ": hello ".
        if (!name.empty()) expected.push_back(Colored(name, cyan));
        expected.push_back(Plain(": hello "));
        expected.push_back(Bold("all"));
        EXPECT_EQ(Describe(RichText::Parse(line)), Describe(expected)) << name;
    }
    // An ordinary name looks the same either way.
    EXPECT_EQ(Describe(RichText::Parse("<color=#25CEFF>" + RichText::NoParse("Bob") + "</color>")),
              Describe(RichText::Parse("<color=#25CEFF>Bob</color>")));
}

TEST(RichTextTest, CutKeepsTagsWholeAndClosesWhatIsOpen) {
    const std::string line = "Hi <color=#FF0000>Red<b>!</b></color> <sprite=2>ok";
    // Tags count as nothing and a sprite counts as one: "Hi " 3, "Red" 3, "!" 1, the space 1, the
    // sprite 1 and "ok" 2 make 11.
    EXPECT_EQ(RichText::VisibleLength(line), 11u);
    struct Step {
        std::size_t visible;
        const char* cut;
    };
    // A tag enters the cut only with the first visible item after it: at 6 there is no <b> yet, at
    // 7 it comes with "!" and both open tags are closed in reverse order. A count beyond the end,
    // as in the last row, gives the whole line.
    const Step steps[] = {
        {0, ""},
        {3, "Hi "},
        {4, "Hi <color=#FF0000>R</color>"},
        {6, "Hi <color=#FF0000>Red</color>"},
        {7, "Hi <color=#FF0000>Red<b>!</b></color>"},
        {8, "Hi <color=#FF0000>Red<b>!</b></color> "},
        {9, "Hi <color=#FF0000>Red<b>!</b></color> <sprite=2>"},
        {11, line.c_str()},
        {12, line.c_str()},
    };
    for (const Step& s : steps) {
        std::string cut = RichText::Cut(line, s.visible);
        EXPECT_EQ(cut, s.cut) << s.visible;
        EXPECT_EQ(RichText::VisibleLength(cut), std::min<std::size_t>(s.visible, 11)) << s.visible;
    }
    // Text that merely looks like markup stays text at every cut, as do multi-byte characters.
    const std::string tricky = "<b>x</b>y<b>ロー";
    // The second <b> has no closing tag, so its three characters are visible: x, y, <, b, > and
    // two multi-byte characters make 7. A cut that closed this <b> would turn it into a real tag
    // and lower the visible length.
    for (std::size_t i = 0; i <= RichText::VisibleLength(tricky); ++i) {
        std::string cut = RichText::Cut(tricky, i);
        EXPECT_EQ(RichText::VisibleLength(cut), i) << cut;
        std::string shown;
        for (const RichSpan& span : RichText::Parse(cut)) shown += span.text;
        std::string all;
        for (const RichSpan& span : RichText::Parse(tricky)) all += span.text;
        // rfind with position 0 can match only at the start, so this checks that the shown text is
        // a prefix of the full text.
        EXPECT_EQ(all.rfind(shown, 0), 0u) << cut;
    }
}

// A visitor that reads other texts while it is called, as a measure inside a measure would, leaves the
// walk it is called from as it was.
TEST(RichTextTest, VisitingInsideAVisitLeavesTheOuterWalkWhole) {
    const std::string outer = "a<color=#FF0000>b<b>c</b></color><sprite=1><size=20>d</size>";
    // The escaped part holds a literal </b>, which must not end the bold. Bold "x</b>y" has 6
    // visible characters and "z" adds one, hence the 7 below.
    const std::string inner = "<b>x" + RichText::NoParse("</b>y") + "</b>z";
    std::vector<RichSpan> visited;
    RichText::VisitSpans(outer, [&](std::string_view text, int sprite, const RichStyle& style) {
        // The text arrives as a view, so it is copied into a string before it is kept beyond the
        // call.
        visited.push_back({std::string(text), sprite, style});
        EXPECT_EQ(Describe(RichText::Parse(inner)), Describe({Bold("x</b>y"), Plain("z")}));
        EXPECT_EQ(RichText::VisibleLength(inner), 7u);
        std::string nested;
        // The inner text goes through all three entry points, Parse, VisibleLength and VisitSpans,
        // for each outer span, so state shared between walks would show up in the visited list.
        RichText::VisitSpans(inner, [&](std::string_view t, int, const RichStyle&) { nested += t; });
        EXPECT_EQ(nested, "x</b>yz");
    });
    EXPECT_EQ(Describe(visited), Describe(RichText::Parse(outer)));
}

}  // namespace
