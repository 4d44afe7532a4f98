#pragma once
// Gives a widget a click sound and press events: the pointer going down on it plays _soundType and raises
// OnClickDownEvent; the pointer going up, or leaving it, raises OnClickUpEvent, so a press that slides off
// ends as a release (and the lift after it raises the up event once more).

#include "engine/core/Component.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/EventSystem.h"
#include "foundation/CommonSoundType.h"

namespace Utils {

class ButtonPressByPointer : public engine::Component,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler,
                             public engine::ui::IPointerExitHandler {
public:
    Sound::CommonSoundType _soundType = Sound::CommonSoundType::Se_Common_0001;
    engine::rx::Subject<engine::rx::Unit> OnClickUpEvent;
    engine::rx::Subject<engine::rx::Unit> OnClickDownEvent;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;
};

}  // namespace Utils
