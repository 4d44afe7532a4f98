#pragma once
// The crafting upgrade windows: the crafting window with its three groups and cells, the confirmation of a
// purchase, the notice of missing tokens, the result with its share, and the payout of a harvest or sale.
// The server owns levels, prices and balances; the windows show its answers.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activities/SubPageCraftingFurnitureViewModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Animator.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/NodeFactory.h"
#include "net/Domain/Environment/Crafting.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"

class CurrencyView;

using CraftingLevelPtr = std::shared_ptr<Domain::Environment::CraftingLevelData>;
using ConfirmObserver = engine::rx::Observer<uint64_t>;

// One craft of the list: its level, effect, price, lock and the button that asks to buy the next level.
class CraftingDataView : public engine::Cloneable<CraftingDataView, engine::ui::ListCellView> {
public:
    static constexpr const char* CELL_IDENTIFIER = "cellCraftingView";
    static constexpr float CELL_HEIGHT = 79;

    engine::Ref<engine::ui::Image> _imageCrafting, _imageFillLevel, _lockImage;
    engine::Ref<engine::ui::Text> _textLevel, _textName, _textDescription, _textTokenNeed, _lockText;
    engine::Ref<engine::ui::Button> _buttonCrafting, _buttonCraftingDisable;
    engine::Ref<engine::GameObject> _tokenGroup, _maxLevelGroup, _lockGroup, _normalGroup;

    static engine::Template CellTemplate();
    // The effect value as the description shows it.
    static std::string EffectText(double effect, const std::string& description);
    // The description of `level` with its effects filled in.
    static std::string Description(const Domain::Environment::CraftingLevelData& level);

    void Bind(CraftingLevelPtr level, ConfirmObserver confirm);
    void UpdateUI();
    const CraftingLevelPtr& Level() const { return _level; }

protected:
    void OnDestroy() override;

private:
    void Build(engine::GameObject& root);
    void ApplyLock(bool locked);
    void OnCraft();

    CraftingLevelPtr _level;
    ConfirmObserver _confirm;
    engine::rx::SerialDisposable _updateSubscription, _lockSubscription;
};

// What the crafting window and its tutorial copies share: the counters, the list of the group on show and
// the confirm subject its cells report to.
class CraftingListWindow : public InstantWindow, public engine::ui::IListViewDataSource {
public:
    engine::Ref<engine::ui::ListView> _list;
    engine::Ref<engine::GameObject> _loadingGroup;
    engine::Ref<NodeFactory> _goldTabNodeFactory, _cashTabNodeFactory, _tokenTabNodeFactory;

    int GetNumberOfCells(engine::ui::ListView& list) override;
    float GetCellViewSize(engine::ui::ListView& list, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;

    Domain::Environment::CraftingFurnitureTypeEnum CurrentGroup() const {
        return _currentCraftingFurnitureEnum;
    }
    const std::shared_ptr<SubPageCraftingFurnitureViewModel>& ViewModel() const {
        return _craftingDataViewModel;
    }
    // The confirmations of the cells and the confirm windows.
    const engine::rx::Subject<uint64_t>& ConfirmSubject() const { return _subjectConfirmCrafting; }
    // The record with that level id in the group on show; none without one.
    CraftingLevelPtr FindOnShow(uint64_t levelId) const;

protected:
    // The counters row and the list under it, in `body`.
    void BuildList(engine::GameObject& body, float height);
    // Subscribes the counters and the list to `viewModel`, showing `group`.
    void BindList(std::shared_ptr<SubPageCraftingFurnitureViewModel> viewModel,
                  Domain::Environment::CraftingFurnitureTypeEnum group);
    void Reload();
    void OnDestroy() override;

    Domain::Environment::CraftingFurnitureTypeEnum _currentCraftingFurnitureEnum =
        Domain::Environment::CraftingFurnitureTypeEnum::QUEST;
    std::shared_ptr<SubPageCraftingFurnitureViewModel> _craftingDataViewModel;
    engine::rx::Subject<uint64_t> _subjectConfirmCrafting;
    engine::rx::SerialDisposable _goldSubscription, _cashSubscription, _tokenSubscription,
        _confirmSubscription, _visibilitySubscription;
    engine::Template _cell;
};

class SubPageCraftingFurnitureView : public CraftingListWindow {
public:
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Toggle> _buttonGreenHouseTab, _buttonFishingTab, _buttonQuestTab;
    engine::Ref<engine::GameObject> _checkmarkGreenHouseTab, _checkmarkFishingTab, _checkmarkQuestTab;

    void Bind(std::shared_ptr<SubPageCraftingFurnitureViewModel> craftingDataViewModel);
    void ListenerUpdateCraftingDataResult(const Domain::Environment::CraftingBuyResult& result);
    // Re-applies the lock rule with `level` over its group's list.
    void UpdateLockStateToOtherBy(const CraftingLevelPtr& level) const;
    static void LogAchieveLevelEvent(const Domain::Environment::CraftingLevelData& level);
    const CraftingLevelPtr& WillBuy() const { return _craftingLevelDataWillBuy; }
    void SelectGroup(Domain::Environment::CraftingFurnitureTypeEnum group);

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void OnConfirm(uint64_t levelId);
    void MarkTab(Domain::Environment::CraftingFurnitureTypeEnum group);

    CraftingLevelPtr _craftingLevelDataWillBuy;
    std::vector<EventCenter::Subscription> _listeners;
};

class SubPageCraftingFurnitureConfirmView : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> _textTitle, _textDetail;
    engine::Ref<engine::ui::Image> _imageIcon;
    engine::Ref<engine::ui::Button> _buttonConfirm, _buttonClose;

    void Bind(CraftingLevelPtr craftingLevelData, ConfirmObserver observerForClickConfirm);

protected:
    void Build() override;

private:
    void OnConfirm();
    void OnClose();

    CraftingLevelPtr _level;
    ConfirmObserver _confirm;
};

class SubPageNeedMoreCraftTokenView : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> _textDetail;
    engine::Ref<engine::ui::Button> _buttonNo;

    void Bind(int32_t value);

protected:
    void Build() override;
};

class SubPageRewardUpgradeView : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> _textDetail;
    engine::Ref<engine::ui::Image> _imageItem;
    engine::Ref<engine::ui::Button> _buttonClose, _buttonShare;
    engine::Ref<engine::Animator> animator;

    void Bind(const Domain::Environment::CraftingBuyResult& buyResult);
    engine::Routine Open() override;
    // The level the player owns after the purchase.
    static int32_t OwnedLevel(const Domain::Environment::CraftingLevelData& level);

protected:
    void Build() override;

private:
    void OnClose();
    void OnShare();

    bool _closeWhenShown = false;
};

class SubPageCraftingFurnitureReceiverTokenView : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> _textDetail, _textToken, _textCoin;
    engine::Ref<engine::GameObject> _tokenObjects;
    engine::Ref<engine::ui::Button> _buttonClose;

    void Bind(int64_t tokenValue, int64_t coinValue);

protected:
    void Build() override;

private:
    void OnClose();
};
