/*
 * Turns the server-corrected clock into a game time and drives the sky from it. Update reads the
 * clock, and when the game time has changed it places the sun and moon, then starts a cross-fade
 * if day and night have swapped. Start sets the first state without a fade and lets Update take
 * over from there. StartAndInitTime is called from outside for a room and links the sky to the
 * keyboard and the edit mode. _isNight guards the fades, so one is started per change.
 */
#include "world/DayNightCycle.h"

#include <algorithm>
#include <ctime>

#include "engine/assets/ComponentFactory.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Build.h"
#include "world/GameController.h"

namespace {
namespace tween = engine::tween;

// One game hour, the length of each rise and set. It passes in 150 real seconds, as game time runs
// 24 times faster.
constexpr float kWindow = 3600.0f;

// 0 at the window's start, 1 an hour later: for t 27000 and a start of 25200 it gives 0.5.
float Fraction(float t, float windowStart) {
    return std::clamp((t - windowStart) / kWindow, 0.0f, 1.0f);
}

void SetY(const engine::Ref<engine::Transform>& transform, float x, float y) {
    if (!transform) return;
    const engine::Vector3 at = transform->localPosition();
    transform->SetLocalPosition({x, y, at.z});
}

// Fades `renderer` to `alpha` over the cross-fade's time, linearly; `done` runs when it gets there.
void FadeTo(engine::SpriteRenderer* renderer, float alpha, engine::Object* link, std::function<void()> done) {
    // An older fade of the same renderer must end first, or two would write its alpha at once when
    // day and night swap again.
    tween::KillTweensOf(renderer);
    tween::Fade(renderer, alpha, DayNightCycle::TRANSITION_TIME)
        .SetEase(tween::Ease::Linear)
        .SetLink(link)
        .OnComplete(std::move(done));
}

// Fades the sky that goes out and the one that comes in from the fade's start colour; the stars follow the
// night once it is in.
void CrossFade(DayNightCycle& cycle, engine::Ref<engine::SpriteRenderer> out,
               const engine::Ref<engine::SpriteRenderer>& in, bool night) {
    if (!in || !in->gameObject()) return;
    // out is held by value because the callback runs after this function has returned. Hiding
    // waits for the fade's end, or the old sky would vanish at once.
    if (out) FadeTo(out.Get(), 0, &cycle, [out] { engine::SetShown(out, false); });
    engine::SetShown(in, true);
    in->SetColor(cycle._colorFadeOut);
    FadeTo(in.Get(), 1, &cycle, [&cycle, night] {
        if (cycle._stars) cycle._stars->SetActive(night);
    });
}

}  // namespace

void DayNightCycle::RegisterTemplateType() {
    engine::ComponentFactory::Register<DayNightCycle>(TemplateTypeName)
        .Field("_backgroundRendererDay", &DayNightCycle::_backgroundRendererDay)
        .Field("_backgroundRendererNight", &DayNightCycle::_backgroundRendererNight)
        .Field("_stars", &DayNightCycle::_stars)
        .Field("Sun", &DayNightCycle::Sun)
        .Field("SunTransform", &DayNightCycle::SunTransform)
        .Field("Moon", &DayNightCycle::Moon)
        .Field("MoonTransform", &DayNightCycle::MoonTransform)
        .Field("TransXSun", &DayNightCycle::TransXSun)
        .Field("TransYMinSun", &DayNightCycle::TransYMinSun)
        .Field("TransYMaxSun", &DayNightCycle::TransYMaxSun)
        .Field("TransXMoon", &DayNightCycle::TransXMoon)
        .Field("TransYMinMoon", &DayNightCycle::TransYMinMoon)
        .Field("TransYMaxMoon", &DayNightCycle::TransYMaxMoon)
        .Field("_positionWhenKeyboardShow", &DayNightCycle::_positionWhenKeyboardShow);
}

void DayNightCycle::Start() {
    // Without stars the scene has no sky of ours to run.
    if (!_stars) return;
    // Before the first clock reading timeOfDay is -1, which counts as night; Update then fades to
    // day if needed.
    const bool night = !IsDayTime(timeOfDay);
    _isNight = night;
    _stars->SetActive(night);
    engine::SetShown(_backgroundRendererNight, night);
    engine::SetShown(_backgroundRendererDay, !night);
    _isInit = true;
    PublishNight();
}

void DayNightCycle::Update() {
    GameController* world = GameController::Instance();
    if (!world) return;
    const std::time_t shared = std::chrono::system_clock::to_time_t(world->CurentDateTime());
    std::tm clock{};
    gmtime_r(&shared, &clock);
    // At 15 minutes past the hour, 900 seconds times 24 give 21600, or 06:00, still night; one
    // second later 21624 is day.
    const float t = TimeOfDayAt(clock.tm_min, clock.tm_sec);
    _newTimeOfDay = t;
    // The clock reading changes once a second, so most frames stop here.
    if (t == timeOfDay) return;
    timeOfDay = t;
    // Until Start has run, and for good in a scene without stars, just the time is kept.
    if (!_isInit) return;
    SunMoonPosition();
    SpriteChangeBackgroundWithTime();
}

void DayNightCycle::OnDestroy() {
    // Both callbacks hold this object's address, so they must end with it.
    _disposableForKeyboardHeight.Dispose();
    _disposableForMode.Dispose();
}

void DayNightCycle::StartAndInitTime() {
    _subjetcForInit.OnNext();
    SunMoonPosition();
    // SunMoonPosition has then asked for this object's removal, so nothing is subscribed.
    if (!Sun || !Moon) return;
    _disposableForKeyboardHeight.Dispose();
    _disposableForMode.Dispose();
    GameController* world = GameController::Instance();
    if (!world) return;
    _disposableForKeyboardHeight =
        world->KeyBoardHeight.Subscribe([this](const float& height) { _isShowingKeyBoard = height > 10; });
    _disposableForMode = world->EditModeChangeObservable().Subscribe(
        [this](const bool& isEditMode) { OnEditModeChanged(isEditMode); });
}

void DayNightCycle::SunMoonPosition() {
    if (!Sun || !Moon) {
        engine::Object::Destroy(gameObject());
        return;
    }
    if (!SunTransform) SunTransform = Sun->transform();
    if (!MoonTransform) MoonTransform = Moon->transform();
    const float t = timeOfDay;
    const float k = _isShowingKeyBoard ? _positionWhenKeyboardShow : 0.0f;
    // Both begin at their low point, so a branch that sets one leaves the other down.
    float sun = TransYMinSun;
    float moon = TransYMinMoon;
    if (t > 25200 && t <= 28800) {
        // With the default heights -2.3 and 6 and no keyboard, 07:30 (27000) gives a fraction of
        // 0.5 and a y of 1.85.
        fracSun = Fraction(t, 25200);
        sun = ySun = TransYMinSun + (TransYMaxSun - TransYMinSun) * fracSun + k;
    } else if (t > 28800 && t <= 61200) {
        sun = TransYMaxSun;
    } else if (t > 61200 && t <= 64800) {
        fracSun = Fraction(t, 61200);
        sun = ySun = TransYMaxSun + (TransYMinSun - TransYMaxSun) * fracSun + k;
    } else if (t > 64800 && t <= 75600) {
        // Both down.
    } else if (t > 75600 && t <= 79200) {
        fracMoon = Fraction(t, 75600);
        moon = yMoon = TransYMinMoon + (TransYMaxMoon - TransYMinMoon) * fracMoon + k;
    } else if ((t > 79200 && t <= 86400) || t < 14400) {
        // The moon is up from 22:00 over midnight to 04:00; an unset clock of -1 also lands here.
        moon = TransYMaxMoon;
    } else if (t > 14400 && t <= 18000) {
        fracMoon = Fraction(t, 14400);
        moon = yMoon = TransYMaxMoon + (TransYMinMoon - TransYMaxMoon) * fracMoon + k;
    } else if (t > 18000 && t <= 25200) {
        // Both down.
    } else {
        // 04:00 exactly falls in no window: both stay where they are.
        return;
    }
    SetY(SunTransform, TransXSun, sun);
    SetY(MoonTransform, TransXMoon, moon);
}

void DayNightCycle::SpriteChangeBackgroundWithTime() {
    if (IsDayTime(timeOfDay))
        ShowDayState();
    else
        ShowNightState();
}

void DayNightCycle::ShowNightState() {
    if (_isNight) return;
    _isNight = true;
    // Told when the fade starts, not when it ends.
    PublishNight();
    CrossFade(*this, _backgroundRendererDay, _backgroundRendererNight, true);
}

void DayNightCycle::ShowDayState() {
    if (!_isNight) return;
    _isNight = false;
    PublishNight();
    CrossFade(*this, _backgroundRendererNight, _backgroundRendererDay, false);
}

void DayNightCycle::OnEditModeChanged(bool isEditMode) {
    if (!Sun || !Moon) return;
    Sun->SetActive(!isEditMode);
    Moon->SetActive(!isEditMode);
    if (_stars) _stars->SetActive(!isEditMode && !IsDayTime(timeOfDay));
}

void DayNightCycle::PublishNight() {
    if (GameController* world = GameController::Instance()) world->IsNightProperty.SetValue(_isNight);
}
