#pragma once
// A coin icon that flies to a point of the interface after a short random wait, then hides.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"

class CoinEffectUIView : public engine::Component {
public:
    static constexpr const char* TemplateTypeName = "CoinEffectUIView";
    static void RegisterTemplateType();

    // The random wait and the random length of the flight, in seconds.
    static constexpr float MIN_DELAY = 0.35f, MAX_DELAY = 0.95f;
    static constexpr float MIN_FLIGHT = 0.85f, MAX_FLIGHT = 1.55f;

    // Set in the template.
    engine::Ref<engine::ui::Image> _imageIcon;

    // The flight to `uiTargetPosition` (a world position of the interface); the caller starts it on this
    // component, so it stops when the component goes.
    engine::Routine SetMoveTo(engine::Vector3 uiTargetPosition);
};
