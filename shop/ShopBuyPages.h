#pragma once
// The buy pages of one shop offer: a set (its parts and skin in rows of boxes), a single part or skin, and a
// piece of furniture (also shown by the two no-longer-sold variants). The player picks 1 to 99 pieces, sees
// the total in coins or cash and buys; a success closes the page and opens its purchase-done page.
// Buy answers reach every page that listens, so a page acts on one only while it is itself buying.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/NodeFactory.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/Shopping/ShopItemsAvatar.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/ui/QualityButton.h"
#include "shop/ItemIconForSetSplitBoxView.h"
#include "shop/ShopItemViewModel.h"
#include "shop/ShopSetPage.h"
#include "world/hud/CurrencyView.h"

// What the three pages share: the quantity, the price display, the buy guard and the answer.
class ShopBuyPageBase : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> _itemNameText;
    engine::Ref<engine::ui::Text> _itemStoryText;
    engine::Ref<engine::ui::Text> _itemTypeText;
    engine::Ref<engine::ui::Image> _imageItem;
    engine::Ref<engine::GameObject> _newIconImage;
    engine::Ref<engine::ui::Image> _itemIconBackground;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Button> _buyButton;
    engine::Ref<QualityButton> _buyPlusButton;
    engine::Ref<QualityButton> _buyMinusButton;
    engine::Ref<engine::ui::Text> _itemAmountText;
    engine::Ref<NodeFactory> _goldNodeFactory;
    engine::Ref<NodeFactory> _cashNodeFactory;
    // The set page's boxes go here; the other pages have none.
    engine::Ref<engine::GameObject> _gridGroup;

    engine::Routine Open() override;
    engine::Routine Close() override;

    void ListenerBuyShopItemsResult(Domain::Shopping::ShopBuyResult result);

    int32_t CurrentAmount() const { return _currentAmount.Value(); }
    bool IsBuying() const { return _isBuying; }
    // Which of the two backgrounds the picture shows (0 ordinary, 1 rare).
    int PictureBackgroundIndex() const { return _pictureBackground; }
    const engine::Ref<CurrencyView>& PriceView() const { return _currencyView; }

protected:
    static constexpr int MaxAmount = 99;

    // Builds the parts every page has around `body`; `withPicture` false for the set page.
    void BuildCommon(bool withPicture);
    // Binding steps 1 and 2; the pages fill their texts after. Steps 4, 5, 7 and 8 (the amount, its
    // stepper, close and buy) were bound when built.
    void BindPrice(const engine::rx::ReactiveProperty<bool>& isCashPrice, bool showPrice);
    void ShowPrice(int64_t value);
    void SetPictureBackground(bool rare);
    void ShowNew(const engine::rx::ReactiveProperty<bool>& isNew);
    void OnBuy();

    virtual int64_t UnitPrice() const = 0;
    virtual void BuyOffer(int32_t amount) const = 0;
    virtual std::string OfferName() const = 0;
    virtual uint64_t OfferShopId() const = 0;
    virtual Domain::Enums::ItemObjectType SpendKind() const = 0;
    virtual void OpenDonePage() const = 0;
    // The set page shows the total from the start; the others the unit price until the quantity moves.
    virtual bool TotalAtBind() const { return false; }

    engine::Ref<engine::GameObject> _bodyColumn;
    engine::rx::ReactiveProperty<int32_t> _currentAmount{1};
    engine::Ref<CurrencyView> _currencyView;
    engine::rx::SerialDisposable _disposableCashPrice;
    engine::rx::SerialDisposable _disposableNew;
    bool _isBuying = false;
    int _pictureBackground = 0;

private:
    void TakePriceNode(bool cash);
};

// A buy page of one offer: its price, name and shop id are the offer's.
template <class Offer>
class ShopOfferPage : public ShopBuyPageBase {
public:
    const std::shared_ptr<Offer>& ViewModel() const { return _viewModel; }

protected:
    int64_t UnitPrice() const override { return _viewModel ? _viewModel->PriceValue : 0; }
    std::string OfferName() const override { return _viewModel ? _viewModel->ItemName : ""; }
    uint64_t OfferShopId() const override { return _viewModel ? _viewModel->ShopUniqueId : 0; }
    void BuyOffer(int32_t amount) const override {
        if (_viewModel) _viewModel->BuyItem(amount);
    }
    // Takes the offer and binds its price, shown when it has one; false without an offer.
    bool TakeOffer(std::shared_ptr<Offer> viewModel, bool alwaysShowPrice) {
        _viewModel = std::move(viewModel);
        if (!_viewModel) return false;
        BindPrice(_viewModel->IsCashPrice, alwaysShowPrice || _viewModel->PriceValue > 0);
        return true;
    }

    std::shared_ptr<Offer> _viewModel;
};

class SubPageSetItemDetailView : public ShopSetPage<ShopOfferPage<ShopItemViewModel>> {
public:
    static constexpr std::string_view NAME_FORMAT_STRING = "{0} <color=#FF72A4>(Rare)</color>";

    void Bind(std::shared_ptr<ShopItemViewModel> viewModel);

protected:
    void Build() override;
    Domain::Enums::ItemObjectType SpendKind() const override {
        return Domain::Enums::ItemObjectType::AVATAR_SET;
    }
    void OpenDonePage() const override;
    bool TotalAtBind() const override { return true; }
    const ShopItemViewModel* Set() const override { return _viewModel.get(); }
};

class SubPagePartItemWithoutColorView : public ShopOfferPage<ShopItemViewModel> {
public:
    static constexpr std::string_view DESCRRIPTION_FORMAT_STRING = "{0} <color=#FF72A4>(Rare)</color>";

    void Bind(std::shared_ptr<ShopItemViewModel> viewModel);

protected:
    void Build() override;
    Domain::Enums::ItemObjectType SpendKind() const override { return Domain::Enums::ItemObjectType::AVATAR; }
    void OpenDonePage() const override;
};

class SubPageFurnitureItemShopWithoutColorView : public ShopOfferPage<ShopFurnitureItemViewModel> {
public:
    static constexpr std::string_view DESCRRIPTION_FORMAT_STRING = "{0} <color=#FF72A4>(Rare)</color>";

    engine::Ref<engine::ui::Text> _noLongerText;

    void Bind(std::shared_ptr<ShopFurnitureItemViewModel> viewModel);
    bool IsNoLonger() const { return _isNoLonger; }

protected:
    // The no-longer-sold variants' templates set the flag; nothing else writes it.
    explicit SubPageFurnitureItemShopWithoutColorView(bool isNoLonger) : _isNoLonger(isNoLonger) {}

public:
    SubPageFurnitureItemShopWithoutColorView() = default;

protected:
    void Build() override;
    Domain::Enums::ItemObjectType SpendKind() const override {
        return Domain::Enums::ItemObjectType::FURNITURE;
    }
    void OpenDonePage() const override;

private:
    bool _isNoLonger = false;
};

// The furniture page as the no-longer-sold variants show it: the note, and no quantity or buy controls.
class SubPageFurnitureItemNoLongerSoldView : public SubPageFurnitureItemShopWithoutColorView {
public:
    SubPageFurnitureItemNoLongerSoldView() : SubPageFurnitureItemShopWithoutColorView(true) {}
};

// "{0} <color=#FF72A4>(Rare)</color>" filled with `text`.
std::string RareTagged(std::string_view text);
