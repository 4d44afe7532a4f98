#pragma once
// The friends list, handed the observer its clicks report to, and the social-link bonus window. Their
// windows come with the friend lists; until then a stand-in window opens and closes at once.

#include <memory>
#include <string_view>

#include "engine/rx/Observer.h"
#include "screens/ScreenTransition.h"
#include "social/IAllFriendListViewModel.h"
#include "shell/navigation/ScreenAssets.h"

class SubPageFriendListTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears, engine::rx::Observer<bool>> {
public:
    using ScreenTransition::Datum;
};

class SubPageBonusFacebookLinkTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};

// A person's profile, handed the friend entry and whether that person is a friend.
class SubPageFriendProfileTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears,
                              std::shared_ptr<IAllFriendListViewModel>, bool> {
public:
    using ScreenTransition::Datum;
};

void RegisterSocialSubPages(std::string_view folder = ScreenFolders::SubPages);
