#pragma once
// The world's day and night: one game day per real hour. It turns the shared clock into the time of day,
// moves the sun and the moon, cross-fades the day and night backgrounds, shows the stars at night and
// tells the world controller whether it is night.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "foundation/SceneSingleton.h"
#include "world/WorldLooks.h"

class DayNightCycle : public SceneSingleton<DayNightCycle> {
public:
    static constexpr std::string_view FullName = "DayNightCycle";
    static constexpr const char* TemplateTypeName = "DayNightCycle";
    static void RegisterTemplateType();

    static constexpr float TRANSITION_TIME = 30.0f;
    static constexpr float SPEED_TIME = 24.0f;

    // Game seconds since game midnight, 0 to 86,376 in steps of 24; -1 until the clock is first read.
    static inline float timeOfDay = -1;

    // Day is 06:00 exclusive to 18:00 inclusive; an unset clock counts as night.
    static bool IsDayTime(float t) { return t > 21600.0f && t <= 64800.0f; }
    // The time of day of a clock reading: only its minutes and seconds count.
    static float TimeOfDayAt(int minute, int second) {
        return static_cast<float>((minute * 60 + second)) * SPEED_TIME;
    }

    float _newTimeOfDay = -1;
    bool _isNight = false;
    engine::Ref<engine::SpriteRenderer> _backgroundRendererDay;
    engine::Ref<engine::SpriteRenderer> _backgroundRendererNight;
    engine::Ref<engine::GameObject> _stars;
    engine::Ref<engine::GameObject> Sun;
    engine::Ref<engine::Transform> SunTransform;
    engine::Ref<engine::GameObject> Moon;
    engine::Ref<engine::Transform> MoonTransform;
    float TransXSun = 3, TransYMinSun = -2.3f, TransYMaxSun = 6;
    float TransXMoon = 3, TransYMinMoon = -2.3f, TransYMaxMoon = 6;
    float fracSun = 0, ySun = 0, fracMoon = 0, yMoon = 0;
    float _positionWhenKeyboardShow = 0;
    bool _isShowingKeyBoard = false;
    engine::rx::Disposable _disposableForKeyboardHeight;
    engine::rx::Disposable _disposableForMode;
    bool _isInit = false;
    engine::Color _colorFadeOut = WorldLooks::FadeInStart;

    // Each time a room's furniture is in place: places the sun and the moon and renews the keyboard and
    // edit-mode subscriptions (never more than one of each).
    void StartAndInitTime();
    engine::rx::Observable<engine::rx::Unit> ForInitIObservable() const {
        return _subjetcForInit.AsObservable();
    }

    // Sets the sun and moon by timeOfDay; without both, this object removes itself.
    void SunMoonPosition();
    void SpriteChangeBackgroundWithTime();
    void ShowDayState();
    void ShowNightState();

protected:
    void Awake() override { CheckInstance(); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnEditModeChanged(bool isEditMode);
    void PublishNight();

    engine::rx::Subject<engine::rx::Unit> _subjetcForInit;
};
