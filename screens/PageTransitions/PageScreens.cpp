#include "screens/PageTransitions/PageScreens.h"

#include <string>

#include "net/Domain/World/JoinRoomWorld.h"
#include "screens/PageTransitions/GameWorldLostPageTransition.h"
#include "screens/PageTransitions/StartupPageTransitions.h"
#include "screens/PageTransitions/WorldPageTransition.h"

namespace PageTransitions {

namespace {

enum class Overlay { Nothing, Short, Long };

// The page's template: one object named after the page, holding its view.
template <class Page, class View>
void Register(std::string_view folder, int64_t pageId, Overlay overlay) {
    RegisterViewScreen<Page, View>(folder, {{}, pageId, overlay == Overlay::Long, overlay == Overlay::Short});
}

template <class Page>
void World(std::string_view folder, int64_t pageId, Overlay overlay = Overlay::Short) {
    Register<Page, GameWorldHomePageView>(folder, pageId, overlay);
}

constexpr int64_t Tutorial(int64_t roomKey) {
    return roomKey + TutorialOffset;
}

}  // namespace

void RegisterPageScreens(std::string_view folder) {
    using O = Overlay;
    // The download page draws its own progress; the other start-up pages change behind the short overlay.
    Register<DownloadPageTransition, DownloadPageView>(folder, SkipsWorldBind, O::Nothing);
    Register<GameUILoginPageTransition, GameUILoginPageView>(folder, SkipsWorldBind, O::Short);
    Register<GameWorldLostPageTransition, GameWorldLostPageView>(folder, NoRoom, O::Short);

    // Public rooms carry their room keys, tutorial rooms their key + 100 (the tutorial joins send 3 for
    // the forest and 11 for its monster room), homes are found by name.
    World<GameWorldHomePageTransition>(folder, 1);
    World<GameWorldShopPageTransition>(folder, 2);
    World<GameWorldTheForestPageTransition>(folder, 3);
    World<GameWorldTheFishermanWharfPageTransition>(
        folder, static_cast<int64_t>(Domain::World::JoinRoomWorld::ENV_KEY_FISHING_WHARF));
    World<GameWorldTheGreatOceantPageTransition>(folder, 5);
    World<GameWorldTheGreatOcean0001PageTransition>(folder, 6);
    World<GameWorldTheGreatOcean0002PageTransition>(folder, 7);
    World<GameWorldTheGreatOcean0003PageTransition>(folder, 8);
    World<GameWorldTheForestLV_1PageTransition>(folder, 11);
    World<GameWorldTheForestLV_2PageTransition>(folder, 12);
    World<GameWorldTheForestLV_3PageTransition>(folder, 13);
    World<GameWorldTheForestLV_4PageTransition>(folder, 14);
    World<GameWorldTheForestLV_5PageTransition>(folder, 15);
    World<GameWorldTheForestLV_6PageTransition>(folder, 16);
    World<GameWorldTheForestLV_7PageTransition>(folder, 17);
    World<GameWorldTheForestLV_8PageTransition>(folder, 18);
    World<GameWorldTheForestLV_9PageTransition>(folder, 19);
    World<GameWorldTheForestLV_10PageTransition>(folder, 20);
    World<GameWorldTheForestLV_BOSSPageTransition>(folder, 21);
    World<GameWorldTutorialShopPageTransition>(folder, Tutorial(1));
    World<GameWorldTutorialTheForestPageTransition>(folder, Tutorial(3));
    World<GameWorldTutorialTheForestLV_1PageTransition>(folder, Tutorial(11));
    World<GameWorldMyHomePageTransition>(folder, NoRoom);
    // The long form exists for joins that ask for the long loading page.
    World<GameWorldLongMyHomePageTransition>(folder, NoRoom, O::Long);
}

}  // namespace PageTransitions
