#pragma once
// The batch of content bundles the download page fetches: every bundle of the manifest whose name holds
// one of the begin prefixes, in prefix order.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

class ContentBundleSplitDownloader {
public:
    static constexpr std::array<std::string_view, 5> BEGIN_DOWNLOAD_LIST = {"ui/", "asset/", "effect/",
                                                                            "resources/", "sound/"};

    static engine::rx::Observable<engine::rx::Unit> DownloadBegin();
    static engine::rx::Observable<engine::rx::Unit> DownloadContentBundle(
        const std::optional<std::vector<std::string>>& prefixes);
    // For each prefix in order, every manifest name holding it anywhere; a name holding two prefixes comes
    // twice. Empty for no prefixes at all.
    static std::vector<std::string> DownloadContentBundleNameList(
        const std::optional<std::vector<std::string>>& prefixes);
};
