/*
 * Runs a window with three tabs, where the banners have their own group and both home tabs share a
 * single list. A tab press goes through ShowTab, which records the tab in GameController, and then
 * asks for that tab's data. The view model receives the answers and signals a reload, upon which
 * the view refreshes the list and picks rows, cell type and placeholder by the recorded tab.
 * Filters take one route, _subjectForFilter into OnFilter, whether they come from the filter
 * window or the homes tab. Build must run before Bind, and Bind before a tab can load homes.
 */
#include "homes/SubPageNavigatorSelectView.h"

#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/pool/ObjectPool.h"
#include "homes/CreateHomeNote.h"
#include "homes/HomeRowLooks.h"
#include "homes/HomeSubPageTransitions.h"
#include "homes/MyHomeItemListView.h"
#include "homes/NavigatorTexts.h"
#include "homes/WorldBannerItemListView.h"
#include "homes/WorldHomeItemListView.h"
#include "net/SocketHandler.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shell/ui/KitListNote.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;
using Domain::Enums::NavigatorTabEnum;

}  // namespace

void SubPageNavigatorSelectView::Build() {
    const auto& T = NavigatorTexts.navigator;
    auto window = Kit::LandscapeWindow(*this, 1040, 600).Title(T.title);
    auto body = window.Body();

    auto tabs = Kit::TabBar(body, "Tabs", {T.world, T.homes, T.myHomes});
    // The handler also gets the change to off, so each tab acts only on true; otherwise leaving a
    // tab would load it again.
    _worldTab = tabs[0].Size(200, 48).OnChanged(this, [this](bool on) {
        if (on) ClickWorldTab();
    });
    _homeTab = tabs[1].Size(200, 48).OnChanged(this, [this](bool on) {
        if (on) ClickHomeTab();
    });
    _myHomeTab = tabs[2].Size(200, 48).OnChanged(this, [this](bool on) {
        if (on) ClickMyHomeTab();
    });

    auto area = ui::Panel(body, "TabArea").Prefer(960, 420).Flexible(1, 1);

    // World tab: the banners, taken from the pool into the grid.
    auto banners = ui::Panel(area, "BannerGroup").Anchor(ui::Fill);
    _bannerGroup = banners.gameObject();
    _bannerContent = WorldBannerItemListView::BuildBannerGrid(*banners.gameObject());

    // Homes and my-homes tabs: one list, a bar over it per tab, a spinner and the empty lines.
    auto homes = ui::Column(area, "HomeGroup").Anchor(ui::Fill).Spacing(8);
    _homeGroup = homes.gameObject();
    auto homesTop = ui::Row(homes, "HomesTopGroup")
                        .Spacing(Kit::Theme::Gap)
                        .Align(engine::ui::TextAnchor::MiddleLeft)
                        .Prefer(960, 48);
    _homesTopGroup = homesTop.gameObject();
    _modeCaption = ui::Text(homesTop, "ModeCaption")
                       .Style(Kit::Text::Heading)
                       .Align(engine::ui::TextAnchor::MiddleLeft)
                       .Prefer(520, 48)
                       .component();
    // The filter window starts from the current condition and answers into _subjectForFilter, so
    // its choice arrives in OnFilter.
    _filterButton =
        Kit::Secondary(homesTop, "ButtonFilter").Label(T.filter).Prefer(180, 48).OnClick(this, [this] {
            Windows::Open<SubPageWorldHomeFilterWindowTransition>(_conditionForSearch,
                                                                  _subjectForFilter.AsObserver());
        });
    _searchButton =
        Kit::Secondary(homesTop, "ButtonSearch").Label(T.search).Prefer(180, 48).OnClick(this, [] {
            Windows::Open<SubPageSearchHomeWindowTransition>();
        });
    auto myHomesTop =
        ui::Row(homes, "MyHomesTopGroup").Align(engine::ui::TextAnchor::MiddleRight).Prefer(960, 48);
    _myHomesTopGroup = myHomesTop.gameObject();
    _createHomeButton = Kit::Primary(myHomesTop, "ButtonCreateHome")
                            .Label(T.createHome)
                            .Prefer(220, 48)
                            .OnClick(this, &CreateHomeNote::OpenCreation);

    auto listArea = ui::Panel(homes, "ListArea").Prefer(960, 360).Flexible(1, 1);
    auto listGroup = ui::Panel(listArea, "ListGroup").Anchor(ui::Fill);
    _listGroup = listGroup.gameObject();
    _list = ui::List(listGroup, "HomeList").Anchor(ui::Fill).component();
    auto spinner = ui::Text(listArea, "Spinner").Anchor(ui::Fill).Value(T.loading).Style(Kit::Text::Note);
    _spinner = spinner.gameObject()->AddComponent<SpinningLoadingView>();
    _spinner->_loadingGroupObject = spinner.gameObject();
    // The index of a placeholder is the mode it belongs to, which OnReloadHomes relies on when it
    // picks one. New texts must therefore keep the order of the modes.
    for (size_t i = 0; i < std::size(T.modePlaceholders); ++i) {
        _modePlaceholders.emplace_back(
            Kit::ListNote(listArea, "ModePlaceholder" + std::to_string(i), T.modePlaceholders[i]));
    }
    const auto myEmpty =
        CreateHomeNote::Build(listArea, {"MyHomePlaceholder", "MyHomeEmptyText", "ButtonCreateHomeFromEmpty"},
                              T.myHomesEmpty, T.createHomeFromEmpty);
    _myHomePlaceholder = myEmpty.group;
    _createHomeFromEmptyButton = myEmpty.button.Prefer(360, 60);

    _closeButton = Kit::Close(window, this, &SubPageNavigatorSelectView::OnClose);

    _homeCell = WorldHomeItemListView::CellTemplate();
    _myHomeCell = MyHomeItemListView::CellTemplate();
    // Neither group shows until ShowTab turns on the one that the opening tab needs.
    _bannerGroup->SetActive(false);
    _homeGroup->SetActive(false);
}

// Can be called again with another model: the old subscriptions go first, so a former model no
// longer reaches this view. A null model leaves the view unbound, and the loading methods then
// skip their requests.
void SubPageNavigatorSelectView::Bind(std::shared_ptr<SubPageNavigatorSelectViewModel> viewModel) {
    _subscriptions.Dispose();
    // The disposed collection is replaced by a new one before anything is added to it.
    _subscriptions = engine::rx::CompositeDisposable();
    _viewModel = std::move(viewModel);
    if (!_viewModel) return;
    // The callbacks hold this reference instead of a bare pointer and test it on each call, so a
    // signal that comes after the view is gone does nothing.
    engine::Ref<SubPageNavigatorSelectView> self(this);
    _list->SetDataSource(this);
    _subscriptions.Add(
        _list->CellViewVisibilityChangedAsObservable().Subscribe([](engine::ui::ListCellView* const& cell) {
            if (cell && cell->active()) cell->transform()->SetLocalPosition({0, 0, 0});
        }));
    _subscriptions.Add(_subjectForFilter.Subscribe([self](const Filter& filter) {
        if (self) self->OnFilter(filter);
    }));
    _subscriptions.Add(_viewModel->ReloadListHomeItemIObservable().Subscribe([self](const engine::rx::Unit&) {
        if (self) self->OnReloadHomes();
    }));
    _subscriptions.Add(
        _viewModel->ReloadListMyHomeItemIObservable().Subscribe([self](const engine::rx::Unit&) {
            if (self) self->OnReloadMyHomes();
        }));
    // The scroll position is stored at the moment of the tap, while the list still stands where
    // the player left it. The homes and my-homes tabs keep separate positions, hence the two click
    // subjects.
    _subscriptions.Add(_subjectForClickCell.Subscribe([self](const engine::rx::Unit&) {
        if (auto* world = GameController::Instance(); world && self)
            world->CurrentPositionOnHomeList = self->_list->scrollPosition();
    }));
    _subscriptions.Add(_subjectForClickMyHomeCell.Subscribe([self](const engine::rx::Unit&) {
        if (auto* world = GameController::Instance(); world && self)
            world->CurrentPositionOnMyHomeList = self->_list->scrollPosition();
    }));
    _subscriptions.Add(_spinner->ObservableRefresh().Subscribe([self](const bool&) {
        if (self) self->OnRefresh();
    }));
}

// The kept tab is pressed once the window shows.
engine::Routine SubPageNavigatorSelectView::Open() {
    co_await InstantWindow::Open();
    // Started as its own routine, so Open ends without waiting for the extra delay in Opening.
    if (_viewModel) StartRoutine(Opening());
}

engine::Routine SubPageNavigatorSelectView::Opening() {
    co_await engine::Seconds(OPEN_DELAY_SECONDS);
    auto* world = GameController::Instance();
    // Without a world the tab falls back to WORLD. The HOME branch below can therefore use world
    // without a check, because HOME can only have come from it.
    const auto tab = world ? world->NavigatorTabIndex : NavigatorTabEnum::WORLD;
    if (tab == NavigatorTabEnum::HOME) {
        // The kept filter has to be restored before ClickHomeTab, which sends whatever
        // _conditionForSearch holds.
        _conditionForSearch = {world->CategoryHome, world->TypeHome};
        ClickHomeTab();
    } else if (tab == NavigatorTabEnum::MYHOME) {
        ClickMyHomeTab();
    } else {
        ClickWorldTab();
    }
}

// The tab written to NavigatorTabIndex decides more than the visible group: the model sorts
// arriving home lists by it, and the list callbacks choose their rows by it. The Click methods
// therefore call this first, before they ask for data.
void SubPageNavigatorSelectView::ShowTab(NavigatorTabEnum tab) {
    _bannerGroup->SetActive(tab == NavigatorTabEnum::WORLD);
    _homeGroup->SetActive(tab != NavigatorTabEnum::WORLD);
    // The tab bar keeps one tab on; a press from code sets it without pressing it again.
    _worldTab->SetIsOnWithoutNotify(tab == NavigatorTabEnum::WORLD);
    _homeTab->SetIsOnWithoutNotify(tab == NavigatorTabEnum::HOME);
    _myHomeTab->SetIsOnWithoutNotify(tab == NavigatorTabEnum::MYHOME);
    if (auto* world = GameController::Instance()) world->NavigatorTabIndex = tab;
}

void SubPageNavigatorSelectView::HidePlaceholders() {
    for (const auto& placeholder : _modePlaceholders) placeholder->SetActive(false);
    _myHomePlaceholder->SetActive(false);
}

void SubPageNavigatorSelectView::ClickWorldTab() {
    ShowTab(NavigatorTabEnum::WORLD);
    // The grid is filled before the request goes out, so the banners do not wait for the server's
    // answer.
    WorldBannerItemListView::FillBannerGrid(*_bannerContent, false);
    if (auto* socket = SocketHandler::Instance()) socket->SendEnvSearch();
}

void SubPageNavigatorSelectView::ClickHomeTab() {
    ShowTab(NavigatorTabEnum::HOME);
    _spinner->HideLoadingAnimation();
    _homesTopGroup->SetActive(true);
    _myHomesTopGroup->SetActive(false);
    HidePlaceholders();
    // Sending the kept filter through the subject gives a tab press the same path as an answer
    // from the filter window: OnFilter clears the list, shows the spinner and starts the search.
    // Before Bind nobody listens, so nothing is searched.
    _subjectForFilter.OnNext(_conditionForSearch);
}

// Hides the old result at once and leaves the spinner up until OnReloadHomes runs. The filter is
// kept twice: here for refreshes and the filter window, and in GameController for the next
// opening.
void SubPageNavigatorSelectView::OnFilter(const Filter& filter) {
    _conditionForSearch = filter;
    _listGroup->SetActive(false);
    _spinner->ShowLoadingAnimation();
    for (const auto& placeholder : _modePlaceholders) placeholder->SetActive(false);
    _list->ClearAll();
    const auto& captions = NavigatorTexts.navigator.modes;
    // Only the caption's index is clamped: mode -1 shows the first caption and a mode past the end
    // the last. The unclamped value goes on to the world and the model, which has its own rule for
    // unknown modes.
    const auto mode = static_cast<size_t>(std::clamp<int32_t>(filter.second, 0, std::size(captions) - 1));
    _modeCaption->SetText(captions[mode]);
    if (auto* world = GameController::Instance()) {
        world->CategoryHome = filter.first;
        world->TypeHome = filter.second;
    }
    if (_viewModel) _viewModel->ClickSearchButton(filter.first, filter.second);
}

void SubPageNavigatorSelectView::ClickMyHomeTab() {
    ShowTab(NavigatorTabEnum::MYHOME);
    _homesTopGroup->SetActive(false);
    // The create bar stays hidden while loading, since only the answer tells whether it or the
    // placeholder with its own button is needed.
    _myHomesTopGroup->SetActive(false);
    HidePlaceholders();
    _spinner->ShowLoadingAnimation();
    if (_viewModel) _viewModel->LoadMyHomes();
}

// Besides a finished search, the model sends this signal when a join reports a missing room,
// whatever tab is shown. That is why the placeholder is shown and the scroll position used only on
// the homes tab.
void SubPageNavigatorSelectView::OnReloadHomes() {
    _listGroup->SetActive(true);
    _spinner->HideLoadingAnimation();
    // Keeps the index inside the placeholders: with three of them, mode 5 would pick index 2 and
    // mode -1 index 0.
    const size_t mode = static_cast<size_t>(std::clamp<int32_t>(
        _conditionForSearch.second, 0, static_cast<int32_t>(_modePlaceholders.size()) - 1));
    auto* world = GameController::Instance();
    const bool onHomes = world && world->NavigatorTabIndex == NavigatorTabEnum::HOME;
    if (!_viewModel || _viewModel->ListHomeItemViewModels.empty()) {
        _list->ClearAll();
        if (onHomes) _modePlaceholders[mode]->SetActive(true);
    } else {
        _list->ReloadData();
        _modePlaceholders[mode]->SetActive(false);
    }
    if (onHomes) {
        // The position is set after ReloadData, once the list has its new content. It is used up
        // by one reload: the zero makes the next search start at the top unless another tap stores
        // a position.
        _list->SetScrollPosition(world->CurrentPositionOnHomeList);
        world->CurrentPositionOnHomeList = 0;
    }
}

// Puts the own homes on screen, or the placeholder when there are none, and hides the filter bar
// in both cases.
void SubPageNavigatorSelectView::OnReloadMyHomes() {
    _listGroup->SetActive(true);
    _spinner->HideLoadingAnimation();
    _homesTopGroup->SetActive(false);
    if (!_viewModel || _viewModel->ListMyHomeItemViewModels.empty()) {
        _list->ClearAll();
        // The placeholder has its own create button; one is enough.
        _myHomesTopGroup->SetActive(false);
        _myHomePlaceholder->SetActive(true);
    } else {
        _myHomePlaceholder->SetActive(false);
        _myHomesTopGroup->SetActive(true);
        _list->ReloadData();
    }
    auto* world = GameController::Instance();
    if (world && world->NavigatorTabIndex == NavigatorTabEnum::MYHOME) {
        // As on the homes tab, the stored position serves one reload and is then reset, here with
        // the value kept for the own homes.
        _list->SetScrollPosition(world->CurrentPositionOnMyHomeList);
        world->CurrentPositionOnMyHomeList = 0;
    }
}

// Asks again for the tab that is shown, with the same filter. It calls the model directly rather
// than OnFilter, so the current rows are not cleared while the answer is on its way. The world tab
// has nothing to refresh here.
void SubPageNavigatorSelectView::OnRefresh() {
    auto* world = GameController::Instance();
    if (!world || !_viewModel) return;
    if (world->NavigatorTabIndex == NavigatorTabEnum::MYHOME) {
        _viewModel->LoadMyHomes();
    } else if (world->NavigatorTabIndex == NavigatorTabEnum::HOME) {
        _viewModel->ClickSearchButton(_conditionForSearch.first, _conditionForSearch.second);
    }
}

void SubPageNavigatorSelectView::OnClose() {
    // Looked up, not made: a scene without a router has no page change running (and making one would
    // restart the game). Once a tap, never a frame.
    auto* scene = engine::Scene::Current();
    auto* router = scene ? scene->FindObjectOfType<PageRouter>() : nullptr;
    // While a page change is running the tap is ignored, and the banners stay in the grid.
    if (router && router->IsTransiting().Value()) return;
    // The banners came from the pool, so they are handed back before the popups close.
    engine::pool::DespawnChildren(_bannerContent->transform());
    if (auto* popups = PopupController::Instance()) popups->CloseAllStartAsRoutine();
}

int SubPageNavigatorSelectView::GetNumberOfCells(engine::ui::ListView&) {
    auto* world = GameController::Instance();
    if (!_viewModel) return 0;
    // This choice must match the one in GetCellView, or the list would count one set of rows and
    // draw the other. Everything that is not the homes tab, a missing world included, counts the
    // own homes.
    const bool onHomes = world && world->NavigatorTabIndex == NavigatorTabEnum::HOME;
    return static_cast<int>(onHomes ? _viewModel->ListHomeItemViewModels.size()
                                    : _viewModel->ListMyHomeItemViewModels.size());
}

// The two tabs use different cell types, each fetched from the list by its own template and
// identifier. A null result stands for no cell: no model, an index outside the rows, or a cell of
// another type.
engine::ui::ListCellView* SubPageNavigatorSelectView::GetCellView(engine::ui::ListView& list, int dataIndex,
                                                                  int) {
    if (!_viewModel || dataIndex < 0) return nullptr;
    const auto index = static_cast<size_t>(dataIndex);
    auto* world = GameController::Instance();
    if (world && world->NavigatorTabIndex == NavigatorTabEnum::HOME) {
        if (index >= _viewModel->ListHomeItemViewModels.size()) return nullptr;
        auto* cell = dynamic_cast<WorldHomeItemListView*>(
            list.GetCellView(_homeCell, WorldHomeItemListView::CELL_IDENTIFIER));
        if (!cell) return nullptr;
        // The click captures a copy of the subject and not the view, so a cell holds no pointer
        // back to this object.
        auto clicks = _subjectForClickCell;
        cell->Bind(_viewModel->ListHomeItemViewModels[index], [clicks] { clicks.OnNext({}); });
        return cell;
    }
    if (index >= _viewModel->ListMyHomeItemViewModels.size()) return nullptr;
    auto* cell =
        dynamic_cast<MyHomeItemListView*>(list.GetCellView(_myHomeCell, MyHomeItemListView::CELL_IDENTIFIER));
    if (!cell) return nullptr;
    auto clicks = _subjectForClickMyHomeCell;
    cell->Bind(
        _viewModel->ListMyHomeItemViewModels[index], [clicks] { clicks.OnNext({}); }, false, "");
    return cell;
}

// Signals and routines end before the model is disposed. Disposing it explicitly matters because
// ViewModel() hands out the shared pointer: another holder could keep the model alive and
// listening after the view is gone.
void SubPageNavigatorSelectView::OnDestroy() {
    _subscriptions.Dispose();
    StopAllRoutines();
    if (_viewModel) _viewModel->Dispose();
}
