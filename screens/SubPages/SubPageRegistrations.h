#pragma once
// Every window the game opens, registered under its description's class name with its template, where
// the window stack looks for them. The descriptions live beside their views, in their features' folders;
// these are the rows that put them in the catalogue, one group a call.

#include <string_view>

#include "shell/navigation/ScreenAssets.h"

namespace PageTransitions::SubPage {

// The game menu, the own profile and the name change.
void RegisterAccountSubPages(std::string_view folder = ScreenFolders::SubPages);
// The settings page and the news page.
void RegisterSettingSubPages(std::string_view folder = ScreenFolders::SubPages);
// The start-up windows: the content download's confirmation, the consent, the guest sign-in, the update
// and the tracking help.
void RegisterStartupSubPages(std::string_view folder = ScreenFolders::SubPages);

}  // namespace PageTransitions::SubPage

// The friend's profile with its window and the rest without a view yet with stand-in windows; the
// fisherman's own and the consumables' slot window are registered with the fishing windows.
void RegisterCharacterSubPages(std::string_view folder = ScreenFolders::SubPages);
// The invite page and the invite-coin window are also the sign-in road's greeting windows, which it queues
// by name at the landing page; `greetingWindows` false leaves those two names unregistered, so the road
// skips them (the play files that go past the landing page do not close them yet).
void RegisterChatSubPages(std::string_view folder = ScreenFolders::SubPages, bool greetingWindows = true);
void RegisterSocialSubPages(std::string_view folder = ScreenFolders::SubPages);
// The crafting, quest and tutorial-copy windows, the quest help and sheet included.
void RegisterCraftingQuestSubPages(std::string_view folder = ScreenFolders::SubPages);
// The consumables' shop, bag and slot windows.
void RegisterFishingConsumableSubPages(std::string_view folder = ScreenFolders::SubPages);
// Every fishing window, the fisherman's and the help window included.
void RegisterFishingSubPages(std::string_view folder = ScreenFolders::SubPages);
// The navigator, the two reward windows the header opens and the girl.
void RegisterHeaderSubPages(std::string_view folder = ScreenFolders::SubPages);
void RegisterHomeSubPages(std::string_view folder = ScreenFolders::SubPages);
// The log books and their reward windows.
void RegisterLogBookSubPages(std::string_view folder = ScreenFolders::SubPages);
// The pot windows, and the shortage notice opening its window.
void RegisterPlantingPotSubPages(std::string_view folder = ScreenFolders::SubPages);
// The three harvest windows.
void RegisterPlantingRewardSubPages(std::string_view folder = ScreenFolders::SubPages);
// The two windows a collected gift opens.
void RegisterRewardSubPages(std::string_view folder = ScreenFolders::SubPages);
void RegisterTreasureRewardSubPages(std::string_view folder = ScreenFolders::SubPages);
// The tutorial's pot windows, the fertiliser pot included.
void RegisterTutorialPlantingSubPages(std::string_view folder = ScreenFolders::SubPages);
// The tutorial's own windows: the mayor, the highlights, the detail sheet, the bonus countdown and the
// free-cash thanks.
void RegisterTutorialSubPages(std::string_view folder = ScreenFolders::SubPages);
void RegisterShopSubPages(std::string_view folder = ScreenFolders::SubPages);
void RegisterWardrobeSubPages(std::string_view folder = ScreenFolders::SubPages);
