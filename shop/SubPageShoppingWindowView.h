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
#include "shop/ShoppingSubPageViewModel.h"
#include "world/hud/CurrencyView.h"

class SubPageShoppingWindowView : public InstantWindow, public engine::ui::IListViewDataSource {
public:
    static constexpr float SetRowHeight = 118.8f;
    static constexpr float PartRowHeight = 88.6f;

    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Button> _undoButton;
    engine::Ref<AvatarPreviewComposer> _preview;
    engine::Ref<engine::ui::ListView> _list;
    engine::Ref<engine::GameObject> _loading;
    engine::Ref<CurrencyView> _coinTab;
    engine::Ref<CurrencyView> _cashTab;
    std::vector<engine::Ref<engine::ui::Toggle>> _tabs;
    std::vector<engine::Ref<ShopCollectionView>> _collections;

    void Bind(std::shared_ptr<ShoppingSubPageViewModel> viewModel);
    engine::Routine Open() override;

    void ListenerGetShoppingNewStatus(std::vector<int64_t> collections);

    int GetNumberOfCells(engine::ui::ListView& list) override;
    float GetCellViewSize(engine::ui::ListView& list, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;

    Domain::Enums::ShopCollectionType ShownCollection() const { return _shown; }
    const std::shared_ptr<ShoppingSubPageViewModel>& ViewModel() const { return _viewModel; }
    ShopCollectionView* CollectionViewOf(Domain::Enums::ShopCollectionType collection) const;

protected:
    void Build() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnTab(size_t index, bool on);
    void OnUndo();
    void OnReload(Domain::Enums::ShopCollectionType collection);

    std::shared_ptr<ShoppingSubPageViewModel> _viewModel;
    Domain::Enums::ShopCollectionType _shown = Domain::Enums::ShopCollectionType::NONE;
    engine::Ref<engine::ui::ToggleGroup> _currentGroup;
    std::vector<std::shared_ptr<ShopItemViewModel>> _showing;
    engine::Template _partRow = ShopItemRowView::RowTemplate();
    engine::Template _setRow = ShopItemSetRowView::RowTemplate();
    engine::rx::CompositeDisposable _subscriptions;
    ShopBalances _balances;
    std::vector<EventCenter::Subscription> _listeners;
    bool _redrawWhenShown = false;
};
