/*
 * Decides whether the stored content can be reopened or must be downloaded, and shows the progress
 * of either on one gauge. Bind asks for the remote settings; their arrival leads to Initialize,
 * directly or after a confirmation window has closed. Initialize starts Reopen, which falls back
 * to Download on an error, or goes to Download at once. Download sets the bundles up in a routine,
 * after which Update polls the view model's count until nothing is pending.
 */
#include "shell/startup/DownloadPageView.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/QmDebugger.h"
#include "foundation/StoredSettings.h"
#include "screens/SubPages/StartupSubPageTransitions.h"
#include "shell/ContentBundleManager.h"
#include "shell/ListCacheForDownloadedBundle.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/TransitionController.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/startup/DownloadLayout.h"
#include "world/GameController.h"
#include "world/RemoteConfigController.h"

namespace {

using engine::Color;
using namespace DownloadLayout;

const Color kBackground{0.10f, 0.17f, 0.21f};
const Color kGaugeFrame{0.04f, 0.07f, 0.09f};
const Color kGauge{0.42f, 0.78f, 0.50f};
const Color kText{0.94f, 0.94f, 0.96f};

}  // namespace

void DownloadPageView::Awake() {
    BuildView();
}

// Background over the whole screen; the gauge low in the middle with the percentage above it and the
// status line below.
void DownloadPageView::BuildView() {
    // Awake and Bind both call this; whichever comes first builds the tree, and the canvas pointer
    // marks it as done.
    if (_canvas) return;
    engine::GameObject& root = *gameObject();
    _canvas = ReferenceCanvas(root);
    Place(root, "Background", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
        ->AddComponent<engine::ui::Image>()
        ->SetColor(kBackground);

    engine::GameObject* frame = FromBottom(root, "GaugeFrame", {560, 36}, 240);
    frame->AddComponent<engine::ui::Image>()->SetColor(kGaugeFrame);
    // Stretched over the frame less 8 units each way, 552 by 28 inside 560 by 36, which leaves a
    // border of 4 units all round.
    auto* gauge = Place(*frame, "DownloadProgressGauge", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {0, 0})
                      ->AddComponent<engine::ui::Image>();
    gauge->SetSprite(WhiteSprite());
    gauge->SetColor(kGauge);
    gauge->SetType(engine::ui::ImageType::Filled);
    gauge->fillMethod = engine::ui::FillMethod::Horizontal;
    gauge->fillOrigin = engine::ui::FillOrigin::Left;
    gauge->SetFillAmount(0);
    _downloadProgressGauge = gauge;

    _downloadProgressText = Label(*FromBottom(root, "DownloadProgressText", {560, 44}, 288), 28, kText);
    _statusText = Label(*FromBottom(root, "StatusText", {560, 52}, 176), 32, kText);
    _countText = Label(*FromBottom(root, "CountText", {560, 40}, 128), 24, kText);
}

void DownloadPageView::Start() {
    // Shown again by the decision; an answer that came before this first frame keeps what it showed.
    if (!_decided) SetCanvasOn(false);
}

// The handlers capture the page as a plain pointer, so their subscriptions have to end before the
// page is gone.
void DownloadPageView::OnDestroy() {
    _pageSubscriptions.Dispose();
    _disposableComplete.Dispose();
    _confirmationClosed.Dispose();
}

void DownloadPageView::Bind(std::shared_ptr<IDownloadViewModel> viewModel) {
    BuildView();
    _viewModel = std::move(viewModel);
    RemoteConfigController* remote = RemoteConfigController::Instance();
    // Subscribed before the fetch starts, so that an answer given during the call is not missed.
    _pageSubscriptions.Add(remote->ObservableLoadSettingComplete().Subscribe(
        [this](const bool& loaded) { OnLoadSettingComplete(loaded); }));
    remote->StartToFetchRemoteSetting();
    SetCanvasOn(true);
    _statusText->SetText(std::string(LOADING_JAPAN_TEXT));
    _downloadProgressText->SetText("");
}

void DownloadPageView::OnLoadSettingComplete(bool loaded) {
    PopupController* popups = PopupController::Instance();
    if (!loaded) {
        if (!popups) return;
        // The retry makes no new settings subscription: the one from Bind has to bring the next
        // answer here.
        _pageSubscriptions.Add(
            popups->ObservableCommonPopupSelectButton(POPUP_NO_INTERNET).Subscribe([](const auto&) {
                if (auto* stack = PopupController::Instance()) stack->CloseStartAsRoutine();
                RemoteConfigController::Instance()->StartToFetchRemoteSetting();
            }));
        return;
    }
    if (GameController::Instance()->NeedDownloadAssetSize() > 0) {
        AskToDownloadMore();
        return;
    }
    Initialize(_viewModel);
}

void DownloadPageView::AskToDownloadMore() {
    PopupController* popups = PopupController::Instance();
    auto confirmation =
        popups
            ? popups->GetTransition<PageTransitions::SubPage::SubPageConfirmDownloadContentBundleTransition>()
            : nullptr;
    if (!confirmation) {
        QmDebugger::LogError("The download confirmation window is not registered");
        // With no window there is no close to wait for, so the flow goes on at once instead of
        // stopping here.
        Initialize(_viewModel);
        return;
    }
    // Subscribed before the window is queued. The event is not looked at: the close itself moves
    // the page on, whatever was chosen.
    _confirmationClosed.Set(confirmation->CloseAsObservable().Subscribe(
        [this](const PopupTransition::Event&) { Initialize(_viewModel); }));
    TransitionController::Instance()->Transition(confirmation);
}

void DownloadPageView::Initialize(std::shared_ptr<IDownloadViewModel> viewModel) {
    // Set before anything is shown, so that a Start which runs later leaves the canvas on.
    _decided = true;
    // Reopening needs equal checksums and also an index that can be read: with equal checksums but
    // an empty index the content is downloaded again.
    const std::string remote = RemoteConfigController::Instance()->ReturnContentBundleCRC();
    const std::string stored = Utilities::StoredSettings::CRC.Get();
    std::string urls = Utilities::StoredSettings::Urls.Get();
    _statusText->SetText(std::string(LOADING_JAPAN_TEXT));
    // An index that does not parse cannot be reopened, so it counts as none.
    if (remote != stored || urls.empty() || !ListCacheForDownloadedBundle::Parse(urls)) {
        Download(std::move(viewModel));
        return;
    }
    // Each reopening gets a new subject, because one that has ended with an error passes on no
    // further values.
    _subjetComplete = engine::rx::Subject<float>();
    SetCanvasOn(true);
    ShowReopenProgress(0);
    StartRoutine(Reopen(std::move(urls), _subjetComplete, std::move(viewModel)));
}

engine::Routine DownloadPageView::Reopen(std::string urls, engine::rx::Subject<float> progress,
                                         std::shared_ptr<IDownloadViewModel> viewModel) {
    auto failure = std::make_shared<std::string>();
    _disposableComplete.Set(progress.Subscribe([this](const float& p) { ShowReopenProgress(p); },
                                               [failure](std::exception_ptr error) {
                                                   *failure = engine::DescribeError(error);
                                                   if (failure->empty()) *failure = "reopening failed";
                                               },
                                               [] {}));
    engine::Routine reopening =
        ContentBundleManager::LoadAllContentBundlesDownloaded(std::move(urls), progress);
    co_await std::move(reopening);
    _disposableComplete.Dispose();
    // The last record reports 1 before a failure is known, so the end decides, not the gauge.
    if (!failure->empty()) {
        QmDebugger::LogError("Reopening the content failed, downloading it again: " + *failure);
        Download(std::move(viewModel));
        co_return;
    }
    viewModel->CompletedDownload();
}

void DownloadPageView::ShowReopenProgress(float progress) {
    const float q = progress * 100;
    // Negative values leave the gauge as it was, and so does NaN, since it fails the comparison. A
    // progress of 0.42 is shown as 42.
    if (q >= 0) ShowProgress(q);
}

// The overlay level opened here is ended by InitializeDownload once the set-up is over; until then
// the overlay is marked as not destroyable.
void DownloadPageView::Download(std::shared_ptr<IDownloadViewModel> viewModel) {
    ContentBundleManager::ClearStoreListBeforeDownload();
    LoadingShortTransition::StartLoading(false);
    LoadingShortTransition::SetDestroyable(false);
    ShowProgress(0);
    // Clears what an earlier download left: a zero total makes TrackDownload read it afresh, and
    // the flag keeps Update idle until the bundles have been started.
    _maxProgress = 0;
    _initialized = false;
    StartRoutine(InitializeDownload(std::move(viewModel)));
}

engine::Routine DownloadPageView::InitializeDownload(std::shared_ptr<IDownloadViewModel> viewModel) {
    engine::Routine setUp = ContentBundleManager::InitializeIfNeeded(viewModel->ContentBundleURL());
    co_await std::move(setUp);
    LoadingShortTransition::SetDestroyable(true);
    LoadingShortTransition::EndLoading();
    if (ContentBundleManager::HasManifest()) {
        SetCanvasOn(true);
        viewModel->DownloadContentBundle(gameObject(), this);
        // Set only after the download has been started, since the first count polled is taken as
        // the total. On the error road it stays false and the gauge is left alone.
        _initialized = true;
    } else {
        viewModel->ErrorDownload(gameObject(), this);
    }
}

void DownloadPageView::Update() {
    TrackDownload();
}

// The first count read is the total and later ones are what is still pending: with 8 at first and
// 6 left, (8 - 6) / 8 * 100 gives 25.
void DownloadPageView::TrackDownload() {
    if (!_initialized || !_viewModel) return;
    if (_maxProgress < 1) {
        _maxProgress = _viewModel->DownloadContentBundleProgressCount();
        // Nothing to count, so polling stops; this also keeps the division below from having a
        // zero divisor.
        if (_maxProgress < 1) {
            _initialized = false;
            return;
        }
    }
    const int32_t pending = _viewModel->DownloadContentBundleProgressCount();
    const float x = static_cast<float>(_maxProgress - pending) / static_cast<float>(_maxProgress) * 100.0f;
    // A pending count above the total, such as 10 of 8, gives -25 and is skipped, so the gauge
    // holds its last value.
    if (x >= 0) ShowProgress(x);
    // True once the pending count is zero or less; the last value has been shown by then.
    if (_maxProgress - pending >= _maxProgress) _initialized = false;
}

// Takes 0 to 100 while the gauge takes 0 to 1. Truncating instead of rounding shows 99.9 as 99%,
// so 100% appears only at the end.
void DownloadPageView::ShowProgress(float percent) {
    _downloadProgressGauge->SetFillAmount(percent / 100);
    _downloadProgressText->SetText(std::to_string(static_cast<int>(std::trunc(percent))) + "%");
}

void DownloadPageView::SetCanvasOn(bool on) {
    // Switches only the canvas, not the object, so Update and the routines go on while the page is
    // hidden.
    if (_canvas) _canvas->SetEnabled(on);
}
