#include "world/GiftObject.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/core/Transform.h"

void GiftObject::RegisterTemplateType() {
    engine::ComponentFactory::Register<GiftObject>(TemplateTypeName)
        .Field("_spriteRenderer", &GiftObject::_spriteRenderer);
}

void GiftObject::SetUniqueIdToGift(uint64_t giftId, engine::Vector2 positionPixel) {
    _giftId = giftId;
    _positionPixel = positionPixel;
    transform()->SetLocalPosition({positionPixel.x / 100.0f, positionPixel.y / 100.0f, 0});
}
