#include "screens/SubPages/SubPageRegistrations.h"

#include "homes/HomeSubPageTransitions.h"
#include "world/GameController.h"

void RegisterHomeSubPages(std::string_view folder) {
    RegisterViewScreen<SubPageSettingHomeTransition, SubPageSettingHomeView>(folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageHomeInfoTransition, SubPageHomeInfoView>(folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageWorldHomeFilterWindowTransition, SubPageWorldHomeFilterWindowView>(
        folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageSearchHomeWindowTransition, SubPageHomeSearchView>(folder,
                                                                                 {{}, 0, false, true});
    RegisterViewScreen<SubPageHomeListWindowTransition, SubPageHomeListWindowView>(folder,
                                                                                   {{}, 0, false, true});
    RegisterViewScreen<SubPageOtherUserHomeListWindowTransition, SubPageOtherUserHomeListWindowView>(
        folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageHomeCreateWindowTransition, SubPageHomeCreateWindowView>(folder,
                                                                                       {{}, 0, false, true});
    RegisterViewScreen<SubPageHomeCreateWindowConfirmTransition, SubPageHomeCreateWindowConfirmView>(
        folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageHomeTypeSelectWindowTransition, SubPageHomeTypeSelectWindowView>(
        folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageChangeHomeNameTransition, SubPageSettingHomeChangeNameView>(
        folder, {{}, 0, false, true});
}
