#pragma once
// What the activity windows share: the toast line a window shows itself, the pop a plant picture makes
// when it changes, and the pot windows' gauges, press-and-hold faces and tooltips, which the pot window and
// its tutorial copies lay out and paint alike.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Build.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ButtonPressByPointer.h"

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

// The global toast strip's line, when the shell has one.
void ShowGlobalToast(std::string_view text);

// A pot's gauges: the growth bar between "1" and "10" with the level label riding above it, and the water
// bar with its warning mark and percentage.
struct PotGauges {
    static constexpr float LevelLabelStep = 17.8f;
    static constexpr float LevelLabelY = 14;

    engine::Ref<engine::GameObject> minLevelText, maxLevelText, waterBarGroup, waterWarningLevel;
    engine::Ref<engine::ui::Image> imageOfProgressBarFill, imageOfWaterBarFill;
    engine::Ref<engine::ui::Text> currentLevelText, textPercentOfWaterBarFill;

    // The growth row ("GrowthRow") under `parent`, its bar `barWidth` long.
    void BuildGrowth(engine::ui::build::Node parent, float barWidth);
    // The water row ("waterBarGroup") under `parent`.
    void BuildWater(engine::ui::build::Node parent, float barWidth);
    // The bar filled to level / 10 and the label "Lv{level}" moved along it.
    void PaintLevel(int32_t level) const;
    // The bar filled to water / 10000, in `warning` at a fifth or less, and the percentage rounded halves
    // to even; the warning mark is the window's, which shows it by its own rule.
    void PaintWater(float water, engine::Color normal, engine::Color warning) const;
};

// A press-and-hold face: the watering can's and the spray's.
Utils::ButtonPressByPointer* PotHoldButton(engine::ui::build::Node parent, std::string name,
                                           std::string_view label);

// The can's tooltip (with its level line) and the spray's, laid over `window` at their places from its
// foot, hidden.
struct PotTooltips {
    engine::Ref<engine::GameObject> tooltipWateringCan, tooltipPest;
    engine::Ref<engine::ui::Text> textWaterCanLevel;

    void BuildTooltips(engine::ui::build::Node window, engine::Vector2 canAt, engine::Vector2 pestAt);
};
