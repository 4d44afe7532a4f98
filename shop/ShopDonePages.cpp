/*
 * Builds the widgets of the purchase-done pages and fills them from the offer. BuildCommon makes
 * one of two bodies, a picture frame or an empty column, and each Bind then writes into the
 * widgets it made, so a page must be built before it is bound. The part and furniture pages show a
 * single sprite and tint its frame by rarity, while the set page hands over to RestartRows for its
 * boxes.
 */
#include "shop/ShopDonePages.h"

#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shop/ShopBuyPages.h"
#include "shop/ShopCells.h"
#include "shop/ShopTexts.h"

namespace {
namespace ui = Kit::ui;
}  // namespace

void ShopDonePageBase::BuildCommon(bool withPicture) {
    const auto& T = ShopTexts.buy;
    auto window = Kit::LandscapeWindow(*this, 700, withPicture ? 560 : 640).Title(T.purchased);
    auto body = window.Body();
    _itemNameText = ui::Text(body, "ItemNameText").Rich().Style(Kit::Text::Title).Prefer(620, 44);
    if (withPicture) {
        auto frame = ui::Picture(body, "ItemIconBackground").Colour(Kit::Theme::Field).Prefer(180, 180);
        _itemIconBackground = frame.component();
        _imageItem = ui::Picture(frame, "ImageItem").Anchor(ui::Fill).Inset(12).Preserve().component();
    } else {
        // Left empty here: ShopSetPage fills this column and, on opening, takes zero children as
        // the sign that the rows are still to be made.
        _gridGroup = ui::Column(body, "GridGroup")
                         .Spacing(12)
                         .Align(engine::ui::TextAnchor::UpperCenter)
                         .Prefer(620, 330)
                         .gameObject();
    }
    auto buttons = Kit::ButtonRow(body);
    _okButton = Kit::Primary(buttons, "OkButton").Label(T.ok).OnClick(this, [] { Windows::CloseTop(); });
    _closeButton = Kit::Close(window);
}

// The index is stored even when there is no frame to tint, as in the layout without a picture.
void ShopDonePageBase::SetPictureBackground(bool rare) {
    _pictureBackground = rare ? 1 : 0;
    if (_itemIconBackground) _itemIconBackground->SetColor(rare ? Kit::Theme::Female : Kit::Theme::Field);
}

void SubPageSetItemDetailViewDone::Bind(std::shared_ptr<ShopItemViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    if (!_viewModel) return;
    _itemNameText->SetText(_viewModel->IsRare ? RareTagged(_viewModel->ItemName) : _viewModel->ItemName);
    // Must come after the model is stored, because the rows are read through Set(), which returns
    // it.
    RestartRows();
}

void SubPagePartItemWithoutColorViewDone::Bind(std::shared_ptr<ShopItemViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    _itemNameText->SetText("");
    if (!_viewModel) return;
    auto& sprites = SpriteLoader::Instance();
    // A skin wins over items, and of several items only the first is shown. Name and rarity come
    // from the skin or item itself, not from the offer. With neither, the name stays blank and the
    // picture and its tint are left as they were.
    if (const auto& skin = _viewModel->AvatarSkin) {
        _itemNameText->SetText(skin->IsRare ? RareTagged(skin->SkinName()) : skin->SkinName());
        _imageItem->SetSprite(
            SpriteLoader::DrawnPart(sprites.LoadAvatarSkin(skin->SkinType(), skin->ResourceName(), false)));
        SetPictureBackground(skin->IsRare);
    } else if (!_viewModel->AvatarItem.empty() && _viewModel->AvatarItem.front()) {
        const auto& item = *_viewModel->AvatarItem.front();
        _itemNameText->SetText(item.IsRare ? RareTagged(item.ItemName()) : item.ItemName());
        _imageItem->SetSprite(
            SpriteLoader::DrawnPart(sprites.LoadAvatarItem(item.ItemType(), item.ResourceName(), false)));
        SetPictureBackground(item.IsRare);
    }
}

void SubPageFurnitureShopItemWithoutColorDoneView::Bind(
    std::shared_ptr<ShopFurnitureItemViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    _itemNameText->SetText("");
    if (!_viewModel || !_viewModel->Furniture) return;
    const auto& furniture = *_viewModel->Furniture;
    _itemNameText->SetText(furniture.IsRare ? RareTagged(furniture.FurnitureName())
                                            : furniture.FurnitureName());
    _imageItem->SetSprite(
        SpriteLoader::Instance().LoadFurnitureItem(furniture.ItemType(), furniture.FurnitureThumbnailPath()));
    SetPictureBackground(furniture.IsRare);
}
