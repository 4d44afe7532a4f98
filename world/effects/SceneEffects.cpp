/*
 * Builds the sky and the weather overlays as children of the main camera and keeps them up to
 * date. BuildSceneEffects creates the objects, and Picture() makes each sprite renderer without a
 * sprite and queues it with its asset name. SceneEffectPictures polls until the bundle is loaded,
 * fills the queued renderers and switches itself off. SkyShownInRooms then turns the sky's art on
 * and off as the own avatar enters or leaves a world page, while DayNightCycle and
 * EffectCameraController work on the renderers handed to them.
 */
#include "world/effects/SceneEffects.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "shell/ContentBundleManager.h"
#include "shell/ui/Kit.h"
#include "world/DayNightCycle.h"
#include "world/GameController.h"
#include "world/effects/DrawLineColliderDebug.h"
#include "world/effects/EffectCameraController.h"
#include "world/page/GameWorldHomePageView.h"

namespace {
// Behind every room's own drawing, and the camera layers in front of it.
constexpr int kSkyOrder = -1000;
constexpr int kLayerOrder = 900;
// The pictures are small; scaled, they cover the view of any zoom the header offers.
constexpr float kCoverScale = 12;
// The camera stands at z -10; its children come back to z 0.
constexpr float kDepth = 10;

// Returns the renderer so the caller can colour it or hand it on; its sprite arrives later through
// the queue.
engine::SpriteRenderer* Picture(SceneEffectPictures& pictures, engine::Transform* parent, const char* name,
                                std::string_view asset, int order, engine::Vector3 at, float scale) {
    auto* object = parent->gameObject()->scene()->CreateObject(name, parent);
    object->transform()->SetLocalPosition(at);
    object->transform()->SetLocalScale({scale, scale, 1});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingOrder(order);
    // The queue keeps a string_view, not a copy of the text, so `asset` must outlive the
    // component; the callers here pass string literals.
    pictures.pictures.emplace_back(renderer, asset);
    return renderer;
}
}  // namespace

// Checks on each update until the bundle is there. A renderer destroyed in the meantime is
// skipped. Once disabled, the component no longer looks at its list, so pictures have to be queued
// before that point.
void SceneEffectPictures::Update() {
    if (!ContentBundleManager::GetLoadedContentBundle(bundle).first) return;
    for (auto& [renderer, asset] : pictures) {
        if (renderer) renderer->SetSprite(ContentBundleManager::LoadSpriteFromContentBundle(bundle, asset));
    }
    SetEnabled(false);
}

void SkyShownInRooms::LateUpdate() {
    UserCharacterController* own = world ? world->UserCharacterController.Get() : nullptr;
    // The second test covers an avatar that was destroyed: _seen can then read null as well and
    // equal `own`, and without the test _inRoom would stay true and the sky would remain over the
    // landing page.
    if (own != _seen.Get() || (!own && _inRoom)) {
        _seen = own;
        // The parent search runs only on a change of avatar; with no avatar the result is simply
        // false.
        _inRoom = own && own->gameObject()->GetComponentInParent<GameWorldHomePageView>();
    }
    // SetActive is called on a difference only, not on every frame.
    if (sky && sky->activeSelf() != _inRoom) sky->SetActive(_inRoom);
}

SceneEffectObjects BuildSceneEffects(engine::Scene& scene, GameController& world) {
    engine::Camera* camera = engine::Camera::Main(scene);
    engine::Transform* under = camera ? camera->transform() : nullptr;
    auto* root = scene.CreateObject("SceneEffects", under);
    auto* pictures = root->AddComponent<SceneEffectPictures>();
    engine::Transform* at = root->transform();

    // The sky: the scene sets the sun and moon inside the view of the default camera.
    auto* skyObject = scene.CreateObject(std::string(DayNightCycle::FullName), at);
    skyObject->transform()->SetLocalPosition({0, 0, kDepth});
    auto* dayNight = skyObject->AddComponent<DayNightCycle>();
    // The pictures hang under one more object, which hides them outside the rooms while the cycle runs on.
    auto* art = scene.CreateObject("SkyArt", skyObject->transform());
    engine::Transform* sky = art->transform();
    art->SetActive(false);
    // Placed on the root and not on SkyArt: a component on the object it hides would get no more
    // updates and could not show it again.
    auto* shown = root->AddComponent<SkyShownInRooms>();
    shown->world = &world;
    shown->sky = art;
    // Back to front the sky is stacked as day -1000, night -999, stars -998, and sun and moon
    // -997. Night lies over day, so the day picture shows only as far as the night one lets it.
    dayNight->_backgroundRendererDay =
        Picture(*pictures, sky, "SkyDay", "Sky_Day", kSkyOrder, {0, 0, 0}, kCoverScale);
    dayNight->_backgroundRendererNight =
        Picture(*pictures, sky, "SkyNight", "Sky_Night", kSkyOrder + 1, {0, 0, 0}, kCoverScale);
    auto* stars = scene.CreateObject("Stars", sky);
    constexpr engine::Vector3 kStars[] = {{-4, 3.6f, 0},   {-2.2f, 2.4f, 0}, {-0.6f, 3.9f, 0},
                                          {1.4f, 2.9f, 0}, {4.4f, 3.7f, 0},  {5.6f, 1.8f, 0},
                                          {-5.4f, 1.6f, 0}};
    // The stars keep scale 1, unlike the backgrounds at 12, and sit in the upper part of the view,
    // with y from 1.6 to 3.9. They share one parent, so the cycle can treat them as a group.
    for (const auto& star : kStars)
        Picture(*pictures, stars->transform(), "Star", "Star", kSkyOrder + 2, star, 1);
    dayNight->_stars = stars;
    // Sun and moon get the same limits, and both pictures below are created at y -2.3, the low end
    // of that range, with 5.3 units up to the top.
    dayNight->TransYMinSun = dayNight->TransYMinMoon = -2.3f;
    dayNight->TransYMaxSun = dayNight->TransYMaxMoon = 3;
    dayNight->_positionWhenKeyboardShow = 0.4f;
    auto* sun = Picture(*pictures, sky, "Sun", "Sun", kSkyOrder + 3, {3, -2.3f, 0}, 1.5f);
    auto* moon = Picture(*pictures, sky, "Moon", "Moon", kSkyOrder + 3, {3, -2.3f, 0}, 1.5f);
    dayNight->Sun = sun->gameObject();
    dayNight->SunTransform = sun->transform();
    dayNight->Moon = moon->gameObject();
    dayNight->MoonTransform = moon->transform();

    // The camera layers, hidden until a room asks for one.
    auto* layersObject = scene.CreateObject("EffectCameraController", at);
    layersObject->transform()->SetLocalPosition({0, 0, kDepth});
    engine::Transform* layers = layersObject->transform();
    auto* overlays = layersObject->AddComponent<EffectCameraController>();
    // Not made through `layer` below, because it keeps its own colour and the controller needs its
    // renderer as well as its object.
    auto* dark =
        Picture(*pictures, layers, "DarkOverlay", "Overlay_Dark", kLayerOrder, {0, 0, 0}, kCoverScale);
    overlays->_darkOverlay = dark->gameObject();
    overlays->_darkOverlaySprite = dark;
    // The weather layers share order 901, one above the dark overlay at 900, so weather stays
    // visible over a darkened room. Each is returned switched off.
    auto layer = [&](const char* name, std::string_view asset, int order) {
        auto* renderer = Picture(*pictures, layers, name, asset, order, {0, 0, 0}, kCoverScale);
        // See-through, so the room shows under the weather.
        renderer->SetColor(Kit::Theme::WeatherLayer);
        engine::GameObject* object = renderer->gameObject();
        object->SetActive(false);
        return object;
    };
    overlays->_mistObject = layer("Mist", "Overlay_Mist", kLayerOrder + 1);
    overlays->_rainObject = layer("Rain", "Overlay_Rain", kLayerOrder + 1);
    overlays->_leafEffect = layer("Leaf", "Overlay_Leaf", kLayerOrder + 1);
    overlays->_gasEffect = layer("Gas", "Overlay_Gas", kLayerOrder + 1);
    overlays->_darkOverlay->SetActive(false);
    // World code reaches the overlays through this field, so it is set once all five layers are in
    // place.
    world.EffectCameraController = overlays;

    // The server's collider outlines, drawn in world space while it sends them.
    scene.CreateObject("DrawLineColliderDebug", at)->AddComponent<DrawLineColliderDebug>();
    // Both pointers refer to components that live in the scene; the caller does not own them.
    return {dayNight, overlays};
}
