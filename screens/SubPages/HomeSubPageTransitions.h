#pragma once
// The windows the home editor opens whose views come later; until then a stand-in window opens and closes
// at once.

#include <memory>
#include <string_view>

#include "homes/SubPageSettingHomeViewModel.h"
#include "screens/ScreenTransition.h"
#include "shell/navigation/ScreenAssets.h"

using SettingHomeScreen = ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears,
                                           std::shared_ptr<SubPageSettingHomeViewModel>>;
class SubPageSettingHomeTransition final : public SettingHomeScreen {
public:
    using SettingHomeScreen::Datum;
};

void RegisterHomeSubPages(std::string_view folder = ScreenFolders::SubPages);
