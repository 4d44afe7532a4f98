#pragma once
// A shell scene for the characters' own parts: the real world controller, header, window stack and queue,
// an event system and a main camera, with the windows the head-top display and the taps open registered.
// Characters are small hand-made objects carrying the parts under test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activities/CharacterSubPageTransitions.h"
#include "activities/CraftingQuestTransitions.h"
#include "activities/FishingTransitions.h"
#include "app/ShellScene.h"
#include "characters/CharacterBubbleController.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"
#include "net/EventCenter.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/navigation/SceneDirector.h"
#include "tests/foundation/TempFolder.h"
#include "tutorial/HeaderSubPageTransitions.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

namespace charactertest {

constexpr uint64_t Own = 7;

inline std::shared_ptr<Domain::UserProfile::UserProfile> Profile(uint64_t id, std::string name = "",
                                                                 bool isMale = true) {
    if (name.empty()) name = "P" + std::to_string(id);
    return std::make_shared<Domain::UserProfile::UserProfile>(
        id, std::move(name), isMale, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0, 0, 0,
        std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
}

inline Domain::UserProfile::User User(uint64_t id, std::string name = "", bool isMale = true) {
    Domain::UserProfile::User user;
    user.UserProfile = Profile(id, std::move(name), isMale);
    return user;
}

// One character: a root, the avatar drawing it mirrors for its facing, and its head-top display.
struct Character {
    engine::GameObject* root = nullptr;
    engine::Transform* avatar = nullptr;
    CharacterBubbleController* bubble = nullptr;
};

class CharactersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::OpenDefault(folder.Path());
        engine::Screen::SetSize(1136, 640);
        EventCenter::ResetForTests();
        SceneDirector::NoNeedRestartGame = true;
        RegisterHeaderSubPages();
        RegisterCharacterSubPages();
        RegisterCraftingQuestSubPages();
        RegisterFishingSubPages();
        auto* cameraObject = scene.CreateObject("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto shell = BuildShellScene(scene, {});
        world = shell.world;
        popups = shell.popups;
        header = world->HeaderTopGroupAView.Get();
        // The bait window closes at once without a bait to offer.
        world->ListBait.emplace_back().set_bait_id(1);
        Frames(1);
        world->CurrentUserProfile = Profile(Own);
        header->SetCurrentTutorialLog(true, true, true);
        Frames(1);
    }
    void TearDown() override {
        SceneDirector::NoNeedRestartGame = false;
        EventCenter::ResetForTests();
        engine::SettingsStore::CloseDefault();
    }

    void Frames(int n, float delta = 0.02f) {
        for (int i = 0; i < n; ++i) scene.Step(delta);
    }
    // Steps until `seconds` of scene time have passed, in physics-sized frames.
    void Run(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    Character MakeCharacter(const std::string& name, engine::Vector3 at = {}) {
        Character c;
        c.root = scene.CreateObject(name);
        c.root->transform()->SetPosition(at);
        c.avatar = scene.CreateObject("Avatar", c.root->transform())->transform();
        c.bubble = CharacterBubbleController::BuildHeadTop(*c.root);
        return c;
    }

    // The window on top of the stack, as its description type; none when another or none is open.
    template <class T>
    std::shared_ptr<T> OpenWindow() {
        return std::dynamic_pointer_cast<T>(popups->CurrentPopupTransition());
    }
    template <class T>
    std::shared_ptr<T> WaitForWindow() {
        for (int i = 0; i < 100 && !OpenWindow<T>(); ++i) Frames(1);
        return OpenWindow<T>();
    }

    testing_support::TempFolder folder;
    engine::Scene scene;
    engine::Camera* camera = nullptr;
    GameController* world = nullptr;
    PopupController* popups = nullptr;
    HeaderTopGroupAView* header = nullptr;
    engine::ui::ScriptedInput input;
};

}  // namespace charactertest
