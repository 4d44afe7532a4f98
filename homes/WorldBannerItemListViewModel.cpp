#include "homes/WorldBannerItemListViewModel.h"

#include "engine/core/Scene.h"
#include "net/SocketHandler.h"
#include "shell/navigation/PageRouter.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"

void WorldBannerItemListViewModel::OnClickBanner() {
    // Looked up, not made: a scene without a router has no page change running (and making one would
    // restart the game). Once a tap, never a frame.
    auto* scene = engine::Scene::Current();
    auto* router = scene ? scene->FindObjectOfType<PageRouter>() : nullptr;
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
