#pragma once
// A scene-wide rate limiter: a named action may run once, then not again until its cool-down has run out.
// Cool-downs run down in steps of CHECK_INTERVAL seconds, one step per frame at most, so an interval of
// 0.5 frees the action at the first step after the call, 0 to 0.5 seconds later.

#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/SceneSingleton.h"

class RepeatActionFilter : public SceneSingleton<RepeatActionFilter> {
public:
    static constexpr std::string_view FullName = "RepeatActionFilter";
    static constexpr float CHECK_INTERVAL = 0.5f;

    // True when the action may run now, and then its cool-down of `allowRepeatingInterval` seconds starts;
    // false, changing nothing, while it cools down.
    bool IsReleaseAction(const std::string& actionName, float allowRepeatingInterval);

protected:
    void Update() override;

private:
    float timer = 0;
    // Per action, the cool-down seconds still to run; every name seen is kept.
    std::unordered_map<std::string, float> actionDict;
};
