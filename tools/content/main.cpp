// quillmoor-content: draws and packs the placeholder content that the local play stack serves, from the
// list of assets in the repository. Run by the build once per build folder; by hand it needs only
// --list and --out.
#include <iostream>
#include <string>
#include <string_view>

#include "tools/content/ContentSet.h"

int main(int argc, char** argv) {
    std::string list;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << "Usage: quillmoor-content --list ASSETS_JSON --out FOLDER\n"
                         "  Writes FOLDER/files/<platform>/... (every bundle and the manifest bundle) and\n"
                         "  FOLDER/content-set.json (size in megabytes, digest, store path to file).\n";
            return 0;
        }
        if ((arg == "--list" || arg == "--out") && i + 1 < argc) {
            (arg == "--list" ? list : out) = argv[++i];
        } else {
            std::cerr << "quillmoor-content: unknown or incomplete argument \"" << arg << "\" (see --help)\n";
            return 2;
        }
    }
    if (list.empty() || out.empty()) {
        std::cerr << "quillmoor-content: --list and --out are needed (see --help)\n";
        return 2;
    }
    try {
        const auto set = content::Generate(content::AssetList::Read(list), out);
        std::cout << "quillmoor-content: " << set.files.size() << " bundles, " << set.sizeMegabytes
                  << " MB, digest " << set.digest << "\n";
    } catch (const std::exception& e) {
        std::cerr << "quillmoor-content: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
