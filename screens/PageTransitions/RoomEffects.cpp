#include "screens/PageTransitions/RoomEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/ParticleSystem.h"
#include "net/Domain/World/JoinRoomWorld.h"
#include "screens/PageTransitions/PageScreens.h"
#include "shell/MusicSoundLoader.h"
#include "shell/ui/Kit.h"
#include "world/RegionCamera.h"
#include "world/effects/AtmospherePlayer.h"
#include "world/effects/DistanceAtmospherePlayer.h"
#include "world/effects/WeatherControllerView.h"
#include "world/page/GameWorldHomePageView.h"

namespace PageTransitions {

namespace {

constexpr int64_t kTown = 1;
constexpr int64_t kWharf = static_cast<int64_t>(Domain::World::JoinRoomWorld::ENV_KEY_FISHING_WHARF);

// The rooms' floor runs at y -8.3 to -10.9 over 14.4 units; the region reaches above it for the sky and the
// trees and follows the avatar sideways up to the walls.
const Region kRoomRegion{0, -6.4f, 14.4f, -12.0f};
// The tutorial's forest rooms stand on the ground row 0, where its scripted walk and monster are placed.
const Region kTutorialRoomRegion{0, 3.2f, 14.4f, -2.4f};
// The wharf's water laps at its left end.
constexpr engine::Vector3 kWaterAt{1.6f, -9.6f, 0};
// The town's rain falls from above the view over the whole room.
constexpr engine::Vector3 kRainFrom{7.2f, -5.6f, 0};

engine::GameObject* Child(const char* name, engine::GameObject& parent) {
    return engine::Scene::Current()->CreateObject(name, parent.transform());
}

void TownWeather(engine::GameObject& root) {
    engine::GameObject* weather = Child("WeatherControllerView", root);
    // Woken only once its rain is in place: every wake looks at the schedule at once.
    weather->SetActive(false);
    engine::GameObject* rainObject = Child("Rain", *weather);
    rainObject->transform()->SetLocalPosition(kRainFrom);
    auto* rain = rainObject->AddComponent<engine::ParticleSystem>();
    // Stopped until the schedule says otherwise.
    rain->playOnAwake = false;
    rain->simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    rain->radius = 7.4f;
    rain->coneAngle = 4;
    rain->startSpeed = {-7, -5};
    rain->startLifetime = {0.6f, 1.0f};
    rain->startSize = {0.03f, 0.06f};
    rain->rateOverTime = 120;
    rain->startColor = Kit::Theme::BlinkWhite;
    rain->endColor = Kit::Theme::WeatherLayer;
    rain->SetSortingLayerName("EnvironmentTop");
    auto* view = weather->AddComponent<WeatherControllerView>();
    view->isHour = false;
    view->_particleSystemWeather = rain;
    weather->SetActive(true);
}

void TownAmbience(engine::GameObject& root) {
    engine::GameObject* object = Child("AtmospherePlayer", root);
    auto* player = object->AddComponent<AtmospherePlayer>();
    player->_audioSource = object->AddComponent<engine::audio::AudioSource>();
    // Read when the page starts, once the sound bundles are open.
    player->_isRemoteData = true;
    player->_atmospherePlayerDataString = "Town_Wind";
    player->_atmospherePlayerDataNightString = "Town_Night";
}

void WharfWater(engine::GameObject& root) {
    engine::GameObject* object = Child("DistanceAtmospherePlayer", root);
    object->transform()->SetLocalPosition(kWaterAt);
    auto* player = object->AddComponent<DistanceAtmospherePlayer>();
    player->_audioSource = object->AddComponent<engine::audio::AudioSource>();
    player->_atmospherePlayerData = MusicSoundLoader::LoadBgmData("Wharf_Water");
    player->gameWorldHomePageView = root.GetComponent<GameWorldHomePageView>();
}

void RoomRegion(engine::GameObject& root, bool isTutorial) {
    if (auto* regions = root.GetComponentInChildren<RegionHandler>(true))
        regions->AddRegion(isTutorial ? kTutorialRoomRegion : kRoomRegion);
}

}  // namespace

void AddRoomEffects(engine::GameObject& root, int64_t pageId) {
    // Homes size their camera from the home's own settings; every room shares one floor plan.
    if (pageId <= 0) return;
    RoomRegion(root, pageId > TutorialOffset);
    if (pageId == kTown) {
        TownWeather(root);
        TownAmbience(root);
    } else if (pageId == kWharf) {
        WharfWater(root);
    }
}

}  // namespace PageTransitions
