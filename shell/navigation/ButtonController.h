#pragma once
// The buttons of the window templates: a click plays the button's sound and, when the button carries a
// screen description, may close the top window and queues the description.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "foundation/CommonSoundType.h"
#include "shell/navigation/PageTransition.h"

class ButtonController : public engine::Cloneable<ButtonController> {
public:
    // Set on the button in the template.
    Sound::CommonSoundType _soundType = Sound::CommonSoundType::None;
    std::shared_ptr<PageTransition> _transition;
    bool _closeCurrentPopup = false;

    void Start() override;

    // A hook for buttons that need the click's screen position; nothing by default.
    virtual void OnButtonClick(engine::Vector2 position);
    void PlaySound();
    void SetSoundType(Sound::CommonSoundType soundType) { _soundType = soundType; }
    void ClearSound() { _soundType = Sound::CommonSoundType::None; }
};
