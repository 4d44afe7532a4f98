#include "screens/SubPages/HomeSubPageTransitions.h"

#include "screens/SubPages/HeaderSubPageTransitions.h"
#include "world/GameController.h"

void SubPageHomeListWindowTransition::Bind(SubPageHomeListWindowView& view) {
    auto* world = GameController::Instance();
    const auto& profile = world ? world->CurrentUserProfile : nullptr;
    view.Bind(std::make_shared<SubPageHomeListWindowViewModel>(
        profile ? profile->UserUniqueId() : 0, profile ? profile->Username() : std::string()));
}

void SubPageOtherUserHomeListWindowTransition::Bind(SubPageOtherUserHomeListWindowView& view) {
    view.Bind(std::make_shared<SubPageHomeListWindowViewModel>(Datum<0>(), Datum<1>()));
}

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
