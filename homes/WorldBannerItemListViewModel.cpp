#include "homes/WorldBannerItemListViewModel.h"

#include "net/SocketHandler.h"
#include "shell/navigation/PageRouter.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"

void WorldBannerItemListViewModel::OnClickBanner() {
    auto* router = PageRouter::Instance();
    if (router && router->IsTransiting().Value()) return;
    auto* socket = SocketHandler::Instance();
    if (auto* world = GameController::Instance()) {
        world->CurrentPositionOnMyHomeList = 0;
        world->CurrentPositionOnHomeList = 0;
        world->NavigatorTabIndex = Domain::Enums::NavigatorTabEnum::WORLD;
    }
    if (!socket) return;
    if (World.IsFeatureHouse) {
        socket->JoinRoomTypeHome(World.UniqueID, false);
    } else if (World.EnviromentType == Domain::World::EnviromentTypeEnum::TheForest &&
               TutorialController::DoingQuestTutorial()) {
        socket->JoinRoomTypeTutorial(Domain::Enums::TutorialEnv::FOREST_ENV, ::Direction::STOP);
    } else {
        socket->JoinRoomTypeEnv(World.UniqueID, false, ::Direction::STOP);
    }
}
