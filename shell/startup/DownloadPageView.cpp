#include "shell/startup/DownloadPageView.h"

void DownloadPageView::Bind(std::shared_ptr<IDownloadViewModel> viewModel) {
    _viewModel = std::move(viewModel);
}
