#pragma once
// The download page's view model; each showing of the page builds a fresh one.

#include <functional>
#include <string>

#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "startup/IDownloadViewModel.h"

class DownloadViewModel : public IDownloadViewModel {
public:
    static constexpr int POPUP_NO_INTERNET = 7;
    static constexpr int POPUP_DOWNLOAD_FAILED = 15;

    DownloadViewModel() = default;
    ~DownloadViewModel() override;

    void ErrorDownload(engine::GameObject* parent, engine::Component* owner) override;
    void CompletedDownload() override;
    void NoNeedToDownload() override;
    void DownloadContentBundle(engine::GameObject* parent, engine::Component* owner) override;
    int32_t DownloadContentBundleProgressCount() override;
    int32_t TotalContentBundleCount() const override;
    int32_t TotalDownloadContentBundleCount() const override;
    std::string ContentBundleURL() override { return _contentBundleUrl; }

    // Probes the internet (the probe page, with its time-out) and calls `action` with whether it answered.
    static engine::Routine CheckInternetConnection(std::function<void(bool)> action);

private:
    engine::rx::CompositeDisposable _disposable;
    std::string _contentBundleUrl;
};
