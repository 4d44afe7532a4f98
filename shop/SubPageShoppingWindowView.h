#pragma once
// The avatar shop window: one tab per collection, the offers of the shown collection in a virtualised list
// (sets three to a row, other offers four), the coin and cash balances and the new marks of the tabs, and the
// player's own look beside them on which offers are tried. Each collection is fetched once per window; a tab
// keeps its list's scroll position while another is shown.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Toggle.h"
#include "net/Domain/Enums/ShopCollectionType.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"
#include "shop/AvatarPreviewComposer.h"
#include "shop/ShopBalances.h"
#include "shop/ShopCells.h"
#include "shop/ShopWindow.h"
#include "shop/ShoppingSubPageViewModel.h"
#include "world/hud/CurrencyView.h"

class SubPageShoppingWindowView : public ShopWindow<ShoppingSubPageViewModel> {
public:
    static constexpr float SetRowHeight = 118.8f;
    static constexpr float PartRowHeight = 88.6f;

    engine::Ref<engine::ui::Button> _undoButton;
    std::vector<engine::Ref<engine::ui::Toggle>> _tabs;
    std::vector<engine::Ref<ShopCollectionView>> _collections;

    void Bind(std::shared_ptr<ShoppingSubPageViewModel> viewModel);
    engine::Routine Open() override;
    void ListenerGetShoppingNewStatus(std::vector<int64_t> collections) override;

    int GetNumberOfCells(engine::ui::ListView& list) override;
    float GetCellViewSize(engine::ui::ListView& list, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;

    ShopCollectionView* CollectionViewOf(Domain::Enums::ShopCollectionType collection) const;

protected:
    void Build() override;
    void OnEnable() override;

private:
    void OnTab(size_t index, bool on);
    void OnUndo();
    void OnReload(Domain::Enums::ShopCollectionType collection);

    std::vector<std::shared_ptr<ShopItemViewModel>> _showing;
    engine::Template _partRow = ShopItemRowView::RowTemplate();
    engine::Template _setRow = ShopItemSetRowView::RowTemplate();
    bool _redrawWhenShown = false;
};
