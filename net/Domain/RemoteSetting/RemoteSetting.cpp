/*
 * Parses the version answer into text fields and interprets them on demand. FromJson checks only
 * that the members are text; numbers are parsed when IsNewer or ContentSizeMegabytes is called, so
 * a malformed version or size throws there and not while the answer is read. IsNeedUpdate supplies
 * the running client's version to IsNewer.
 */
#include "net/Domain/RemoteSetting/RemoteSetting.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/StringExtension.h"
#include "world/GameController.h"

namespace Domain::RemoteSetting {

namespace {

// A whole decimal number of 32 bits, optionally signed, with nothing else around it.
int32_t WholeNumber(const std::vector<std::string>& parts, size_t index, const char* which) {
    // A version with too few parts is an error and is not padded with zeros: "1.2" against "1.2"
    // throws at index 2.
    if (index >= parts.size())
        throw std::invalid_argument(std::string(which) + " version has no part " + std::to_string(index));
    const std::string& part = parts[index];
    const char* first = part.data();
    const char* last = part.data() + part.size();
    // std::from_chars accepts a leading minus but no plus, so the plus is skipped by hand.
    if (first != last && *first == '+') ++first;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Reaching the end of the part is required, so "3b" is refused although its 3 parses; an empty
    // part, a lone "+" and a value beyond 32 bits fail here too.
    if (error != std::errc() || end != last || first == last) {
        throw std::invalid_argument(std::string(which) + " version part is no whole number: \"" + part +
                                    "\"");
    }
    return value;
}

std::string TextMember(const nlohmann::json& answer, const char* key) {
    const auto member = answer.find(key);
    // An explicit null counts as a missing member, while a number or boolean throws, so
    // forceUpdate sent as 1 without quotes is an error.
    if (member == answer.end() || member->is_null()) return {};
    if (!member->is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is not text");
    return member->get<std::string>();
}

}  // namespace

RemoteSetting::RemoteSetting(std::string version_, std::string forceUpdate_, std::string state_,
                             std::string serverMsg_, std::string contentBundleHash_,
                             std::string contentBundleCrc_)
    : version(std::move(version_)),
      contentBundleHash(std::move(contentBundleHash_)),
      forceUpdate(std::move(forceUpdate_)),
      contentBundleCrc(std::move(contentBundleCrc_)),
      state(std::move(state_)),
      serverMsg(std::move(serverMsg_)) {}

bool RemoteSetting::ForceClientUpdate() const {
    return forceUpdate == "1";
}

bool RemoteSetting::IsServer() const {
    return state == "SERVER";
}

bool RemoteSetting::IsNeedUpdate() const {
    // With no GameController the client version is empty, which has no whole number to compare, so
    // the call throws instead of answering false.
    const GameController* world = GameController::Instance();
    return IsNewer(version, world ? world->GameVersion : std::string());
}

bool RemoteSetting::IsNewer(const std::string& remoteVersion, const std::string& clientVersion) {
    const auto remote = Utils::StringExtension::Split(remoteVersion, '.');
    const auto client = Utils::StringExtension::Split(clientVersion, '.');
    // The first differing part decides and later ones are not parsed. "1.10.0" against "1.9.5" is
    // newer because 10 > 9, where a text comparison would say otherwise; equal versions fall
    // through to false.
    for (size_t i = 0; i < 3; ++i) {
        const int32_t remotePart = WholeNumber(remote, i, "remote");
        const int32_t clientPart = WholeNumber(client, i, "client");
        if (remotePart < clientPart) return false;
        if (remotePart > clientPart) return true;
    }
    return false;
}

float RemoteSetting::ContentSizeMegabytes() const {
    const char* first = contentBundleHash.data();
    const char* last = first + contentBundleHash.size();
    while (first != last && (*first == ' ' || *first == '\t')) ++first;
    while (last != first && (last[-1] == ' ' || last[-1] == '\t')) --last;
    if (first != last && *first == '+') ++first;
    float size = 0;
    const auto [end, error] = std::from_chars(first, last, size, std::chars_format::general);
    // The isfinite test is needed because std::from_chars also reads "inf" and "nan" as valid
    // floats.
    if (first == last || error != std::errc() || end != last || !std::isfinite(size)) {
        throw std::invalid_argument("content size is no number: \"" + contentBundleHash + "\"");
    }
    return size;
}

RemoteSetting RemoteSetting::FromJson(const std::string& body) {
    // The false argument turns off the parser's exceptions; bad input comes back as a discarded
    // value, which the next line reports as std::invalid_argument.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_discarded()) throw std::invalid_argument("the answer is no JSON");
    if (!answer.is_object()) throw std::invalid_argument("the answer is no JSON object");
    // All six arguments are strings, so the compiler cannot catch a swap: the order must follow
    // the constructor's parameters, which differs from the order of the fields.
    return RemoteSetting(TextMember(answer, "version"), TextMember(answer, "forceUpdate"),
                         TextMember(answer, "state"), TextMember(answer, "serverMsg"),
                         TextMember(answer, "assetBundleHash"), TextMember(answer, "assetBundleCrc"));
}

}  // namespace Domain::RemoteSetting
