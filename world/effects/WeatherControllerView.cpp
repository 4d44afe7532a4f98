/*
 * Plays a particle effect at times drawn from a generator seeded with the UTC date. Enabling the
 * component runs StartWeatherFeature, which seeds the generator, fills either the hour list or the
 * minute list depending on isHour, and starts a routine. That routine calls CheckHourForShowEffect
 * at intervals, which compares the clock with the list and starts or stops the particles.
 */
#include "world/effects/WeatherControllerView.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <string>

#include "engine/assets/ComponentFactory.h"
#include "foundation/Culture.h"

namespace {
std::tm UtcClock() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Utils::Culture::UtcNow());
    std::tm clock{};
    gmtime_r(&now, &clock);
    return clock;
}

bool Holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void WeatherControllerView::RegisterTemplateType() {
    engine::ComponentFactory::Register<WeatherControllerView>(TemplateTypeName)
        .Field("isHour", &WeatherControllerView::isHour)
        .Field("_particleSystemWeather", &WeatherControllerView::_particleSystemWeather);
}

// The parts are not padded: 3 July 2026 gives 372026, and both 11 January and 1 November 2026 give
// 1112026 and so the same schedule.
uint32_t WeatherControllerView::DateSeed(int day, int month, int year) {
    const std::string text = std::to_string(day) + std::to_string(month) + std::to_string(year);
    int32_t seed = 0;
    // Every real date fits; anything else would be a broken clock, which still gets a schedule.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    (void)end;
    return error == std::errc{} ? static_cast<uint32_t>(seed) : 0;
}

void WeatherControllerView::StartWeatherFeature() {
    const std::tm today = UtcClock();
    // tm_mon counts from 0 and tm_year from 1900, hence the two additions.
    _random.InitState(DateSeed(today.tm_mday, today.tm_mon + 1, today.tm_year + 1900));
    _listHourShowEffect.clear();
    _listMinuteShowEffect.clear();
    if (isHour) {
        // Draws again on a duplicate, so the count must not exceed the number of different hours
        // in the range or the loop would not end. Changing the order or number of draws changes
        // the schedule for a given date.
        while (static_cast<int>(_listHourShowEffect.size()) < VALUE_COUNT_HOUR_SHOW_EFFECT) {
            const int hour = _random.Range(VALUE_MIN_HOUR_SHOW_EFFECT, VALUE_MAX_HOUR_SHOW_EFFECT);
            if (!Holds(_listHourShowEffect, hour)) _listHourShowEffect.push_back(hour);
        }
    } else {
        std::vector<int> blocks;
        while (static_cast<int>(blocks.size()) < VALUE_COUNT_MINUTE_GROUP_SHOW_EFFECT) {
            const int block =
                _random.Range(VALUE_MIN_MINUTE_GROUP_SHOW_EFFECT, VALUE_MAX_MINUTE_GROUP_SHOW_EFFECT);
            if (!Holds(blocks, block)) blocks.push_back(block);
        }
        for (int block : blocks) {
            // Block 3 becomes minutes 15 to 19; six blocks make 30 minutes of each hour.
            for (int i = 0; i < VALUE_COUNT_MINUTE_ON_GROUP_SHOW_EFFECT; ++i)
                _listMinuteShowEffect.push_back(block * VALUE_COUNT_MINUTE_ON_GROUP_SHOW_EFFECT + i);
        }
    }
    // Enabling the component again comes through here, and without the stop two loops would check
    // side by side.
    if (_checkRoutine) StopRoutine(_checkRoutine);
    _checkRoutine = StartRoutine(RunnableTheardForShowWeather());
}

engine::Routine WeatherControllerView::RunnableTheardForShowWeather() {
    for (;;) {
        // Checked before the first wait, so weather that is already due starts at once.
        CheckHourForShowEffect();
        co_await engine::Seconds(checkPeriodSeconds);
    }
}

void WeatherControllerView::CheckHourForShowEffect() {
    const std::tm now = UtcClock();
    const bool due =
        isHour ? Holds(_listHourShowEffect, now.tm_hour) : Holds(_listMinuteShowEffect, now.tm_min);
    // Acts on changes only, so a running effect is not restarted at each check. The flag follows
    // the schedule even when no particle system is set.
    if (due && !_isShowingWeather) {
        _isShowingWeather = true;
        if (_particleSystemWeather) _particleSystemWeather->Play();
    } else if (!due && _isShowingWeather) {
        _isShowingWeather = false;
        if (_particleSystemWeather) _particleSystemWeather->Stop();
    }
}
