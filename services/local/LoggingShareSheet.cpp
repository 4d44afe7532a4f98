/*
 * Logs a share before opening its file, with a relative path resolved first so that the log and
 * the viewer get the same one.
 */
#include "services/local/LoggingShareSheet.h"

#include "services/Registry.h"

namespace services {

// Without a folder the log gets an empty path, not a bare file name in the working directory.
LoggingShareSheet::LoggingShareSheet(const std::filesystem::path& folder)
    : _folder(folder), _log(folder.empty() ? std::filesystem::path{} : folder / FileName) {}

void LoggingShareSheet::Share(ShareContent content) {
    std::filesystem::path file = content.File;
    if (!file.empty() && file.is_relative() && !_folder.empty()) file = _folder / file;
    _log.Append({{"title", content.Title},
                 {"subject", content.Subject},
                 {"text", content.Text},
                 {"file", file.empty() ? std::string() : file.string()}});
    if (!file.empty()) Registry::Links().OpenFile(file);
}

}  // namespace services
