#pragma once
// The window a treasure picked up in the forest opens when it holds an avatar item or a piece of furniture.
// It keeps the treasure its opener hands in; its view comes with the planting windows, and until then a
// stand-in window with its title and a close button shows.

#include <string_view>

#include "protocol/protocol.pb.h"
#include "screens/ScreenTransition.h"
#include "shell/navigation/ScreenAssets.h"

using TreasureRewardScreen = ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears, ::Treasure>;
class SubPagePlantingTreasureAvatarFurnituretRewardTransition final : public TreasureRewardScreen {
public:
    using TreasureRewardScreen::Datum;
};

void RegisterTreasureRewardSubPages(std::string_view folder = ScreenFolders::SubPages);
