#pragma once
// The bundle index: for every bundle fetched through the bundle cache, its name, the address the content
// store gave and its content hash. After a complete download it is kept as JSON under "Urls", and a later
// start reopens every bundle it lists straight from the bundle cache.
//
//     {"Data": [{"assetBundleName": "ui/icons", "urlForAssetBundle": "http://...",
//                "hash128ForAssetBundle": "0123...cdef"}]}

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentHash.h"

struct CacheForDownloadedBundle {
    std::string assetBundleName;
    std::string urlForAssetBundle;
    std::string hash128ForAssetBundle;

    bool operator==(const CacheForDownloadedBundle&) const = default;
};

struct ListCacheForDownloadedBundle {
    // At most one record per bundle name, in the order they were added.
    std::vector<CacheForDownloadedBundle> Data;

    // Appends a record unless the name has one already: the first record of a name wins.
    void AddTo(std::string_view name, std::string_view address, const engine::Hash128& hash);
    const CacheForDownloadedBundle* Find(std::string_view name) const;

    std::string ToJson() const;
    // The stored form back; none when the text is not an index (not JSON, no "Data" array, a record
    // without its three texts). A later record of a name already read is dropped, as AddTo would.
    static std::optional<ListCacheForDownloadedBundle> Parse(std::string_view json);
};
