/*
 * Switches the weather layers and the dark overlay in front of the camera. The Show methods for
 * fog, rain, leaves and gas and HideAllEffect are single calls to ShowLayers, which sets every
 * layer anew, so no call depends on the one before. ShowBlinkCritical is a routine that borrows
 * the same overlay for its two flashes and leaves the weather layers alone.
 */
#include "world/effects/EffectCameraController.h"

#include "engine/assets/ComponentFactory.h"

namespace {}  // namespace

void EffectCameraController::RegisterTemplateType() {
    engine::ComponentFactory::Register<EffectCameraController>(TemplateTypeName)
        .Field("_gasEffect", &EffectCameraController::_gasEffect)
        .Field("_mistObject", &EffectCameraController::_mistObject)
        .Field("_rainObject", &EffectCameraController::_rainObject)
        .Field("_leafEffect", &EffectCameraController::_leafEffect)
        .Field("_darkOverlay", &EffectCameraController::_darkOverlay)
        .Field("_darkOverlaySprite", &EffectCameraController::_darkOverlaySprite)
        .Field("_darkOverlayColorForRain", &EffectCameraController::_darkOverlayColorForRain)
        .Field("_darkOverlayColorForSpooky", &EffectCameraController::_darkOverlayColorForSpooky)
        .Field("_whiteColorForBlink", &EffectCameraController::_whiteColorForBlink)
        .Field("_redColorForBlink", &EffectCameraController::_redColorForBlink)
        .Field("_criticalBlinkTime", &EffectCameraController::_criticalBlinkTime);
}

void EffectCameraController::ShowLayers(bool overlay, const engine::Color* overlayColour,
                                        const engine::Ref<engine::GameObject>* layer) {
    engine::SetShown(_darkOverlay, overlay);
    // With no colour given the sprite keeps its last one.
    if (overlayColour && _darkOverlaySprite) _darkOverlaySprite->SetColor(*overlayColour);
    // The layer is told by its address, so callers must pass a pointer to the member itself; a
    // pointer to a copied Ref would match none and hide all four.
    engine::SetShown(_mistObject, layer == &_mistObject);
    engine::SetShown(_rainObject, layer == &_rainObject);
    engine::SetShown(_leafEffect, layer == &_leafEffect);
    engine::SetShown(_gasEffect, layer == &_gasEffect);
}

void EffectCameraController::ShowFogCameraEffect() {
    ShowLayers(true, &_darkOverlayColorForSpooky, &_mistObject);
}

void EffectCameraController::ShowRainCameraEffect() {
    ShowLayers(true, &_darkOverlayColorForRain, &_rainObject);
}

void EffectCameraController::ShowLeafCameraEffect() {
    // The colour is set although the overlay is hidden, so it has no visible effect here.
    ShowLayers(false, &_darkOverlayColorForRain, &_leafEffect);
}

void EffectCameraController::ShowGasCameraEffect() {
    ShowLayers(false, &_darkOverlayColorForRain, &_gasEffect);
}

void EffectCameraController::HideAllEffect() {
    ShowLayers(false, nullptr, nullptr);
}

engine::Routine EffectCameraController::ShowBlinkCritical() {
    // The colour goes on before the overlay is shown, or the first frame could flash in the old
    // one.
    if (_darkOverlaySprite) _darkOverlaySprite->SetColor(_whiteColorForBlink);
    engine::SetShown(_darkOverlay, true);
    co_await engine::Seconds(_criticalBlinkTime);
    engine::SetShown(_darkOverlay, false);
    // At the default 0.1 seconds the gap is 0.025, and the whole blink takes 0.225.
    co_await engine::Seconds(_criticalBlinkTime / 4);
    if (_darkOverlaySprite) _darkOverlaySprite->SetColor(_redColorForBlink);
    engine::SetShown(_darkOverlay, true);
    co_await engine::Seconds(_criticalBlinkTime);
    engine::SetShown(_darkOverlay, false);
}
