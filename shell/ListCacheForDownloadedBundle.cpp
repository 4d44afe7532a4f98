/*
 * Keeps the bundle records in a plain vector and turns them into JSON text and back. Adding and
 * parsing both go through the linear search by name, which is what keeps the names unique, so the
 * cost of each step grows with the length of the list.
 */
#include "shell/ListCacheForDownloadedBundle.h"

#include <nlohmann/json.hpp>

void ListCacheForDownloadedBundle::AddTo(std::string_view name, std::string_view address,
                                         const engine::Hash128& hash) {
    if (Find(name)) return;
    Data.push_back({std::string(name), std::string(address), hash.ToString()});
}

// The pointer goes into the vector's own storage, so it can dangle once a record is added; use it
// before the next AddTo.
const CacheForDownloadedBundle* ListCacheForDownloadedBundle::Find(std::string_view name) const {
    for (const auto& record : Data) {
        if (record.assetBundleName == name) return &record;
    }
    return nullptr;
}

std::string ListCacheForDownloadedBundle::ToJson() const {
    // ordered_json keeps the record keys in their documented order.
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const auto& record : Data) {
        records.push_back({{"assetBundleName", record.assetBundleName},
                           {"urlForAssetBundle", record.urlForAssetBundle},
                           {"hash128ForAssetBundle", record.hash128ForAssetBundle}});
    }
    // An empty list gives {"Data":[]}, which Parse reads back as an empty index, not as none.
    return nlohmann::ordered_json{{"Data", std::move(records)}}.dump();
}

std::optional<ListCacheForDownloadedBundle> ListCacheForDownloadedBundle::Parse(std::string_view json) {
    // With exceptions turned off by the third argument, bad text gives a discarded value, which is
    // not an object and so fails the next check.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    const auto data = root.find("Data");
    if (data == root.end() || !data->is_array()) return std::nullopt;
    ListCacheForDownloadedBundle index;
    for (const auto& record : *data) {
        if (!record.is_object()) return std::nullopt;
        CacheForDownloadedBundle read;
        for (auto [key, field] : {std::pair{"assetBundleName", &read.assetBundleName},
                                  std::pair{"urlForAssetBundle", &read.urlForAssetBundle},
                                  std::pair{"hash128ForAssetBundle", &read.hash128ForAssetBundle}}) {
            const auto value = record.find(key);
            if (value == record.end() || !value->is_string()) return std::nullopt;
            *field = value->get<std::string>();
        }
        if (!index.Find(read.assetBundleName)) index.Data.push_back(std::move(read));
    }
    return index;
}
