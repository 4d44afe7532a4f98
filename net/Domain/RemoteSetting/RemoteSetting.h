#pragma once
// The operators' version answer: the newest client version, whether updating is forced, the state of the
// servers, and the size and checksum of the content set. Read from the endpoint's JSON object, whose
// "assetBundleHash" and "assetBundleCrc" members fill contentBundleHash and contentBundleCrc; the other
// members have the fields' names.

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
    // contentBundleHash as megabytes (decimal point, blanks around it allowed). Throws
    // std::invalid_argument when it is no number.
    float ContentSizeMegabytes() const;

    // The record in the endpoint's answer. A member left out reads as empty text; throws
    // std::invalid_argument when the body is no JSON object or a member is not text.
    static RemoteSetting FromJson(const std::string& body);

    std::string version;
    // Total size of the downloadable content in megabytes, as decimal text.
    std::string contentBundleHash;
    std::string forceUpdate;
    std::string contentBundleCrc;
    std::string state;
    std::string serverMsg;
};

}  // namespace Domain::RemoteSetting
