/*
 * Reads text with color, bold, size, sprite and no-parse tags. Tokenize cuts the string into views
 * of text and tags and marks which tags are properly paired; a tag left unpaired counts as text
 * everywhere. Parse and VisitSpans replay the tokens over a stack of styles, while VisibleLength
 * and Cut replay them to count characters. All four borrow their working lists from a per-thread
 * set, and AppendNoParse does the reverse job of wrapping text so that its tags are not read.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/graphics/Texture2D.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

// The array size is spelled out, so a new row needs a new count. ParseColor scans the rows in
// order.
constexpr std::array<NamedColor, 22> kColorTable{{
    {"aqua", {0x00, 0xff, 0xff}},      {"black", {0x00, 0x00, 0x00}},  {"blue", {0x00, 0x00, 0xff}},
    {"brown", {0xa5, 0x2a, 0x2a}},     {"cyan", {0x00, 0xff, 0xff}},   {"darkblue", {0x00, 0x00, 0xa0}},
    {"fuchsia", {0xff, 0x00, 0xff}},   {"green", {0x00, 0x80, 0x00}},  {"grey", {0x80, 0x80, 0x80}},
    {"lightblue", {0xad, 0xd8, 0xe6}}, {"lime", {0x00, 0xff, 0x00}},   {"magenta", {0xff, 0x00, 0xff}},
    {"maroon", {0x80, 0x00, 0x00}},    {"navy", {0x00, 0x00, 0x80}},   {"olive", {0x80, 0x80, 0x00}},
    {"orange", {0xff, 0xa5, 0x00}},    {"purple", {0x80, 0x00, 0x80}}, {"red", {0xff, 0x00, 0x00}},
    {"silver", {0xc0, 0xc0, 0xc0}},    {"teal", {0x00, 0x80, 0x80}},   {"white", {0xff, 0xff, 0xff}},
    {"yellow", {0xff, 0xff, 0x00}},
}};

constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";

enum class Tag { Color, Bold, Size, Sprite, NoParse };

// Indexed by the value of Tag, so both lists must keep the same order.
constexpr std::string_view kTagNames[] = {"color", "b", "size", "sprite", "noparse"};

std::string_view NameOf(Tag tag) {
    return kTagNames[static_cast<int>(tag)];
}

// The raw view points into the text being read, so a token is of use only while that string lives.
struct Token {
    enum Type { Text, Open, Close, Sprite } type = Text;
    std::string_view raw;  // the text, or the whole tag with its brackets
    Tag tag = Tag::Bold;
    RichStyle change;  // what an opening tag sets
    int sprite = -1;
    bool matched = false;      // a tag that works as one; the rest draw as text
    bool noparseBody = false;  // text inside a no-parse span
};

Token TextToken(std::string_view text) {
    Token t;
    t.raw = text;
    return t;
}

Token NoParseTag(Token::Type type, std::string_view raw) {
    Token t;
    t.type = type;
    t.raw = raw;
    t.tag = Tag::NoParse;
    t.matched = true;
    return t;
}

// Tag names are ASCII: folding only A to Z keeps this off the locale's tables.
constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// Every needle here opens with '<', which has no case: the scan jumps from one '<' to the next.
std::size_t FindNoCase(std::string_view hay, std::string_view needle, std::size_t from) {
    // An empty needle is given a letter here, which sends it to the first loop and keeps needle[0]
    // from being read below.
    const char first = needle.empty() ? 'a' : LowerAscii(needle[0]);
    if (first >= 'a' && first <= 'z') {
        for (std::size_t i = from; i + needle.size() <= hay.size(); ++i) {
            if (EqualsNoCase(hay.substr(i, needle.size()), needle)) return i;
        }
        return std::string_view::npos;
    }
    for (std::size_t i = hay.find(needle[0], from);
         i != std::string_view::npos && i + needle.size() <= hay.size(); i = hay.find(needle[0], i + 1)) {
        if (EqualsNoCase(hay.substr(i, needle.size()), needle)) return i;
    }
    return std::string_view::npos;
}

std::optional<int> Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

// The whole value must be a number: 12.5 passes, 12px does not. The finite check is needed because
// from_chars also accepts inf and nan, and nan would slip past the comparison with zero.
std::optional<float> ParseSize(std::string_view v) {
    float size = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(size) || size <= 0)
        return std::nullopt;
    return size;
}

// Negative numbers are refused, as -1 marks a span without a sprite.
std::optional<int> ParseIndex(std::string_view v) {
    int index = -1;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), index);
    if (ec != std::errc() || end != v.data() + v.size() || index < 0) return std::nullopt;
    return index;
}

// The tag inside the brackets into `t`; false when it is not one of ours.
bool ReadTag(std::string_view body, Token& t) {
    t = Token{};
    if (!body.empty() && body[0] == '/') {
        // Sprite is absent because it stands alone; a closing sprite tag stays text.
        for (Tag tag : {Tag::Color, Tag::Bold, Tag::Size, Tag::NoParse}) {
            if (EqualsNoCase(body.substr(1), NameOf(tag))) {
                t.type = Token::Close;
                t.tag = tag;
                return true;
            }
        }
        return false;
    }
    // Splits at the first equals sign, and without one the whole body is the name. Nothing is
    // trimmed, so a tag with a space in its name or before its bracket is not recognized.
    std::size_t eq = body.find('=');
    std::string_view name = body.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    bool hasValue = eq != std::string_view::npos;
    t.type = Token::Open;
    if (EqualsNoCase(name, "b") && !hasValue) {
        t.tag = Tag::Bold;
        t.change.bold = true;
    } else if (EqualsNoCase(name, "noparse") && !hasValue) {
        t.tag = Tag::NoParse;
    } else if (EqualsNoCase(name, "color") && hasValue) {
        // The length check stops a lone quote from counting as both ends. Only colors may be
        // quoted; a quoted size fails to parse.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        t.change.color = RichText::ParseColor(value);
        if (!t.change.color) return false;
        t.tag = Tag::Color;
    } else if (EqualsNoCase(name, "size") && hasValue) {
        t.change.size = ParseSize(value);
        if (!t.change.size) return false;
        t.tag = Tag::Size;
    } else if (EqualsNoCase(name, "sprite") && hasValue) {
        auto index = ParseIndex(value);
        if (!index) return false;
        t.type = Token::Sprite;
        t.tag = Tag::Sprite;
        t.sprite = *index;
    } else {
        return false;
    }
    return true;
}

// The lists a text is read with. A chat log reads a line each time one arrives, so each thread keeps one
// set and reuses it; a visitor that reads another text while it is in use gets a set of its own.
struct Scratch {
    std::vector<Token> tokens;
    std::vector<std::size_t> open;
    std::vector<RichStyle> styles;
    bool busy = false;
};

class BorrowedScratch {
public:
    // Whether the kept set was free is read before it is marked busy, and _kept must stay declared
    // ahead of _mine for that.
    BorrowedScratch() : _kept(Kept()), _mine(!_kept.busy) { _kept.busy = _kept.busy || _mine; }
    ~BorrowedScratch() {
        // A nested borrower leaves the flag alone, since the outer one is still using the kept
        // set.
        if (!_mine) return;
        _kept.busy = false;
        // A huge text once read does not hold its lists for the rest of the run.
        constexpr std::size_t kKeptTokens = 1024;
        if (_kept.tokens.capacity() > kKeptTokens) {
            _kept.tokens = {};
            _kept.open = {};
            _kept.styles = {};
        }
    }
    BorrowedScratch(const BorrowedScratch&) = delete;
    BorrowedScratch& operator=(const BorrowedScratch&) = delete;
    Scratch& get() { return _mine ? _kept : _local; }

private:
    static Scratch& Kept() {
        thread_local Scratch kept;
        return kept;
    }
    Scratch& _kept;
    bool _mine;
    Scratch _local;
};

// Works in two passes: first it cuts the text, then it pairs the tags. The result lives in the
// scratch and is overwritten by the next call with the same one.
const std::vector<Token>& Tokenize(std::string_view s, Scratch& scratch) {
    std::vector<Token>& out = scratch.tokens;
    out.clear();
    std::size_t textStart = 0, pos = 0;
    auto flush = [&](std::size_t upTo) {
        if (upTo > textStart) out.push_back(TextToken(s.substr(textStart, upTo - textStart)));
    };
    // Plain text runs up to the next '<'.
    while ((pos = s.find('<', pos)) != std::string_view::npos) {
        std::size_t end = s.find('>', pos + 1);
        if (end == std::string_view::npos) break;
        std::string_view body = s.substr(pos + 1, end - pos - 1);
        Token tag;
        // A second '<' inside the brackets means the first was plain text. Moving one character
        // on, with textStart unchanged, lets the inner tag be found and keeps the skipped '<' in
        // the pending text.
        if (body.find('<') != std::string_view::npos || !ReadTag(body, tag)) {
            ++pos;
            continue;
        }
        if (tag.type == Token::Open && tag.tag == Tag::NoParse) {
            // The first closer wins, whatever lies between, so no-parse spans do not nest. Both
            // its tags are marked matched at once and take no part in the pairing below.
            std::size_t close = FindNoCase(s, kNoParseClose, end + 1);
            if (close == std::string_view::npos) {
                ++pos;  // never closed: drawn as text
                continue;
            }
            flush(pos);
            out.push_back(NoParseTag(Token::Open, s.substr(pos, end + 1 - pos)));
            if (close > end + 1) {
                Token body = TextToken(s.substr(end + 1, close - end - 1));
                body.noparseBody = true;
                out.push_back(body);
            }
            out.push_back(NoParseTag(Token::Close, s.substr(close, kNoParseClose.size())));
            pos = textStart = close + kNoParseClose.size();
            continue;
        }
        flush(pos);
        tag.raw = s.substr(pos, end + 1 - pos);
        out.push_back(tag);
        pos = textStart = end + 1;
    }
    flush(s.size());

    // A closer pairs only with the innermost open tag. In <b><color=red>x</b></color>, the </b>
    // meets color on top and stays text, then </color> pairs with color, and <b> is left as text
    // too.
    std::vector<std::size_t>& open = scratch.open;
    open.clear();
    for (std::size_t i = 0; i < out.size(); ++i) {
        Token& t = out[i];
        if (t.type == Token::Sprite) {
            t.matched = true;
        } else if (t.type == Token::Open && !t.matched) {
            open.push_back(i);
        } else if (t.type == Token::Close && !t.matched && !open.empty() && out[open.back()].tag == t.tag) {
            t.matched = out[open.back()].matched = true;
            open.pop_back();
        }
    }
    return out;
}

bool IsText(const Token& t) {
    return t.type == Token::Text || !t.matched;
}

// A nested tag overrides color and size but can only switch bold on, so the outer values show
// through where the inner tag sets none.
RichStyle Apply(RichStyle style, const RichStyle& change) {
    if (change.color) style.color = change.color;
    if (change.size) style.size = change.size;
    style.bold = style.bold || change.bold;
    return style;
}

}  // namespace

const std::span<const NamedColor> kNamedColors{kColorTable};

// Takes a named color in any case, or # with six or eight hex digits, the last two being alpha.
// #ff8000 gives 255, 128, 0 with alpha 255; any other length or a bad digit gives none.
std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::uint8_t c[4] = {0, 0, 0, 255};
        // The length check above makes the count even, so the second digit of each pair exists.
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            auto hi = Hex(hex[i]), lo = Hex(hex[i + 1]);
            if (!hi || !lo) return std::nullopt;
            c[i / 2] = static_cast<std::uint8_t>(*hi * 16 + *lo);
        }
        return Texture2D::ToColor(Color32{c[0], c[1], c[2], c[3]});
    }
    for (const NamedColor& named : kColorTable) {
        if (EqualsNoCase(value, named.name)) return Texture2D::ToColor(named.color);
    }
    return std::nullopt;
}

std::vector<RichSpan> RichText::Parse(std::string_view text) {
    std::vector<RichSpan> spans;
    spans.reserve(4);
    BorrowedScratch borrowed;
    Scratch& scratch = borrowed.get();
    std::vector<RichStyle>& styles = scratch.styles;
    // The bottom entry is the default style and is never popped, so back() is valid throughout.
    styles.assign(1, RichStyle{});
    auto addText = [&](std::string_view s) {
        if (s.empty()) return;
        // Neighbors of equal style join into one span, so an unpaired tag, which is a token of its
        // own, does not split the text around it. Sprites are not joined.
        if (!spans.empty() && spans.back().sprite < 0 && spans.back().style == styles.back()) {
            spans.back().text += s;
        } else {
            spans.push_back({std::string(s), -1, styles.back()});
        }
    };
    for (const Token& t : Tokenize(text, scratch)) {
        if (IsText(t)) {
            addText(t.raw);
        } else if (t.type == Token::Sprite) {
            spans.push_back({{}, t.sprite, styles.back()});
        } else if (t.type == Token::Open) {
            styles.push_back(Apply(styles.back(), t.change));
        } else if (styles.size() > 1) {
            styles.pop_back();
        }
    }
    return spans;
}

// Gives the same pieces as Parse without copying them: the views point into the caller's text.
// Neighbors of equal style are not joined, so one run may come in several calls.
void RichText::VisitSpans(std::string_view text,
                          const std::function<void(std::string_view, int, const RichStyle&)>& visit) {
    BorrowedScratch borrowed;
    Scratch& scratch = borrowed.get();
    // The visitor may read other texts (with scratch of their own), never this one's lists.
    std::vector<RichStyle>& styles = scratch.styles;
    styles.assign(1, RichStyle{});
    for (const Token& t : Tokenize(text, scratch)) {
        if (IsText(t)) {
            if (!t.raw.empty()) visit(t.raw, -1, styles.back());
        } else if (t.type == Token::Sprite) {
            visit({}, t.sprite, styles.back());
        } else if (t.type == Token::Open) {
            styles.push_back(Apply(styles.back(), t.change));
        } else if (styles.size() > 1) {
            styles.pop_back();
        }
    }
}

std::string RichText::NoParse(std::string_view text) {
    std::string out;
    AppendNoParse(out, text);
    return out;
}

// The text must not be a view into out, since growing out may move its characters.
void RichText::AppendNoParse(std::string& out, std::string_view text) {
    // Room for the usual case, no closer inside, so the line is written without growing.
    out.reserve(out.size() + text.size() + kNoParseOpen.size() + kNoParseClose.size());
    out += kNoParseOpen;
    std::size_t from = 0;
    // For a</noparse>b the result is <noparse>a<</noparse><noparse>/noparse>b</noparse>. Neither
    // span contains a whole closer of its own, and read back they show the original text.
    for (std::size_t at; (at = FindNoCase(text, kNoParseClose, from)) != std::string_view::npos;) {
        // The '<' ends this span as its last character; the rest of the closer starts the next span.
        out += text.substr(from, at + 1 - from);
        out += kNoParseClose;
        out += kNoParseOpen;
        from = at + 1;
    }
    out += text.substr(from);
    out += kNoParseClose;
}

// Counts a sprite as one character, as Cut does, and an unpaired tag with all its characters.
std::size_t RichText::VisibleLength(std::string_view text) {
    std::size_t n = 0;
    BorrowedScratch borrowed;
    for (const Token& t : Tokenize(text, borrowed.get())) {
        if (IsText(t)) {
            n += utf8::Length(t.raw);
        } else if (t.type == Token::Sprite) {
            ++n;
        }
    }
    return n;
}

// Keeps the first visible characters and closes the tags still open around them. Cutting
// <b>hello</b> to 2 gives <b>he</b>. A count of zero gives an empty string, because the loop stops
// before any opener is copied.
std::string RichText::Cut(std::string_view text, std::size_t visible) {
    std::string out;
    std::vector<std::string_view> closers;
    std::size_t shown = 0;
    BorrowedScratch borrowed;
    for (const Token& t : Tokenize(text, borrowed.get())) {
        // Past the cut only the closers of what is shown still belong to it.
        if (shown >= visible && !(t.type == Token::Close && t.matched)) break;
        if (IsText(t)) {
            std::size_t end = 0;
            // Steps by whole decoded characters, so a multi-byte one is not split.
            while (end < t.raw.size() && shown < visible) {
                end += utf8::Decode(t.raw, end).length;
                ++shown;
            }
            // An unpaired <b> cut after 2 characters becomes <noparse><b</noparse>; left bare, a
            // tag could pair with a closer added later. The body of a no-parse span is copied as
            // it is, since its opener is already in the output.
            std::string_view part = t.raw.substr(0, end);
            // Text that looks like a tag stays text even where the cut's own closers follow it.
            out += t.type == Token::Text && (t.noparseBody || part.find('<') == std::string_view::npos)
                       ? std::string(part)
                       : NoParse(part);
        } else if (t.type == Token::Sprite) {
            out += t.raw;
            ++shown;
        } else if (t.type == Token::Open) {
            out += t.raw;
            closers.push_back(t.tag == Tag::NoParse ? kNoParseClose
                              : t.tag == Tag::Color ? std::string_view("</color>")
                              : t.tag == Tag::Size  ? std::string_view("</size>")
                                                    : std::string_view("</b>"));
        } else {
            out += t.raw;
            // Matched tags nest properly, so the last closer on the list belongs to the tag just
            // closed.
            if (!closers.empty()) closers.pop_back();
        }
    }
    // Innermost first, as Tokenize pairs a closer only with the latest open tag.
    for (auto it = closers.rbegin(); it != closers.rend(); ++it) out += *it;
    return out;
}

}  // namespace engine::ui
