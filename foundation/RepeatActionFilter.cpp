/*
 * Grants an action by storing its cool-down, which Update() then counts down for all names
 * together.
 */
#include "foundation/RepeatActionFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

bool RepeatActionFilter::IsReleaseAction(const std::string& actionName, float allowRepeatingInterval) {
    auto [entry, added] = actionDict.try_emplace(actionName, allowRepeatingInterval);
    if (added) return true;
    if (entry->second > 0) return false;
    entry->second = allowRepeatingInterval;
    return true;
}

void RepeatActionFilter::Update() {
    timer += engine::Time::deltaTime();
    if (timer <= CHECK_INTERVAL) return;
    // One step however long the frame was.
    timer = std::fmod(timer, CHECK_INTERVAL);
    for (auto& [name, remaining] : actionDict) remaining = std::max(0.0f, remaining - CHECK_INTERVAL);
}
