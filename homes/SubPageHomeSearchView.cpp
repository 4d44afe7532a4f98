/*
 * Turns typed text into one delayed search request and shows the answer as a list of rows. A text
 * change restarts a short wait, after which the trimmed term goes out through SocketHandler. The
 * answer comes back separately as an event, which rebuilds _rows and makes the list ask this
 * class, its data source, for cells. Three groups take turns on screen: the list, the loading note
 * and the no-result note. _lastTerm links the steps, since it stops repeated searches and lets a
 * pin answer run the last one again.
 */
#include "homes/SubPageHomeSearchView.h"

#include "foundation/Listen.h"
#include "foundation/StringExtension.h"
#include "homes/HomeRowLooks.h"
#include "homes/NavigatorTexts.h"
#include "homes/WorldHomeItemListView.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shell/ui/KitListNote.h"

namespace {

namespace ui = Kit::ui;

}  // namespace

void SubPageHomeSearchView::Build() {
    const auto& T = NavigatorTexts.search;
    auto window = Kit::LandscapeWindow(*this, 760, 560).Title(T.title);
    auto body = window.Body();
    auto bar = ui::Row(body, "SearchBar").Spacing(Kit::Theme::Gap).Prefer(680, 60);
    _input = Kit::TextField(bar, "SearchInput")
                 .Placeholder(T.placeholder)
                 .Prefer(480, 56)
                 .OnChanged(this, [this](const std::string& text) { OnValueChange(text); });
    // The button only ends the typing and sends no request itself; searches start from text
    // changes and pin answers.
    _searchButton = Kit::Secondary(bar, "ButtonSearch").Label(T.search).Prefer(180, 56).OnClick(this, [this] {
        _input->DeactivateInputField(engine::ui::EndEditReason::KeyboardDone);
    });
    auto area = ui::Panel(body, "ListArea").Prefer(680, 340).Flexible(1, 1);
    auto listGroup = ui::Panel(area, "ListGroup").Anchor(ui::Fill);
    _listGroup = listGroup.gameObject();
    _list = ui::List(listGroup, "HomeList").Anchor(ui::Fill).component();
    _loadingGroup = Kit::ListNote(area, "LoadingGroup", T.loading);
    _noResultGroup = Kit::ListNote(area, "NoResultGroup", T.noResult, false);
    Kit::Close(window);
    _cell = WorldHomeItemListView::CellTemplate();
}

// Needs the objects made by Build. Both the list and the loading note start hidden, so the window
// shows neither until there is a term to search for.
void SubPageHomeSearchView::Bind() {
    _listGroup->SetActive(false);
    _loadingGroup->SetActive(false);
    _rows.clear();
    _list->SetDataSource(this);
    _subscriptions.Add(
        _list->CellViewVisibilityChangedAsObservable().Subscribe([](engine::ui::ListCellView* const& cell) {
            if (cell && cell->active()) cell->transform()->SetLocalPosition({0, 0, 0});
        }));
}

engine::Routine SubPageHomeSearchView::Open() {
    // A second call finds the listeners in place and adds none, so one answer is not handled
    // twice.
    if (_listeners.empty()) {
        _listeners.push_back(Listen(QMGameEvent::GAME_GET_LIST_HOME_BY_WORLD_SEARCH, this,
                                    &SubPageHomeSearchView::ListenerGetListHomeByWorldSearch));
        _listeners.push_back(
            Listen(QMGameEvent::GAME_HOME_PIN_RESULT, this, &SubPageHomeSearchView::ListenerHomePinResult));
    }
    co_await InstantWindow::Open();
    // The keyboard opens with the window.
    _input->ActivateInputField();
}

void SubPageHomeSearchView::OnValueChange(const std::string&) {
    // Stopping the earlier wait leaves at most one pending. With "a" typed and "ab" 0.1 s later,
    // the first wait ends unused and one search for "ab" starts 0.2 s after the second change.
    _pending.Stop();
    _pending = StartRoutine(DelayedSearch());
}

engine::Routine SubPageHomeSearchView::DelayedSearch() {
    co_await engine::Seconds(SEARCH_DELAY_SECONDS);
    // The text is read after the wait, so it is the field's current content. Spaces around it do
    // not count: "  " is treated as empty and ends without a request.
    const std::string term = Utils::StringExtension::Trim(_input->text());
    if (term.empty()) {
        _rows.clear();
        _list->ClearAll();
        _noResultGroup->SetActive(false);
        // Forgotten, so that typing the same term again searches again instead of leaving the rows empty.
        _lastTerm.clear();
        co_return;
    }
    // Typing a space after "cat" trims to "cat" again, so the rows already asked for stay and no
    // second request goes out.
    if (term == _lastTerm) co_return;
    Search(term);
}

void SubPageHomeSearchView::Search(const std::string& term) {
    _listGroup->SetActive(false);
    _loadingGroup->SetActive(true);
    _noResultGroup->SetActive(false);
    _list->ClearAll();
    // A pin answer passes _lastTerm itself as term, so the two can be the same string. Clearing
    // _lastTerm earlier in this method would also empty the term about to be sent.
    _lastTerm = term;
    if (auto* socket = SocketHandler::Instance())
        socket->SendGetListHomesByConditionRequest(term, 0, Utils::HomeModeEnum::TERM, {});
}

void SubPageHomeSearchView::ListenerGetListHomeByWorldSearch(
    const std::vector<Domain::Home::HomeRoom>& homes) {
    // The rows must be complete before ReloadData, because the list then takes its count and cells
    // from _rows.
    _rows.clear();
    for (const auto& home : homes) _rows.push_back(std::make_shared<WorldHomeItemListViewModel>(home));
    _listGroup->SetActive(true);
    _loadingGroup->SetActive(false);
    if (_rows.empty()) {
        _list->ClearAll();
        _noResultGroup->SetActive(true);
    } else {
        _list->ReloadData();
        _noResultGroup->SetActive(false);
    }
}

void SubPageHomeSearchView::ListenerHomePinResult(const std::pair<uint64_t, bool>&) {
    Search(_lastTerm);
}

int SubPageHomeSearchView::GetNumberOfCells(engine::ui::ListView&) {
    return static_cast<int>(_rows.size());
}

engine::ui::ListCellView* SubPageHomeSearchView::GetCellView(engine::ui::ListView& list, int dataIndex, int) {
    // The sign is tested before the cast, as -1 would turn into a huge size_t.
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= _rows.size()) return nullptr;
    auto* cell =
        dynamic_cast<WorldHomeItemListView*>(list.GetCellView(_cell, WorldHomeItemListView::CELL_IDENTIFIER));
    if (!cell) return nullptr;
    cell->Bind(_rows[static_cast<size_t>(dataIndex)], {});
    return cell;
}

// The listeners and the pending wait both lead back to this object, so they are ended here before
// it goes away.
void SubPageHomeSearchView::OnDestroy() {
    _subscriptions.Dispose();
    _pending.Stop();
    _listeners.clear();
}
