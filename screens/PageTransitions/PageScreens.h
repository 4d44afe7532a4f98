#pragma once
// Registers the 27 page descriptions with their assets (template, page id, loading flags) where the page
// router looks for them.

#include <cstdint>
#include <string_view>

#include "shell/navigation/ScreenAssets.h"

namespace PageTransitions {

// Page ids that are not room keys: the router skips the world-controller bind for SkipsWorldBind, and
// NoRoom is an id no room has (room keys are never negative), for pages found by name or by class.
inline constexpr int64_t SkipsWorldBind = -2;
inline constexpr int64_t NoRoom = -1;
// A tutorial room of key K is shown by the page of id K + TutorialOffset.
inline constexpr int64_t TutorialOffset = 100;

void RegisterPageScreens(std::string_view folder = ScreenFolders::Pages);

}  // namespace PageTransitions
