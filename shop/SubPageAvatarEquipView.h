#pragma once
// The wardrobe: the equipped slots (a tap filters the bag by the slot), the bag as a virtualised grid of
// boxes four to a row, a preview of the own look drawn a part per frame, and the balances. Wearing goes
// through the world controller; the window follows the equip, unequip and trash answers. The tutorial's
// copy has no preview and one highlight box inviting the player to wear the first entry.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/navigation/PopupTransition.h"
#include "shop/AvatarItemEquipView.h"
#include "shop/AvatarPreviewComposer.h"
#include "shop/AvatarSubPageViewModel.h"
#include "shop/ItemBoxViewModel.h"
#include "shop/ShopBalances.h"
#include "world/hud/CurrencyView.h"

class SubPageAvatarEquipView : public InstantWindow, public engine::ui::IListViewDataSource {
public:
    using BagPtr = IAvatarSubPageViewModel::BagPtr;
    using ItemPtr = ItemBoxViewModel::ItemPtr;
    using SkinPtr = ItemBoxViewModel::SkinPtr;

    static constexpr float RowHeight = 55;
    static constexpr int MinimumBoxes = 28;

    engine::Ref<engine::ui::Button> _buttonClose;
    std::vector<engine::Ref<AvatarItemEquipView>> _avatarItemEquipView;
    engine::Ref<engine::ui::ListView> _uiScrollRect;
    // The own look, drawn a part per end of frame; none in the tutorial's copy.
    engine::Ref<AvatarPreviewComposer> _preview;
    engine::Ref<CurrencyView> _goldTab;
    engine::Ref<CurrencyView> _cashTab;

    void Bind(std::shared_ptr<IAvatarSubPageViewModel> viewModel);
    engine::Routine Open() override;
    engine::Routine Close() override;

    void LoadUiEquipFromItem(const ItemPtr& item, bool worn);
    void LoadUiEquipFromSkin(const SkinPtr& skin, bool worn);
    void LoadAllItemOfUser();
    void LoadAllItemOfUserByItemType(Domain::Enums::ItemType itemType);
    void LoadAllSkinOfUser();
    void UpdateUserBag(const BagPtr& bag);
    void InitCurrencyView();

    void ListenerUserEquipItem(std::pair<BagPtr, BagPtr> bags);
    void ListenerUserUnEquipItem(BagPtr bag);
    void ListenerTrashingItem(std::pair<BagPtr, int64_t> trashed);
    void ListenerTrashingAllItem(std::pair<uint64_t, int64_t> trashed);

    int GetNumberOfCells(engine::ui::ListView& list) override;
    float GetCellViewSize(engine::ui::ListView& list, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;

    const std::vector<std::shared_ptr<ItemBoxViewModel>>& Boxes() const { return _itemBoxListViewModel; }
    const std::shared_ptr<IAvatarSubPageViewModel>& ViewModel() const { return _viewModel; }
    AvatarItemEquipView* SlotOf(Domain::Enums::ItemType type) const;
    // How many preview drawings have finished; tests wait on it.
    int FinishedDrawings() const { return _preview ? _preview->FinishedInits() : 0; }

protected:
    explicit SubPageAvatarEquipView(bool withPreview) : _withPreview(withPreview) {}

public:
    SubPageAvatarEquipView() = default;

protected:
    void Build() override;
    void OnDestroy() override;
    // The window's own screen, kept when a trash answer closes the windows above it.
    virtual std::shared_ptr<PopupTransition> OwnTransition() const;
    // After every fill of the whole bag.
    virtual void AfterWholeBagFill() {}

    std::shared_ptr<IAvatarSubPageViewModel> _viewModel;
    std::shared_ptr<IAvatarViewModel> _avatarViewModel;
    std::vector<std::shared_ptr<ItemBoxViewModel>> _itemBoxListViewModel;
    engine::Ref<engine::GameObject> _sideColumn;

private:
    void FillEquippedSlots();
    void BindSlot(AvatarItemEquipView& slot, const ItemPtr& item);
    void BindSkinSlot(AvatarItemEquipView& slot, const SkinPtr& skin);
    void OnFilter(Domain::Enums::ItemType itemType);
    void FillGrid(bool (*keep)(const Domain::Avatar::AvatarBag&, Domain::Enums::ItemType),
                  Domain::Enums::ItemType t);
    void OnTrashAnswer(int64_t coins);
    void StartDrawing();

    bool _withPreview = true;
    std::vector<EventCenter::Subscription> _listeners;
    bool _drawnOnce = false;
    engine::Template _rowTemplate = AvatarItemBoxSelectRowView::RowTemplate();
    engine::rx::CompositeDisposable _subscriptions;
    engine::rx::CompositeDisposable _balances;
    ShopBalances _balanceViews;
};

class SubPageTutorialAvatarEquipHighlightView : public SubPageAvatarEquipView {
public:
    engine::Ref<AvatarItemBoxSelectView> _avatarItemBoxSelectView;

    SubPageTutorialAvatarEquipHighlightView() : SubPageAvatarEquipView(false) {}
    engine::Routine Open() override;

protected:
    void Build() override;
    std::shared_ptr<PopupTransition> OwnTransition() const override;
    void AfterWholeBagFill() override;

private:
    std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> _onClickItem =
        std::make_shared<engine::rx::Subject<engine::rx::Unit>>();
    engine::rx::SerialDisposable _highlightSubscription;
    // An empty bag at binding closes every window once this one is open.
    bool _closeAllWhenOpen = false;
    bool _opened = false;
};
