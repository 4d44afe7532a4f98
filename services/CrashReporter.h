#pragma once
// Stand-in for the crash-reporting service: custom log lines that would accompany the next crash report,
// caught (non-fatal) exceptions with a note of the stack they were caught on, and the user id reports are
// filed under. Log lines are appended to <data>/crash-custom-log.txt and exceptions and the user id to
// <data>/crash-reports.jsonl (when a data folder is set); both are kept in memory so tests can read them.
// Safe to call from any thread.

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "services/JsonLinesLog.h"

namespace services {

class CrashReporter {
public:
    struct CaughtException {
        std::string Message;
        // One line per frame of the stack where it was reported, innermost first.
        std::vector<std::string> Stack;
        std::string UserId;
    };

    static CrashReporter& Instance();

    // Appends to the files of `folder` from now on.
    void SetDataFolder(const std::filesystem::path& folder);
    void WriteCustomLog(std::string_view line);
    std::vector<std::string> Lines() const;

    // Reports a non-fatal error with this text and the stack of the caller.
    void LogCaughtException(std::string_view message);
    std::vector<CaughtException> CaughtExceptions() const;

    void SetUserId(std::string_view userId);
    std::string UserId() const;

    void Clear();

private:
    mutable std::mutex _mutex;
    std::filesystem::path _file;
    std::vector<std::string> _lines;
    std::vector<CaughtException> _exceptions;
    std::string _userId;
    JsonLinesLog _reports;
};

}  // namespace services
