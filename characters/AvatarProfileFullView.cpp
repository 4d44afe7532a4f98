/*
 * Builds the layered picture of an avatar and fills it from a look. The template makes one picture
 * per entry of the layer table and records it in the item list or the skin list; Bind then empties
 * the item slots, passes the worn items through LoadAvatarItem to LoadSinglePartItem, and sets the
 * skin sprites last. Both steps share those two lists, and pictures are found in them by slot or
 * piece, so the order of the worn items has no bearing on what covers what.
 */
#include "characters/AvatarProfileFullView.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Build.h"
#include "shell/SpriteLoader.h"
#include "world/GameController.h"

// Specialised ahead of RegisterTemplateType because C++ wants an explicit specialisation declared
// before the first use that would instantiate it.
template <>
struct engine::FieldCodec<Parts::Profile::AvatarUIPart>
    : engine::DataStructCodec<Parts::Profile::AvatarUIPart> {};
template <>
struct engine::FieldCodec<Parts::Profile::SkinUIPart> : engine::DataStructCodec<Parts::Profile::SkinUIPart> {
};

namespace {

using Domain::Enums::ItemType;
using Domain::Enums::SkinType;

// The pieces Bind loads a sprite for. Their order here does not affect stacking, but a piece
// missing from this list would keep an empty layer.
constexpr SkinType SkinPieces[] = {SkinType::Head,      SkinType::Body,     SkinType::FootLeft,
                                   SkinType::FootRight, SkinType::HandLeft, SkinType::HandRight,
                                   SkinType::LegLeft,   SkinType::LegRight};

namespace ui = engine::ui::build;

// One layer of the picture: an item slot or a skin piece.
struct Layer {
    // Tells which of the next two fields counts: piece when true, slot when false. The other holds
    // a filler value and must not be read.
    bool isSkin;
    ItemType slot;
    SkinType piece;
};
constexpr Layer Item(ItemType slot) {
    return {false, slot, SkinType::Head};
}
constexpr Layer Skin(SkinType piece) {
    return {true, ItemType::None, piece};
}

// Bottom first, as the characters draw: behind the body, the legs and feet, the body and hands, the
// head and what sits on it. Trousers and shoes drawn as one part have a layer of their own beside the
// split pieces.
constexpr Layer Layers[] = {
    Item(ItemType::Wing),      Item(ItemType::Weapon),         Skin(SkinType::LegLeft),
    Skin(SkinType::LegRight),  Skin(SkinType::FootLeft),       Skin(SkinType::FootRight),
    Item(ItemType::PantsLeft), Item(ItemType::PantsRight),     Item(ItemType::Pants),
    Item(ItemType::ShoeLeft),  Item(ItemType::ShoeRight),      Item(ItemType::Shoe),
    Skin(SkinType::Body),      Skin(SkinType::HandLeft),       Skin(SkinType::HandRight),
    Item(ItemType::Cloth),     Skin(SkinType::Head),           Item(ItemType::Eye),
    Item(ItemType::Mouth),     Item(ItemType::Accessories),    Item(ItemType::Hair),
    Item(ItemType::Hat),       Item(ItemType::AccessoriesTop), Item(ItemType::WeaponTop),
};

// The avatar's sprites are 80 pixels square; drawn this much larger they fill the profile's picture.
constexpr float kSpriteSize = 80;
// Set as the scale of the parent, so the layers keep their 80-unit layout and grow together: 80 *
// 2.6 = 208 units a side.
constexpr float kPictureScale = 2.6f;

}  // namespace

engine::Template AvatarProfileFullView::ProfileTemplate() {
    return engine::Template("AvatarProfileFullView", [](engine::GameObject& root) {
        auto* view = root.AddComponent<AvatarProfileFullView>();
        ui::Wrap(root).Anchor(ui::Fill);
        auto figure = ui::Panel(ui::Wrap(root), "Figure").Anchor(ui::Centre).Size(kSpriteSize, kSpriteSize);
        figure.rectTransform()->SetLocalScale({kPictureScale, kPictureScale, 1});
        for (const Layer& layer : Layers) {
            auto picture = ui::Picture(figure, layer.isSkin ? "Skin" : "Slot")
                               .Anchor(ui::Centre)
                               .Size(kSpriteSize, kSpriteSize)
                               .Decor();
            engine::GameObject* object = picture.gameObject();
            if (layer.isSkin) {
                // The list keeps a pointer to the picture itself, so Bind can set its sprite
                // without searching the object tree.
                view->_skinPartList.push_back({layer.piece, picture.component()});
            } else {
                // Item slots are driven through this extra component on the same object, since
                // their sprites are set together with a pivot; skin pieces take a plain sprite.
                auto* pivot = object->AddComponent<ImageResetPivotPosition>();
                view->_avatarPartList.push_back({layer.slot, pivot});
                // Empty until an item fills it.
                object->SetActive(false);
            }
        }
    });
}

void AvatarProfileFullView::RegisterTemplateType() {
    engine::DataTypes::Register<Parts::Profile::AvatarUIPart>("AvatarUIPart")
        .Field("CharacterPart", &Parts::Profile::AvatarUIPart::CharacterPart)
        .Field("ImageRenderOfPart", &Parts::Profile::AvatarUIPart::ImageRenderOfPart);
    engine::DataTypes::Register<Parts::Profile::SkinUIPart>("SkinUIPart")
        .Field("SkinTypePart", &Parts::Profile::SkinUIPart::SkinTypePart)
        .Field("ImageRenderOfPart", &Parts::Profile::SkinUIPart::ImageRenderOfPart);
    // The view has no list of this type; only its description is registered here.
    engine::DataTypes::Register<Parts::Profile::AvatarShopUIPart>("AvatarShopUIPart")
        .Field("CharacterPart", &Parts::Profile::AvatarShopUIPart::CharacterPart)
        .Field("ImageRenderOfPart", &Parts::Profile::AvatarShopUIPart::ImageRenderOfPart);
    engine::ComponentFactory::Register<AvatarProfileFullView>(std::string(TemplateTypeName))
        .Required("_avatarPartList", &AvatarProfileFullView::_avatarPartList)
        .Required("_skinPartList", &AvatarProfileFullView::_skinPartList);
}

// Can be called again with another look. A null model empties the item slots and leaves the skin
// pieces as they are.
void AvatarProfileFullView::Bind(std::shared_ptr<IAvatarViewModel> avatarViewModel) {
    _avatarViewModel = std::move(avatarViewModel);
    // Loading writes only the slots of worn items, so without this a hat from the previous look
    // would stay on a look that has none.
    for (auto& part : _avatarPartList) {
        if (part.ImageRenderOfPart) part.ImageRenderOfPart->SetImageResourceWithPivot(nullptr);
    }
    if (!_avatarViewModel) return;
    for (const auto& item : _avatarViewModel->AvatarItemList()) LoadAvatarItem(item);

    auto* world = GameController::Instance();
    const auto& skin = _avatarViewModel->AvatarSkin();
    // The look's own skin comes first, then the world's default, then an empty name when there is
    // no world.
    const std::string resource =
        skin ? skin->ResourceName() : (world ? world->DefaultResourceSkin : std::string());
    for (const SkinType piece : SkinPieces) {
        auto sprite = SpriteLoader::Instance().LoadAvatarSkin(piece, resource, false);
        for (auto& part : _skinPartList) {
            // An entry without an image is passed over and the search goes on; the first usable
            // one takes the sprite.
            if (part.SkinTypePart != piece || !part.ImageRenderOfPart) continue;
            part.ImageRenderOfPart->SetSprite(sprite);
            break;
        }
    }
}

// Needs _avatarViewModel set, as it consults the whole worn list and not just this item.
void AvatarProfileFullView::LoadAvatarItem(const IAvatarViewModel::ItemPtr& item) {
    if (!item) return;
    const ItemType type = item->ItemType();
    // A split item puts one resource name into a left and a right slot. Any other type that is not
    // single-part draws nothing itself, yet still goes through the hair and eye steps below.
    if (item->IsSinglePart()) {
        LoadSinglePartItem(type, item->ResourceName(), item->IsBelowOfOtherPart);
    } else if (type == ItemType::Shoe) {
        LoadSinglePartItem(ItemType::ShoeLeft, item->ResourceName(), item->IsBelowOfOtherPart);
        LoadSinglePartItem(ItemType::ShoeRight, item->ResourceName(), item->IsBelowOfOtherPart);
    } else if (type == ItemType::Pants) {
        LoadSinglePartItem(ItemType::PantsLeft, item->ResourceName(), item->IsBelowOfOtherPart);
        LoadSinglePartItem(ItemType::PantsRight, item->ResourceName(), item->IsBelowOfOtherPart);
    }
    const auto& items = _avatarViewModel->AvatarItemList();
    auto worn = [&](ItemType wanted) -> IAvatarViewModel::ItemPtr {
        for (const auto& i : items) {
            if (i && i->ItemType() == wanted) return i;
        }
        return nullptr;
    };
    // A hat that hides the hair may come after the hair: clear it again now. Not for the hair itself,
    // which the server may flag as hiding hair: it would draw itself again without end.
    if (!item->AllowHair() && type != ItemType::Hair) {
        if (auto hair = worn(ItemType::Hair)) LoadAvatarItem(hair);
    }
    // Asks the worn list, not the slot, so an eye item later in the list also holds the default
    // back. With no eyes worn, each item sets the same default again.
    if (!worn(ItemType::Eye)) {
        auto* world = GameController::Instance();
        LoadSinglePartItem(ItemType::Eye, world ? world->DefaultResourceEye : std::string(), false);
    }
}

void AvatarProfileFullView::LoadSinglePartItem(ItemType type, const std::string& resourceName, bool below) {
    // Loaded under the item's own type, before the slot is chosen: a weapon in the top slot is
    // still looked up as Weapon.
    auto sprite = SpriteLoader::Instance().LoadAvatarItem(type, resourceName, false);
    ItemType slot = type;
    // A weapon with below false goes to WeaponTop, the last layer, over the hat; with below true
    // it stays in Weapon, just above the wings. Types other than these two ignore the flag.
    if (type == ItemType::Weapon && !below) slot = ItemType::WeaponTop;
    if (type == ItemType::Accessories && !below) slot = ItemType::AccessoriesTop;
    for (auto& part : _avatarPartList) {
        if (part.CharacterPart != slot) continue;
        if (slot == ItemType::Hair) {
            // The full list is checked, so hair listed before a hat that hides it is blank already
            // on its own turn. The hair's own flag counts too.
            for (const auto& worn : _avatarViewModel->AvatarItemList()) {
                if (worn && !worn->AllowHair()) sprite = nullptr;
            }
        }
        // Only the first entry for the slot is served, which is why the sprite can be moved away
        // inside the loop.
        if (part.ImageRenderOfPart) part.ImageRenderOfPart->SetImageResourceWithPivot(std::move(sprite));
        return;
    }
}
