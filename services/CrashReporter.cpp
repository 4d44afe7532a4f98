#include "services/CrashReporter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <cstdio>
#include <fstream>

namespace services {

namespace {

// The frames of the calling stack: module, nearest exported symbol and address of each.
[[gnu::noinline]] std::vector<std::string> StackNote() {
    constexpr int kFrames = 32;
    void* frames[kFrames];
    int count = backtrace(frames, kFrames);
    std::vector<std::string> stack;
    for (int i = 1; i < count; ++i) {  // frame 0 is this function
        Dl_info info{};
        char address[32];
        std::snprintf(address, sizeof address, "%p", frames[i]);
        std::string frame = address;
        if (dladdr(frames[i], &info) != 0) {
            if (info.dli_fname) frame += std::string(" ") + info.dli_fname;
            if (info.dli_sname) frame += std::string(" ") + info.dli_sname;
        }
        stack.push_back(std::move(frame));
    }
    return stack;
}

}  // namespace

CrashReporter& CrashReporter::Instance() {
    static CrashReporter reporter;
    return reporter;
}

void CrashReporter::SetDataFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(_mutex);
    _file = folder.empty() ? std::filesystem::path{} : folder / "crash-custom-log.txt";
    _reports.SetFile(folder.empty() ? std::filesystem::path{} : folder / "crash-reports.jsonl");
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

void CrashReporter::LogCaughtException(std::string_view message) {
    std::vector<std::string> stack = StackNote();
    std::lock_guard lock(_mutex);
    CaughtException report{std::string(message), std::move(stack), _userId};
    _reports.Append(
        {{"caughtException", report.Message}, {"stack", report.Stack}, {"userId", report.UserId}});
    constexpr size_t kKeep = 100;
    _exceptions.push_back(std::move(report));
    if (_exceptions.size() > kKeep) _exceptions.erase(_exceptions.begin());
}

std::vector<CrashReporter::CaughtException> CrashReporter::CaughtExceptions() const {
    std::lock_guard lock(_mutex);
    return _exceptions;
}

void CrashReporter::SetUserId(std::string_view userId) {
    std::lock_guard lock(_mutex);
    _userId = userId;
    _reports.Append({{"userId", _userId}});
}

std::string CrashReporter::UserId() const {
    std::lock_guard lock(_mutex);
    return _userId;
}

void CrashReporter::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
    _exceptions.clear();
    _userId.clear();
}

}  // namespace services
