#pragma once
// Fishing consumables: baits, tackle and fuel that go into the slots the player's fishing bag opens, the
// shop that sells them in packs, and the sea slots. No server record carries a consumable yet, so these
// windows draw what they are handed: the slot window shows empty, locked and hidden slots, and the shop
// stays on its loading look until its answer handler is given offers.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/ButtonLongPress.h"
#include "net/Domain/Avatar/AvatarBag.h"
#include "net/Domain/Environment/Crafting.h"
#include "net/Domain/Shopping/ConsumeData.h"
#include "net/Domain/Shopping/ShopItemsAvatar.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"
#include "shop/ShopItemViewModel.h"
#include "world/hud/CurrencyView.h"

// One consumable the player owns; only its quantity changes after it is made.
class FishingConsumablesViewModel {
public:
    FishingConsumablesViewModel(uint64_t uniqueId, std::string thumbnailPath, int32_t quality,
                                std::shared_ptr<Domain::Shopping::ConsumeData> consumeItemData,
                                int32_t trashCoin)
        : FishingConsumablesUniqueId(uniqueId),
          FishingConsumablesThumbnailPath(std::move(thumbnailPath)),
          FishingConsumablesQuality(quality),
          ConsumeItemData(std::move(consumeItemData)),
          TrashCoin(trashCoin) {}

    uint64_t FishingConsumablesUniqueId;
    std::string FishingConsumablesThumbnailPath;
    engine::rx::ReactiveProperty<int32_t> FishingConsumablesQuality;
    std::shared_ptr<Domain::Shopping::ConsumeData> ConsumeItemData;
    int32_t TrashCoin;
    bool IsLock = true;

    // What goes into one slot: the quantity owned, at most the consumable's slot size.
    int32_t SlotCount() const;
};

using FishingConsumablePtr = std::shared_ptr<FishingConsumablesViewModel>;

class SubPageFishingConsumeBagSelectViewModel {
public:
    engine::rx::Subject<FishingConsumablePtr> ObserverEquip;
    engine::rx::Subject<FishingConsumablePtr> ObserverRemove;
};

namespace FishingConsumables {
// The own player's crafted fishing bag, or none.
std::shared_ptr<Domain::Environment::CraftingLevelData> OwnFishingBag();
// The slots a bag's level effect opens: the effect cut toward zero, 0 without a bag, NaN or below 0.
int32_t OpenSlots(const Domain::Environment::CraftingLevelData* bag);
// A pack's price: the unit price times the pack size, held within 64 bits.
int64_t PackPrice(const ShopConsumeItemViewModel& offer);
}  // namespace FishingConsumables

// One slot of the slot window: locked, open and empty, or open with a consumable in it.
class FishingConsumablesBagSlotView : public engine::Component {
public:
    static constexpr std::string_view LOCK_TEXT_DETAIL = "Require {0} Lv {1}";

    engine::Ref<engine::GameObject> lockGroup, emptyGroup, filledGroup, hoverToggle;
    engine::Ref<engine::ui::Text> textLock, textName, textCount;
    engine::Ref<engine::ui::Image> imageIcon;
    engine::Ref<engine::ui::Button> buttonSelectFromBag, buttonRemove;

    void Bind(bool isLock, engine::rx::Observer<FishingConsumablePtr> equip,
              engine::rx::Observer<FishingConsumablePtr> remove);
    void UpdateUI(FishingConsumablePtr viewModel);
    void ShowSelectFishingConsumableWindow();
    void OnRemove();
    const FishingConsumablePtr& CurrentViewModel() const { return currentViewModel; }
    bool IsLocked() const { return _locked; }

private:
    void OnEquipFromChild(const FishingConsumablePtr& viewModel);
    std::optional<engine::rx::Observer<FishingConsumablePtr>> observerEquipForParent, observerRemoveForParent;
    engine::rx::Subject<FishingConsumablePtr> observerEquipForChild;
    engine::rx::SerialDisposable _childEquip, _count;
    FishingConsumablePtr currentViewModel;
    bool _locked = true;
    bool _bound = false;
};

class SubPageFishingConsumeSlotSelectView : public InstantWindow {
public:
    static constexpr int SlotCount = 4;
    engine::Ref<engine::ui::Button> buttonClose, buttonGoFishing;
    std::array<engine::Ref<FishingConsumablesBagSlotView>, SlotCount> listBagSlotViews;

    void Bind();

protected:
    void Build() override;

private:
    engine::rx::Subject<FishingConsumablePtr> observerEquip, observerRemove;
    engine::rx::CompositeDisposable _slots;
};

// One offer of the consumables shop.
class FishingConsumeShopItemView : public engine::ui::ListCellView {
public:
    engine::Ref<engine::ui::Text> textName, textDescription, textBuy, textPrice, textEquip, textBagCount,
        textRequire;
    engine::Ref<engine::ui::Image> imageIcon;
    engine::Ref<engine::GameObject> lockImage, buyAndEquipGroup;
    engine::Ref<engine::ui::Button> buttonBuy, buttonEquip;

    void Bind(std::shared_ptr<ShopConsumeItemViewModel> viewModel, FishingConsumablePtr owned,
              engine::rx::Observer<FishingConsumablePtr> observerEquip);
    void OnBuy();
    void OnEquip();

private:
    std::shared_ptr<ShopConsumeItemViewModel> _viewModel;
    FishingConsumablePtr _owned;
    std::optional<engine::rx::Observer<FishingConsumablePtr>> _observerEquip;
    engine::rx::SerialDisposable _count;
};

class SubPageFishingConsumeShopView : public InstantWindow, public engine::ui::IListViewDataSource {
public:
    using Offers = std::vector<std::shared_ptr<Domain::Shopping::ShopItemsAvatar>>;
    using BagEntries = std::vector<std::shared_ptr<Domain::Avatar::AvatarBag>>;
    static constexpr float LockedCellHeight = 77;
    static constexpr float CellHeight = 108;
    static constexpr std::string_view CellIdentifier = "cellShopConsumeView";

    engine::Ref<engine::ui::Button> buttonClose;
    engine::Ref<engine::GameObject> loadingGroup, goldHolder, cashHolder, tokenHolder;
    engine::Ref<engine::ui::ListView> listView;

    void Bind(engine::rx::Observer<FishingConsumablePtr> observerEquip);
    // Offers and bag entries of the consumables. Nothing delivers them yet: the avatar and furniture shops
    // own the shop-list event, whose payload is one list of offers.
    void ListenerGetShopItems(const std::pair<Offers, BagEntries>& items);

    int GetNumberOfCells(engine::ui::ListView& list) override;
    float GetCellViewSize(engine::ui::ListView& list, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;

    Domain::Shopping::ConsumeTypeEnum CurrentKind() const { return currentConsumeTypeEnum; }
    const std::vector<std::shared_ptr<ShopConsumeItemViewModel>>& Shown() const;
    const std::map<uint64_t, FishingConsumablePtr>& Owned() const { return listConsumeBagViewModel; }
    const CurrencyView* Counter(int which) const;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    CurrencyView* CounterOn(engine::Ref<engine::GameObject>& holder, engine::Ref<CurrencyView>& counter);
    std::optional<engine::rx::Observer<FishingConsumablePtr>> observerEquip;
    Domain::Shopping::ConsumeTypeEnum currentConsumeTypeEnum = Domain::Shopping::ConsumeTypeEnum::BAIT;
    std::vector<std::shared_ptr<ShopConsumeItemViewModel>> listViewModelBait, listViewModelTackle,
        listViewModelFuel;
    std::map<uint64_t, FishingConsumablePtr> listConsumeBagViewModel;
    engine::Ref<CurrencyView> _gold, _cash, _token;
    engine::rx::CompositeDisposable _bindings;
    bool _bound = false;
};

class SubPageFishingConsumeShopConfirmView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> buttonClose, buttonConfirm;
    engine::Ref<engine::ui::Text> textDetail;

    void Bind(std::shared_ptr<ShopConsumeItemViewModel> viewModel);
    void ListenerBuyShopItemsResult(Domain::Shopping::ShopBuyResult result);
    bool IsBuying() const { return _isBuying; }

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void OnConfirm();
    std::shared_ptr<ShopConsumeItemViewModel> _viewModel;
    // Bought here: listened for from the first bind.
    std::optional<EventCenter::Subscription> _buyAnswers;
    bool _isBuying = false;
};

// A sea slot of one kind: filled with a consumable or showing its placeholder.
class FishingConsumablesView : public engine::Component {
public:
    Domain::Shopping::ConsumeTypeEnum fishingItemType = Domain::Shopping::ConsumeTypeEnum::BAIT;
    engine::Ref<engine::ui::Image> imageSlot, imageIcon;
    engine::Ref<engine::ui::Text> textCount, textPlaceholder;
    engine::Ref<ButtonLongPress> buttonPress;

    void Bind();
    void ShowConsumeItem(FishingConsumablePtr viewModel);
    void OnLongPress();
    const FishingConsumablePtr& CurrentViewModel() const { return currentViewModel; }
    // A tap, or a long press on an empty slot: broadcasts GAME_GET_USER_CONSUME_BAG_ON_SEA with no entries.
    static void AskForBagOnSea();

private:
    FishingConsumablePtr currentViewModel;
    engine::rx::SerialDisposable _count, _press, _tap;
};

// The three sea slots, placed in the fishing detail window, which binds them.
class FishingConsumablesGroupView : public engine::Component {
public:
    engine::Ref<FishingConsumablesView> fishingConsumablesBaitView, fishingConsumablesTackleView,
        fishingConsumablesFuelView;
    engine::rx::Subject<FishingConsumablePtr> subjectConsumeEquip;

    // Builds the group with its three slots under `parent`.
    static FishingConsumablesGroupView* Create(engine::GameObject& parent);
};

class SubPageFishingConsumablesSelectView : public InstantWindow {
public:
    static constexpr float RefreshDelay = 0.1f;
    engine::Ref<engine::ui::Button> buttonClose;
    engine::Ref<engine::ui::Text> textCount, textName, textDescription;
    engine::Ref<engine::ui::Image> imageIcon;

    void Bind(FishingConsumablePtr viewModel);
    engine::Routine Open() override;

protected:
    void Build() override;

private:
    engine::Routine Fill(FishingConsumablePtr viewModel);
    engine::RoutineHandle _fill;
    // Bound before it shows: filled once it is open (a hidden window runs no routine).
    std::optional<FishingConsumablePtr> _pending;
};

// A cell of the consumables bag list, drawn normal and dimmed.
class FishingConsumablesBagView : public engine::ui::ListCellView {
public:
    engine::Ref<engine::GameObject> normalGroup, dimmedGroup, blockCover, hoverToggle;
    engine::Ref<engine::ui::Image> imageIcon, imageIconDimmed;
    engine::Ref<engine::ui::Text> textName, textNameDimmed, textCount, textCountDimmed;
    engine::Ref<engine::ui::Button> buttonSelect, buttonRemove;

    void Bind(const std::vector<FishingConsumablePtr>& onSlots, FishingConsumablePtr viewModel,
              Domain::Shopping::ConsumeTypeEnum selected, engine::rx::Observer<FishingConsumablePtr> equip,
              engine::rx::Observer<FishingConsumablePtr> remove);
    void OnSelect();
    void OnRemove();

    // The cell as a list template.
    static engine::Template CellTemplate();

private:
    FishingConsumablePtr _viewModel;
    std::optional<engine::rx::Observer<FishingConsumablePtr>> _equip, _remove;
    engine::rx::CompositeDisposable _counts;
};

// The bag window: nothing opens it and no cells are drawn, so its list reports no rows.
class SubPageFishingConsumeBagSelectView : public InstantWindow, public engine::ui::IListViewDataSource {
public:
    engine::Ref<engine::ui::Button> buttonClose;
    engine::Ref<engine::ui::ListView> listView;

    void Bind(std::shared_ptr<SubPageFishingConsumeBagSelectViewModel> viewModel);
    int GetNumberOfCells(engine::ui::ListView&) override { return 0; }
    float GetCellViewSize(engine::ui::ListView&, int) override { return 53; }
    engine::ui::ListCellView* GetCellView(engine::ui::ListView&, int, int) override { return nullptr; }

protected:
    void Build() override;

private:
    std::shared_ptr<SubPageFishingConsumeBagSelectViewModel> _viewModel;
};
