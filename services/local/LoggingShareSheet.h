#pragma once
// A desktop has no share sheet: each share becomes a line of <data>/shares.jsonl
// ({"title", "subject", "text", "file"}), and an attached file is opened in the desktop's viewer through
// the registry's link opener, so the player sees what would have been sent.

#include <filesystem>
#include <string_view>

#include "services/JsonLinesLog.h"
#include "services/ShareSheet.h"

namespace services {

class LoggingShareSheet : public ShareSheet {
public:
    static constexpr std::string_view FileName = "shares.jsonl";

    explicit LoggingShareSheet(const std::filesystem::path& folder);

    void Share(ShareContent content) override;
    const JsonLinesLog& Log() const { return _log; }

private:
    std::filesystem::path _folder;
    JsonLinesLog _log;
};

}  // namespace services
