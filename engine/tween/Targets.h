#pragma once
// What the fades, fills and material tweens act on. The drawing and interface types (sprite renderers,
// images, texts, canvas groups, materials) implement these, so the tweens need not know them; a target
// that is also an engine Object (a component) kills its tweens when it is destroyed.

#include <string_view>

#include "engine/core/Math.h"

namespace engine::tween {

// Has a colour whose alpha a fade changes: sprite renderers, images, texts.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

// Has an alpha of its own: canvas groups.
class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

// Has a fill amount from 0 to 1: filled images, progress bars.
class IFillTarget {
public:
    virtual ~IFillTarget() = default;
    virtual float GetFillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

// Named float properties: materials.
class IFloatPropertyBag {
public:
    virtual ~IFloatPropertyBag() = default;
    virtual float GetFloat(std::string_view name) const = 0;
    virtual void SetFloat(std::string_view name, float value) = 0;
};

}  // namespace engine::tween
