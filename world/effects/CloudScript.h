#pragma once
// A cloud layer with a day and a night look, cross-faded by the world's time of day like the sky's
// backgrounds, without stars and without telling anyone.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"
#include "world/WorldLooks.h"

class CloudScript : public engine::Cloneable<CloudScript> {
public:
    static constexpr const char* TemplateTypeName = "CloudScript";
    static void RegisterTemplateType();

    static constexpr float TRANSITION_TIME = 30.0f;

    engine::Ref<engine::SpriteRenderer> _backgroundRendererDay;
    engine::Ref<engine::SpriteRenderer> _backgroundRendererNight;
    bool _isNight = false;
    engine::Color _colorFadeOut = WorldLooks::FadeInStart;

    void ShowDayState();
    void ShowNightState();

protected:
    void OnEnable() override;
    void Update() override;
};
