#pragma once
// The navigator: the town's areas as banners with their player counts (world tab), the public homes of a
// filter (homes tab) and the player's own homes (my-homes tab). It opens on the tab the player left it at,
// remembers the filter and, after a tap on a row, the list's scroll position for the next opening.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "homes/HomeRowLooks.h"
#include "homes/SubPageNavigatorSelectViewModel.h"
#include "shell/navigation/InstantWindow.h"
#include "world/hud/SpinningLoadingView.h"

class SubPageNavigatorSelectView : public InstantWindow, public HomeRowsSource {
public:
    using Filter = std::pair<SubPageNavigatorSelectViewModel::Categories, int32_t>;
    static constexpr float OPEN_DELAY_SECONDS = 0.2f;

    engine::Ref<engine::ui::Toggle> _worldTab;
    engine::Ref<engine::ui::Toggle> _homeTab;
    engine::Ref<engine::ui::Toggle> _myHomeTab;
    engine::Ref<engine::GameObject> _bannerGroup;
    engine::Ref<engine::GameObject> _bannerContent;
    engine::Ref<engine::GameObject> _homeGroup;
    engine::Ref<engine::GameObject> _homesTopGroup;
    engine::Ref<engine::GameObject> _myHomesTopGroup;
    engine::Ref<engine::GameObject> _listGroup;
    engine::Ref<engine::ui::ListView> _list;
    engine::Ref<SpinningLoadingView> _spinner;
    engine::Ref<engine::ui::Text> _modeCaption;
    std::vector<engine::Ref<engine::GameObject>> _modePlaceholders;
    engine::Ref<engine::GameObject> _myHomePlaceholder;
    engine::Ref<engine::ui::Button> _filterButton;
    engine::Ref<engine::ui::Button> _searchButton;
    engine::Ref<engine::ui::Button> _createHomeButton;
    engine::Ref<engine::ui::Button> _createHomeFromEmptyButton;
    engine::Ref<engine::ui::Button> _closeButton;

    void Bind(std::shared_ptr<SubPageNavigatorSelectViewModel> viewModel);
    engine::Routine Open() override;
    const std::shared_ptr<SubPageNavigatorSelectViewModel>& ViewModel() const { return _viewModel; }
    const Filter& ConditionForSearch() const { return _conditionForSearch; }
    // Where the filter window answers.
    engine::rx::Observer<Filter> FilterObserver() const { return _subjectForFilter.AsObserver(); }

    // The three tabs, as a press on them does.
    void ClickWorldTab();
    void ClickHomeTab();
    void ClickMyHomeTab();

    int GetNumberOfCells(engine::ui::ListView& list) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    engine::Routine Opening();
    void ShowTab(Domain::Enums::NavigatorTabEnum tab);
    void HidePlaceholders();
    void OnFilter(const Filter& filter);
    void OnReloadHomes();
    void OnReloadMyHomes();
    void OnRefresh();
    void OnClose();

    std::shared_ptr<SubPageNavigatorSelectViewModel> _viewModel;
    Filter _conditionForSearch{{}, 0};
    engine::rx::Subject<Filter> _subjectForFilter;
    engine::rx::Subject<engine::rx::Unit> _subjectForClickCell;
    engine::rx::Subject<engine::rx::Unit> _subjectForClickMyHomeCell;
    engine::rx::CompositeDisposable _subscriptions;
    engine::Template _homeCell;
    engine::Template _myHomeCell;
};
