#pragma once
// A gift lying on the landing page, claimed once by a tap. For now it keeps its id and the pixel position
// it was placed at; the tap, the claim request and the flash come with the gifts.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"

class GiftObject : public engine::Component {
public:
    // The template type name content uses for this component.
    static constexpr const char* TemplateTypeName = "GiftObject";
    // Makes the component known to object templates read from content; once at start-up.
    static void RegisterTemplateType();

    // Set in the template: the gift's sprite.
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;

    // Keeps the id the claim sends and stands the gift at the server's pixels over 100; unlike characters
    // and furniture, y keeps its sign.
    void SetUniqueIdToGift(uint64_t giftId, engine::Vector2 positionPixel);

    uint64_t GiftId() const { return _giftId; }
    engine::Vector2 PositionPixel() const { return _positionPixel; }

private:
    uint64_t _giftId = 0;
    engine::Vector2 _positionPixel;
};
