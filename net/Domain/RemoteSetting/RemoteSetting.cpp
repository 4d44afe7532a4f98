#include "net/Domain/RemoteSetting/RemoteSetting.h"

#include <charconv>
#include <stdexcept>
#include <utility>
#include <vector>

#include "world/GameController.h"

namespace Domain::RemoteSetting {

namespace {

std::vector<std::string> SplitAtDots(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

// A whole decimal number, optionally signed, with nothing else around it.
long long WholeNumber(const std::vector<std::string>& parts, size_t index, const char* which) {
    if (index >= parts.size())
        throw std::invalid_argument(std::string(which) + " version has no part " + std::to_string(index));
    const std::string& part = parts[index];
    const char* first = part.data();
    const char* last = part.data() + part.size();
    if (first != last && *first == '+') ++first;
    long long value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last) {
        throw std::invalid_argument(std::string(which) + " version part is no whole number: \"" + part +
                                    "\"");
    }
    return value;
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
    const GameController* world = GameController::Instance();
    return IsNewer(version, world ? world->GameVersion : std::string());
}

bool RemoteSetting::IsNewer(const std::string& remoteVersion, const std::string& clientVersion) {
    const auto remote = SplitAtDots(remoteVersion);
    const auto client = SplitAtDots(clientVersion);
    for (size_t i = 0; i < 3; ++i) {
        const long long remotePart = WholeNumber(remote, i, "remote");
        const long long clientPart = WholeNumber(client, i, "client");
        if (remotePart < clientPart) return false;
        if (remotePart > clientPart) return true;
    }
    return false;
}

}  // namespace Domain::RemoteSetting
