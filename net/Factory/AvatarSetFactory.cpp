/*
 * Turns wire avatar records into shared item and skin objects and gathers them into sets. Nothing
 * is kept between calls: a conversion reads one message and allocates its results. ToAvatarSet
 * puts each entry to IsSkinEntry first, and the answer picks the skin or the item converter. The
 * slot of an item comes from the category id while the skin test reads the category type, so
 * neither can stand in for the other.
 */
#include "net/Factory/AvatarSetFactory.h"

#include <string>

#include "net/Factory/ConversionError.h"

namespace Networks::Factory {

using Domain::Avatar::AvatarItem;
using Domain::Avatar::AvatarSkin;
using Domain::Enums::ItemType;

std::shared_ptr<AvatarItem> AvatarSetFactory::ConvertToAvatarItem(const ::Avatar* avatar) {
    if (!avatar) return nullptr;
    // An unset message field reads as a default instance in protobuf, so without this check a
    // missing category would quietly become a slot.
    Require(avatar->has_category(), "Avatar.category");
    const ItemType slot = ConvertToAvatarCategory(avatar->category());
    // One wire flag feeds two constructor arguments that belong together: set, the item gets false
    // and the name SkinWhite; clear, it gets true and no skin name.
    const bool resetsHead = avatar->avatar_hat_reset_skin();
    // A weapon sits behind or in front of the wings; every other item is below unless it asks to be on top.
    const bool below =
        slot == ItemType::Weapon ? avatar->avatar_weapon_behind_wing() : !avatar->avatar_accessory_on_top();
    return std::make_shared<AvatarItem>(static_cast<int64_t>(avatar->avatar_id()), slot,
                                        avatar->avatar_path(), avatar->avatar_name(), 1,
                                        !avatar->avatar_bottom_split_animate(), avatar->avatar_description(),
                                        !resetsHead, resetsHead ? std::string("SkinWhite") : std::string(),
                                        below, avatar->avatar_animate(), avatar->avatar_rare());
}

std::shared_ptr<AvatarSkin> AvatarSetFactory::ConvertToAvatarSkin(const ::Avatar* avatar) {
    if (!avatar) return nullptr;
    return std::make_shared<AvatarSkin>(
        static_cast<int64_t>(avatar->avatar_id()), Domain::Enums::SkinType::Head, avatar->avatar_path(),
        avatar->avatar_name(), avatar->avatar_description(), 1, avatar->avatar_rare());
}

ItemType AvatarSetFactory::ConvertToAvatarCategory(const ::Category& category) {
    switch (category.category_id()) {
        case 2:
            return ItemType::Eye;
        case 3:
            return ItemType::Hair;
        case 4:
            return ItemType::Cloth;
        case 5:
            return ItemType::Pants;
        case 6:
            return ItemType::Shoe;
        case 7:
            return ItemType::Hat;
        case 8:
            return ItemType::Accessories;
        case 9:
            return ItemType::Wing;
        case 10:
            return ItemType::Weapon;
        default:
            return ItemType::None;
    }
}

::Category_CategoryType AvatarSetFactory::ConvertToCategory(ItemType itemType) {
    // Goes by category type, whereas ConvertToAvatarCategory goes by id, so a new slot needs a
    // case in both switches. ItemType::None has no case here and comes out as SKIN.
    switch (itemType) {
        case ItemType::Eye:
            return ::Category::EYE;
        case ItemType::Accessories:
            return ::Category::ACCESSORY;
        case ItemType::Cloth:
            return ::Category::TOP;
        case ItemType::Pants:
            return ::Category::BOTTOM;
        case ItemType::Shoe:
            return ::Category::SHOE;
        case ItemType::Weapon:
            return ::Category::WEAPON;
        case ItemType::Wing:
            return ::Category::WING;
        case ItemType::Hat:
            return ::Category::HAT;
        case ItemType::Hair:
            return ::Category::HAIR;
        default:
            return ::Category::SKIN;
    }
}

bool AvatarSetFactory::IsSkinEntry(const ::Avatar& avatar) {
    Require(avatar.has_category(), "Avatar.category");
    return avatar.category().category_type() == ::Category::SKIN;
}

Domain::Avatar::AvatarSet AvatarSetFactory::ToAvatarSet(const ::SetOfAvatar& set) {
    Require(set.has_set(), "SetOfAvatar.set");
    Domain::Avatar::AvatarSet result;
    result.ItemName = set.set().set_name();
    result.StoryDescription = set.set().set_description();
    for (const ::Avatar& entry : set.avatars()) {
        // The test also throws for an entry without a category, which ConvertToAvatarSkin does not
        // check by itself.
        if (IsSkinEntry(entry)) {
            result.Skins = ConvertToAvatarSkin(&entry);  // the last skin entry wins
        } else {
            result.Items.push_back(ConvertToAvatarItem(&entry));
        }
        // Skins count as well as items, and a later common entry does not take the mark back: rare
        // followed by common still leaves the set rare.
        if (entry.avatar_rare()) result.IsRare = true;
    }
    return result;
}

}  // namespace Networks::Factory
