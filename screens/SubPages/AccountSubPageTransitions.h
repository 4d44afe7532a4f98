#pragma once
// The account windows. The game menu keeps no data yet; its view comes with the account pages.

#include "screens/ScreenTransition.h"

class SubPageGameMenuTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};
