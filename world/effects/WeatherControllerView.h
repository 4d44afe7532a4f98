#pragma once
// A room's weather (a particle effect of its template) shown on a schedule drawn from the UTC date alone:
// on 10 of the 24 hours of the day, or on 6 of the twelve 5-minute blocks of every hour. Every phone draws
// the same schedule on the same day.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/routines/Routine.h"

class WeatherControllerView : public engine::Cloneable<WeatherControllerView> {
public:
    static constexpr const char* TemplateTypeName = "WeatherControllerView";
    static void RegisterTemplateType();

    static constexpr int VALUE_MIN_HOUR_SHOW_EFFECT = 0;
    static constexpr int VALUE_MAX_HOUR_SHOW_EFFECT = 24;
    static constexpr int VALUE_COUNT_HOUR_SHOW_EFFECT = 10;
    static constexpr int VALUE_MIN_MINUTE_GROUP_SHOW_EFFECT = 0;
    static constexpr int VALUE_MAX_MINUTE_GROUP_SHOW_EFFECT = 12;
    static constexpr int VALUE_COUNT_MINUTE_GROUP_SHOW_EFFECT = 6;
    static constexpr int VALUE_COUNT_MINUTE_ON_GROUP_SHOW_EFFECT = 5;
    // Game seconds between two looks at the clock.
    float checkPeriodSeconds = 30;

    bool isHour = false;
    engine::Ref<engine::ParticleSystem> _particleSystemWeather;
    std::vector<int> _listHourShowEffect;
    std::vector<int> _listMinuteShowEffect;
    bool _isShowingWeather = false;

    // The day's seed: day, month and year written one after the other (18 December 2026: 18122026).
    static uint32_t DateSeed(int day, int month, int year);

    void StartWeatherFeature();
    engine::Routine RunnableTheardForShowWeather();
    void CheckHourForShowEffect();

protected:
    void OnEnable() override { StartWeatherFeature(); }

private:
    // The schedule's own generator: reseeding the shared one would make the scene's other draws follow
    // the date.
    engine::RandomGenerator _random;
    engine::RoutineHandle _checkRoutine;
};
