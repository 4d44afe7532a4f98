#pragma once
// The content-download page, the first page of every start: waits for the remote settings, asks before an
// extra download, reopens the cached content bundles when the stored checksum and index still hold or
// downloads them again, shows the progress, and hands over to the title page.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "startup/IDownloadViewModel.h"
#include "startup/StartupTexts.h"

class DownloadPageView : public engine::Component {
public:
    static constexpr std::string_view LOADING_JAPAN_TEXT = StartupTexts.download.loading;
    static constexpr int POPUP_NO_INTERNET = 7;

    // Template fields; the page builds them itself when its template gave none.
    engine::Ref<engine::ui::Image> _downloadProgressGauge;
    engine::Ref<engine::ui::Text> _downloadProgressText;
    engine::Ref<engine::ui::Text> _countText;
    engine::Ref<engine::ui::Text> _statusText;
    engine::Ref<engine::ui::Canvas> _canvas;

    void Bind(std::shared_ptr<IDownloadViewModel> viewModel);
    // The checksum decision: reopen the cached bundles, or download.
    void Initialize(std::shared_ptr<IDownloadViewModel> viewModel);
    engine::Routine InitializeDownload(std::shared_ptr<IDownloadViewModel> viewModel);

    const std::shared_ptr<IDownloadViewModel>& ViewModel() const { return _viewModel; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildView();
    void OnLoadSettingComplete(bool loaded);
    void AskToDownloadMore();
    void Download(std::shared_ptr<IDownloadViewModel> viewModel);
    engine::Routine Reopen(std::string urls, engine::rx::Subject<float> progress,
                           std::shared_ptr<IDownloadViewModel> viewModel);
    void ShowReopenProgress(float progress);
    void TrackDownload();
    void ShowProgress(float percent);
    void SetCanvasOn(bool on);

    int32_t _maxProgress = 0;
    bool _initialized = false;
    // The checksum decision has run; the first frame then leaves the canvas as the decision set it.
    bool _decided = false;
    std::shared_ptr<IDownloadViewModel> _viewModel;
    engine::rx::Subject<float> _subjetComplete;
    engine::rx::SerialDisposable _disposableComplete;
    // The confirmation window's close, one per pass, so a second pass does not run the decision twice.
    engine::rx::SerialDisposable _confirmationClosed;
    engine::rx::CompositeDisposable _pageSubscriptions;
};
