#pragma once
// The controls a client_fuzz tap can choose by name. A tap's choice is one of kTapChoices: the last
// std::size(kNamedButtons) of them name a control here, the others count among the controls shown (the
// first a tap would reach from there on). A named choice means the same control whatever else shows (a
// mutation that adds a window does not shift it onto another), so an input can open a window several taps
// deep; where the control is not there to tap, the choice counts among those that are, as any other does.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace fuzz {

// The end of a control's path of object names: its own name, or a parent's and its own.
inline constexpr std::string_view kNamedButtons[] = {
    // The header.
    "ButtonMenu",
    "ButtonNavigator",
    "ButtonZoomView",
    "ButtonHouseEdit",
    "ButtonFavourite",
    "LeftMenu/ButtonQuest",
    "LeftMenu/ButtonFishing",
    // The game menu.
    "ButtonMyHome",
    "ButtonGoShopping",
    "ButtonFurnitureShop",
    "ButtonLogBook",
    "ButtonCrafting",
    "ButtonProfile",
    "ButtonAvatar",
    "ButtonMessenger",
    // The chat.
    "ButtonExpand",
    "ButtonShowShort",
    "ButtonShowFull",
    "ButtonEmoji",
    "EmojiIcon/Button",
    "ButtonSend",
    "ButtonPrivateMessage",
    "ButtonSnapshot",
    // Friends.
    "ButtonAllFriend",
    "ButtonFacebookFriend",
    "ButtonGuild",
    "ButtonAddFriend",
    "ButtonInvite",
    "ButtonMessengerInvite",
    "ButtonCollectAndSend",
    // The navigator and the homes.
    "Tabs/Tab0",
    "Tabs/Tab1",
    "Tabs/Tab2",
    // The furniture shop's own tabs.
    "TabRow/Tab0",
    "TabRow/Tab1",
    "TabRow/Tab2",
    "TabRow/Tab3",
    "BannerButton",
    "ButtonFilter",
    "ButtonSearch",
    "ButtonCreateHome",
    "ButtonCreateHomeFromEmpty",
    "ButtonCreateHomeInEmpty",
    // A home's own buttons.
    "EditButtons/ButtonBag",
    "EditButtons/ButtonShop",
    "EditButtons/ButtonSettings",
    "ButtonExitEdit",
    "ButtonZoomIn",
    "ButtonZoomOut",
    // Crafting and the log books.
    "_buttonCrafting",
    "_buttonConfirm",
    "_closeButton",
    "ButtonClaim",
    // The profile and the settings.
    "ButtonEditName",
    "ButtonYes",
    "ButtonNo",
    "ButtonGameSetting",
    "ButtonFaq",
    "ButtonCenter",
    "ButtonPolicy",
    "ButtonConditions",
    "ButtonFacebookOfficial",
    "ButtonFacebookLink",
    "ToggleNotifications",
    "ToggleMusic",
    "ToggleSound",
    "ButtonFacebookPicState",
    // The help windows and the characters in town.
    "buttonGoNow",
    "_buttonGoNow",
    "HeadTop/ButtonQuest",
    "buttonNext",
    "buttonFastForward",
    // The tutorial's pointed controls and the pots' windows.
    "ButtonHighlighted",
    "buttonRedHoodedGirlIcon",
    "buyCoinSeedButton",
    "buttonWater",
    "buttonPest",
    "buttonFert",
    "buttonFertHighlight",
    "fertiliserButton",
    "buttonHarvest",
    "harvestButton",
    "clearPotButton",
    "buttonSell",
    "buttonSellHighlight",
    "confirmButton",
    "closeButton",
    "_buttonComplete",
    "_buttonCollectReward",
    "_buttonGetReward",
    // Fishing: the fisherman's baits, the line at sea and what goes with it.
    "BaitRow0/buttonBuy",
    "BaitRow1/buttonBuy",
    "buttonBeginFishing",
    "buttonFishBookLog",
    "reelItInButton",
    "ButtonSelectFromBag",
    "ButtonGoFishing",
    "ButtonSelect",
    "ButtonEquip",
    "ButtonBuy",
    "ButtonConfirm",
    // A friend's row, profile and private chat.
    "ButtonChat",
    "ButtonShowProfile",
    "ButtonProfile",
    "ButtonAccept",
    "ButtonReject",
    "ButtonAction",
    "ButtonAdd",
    "ButtonRemove",
    "ButtonVisitHome",
    "ButtonKick",
    // Closing what is open.
    "ButtonClose",
    "buttonClose",
    "_buttonClose",
    "CloseButton",
    "PrimaryButton",
    "SecondaryButton",
};

inline constexpr uint32_t kTapChoices = 256;
inline constexpr uint32_t kFirstNamedTap = kTapChoices - static_cast<uint32_t>(std::size(kNamedButtons));
static_assert(std::size(kNamedButtons) < kTapChoices / 2, "most choices still count among the controls");

// The most steps a client_fuzz input plays, which the seeds' plays are cut to. A play that goes on in a
// room first joins it again, and a home's page takes most of a dozen steps to open its controls, so an
// input needs room for that and for the play after it.
inline constexpr int kMaxSteps = 24;

// The tap choice that names `name`, or kTapChoices when the table has no such name.
constexpr uint32_t NamedTap(std::string_view name) {
    for (size_t i = 0; i < std::size(kNamedButtons); ++i)
        if (kNamedButtons[i] == name) return kFirstNamedTap + static_cast<uint32_t>(i);
    return kTapChoices;
}

}  // namespace fuzz
