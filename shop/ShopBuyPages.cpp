/*
 * Builds and runs the confirming pages for buying a set, a single part or a piece of furniture.
 * The shared base lays out the window, keeps the quantity and the price in step, sends the
 * purchase and waits for its answer, while each page fills in its own texts and opens its own done
 * page. BuildCommon must come before Bind, since binding writes to the views it creates. The
 * _isBuying flag ties a purchase to its answer: OnBuy sets it and ListenerBuyShopItemsResult
 * clears it.
 */
#include "shop/ShopBuyPages.h"

#include <string>

#include "foundation/StringExtension.h"
#include "net/Domain/Enums/EnumNames.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shop/NewMark.h"
#include "shop/ShopBuyAnswer.h"
#include "shop/ShopCells.h"
#include "shop/ShopPrice.h"
#include "shop/ShopSubPageTransitions.h"
#include "shop/ShopTexts.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;

constexpr float PictureSide = 120;
constexpr float PageHeight = 600;
constexpr float PartGap = 12;

// A price template: the amount after a coin or cash mark, shown by the CurrencyView on its root.
engine::Template PriceTemplate(bool cash) {
    return engine::Template(cash ? "CashPrice" : "CoinPrice", [cash](engine::GameObject& root) {
        auto box = ui::Wrap(root).Anchor(ui::Fill);
        auto row =
            ui::Row(box, "Price").Anchor(ui::Fill).Spacing(8).Align(engine::ui::TextAnchor::MiddleCenter);
        ui::Picture(row, "Icon").Colour(cash ? Kit::Theme::Female : Kit::Theme::Coin).Prefer(32, 32).Decor();
        auto amount = ui::Text(row, "Amount").Style(Kit::Text::Body).Prefer(200, 40);
        // The view sits on the root because TakePriceNode looks for it on the spawned instance
        // itself.
        auto* view = root.AddComponent<CurrencyView>();
        view->_currencyText = amount.component();
    });
}

}  // namespace

// Puts the text in place of the first {0} of the rare format. The format must contain that mark:
// without it find gives npos and replace throws.
std::string RareTagged(std::string_view text) {
    std::string tagged(ShopTexts.buy.rareFormat);
    tagged.replace(tagged.find("{0}"), 3, text);
    return tagged;
}

// ---- shared

void ShopBuyPageBase::BuildCommon(bool withPicture) {
    const auto& T = ShopTexts.buy;
    // Sized for the landscape screen: the quantity and the price share a row, and the parts sit closer than
    // in other windows so that a picture, or two rows of a set, leave the buy button and the x on screen.
    auto window = Kit::LandscapeWindow(*this, 760, PageHeight);
    auto body = window.Body().Spacing(PartGap);
    // Kept so that a page can add its own views to the column after this build, as the furniture
    // page does.
    _bodyColumn = body.gameObject();
    // Kept clear of the x in the corner.
    _itemNameText = ui::Text(body, "ItemNameText").Rich().Style(Kit::Text::Title).Prefer(600, 40);
    // A page has either a picture with its type line and new mark, or a grid for the set's boxes;
    // the members of the other kind stay unset.
    if (withPicture) {
        _itemTypeText = ui::Text(body, "ItemTypeText").Style(Kit::Text::Caption).Prefer(680, 28);
        auto frame = ui::Picture(body, "ItemIconBackground")
                         .Colour(Kit::Theme::Field)
                         .Prefer(PictureSide, PictureSide);
        _itemIconBackground = frame.component();
        _imageItem = ui::Picture(frame, "ImageItem").Anchor(ui::Fill).Inset(10).Preserve().component();
        _newIconImage = ShopMarks::NewMark(frame, 28);
    } else {
        // 204 is two rows of boxes, 96 high each, with the spacing of 12 between them.
        _gridGroup = ui::Column(body, "GridGroup")
                         .Spacing(12)
                         .Align(engine::ui::TextAnchor::UpperCenter)
                         .Prefer(680, 204)
                         .gameObject();
    }
    _itemStoryText =
        ui::Text(body, "ItemStoryText").Rich().Wrap(true).Style(Kit::Text::Detail).Prefer(680, 80);

    auto amount = ui::Row(body, "Amount")
                      .Spacing(Kit::Theme::Gap)
                      .Align(engine::ui::TextAnchor::MiddleCenter)
                      .Prefer(680, 64);
    // Each step shows the new total.
    const auto most = [] { return MaxAmount; };
    // Reads the unit price at each step instead of capturing it, so binding another offer needs no
    // new stepper.
    const auto total = [this] { ShowPrice(ShopPrice::Total(UnitPrice(), CurrentAmount())); };
    auto stepper =
        Kit::Stepper(amount, {"BuyMinusButton", "ItemAmountText", "BuyPlusButton"}, T.minus, T.plus)
            .Bind(this, _currentAmount, 1, most, total);
    _buyMinusButton = stepper.Minus();
    _itemAmountText = stepper.Amount();
    _buyPlusButton = stepper.Plus();

    // Both currencies' nodes fill the same panel, so just one of them may hold an instance at a
    // time; TakePriceNode sees to that.
    auto price = ui::Panel(amount, "Price").Prefer(280, 48);
    auto* gold = ui::Panel(price, "GoldNode").Anchor(ui::Fill).gameObject();
    _goldNodeFactory = gold->AddComponent<NodeFactory>();
    _goldNodeFactory->_template = PriceTemplate(false);
    auto* cash = ui::Panel(price, "CashNode").Anchor(ui::Fill).gameObject();
    _cashNodeFactory = cash->AddComponent<NodeFactory>();
    _cashNodeFactory->_template = PriceTemplate(true);

    auto buttons = Kit::ButtonRow(body);
    _buyButton = Kit::Primary(buttons, "BuyButton").Label(T.buy).OnClick(this, &ShopBuyPageBase::OnBuy);
    _closeButton = Kit::Close(window);
}

// Starts the price display afresh for a newly bound offer: quantity 1 and a node for the currency
// in use, swapped when that changes. With showPrice false both nodes are removed and nothing is
// watched.
void ShopBuyPageBase::BindPrice(const engine::rx::ReactiveProperty<bool>& isCashPrice, bool showPrice) {
    // The former offer's subscription goes first, so that it cannot bring back a price node after
    // the reset.
    _disposableCashPrice.Set(engine::rx::Disposable{});
    _currentAmount.SetValue(1);
    _currencyView = {};
    if (!showPrice) {
        if (_goldNodeFactory) _goldNodeFactory->Destroy();
        if (_cashNodeFactory) _cashNodeFactory->Destroy();
        return;
    }
    engine::Ref<ShopBuyPageBase> self(this);
    _disposableCashPrice.Set(isCashPrice.Subscribe([self](const bool& cash) {
        if (!self) return;
        // The node comes first: ShowPrice writes to the view that TakePriceNode finds.
        self->TakePriceNode(cash);
        self->ShowPrice(self->TotalAtBind() ? ShopPrice::Total(self->UnitPrice(), self->CurrentAmount())
                                            : self->UnitPrice());
    }));
}

void ShopBuyPageBase::TakePriceNode(bool cash) {
    auto& drop = cash ? _goldNodeFactory : _cashNodeFactory;
    auto& take = cash ? _cashNodeFactory : _goldNodeFactory;
    if (drop) drop->Destroy();
    // Cleared before the early return, so ShowPrice does nothing rather than write to the view of
    // the node just destroyed.
    _currencyView = {};
    if (!take) return;
    if (auto* instance = take->Instance()) _currencyView = instance->GetComponent<CurrencyView>();
}

void ShopBuyPageBase::ShowPrice(int64_t value) {
    if (_currencyView) _currencyView->SetDetailCurrency(value);
}

void ShopBuyPageBase::SetPictureBackground(bool rare) {
    _pictureBackground = rare ? 1 : 0;
    if (_itemIconBackground) _itemIconBackground->SetColor(rare ? Kit::Theme::Female : Kit::Theme::Field);
}

void ShopBuyPageBase::ShowNew(const engine::rx::ReactiveProperty<bool>& isNew) {
    engine::Ref<engine::GameObject> mark = _newIconImage;
    _disposableNew.Set(isNew.Subscribe([mark](const bool& shown) {
        if (mark) mark->SetActive(shown);
    }));
}

void ShopBuyPageBase::OnBuy() {
    if (_isBuying) return;
    if (OfferShopId() == 0) return;  // nothing on sale behind a no-longer-sold page
    // Set before the request goes out, so further taps are ignored until the answer comes. The id
    // check stands above this because, with no request sent, no answer would come to clear the
    // flag.
    _isBuying = true;
    LoadingShortTransition::StartLoading(true);
    BuyOffer(_currentAmount.Value());
}

engine::Routine ShopBuyPageBase::Open() {
    // Listening starts before the opening is awaited, so an answer is not missed while the window
    // still opens.
    EventCenter::AddListener(QMGameEvent::GAME_BUY_SHOPPING_ITEMS_RESULT, this,
                             &ShopBuyPageBase::ListenerBuyShopItemsResult);
    co_await InstantWindow::Open();
}

engine::Routine ShopBuyPageBase::Close() {
    // Taken off before the closing is awaited, so a page on its way out no longer handles answers.
    EventCenter::RemoveListener(QMGameEvent::GAME_BUY_SHOPPING_ITEMS_RESULT, this,
                                &ShopBuyPageBase::ListenerBuyShopItemsResult);
    co_await InstantWindow::Close();
}

void ShopBuyPageBase::ListenerBuyShopItemsResult(Domain::Shopping::ShopBuyResult result) {
    if (!_isBuying) return;  // another page's purchase
    _isBuying = false;
    LoadingShortTransition::EndLoading();
    // Worked out before Settle, which closes the window on success. The same total serves the
    // spend log and the shortage, so the two agree.
    const int64_t total = ShopPrice::Total(UnitPrice(), _currentAmount.Value());
    const ShopBuyAnswer::Spend spend{OfferName(), OfferShopId(), SpendKind(), static_cast<double>(total)};
    // It captures nothing, which lets it convert to the plain function pointer that Settle takes.
    const auto shortage = [](int64_t price, int64_t balance) -> int64_t {
        return ShopPrice::Shortage(price, balance);
    };
    // The done page opens after Settle has closed the top window; in the other order the done page
    // would be the one closed.
    if (ShopBuyAnswer::Settle(result, spend, total, shortage)) OpenDonePage();
}

// ---- set page

void SubPageSetItemDetailView::Build() {
    BuildCommon(false);
}

void SubPageSetItemDetailView::Bind(std::shared_ptr<ShopItemViewModel> viewModel) {
    if (!TakeOffer(std::move(viewModel), true)) return;
    _itemNameText->SetText(_viewModel->IsRare ? RareTagged(_viewModel->ItemName) : _viewModel->ItemName);
    _itemStoryText->SetText(_viewModel->StoryDescription);
    RestartRows();
}

void SubPageSetItemDetailView::OpenDonePage() const {
    Windows::Open<SubPageSetItemDetailDoneTransition>(_viewModel);
}

// ---- part page

void SubPagePartItemWithoutColorView::Build() {
    BuildCommon(true);
}

void SubPagePartItemWithoutColorView::Bind(std::shared_ptr<ShopItemViewModel> viewModel) {
    if (!TakeOffer(std::move(viewModel), true)) return;
    // Blanked first, so an offer with neither skin nor item does not keep the texts of the one
    // before.
    _itemNameText->SetText("");
    _itemStoryText->SetText("");
    _itemTypeText->SetText("");
    auto& sprites = SpriteLoader::Instance();
    // The skin wins when an offer has both; otherwise the first item alone is shown.
    if (const auto& skin = _viewModel->AvatarSkin) {
        _itemNameText->SetText(skin->SkinName());
        _itemTypeText->SetText(ShopTexts.buy.skin);
        _itemStoryText->SetText(skin->IsRare ? RareTagged(skin->StoryDescription())
                                             : skin->StoryDescription());
        _imageItem->SetSprite(
            SpriteLoader::DrawnPart(sprites.LoadAvatarSkin(skin->SkinType(), skin->ResourceName(), false)));
        SetPictureBackground(skin->IsRare);
    } else if (!_viewModel->AvatarItem.empty() && _viewModel->AvatarItem.front()) {
        const auto& item = *_viewModel->AvatarItem.front();
        _itemNameText->SetText(item.ItemName());
        _itemTypeText->SetText(Domain::Enums::EnumName(item.ItemType()));
        _itemStoryText->SetText(item.IsRare ? RareTagged(item.StoryDescription()) : item.StoryDescription());
        _imageItem->SetSprite(
            SpriteLoader::DrawnPart(sprites.LoadAvatarItem(item.ItemType(), item.ResourceName(), false)));
        SetPictureBackground(item.IsRare);
    }
    ShowNew(_viewModel->IsNew);
}

void SubPagePartItemWithoutColorView::OpenDonePage() const {
    Windows::Open<SubPagePartItemWithoutColorDoneTransition>(_viewModel);
}

// ---- furniture page

void SubPageFurnitureItemShopWithoutColorView::Build() {
    BuildCommon(true);
    // Needs the column that BuildCommon has just made, and comes last in it, below the buttons.
    // _isNoLonger has to be set before Build, since the visibility is decided here.
    _noLongerText = ui::Text(engine::ui::build::Node(_bodyColumn.Get()), "NoLongerText")
                        .Style(Kit::Text::Refusal)
                        .Prefer(680, 36)
                        .Shown(_isNoLonger)
                        .component();
    if (_isNoLonger) {
        // Nothing is on sale behind these: no quantity, price or buy.
        if (_buyButton) _buyButton->gameObject()->SetActive(false);
        if (_buyPlusButton)
            _buyPlusButton->gameObject()->transform()->parent()->gameObject()->SetActive(false);
    }
}

void SubPageFurnitureItemShopWithoutColorView::Bind(std::shared_ptr<ShopFurnitureItemViewModel> viewModel) {
    if (!TakeOffer(std::move(viewModel), false)) return;
    _itemNameText->SetText("");
    _itemStoryText->SetText("");
    _itemTypeText->SetText("");
    const auto& T = ShopTexts.buy;
    if (const auto& furniture = _viewModel->Furniture) {
        _itemNameText->SetText(furniture->FurnitureName());
        _itemTypeText->SetText(
            Utils::StringExtension::ToTitleCase(Domain::Enums::EnumName(furniture->ItemType())));
        _itemStoryText->SetText(furniture->IsRare ? RareTagged(furniture->FurnitureDescription())
                                                  : furniture->FurnitureDescription());
        auto& sprites = SpriteLoader::Instance();
        _imageItem->SetSprite(
            furniture->FishBag()
                ? sprites.LoadFishIconThumbnail(furniture->FishBag()->FishPath())
                : sprites.LoadFurnitureItem(furniture->ItemType(), furniture->FurnitureThumbnailPath()));
        SetPictureBackground(furniture->IsRare);
        if (_isNoLonger && _noLongerText) {
            // A fish bag is checked first, then a greenhouse plant, and the general wording is
            // left for the rest.
            _noLongerText->SetText(furniture->FishBag()                 ? T.onlyByFishing
                                   : furniture->IsPlantFromGreenHouse() ? T.onlyByPlanting
                                                                        : T.noLongerSold);
        }
    } else if (_isNoLonger && _noLongerText) {
        _noLongerText->SetText(T.noLongerSold);
    }
    ShowNew(_viewModel->IsNew);
}

void SubPageFurnitureItemShopWithoutColorView::OpenDonePage() const {
    Windows::Open<SubPageFurnitureShopItemWithoutColorDoneTransition>(_viewModel);
}
