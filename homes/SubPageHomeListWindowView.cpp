/*
 * Shows one player's homes in a list window, with a shared base for the rows and two windows that
 * differ in their empty state. Binding shows the loading note, subscribes to the model's reload
 * signal and asks for the homes; the signal then runs OnReload, which swaps the note for rows or
 * an empty message. The list pulls its rows through GetNumberOfCells and GetCellView, both reading
 * the model's current items. The own list also waits for the result of a home creation and enters
 * the new home.
 */
#include "homes/SubPageHomeListWindowView.h"

#include "foundation/Listen.h"
#include "homes/CreateHomeNote.h"
#include "homes/HomeRowLooks.h"
#include "homes/HomeSubPageTransitions.h"
#include "homes/MyHomeItemListView.h"
#include "homes/NavigatorTexts.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shell/ui/KitListNote.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;

}  // namespace

// ---- both lists

engine::GameObject& HomeListWindowBase::BuildList(const char* title) {
    const auto& T = NavigatorTexts.lists;
    auto window = Kit::LandscapeWindow(*this, 760, 560).Title(title);
    auto area = ui::Panel(window.Body(), "ListArea").Prefer(680, 400).Flexible(1, 1);
    auto listGroup = ui::Panel(area, "ListGroup").Anchor(ui::Fill);
    _listGroup = listGroup.gameObject();
    _list = ui::List(listGroup, "HomeList").Anchor(ui::Fill).component();
    _loadingGroup = Kit::ListNote(area, "LoadingGroup", T.loading);
    Kit::Close(window);
    // One template serves all rows; GetCellView hands it to the list together with the cell
    // identifier.
    _cell = MyHomeItemListView::CellTemplate();
    return *area.gameObject();
}

// Can be called again: the old subscriptions go first, and a fresh composite replaces the disposed
// one, which in Rx would dispose whatever is added to it. The loading note is set before the null
// check, so a null model leaves the window on that note.
void HomeListWindowBase::BindList(std::shared_ptr<SubPageHomeListWindowViewModel> viewModel) {
    _subscriptions.Dispose();
    _subscriptions = engine::rx::CompositeDisposable();
    _viewModel = std::move(viewModel);
    _listGroup->SetActive(false);
    _loadingGroup->SetActive(true);
    if (!_viewModel) return;
    _list->SetDataSource(this);
    _subscriptions.Add(
        _list->CellViewVisibilityChangedAsObservable().Subscribe([](engine::ui::ListCellView* const& cell) {
            if (cell && cell->active()) cell->transform()->SetLocalPosition({0, 0, 0});
        }));
    // The callback holds a Ref and tests it, so a signal that comes after the window is gone does
    // nothing.
    engine::Ref<HomeListWindowBase> self(this);
    _subscriptions.Add(
        _viewModel->ReloadListMyHomeItemIObservable().Subscribe([self](const engine::rx::Unit&) {
            if (self) self->OnReload();
        }));
    // Comes after the subscription, because a Subject does not replay: a reload signalled earlier
    // would be missed and the loading note would stay.
    _viewModel->LoadMyHomes();
}

int HomeListWindowBase::GetNumberOfCells(engine::ui::ListView&) {
    return _viewModel ? static_cast<int>(_viewModel->ListMyHomeItemViewModels().size()) : 0;
}

engine::ui::ListCellView* HomeListWindowBase::GetCellView(engine::ui::ListView& list, int dataIndex, int) {
    // The negative test must come before the cast to size_t below. With 3 homes, 0 to 2 give a
    // row, and -1 or 3 give null.
    if (!_viewModel || dataIndex < 0) return nullptr;
    const auto& items = _viewModel->ListMyHomeItemViewModels();
    if (static_cast<size_t>(dataIndex) >= items.size()) return nullptr;
    auto* cell =
        dynamic_cast<MyHomeItemListView*>(list.GetCellView(_cell, MyHomeItemListView::CELL_IDENTIFIER));
    if (!cell) return nullptr;
    // The player's name goes to the row only in another player's list; the own list passes an
    // empty one.
    cell->Bind(items[static_cast<size_t>(dataIndex)], {}, IsOther(),
               IsOther() ? _viewModel->UserName() : std::string());
    return cell;
}

void HomeListWindowBase::OnDestroy() {
    _subscriptions.Dispose();
    // Disposing the model ends its listening for good, as only its constructor turns the listeners
    // on. A closed list therefore needs a new model to be filled again.
    if (_viewModel) _viewModel->Dispose();
}

// ---- the own homes

void SubPageHomeListWindowView::Build() {
    const auto& T = NavigatorTexts.lists;
    auto& area = BuildList(T.title);
    const auto empty = CreateHomeNote::Build(area, {"EmptyGroup", "EmptyText", "ButtonCreateHomeInEmpty"},
                                             T.empty, T.createHome);
    _emptyGroup = empty.group;
    _createHomeButtonInEmpty = empty.button;
    _createHomeButton = Kit::Primary(area, "ButtonCreateHome")
                            .Label(T.createHome)
                            .Anchor(ui::BottomRight)
                            .Size(200, 56)
                            .IgnoreLayout()
                            .OnClick(this, &CreateHomeNote::OpenCreation);
    // Both ways to create a home stay hidden until the first answer, since only OnReload knows
    // whether there are homes.
    _emptyGroup->SetActive(false);
    _createHomeButton->gameObject()->SetActive(false);
}

void SubPageHomeListWindowView::Bind(std::shared_ptr<SubPageHomeListWindowViewModel> viewModel) {
    BindList(std::move(viewModel));
}

// Runs on each reload signal, also for an empty result. An empty list shows the note with its own
// create button; the corner button first appears once there is at least one home.
void SubPageHomeListWindowView::OnReload() {
    _listGroup->SetActive(true);
    _loadingGroup->SetActive(false);
    const bool empty = !_viewModel || _viewModel->ListMyHomeItemViewModels().empty();
    if (empty) {
        _list->ClearAll();
        if (_emptyGroup) _emptyGroup->SetActive(true);
    } else {
        _list->ReloadData();
        if (_createHomeButton) _createHomeButton->gameObject()->SetActive(true);
        if (_emptyGroup) _emptyGroup->SetActive(false);
    }
}

engine::Routine SubPageHomeListWindowView::Open() {
    // Holds one subscription however often Open runs; with two, a single creation result would
    // send the join twice.
    if (_listeners.empty()) {
        _listeners.push_back(Listen(QMGameEvent::GAME_CREATE_HOME_BY_ID_RESULT, this,
                                    &SubPageHomeListWindowView::ListenerCreateHomeResult));
    }
    co_await InstantWindow::Open();
}

engine::Routine SubPageHomeListWindowView::Close() {
    // Calls this class's override, so closing drops the creation listener and disposes the model
    // without waiting for the window to be destroyed.
    OnDestroy();
    co_await InstantWindow::Close();
}

void SubPageHomeListWindowView::ListenerCreateHomeResult(const Domain::Home::HomeAddResponse& result) {
    EnterCreatedHome(result);
}

void SubPageHomeListWindowView::OnDestroy() {
    _listeners.clear();
    HomeListWindowBase::OnDestroy();
}

// ---- another player's homes

void SubPageOtherUserHomeListWindowView::Build() {
    const auto& T = NavigatorTexts.lists;
    auto& area = BuildList(T.otherTitle);
    _emptyOwnPlaceholder = Kit::ListNote(area, "EmptyOwnPlaceholder", T.ownEmpty, false);
    _emptyOtherPlaceholder = Kit::ListNote(area, "EmptyOtherPlaceholder", T.otherEmpty, false);
}

void SubPageOtherUserHomeListWindowView::Bind(std::shared_ptr<SubPageHomeListWindowViewModel> viewModel) {
    BindList(std::move(viewModel));
}

void SubPageOtherUserHomeListWindowView::OnReload() {
    _listGroup->SetActive(true);
    _loadingGroup->SetActive(false);
    if (_viewModel && !_viewModel->ListMyHomeItemViewModels().empty()) {
        _emptyOwnPlaceholder->SetActive(false);
        _emptyOtherPlaceholder->SetActive(false);
        _list->ReloadData();
        return;
    }
    // Clears rows left from an earlier, longer answer before a placeholder is shown.
    _list->ClearAll();
    // This window can also be opened for the one playing, who then gets the own-list wording. A
    // null model counts as another player.
    const bool own = _viewModel && _viewModel->IsOwnHomeList();
    _emptyOwnPlaceholder->SetActive(own);
    _emptyOtherPlaceholder->SetActive(!own);
}
