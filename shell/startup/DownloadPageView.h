#pragma once
// The content-download page. This keeps the view model it is bound to; the fetch, the download and the
// hand-over to the title page come with the download page.

#include <memory>

#include "engine/core/Component.h"
#include "shell/startup/IDownloadViewModel.h"

class DownloadPageView : public engine::Component {
public:
    void Bind(std::shared_ptr<IDownloadViewModel> viewModel);

    const std::shared_ptr<IDownloadViewModel>& ViewModel() const { return _viewModel; }

private:
    std::shared_ptr<IDownloadViewModel> _viewModel;
};
