#pragma once
// The piece converters of a look that every other converter reuses: wire Avatar to item or skin, category
// to slot and back, and sets. A wire entry whose category type is SKIN is a skin, every other an item.

#include <memory>

#include "net/Domain/Avatar/Avatar.h"
#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Avatar/AvatarSkin.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class AvatarSetFactory {
public:
    // None for none; an avatar without its category fails the conversion.
    static std::shared_ptr<Domain::Avatar::AvatarItem> ConvertToAvatarItem(const ::Avatar* avatar);
    // None for none. The skin is a whole skin: its type is Head.
    static std::shared_ptr<Domain::Avatar::AvatarSkin> ConvertToAvatarSkin(const ::Avatar* avatar);
    // The slot by category id (not type): 2 to 10 are the wearable slots, anything else None.
    static Domain::Enums::ItemType ConvertToAvatarCategory(const ::Category& category);
    // The category type to take a slot's item off; SKIN for every slot without a category of its own.
    static ::Category_CategoryType ConvertToCategory(Domain::Enums::ItemType itemType);
    // Name, description, items in wire order, the last skin entry, rare when any entry is. A set without its
    // heading fails the conversion.
    static Domain::Avatar::AvatarSet ToAvatarSet(const ::SetOfAvatar& set);

    // Whether a wire entry is a skin; an entry without its category fails the conversion.
    static bool IsSkinEntry(const ::Avatar& avatar);
};

}  // namespace Networks::Factory
