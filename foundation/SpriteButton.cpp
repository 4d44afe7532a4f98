/*
 * Awake fills the two references only where they are still empty, so ones set beforehand win, and
 * the collider and effect methods then work on them. Both door methods share one routine, and a
 * press goes straight to the subject without touching the effect.
 */
#include "foundation/SpriteButton.h"

#include "engine/routines/Routine.h"
#include "world/GameController.h"

namespace Utils {

namespace {

void SetMovingFloors(bool moving) {
    if (GameController* controller = GameController::Instance()) controller->IsMovingFloors = moving;
}

// The sprite may be destroyed during a wait, so the reference is tested again before each use, and
// the flag is released even when the sprite is gone.
engine::Routine DoorEffect(engine::Ref<engine::SpriteRenderer> sprite) {
    SetMovingFloors(true);
    if (sprite) sprite->SetEnabled(true);
    co_await engine::Seconds(0.5);
    if (sprite) sprite->SetEnabled(false);
    co_await engine::Seconds(0.5);
    SetMovingFloors(false);
}

}  // namespace

void SpriteButton::Awake() {
    if (!_boxCollider2D) _boxCollider2D = GetComponent<engine::BoxCollider2D>();
    if (!_spriteRenderer) _spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void SpriteButton::SetCollider2D(float positionX, float positionY, float positionZ, float sizeX, float sizeY,
                                 float offsetX, float offsetY) {
    transform()->SetPosition({positionX, positionY, positionZ});
    if (!_boxCollider2D) return;
    _boxCollider2D->size = {sizeX, sizeY};
    _boxCollider2D->offset = {offsetX, offsetY};
}

void SpriteButton::ShowEffectOpen() {
    PlayDoorEffect();
}
void SpriteButton::ShowEffectTeleportBack() {
    PlayDoorEffect();
}

void SpriteButton::PlayDoorEffect() {
    StartRoutine(DoorEffect(_spriteRenderer));
}

void SpriteButton::OnPressed() {
    _onSpriteClickSubject.OnNext(transform()->position());
}

}  // namespace Utils
