/*
 * Places a gift in the world and turns a tap on it into a claim. SetUniqueIdToGift has to run
 * before the tap, because the release handler sends the stored id, which starts at 0.
 */
#include "world/GiftObject.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/QmDebugger.h"
#include "foundation/RuntimeUtils.h"
#include "net/SocketHandler.h"
#include "world/GameController.h"
#include "world/SpriteFlash.h"
#include "world/WorldObject.h"

void GiftObject::RegisterTemplateType() {
    WorldObjectState::RegisterTemplateType();
    engine::ComponentFactory::Register<GiftObject>(TemplateTypeName)
        .Field("_worldObjectType", &GiftObject::_worldObjectType)
        .Field("_objectActionType", &GiftObject::_objectActionType)
        .Required("_spriteRenderer", &GiftObject::_spriteRenderer)
        .Field("_spriteRendererBlink", &GiftObject::_spriteRendererBlink)
        .Field("_worldObjectState", &GiftObject::_worldObjectState);
}

void GiftObject::SetUniqueIdToGift(uint64_t giftId, engine::Vector2 positionPixel) {
    _giftId = giftId;
    _positionPixel = positionPixel;
    // Pixels become units at 100 to one: (250, -80) stands at (2.5, -0.8).
    transform()->SetLocalPosition({positionPixel.x / 100.0f, positionPixel.y / 100.0f, 0});
    // Comes after the move, so an order taken from the position uses the new one.
    if (_worldObjectState) _worldObjectState->CallUpdateOrder();
}

void GiftObject::OnReleasedOver() {
    // A release counts only if the press began on this gift, outside edit mode and with no
    // interface element under the pointer.
    if (!_isClickedDown || GameController::Instance()->IsEditMode() ||
        _worldObjectType != Domain::World::WorldObjectType::ItemWithAction ||
        Utilities::RuntimeUtils::IsPointerOverUiObject()) {
        return;
    }
    QmDebugger::Log("Gift Object Clicked IsClickToSprite true");
    SocketHandler::Instance()->SendClaimGiftById(_giftId);
    PlayFlashAnimation();
}

void GiftObject::PlayFlashAnimation() {
    PlaySpriteFlash(_spriteRendererBlink.Get(), _spriteRenderer.Get(), true);
}
