#pragma once
// The world's day and night. This holds the shared time of day the login sets; the sky and the lights come
// with the day-night view.

class DayNightCycle {
public:
    // Game-day seconds, 0 to 86,400.
    static inline float timeOfDay = 0;
};
