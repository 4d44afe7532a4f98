/*
 * Turns each analytics call into one JSON record and appends it to a log. The calls are
 * independent: no user, property or enabled state is kept here between them, so switching
 * collection off is itself just a record and later events are still appended.
 */
#include "services/local/LocalAnalytics.h"

#include <string>

namespace services {

nlohmann::json ToJson(const EventParameters& parameters) {
    // Starting from an explicit object makes an event without parameters log {} and not null.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& parameter : parameters) {
        // The visitor stores whichever type the variant holds, so numbers stay JSON numbers and
        // are not turned into text.
        std::visit([&](const auto& value) { object[parameter.Name] = value; }, parameter.Value);
    }
    return object;
}

LocalAnalytics::LocalAnalytics(const std::filesystem::path& folder)
    : _log(folder.empty() ? std::filesystem::path{} : folder / FileName) {}

void LocalAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    _log.Append({{"event", name}, {"parameters", ToJson(parameters)}});
}

void LocalAnalytics::SetUserId(std::string_view userId) {
    _log.Append({{"userId", userId}});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    _log.Append({{"userProperty", name}, {"value", value}});
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    _log.Append({{"collectionEnabled", enabled}});
}

void LocalAnalytics::SetSessionTimeout(std::chrono::seconds timeout) {
    _log.Append({{"sessionTimeoutSeconds", timeout.count()}});
}

}  // namespace services
