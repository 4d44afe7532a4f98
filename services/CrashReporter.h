#pragma once
// Stand-in for the crash-reporting service: custom log lines that would accompany the next crash report.
// Lines are appended to a file in the data folder (when one is set) and kept in memory so tests can read
// them. Safe to call from any thread.

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class CrashReporter {
public:
    static CrashReporter& Instance();

    // Appends to `<folder>/crash-custom-log.txt` from now on.
    void SetDataFolder(const std::filesystem::path& folder);
    void WriteCustomLog(std::string_view line);
    std::vector<std::string> Lines() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::filesystem::path _file;
    std::vector<std::string> _lines;
};

}  // namespace services
