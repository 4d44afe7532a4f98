#pragma once
// The colours the world draws with itself, apart from any window: the sky's and the clouds' fades, the
// camera regions' outline and the play camera's overlays. Views take theirs from Kit::Theme.

#include "engine/core/Math.h"

namespace WorldLooks {

// White and transparent: where a fade-in starts.
inline constexpr engine::Color FadeInStart{1, 1, 1, 0};
inline constexpr engine::Color RegionOutline = engine::Color::White();
inline constexpr engine::Color RegionFill{1, 1, 1, 0.2f};
// The play camera's dark overlay in the rain and in a spooky room, and the red of a critical hit's blink.
inline constexpr engine::Color OverlayRain{0, 0, 0, 0.35f};
inline constexpr engine::Color OverlaySpooky{0.1f, 0, 0.2f, 0.45f};
inline constexpr engine::Color BlinkRed{1, 0, 0, 0.4f};

}  // namespace WorldLooks
