#pragma once
// The settings page and the news window. Their windows come with the settings pages; until then a stand-in
// window opens and closes at once.

#include <string_view>

#include "screens/ScreenTransition.h"
#include "shell/navigation/ScreenAssets.h"

namespace PageTransitions::SubPage {

class SubPageNewsWebviewTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};

class SubPageSettingTransition final : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};

void RegisterSettingSubPages(std::string_view folder = ScreenFolders::SubPages);

}  // namespace PageTransitions::SubPage
