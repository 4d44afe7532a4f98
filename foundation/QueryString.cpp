/*
 * Cuts the query out of an address, splits it into entries and each entry into key and value, and
 * collects them in a list with an index by key. The same splitting helper serves both levels.
 */
#include "foundation/QueryString.h"

#include <algorithm>

namespace Utils {

namespace {

// The non-empty pieces of `text` between any of `separators`.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separators) {
    // The pieces are views into the caller's text and must not outlive it.
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        // With no separator left, the end of the text closes the last piece and start then passes
        // the size, ending the loop. "a=1&&b" gives "a=1" and "b".
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

}  // namespace

// The pointer leads into the entry list, so adding a new key may invalidate it.
const std::string* QueryParameters::Find(std::string_view key) const {
    const auto it = _index.find(std::string(key));
    return it == _index.end() ? nullptr : &_entries[it->second].second;
}

void QueryParameters::Add(std::string key, std::string value) {
    // The index stores positions, not pointers, because the list moves its entries as it grows.
    // Adding "a" with "1" and then "2" leaves one entry, "1,2".
    const auto [it, added] = _index.try_emplace(key, _entries.size());
    if (added) {
        _entries.emplace_back(std::move(key), std::move(value));
    } else {
        std::string& joined = _entries[it->second].second;
        joined += ',';
        joined += value;
    }
}

QueryParameters QueryString::DecodeQueryParameters(std::string_view uri) {
    QueryParameters parameters;
    // The fragment goes first, so a "?" after "#" doesn't start a query.
    std::string_view query = uri.substr(0, uri.find('#'));
    const size_t mark = query.find('?');
    if (mark == std::string_view::npos) {
        return parameters;
    }
    query.remove_prefix(mark);
    query.remove_prefix(std::min(query.find_first_not_of('?'), query.size()));

    for (const std::string_view entry : Pieces(query, "&;")) {
        const std::vector<std::string_view> parts = Pieces(entry, "=");
        if (parts.empty()) {
            continue;
        }
        std::string value;
        // Puts back the "=" signs between value pieces: "a=b=c" gives key "a" and value "b=c". A
        // bare "a" gets an empty value.
        for (size_t i = 1; i < parts.size(); ++i) {
            if (i > 1) {
                value += '=';
            }
            value += parts[i];
        }
        parameters.Add(std::string(parts[0]), std::move(value));
    }
    return parameters;
}

}  // namespace Utils
