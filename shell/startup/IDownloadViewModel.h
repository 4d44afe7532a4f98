#pragma once
// What the download page binds: the state of the remote-settings fetch and the bundle download. Its members
// come with the download page.

class IDownloadViewModel {
public:
    virtual ~IDownloadViewModel() = default;
};
