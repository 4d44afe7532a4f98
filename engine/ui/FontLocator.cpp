/*
 * Turns a font setting into a file path. A setting that looks like a file is only checked for
 * existence; any other is matched as a family through fontconfig, and the match is accepted only
 * if it carries the asked family name. Names are compared in lower case without spaces, and each
 * failure leaves its reason in the caller's error string.
 */
#include "engine/ui/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cctype>
#include <memory>

namespace engine::ui {
namespace {

std::string Folded(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The tail must already be folded, as only the end of s is: "Arial.TTF" yields ".ttf" and matches.
bool EndsWith(std::string_view s, std::string_view tail) {
    if (s.size() < tail.size()) return false;
    return Folded(s.substr(s.size() - tail.size())) == tail;
}

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// A family name of the matched face equals the asked one; a face may list several (localised) names.
bool HasFamily(FcPattern* face, const std::string& wanted) {
    // Expects wanted already folded. The loop ends at the first index that holds no further name.
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        if (Folded(reinterpret_cast<const char*>(family)) == wanted) return true;
    }
    return false;
}

}  // namespace

bool NamesFontFile(std::string_view setting) {
    if (setting.find('/') != std::string_view::npos) return true;
    for (std::string_view ext : {".ttf", ".otf", ".ttc"}) {
        if (EndsWith(setting, ext)) return true;
    }
    return false;
}

std::optional<std::filesystem::path> LocateFont(std::string_view setting, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::filesystem::path> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (setting.empty()) return fail("no font named");
    if (NamesFontFile(setting)) {
        std::error_code ec;
        std::filesystem::path path{std::string(setting)};
        // The error_code overload reports a missing or unreadable path as false instead of
        // throwing.
        if (std::filesystem::is_regular_file(path, ec)) return path;
        return fail("no font file " + path.string());
    }
    // A configuration of our own for the lookup, released after it: fontconfig's global one is never freed.
    std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config) return fail("fontconfig did not start");
    const std::string family(setting);
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // The regular face of the family; bold is drawn from it.
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // FcFontMatch expects both substitutions to have run on the pattern: the configuration's rules
    // first, then defaults for whatever is still unset.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config.get(), pattern.get(), &result));
    if (!match || result != FcResultMatch) return fail("no installed font matches \"" + family + "\"");
    // FcFontMatch returns the nearest font it has, even for an unknown family, so success alone
    // does not prove that the family is installed.
    if (!HasFamily(match.get(), Folded(family)))
        return fail("the font family \"" + family + "\" is not installed");
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return fail("fontconfig gave no file for \"" + family + "\"");
    }
    // The string belongs to match, so the path copies it before match is released on return.
    return std::filesystem::path(reinterpret_cast<const char*>(file));
}

}  // namespace engine::ui
