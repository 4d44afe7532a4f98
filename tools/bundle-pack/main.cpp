// bundle-pack: packs a content folder into bundles the way the content store serves them, with the platform
// manifest bundle that lists their hashes.
#include <iostream>
#include <string>
#include <string_view>

#include "engine/assets/ContentBundleManifest.h"
#include "tools/bundle-pack/BundlePack.h"

namespace {

void PrintHelp() {
    std::cout
        << "Usage: bundle-pack [--platform NAME] CONTENT_FOLDER OUT_FOLDER\n"
           "  Every folder below CONTENT_FOLDER that holds a bundle.json becomes the bundle named by its\n"
           "  path (ui/icons), written to OUT_FOLDER/ui/icons; the manifest bundle goes to\n"
           "  OUT_FOLDER/NAME. NAME is the platform's name, \"Linux\" unless given.\n"
           "  Files of a bundle folder: *.png, *.ogg, *.wav, *.template.json, *.material.json,\n"
           "  *.tile.json, *.animator.json, *.data.json, and optionally sprites.json and bundle.json.\n";
}

}  // namespace

// Exit codes: 0 after a finished run or --help, 2 for a wrong command line, 1 when packing fails.
// Options may stand before, between or after the two folders.
int main(int argc, char** argv) {
    std::string platform(engine::ContentBundlePlatformName(engine::RuntimePlatform::LinuxPlayer).value());
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        }
        if (arg == "--platform") {
            if (i + 1 >= argc) {
                std::cerr << "--platform takes a name\n";
                return 2;
            }
            // The increment takes the name along with the option, so it does not end up among the
            // paths. If the option is repeated, the last name wins.
            platform = argv[++i];
        } else {
            paths.emplace_back(arg);
        }
    }
    // An unknown option counts as a path, so adding one to a correct call makes three and prints
    // the help.
    if (paths.size() != 2) {
        PrintHelp();
        return 2;
    }
    try {
        for (const auto& bundle : bundlepack::PackContent(paths[0], paths[1], platform)) {
            std::cout << bundle.hash.ToString() << "  " << bundle.name << "\n";
        }
        // PackContent leaves the manifest bundle out of its result, so it gets a line of its own,
        // without a hash.
        std::cout << "manifest bundle: " << platform << "\n";
    } catch (const std::exception& e) {
        std::cerr << "bundle-pack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
