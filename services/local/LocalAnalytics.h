#pragma once
// Analytics written to <data>/analytics.jsonl, one JSON record per call:
//   {"event": "login", "parameters": {...}}   {"userId": "42"}   {"userProperty": "Username", "value": "Ann"}
//   {"collectionEnabled": true}              {"sessionTimeoutSeconds": 1800}

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "services/Analytics.h"
#include "services/JsonLinesLog.h"

namespace services {

// The parameters as one JSON object (a repeated name keeps its last value).
nlohmann::json ToJson(const EventParameters& parameters);

class LocalAnalytics : public AnalyticsService {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    // An empty folder keeps the records in memory.
    explicit LocalAnalytics(const std::filesystem::path& folder);

    void LogEvent(std::string_view name, const EventParameters& parameters = {}) override;
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetSessionTimeout(std::chrono::seconds timeout) override;

    const JsonLinesLog& Log() const { return _log; }

private:
    JsonLinesLog _log;
};

}  // namespace services
