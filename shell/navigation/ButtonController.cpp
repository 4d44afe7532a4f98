/*
 * Subscribes once to the button on the same object and runs each left click through the hook, the
 * sound, the optional close and the queue, in that order.
 */
#include "shell/navigation/ButtonController.h"

#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "foundation/SoundPlayer.h"
#include "shell/navigation/TransitionController.h"
#include "shell/navigation/Windows.h"

void ButtonController::Start() {
    auto* button = GetComponent<engine::ui::Button>();
    if (!button) return;
    engine::Ref<ButtonController> self(this);
    button->OnClickAsObservable()
        .Subscribe([self](const engine::ui::ClickEvent& click) {
            if (!self || click.button != engine::ui::PointerButton::Left) return;
            self->OnButtonClick(click.position);
            self->PlaySound();
            // Checked again because the calls above may remove this component. Without a
            // transition the click ends here, so _closeCurrentPopup alone closes nothing.
            if (!self || !self->_transition) return;
            if (self->_closeCurrentPopup) {
                // Closing before queueing keeps CloseTop from hitting the screen about to open.
                Windows::CloseTop();
            }
            if (auto* queue = TransitionController::Instance()) queue->Transition(self->_transition);
        })
        .AddTo(this);
}

void ButtonController::OnButtonClick(engine::Vector2 /*position*/) {}

void ButtonController::PlaySound() {
    if (_soundType == Sound::CommonSoundType::None) return;
    if (auto* player = Sound::SoundPlayer::Instance()) player->PlayCommonSound(_soundType);
}
