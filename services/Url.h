#pragma once
// The few address operations the services need: percent-encoding, the scheme, and the parameters of a
// query. Addresses come from links and servers, so every reader takes any bytes without failing.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

// Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as "%XX", upper-case hex.
std::string PercentEncode(std::string_view text);
// "%XX" becomes its byte; a "%" without two hex digits after it stays as it is. With `plusIsSpace` (query
// keys and values) a "+" is a blank.
std::string PercentDecode(std::string_view text, bool plusIsSpace = false);

// The scheme of an address, lower-cased ("https" of "HTTPS://x"); empty when the address has none.
std::string SchemeOf(std::string_view address);
// True for "scheme://..." (the form of a link handed to the app on its command line).
bool IsLinkAddress(std::string_view text);

// Key and value pairs in the order they stand, repeats kept.
class QueryParameters {
public:
    QueryParameters() = default;
    QueryParameters(std::initializer_list<std::pair<std::string, std::string>> entries) : _entries(entries) {}

    // The first value of `key`, or nullptr.
    const std::string* Find(std::string_view key) const;
    void Add(std::string key, std::string value) { _entries.emplace_back(std::move(key), std::move(value)); }
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return _entries; }
    bool operator==(const QueryParameters&) const = default;

private:
    std::vector<std::pair<std::string, std::string>> _entries;
};

// The query of `address` (after the first "?", up to "#"), split at "&", each key and value decoded. An
// entry without "=" has an empty value; empty entries are skipped.
QueryParameters DecodeQuery(std::string_view address);
// `base` followed by "?" and the encoded pairs joined with "&".
std::string WithQuery(std::string_view base, const QueryParameters& parameters);

}  // namespace services
