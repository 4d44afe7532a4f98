/*
 * Groups the display strings by window and gathers the groups in one compile-time table, which
 * views read by path, as in NavigatorTexts.create.buy. Each text is the default value of its
 * member, so changing a caption means editing it here. The members point at string literals, which
 * live for the whole run, so a view may keep the pointer.
 */
#pragma once
// The navigator's and the home-list windows' own texts: their views read them from here and nowhere else.

struct NavigatorWindowTexts {
    const char* title = "Navigator";
    const char* world = "Town";
    const char* homes = "Homes";
    const char* myHomes = "My Homes";
    const char* filter = "Filter";
    const char* search = "Search";
    const char* createHome = "New Home";
    const char* createHomeFromEmpty = "Buy your first home";
    const char* loading = "Loading...";
    // One caption and one empty-list line per mode the filter offers, by mode index.
    const char* modes[3] = {"Active homes", "Friends' homes", "Favourite homes"};
    // Goes with modes by index: entry 1 is "Friends' homes" there and the friends' line here.
    // Reordering one array without the other would show the wrong line for an empty list.
    const char* modePlaceholders[3] = {"No active home matches this filter",
                                       "No friend's home matches this filter",
                                       "No favourite home matches this filter"};
    const char* myHomesEmpty = "You have no home yet";
};

struct HomeCellTexts {
    const char* info = "i";
    const char* locked = "Locked";
    const char* online = "Online";
    const char* pinned = "Pinned";
};

struct HomeInfoTexts {
    const char* title = "Home";
    const char* owner = "Owner";
    const char* favourites = "Favourites";
    const char* join = "Join";
    const char* pin = "Pin";
};

struct HomeListTexts {
    const char* title = "My Homes";
    const char* otherTitle = "Homes";
    const char* createHome = "New Home";
    const char* empty = "You have no home yet";
    const char* ownEmpty = "You have no home yet";
    const char* otherEmpty = "This player has no home yet";
    const char* loading = "Loading...";
};

struct HomeSearchTexts {
    const char* title = "Find a home";
    const char* placeholder = "A home's name";
    const char* search = "Search";
    const char* loading = "Searching...";
    const char* noResult = "No home has that name";
};

struct HomeFilterTexts {
    const char* title = "Filter homes";
    const char* filter = "Filter";
    // Short captions in the same order as the navigator's modes: active, friends, favourites. An
    // index picked against this array fits the other two only while that order holds.
    const char* modes[3] = {"Active", "Friends", "Favourites"};
};

struct HomeSettingTexts {
    const char* title = "Home settings";
    const char* locked = "Locked";
    const char* open = "Open";
    const char* spawnPoint = "Move spawn point";
    const char* changeName = "Rename";
    const char* changeCategory = "Category";
    const char* removeAll = "Clear furniture";
    const char* deleteHome = "Delete home";
    const char* renameTitle = "Rename home";
    const char* categoryTitle = "Home category";
    const char* confirm = "OK";
    const char* cancel = "Cancel";
};

struct HomeCreateTexts {
    const char* title = "New home";
    const char* confirmTitle = "Buy this home";
    const char* loading = "Loading offers...";
    const char* buy = "Buy";
    const char* cancel = "Cancel";
    const char* pickColour = "Colour";
    const char* closePicker = "X";
    // Appended directly to a number, so the leading space is part of the text: 3 gives "3 Days
    // Left".
    const char* daysLeft = " Days Left";
};

struct NavigatorTextTable {
    NavigatorWindowTexts navigator;
    HomeCellTexts cells;
    HomeInfoTexts info;
    HomeListTexts lists;
    HomeSearchTexts search;
    HomeFilterTexts filter;
    HomeSettingTexts settings;
    HomeCreateTexts create;
};
// Being inline and constexpr, this is a single object shared by all files that include the header,
// with no start-up order to mind.
inline constexpr NavigatorTextTable NavigatorTexts{};
