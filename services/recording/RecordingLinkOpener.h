#pragma once
// For tests: keeps every address and file it is asked to open and starts nothing. http, https and mailto
// count as opened, any other scheme as not opened, unless a test says otherwise per scheme.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "services/LinkOpener.h"

namespace services {

class RecordingLinkOpener : public LinkOpener {
public:
    void Open(std::string address, Continuation<Unit> done = {}) override;
    void OpenFile(std::filesystem::path file, Continuation<Unit> done = {}) override;

    void SetOpens(const std::string& scheme, bool opens) { _opens[scheme] = opens; }
    const std::vector<std::string>& Addresses() const { return _addresses; }
    const std::vector<std::filesystem::path>& Files() const { return _files; }

private:
    std::map<std::string, bool> _opens{{"http", true}, {"https", true}, {"mailto", true}};
    std::vector<std::string> _addresses;
    std::vector<std::filesystem::path> _files;
};

}  // namespace services
