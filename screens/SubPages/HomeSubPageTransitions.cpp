/*
 * Registers the home windows: settings and info, the world filter and search, the home lists, and
 * the steps of creating and renaming a home. One asset value, written in the call, serves the
 * whole list.
 */
#include "screens/SubPages/SubPageRegistrations.h"

#include "homes/HomeSubPageTransitions.h"
#include "world/GameController.h"

void RegisterHomeSubPages(std::string_view folder) {
    RegisterViewScreens<SubPageSettingHomeTransition, SubPageHomeInfoTransition,
                        SubPageWorldHomeFilterWindowTransition, SubPageSearchHomeWindowTransition,
                        SubPageHomeListWindowTransition, SubPageOtherUserHomeListWindowTransition,
                        SubPageHomeCreateWindowTransition, SubPageHomeCreateWindowConfirmTransition,
                        SubPageHomeTypeSelectWindowTransition, SubPageChangeHomeNameTransition>(
        folder, {{}, 0, false, true});
}
