#pragma once
// The furniture shop's list: an offer cell (the piece's thumbnail, price, time left, a preview toggle and the
// buy button) and its rows, four pieces a row or two backgrounds.

#include <memory>
#include <vector>

#include "engine/ui/ListView.h"
#include "engine/ui/ToggleGroup.h"
#include "shop/ShopCells.h"
#include "shop/SubPageFurnitureShoppingViewModel.h"

class ShopFurnitureItemView : public ShopOfferCellBase {
public:
    // The largest thumbnail shown at its own size; larger ones fill the icon.
    static constexpr float NativeIconLimit = 32;
    static constexpr float IconSize = 56;

    engine::Ref<engine::ui::Image> _icon;
    void Bind(const std::shared_ptr<SubPageFurnitureShoppingViewModel>& shop,
              std::shared_ptr<ShopFurnitureItemViewModel> offer, engine::ui::ToggleGroup* group);
    const std::shared_ptr<ShopFurnitureItemViewModel>& FurnitureOffer() const { return _furnitureOffer; }

protected:
    void BuildPicture(engine::GameObject& content) override;
    void OnBuy() override;

private:
    std::shared_ptr<ShopFurnitureItemViewModel> _furnitureOffer;
    std::shared_ptr<SubPageFurnitureShoppingViewModel> _furnitureShop;
};

class ShopFurnitureItemRowView
    : public engine::Cloneable<ShopFurnitureItemRowView, engine::ui::ListCellView> {
public:
    std::vector<engine::Ref<ShopFurnitureItemView>> cells;
    void SetData(const std::vector<std::shared_ptr<ShopFurnitureItemViewModel>>& list,
                 const std::shared_ptr<SubPageFurnitureShoppingViewModel>& shop, size_t firstIndex,
                 engine::ui::ToggleGroup* group);
    // "PartRow", four cells.
    static engine::Template RowTemplate();
    // "PartBackgroundRow", two wide cells.
    static engine::Template BackgroundRowTemplate();
};
