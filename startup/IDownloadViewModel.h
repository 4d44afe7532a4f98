#pragma once
// What the download page binds: the end of a download or reopening, the batch download and the error path
// behind it, and the counts the page's gauge reads.

#include <cstdint>
#include <string>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class IDownloadViewModel {
public:
    virtual ~IDownloadViewModel() = default;

    // The download could not go on: the update window when an update is compulsory, else an internet
    // check on `owner` that ends in a restart (no internet) or in a new fetch after pop-up 15.
    virtual void ErrorDownload(engine::GameObject* parent, engine::Component* owner) = 0;
    // Stores what the next start decides by, then hands over to the title page.
    virtual void CompletedDownload() = 0;
    virtual void NoNeedToDownload() = 0;
    // Starts the batch download: CompletedDownload once it is over, ErrorDownload(parent, owner) when a
    // bundle of it is not open at the end.
    virtual void DownloadContentBundle(engine::GameObject* parent, engine::Component* owner) = 0;
    virtual int32_t DownloadContentBundleProgressCount() = 0;
    virtual int32_t TotalContentBundleCount() const = 0;
    virtual int32_t TotalDownloadContentBundleCount() const = 0;
    virtual std::string ContentBundleURL() = 0;
};
