#pragma once
// The images a window fills with one avatar piece each: the profile's full-body picture (kept at the
// sprite's own pivot), the shop and wardrobe previews, and the skin pieces.

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/ImageResetPivotPosition.h"
#include "net/Domain/Enums/DomainEnums.h"

namespace Parts::Profile {

struct AvatarUIPart {
    Domain::Enums::ItemType CharacterPart = Domain::Enums::ItemType::None;
    engine::Ref<ImageResetPivotPosition> ImageRenderOfPart;
};

struct AvatarShopUIPart {
    Domain::Enums::ItemType CharacterPart = Domain::Enums::ItemType::None;
    engine::Ref<engine::ui::Image> ImageRenderOfPart;
};

struct SkinUIPart {
    Domain::Enums::SkinType SkinTypePart = Domain::Enums::SkinType::Head;
    engine::Ref<engine::ui::Image> ImageRenderOfPart;
};

}  // namespace Parts::Profile
