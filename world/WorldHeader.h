#pragma once
// The header the world controller holds, for the windows and characters that show or hide its buttons.

class HeaderTopGroupAView;

// None without a world, or before the world built its header.
HeaderTopGroupAView* WorldHeader();
