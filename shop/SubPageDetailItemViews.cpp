/*
 * Lays out and fills two detail pages for one bag entry, one for avatar items and skins, one for
 * furniture. Each Build goes through BuildCommon, which makes the shared widgets and calls back
 * for the page's own button; Bind writes into those widgets, so it needs a built page. The avatar
 * page takes a snapshot of its entry at Bind, while the furniture page stays subscribed to its
 * count. Button presses work from the stored view model, and equipping or placing also closes the
 * page.
 */
#include "shop/SubPageDetailItemViews.h"

#include <string>

#include "foundation/StringExtension.h"
#include "net/Domain/Enums/EnumNames.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shell/ui/KitPictures.h"
#include "shop/EntryHead.h"
#include "shop/ShopBuyPages.h"
#include "shop/ShopTexts.h"
#include "shop/WardrobeSubPageTransitions.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;

using Domain::Enums::ItemType;

// The two faces of the sprite pairs (0, 1) of the pages' templates.
constexpr engine::Color TrashBackgrounds[] = {Kit::Theme::Secondary, Kit::Theme::Warning};
// Index 0 is the face of an entry not worn, index 1 that of a worn one. Background and outline are
// both picked by _isEquipped, so the two arrays must keep the same order.
constexpr engine::Color EquipBackgrounds[] = {Kit::Theme::Primary, Kit::Theme::Secondary};
constexpr engine::Color EquipOutlines[] = {{0.08f, 0.25f, 0.14f, 1}, {0.15f, 0.16f, 0.2f, 1}};

}  // namespace

// ---- what both pages share

void SubPageDetailItemPageBase::BuildCommon(const std::function<void(ui::RowNode buttons)>& addButtons) {
    auto window = Kit::LandscapeWindow(*this, 680, 520).Title("");
    auto body = window.Body();
    const auto head = EntryHead::Build(body, 140, 12);
    _itemIconBackground = head.background;
    _itemIconImage = head.icon;
    _itemNameText = head.name;
    _itemTypeText =
        ui::Text(head.texts, "ItemTypeText").Style(Kit::Text::Caption).Prefer(440, 30).component();
    _itemCountText =
        ui::Text(head.texts, "ItemCountText").Style(Kit::Text::Detail).Prefer(440, 30).component();
    _itemDescriptionText = ui::Text(body, "ItemDescriptionText")
                               .Rich()
                               .Wrap(true)
                               .Style(Kit::Text::Detail)
                               .Prefer(600, 110)
                               .component();
    auto buttons = Kit::ButtonRow(body);
    _deleteItemButton = Kit::Secondary(buttons, "DeleteItemButton")
                            .Label(WardrobeTexts.trash)
                            .OnClick(this, &SubPageDetailItemPageBase::OnTrash)
                            .component();
    // Runs after _deleteItemButton is set, because the avatar page's callback reads that button,
    // and before the close button is made.
    addButtons(buttons);
    _closeSubPageButton = Kit::Close(window);
}

// Keeps the chosen background index in _iconBackground as well as showing it, so
// IconBackgroundIndex agrees with the picture. A rare entry is tagged in its description; its name
// stays as it is.
void SubPageDetailItemPageBase::ShowName(const std::string& name, const std::string& description, bool rare) {
    _iconBackground = rare ? 1 : 0;
    EntryHead::ShowBackground(*_itemIconBackground, _iconBackground);
    _itemNameText->SetText(name);
    _itemDescriptionText->SetText(rare ? RareTagged(description) : description);
}

// ---- avatar page

void SubPageAvatarDetailItemView::Build() {
    BuildCommon([this](ui::RowNode buttons) {
        _imageTrashButtonBackground = _deleteItemButton->gameObject()->GetComponent<engine::ui::Image>();
        auto equip = Kit::Primary(buttons, "EquipItemButton")
                         .Label(WardrobeTexts.equip)
                         .OnClick(this, &SubPageAvatarDetailItemView::OnEquip);
        _equipItemButton = equip;
        _textForEquipButton = equip.LabelText().component();
        _imageEquipButtonBackground = equip.gameObject()->GetComponent<engine::ui::Image>();
    });
}

// Without a view model or its item box the widgets stay as they were built, and OnEquip turns back
// on the same test.
void SubPageAvatarDetailItemView::Bind(std::shared_ptr<IAvatarDetailItemSubPageViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    if (!_viewModel || !_viewModel->ItemBoxViewModel()) return;
    InitUiWhenOpenView(_viewModel->IsPartForCollection());
    InitButtonEvents();
}

// Reads the entry once: later changes of the count or of the worn look do not reach the page until
// this runs again.
void SubPageAvatarDetailItemView::InitUiWhenOpenView(bool isPartForCollection) {
    const auto& T = WardrobeTexts;
    const auto& box = *_viewModel->ItemBoxViewModel();
    const auto& look = _viewModel->AvatarViewModel();
    auto& sprites = SpriteLoader::Instance();
    std::string name, type, description;
    int32_t count = 0;
    bool rare = false;
    // Both the flag and the skin are needed; a flagged box without a skin falls through to the
    // item branch. With neither, the texts stay empty and the count 0, which hides the trash
    // button.
    if (box.IsSkin && box.AvatarSkin) {
        const auto& skin = *box.AvatarSkin;
        // Without a look nothing counts as worn, so the button offers to equip.
        _isEquipped = look && look->IsEquipped(&skin);
        name = skin.SkinName();
        type = T.skin;
        Kit::ShowPicture(_itemIconImage.Get(), SpriteLoader::DrawnPart(sprites.LoadAvatarSkin(
                                                   skin.SkinType(), skin.ResourceName(), false)));
        count = skin.ItemCount.Value();
        rare = skin.IsRare;
        description = skin.StoryDescription();
    } else if (box.AvatarItem) {
        const auto& item = *box.AvatarItem;
        _isEquipped = look && look->IsEquipped(item);
        name = item.ItemName();
        type = Domain::Enums::EnumName(item.ItemType());
        Kit::ShowPicture(_itemIconImage.Get(), SpriteLoader::DrawnPart(sprites.LoadAvatarItem(
                                                   item.ItemType(), item.ResourceName(), false)));
        count = item.ItemCount.Value();
        rare = item.IsRare;
        description = item.StoryDescription();
    }
    // Zeroing the count here blanks the count text and hides the trash button below in one step,
    // whatever number the bag holds.
    if (isPartForCollection) count = 0;

    _textForEquipButton->SetText(_isEquipped ? T.unequip : T.equip);
    _textForEquipButton->SetOutline(true, EquipOutlines[_isEquipped ? 1 : 0]);
    _equipBackground = _isEquipped ? 1 : 0;
    _imageEquipButtonBackground->SetColor(EquipBackgrounds[_equipBackground]);
    ShowName(name, description, rare);
    _itemTypeText->SetText(type);
    _itemCountText->SetText(count > 0 ? std::to_string(count) : "");

    // Shown and allowed are separate: count 3 with TrashAllow false shows a trash button that
    // cannot be pressed, and count 0 shows none. The background is only set for a visible button.
    _deleteItemButton->gameObject()->SetActive(count != 0);
    if (count != 0) {
        _deleteItemButton->SetInteractable(box.TrashAllow);
        _trashBackground = box.TrashAllow ? 1 : 0;
        _imageTrashButtonBackground->SetColor(TrashBackgrounds[_trashBackground]);
    }
}

// The buttons were bound when the page was built; they read the view model when pressed.
void SubPageAvatarDetailItemView::InitButtonEvents() {}

void SubPageAvatarDetailItemView::OnTrash() {
    if (!_viewModel) return;
    Windows::Open<SubPageTrashingItemTransition>(_viewModel);
}

// Acts on _isEquipped as found at Bind, so the press does what the button's label says. Without a
// world nothing is sent, yet the page still closes.
void SubPageAvatarDetailItemView::OnEquip() {
    if (!_viewModel || !_viewModel->ItemBoxViewModel()) return;
    const auto& box = *_viewModel->ItemBoxViewModel();
    if (auto* world = GameController::Instance()) {
        if (_isEquipped) {
            // Taking off goes by item type, with None standing for the skin; putting on goes by
            // the bag id, which covers items and skins alike.
            world->UnEquipItemOrSkin(box.IsSkin || !box.AvatarItem ? ItemType::None
                                                                   : box.AvatarItem->ItemType());
        } else {
            world->EquipItemOrSkinByBagId(box.BagId);
        }
    }
    // The wardrobe below follows the answer.
    Windows::CloseTop();
}

// ---- furniture page

void SubPageFurnitureDetailItemView::Build() {
    BuildCommon([this](ui::RowNode buttons) {
        auto place = Kit::Primary(buttons, "PlaceItemButton")
                         .Label(WardrobeTexts.place)
                         .OnClick(this, &SubPageFurnitureDetailItemView::OnPlace);
        _placeItemButton = place;
        _itemPlaceText = place.LabelText().component();
    });
}

// Follows the chain from view model to tile, bag and furniture, and stops at the first null before
// any widget is touched.
void SubPageFurnitureDetailItemView::Bind(std::shared_ptr<IFurnitureDetailItemSubPageViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    const auto& tile = _viewModel ? _viewModel->TileBaseDataOfFurniture() : nullptr;
    const auto bag = tile ? tile->AvatarBag() : nullptr;
    const auto furniture = bag ? bag->FurnitureItem : nullptr;
    if (!furniture) return;
    engine::Ref<SubPageFurnitureDetailItemView> self(this);
    // The subscription is kept in _count, which OnDestroy disposes; the callback still tests self
    // before it touches a widget.
    _count.Set(furniture->ItemCount.Subscribe([self](const int32_t& count) {
        if (!self) return;
        self->_itemCountText->SetText(count > 0 ? std::to_string(count) : "");
        // A count that rises again does not bring the trash button back.
        if (count == 0) self->_deleteItemButton->gameObject()->SetActive(false);
        // At count 0 Place stays visible but cannot be pressed and its label turns to the disabled
        // colour; a later count above 0 enables it again.
        self->_placeItemButton->SetInteractable(count != 0);
        self->_itemPlaceText->SetColor(count != 0 ? _colorWhite : _colorDisable);
    }));
    auto& sprites = SpriteLoader::Instance();
    // An entry with a fish bag takes its picture from there and a fixed type text; other furniture
    // uses its thumbnail and the name of its item type.
    if (const auto& fish = furniture->FishBag()) {
        Kit::ShowPicture(_itemIconImage.Get(), fish->ReturnTileSprite());
        _itemTypeText->SetText(WardrobeTexts.underwater);
    } else {
        Kit::ShowPicture(
            _itemIconImage.Get(),
            sprites.LoadFurnitureItem(furniture->ItemType(), furniture->FurnitureThumbnailPath()));
        _itemTypeText->SetText(
            Utils::StringExtension::ToTitleCase(Domain::Enums::EnumName(furniture->ItemType())));
    }
    // This only makes the button pressable; it does not show one that the count callback has
    // hidden.
    _deleteItemButton->SetInteractable(true);
    ShowName(furniture->FurnitureName(), furniture->FurnitureDescription(), furniture->IsRare);
}

void SubPageFurnitureDetailItemView::OnTrash() {
    if (!_viewModel) return;
    Windows::Open<SubPageTrashingFurnitureTransition>(_viewModel);
}

void SubPageFurnitureDetailItemView::OnPlace() {
    if (!_viewModel) return;
    _viewModel->ClickPlaceButton();
    Windows::CloseTop();
}
