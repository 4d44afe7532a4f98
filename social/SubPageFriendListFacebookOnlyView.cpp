#include "social/SubPageFriendListFacebookOnlyView.h"

#include <utility>

#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "net/CloudServiceHandler.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "social/FriendListCells.h"
#include "social/FriendWindowLinks.h"
#include "social/SocialSubPageTransitions.h"
#include "social/SubPageFriendListView.h"
#include "world/GameController.h"

using Social::FriendListFigures;

namespace {
namespace ui = Kit::ui;
using Kit::Theme;
using Social::FriendTexts;
}  // namespace

void SubPageFriendListFacebookOnlyView::Build() {
    using V = SubPageFriendListFacebookOnlyView;
    auto window = Kit::Window(*this, 960, 600).Title(FriendTexts.facebookTitle);
    // After the window, which sets the upright canvas: this one is shown over the landscape world.
    SetPopupCanvas(Kit::Canvas(*gameObject(), Kit::Reference::Landscape));
    auto body = window.Body();
    auto count = ui::Panel(body, "GroupCount").Size(880, 40);
    _groupCount = count.gameObject();
    _textCount = ui::Text(count, "TextCount")
                     .Anchor(ui::Fill)
                     .Style(Kit::Text::Body)
                     .Align(engine::ui::TextAnchor::MiddleLeft)
                     .component();
    auto area = ui::Scroll(body, "ScrollRect").Size(880, 380).Vertical(false);
    _scrollRect = area.component();
    auto lists = ui::Panel(area, "Lists").Anchor(ui::Fill);
    auto group = ui::Panel(lists, "GroupFacebookFriend").Anchor(ui::Fill).Shown(false);
    _groupList = group.gameObject();
    _list = ui::List(group, "ListView").Anchor(ui::Fill).Spacing(4).component();
    auto link = ui::Column(lists, "GroupLink").Anchor(ui::Fill).Spacing(Theme::Gap).Shown(false);
    _groupLink = link.gameObject();
    _textLinkPrompt =
        ui::Text(link, "TextLinkPrompt").Size(820, 120).Style(Kit::Text::Body).Wrap(true).Rich().component();
    _buttonLink = Kit::Brand(link, "ButtonLink", Theme::Facebook)
                      .Label(FriendTexts.link)
                      .Size(360, 76)
                      .OnClick(this, &V::LinkAccountToFacebook)
                      .component();
    auto bottom = ui::Row(body, "GroupBottom").Spacing(Theme::Gap).Size(880, 76).Shown(false);
    _groupBottom = bottom.gameObject();
    _textDailyCoins =
        ui::Text(bottom, "TextDailyCoins").Size(520, 60).Style(Kit::Text::Detail).Rich().component();
    _buttonCollectAndSend = Kit::Primary(bottom, "ButtonCollectAndSend")
                                .Label(FriendTexts.collectAndSend)
                                .Size(320, 76)
                                .OnClick(this, &V::CollectAndSend)
                                .component();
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
        StartRoutine(UpdateFacebookAfterClick());
    } else {
        _updateOnOpen = true;
    }
    auto* world = GameController::Instance();
    if (!world) return;
    engine::Ref<SubPageFriendListFacebookOnlyView> self(this);
    _facebookNotice.Dispose();
    _facebookNotice = world->UpdateFacebookFriendListSubject.Subscribe([self](const auto&) {
        if (self) self->UpdateFacebookFriendList(GameController::Instance()->UserFacebookFriendList);
    });
    _coinBatchNotice.Dispose();
    _coinBatchNotice = world->FacebookFriendCoinBatchSubject.Subscribe([self](const auto& batch) {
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
    if (std::exchange(_updateOnOpen, false)) StartRoutine(UpdateFacebookAfterClick());
    co_return;
}

engine::Routine SubPageFriendListFacebookOnlyView::Close() {
    if (_viewModel) _viewModel->SubjectForClickFriendList().OnNext(false);
    return InstantWindow::Close();
}

void SubPageFriendListFacebookOnlyView::EndDelayLevel() {
    if (std::exchange(_delayLevelOpen, false)) LoadingShortTransition::EndLoading();
}

void SubPageFriendListFacebookOnlyView::OnDisable() {
    // A window closed during the short wait takes its routine with it: the level it opened ends here.
    EndDelayLevel();
}

void SubPageFriendListFacebookOnlyView::OnDestroy() {
    EndDelayLevel();
    _listeners.clear();
    for (auto* d : {&_facebookUrl, &_facebookNotice, &_coinBatchNotice, &_cellReset}) d->Dispose();
    InstantWindow::OnDestroy();
}

engine::Routine SubPageFriendListFacebookOnlyView::UpdateFacebookAfterClick() {
    LoadingShortTransition::StartLoading(true);
    _delayLevelOpen = true;
    co_await engine::Seconds(facebookDelaySeconds);
    _facebookUrl.Dispose();
    auto* world = GameController::Instance();
    if (world && world->CurrentUserProfile) {
        engine::Ref<SubPageFriendListFacebookOnlyView> self(this);
        _facebookUrl = world->CurrentUserProfile->FacebookUrl.AsObservable().Subscribe([self](const auto&) {
            if (self) self->OnFacebookUrl();
        });
    }
    EndDelayLevel();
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

void SubPageFriendListFacebookOnlyView::LinkAccountToFacebook() {
    auto* world = GameController::Instance();
    if (!world || !world->CurrentUserProfile || world->CurrentUserProfile->IsLinkedFacebook()) return;
    auto* cloud = CloudServiceHandler::Instance();
    if (!cloud) return;
    LoadingShortTransition::StartLoading(true);
    StartRoutine(cloud->LinkFacebookAccount());
}

void SubPageFriendListFacebookOnlyView::ListenerGameSettingLinkResult(
    const std::tuple<int32_t, std::string, std::string>& result) {
    const auto& [coins, uid, address] = result;
    auto* world = GameController::Instance();
    if (coins > 0 && world) {
        world->GoldValue.SetValue(coins);
        if (world->CurrentUserProfile) {
            world->CurrentUserProfile->FacebookUid = uid;
            world->CurrentUserProfile->FacebookUrl.SetValue(address);
        }
        Windows::Open<SubPageBonusFacebookLinkTransition>();
    }
    LoadingShortTransition::EndLoading();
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
    if (!answer.success() || !_viewModel) return;
    if (auto* world = GameController::Instance()) world->GoldValue.SetValue(answer.user_coin());
    for (const auto& entry : _viewModel->AllFacebookFriendList())
        if (entry) entry->RefreshAction();
    UpdateTextAndButtonOnBottomOfFacebookTab();
}

void SubPageFriendListFacebookOnlyView::CollectAndSend() {
    auto* socket = SocketHandler::Instance();
    if (!socket) return;
    LoadingShortTransition::StartLoading(true);
    socket->SendRequestFBCoinBatch();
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
