#pragma once
// Splits the query of a link that opened the app into its parameters.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Utils {

// Parameters in the order their keys first appeared; a repeated key holds its values joined with ",".
class QueryParameters {
public:
    // The value of `key` (ordinal comparison), or nullptr.
    const std::string* Find(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    size_t Count() const { return _entries.size(); }
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return _entries; }

    void Add(std::string key, std::string value);

private:
    std::vector<std::pair<std::string, std::string>> _entries;
    std::unordered_map<std::string, size_t> _index;
};

class QueryString {
public:
    // `uri` is a whole address; only its query (after "?", before "#") is read. Entries are split at "&"
    // and ";", key and value at "="; an entry of "=" signs only has no key and is skipped. Values are not
    // unescaped.
    static QueryParameters DecodeQueryParameters(std::string_view uri);
};

}  // namespace Utils
