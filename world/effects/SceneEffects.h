#pragma once
// The shell scene's sky (day and night backgrounds, stars, sun and moon) and its camera layers, hung
// under the camera that draws so they stay in view wherever it goes. Their pictures come from the content
// bundle "effect/sky" once it is open.

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SpriteRenderer.h"

class DayNightCycle;
class EffectCameraController;
class GameController;
class UserCharacterController;

// Puts the named pictures of one bundle on their renderers when the bundle opens, then rests.
class SceneEffectPictures : public engine::Component {
public:
    std::string_view bundle = "effect/sky";
    std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, std::string_view>> pictures;

protected:
    void Update() override;
};

// Shows the sky only in a room or home of the world (while the own avatar stands on a world page): the
// landing page and the start-up pages keep their own stage behind them.
class SkyShownInRooms : public engine::Component {
public:
    engine::Ref<GameController> world;
    engine::Ref<engine::GameObject> sky;

protected:
    void LateUpdate() override;

private:
    // The own avatar last looked at, and whether it stood on a world page; looked up again only when the
    // avatar changes.
    engine::Ref<UserCharacterController> _seen;
    bool _inRoom = false;
};

struct SceneEffectObjects {
    DayNightCycle* dayNight = nullptr;
    EffectCameraController* overlays = nullptr;
};

// Builds both under the scene's main camera (at the root without one) and hands the layers to the world
// controller.
SceneEffectObjects BuildSceneEffects(engine::Scene& scene, GameController& world);
