#pragma once
// What the activity windows share: the toast line a window shows itself and the pop a plant picture makes
// when it changes.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

// A window's own toast line: fades in over 0.5 s, starts fading out 1.5 s after it appeared and is gone
// 0.5 s later. A new toast replaces the text at once and runs beside any running one.
struct WindowToast {
    engine::Ref<engine::GameObject> toastUIObject;
    engine::Ref<engine::ui::CanvasGroup> toastCanvasGroup;
    engine::Ref<engine::ui::Text> toastText;

    static constexpr float FadeSeconds = 0.5f;
    static constexpr float HoldSeconds = 1.5f;

    // Starts the toast on `owner`, which the routine dies with.
    void ShowToast(engine::Component& owner, std::string text) const;
};

// The pop of a plant picture: scales to 1.2 in 0.2 s, back to 1.0 in 0.4 s, then to 1.1 in 0.2 s, and
// `setPicture` runs 0.1 s into the last step, 0.7 s after the start.
engine::tween::Sequence PlayPlantPop(engine::Transform* picture, std::function<void()> setPicture);
inline constexpr float PlantPopPictureAt = 0.7f;
