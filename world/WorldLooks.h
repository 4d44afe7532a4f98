#pragma once
// The colours the world draws with itself, apart from any window: the sky's and the clouds' fades and the
// camera regions' outline. Views take theirs from Kit::Theme.

#include "engine/core/Math.h"

namespace WorldLooks {

// White and transparent: where a fade-in starts.
inline constexpr engine::Color FadeInStart{1, 1, 1, 0};
inline constexpr engine::Color RegionOutline = engine::Color::White();
inline constexpr engine::Color RegionFill{1, 1, 1, 0.2f};

}  // namespace WorldLooks
