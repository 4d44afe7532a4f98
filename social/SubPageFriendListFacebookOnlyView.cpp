#include "social/SubPageFriendListFacebookOnlyView.h"

#include <utility>

#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "net/QMGameEvent.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "social/FriendListCells.h"
#include "social/FriendWindowLinks.h"
#include "social/SubPageFriendListView.h"
#include "world/GameController.h"

using Social::FriendListFigures;

namespace {
namespace ui = Kit::ui;
using Social::FriendTexts;
}  // namespace

void SubPageFriendListFacebookOnlyView::Build() {
    auto window = Kit::Window(*this, 960, 600).Title(FriendTexts.facebookTitle);
    // After the window, which sets the upright canvas: this one is shown over the landscape world.
    SetPopupCanvas(Kit::Canvas(*gameObject(), Kit::Reference::Landscape));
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
    _viewModel = std::move(viewModel);
    if (!_viewModel) return;
    _viewModel->SubjectForClickFriendList().OnNext(true);
    _list->SetDataSource(this);
    _groupBottom->SetActive(false);
    _groupList->SetActive(false);
    _groupLink->SetActive(false);
    _textLinkPrompt->SetText(FriendListFigures::LinkPrompt());
    _cellReset.Dispose();
    _cellReset = _list->CellViewVisibilityChangedAsObservable().Subscribe([](engine::ui::ListCellView* cell) {
        if (cell && cell->gameObject()) cell->transform()->SetLocalPosition({0, 0, 0});
    });
    _scrollRect->SetVerticalNormalizedPosition(1);
    UpdateTextAndButtonOnBottomOfFacebookTab();
    // A window is bound before it opens; the routine starts once it is active.
    if (gameObject()->activeInHierarchy()) {
        WaitForAddress();
    } else {
        _updateOnOpen = true;
    }
    engine::Ref<SubPageFriendListFacebookOnlyView> self(this);
    _facebookTab.Listen(
        [self](const FriendEntries& list) {
            if (self) self->UpdateFacebookFriendList(list);
        },
        [self](const Domain::Friend::FacebookFriendCoinBatch& batch) {
            if (self) self->ListenerFbCoinBatch(batch);
        });
}

engine::Routine SubPageFriendListFacebookOnlyView::Open() {
    using Link = std::tuple<int32_t, std::string, std::string>;
    _listeners.clear();
    _listeners.push_back(EventCenter::Subscribe<::Response_FbCoinRecv>(
        QMGameEvent::GAME_RECV_FB_COIN_RESULT,
        [this](const ::Response_FbCoinRecv& r) { ListenerFbCoinRecv(r); }));
    _listeners.push_back(EventCenter::Subscribe<Link>(
        QMGameEvent::GAME_SETTING_LINK_RESULT, [this](const Link& r) { ListenerGameSettingLinkResult(r); }));
    gameObject()->SetActive(true);
    if (std::exchange(_updateOnOpen, false)) WaitForAddress();
    co_return;
}

engine::Routine SubPageFriendListFacebookOnlyView::Close() {
    if (_viewModel) _viewModel->SubjectForClickFriendList().OnNext(false);
    return InstantWindow::Close();
}

void SubPageFriendListFacebookOnlyView::OnDisable() {
    // A window closed during the short wait takes its routine with it: the level it opened ends here.
    _facebookTab.EndWait();
}

void SubPageFriendListFacebookOnlyView::OnDestroy() {
    _facebookTab.Stop();
    _listeners.clear();
    _cellReset.Dispose();
    InstantWindow::OnDestroy();
}

void SubPageFriendListFacebookOnlyView::WaitForAddress() {
    engine::Ref<SubPageFriendListFacebookOnlyView> self(this);
    StartRoutine(_facebookTab.Wait(facebookDelaySeconds, [self] {
        if (self) self->OnFacebookUrl();
    }));
}

void SubPageFriendListFacebookOnlyView::OnFacebookUrl() {
    auto* world = GameController::Instance();
    const bool linked = world && world->CurrentUserProfile && world->CurrentUserProfile->IsLinkedFacebook();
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
    _buttonCollectAndSend->SetInteractable(
        _viewModel && FriendListFigures::AnyCoinToTrade(_viewModel->AllFacebookFriendList()));
    _textDailyCoins->SetText(FriendListFigures::DailyCoins());
}

void SubPageFriendListFacebookOnlyView::UpdateFacebookFriendList(const FriendEntries& list) {
    if (!_viewModel) return;
    const size_t before = _viewModel->AllFacebookFriendList().size();
    _viewModel->UpdateAllFacebookFriend(list);
    _textCount->SetText(FriendListFigures::FacebookCount(_viewModel->AllFacebookFriendList()));
    if (before > 0) {
        _list->ReloadDataKeepingPosition();
    } else if (!_viewModel->AllFacebookFriendList().empty()) {
        _list->ReloadData(0);
    }
    UpdateTextAndButtonOnBottomOfFacebookTab();
}

void SubPageFriendListFacebookOnlyView::ListenerFbCoinBatch(
    const Domain::Friend::FacebookFriendCoinBatch& batch) {
    LoadingShortTransition::EndLoading();
    UpdateFacebookFriendList(batch.ListUserUpdate);
    if (batch.FBBatchTotalCoin > 0) Social::FriendWindowLinks::CoinBatchReward(batch);
}

void SubPageFriendListFacebookOnlyView::ListenerFbCoinRecv(const ::Response_FbCoinRecv& answer) {
    if (_viewModel && Social::FacebookTab::TakeCoinReceipt(answer, _viewModel->AllFacebookFriendList()))
        UpdateTextAndButtonOnBottomOfFacebookTab();
}

int SubPageFriendListFacebookOnlyView::GetNumberOfCells(engine::ui::ListView&) {
    return _viewModel ? static_cast<int>(_viewModel->AllFacebookFriendList().size()) : 0;
}

float SubPageFriendListFacebookOnlyView::GetCellViewSize(engine::ui::ListView&, int) {
    return HEIGHT_OF_ITEM_FACEBOOK_FRIEND;
}

engine::ui::ListCellView* SubPageFriendListFacebookOnlyView::GetCellView(engine::ui::ListView& list,
                                                                         int dataIndex, int) {
    if (!_viewModel) return nullptr;
    const auto& entries = _viewModel->AllFacebookFriendList();
    if (dataIndex < 0 || dataIndex >= static_cast<int>(entries.size()) || !entries[dataIndex]) return nullptr;
    static const engine::Template cell = Parts::FriendList::FacebookFriendCellTemplate();
    auto* view = dynamic_cast<Parts::FriendList::AllFacebookFriendListItemView*>(
        list.GetCellView(cell, "FacebookFriendListItem"));
    if (view) view->Bind(_viewModel->ReturnFacebookAllFriendViewMode(*entries[dataIndex]), true);
    return view;
}
