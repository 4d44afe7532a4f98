#pragma once
// The operators' version answer: the newest client version, whether updating is forced, and the state of
// the servers. Filled from JSON keys of the same names.

#include <string>

namespace Domain::RemoteSetting {

class RemoteSetting {
public:
    RemoteSetting() = default;
    RemoteSetting(std::string version, std::string forceUpdate, std::string state, std::string serverMsg,
                  std::string contentBundleHash, std::string contentBundleCrc);

    // forceUpdate is exactly "1".
    bool ForceClientUpdate() const;
    // state is exactly "SERVER": the update window shows the server message instead.
    bool IsServer() const;
    // The remote version is newer than the running client's (GameController.GameVersion), compared part by
    // part as whole numbers over the first three parts. Throws std::invalid_argument when a part the
    // comparison reaches is missing or no whole number.
    bool IsNeedUpdate() const;
    // The same comparison against any client version.
    static bool IsNewer(const std::string& remoteVersion, const std::string& clientVersion);

    std::string version;
    // Total size of the downloadable content in megabytes, as decimal text.
    std::string contentBundleHash;
    std::string forceUpdate;
    std::string contentBundleCrc;
    std::string state;
    std::string serverMsg;
};

}  // namespace Domain::RemoteSetting
