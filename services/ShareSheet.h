#pragma once
// The share sheet: hands a text (and perhaps a picture) to another app the player picks.

#include <filesystem>
#include <string>

namespace services {

struct ShareContent {
    std::string Title;
    std::string Subject;
    std::string Text;
    // Empty: nothing attached. A relative path is in the data folder.
    std::filesystem::path File;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(ShareContent content) = 0;
};

}  // namespace services
