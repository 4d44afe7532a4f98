/*
 * Fills the furniture shop's offer cells and keeps their toggles in step with the previewed offer.
 * SetData hands each cell of a row its offer or null, and Bind shows the offer or blanks the cell.
 * A cell can be bound more than once, so Bind undoes the previous binding first. The shop view
 * model is the shared state: a toggle switched on writes ShopSelectUniqueId there, and a later
 * Bind reads it to restore the selection.
 */
#include "shop/FurnitureShopCells.h"

#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutElement.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shop/CellRow.h"
#include "shop/ShopSubPageTransitions.h"

namespace {

namespace ui = Kit::ui;

}  // namespace

void ShopFurnitureItemView::BuildPicture(engine::GameObject& content) {
    _icon = ui::Picture(content, "Icon").Prefer(IconSize, IconSize).Preserve().Decor().component();
}

void ShopFurnitureItemView::OnBuy() {
    if (_furnitureOffer) Windows::Open<SubPageFurnitureItemShopWithoutColorTransition>(_furnitureOffer);
}

void ShopFurnitureItemView::Bind(const std::shared_ptr<SubPageFurnitureShoppingViewModel>& shop,
                                 std::shared_ptr<ShopFurnitureItemViewModel> offer,
                                 engine::ui::ToggleGroup* group) {
    // The old handler goes before anything touches the toggle, so a reused cell cannot report a
    // change for the offer it showed before.
    _toggleSubscription.Set(engine::rx::Disposable{});
    if (_countdown.IsRunning()) StopRoutine(_countdown);
    if (!offer || !shop) {
        // The toggle keeps its state until the next bind sets it.
        _furnitureOffer = nullptr;
        if (_contentGroup) _contentGroup->SetActive(false);
        if (_icon) _icon->gameObject()->SetActive(false);
        if (_newIcon) _newIcon->SetActive(false);
        if (_toggle) _toggle->SetGroup(nullptr);
        return;
    }
    _furnitureOffer = std::move(offer);
    _furnitureShop = shop;
    // From here the parts are used without checks, so the cell's face must have been built before
    // an offer is bound; CellRow does that while making the row.
    _contentGroup->SetActive(true);
    _icon->gameObject()->SetActive(true);

    const auto& furniture = _furnitureOffer->Furniture;
    auto sprite = furniture ? SpriteLoader::Instance().LoadFurnitureItem(furniture->ItemType(),
                                                                         furniture->FurnitureThumbnailPath())
                            : nullptr;
    _icon->SetSprite(sprite);
    _icon->SetEnabled(static_cast<bool>(sprite));
    auto* layout = _icon->gameObject()->GetComponent<engine::ui::LayoutElement>();
    // Both sides must fit: if the limit were 100, a 90 by 80 sprite would keep its own size and a
    // 90 by 120 one would get the IconSize box. Both paths write the layout because a reused cell
    // still has the last offer's size.
    if (sprite && sprite->rect().width <= NativeIconLimit && sprite->rect().height <= NativeIconLimit) {
        if (layout) {
            layout->SetPreferredWidth(sprite->rect().width);
            layout->SetPreferredHeight(sprite->rect().height);
        }
        _icon->SetNativeSize();
    } else if (layout) {
        layout->SetPreferredWidth(IconSize);
        layout->SetPreferredHeight(IconSize);
    }
    BindFace(_furnitureOffer->EndTime, _furnitureOffer->IsNew.Value(), _furnitureOffer->IsCashPrice.Value(),
             _furnitureOffer->PriceValue, furniture && furniture->IsRare);

    // Off first and quietly, then the handler, then on for the previewed offer so its preview shows again.
    _toggle->SetGroup(nullptr);
    _toggle->SetIsOnWithoutNotify(false);
    _toggle->SetGroup(group);
    // The handler holds a checked reference, so a change that arrives after the cell is destroyed
    // does nothing.
    engine::Ref<ShopFurnitureItemView> self(this);
    _toggleSubscription.Set(_toggle->OnValueChangedAsObservable().Subscribe([self](const bool& isOn) {
        if (!self || !self->_furnitureOffer || !self->_furnitureShop) return;
        if (isOn) {
            self->_furnitureShop->ShopSelectUniqueId = self->_furnitureOffer->ShopUniqueId;
            self->_furnitureShop->ClickShowItem(self->_furnitureOffer->Furniture);
        } else {
            self->_furnitureShop->ClickShowItem(nullptr);
        }
    }));
    if (_furnitureShop->ShopSelectUniqueId == _furnitureOffer->ShopUniqueId) {
        _toggle->SetIsOn(true);
        if (auto* events = engine::ui::EventSystem::current())
            events->SetSelectedGameObject(_toggle->gameObject());
    }
}

void ShopFurnitureItemRowView::SetData(const std::vector<std::shared_ptr<ShopFurnitureItemViewModel>>& list,
                                       const std::shared_ptr<SubPageFurnitureShoppingViewModel>& shop,
                                       size_t firstIndex, engine::ui::ToggleGroup* group) {
    for (size_t k = 0; k < cells.size(); ++k) {
        if (!cells[k]) continue;
        // With four cells, firstIndex 4 and six offers, cells 0 and 1 get offers 4 and 5, while
        // cells 2 and 3 get null and go blank.
        const size_t index = firstIndex + k;
        cells[k]->Bind(shop, index < list.size() ? list[index] : nullptr, group);
    }
}

engine::Template ShopFurnitureItemRowView::RowTemplate() {
    return ShopRows::CellRow<ShopFurnitureItemRowView, ShopFurnitureItemView>("PartRow", 4);
}

engine::Template ShopFurnitureItemRowView::BackgroundRowTemplate() {
    return ShopRows::CellRow<ShopFurnitureItemRowView, ShopFurnitureItemView>("PartBackgroundRow", 2);
}
