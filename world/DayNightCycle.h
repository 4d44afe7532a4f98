#pragma once
// The world's day and night. This holds the shared time of day the login sets and whether the page started
// the cycle; the sky and the lights come with the day-night view.

#include <string_view>

#include "foundation/SceneSingleton.h"

class DayNightCycle : public SceneSingleton<DayNightCycle> {
public:
    static constexpr std::string_view FullName = "DayNightCycle";
    // Game-day seconds, 0 to 86,400.
    static inline float timeOfDay = 0;

    // Starts the cycle from the shared time of day; a world page does so once its furniture is placed.
    void StartAndInitTime() { ++_starts; }
    int Starts() const { return _starts; }

private:
    int _starts = 0;
};
