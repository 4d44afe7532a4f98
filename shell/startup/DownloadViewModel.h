#pragma once
// The download page's view model; each showing of the page builds a fresh one.

#include "shell/startup/IDownloadViewModel.h"

class DownloadViewModel : public IDownloadViewModel {
public:
    DownloadViewModel() = default;
};
