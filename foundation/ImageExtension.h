#pragma once
// Which avatar item types are cut as left and right pieces from one sprite sheet.

#include "net/Domain/Enums/DomainEnums.h"

class ImageExtension {
public:
    // True for PantsLeft, PantsRight, ShoeLeft and ShoeRight.
    static constexpr bool IsMultiSpriteResource(Domain::Enums::ItemType itemType) {
        using enum Domain::Enums::ItemType;
        return itemType == PantsLeft || itemType == PantsRight || itemType == ShoeLeft ||
               itemType == ShoeRight;
    }
};
