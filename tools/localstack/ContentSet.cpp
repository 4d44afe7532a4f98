/*
 * Reads the index of a content set and turns its file table into a map from store path to path on
 * disk. Load checks the index as it goes and gives either a full set or none with the reason in
 * why; the listed files themselves are not opened.
 */
#include "tools/localstack/ContentSet.h"

#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace localstack {

std::optional<ContentSet> ContentSet::Load(const std::string& dir, std::string& why) {
    namespace fs = std::filesystem;
    const fs::path index = fs::path(dir) / "content-set.json";
    std::ifstream file(index);
    if (!file) {
        why = "no " + index.string();
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
    // The object test has to come first, because value() throws on anything else; it also catches
    // broken JSON, which parses to a discarded value here.
    if (!json.is_object() || !json.value("sizeMegabytes", nlohmann::json()).is_string() ||
        !json.value("digest", nlohmann::json()).is_string() ||
        !json.value("files", nlohmann::json()).is_object()) {
        why = index.string() + " is not {\"sizeMegabytes\": text, \"digest\": text, \"files\": {...}}";
        return std::nullopt;
    }
    ContentSet set;
    set.sizeMegabytes = json["sizeMegabytes"].get<std::string>();
    set.digest = json["digest"].get<std::string>();
    for (const auto& [storePath, name] : json["files"].items()) {
        // A file name that climbs out of DIR/files is never served.
        const fs::path relative = name.is_string() ? fs::path(name.get<std::string>()) : fs::path();
        bool inside = !relative.empty() && relative.is_relative();
        // One ".." part anywhere refuses the whole set, even in "a/../b", which would stay inside.
        for (const auto& part : relative) inside = inside && part != "..";
        if (!inside) {
            why = index.string() + ": the file of \"" + storePath + "\" is not a plain name under files/";
            return std::nullopt;
        }
        // Store paths are kept as the address names them after "content/": without a leading "/".
        std::string_view key = storePath;
        while (key.starts_with('/')) key.remove_prefix(1);
        set.files[std::string(key)] = (fs::path(dir) / "files" / relative).string();
    }
    return set;
}

}  // namespace localstack
