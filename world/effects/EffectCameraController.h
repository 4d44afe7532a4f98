#pragma once
// The full-screen layers over the play camera (rain, fog, leaves, gas). For now it keeps which layer is
// shown; the layers themselves come with the camera overlays.

#include <string_view>

#include "engine/core/Component.h"

class EffectCameraController : public engine::Cloneable<EffectCameraController> {
public:
    enum class Layer { None, Rain, Fog, Leaf, Gas };

    void HideAllEffect() { Show(Layer::None); }
    void ShowRainCameraEffect() { Show(Layer::Rain); }
    void ShowFogCameraEffect() { Show(Layer::Fog); }
    void ShowLeafCameraEffect() { Show(Layer::Leaf); }
    void ShowGasCameraEffect() { Show(Layer::Gas); }

    Layer Shown() const { return _shown; }
    int Changes() const { return _changes; }

private:
    void Show(Layer layer) {
        _shown = layer;
        ++_changes;
    }
    Layer _shown = Layer::None;
    int _changes = 0;
};
