/*
 * Builds the trash page and fills it for an avatar item, a skin or a piece of furniture. A derived
 * Bind stores its view model and calls BindEntry, which resets the amount to 1 and fills the
 * widgets made by Build, so Build has to run first. Count, price and bag id are asked of the
 * derived class through virtual methods. The stepper changes _currentAmount and refreshes the
 * question, and OnTrash sends that amount with the bag id.
 */
#include "shop/SubPageTrashingViews.h"

#include <string>

#include "foundation/StringExtension.h"
#include "net/SocketHandler.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shell/ui/KitPictures.h"
#include "shop/EntryHead.h"
#include "shop/ShopBuyPages.h"
#include "shop/ShopPrice.h"
#include "shop/ShopTexts.h"

namespace {

namespace ui = Kit::ui;

}  // namespace

void SubPageTrashingPageBase::Build() {
    const auto& T = WardrobeTexts;
    auto window = Kit::LandscapeWindow(*this, 680, 560).Title(T.trashTitle);
    auto body = window.Body();
    const auto head = EntryHead::Build(body, 120, 10);
    _itemIconBackground = head.background;
    _itemIconImage = head.icon;
    _itemNameText = head.name;
    _itemCountText =
        ui::Text(head.texts, "ItemCountText").Style(Kit::Text::Detail).Prefer(460, 30).component();
    auto amount = ui::Row(body, "Amount")
                      .Spacing(Kit::Theme::Gap)
                      .Align(engine::ui::TextAnchor::MiddleCenter)
                      .Prefer(600, 80);
    // Up to the pieces owned at each click; each step asks again with the coins it brings.
    const auto owned = [this] { return PiecesOwned(); };
    // Both lambdas end in virtual calls, so one stepper serves each derived page with its own
    // count and price.
    const auto ask = [this] { SetQuestion(); };
    auto stepper = Kit::Stepper(amount, {"ButtonMinus", "TextQuality", "ButtonPlus"}, T.minus, T.plus)
                       .Size(76, 120)
                       .Bind(this, _currentAmount, 1, owned, ask);
    _buttonMinus = stepper.Minus();
    _textQuality = stepper.Amount();
    _buttonPlus = stepper.Plus();
    _itemTotalCoinsText =
        ui::Text(body, "ItemTotalCoinsText").Wrap(true).Style(Kit::Text::Body).Prefer(600, 70).component();
    auto buttons = Kit::ButtonRow(body);
    auto trash = Kit::Primary(buttons, "ButtonTrashing")
                     .Label(T.trash)
                     .OnClick(this, &SubPageTrashingPageBase::OnTrash);
    _buttonTrashing = trash;
    _textTrash = trash.LabelText().component();
    _buttonClose = Kit::Close(window);
}

// WardrobeTexts.trashQuestion must contain "{0}": find would otherwise return npos and replace
// would throw std::out_of_range. The 3 is the length of the placeholder, and only its first
// occurrence is filled.
void SubPageTrashingPageBase::SetQuestion() {
    std::string question(WardrobeTexts.trashQuestion);
    const int64_t coins = ShopPrice::Total(CoinsPerPiece(), _currentAmount.Value());
    question.replace(question.find("{0}"), 3, Utils::StringExtension::ToMoneyTypeB(coins));
    _itemTotalCoinsText->SetText(std::move(question));
}

void SubPageTrashingPageBase::BindEntry(std::string name, bool rare, std::shared_ptr<engine::Sprite> icon,
                                        bool withBackground) {
    // Reset before SetQuestion, which reads it; otherwise a page rebound after the player had
    // picked 5 would open by asking about 5.
    _currentAmount.SetValue(1);
    SetQuestion();
    _itemNameText->SetText(rare ? RareTagged(name) : name);
    Kit::ShowPicture(_itemIconImage.Get(), std::move(icon));
    // Background 1 needs both flags: a rare item gives 1, a common item 0, and a consumable, which
    // passes withBackground as false, stays at 0.
    _iconBackground = withBackground && rare ? 1 : 0;
    EntryHead::ShowBackground(*_itemIconBackground, _iconBackground);
    const int32_t owned = PiecesOwned();
    _itemCountText->SetText(owned > 0 ? std::to_string(owned) : "");
    // With 0 pieces the count text is empty and _canTrash is false. The block below only turns the
    // button on, so after a rebind to an entry with nothing owned it is _canTrash that makes
    // OnTrash do nothing.
    _canTrash = owned != 0;
    if (_canTrash && TurnsTrashButtonOn()) {
        _textTrash->SetColor(Kit::Theme::Label);
        _buttonTrashing->SetInteractable(true);
    }
}

void SubPageTrashingPageBase::OnTrash() {
    // With nothing owned the button has no action.
    if (!_canTrash) return;
    LoadingShortTransition::StartLoading(true);
    if (auto* socket = SocketHandler::Instance())
        socket->TrashingBarItemWithQty(BagId(), _currentAmount.Value());
}

// ---- avatar item or skin

void SubPageTrashingItemView::Bind(std::shared_ptr<IAvatarDetailItemSubPageViewModel> viewModel) {
    // Set before BindEntry, whose calls to PiecesOwned and CoinsPerPiece go through _viewModel.
    _viewModel = std::move(viewModel);
    const auto box = _viewModel ? _viewModel->ItemBoxViewModel() : nullptr;
    if (!box) return;
    auto& sprites = SpriteLoader::Instance();
    // A box flagged as skin but holding no AvatarSkin falls through to the item branch. With
    // neither object BindEntry is not called, so the widgets keep what they had.
    if (box->IsSkin && box->AvatarSkin) {
        const auto& skin = *box->AvatarSkin;
        BindEntry(
            skin.SkinName(), skin.IsRare,
            SpriteLoader::DrawnPart(sprites.LoadAvatarSkin(skin.SkinType(), skin.ResourceName(), false)),
            true);
    } else if (box->AvatarItem) {
        const auto& item = *box->AvatarItem;
        BindEntry(
            item.ItemName(), item.IsRare,
            SpriteLoader::DrawnPart(sprites.LoadAvatarItem(item.ItemType(), item.ResourceName(), false)),
            true);
    }
}

int32_t SubPageTrashingItemView::PiecesOwned() const {
    const auto box = _viewModel ? _viewModel->ItemBoxViewModel() : nullptr;
    return box ? box->Count() : 0;
}

int32_t SubPageTrashingItemView::CoinsPerPiece() const {
    const auto box = _viewModel ? _viewModel->ItemBoxViewModel() : nullptr;
    return box ? box->TrashCoin : 0;
}

uint64_t SubPageTrashingItemView::BagId() const {
    const auto box = _viewModel ? _viewModel->ItemBoxViewModel() : nullptr;
    return box ? box->BagId : 0;
}

// ---- furniture

namespace {

// Follows view model, tile and bag, and returns null at the first missing link, which the getters
// below turn into 0.
std::shared_ptr<Domain::Avatar::AvatarBag> BagOf(
    const std::shared_ptr<IFurnitureDetailItemSubPageViewModel>& viewModel) {
    const auto& tile = viewModel ? viewModel->TileBaseDataOfFurniture() : nullptr;
    return tile ? tile->AvatarBag() : nullptr;
}

}  // namespace

void SubPageTrashingFurnitureView::Bind(std::shared_ptr<IFurnitureDetailItemSubPageViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    const auto bag = BagOf(_viewModel);
    const auto furniture = bag ? bag->FurnitureItem : nullptr;
    if (!furniture) return;
    // Furniture with a fish bag gets its picture from that bag; other furniture loads a thumbnail
    // by type and path.
    auto icon = furniture->FishBag() ? furniture->FishBag()->ReturnTileSprite()
                                     : SpriteLoader::Instance().LoadFurnitureItem(
                                           furniture->ItemType(), furniture->FurnitureThumbnailPath());
    BindEntry(furniture->FurnitureName(), furniture->IsRare, std::move(icon), true);
}

// The count lives on the furniture item, while coins and id come from the bag, so a bag without
// FurnitureItem reports 0 pieces but still its own price and id.
int32_t SubPageTrashingFurnitureView::PiecesOwned() const {
    const auto bag = BagOf(_viewModel);
    return bag && bag->FurnitureItem ? bag->FurnitureItem->ItemCount.Value() : 0;
}

int32_t SubPageTrashingFurnitureView::CoinsPerPiece() const {
    const auto bag = BagOf(_viewModel);
    return bag ? bag->TrashCoin() : 0;
}

uint64_t SubPageTrashingFurnitureView::BagId() const {
    const auto bag = BagOf(_viewModel);
    return bag ? bag->UniqueId : 0;
}
