#pragma once
// The executable's user-facing settings of interface text and the keyboard, as command-line options
// (the settings file adds the same names later): the UI and fallback fonts, each a family or a file,
// and the simulated phone keyboard.

#include <string>

#include "engine/ui/Font.h"

namespace engine::ui {

struct UiTextOptions {
    FontSettings fonts;
    bool simulateMobile = false;
    float keyboardHeight = 260;  // pixels, the simulated keyboard's height
};

enum class OptionParse { NotMine, Taken, Invalid };

// Reads the option at argv[i] and its value (leaving i on the last argument it took). Invalid: the
// reason is in `error`.
OptionParse ParseUiTextOption(int argc, char** argv, int& i, UiTextOptions& options, std::string& error);
// The lines --help prints for these options.
const char* UiTextOptionsHelp();
// Makes the options take effect: fonts, the fields' simulate-mobile default, the keyboard height.
void ApplyUiTextOptions(const UiTextOptions& options);

}  // namespace engine::ui
