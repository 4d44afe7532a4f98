/*
 * Compares the time of day with the look on show in every frame and starts a cross-fade when they
 * differ. _isNight remembers the current look, so a change starts one fade and not one per frame.
 * Enabling sets both looks at once, without a fade.
 */
#include "world/effects/CloudScript.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Build.h"
#include "world/DayNightCycle.h"

namespace {
namespace tween = engine::tween;

// Fades one look out and the other in over the cross-fade's time; the faded-out object is hidden after.
void CrossFade(engine::Component* owner, const engine::Ref<engine::SpriteRenderer>& out,
               const engine::Ref<engine::SpriteRenderer>& in, engine::Color fadeInFrom) {
    if (out) {
        // A copy for the completion callback, which runs long after the reference passed in has
        // gone.
        engine::Ref<engine::SpriteRenderer> faded = out;
        tween::KillTweensOf(faded.Get());
        tween::Fade(faded.Get(), 0, CloudScript::TRANSITION_TIME)
            .SetEase(tween::Ease::Linear)
            .SetLink(owner)
            .OnComplete([faded] { engine::SetShown(faded, false); });
    }
    engine::SetShown(in, true);
    in->SetColor(fadeInFrom);
    // An earlier fade-out of this look may still be running; left alone, it would pull the alpha
    // down again and hide the look on completing.
    tween::KillTweensOf(in.Get());
    tween::Fade(in.Get(), 1, CloudScript::TRANSITION_TIME).SetEase(tween::Ease::Linear).SetLink(owner);
}
}  // namespace

void CloudScript::RegisterTemplateType() {
    engine::ComponentFactory::Register<CloudScript>(TemplateTypeName)
        .Field("_backgroundRendererDay", &CloudScript::_backgroundRendererDay)
        .Field("_backgroundRendererNight", &CloudScript::_backgroundRendererNight);
}

// Runs at the first enable too, which comes before the start: the look is right from the first frame.
void CloudScript::OnEnable() {
    const bool day = DayNightCycle::IsDayTime(DayNightCycle::timeOfDay);
    _isNight = !day;
    engine::SetShown(_backgroundRendererDay, day);
    engine::SetShown(_backgroundRendererNight, !day);
}

void CloudScript::Update() {
    const float t = DayNightCycle::timeOfDay;
    // A negative time of day leaves the present look as it is.
    if (t < 0) return;
    if (DayNightCycle::IsDayTime(t))
        ShowDayState();
    else
        ShowNightState();
}

void CloudScript::ShowDayState() {
    if (!_isNight) return;
    // Set before the renderer is checked, so a cloud that lacks this look tries once per change
    // and keeps the other look.
    _isNight = false;
    if (!_backgroundRendererDay || !_backgroundRendererDay->gameObject()) return;
    CrossFade(this, _backgroundRendererNight, _backgroundRendererDay, _colorFadeOut);
}

void CloudScript::ShowNightState() {
    if (_isNight) return;
    _isNight = true;
    if (!_backgroundRendererNight || !_backgroundRendererNight->gameObject()) return;
    CrossFade(this, _backgroundRendererDay, _backgroundRendererNight, _colorFadeOut);
}
