#pragma once
// Finds a font file for a setting that names either a family ("DejaVu Sans") or a file. Families go
// through fontconfig, so the code never knows where a system keeps its fonts. Main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {

// A setting names a file when it holds a path separator or ends in a font file's extension.
bool NamesFontFile(std::string_view setting);

// The file for `setting`: the named file when it exists, else the installed file whose family is the
// named one (case and blanks aside). nullopt with the reason in `error` when there is none: fontconfig's
// nearest substitute for a missing family is never taken, since it would lack the glyphs we asked for.
std::optional<std::filesystem::path> LocateFont(std::string_view setting, std::string* error = nullptr);

}  // namespace engine::ui
