#pragma once
// Small file helpers of the stand-in services. Writes go to a temporary file beside the target and are
// renamed over it, so a reader (or a crash) never meets a half-written file.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// A fresh hidden name in the target's folder, for writing before the rename.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target);
// Writes `contents` to `target` through a temporary file; false (and nothing changed) on failure.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents);
// The file's contents, or nothing when it cannot be read or is longer than `limit` bytes.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::size_t limit = 64 * 1024);
// True for a name that stays in the folder it is joined to: no separators, not "." or "..".
bool IsPlainFileName(std::string_view name);

}  // namespace services
