#include "services/CrashReporter.h"

#include <fstream>

namespace services {

CrashReporter& CrashReporter::Instance() {
    static CrashReporter reporter;
    return reporter;
}

void CrashReporter::SetDataFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(_mutex);
    _file = folder.empty() ? std::filesystem::path{} : folder / "crash-custom-log.txt";
}

void CrashReporter::WriteCustomLog(std::string_view line) {
    std::lock_guard lock(_mutex);
    _lines.emplace_back(line);
    // A bounded memory copy: the file holds the whole history.
    constexpr size_t kKeep = 1000;
    if (_lines.size() > kKeep) _lines.erase(_lines.begin(), _lines.begin() + (_lines.size() - kKeep));
    if (_file.empty()) return;
    std::ofstream out(_file, std::ios::app);
    // One record per line: a message with a line break in it must not forge a second record.
    std::string flat(line);
    for (char& c : flat) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    out << flat << '\n';
}

std::vector<std::string> CrashReporter::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

void CrashReporter::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace services
