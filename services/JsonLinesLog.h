#pragma once
// An append-only log of JSON records, one per line, in a file of the data folder: the stand-in services
// that cannot reach their outside party (analytics, the social app events, the share sheet) write what
// they would have sent here, where a person or a test can read it. Safe to use from any thread.

#include <filesystem>
#include <mutex>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

class JsonLinesLog {
public:
    // An empty path keeps the records in memory only.
    explicit JsonLinesLog(std::filesystem::path file = {});

    void Append(const nlohmann::json& record);
    // The records appended through this log, oldest first (the newest 1000).
    std::vector<nlohmann::json> Records() const;
    // Appends to `file` from now on (empty: memory only).
    void SetFile(std::filesystem::path file);
    std::filesystem::path File() const;

    // Every record of a log file; a line that is not JSON is skipped.
    static std::vector<nlohmann::json> Read(const std::filesystem::path& file);

private:
    mutable std::mutex _mutex;
    std::filesystem::path _file;
    std::vector<nlohmann::json> _records;
};

}  // namespace services
