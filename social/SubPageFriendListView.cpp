/*
 * Runs the tabbed friend window and holds the parts it shares with the Facebook-only window.
 * FriendListFigures turns entries into filtered lists, counts and texts; FacebookTab builds the
 * shared nodes, sends the link and coin requests and takes in their answers; FriendWindow looks
 * after the view model and the clean-up. In SubPageFriendListView, _currentFriendType steers
 * everything: which rows the lists are given, how high they are and which updates are taken in.
 * Requests open a loading level that their answer has to end, so the order of early returns and
 * EndLoading calls matters throughout.
 */
#include "social/SubPageFriendListView.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "foundation/CompositeFormat.h"
#include "net/CloudServiceHandler.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shell/ui/KitListNote.h"
#include "social/ChatSubPageTransitions.h"
#include "social/FriendListCells.h"
#include "social/FriendWindowEvents.h"
#include "social/FriendWindowLinks.h"
#include "social/PendingFriendRequests.h"
#include "social/SocialSubPageTransitions.h"
#include "world/GameController.h"

using Parts::FriendList::AllFacebookFriendListItemView;
using Parts::FriendList::AllFriendListItemView;
using Type = FriendListSelectType;

namespace {

namespace ui = Kit::ui;
using Kit::Theme;
using Social::FriendTexts;

// Each constant names both the template and the kind of cell asked for from the list, so the two
// cannot drift apart.
constexpr const char* kAcceptedCell = "IsFriendListItem";
constexpr const char* kRequestCell = "PendingFriendListItem";

// A request still pending in either direction is not accepted. With five entries, one inbound and
// one outbound, Accepted gives three and Received gives one; the outbound one appears on neither
// game tab.
bool IsAccepted(const Domain::Friend::UserFriend& e) {
    return !e.IsInboundFriendRequest && !e.IsOutboundFriendRequest;
}

// A tab: its button with the check mark that shows while it is selected.
std::pair<ui::ButtonNode, engine::GameObject*> Tab(ui::Node row, const char* name, const char* label) {
    // The button node is returned as well as the check mark, so that the caller can attach its own
    // click handler.
    auto button = Kit::Secondary(row, name).Label(label).Size(180, 56).Prefer(180, 56);
    auto* check = ui::Panel(button, "Check")
                      .Anchor(ui::BottomStretch)
                      .Height(6)
                      .Fill(Theme::Accent)
                      .Shown(false)
                      .gameObject();
    return {button, check};
}

// A list group: a panel holding the recycled list, filling the window's list area.
std::pair<engine::GameObject*, engine::ui::ListView*> ListGroup(ui::Node area, const char* name) {
    auto group = ui::Panel(area, name).Anchor(ui::Fill).Shown(false);
    auto list = ui::List(group, "ListView").Anchor(ui::Fill).Spacing(4);
    return {group.gameObject(), list.component()};
}

// Keeping the position suits an update to rows the player may have scrolled through; otherwise the
// list is filled again from position 0. A null list is ignored.
void Reload(engine::ui::ListView* list, bool keepPosition) {
    if (!list) return;
    if (keepPosition) {
        list->ReloadDataKeepingPosition();
    } else {
        list->ReloadData(0);
    }
}

}  // namespace

namespace Social {

// Keeps the input order and drops null entries, so GetCellView can use the elements unchecked. A
// row number is a position in this filtered result, not in the full list.
FriendEntries FriendListFigures::Accepted(const FriendEntries& entries) {
    FriendEntries out;
    for (const auto& e : entries)
        if (e && IsAccepted(*e)) out.push_back(e);
    return out;
}

FriendEntries FriendListFigures::Received(const FriendEntries& entries) {
    FriendEntries out;
    for (const auto& e : entries)
        if (e && e->IsInboundFriendRequest) out.push_back(e);
    return out;
}

int FriendListFigures::OnlineCount(const FriendEntries& entries) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [](const auto& e) { return e && e->IsOnline.Value(); }));
}

// One entry that can either give or take a coin is enough. An empty list gives false, which
// disables the collect button.
bool FriendListFigures::AnyCoinToTrade(const FriendEntries& entries) {
    return std::any_of(entries.begin(), entries.end(),
                       [](const auto& e) { return e && (e->CanRecvCoin() || e->CanSendCoin()); });
}

// The amount is the daily limit times FbCoin: 30 and 500 give 15000. One factor is widened before
// the multiplication, because widening the finished product would come after the overflow. Without
// a game controller the prompt shows 0.
std::string FriendListFigures::LinkPrompt() {
    auto* world = GameController::Instance();
    // Two 32-bit values from the login answer: their product can pass 32 bits.
    const int64_t coins = world ? static_cast<int64_t>(world->FbCoinRecvDailyLimit) * world->FbCoin : 0;
    return Utils::Format(FriendTexts.linkPrompt, coins);
}

std::string FriendListFigures::DailyCoins() {
    auto* world = GameController::Instance();
    return Utils::Format(FriendTexts.dailyCoins, world ? world->CurrentFBFriendCollectedGift() : 0,
                         world ? world->FbCoinRecvDailyLimit : 0);
}

// The figure is one less than the number of entries: 11 entries show 10, and a single one shows 0.
// The empty list is handled apart, as it would otherwise show -1.
std::string FriendListFigures::FacebookCount(const FriendEntries& entries) {
    return Utils::Format(FriendTexts.facebookCount,
                         entries.empty() ? 0 : static_cast<int64_t>(entries.size()) - 1);
}

FacebookTab::Line FacebookTab::CountLine(ui::Node body) {
    auto count = ui::Panel(body, "GroupCount").Size(880, 40);
    auto* text = ui::Text(count, "TextCount")
                     .Anchor(ui::Fill)
                     .Style(Kit::Text::Body)
                     .Align(engine::ui::TextAnchor::MiddleLeft)
                     .component();
    return {count.gameObject(), text};
}

// The click handler captures the raw owner pointer, so the owner has to live as long as the
// button; both windows pass themselves. The group starts hidden and is switched on by
// OnFacebookUrl when the account is not linked.
FacebookTab::LinkPrompt FacebookTab::BuildLinkPrompt(ui::Node lists, engine::Component* owner) {
    auto link = ui::Column(lists, "GroupLink").Anchor(ui::Fill).Spacing(Theme::Gap).Shown(false);
    auto* prompt =
        ui::Text(link, "TextLinkPrompt").Size(820, 120).Style(Kit::Text::Body).Wrap(true).Rich().component();
    auto* button = Kit::Brand(link, "ButtonLink", Theme::Facebook)
                       .Label(FriendTexts.link)
                       .Size(360, 76)
                       .OnClick(owner, [owner] { Link(*owner); })
                       .component();
    return {link.gameObject(), prompt, button};
}

// The node name is a parameter because the two windows call this row differently; the rest is the
// same for both.
FacebookTab::CoinRow FacebookTab::BuildCoinRow(ui::Node body, const char* name, engine::Component* owner) {
    auto bottom = ui::Row(body, name).Spacing(Theme::Gap).Size(880, 76).Shown(false);
    auto* daily =
        ui::Text(bottom, "TextDailyCoins").Size(520, 60).Style(Kit::Text::Detail).Rich().component();
    auto* collect = Kit::Primary(bottom, "ButtonCollectAndSend")
                        .Label(FriendTexts.collectAndSend)
                        .Size(320, 76)
                        .OnClick(owner, &SendCoinBatch)
                        .component();
    return {bottom.gameObject(), daily, collect};
}

void FacebookTab::Link(engine::Component& owner) {
    auto* world = GameController::Instance();
    // All the early returns stand before StartLoading. A level opened for a request that is never
    // sent would have no answer to end it.
    if (!world || !world->CurrentUserProfile || world->CurrentUserProfile->IsLinkedFacebook()) return;
    auto* cloud = CloudServiceHandler::Instance();
    if (!cloud) return;
    LoadingShortTransition::StartLoading(true);
    // The routine runs on the window that was clicked. The level opened above is ended in
    // TakeLinkResult.
    owner.StartRoutine(cloud->LinkFacebookAccount());
}

// Only a positive first value counts as success. It is the new gold balance, not an amount to add:
// with 1000 gold and a result of 1500, the player has 1500 afterwards.
void FacebookTab::TakeLinkResult(const LinkResult& result) {
    const auto& [coins, uid, address] = result;
    auto* world = GameController::Instance();
    if (coins > 0 && world) {
        world->GoldValue.SetValue(coins);
        if (world->CurrentUserProfile) {
            // The uid is stored before the address because setting the address can call
            // OnFacebookUrl, which asks the profile whether it is linked. That question should
            // find both values in place.
            world->CurrentUserProfile->FacebookUid = uid;
            world->CurrentUserProfile->FacebookUrl.SetValue(address);
        }
        Windows::Open<SubPageBonusFacebookLinkTransition>();
    }
    // Stands outside the success branch so that a failed link ends the level too.
    LoadingShortTransition::EndLoading();
}

void FacebookTab::SendCoinBatch() {
    auto* socket = SocketHandler::Instance();
    // Without a socket nothing is sent, so no level may be opened either. Otherwise the window's
    // ListenerFbCoinBatch ends it.
    if (!socket) return;
    LoadingShortTransition::StartLoading(true);
    socket->SendRequestFBCoinBatch();
}

// The return value tells the window whether its bottom row needs a refresh. On failure the gold
// and the entries stay untouched and the result is false. On success user_coin replaces the gold
// balance, and each entry works out its action again before the caller reads the entries.
bool FacebookTab::TakeCoinReceipt(const ::Response_FbCoinRecv& answer, const FriendEntries& entries) {
    if (!answer.success()) return false;
    if (auto* world = GameController::Instance()) world->GoldValue.SetValue(answer.user_coin());
    for (const auto& entry : entries)
        if (entry) entry->RefreshAction();
    return true;
}

// A missing controller or profile counts as not linked, so the windows then show the link prompt.
bool FacebookTab::IsLinked() {
    auto* world = GameController::Instance();
    return world && world->CurrentUserProfile && world->CurrentUserProfile->IsLinkedFacebook();
}

void FacebookTab::TakeList(ISubPageFriendListViewModel& viewModel, const FriendEntries& list,
                           engine::ui::Text& count, engine::ui::ListView& rows) {
    // Taken before the update, which replaces what the view model returns. Going from 8 entries to
    // 9 keeps the scroll position, from 0 to 8 starts at the top, and from 8 to 0 still reloads so
    // that the old rows go away. From 0 to 0 nothing is reloaded.
    const size_t before = viewModel.AllFacebookFriendList().size();
    viewModel.UpdateAllFacebookFriend(list);
    count.SetText(FriendListFigures::FacebookCount(viewModel.AllFacebookFriendList()));
    if (before > 0) {
        Reload(&rows, true);
    } else if (!viewModel.AllFacebookFriendList().empty()) {
        Reload(&rows, false);
    }
}

engine::ui::ListCellView* FacebookTab::Cell(engine::ui::ListView& list,
                                            ISubPageFriendListViewModel& viewModel, int dataIndex,
                                            bool onlyWindow) {
    const auto& entries = viewModel.AllFacebookFriendList();
    // An index outside the current entries, or one that holds a null entry, gets no cell.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(entries.size()) || !entries[dataIndex]) return nullptr;
    // Built on the first call and then shared by both windows for the rest of the program.
    static const engine::Template cell = Parts::FriendList::FacebookFriendCellTemplate();
    auto* view =
        dynamic_cast<AllFacebookFriendListItemView*>(list.GetCellView(cell, "FacebookFriendListItem"));
    // The cast gives null if the list returns a cell without the expected view; nothing is bound
    // then and null goes back to the list.
    if (view) view->Bind(viewModel.ReturnFacebookAllFriendViewMode(*entries[dataIndex]), onlyWindow);
    return view;
}

// Covers the window with a loading level for the given time and then subscribes to the profile's
// address. Both parameters are taken by value, so the routine still owns the callback after the
// pause, when the caller has long returned.
engine::Routine FacebookTab::Wait(float seconds, std::function<void()> changed) {
    LoadingShortTransition::StartLoading(true);
    _levelUp = true;
    co_await engine::Seconds(seconds);
    // Dropping the earlier subscription right before making the new one keeps selecting the tab
    // repeatedly from stacking up callbacks.
    _address.Dispose();
    auto* world = GameController::Instance();
    if (world && world->CurrentUserProfile)
        _address = world->CurrentUserProfile->FacebookUrl.AsObservable().Subscribe(
            [changed = std::move(changed)](const auto&) { changed(); });
    // Reached without a profile as well, so the level ends even if there was nothing to subscribe
    // to.
    EndWait();
}

// The routine's end, OnDisable and Stop all call this. The exchange lets only the first of them
// end the level; a second EndLoading could close a level that belongs to another request.
void FacebookTab::EndWait() {
    if (std::exchange(_levelUp, false)) LoadingShortTransition::EndLoading();
}

void FacebookTab::Listen(std::function<void(const FriendEntries&)> list,
                         std::function<void(const Domain::Friend::FacebookFriendCoinBatch&)> batch) {
    // Both old subscriptions go before the controller is looked up, so without a controller none
    // of them stays behind.
    _list.Dispose();
    _batch.Dispose();
    auto* world = GameController::Instance();
    if (!world) return;
    // The published value is ignored and the list is read from the controller when the subject
    // fires. The controller is looked up again at that moment instead of keeping the pointer from
    // the time of subscribing.
    _list = world->UpdateFacebookFriendListSubject.Subscribe([list = std::move(list)](const auto&) {
        if (auto* now = GameController::Instance()) list(now->UserFacebookFriendList);
    });
    _batch = world->FacebookFriendCoinBatchSubject.Subscribe(
        [batch = std::move(batch)](const Domain::Friend::FacebookFriendCoinBatch& answer) { batch(answer); });
}

void FacebookTab::Stop() {
    EndWait();
    for (auto* d : {&_address, &_list, &_batch}) d->Dispose();
}

// Publishes false, the counterpart of the true sent by TakeViewModel. A window that never received
// a view model publishes nothing.
engine::Routine FriendWindow::Close() {
    if (_viewModel) _viewModel->SubjectForClickFriendList().OnNext(false);
    return InstantWindow::Close();
}

// Returns false for a null view model, and the callers then leave Bind at once. On success the
// cell subscriptions of an earlier bind are dropped, so the Serve calls that follow do not double
// them.
bool FriendWindow::TakeViewModel(std::shared_ptr<ISubPageFriendListViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    if (!_viewModel) return false;
    _viewModel->SubjectForClickFriendList().OnNext(true);
    for (auto& d : _cellResets) d.Dispose();
    _cellResets.clear();
    return true;
}

void FriendWindow::Serve(engine::ui::ListView& list) {
    list.SetDataSource(this);
    // Cells are recycled, so one may come back with an offset left from its last use. Each
    // visibility change puts it back at its local origin.
    _cellResets.push_back(
        list.CellViewVisibilityChangedAsObservable().Subscribe([](engine::ui::ListCellView* cell) {
            if (cell && cell->gameObject()) cell->transform()->SetLocalPosition({0, 0, 0});
        }));
}

void FriendWindow::OnDisable() {
    // A window closed during the short wait takes its routine with it: the level it opened ends here.
    _facebookTab.EndWait();
}

void FriendWindow::OnDestroy() {
    // Own subscriptions are released before the base class is torn down, so that no late answer
    // reaches a half-destroyed window.
    _facebookTab.Stop();
    _listeners.clear();
    for (auto& d : _cellResets) d.Dispose();
    InstantWindow::OnDestroy();
}

}  // namespace Social

using Social::FriendListFigures;

void SubPageFriendListView::Build() {
    using V = SubPageFriendListView;
    auto window = Kit::LandscapeWindow(*this, 960, 600).Title(FriendTexts.friendsTitle);
    auto body = window.Body();

    auto tabs = ui::Row(body, "Tabs").Spacing(12).Size(880, 56);
    auto [all, allCheck] = Tab(tabs, "ButtonAllFriend", FriendTexts.tabFriends);
    _buttonAllFriend = all.OnClick(this, &V::SelectAllFriend).component();
    _checkAllFriend = allCheck;
    auto [request, requestCheck] = Tab(tabs, "ButtonReceivedRequest", FriendTexts.tabRequests);
    _buttonReceivedRequest = request.OnClick(this, &V::SelectReceivedRequest).component();
    _checkReceivedRequest = requestCheck;
    auto [facebook, facebookCheck] = Tab(tabs, "ButtonFacebookFriend", FriendTexts.tabFacebook);
    _buttonFacebookFriend = facebook.OnClick(this, &V::SelectFacebookFriend).component();
    _checkFacebookFriend = facebookCheck;
    _badgeFacebook = ui::Panel(facebook, "Badge")
                         .Anchor(ui::TopRight)
                         .Size(16, 16)
                         .At(-6, -6)
                         .Fill(Theme::Warning)
                         .Shown(false)
                         .gameObject();
    // This button never becomes a selected tab: a click only shows a popup. The check mark that
    // Tab creates for it is therefore not kept.
    _buttonGuild =
        Tab(tabs, "ButtonGuild", FriendTexts.tabGuild).first.OnClick(this, &V::ShowGuildWarning).component();

    const auto count = Social::FacebookTab::CountLine(body);
    _groupCount = count.group;
    _textCount = count.text;

    // The lists and the link prompt all fill this one area on top of each other, so the tab
    // methods must hide the others when they show one.
    auto area = ui::Scroll(body, "ScrollRect").Size(880, 322).Vertical(false);
    _scrollRect = area.component();
    auto lists = ui::Panel(area, "Lists").Anchor(ui::Fill);
    // ListGroup returns the group and its list as a pair; tie stores both in the members in one
    // step.
    std::tie(_groupAllFriend, _listAllFriend) = ListGroup(lists, "GroupAllFriend");
    std::tie(_groupReceivedRequest, _listReceivedRequest) = ListGroup(lists, "GroupReceivedRequest");
    std::tie(_groupFacebookFriend, _listFacebookFriend) = ListGroup(lists, "GroupFacebookFriend");
    _noFriendNotice = Kit::ListNote(lists, "NoFriendNotice", FriendTexts.noFriend, false);
    const auto link = Social::FacebookTab::BuildLinkPrompt(lists, this);
    _groupLink = link.group;
    _textLinkPrompt = link.prompt;
    _buttonLink = link.button;

    auto bottomGame = Kit::ButtonRow(body, "GroupBottomGame");
    _groupBottomGame = bottomGame.gameObject();
    _buttonAddFriend = Kit::Primary(bottomGame, "ButtonAddFriend")
                           .Label(FriendTexts.addFriend)
                           .OnClick(this, [] { Windows::Open<SubPageSearchFriendsTransition>(); })
                           .component();
    _buttonInvite =
        Kit::Secondary(bottomGame, "ButtonInvite")
            .Label(FriendTexts.invite)
            .OnClick(this, [] { Windows::OpenByName("SubPageFriendListFacebookInviteTransition"); })
            .component();
    const auto coins = Social::FacebookTab::BuildCoinRow(body, "GroupBottomFacebook", this);
    _groupBottomFacebook = coins.group;
    _textDailyCoins = coins.dailyCoins;
    _buttonCollectAndSend = coins.collectAndSend;
    _buttonClose = Kit::Close(window).component();
}

void SubPageFriendListView::Bind(std::shared_ptr<ISubPageFriendListViewModel> viewModel) {
    if (!TakeViewModel(std::move(viewModel))) return;
    _badgeFacebook->SetActive(FriendListFigures::AnyCoinToTrade(_viewModel->AllFacebookFriendList()));
    // The lists need their data source before SelectAllFriend, which reloads the first of them and
    // so asks for its rows.
    for (auto* list : {_listAllFriend.Get(), _listReceivedRequest.Get(), _listFacebookFriend.Get()})
        Serve(*list);
    _textLinkPrompt->SetText(FriendListFigures::LinkPrompt());
    SelectAllFriend();
    // The request tab is offered only while a received request is waiting; AfterGameFriendChange
    // keeps it that way on later updates.
    _buttonReceivedRequest->gameObject()->SetActive(
        !FriendListFigures::Received(_viewModel->AllFriendList()).empty());

    _facebookTab.ListenFor(this);
}

engine::Routine SubPageFriendListView::Open() {
    _listeners.clear();
    Social::FriendWindowEvents::ListenFriendChanges(_listeners, this);
    Social::FriendWindowEvents::ListenFacebookAnswers(_listeners, this);
    gameObject()->SetActive(true);
    // Bound before it opened: the cells' head pictures compose only in an active window, so the shown tab's
    // list is filled again now.
    if (_currentFriendType == Type::AllFriend) Reload(_listAllFriend.Get(), false);
    co_return;
}

// Serves both game tabs, which share the bottom row. The type is set here, before the callers
// reload a list, because the cell methods look at it to decide which entries to hand out.
void SubPageFriendListView::ShowGameTab(Type type) {
    _currentFriendType = type;
    _groupBottomGame->SetActive(true);
    _groupBottomFacebook->SetActive(false);
    // Only the friends tab has a count line; ShowAcceptedCount fills it.
    _groupCount->SetActive(type == Type::AllFriend);
    _groupAllFriend->SetActive(type == Type::AllFriend);
    _groupReceivedRequest->SetActive(type == Type::ReceivedRequest);
    _groupFacebookFriend->SetActive(false);
    _groupLink->SetActive(false);
    ShowChecks(type);
}

void SubPageFriendListView::ShowChecks(Type type) {
    _checkAllFriend->SetActive(type == Type::AllFriend);
    _checkReceivedRequest->SetActive(type == Type::ReceivedRequest);
    _checkFacebookFriend->SetActive(type == Type::FacebookFriend);
}

// Passes the online number first and the total second: with 12 accepted friends, 3 of them online,
// the format receives 3 and 12. The notice for an empty list is set here too, so it follows every
// change of the count.
void SubPageFriendListView::ShowAcceptedCount() {
    const auto accepted = FriendListFigures::Accepted(_viewModel->AllFriendList());
    _textCount->SetText(Utils::Format(IS_ALL_FRIEND_STRING, FriendListFigures::OnlineCount(accepted),
                                      static_cast<int64_t>(accepted.size())));
    _noFriendNotice->SetActive(accepted.empty());
}

void SubPageFriendListView::SelectAllFriend() {
    // Selecting the tab already shown does nothing, which leaves its scroll position alone.
    if (_currentFriendType == Type::AllFriend || !_viewModel) return;
    ShowGameTab(Type::AllFriend);
    Reload(_listAllFriend.Get(), false);
    ShowAcceptedCount();
}

void SubPageFriendListView::SelectReceivedRequest() {
    if (_currentFriendType == Type::ReceivedRequest || !_viewModel) return;
    ShowGameTab(Type::ReceivedRequest);
    // The notice belongs to the friends tab and would otherwise stay visible above the requests.
    _noFriendNotice->SetActive(false);
    Reload(_listReceivedRequest.Get(), false);
}

// Switches off the game groups at once, but leaves the choice between list and prompt to
// OnFacebookUrl after the wait. The button, the badge and the daily figures are brought up to date
// beforehand, so they are right when the bottom row appears.
void SubPageFriendListView::SelectFacebookFriend() {
    if (_currentFriendType == Type::FacebookFriend || !_viewModel) return;
    _currentFriendType = Type::FacebookFriend;
    _groupBottomGame->SetActive(false);
    _groupAllFriend->SetActive(false);
    _groupReceivedRequest->SetActive(false);
    ShowChecks(_currentFriendType);
    _noFriendNotice->SetActive(false);
    _scrollRect->SetVerticalNormalizedPosition(1);
    UpdateTextAndButtonOnBottomOfFacebookTab();
    engine::Ref<SubPageFriendListView> self(this);
    StartRoutine(_facebookTab.Wait(facebookDelaySeconds, [self] {
        if (self) self->OnFacebookUrl();
    }));
}

void SubPageFriendListView::ShowGuildWarning() {
    Kit::ClosingPopup(1);
}

void SubPageFriendListView::OnFacebookUrl() {
    const bool linked = Social::FacebookTab::IsLinked();
    _groupBottomFacebook->SetActive(linked);
    _groupCount->SetActive(linked);
    _groupFacebookFriend->SetActive(linked);
    _groupLink->SetActive(!linked);
    // The list and its count are filled only for a linked account; the prompt got its text in
    // Bind.
    if (!linked) return;
    _textCount->SetText(FriendListFigures::FacebookCount(_viewModel->AllFacebookFriendList()));
    if (!_viewModel->AllFacebookFriendList().empty()) Reload(_listFacebookFriend.Get(), false);
}

void SubPageFriendListView::ListenerGameSettingLinkResult(
    const std::tuple<int32_t, std::string, std::string>& result) {
    Social::FacebookTab::TakeLinkResult(result);
}

void SubPageFriendListView::UpdateTextAndButtonOnBottomOfFacebookTab() {
    // One value drives both the button and the badge. The badge sits on the tab button, so it can
    // be seen from the other tabs as well.
    const bool trade = _viewModel && FriendListFigures::AnyCoinToTrade(_viewModel->AllFacebookFriendList());
    _buttonCollectAndSend->SetInteractable(trade);
    _badgeFacebook->SetActive(trade);
    _textDailyCoins->SetText(FriendListFigures::DailyCoins());
}

void SubPageFriendListView::UpdateFacebookFriendList(const FriendEntries& list) {
    // A new list is taken in only while this tab is shown, since TakeList also rewrites the count
    // line, which the friends tab uses for its own figures.
    if (_currentFriendType != Type::FacebookFriend || !_viewModel) return;
    Social::FacebookTab::TakeList(*_viewModel, list, *_textCount, *_listFacebookFriend);
    UpdateTextAndButtonOnBottomOfFacebookTab();
}

void SubPageFriendListView::ListenerFbCoinBatch(const Domain::Friend::FacebookFriendCoinBatch& batch) {
    // Ends the level before the tab is tested. If the player changes tabs while the answer is on
    // its way, the loading must still end, though the rows and the reward are then skipped.
    LoadingShortTransition::EndLoading();
    if (_currentFriendType != Type::FacebookFriend) return;
    UpdateFacebookFriendList(batch.ListUserUpdate);
    if (batch.FBBatchTotalCoin > 0) Social::FriendWindowLinks::CoinBatchReward(batch);
}

void SubPageFriendListView::ListenerFbCoinRecv(const ::Response_FbCoinRecv& answer) {
    // There is no test of the tab here: the gold balance and the badge matter on every tab.
    if (_viewModel && Social::FacebookTab::TakeCoinReceipt(answer, _viewModel->AllFacebookFriendList()))
        UpdateTextAndButtonOnBottomOfFacebookTab();
}

// Handles an update on either game tab; on the Facebook tab it is ignored. The row count before
// and after decides how to reload: from 0 to 2 starts at the top, from 2 to 3 keeps the position,
// and from 2 to 0 reloads to remove the old rows.
void SubPageFriendListView::ListenerUpdateFriendList(const FriendEntries& list) {
    const bool requests = _currentFriendType == Type::ReceivedRequest;
    if (!_viewModel || (!requests && _currentFriendType != Type::AllFriend)) return;
    // Filters again at each call, so the same lambda gives the old size before UpdateAllFriend and
    // the new one after it.
    const auto shown = [&] {
        return requests ? FriendListFigures::Received(_viewModel->AllFriendList()).size()
                        : FriendListFigures::Accepted(_viewModel->AllFriendList()).size();
    };
    const size_t before = shown();
    _viewModel->UpdateAllFriend(list);
    if (!requests) ShowAcceptedCount();
    // A list that had rows keeps its place; one that was empty starts from its top.
    if (before > 0 || shown() > 0)
        Reload(requests ? _listReceivedRequest.Get() : _listAllFriend.Get(), before > 0);
    // Comes last because it may switch tabs, which changes the type that the steps above depend
    // on.
    AfterGameFriendChange();
}

void SubPageFriendListView::AfterGameFriendChange() {
    if (!FriendListFigures::Received(_viewModel->AllFriendList()).empty()) {
        _buttonReceivedRequest->gameObject()->SetActive(true);
    } else {
        // The tab is left before its button disappears, so the player is not stranded on a request
        // list that has no button. If the friends tab is already shown, the call does nothing.
        SelectAllFriend();
        _buttonReceivedRequest->gameObject()->SetActive(false);
    }
}

void SubPageFriendListView::ListenerRemoveFriendList(uint64_t userId) {
    // Only a removal this client asked for opened a level, and whichever window hears it first ends it.
    if (Social::PendingFriendRemovals::TakeOne()) LoadingShortTransition::EndLoading();
    if (!_viewModel) return;
    // The view model is updated on every tab, even though only the game tabs redraw below.
    _viewModel->RemoveFriend(userId);
    if (_currentFriendType == Type::ReceivedRequest) {
        // The last request may just have gone. In that case the window goes back to the friends
        // tab, and SelectAllFriend reloads that list itself.
        if (!FriendListFigures::Received(_viewModel->AllFriendList()).empty()) {
            _buttonReceivedRequest->gameObject()->SetActive(true);
            Reload(_listReceivedRequest.Get(), false);
        } else {
            SelectAllFriend();
            _buttonReceivedRequest->gameObject()->SetActive(false);
        }
    } else if (_currentFriendType == Type::AllFriend) {
        ShowAcceptedCount();
        Reload(_listAllFriend.Get(), false);
    }
}

// Must use the same filter as GetCellView for each type. With 12 entries of which 10 are accepted,
// the friends tab reports 10, and the indexes 0 to 9 refer to those 10.
int SubPageFriendListView::GetNumberOfCells(engine::ui::ListView&) {
    if (!_viewModel) return 0;
    switch (_currentFriendType) {
        case Type::AllFriend:
            return static_cast<int>(FriendListFigures::Accepted(_viewModel->AllFriendList()).size());
        case Type::ReceivedRequest:
            return static_cast<int>(FriendListFigures::Received(_viewModel->AllFriendList()).size());
        case Type::FacebookFriend:
            return static_cast<int>(_viewModel->AllFacebookFriendList().size());
        default:
            return 0;
    }
}

float SubPageFriendListView::GetCellViewSize(engine::ui::ListView&, int) {
    switch (_currentFriendType) {
        case Type::AllFriend:
        case Type::ReceivedRequest:
            return HEIGHT_OF_ITEM_FRIEND;
        case Type::FacebookFriend:
            return HEIGHT_OF_ITEM_FACEBOOK_FRIEND;
        default:
            // Goes with the count of 0 that GetNumberOfCells gives for a type without rows.
            return 0;
    }
}

engine::ui::ListCellView* SubPageFriendListView::GetCellView(engine::ui::ListView& list, int dataIndex, int) {
    if (!_viewModel || dataIndex < 0) return nullptr;
    if (_currentFriendType == Type::FacebookFriend)
        return Social::FacebookTab::Cell(list, *_viewModel, dataIndex, false);
    const bool accepted = _currentFriendType == Type::AllFriend;
    // Only the two game tabs get past this point, so below it "not accepted" can mean nothing but
    // a received request.
    if (!accepted && _currentFriendType != Type::ReceivedRequest) return nullptr;
    // A fresh filtered copy is made for each cell, so the index is checked against the entries as
    // they are now and not against an earlier count.
    const auto entries = accepted ? FriendListFigures::Accepted(_viewModel->AllFriendList())
                                  : FriendListFigures::Received(_viewModel->AllFriendList());
    if (dataIndex >= static_cast<int>(entries.size())) return nullptr;
    // The templates are made once, on the first game cell. Separate names keep friend rows and
    // request rows apart when the list hands out cells.
    static const engine::Template acceptedCell = Parts::FriendList::FriendCellTemplate(kAcceptedCell);
    static const engine::Template requestCell = Parts::FriendList::FriendCellTemplate(kRequestCell);
    auto* view = dynamic_cast<AllFriendListItemView*>(
        list.GetCellView(accepted ? acceptedCell : requestCell, accepted ? kAcceptedCell : kRequestCell));
    if (view) view->Bind(_viewModel->ReturnAllFriendViewMode(*entries[dataIndex]));
    return view;
}
