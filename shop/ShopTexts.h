#pragma once
// The shop windows' own texts: the views read their texts from here and nowhere else.

struct ShopBuyTexts {
    const char* buy = "Buy";
    const char* plus = "+";
    const char* minus = "-";
    const char* ok = "OK";
    const char* purchased = "Purchased";
    const char* skin = "Skin";
    const char* noLongerSold = "This item is no longer sold";
    const char* onlyByFishing = "This item can only be obtained by fishing";
    const char* onlyByPlanting = "This item can only be obtained by greenhouse planting";
    // A rare item's name or description: a pink "(Rare)" behind it.
    const char* rareFormat = "{0} <color=#FF72A4>(Rare)</color>";
};

struct ShopCellTexts {
    const char* buy = "Buy";
    const char* loading = "...";
    const char* daysLeft = " Days Left";
};

struct ShopWindowTexts {
    const char* title = "Avatar shop";
    const char* loading = "Loading...";
    // One tab per collection, in the order of the collections.
    const char* tabs[11] = {"Sets",  "Skins", "Eyes",   "Hair",  "Tops",   "Bottoms",
                            "Shoes", "Hats",  "Extras", "Wings", "Weapons"};
};

struct ShopTextTable {
    ShopBuyTexts buy;
    ShopCellTexts cells;
    ShopWindowTexts window;
};

inline constexpr ShopTextTable ShopTexts{};

// The try-on preview and the furniture shop.
struct ShopPreviewTexts {
    const char* undo = "Undo";
};

struct FurnitureShopTextTable {
    const char* title = "Furniture shop";
    const char* loading = "Loading...";
    // New offers, indoor, outdoor, house building.
    const char* tabs[4] = {"New", "Indoor", "Outdoor", "Building"};
    // Collection toggles, numbered as their collections from ROOF (11) to LADDER (34).
    const char* collections[24] = {"Roofs",  "Ceilings", "Floors",    "Walls",    "Dividers", "Land",
                                   "Bricks", "Seating",  "Tables",    "Bedroom",  "Lights",   "Posters",
                                   "Doors",  "Windows",  "Kitchen",   "Bathroom", "Homeware", "Backdrops",
                                   "Trees",  "Plants",   "Landscape", "Others",   "Houses",   "Ladders"};
};

inline constexpr ShopPreviewTexts ShopPreview{};
inline constexpr FurnitureShopTextTable FurnitureShopTexts{};
// The wardrobe, its item detail and trash pages, and the starter-avatar page.
struct WardrobeTextTable {
    const char* title = "Wardrobe";
    const char* equip = "EQUIP";
    const char* unequip = "UNEQUIP";
    const char* trash = "Trash";
    const char* place = "Place";
    const char* skin = "Skin";
    const char* underwater = "Underwater";
    const char* trashTitle = "Trash";
    const char* trashQuestion = "Are you sure you want to trash for {0} coins?";
    const char* plus = "+";
    const char* minus = "-";
    const char* wearThis = "Tap to wear it!";
    const char* chooseTitle = "Choose your avatar";
    const char* male = "Male";
    const char* female = "Female";
    const char* confirm = "Confirm";
    const char* namePlaceholder = "Your name";
    const char* left = "<";
    const char* right = ">";
};

inline constexpr WardrobeTextTable WardrobeTexts{};
