#include "app/ClientApp.h"

#include "characters/OtherCharacterController.h"
#include "characters/UserCharacterController.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

#include "account/AccountSubPageTransitions.h"
#include "account/SettingSubPageTransitions.h"
#include "activities/CharacterSubPageTransitions.h"
#include "activities/CraftingQuestTransitions.h"
#include "activities/FishingTransitions.h"
#include "activities/LogBookTransitions.h"
#include "activities/PlantingPotTransitions.h"
#include "activities/TreasureRewardTransitions.h"
#include "activities/TutorialPlantingTransitions.h"
#include "app/ShellScene.h"
#include "characters/AvatarProfileFullView.h"
#include "characters/AvatarProfileTopView.h"
#include "characters/AvatarView.h"
#include "characters/CharacterAnimatorController.h"
#include "characters/CharacterBubbleController.h"
#include "characters/CharacterClickEvents.h"
#include "characters/FisingReelBehaviour.h"
#include "characters/MountBehaviour.h"
#include "characters/NPCCharacterController.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "foundation/QmDebugger.h"
#include "foundation/VolumeAdjustment.h"
#include "homes/HomeSubPageTransitions.h"
#include "homes/TilemapController.h"
#include "homes/WorldBannerPictures.h"
#include "screens/PageTransitions/PageScreens.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/Registry.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shop/ShopSubPageTransitions.h"
#include "shop/WardrobeSubPageTransitions.h"
#include "social/ChatSubPageTransitions.h"
#include "social/EmojiAtlas.h"
#include "social/SocialSubPageTransitions.h"
#include "startup/StartupSubPageTransitions.h"
#include "tutorial/HeaderSubPageTransitions.h"
#include "tutorial/RewardTransitions.h"
#include "tutorial/TutorialSubPageTransitions.h"
#include "world/DayNightCycle.h"
#include "world/GiftObject.h"
#include "world/HeaderTopGroupAView.h"
#include "world/RegionCamera.h"
#include "world/effects/AtmospherePlayer.h"
#include "world/effects/CloudScript.h"
#include "world/effects/CombatEffectController.h"
#include "world/effects/DistanceAtmospherePlayer.h"
#include "world/effects/DrawLineColliderDebug.h"
#include "world/effects/EffectCameraController.h"
#include "world/effects/FishBehaviour.h"
#include "world/effects/PotHighlightEffectView.h"
#include "world/effects/WeatherControllerView.h"
#include "world/hud/CoinEffectUIView.h"
#include "world/hud/CoinEffectView.h"
#include "world/hud/CricleRevealEffectView.h"
#include "world/hud/DetroyAfterView.h"
#include "world/hud/SpinningLoadingView.h"
#include "world/page/GameWorldHomePageView.h"
#include "world/page/WorldEditorScripts.h"

ClientApp::ClientApp(ClientSettings settings) : _settings(std::move(settings)) {
    _settings.Apply();
    std::error_code ec;
    std::filesystem::create_directories(_settings.DataFolder, ec);
    QmDebugger::InstallHooks();
    _settings.Services.DataFolder = _settings.DataFolder;
    services::Registry::Start(_settings.Services);
    engine::SettingsStore::OpenDefault(_settings.DataFolder);
    VolumeAdjustment::RegisterSettingAsset();

    _scene = std::make_unique<engine::Scene>();
    engine::GameObject* cameraObject = _scene->CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0, 0, -10});
    engine::Camera* mainCamera = cameraObject->AddComponent<engine::Camera>();
    mainCamera->backgroundColor = {0.42f, 0.62f, 0.52f, 1};
    // Pointer input for the interface and for presses on world colliders.
    engine::GameObject* events = _scene->CreateObject("EventSystem");
    events->persistent = true;
    events->AddComponent<engine::ui::EventSystem>();
    // The screens are resources the router and the window stack find by name; the router restarts the
    // game from the download page on its first frame.
    PageTransitions::RegisterPageScreens();
    PageTransitions::SubPage::RegisterStartupSubPages();
    PageTransitions::SubPage::RegisterAccountSubPages();
    PageTransitions::SubPage::RegisterSettingSubPages();
    RegisterShopSubPages();
    RegisterSocialSubPages();
    RegisterRewardSubPages();
    RegisterHeaderSubPages();
    RegisterTreasureRewardSubPages();
    RegisterCommonPopups();
    RegisterPlantingPotSubPages();
    RegisterCharacterSubPages();
    RegisterTutorialPlantingSubPages();
    RegisterTutorialSubPages();
    // The chat's emoji faces are built in, not downloaded.
    Social::RegisterEmojiAtlas();
    RegisterHomeSubPages();
    RegisterChatSubPages(ScreenFolders::SubPages);
    RegisterFishingSubPages();
    RegisterWardrobeSubPages();
    RegisterLogBookSubPages();
    RegisterCraftingQuestSubPages();
    GiftObject::RegisterTemplateType();
    CoinEffectView::RegisterTemplateType();
    CoinEffectUIView::RegisterTemplateType();
    CricleRevealEffectView::RegisterTemplateType();
    SpinningLoadingView::RegisterTemplateType();
    DetroyAfterView::RegisterTemplateType();
    GameWorldHomePageView::RegisterTemplateType();
    // Also the world objects, monsters and loot the room templates carry.
    WorldEditorScripts::RegisterTemplateType();
    DayNightCycle::RegisterTemplateType();
    CloudScript::RegisterTemplateType();
    WeatherControllerView::RegisterTemplateType();
    AtmospherePlayer::RegisterTemplateType();
    DistanceAtmospherePlayer::RegisterTemplateType();
    RegionHandler::RegisterTemplateType();
    RegionCamera::RegisterTemplateType();
    EffectCameraController::RegisterTemplateType();
    // The mounts and rod, the head-top display, the weapon's hit moment, the reel and the tap dispatcher.
    MountBehaviour::RegisterTemplateType();
    Characters::CharacterBubbleController::RegisterTemplateType();
    CharacterAnimatorController::RegisterTemplateType();
    FisingReelBehaviour::RegisterTemplateType();
    Characters::CharacterClickEvents::RegisterTemplateType();
    // Monsters (with their beam) are registered by the editor scripts above; the town's characters here.
    Characters::NPCCharacterController::RegisterTemplateType();
    AvatarView::RegisterTemplateType();
    AvatarProfileFullView::RegisterTemplateType();
    AvatarProfileTopView::RegisterTemplateType();
    UserCharacterController::RegisterTemplateType();
    OtherCharacterController::RegisterTemplateType();
    PetController::RegisterTemplateType();
    FishBehaviour::RegisterTemplateType();
    PotHighlightEffectView::RegisterTemplateType();
    PotHighlightEffectBlinkView::RegisterTemplateType();
    DrawLineColliderDebug::RegisterTemplateType();
    CombatEffectController::RegisterTemplateType();
    TilemapController::RegisterTemplateType();
    // The navigator's built-in banner pictures.
    WorldBannerPictures::Register();
    const ShellObjects shell = BuildShellScene(*_scene, {});
    engine::GameObject* taps = _scene->CreateObject("CharacterClickEvents");
    taps->persistent = true;
    taps->AddComponent<Characters::CharacterClickEvents>();
    // Pages that move the play camera move the one that draws.
    if (shell.camera) shell.camera->cam = mainCamera;
    // The own avatar reads touches against where this camera shows it (up, down or neither).
    if (shell.world) shell.world->CameraForPlayMode = mainCamera;
    // The home editor's camera draws over this one while a home is edited, under the object its pans move;
    // the editor takes this camera's place when it starts and hands its own back when it ends. This camera
    // stays on: the room's backdrop hangs under it.
    if (shell.world) {
        engine::GameObject* editMover = _scene->CreateObject("GameEditCameraObjectForMoving");
        editMover->persistent = true;
        // At the play camera's depth: the two hand their positions to each other whole, and a camera moved
        // onto the world's plane sees nothing in front of it to tap (world canvases, head-top buttons).
        editMover->transform()->SetPosition(cameraObject->transform()->position());
        engine::GameObject* editObject = _scene->CreateObject("Edit Camera", editMover->transform());
        auto* editCamera = editObject->AddComponent<engine::Camera>();
        editCamera->backgroundColor = mainCamera->backgroundColor;
        editCamera->depth = mainCamera->depth + 1;
        editObject->SetActive(false);
        shell.world->GamePlayCameraObjectForMoving = cameraObject;
        shell.world->GameEditCamera = editObject;
        shell.world->GameEditCameraObjectForMoving = editMover;
        shell.world->CameraForEditMode = editCamera;
    }
    // The header's zoom sets the drawing camera's size; the environment layer follows it in depth.
    if (shell.world && shell.world->HeaderTopGroupAView) {
        auto* header = shell.world->HeaderTopGroupAView.Get();
        header->_cameraPixelPerfect = cameraObject->AddComponent<engine::PixelPerfectCamera>();
        header->_cameraEnvironment = _scene->CreateObject("EnvironmentCamera", cameraObject->transform());
    }
}

ClientApp::~ClientApp() {
    // The scene's components still talk to the services while they are destroyed.
    _scene.reset();
    services::Registry::Stop();
    engine::SettingsStore::CloseDefault();
}

void ClientApp::FeedScreenCapture() {
    auto& capture = services::Registry::Capture();
    if (!capture.IsFrameWanted()) return;
    try {
        engine::sdl::OffscreenRenderer offscreen(engine::Screen::width(), engine::Screen::height());
        offscreen.Render(*_scene);
        const auto frame = offscreen.Capture();
        // The capture takes the top row first; textures keep the bottom row first.
        std::vector<std::uint8_t> rgba;
        rgba.reserve(frame->GetRawTextureData().size());
        for (int y = frame->height() - 1; y >= 0; --y) {
            const auto row = frame->Row(y);
            rgba.insert(rgba.end(), row.begin(), row.end());
        }
        capture.OnFrameDrawn(frame->width(), frame->height(), rgba);
    } catch (const std::exception& e) {
        std::cerr << "quillmoor: screen capture failed: " << e.what() << "\n";
    }
}
