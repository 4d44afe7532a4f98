/*
 * Runs the start-up download page, from the remote settings to opened content. Bind fetches the
 * settings; once they load, the player is asked first if there is something to download, and
 * Initialize then either reopens the stored bundles or starts a download. A failed reopening falls
 * back to a download. Update drives the gauge while a download runs, using _initialized as its
 * switch and _maxProgress as the total.
 */
#include "startup/DownloadPageView.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/QmDebugger.h"
#include "foundation/StoredSettings.h"
#include "shell/ContentBundleManager.h"
#include "shell/ListCacheForDownloadedBundle.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/TransitionController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "startup/StartupSubPageTransitions.h"
#include "world/GameController.h"
#include "world/RemoteConfigController.h"

void DownloadPageView::Awake() {
    BuildView();
}

// The ground over the whole screen; low in the middle, top-down: the percentage, the gauge, the status line
// and the count.
void DownloadPageView::BuildView() {
    namespace ui = Kit::ui;
    using Kit::Theme;
    // What the page is doing now, the largest line under the gauge.
    constexpr float kStatusSize = 32;
    // Awake and Bind both call this, in either order, and the second call must not build the page
    // twice.
    if (_canvas) return;
    engine::GameObject& root = *gameObject();
    _canvas = Kit::Canvas(root, Kit::Reference::Landscape, 0.5f, 0, false);
    ui::Panel(root, "Background").Anchor(ui::Fill).Fill(Theme::PageBackground);

    auto column = ui::Column(root, "Progress").Anchor(ui::Bottom).Size(560, 208).At(0, 124).Spacing(12);
    _downloadProgressText = ui::Text(column, "DownloadProgressText").Size(560, 44).Style(Kit::Text::Body);
    auto frame = ui::Panel(column, "GaugeFrame").Size(560, 36).Fill(Theme::GaugeTrack);
    _downloadProgressGauge = Kit::GaugeBar(frame, "DownloadProgressGauge");
    _statusText = ui::Text(column, "StatusText").Size(560, 52).Size(kStatusSize).Colour(Theme::Body);
    _countText = ui::Text(column, "CountText").Size(560, 40).Style(Kit::Text::Detail);
}

void DownloadPageView::Start() {
    // Shown again by the decision; an answer that came before this first frame keeps what it showed.
    if (!_decided) SetCanvasOn(false);
}

void DownloadPageView::OnDestroy() {
    _pageSubscriptions.Dispose();
    _disposableComplete.Dispose();
    _confirmationClosed.Dispose();
}

void DownloadPageView::Bind(std::shared_ptr<IDownloadViewModel> viewModel) {
    BuildView();
    _viewModel = std::move(viewModel);
    RemoteConfigController* remote = RemoteConfigController::Instance();
    // Subscribed before the fetch starts, so a quick answer is not missed.
    _pageSubscriptions.Add(remote->ObservableLoadSettingComplete().Subscribe(
        [this](const bool& loaded) { OnLoadSettingComplete(loaded); }));
    remote->StartToFetchRemoteSetting();
    SetCanvasOn(true);
    _statusText->SetText(std::string(LOADING_JAPAN_TEXT));
    _downloadProgressText->SetText("");
}

// Without settings nothing is decided: the page waits for the button of the no-internet popup,
// which closes the top window and fetches again, and the new result comes back here.
void DownloadPageView::OnLoadSettingComplete(bool loaded) {
    PopupController* popups = PopupController::Instance();
    if (!loaded) {
        if (!popups) return;
        _pageSubscriptions.Add(
            popups->ObservableCommonPopupSelectButton(POPUP_NO_INTERNET).Subscribe([](const auto&) {
                Windows::CloseTop();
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

// Closing the window leads on to Initialize; the choice made in it is not read here.
void DownloadPageView::AskToDownloadMore() {
    PopupController* popups = PopupController::Instance();
    auto confirmation =
        popups
            ? popups->GetTransition<PageTransitions::SubPage::SubPageConfirmDownloadContentBundleTransition>()
            : nullptr;
    // Goes on as if the window had been closed, since otherwise nothing would move the page
    // forward.
    if (!confirmation) {
        QmDebugger::LogError("The download confirmation window is not registered");
        Initialize(_viewModel);
        return;
    }
    // Set before the window is shown, so its closing cannot be missed.
    _confirmationClosed.Set(confirmation->CloseAsObservable().Subscribe(
        [this](const PopupTransition::Event&) { Initialize(_viewModel); }));
    TransitionController::Instance()->Transition(confirmation);
}

void DownloadPageView::Initialize(std::shared_ptr<IDownloadViewModel> viewModel) {
    // Tells Start to leave the canvas alone if this comes before the first frame.
    _decided = true;
    const std::string remote = RemoteConfigController::Instance()->ReturnContentBundleCRC();
    // Stored bundles are reopened only if this equals the remote CRC and the stored index is there
    // and parses; one failed test means a download.
    const std::string stored = Utilities::StoredSettings::CRC.Get();
    std::string urls = Utilities::StoredSettings::Urls.Get();
    _statusText->SetText(std::string(LOADING_JAPAN_TEXT));
    // An index that does not parse cannot be reopened, so it counts as none.
    if (remote != stored || urls.empty() || !ListCacheForDownloadedBundle::Parse(urls)) {
        Download(std::move(viewModel));
        return;
    }
    // A fresh subject each time, as one that has ended or failed passes on no more values.
    _subjetComplete = engine::rx::Subject<float>();
    SetCanvasOn(true);
    ShowReopenProgress(0);
    StartRoutine(Reopen(std::move(urls), _subjetComplete, std::move(viewModel)));
}

engine::Routine DownloadPageView::Reopen(std::string urls, engine::rx::Subject<float> progress,
                                         std::shared_ptr<IDownloadViewModel> viewModel) {
    // Shared with the error handler, which fills it; still empty after the wait means the
    // reopening succeeded.
    auto failure = std::make_shared<std::string>();
    _disposableComplete.Set(progress.Subscribe([this](const float& p) { ShowReopenProgress(p); },
                                               [failure](std::exception_ptr error) {
                                                   *failure = engine::DescribeError(error);
                                                   // An error without a description must still leave
                                                   // text, or the check below would take it for
                                                   // success.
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

// Takes a share from 0 to 1. The test drops negative values and also NaN, which compares false.
void DownloadPageView::ShowReopenProgress(float progress) {
    const float q = progress * 100;
    if (q >= 0) ShowProgress(q);
}

void DownloadPageView::Download(std::shared_ptr<IDownloadViewModel> viewModel) {
    ContentBundleManager::ClearStoreListBeforeDownload();
    LoadingShortTransition::StartLoading(false);
    LoadingShortTransition::SetDestroyable(false);
    ShowProgress(0);
    // Makes TrackDownload take a new total; with the flag below off, it stays idle until the
    // download has begun.
    _maxProgress = 0;
    _initialized = false;
    StartRoutine(InitializeDownload(std::move(viewModel)));
}

engine::Routine DownloadPageView::InitializeDownload(std::shared_ptr<IDownloadViewModel> viewModel) {
    engine::Routine setUp = ContentBundleManager::InitializeIfNeeded(viewModel->ContentBundleURL());
    co_await std::move(setUp);
    // Undoes the hold set in Download before the overlay is ended, with or without a manifest, so
    // the error path gets the same release.
    LoadingShortTransition::SetDestroyable(true);
    LoadingShortTransition::EndLoading();
    if (ContentBundleManager::HasManifest()) {
        SetCanvasOn(true);
        viewModel->DownloadContentBundle(gameObject(), this);
        // Set after the start, because a first count below 1 makes TrackDownload switch itself
        // off.
        _initialized = true;
    } else {
        viewModel->ErrorDownload(gameObject(), this);
    }
}

void DownloadPageView::Update() {
    TrackDownload();
}

// The first count becomes the total and later counts are what is left: with 40 at first and 30
// pending, (40 - 30) / 40 * 100 gives 25. At 0 pending it shows 100 and stops. It only moves the
// gauge and does not report completion.
void DownloadPageView::TrackDownload() {
    if (!_initialized || !_viewModel) return;
    if (_maxProgress < 1) {
        _maxProgress = _viewModel->DownloadContentBundleProgressCount();
        // Nothing to count, and a total of 0 must not reach the division below.
        if (_maxProgress < 1) {
            _initialized = false;
            return;
        }
    }
    const int32_t pending = _viewModel->DownloadContentBundleProgressCount();
    const float x = static_cast<float>(_maxProgress - pending) / static_cast<float>(_maxProgress) * 100.0f;
    if (x >= 0) ShowProgress(x);
    if (_maxProgress - pending >= _maxProgress) _initialized = false;
}

// Takes 0 to 100. The text is cut, not rounded, so 99.9 reads 99% while the gauge gets 0.999.
void DownloadPageView::ShowProgress(float percent) {
    _downloadProgressGauge->SetFillAmount(percent / 100);
    _downloadProgressText->SetText(std::to_string(static_cast<int>(std::trunc(percent))) + "%");
}

void DownloadPageView::SetCanvasOn(bool on) {
    if (_canvas) _canvas->SetEnabled(on);
}
