#pragma once
// What the content tool wrote for the stand-in to serve: DIR/content-set.json with the set's size in
// megabytes and its digest (both texts, served as they are) and the store path of every file under
// DIR/files. The stand-in computes nothing itself.

#include <map>
#include <optional>
#include <string>

namespace localstack {

struct ContentSet {
    std::string sizeMegabytes = "0";
    std::string digest;
    std::map<std::string, std::string> files;  // store path -> path on disk

    // None, with `why` set, when DIR or its index is missing or unreadable.
    static std::optional<ContentSet> Load(const std::string& dir, std::string& why);
};

}  // namespace localstack
