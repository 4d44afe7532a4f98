/*
 * Shows the Facebook friends in a window of their own, as either the list with its coin row or a
 * prompt to link the account. Build makes these groups hidden; Bind takes the view model and
 * starts a short wait, or leaves that to Open, and OnFacebookUrl then picks what to show. Answers
 * arrive through subscriptions made in Bind and Open. Most of the work is handed to
 * Social::FacebookTab, so a change there also reaches the tabbed friend window.
 */
#include "social/SubPageFriendListFacebookOnlyView.h"

#include <utility>

#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "net/QMGameEvent.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "social/FriendListCells.h"
#include "social/FriendWindowEvents.h"
#include "social/FriendWindowLinks.h"
#include "social/SubPageFriendListView.h"

using Social::FriendListFigures;

namespace {
namespace ui = Kit::ui;
using Social::FriendTexts;
}  // namespace

void SubPageFriendListFacebookOnlyView::Build() {
    auto window = Kit::LandscapeWindow(*this, 960, 600).Title(FriendTexts.facebookTitle);
    auto body = window.Body();
    const auto count = Social::FacebookTab::CountLine(body);
    _groupCount = count.group;
    _textCount = count.text;
    auto area = ui::Scroll(body, "ScrollRect").Size(880, 380).Vertical(false);
    _scrollRect = area.component();
    auto lists = ui::Panel(area, "Lists").Anchor(ui::Fill);
    auto group = ui::Panel(lists, "GroupFacebookFriend").Anchor(ui::Fill).Shown(false);
    _groupList = group.gameObject();
    _list = ui::List(group, "ListView").Anchor(ui::Fill).Spacing(4).component();
    const auto link = Social::FacebookTab::BuildLinkPrompt(lists, this);
    _groupLink = link.group;
    _textLinkPrompt = link.prompt;
    _buttonLink = link.button;
    const auto coins = Social::FacebookTab::BuildCoinRow(body, "GroupBottom", this);
    _groupBottom = coins.group;
    _textDailyCoins = coins.dailyCoins;
    _buttonCollectAndSend = coins.collectAndSend;
    _buttonClose = Kit::Close(window).component();
}

void SubPageFriendListFacebookOnlyView::Bind(std::shared_ptr<ISubPageFriendListViewModel> viewModel) {
    if (!TakeViewModel(std::move(viewModel))) return;
    Serve(*_list);
    // Whether the account is linked is read only after the wait, so both outcomes stay hidden
    // until OnFacebookUrl decides; showing one here could flash the wrong one.
    _groupBottom->SetActive(false);
    _groupList->SetActive(false);
    _groupLink->SetActive(false);
    _textLinkPrompt->SetText(FriendListFigures::LinkPrompt());
    _scrollRect->SetVerticalNormalizedPosition(1);
    UpdateTextAndButtonOnBottomOfFacebookTab();
    // A window is bound before it opens; the routine starts once it is active.
    if (gameObject()->activeInHierarchy()) {
        WaitForAddress();
    } else {
        _updateOnOpen = true;
    }
    _facebookTab.ListenFor(this);
}

engine::Routine SubPageFriendListFacebookOnlyView::Open() {
    // Emptied before it is filled, so that a second opening does not add a second set of entries.
    _listeners.clear();
    Social::FriendWindowEvents::ListenFacebookAnswers(_listeners, this);
    gameObject()->SetActive(true);
    // The exchange clears the flag, so a later opening without a new Bind does not start another
    // wait.
    if (std::exchange(_updateOnOpen, false)) WaitForAddress();
    co_return;
}

void SubPageFriendListFacebookOnlyView::WaitForAddress() {
    // The callback stays subscribed to the address after the routine has ended, so it holds a Ref
    // and tests it before each use.
    engine::Ref<SubPageFriendListFacebookOnlyView> self(this);
    StartRoutine(_facebookTab.Wait(facebookDelaySeconds, [self] {
        if (self) self->OnFacebookUrl();
    }));
}

// Runs from the address subscription made by FacebookTab::Wait, so it can run more than once: a
// successful link sets the address, which can turn the prompt into the list while the window is
// open.
void SubPageFriendListFacebookOnlyView::OnFacebookUrl() {
    const bool linked = Social::FacebookTab::IsLinked();
    _groupBottom->SetActive(linked);
    _groupCount->SetActive(linked);
    _groupList->SetActive(linked);
    _groupLink->SetActive(!linked);
    if (linked) {
        _textCount->SetText(FriendListFigures::FacebookCount(_viewModel->AllFacebookFriendList()));
        if (!_viewModel->AllFacebookFriendList().empty()) _list->ReloadData(0);
    }
    engine::ui::Canvas::ForceUpdateCanvases();
}

void SubPageFriendListFacebookOnlyView::ListenerGameSettingLinkResult(
    const std::tuple<int32_t, std::string, std::string>& result) {
    Social::FacebookTab::TakeLinkResult(result);
}

void SubPageFriendListFacebookOnlyView::UpdateTextAndButtonOnBottomOfFacebookTab() {
    // Without a view model the button is disabled, while the daily figures are still written.
    _buttonCollectAndSend->SetInteractable(
        _viewModel && FriendListFigures::AnyCoinToTrade(_viewModel->AllFacebookFriendList()));
    _textDailyCoins->SetText(FriendListFigures::DailyCoins());
}

void SubPageFriendListFacebookOnlyView::UpdateFacebookFriendList(const FriendEntries& list) {
    if (!_viewModel) return;
    // TakeList stores the new entries in the view model first; the button state is then worked out
    // from them, so the two calls must keep this order.
    Social::FacebookTab::TakeList(*_viewModel, list, *_textCount, *_list);
    UpdateTextAndButtonOnBottomOfFacebookTab();
}

void SubPageFriendListFacebookOnlyView::ListenerFbCoinBatch(
    const Domain::Friend::FacebookFriendCoinBatch& batch) {
    // Ends the level that SendCoinBatch opened. It stands first because the update below returns
    // early when there is no view model.
    LoadingShortTransition::EndLoading();
    UpdateFacebookFriendList(batch.ListUserUpdate);
    // A batch with a total of 0 still refreshes the rows but leads to no reward.
    if (batch.FBBatchTotalCoin > 0) Social::FriendWindowLinks::CoinBatchReward(batch);
}

void SubPageFriendListFacebookOnlyView::ListenerFbCoinRecv(const ::Response_FbCoinRecv& answer) {
    // A failed answer makes TakeCoinReceipt return false, and the bottom row is left as it was.
    if (_viewModel && Social::FacebookTab::TakeCoinReceipt(answer, _viewModel->AllFacebookFriendList()))
        UpdateTextAndButtonOnBottomOfFacebookTab();
}

int SubPageFriendListFacebookOnlyView::GetNumberOfCells(engine::ui::ListView&) {
    return _viewModel ? static_cast<int>(_viewModel->AllFacebookFriendList().size()) : 0;
}

float SubPageFriendListFacebookOnlyView::GetCellViewSize(engine::ui::ListView&, int) {
    return SubPageFriendListView::HEIGHT_OF_ITEM_FACEBOOK_FRIEND;
}

engine::ui::ListCellView* SubPageFriendListFacebookOnlyView::GetCellView(engine::ui::ListView& list,
                                                                         int dataIndex, int) {
    return _viewModel ? Social::FacebookTab::Cell(list, *_viewModel, dataIndex, true) : nullptr;
}
