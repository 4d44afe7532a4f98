#pragma once
// The full-screen layers in front of the play camera: a dark overlay, the four weather layers a room
// switches on, and the critical-hit blink of the fights.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "shell/ui/Kit.h"
#include "world/WorldLooks.h"

class EffectCameraController : public engine::Cloneable<EffectCameraController> {
public:
    static constexpr const char* TemplateTypeName = "EffectCameraController";
    static void RegisterTemplateType();

    engine::Ref<engine::GameObject> _gasEffect;
    engine::Ref<engine::GameObject> _mistObject;
    engine::Ref<engine::GameObject> _rainObject;
    engine::Ref<engine::GameObject> _leafEffect;
    engine::Ref<engine::GameObject> _darkOverlay;
    engine::Ref<engine::SpriteRenderer> _darkOverlaySprite;
    engine::Color _darkOverlayColorForRain = WorldLooks::OverlayRain;
    engine::Color _darkOverlayColorForSpooky = WorldLooks::OverlaySpooky;
    engine::Color _whiteColorForBlink = Kit::Theme::BlinkWhite;
    engine::Color _redColorForBlink = WorldLooks::BlinkRed;
    float _criticalBlinkTime = 0.1f;

    void ShowFogCameraEffect();
    void ShowRainCameraEffect();
    void ShowLeafCameraEffect();
    void ShowGasCameraEffect();
    void HideAllEffect();

    // A white flash, a short gap, a red flash; the overlay is left hidden with the red colour set.
    engine::Routine ShowBlinkCritical();

private:
    // Shows exactly the one weather layer given (none for nullptr) and sets the overlay.
    void ShowLayers(bool overlay, const engine::Color* overlayColour,
                    const engine::Ref<engine::GameObject>* layer);
};
