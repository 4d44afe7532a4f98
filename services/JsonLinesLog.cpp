/*
 * Append keeps a record in memory, where Records copies it out, and also writes it as one line of
 * text when a path is set. One mutex guards both the path and the list, so SetFile takes effect
 * between two appends, not in the middle of one. Read touches neither and takes no lock.
 */
#include "services/JsonLinesLog.h"

#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace services {

JsonLinesLog::JsonLinesLog(std::filesystem::path file) : _file(std::move(file)) {}

void JsonLinesLog::Append(const nlohmann::json& record) {
    // Invalid UTF-8 from a caller is replaced, never a throw: a log line must not take the game down.
    std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(_mutex);
    constexpr size_t kKeep = 1000;
    _records.push_back(record);
    // The 1001st record pushes out the first. Only the list is trimmed; the file keeps its older
    // lines.
    if (_records.size() > kKeep) _records.erase(_records.begin());
    if (_file.empty()) return;
    std::ofstream out(_file, std::ios::app);
    out << line << '\n';
    if (!out) engine::LogError("services: could not append to " + _file.filename().string());
}

void JsonLinesLog::SetFile(std::filesystem::path file) {
    std::lock_guard lock(_mutex);
    _file = std::move(file);
}

std::filesystem::path JsonLinesLog::File() const {
    std::lock_guard lock(_mutex);
    return _file;
}

std::vector<nlohmann::json> JsonLinesLog::Records() const {
    std::lock_guard lock(_mutex);
    return _records;
}

std::vector<nlohmann::json> JsonLinesLog::Read(const std::filesystem::path& file) {
    std::vector<nlohmann::json> records;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions off, a broken or empty line gives a discarded value instead of a throw.
        auto record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_discarded()) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace services
