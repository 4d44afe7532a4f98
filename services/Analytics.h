#pragma once
// The analytics service: named events with parameters, the user id and user properties the events are
// filed under, and whether collection is on.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

using EventValue = std::variant<std::string, std::int64_t, double>;

struct EventParameter {
    std::string Name;
    EventValue Value;
};

using EventParameters = std::vector<EventParameter>;

class AnalyticsService {
public:
    // The service's standard event of a player signing in to the game.
    static constexpr std::string_view LoginEvent = "login";

    virtual ~AnalyticsService() = default;

    virtual void LogEvent(std::string_view name, const EventParameters& parameters = {}) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    // A session ends after this long without events.
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
};

}  // namespace services
