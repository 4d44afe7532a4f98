/*
 * Collects the text and keyboard options from the command line and puts them into effect in a
 * separate step. ParseUiTextOption looks at one argument per call and answers NotMine for those it
 * does not know, so other parsers can try them. Nothing changes outside the struct until
 * ApplyUiTextOptions runs.
 */
#include "engine/ui/UiTextOptions.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/ui/TouchScreenKeyboard.h"

namespace engine::ui {

// The caller must pass an i below argc, since argv[i] is read unchecked.
OptionParse ParseUiTextOption(int argc, char** argv, int& i, UiTextOptions& options, std::string& error) {
    std::string_view arg = argv[i];
    // Moves i on only when another argument exists; an option at the very end gets null and leaves
    // i in place.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--simulate-mobile") {
        options.simulateMobile = true;
        return OptionParse::Taken;
    }
    if (arg == "--ui-font" || arg == "--fallback-font") {
        const char* v = value();
        if (!v || !*v) {
            error = std::string(arg) + " takes a font family or a font file";
            return OptionParse::Invalid;
        }
        (arg == "--ui-font" ? options.fonts.uiFont : options.fonts.fallbackFont) = v;
        return OptionParse::Taken;
    }
    if (arg == "--keyboard-height") {
        const char* v = value();
        char* end = nullptr;
        double px = v ? std::strtod(v, &end) : -1;
        // The null test comes first because end is set only when strtod ran. Text left after the
        // number, as in "260px", is refused, and isfinite catches "nan", which would pass both
        // range comparisons.
        if (!v || *end != '\0' || !std::isfinite(px) || px < 0 || px > 10000) {
            error = "--keyboard-height takes a height in pixels, 0 to 10000";
            return OptionParse::Invalid;
        }
        options.keyboardHeight = static_cast<float>(px);
        return OptionParse::Taken;
    }
    return OptionParse::NotMine;
}

const char* UiTextOptionsHelp() {
    return "  --ui-font NAME|FILE\n"
           "                 interface font, a family or a font file (default: DejaVu Sans)\n"
           "  --fallback-font NAME|FILE\n"
           "                 font for what the interface font lacks, such as kana (default: Droid Sans "
           "Fallback)\n"
           "  --simulate-mobile\n"
           "                 text fields behave as on a phone: editing shows a simulated on-screen keyboard\n"
           "  --keyboard-height PX\n"
           "                 height of the simulated keyboard in pixels (default: 260)\n";
}

// Writes every setting, defaults included, so it replaces whatever was set before. A simulated
// keyboard already showing keeps its height until the next Show.
void ApplyUiTextOptions(const UiTextOptions& options) {
    Fonts::Configure(options.fonts);
    TouchScreenKeyboard::SetSimulateMobileDefault(options.simulateMobile);
    TouchScreenKeyboard::SetSimulatedHeight(options.keyboardHeight);
}

}  // namespace engine::ui
