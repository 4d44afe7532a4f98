/*
 * Builds the player search window and turns typed text into result rows. Each edit restarts a
 * short wait, after which the trimmed text goes to the socket; the answer comes back as a
 * GAME_FRIEND_LIST_SEARCH event, which Open subscribes to, and a routine fills the list from it.
 * The waiting and the filling run under separate handles, so stopping one leaves the other alone.
 * Rows come from the object pool, so binding a row must overwrite what its last player left.
 */
#include "social/SubPageFriendSearchView.h"

#include <utility>

#include "engine/pool/ObjectPool.h"
#include "engine/ui/Build.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "foundation/StringExtension.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shell/ui/KitListNote.h"
#include "social/FriendListCells.h"
#include "social/PendingFriendRequests.h"

namespace {

namespace ui = Kit::ui;
using Kit::Theme;
using Social::FriendTexts;

constexpr float kRowWidth = 760;

constexpr float kRowHeight = 60;

const engine::Template& SearchRowTemplate() {
    static const engine::Template row("SearchFriendListItem", [](engine::GameObject& root) {
        auto* view = root.AddComponent<SearchFriendListItemView>();
        auto cell =
            Kit::ListCell(ui::Wrap(root).Size(kRowWidth, kRowHeight).Prefer(kRowWidth, kRowHeight), "Row")
                .Anchor(ui::Fill);
        auto head = ui::Panel(cell, "Head").Size(52, 52).Prefer(52, 52).Fill(Theme::Field);
        view->_nodeFactoryHead = head.gameObject()->AddComponent<NodeFactory>();
        view->_nodeFactoryHead->_template = Parts::FriendList::HeadPictureTemplate();
        view->_textName = ui::Text(cell, "TextName")
                              .Style(Kit::Text::Detail)
                              .Size(360, 30)
                              .Prefer(360, 30)
                              .Align(engine::ui::TextAnchor::MiddleLeft)
                              .component();
        view->_textPending = ui::Text(cell, "TextPending")
                                 .Value(FriendTexts.pending)
                                 .Style(Kit::Text::Caption)
                                 .Size(160, 30)
                                 .Prefer(160, 30)
                                 .Shown(false)
                                 .gameObject();
        view->_buttonAddFriend = Kit::Primary(cell, "ButtonAddFriend")
                                     .Label(FriendTexts.add)
                                     .Size(120, 44)
                                     .Prefer(120, 44)
                                     .component();
    });
    return row;
}

const engine::Template& FriendRowTemplate() {
    // The lambda below runs whenever a row is built and uses this without a capture, which works
    // only because it is static.
    static const engine::Template base = Parts::FriendList::FriendCellTemplate("SearchFriendRow");
    static const engine::Template row("SearchFriendRow", [](engine::GameObject& root) {
        base.Build(root);
        ui::Wrap(root).Size(kRowWidth, kRowHeight).Prefer(kRowWidth, kRowHeight);
    });
    return row;
}

}  // namespace

void SearchFriendListItemView::Bind(std::shared_ptr<Domain::Friend::UserFriend> entry) {
    // Comes before the early return, so a pooled row given no profile cannot send a request to its
    // former player.
    _add.Dispose();
    if (!entry || !entry->FriendProfile) return;
    if (entry->IsOutboundFriendRequest) {
        SentAddFriendRequest();
    } else {
        // Both states are set outright, since a reused row may still show a sent request.
        _buttonAddFriend->SetInteractable(true);
        _textPending->SetActive(false);
    }
    _textName->SetText(entry->FriendProfile->Username());
    if (auto* instance = _nodeFactoryHead->Instance()) {
        _avatarProfileTopView = instance->GetComponent<AvatarProfileTopView>();
        if (_avatarProfileTopView)
            _avatarProfileTopView->Bind(std::make_shared<AllFriendListViewModel>(entry), true);
    }
    const uint64_t id = entry->FriendProfile->UserUniqueId();
    // Keeps the id, not the entry, for the click. Without a socket the click changes nothing, so
    // the button stays usable for another try.
    ui::Bind(_buttonAddFriend, _add).OnClick(this, [this, id] {
        auto* socket = SocketHandler::Instance();
        if (!socket) return;
        socket->SendAddFriendBy(id);
        Social::PendingFriendRequests::Register();
        LoadingShortTransition::StartLoading(true);
        SentAddFriendRequest();
    });
}

// Locks the button and shows the pending note, both for a request already out when the row is
// bound and right after one is sent, without waiting for an answer.
void SearchFriendListItemView::SentAddFriendRequest() {
    _buttonAddFriend->SetInteractable(false);
    _textPending->SetActive(true);
}

void SubPageFriendSearchView::Build() {
    auto window = Kit::LandscapeWindow(*this, 900, 580).Title(FriendTexts.searchTitle);
    auto body = window.Body();
    auto searchRow = ui::Row(body, "SearchRow").Spacing(Theme::Gap).Size(800, 72);
    _inputField = Kit::TextField(searchRow, "InputField")
                      .Size(560, 72)
                      .Prefer(560, 72)
                      .Placeholder(FriendTexts.searchHint)
                      .OnChanged(this, [this](const std::string& text) { OnValueChange(text); })
                      .component();
    // The handler only ends the editing and sends nothing itself; the search comes from the wait
    // that the last text change started.
    _buttonSearch =
        Kit::Primary(searchRow, "ButtonSearch")
            .Label(FriendTexts.search)
            .Size(200, 72)
            .Prefer(200, 72)
            .OnClick(this,
                     [this] { _inputField->DeactivateInputField(engine::ui::EndEditReason::KeyboardDone); })
            .component();
    // The list, the searching note and the no-result note share this area, and the methods below
    // switch between them.
    auto area = ui::Panel(body, "Area").Size(800, 340);
    auto results = ui::Scroll(area, "ResultGroup").Anchor(ui::Fill);
    _resultGroup = results.gameObject();
    _content = results.Content().Spacing(6).component()->transform();
    _loadingGroup = Kit::ListNote(area, "LoadingGroup", FriendTexts.searching);
    _noResultNotice = Kit::ListNote(area, "NoResultNotice", FriendTexts.noResult, false);
    _buttonClose = Kit::Close(window).component();
}

void SubPageFriendSearchView::Bind() {
    _resultGroup->SetActive(false);
    _loadingGroup->SetActive(false);
    _inputField->Select();
}

engine::Routine SubPageFriendSearchView::Open() {
    // Dropped first, so opening the window again does not handle each answer twice.
    _listeners.clear();
    _listeners.push_back(EventCenter::Subscribe<FriendEntries>(
        QMGameEvent::GAME_FRIEND_LIST_SEARCH,
        [this](const FriendEntries& list) { InitUiBySearchResult(list); }));
    return InstantWindow::Open();
}

void SubPageFriendSearchView::OnDestroy() {
    _listeners.clear();
    InstantWindow::OnDestroy();
}

void SubPageFriendSearchView::OnValueChange(const std::string&) {
    // With edits at 0, 0.1 and 0.15 s only the last wait survives, and at the default 0.2 s it
    // ends at about 0.35 s.
    StopRoutine(_debounce);
    _debounce = StartRoutine(DelayOnValueChange());
}

void SubPageFriendSearchView::ClearRows() {
    if (_content) engine::pool::DespawnChildren(_content.Get());
}

engine::Routine SubPageFriendSearchView::DelayOnValueChange() {
    co_await engine::Seconds(debounceSeconds);
    // Read after the wait, so it is the newest text. Typing a space after "bob" trims back to
    // "bob", which the test below drops as already sent.
    const std::string term = Utils::StringExtension::Trim(_inputField->text());
    if (term.empty()) {
        ClearRows();
        _noResultNotice->SetActive(false);
        // The rows are gone, so the same term typed again must search again.
        _currentTextSentRequest.clear();
        co_return;
    }
    if (term == _currentTextSentRequest) co_return;
    auto* socket = SocketHandler::Instance();
    if (!socket) co_return;
    _resultGroup->SetActive(false);
    _loadingGroup->SetActive(true);
    _noResultNotice->SetActive(false);
    socket->SendSearchFriendsByName(term);
    // Recorded only once sent: with no socket the routine leaves earlier, and the same term can be
    // tried again.
    _currentTextSentRequest = term;
}

void SubPageFriendSearchView::InitUiBySearchResult(const FriendEntries& list) {
    // Only an earlier answer's filling stops; a waiting debounce goes on and sends the newer text.
    StopRoutine(_filling);
    _resultGroup->SetActive(true);
    _loadingGroup->SetActive(false);
    _filling = StartRoutine(RoutineForInitUiBySearchResult(list));
}

// Takes the list by value because the routine goes on over several frames, when the event's own
// list may be gone.
engine::Routine SubPageFriendSearchView::RoutineForInitUiBySearchResult(FriendEntries list) {
    ClearRows();
    int placed = 0;
    for (const auto& entry : list) {
        if (!entry) continue;
        if (entry->IsInboundFriendRequest || entry->IsOutboundFriendRequest) {
            auto* row = engine::pool::Spawn(SearchRowTemplate(), _content.Get());
            if (auto* view = row ? row->GetComponent<SearchFriendListItemView>() : nullptr) view->Bind(entry);
        } else {
            auto* row = engine::pool::Spawn(FriendRowTemplate(), _content.Get());
            if (auto* view = row ? row->GetComponent<Parts::FriendList::AllFriendListItemView>() : nullptr)
                view->Bind(std::make_shared<AllFriendListViewModel>(entry));
        }
        // Null entries are not counted: seven players pause the filling after the third and the
        // sixth.
        if (++placed % ROWS_PER_FRAME == 0) co_await engine::EndOfFrame();
    }
    // An empty list skips the loop and brings up the note at once; the next search sent hides it
    // again.
    _noResultNotice->SetActive(list.empty());
}
