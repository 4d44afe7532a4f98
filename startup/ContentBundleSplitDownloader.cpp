/*
 * Turns name prefixes into the list of manifest bundles that hold them and passes that list to
 * ContentBundleManager for download.
 */
#include "startup/ContentBundleSplitDownloader.h"

#include "shell/ContentBundleManager.h"

engine::rx::Observable<engine::rx::Unit> ContentBundleSplitDownloader::DownloadBegin() {
    return DownloadContentBundle(
        std::vector<std::string>(BEGIN_DOWNLOAD_LIST.begin(), BEGIN_DOWNLOAD_LIST.end()));
}

engine::rx::Observable<engine::rx::Unit> ContentBundleSplitDownloader::DownloadContentBundle(
    const std::optional<std::vector<std::string>>& prefixes) {
    return ContentBundleManager::OnDownloadAssets(DownloadContentBundleNameList(prefixes));
}

std::vector<std::string> ContentBundleSplitDownloader::DownloadContentBundleNameList(
    const std::optional<std::vector<std::string>>& prefixes) {
    std::vector<std::string> names;
    // Leaves before the manifest is read.
    if (!prefixes) return names;
    const std::vector<std::string> manifest = ContentBundleManager::ManifestAllContentBundles();
    for (const std::string& prefix : *prefixes) {
        for (const std::string& name : manifest) {
            // The match need not be at the start, so "gui/a" is taken for "ui/", and "ui/sound/b"
            // is listed for "ui/" and again for "sound/".
            if (name.find(prefix) != std::string::npos) names.push_back(name);
        }
    }
    return names;
}
