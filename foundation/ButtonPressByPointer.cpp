/*
 * Forwards pointer callbacks to the two event streams; the sound is asked for before subscribers
 * hear of the press, and without a player instance only the sound is skipped.
 */
#include "foundation/ButtonPressByPointer.h"

#include "foundation/SoundPlayer.h"

namespace Utils {

void ButtonPressByPointer::OnPointerDown(engine::ui::PointerEventData&) {
    if (Sound::SoundPlayer* player = Sound::SoundPlayer::Instance()) player->PlayCommonSound(_soundType);
    OnClickDownEvent.OnNext();
}

void ButtonPressByPointer::OnPointerUp(engine::ui::PointerEventData&) {
    OnClickUpEvent.OnNext();
}

void ButtonPressByPointer::OnPointerExit(engine::ui::PointerEventData&) {
    OnClickUpEvent.OnNext();
}

}  // namespace Utils
