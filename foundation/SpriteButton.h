#pragma once
// Turns a world sprite into a tappable button: a press of the pointer on its box collider publishes the
// object's world position. Doors also play their open or teleport-back effect through it, which shows the
// sprite for half a second and holds the world controller's IsMovingFloors for one second.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace Utils {

class SpriteButton : public engine::Component, public engine::PressListener2D {
public:
    // The ones on the same object when not set.
    engine::Ref<engine::BoxCollider2D> _boxCollider2D;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;

    engine::rx::Observable<engine::Vector3> OnSpriteClickObservable() const { return _onSpriteClickSubject; }
    engine::BoxCollider2D* SpriteButtonCollider() const { return _boxCollider2D.Get(); }

    // Moves the object to (x, y, z) and gives the collider that size and offset.
    void SetCollider2D(float positionX, float positionY, float positionZ, float sizeX, float sizeY,
                       float offsetX, float offsetY);

    void ShowEffectOpen();
    void ShowEffectTeleportBack();

    void OnPressed() override;

protected:
    void Awake() override;

private:
    void PlayDoorEffect();

    engine::rx::Subject<engine::Vector3> _onSpriteClickSubject;
};

}  // namespace Utils
