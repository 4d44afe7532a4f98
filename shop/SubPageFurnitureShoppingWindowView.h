#pragma once
// The furniture shop window: four tabs (new offers, indoor, outdoor, house building), the collection
// toggles of the last three, the offers of the shown collection in a virtualised list, and the chosen piece
// previewed beside the player's own look at a common scale. It reopens on the tab and collection the player
// last looked at (kept on the world controller while the client runs).

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "net/Domain/Enums/ShopCollectionType.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"
#include "shop/AvatarPreviewComposer.h"
#include "shop/FurnitureShopCells.h"
#include "shop/ShopBalances.h"
#include "shop/ShopFurnitureTabType.h"
#include "shop/ShopWindow.h"
#include "shop/SubPageFurnitureShoppingViewModel.h"
#include "world/hud/CurrencyView.h"

class SubPageFurnitureShoppingWindowView : public ShopWindow<SubPageFurnitureShoppingViewModel> {
public:
    static constexpr float RowHeight = 88.6f;
    static constexpr float AvatarY = 41.7f;
    static constexpr float RestoreSeconds = 0.6f;
    // Tab indices: new offers first.
    static constexpr int NewTab = 0;
    static constexpr int IndoorTab = 1;
    static constexpr int OutdoorTab = 2;
    static constexpr int HouseBuildingTab = 3;

    // One tab's collection toggles and their collection views, side by side.
    struct CategoryGroup {
        engine::Ref<engine::GameObject> group;
        std::vector<engine::Ref<engine::ui::Toggle>> toggles;
        std::vector<engine::Ref<ShopCollectionView>> collections;
    };

    std::array<engine::Ref<engine::ui::Button>, 4> _tabButtons;
    std::array<engine::Ref<engine::GameObject>, 4> _tabChecks;
    std::array<engine::Ref<engine::GameObject>, 4> _tabNewMarks;
    engine::Ref<engine::ui::ScrollRect> _tabScroll;
    engine::Ref<engine::GameObject> _newOffersGroup;
    engine::Ref<engine::ui::ListView> _newList;
    engine::Ref<engine::GameObject> _newLoading;
    engine::Ref<engine::ui::ToggleGroup> _newToggleGroup;
    engine::Ref<engine::GameObject> _otherTabsGroup;
    // Indoor, outdoor, house building.
    std::array<CategoryGroup, 3> _categories;
    engine::Ref<engine::ui::Image> _furniturePreview;
    engine::Ref<engine::ui::Image> _backgroundPreview;
    engine::Ref<engine::RectTransform> _avatarRect;
    // The room the furniture picture fills at most; the avatar scales with it.
    engine::Vector2 _previewSize{80, 80};

    void Bind(std::shared_ptr<SubPageFurnitureShoppingViewModel> viewModel);
    engine::Routine Open() override;
    engine::Routine Close() override;

    // A press on tab 0 to 3 (new offers, indoor, outdoor, house building).
    void PressTab(int tab);
    void ListenerGetShoppingNewStatus(std::vector<int64_t> collections) override;

    int GetNumberOfCells(engine::ui::ListView& list) override;
    float GetCellViewSize(engine::ui::ListView& list, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;

    int TabIndex() const { return _tabIndex; }
    bool Restored() const { return _restored; }
    // The toggle of `collection` in tab 1 to 3, none when that tab has none.
    engine::ui::Toggle* ToggleOf(int tab, Domain::Enums::ShopCollectionType collection) const;
    ShopCollectionView* CollectionViewOf(int tab, Domain::Enums::ShopCollectionType collection) const;

    // Tab index of a stored tab and back.
    static int TabIndexOf(ShopFurnitureTabType type);
    static ShopFurnitureTabType TabTypeOf(int tab);

protected:
    void Build() override;

private:
    void OnCollection(int tab, size_t index, bool on);
    void OnReload(Domain::Enums::ShopCollectionType collection);
    engine::Routine ScrollTabs(bool right);
    engine::Routine ShowPiece(ISubPageFurnitureShoppingViewModel::FurniturePtr furniture);
    engine::Routine Restore(Domain::Enums::ShopCollectionType collection);
    void StartRestore();

    int _tabIndex = NewTab;
    std::vector<std::shared_ptr<ShopFurnitureItemViewModel>> _showing;
    bool _firstPreview = false;
    bool _restored = false;
    // Bound while hidden: the restore starts when the window opens.
    bool _restorePending = false;
    Domain::Enums::ShopCollectionType _restoreCollection = Domain::Enums::ShopCollectionType::SET;
    int _restoreTab = NewTab;
    // Set while a tab press turns a collection toggle on, whose handler then asks for the collection.
    bool _asked = false;
    engine::Template _partRow = ShopFurnitureItemRowView::RowTemplate();
    engine::Template _backgroundRow = ShopFurnitureItemRowView::BackgroundRowTemplate();
};
