#pragma once
// A gift lying on the landing page, claimed once by a tap: a quick tap sends the claim with the gift's id
// and flashes the gift; the landing page handles the answer.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics2D.h"
#include "engine/routines/Routine.h"
#include "net/Domain/World/World.h"
#include "world/WorldPress.h"
#include "world/page/WorldObjectState.h"

class GiftObject : public WorldPress {
public:
    // The template type name content uses for this component.
    static constexpr const char* TemplateTypeName = "GiftObject";
    // Makes the component known to object templates read from content; once at start-up.
    static void RegisterTemplateType();

    // Set in the template: only ItemWithAction gifts answer taps; the action kind is not read.
    Domain::World::WorldObjectType _worldObjectType = Domain::World::WorldObjectType::ItemWithAction;
    Domain::World::ObjectActionType _objectActionType = Domain::World::ObjectActionType::Gift;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::SpriteRenderer> _spriteRendererBlink;
    engine::Ref<WorldObjectState> _worldObjectState;

    // Keeps the id the claim sends and stands the gift at the server's pixels over 100; unlike characters
    // and furniture, y keeps its sign.
    void SetUniqueIdToGift(uint64_t giftId, engine::Vector2 positionPixel);
    void PlayFlashAnimation();

    uint64_t GiftId() const { return _giftId; }
    engine::Vector2 PositionPixel() const { return _positionPixel; }

    void OnReleasedOver() override;

private:
    uint64_t _giftId = 0;
    engine::Vector2 _positionPixel;
};
