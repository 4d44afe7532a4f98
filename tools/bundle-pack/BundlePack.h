#pragma once
// Packs folders of content into bundles and writes the platform manifest bundle with their hashes. The
// bundle-pack tool is a thin command line around it; tests build their fixture bundles with it.
//
// A bundle folder holds its assets side by side (sub-folders are not part of it):
//   name.png                  a texture; one sprite of the whole image named like it, unless sprites.json
//                             describes its sprites
//   name.ogg, name.wav        a sound clip
//   name.template.json        an object template       name.material.json   a material
//   name.tile.json            a tile                   name.animator.json   an animator controller
//   name.data.json            a data asset ({"type": ..., "fields": ...})
//   sprites.json              optional: {"name.png": {"atlas": "Atlas", "pixelsPerUnit": 100,
//                               "sprites": [{"name": "a", "rect": [x, y, w, h], "pivot": [0.5, 0.5],
//                                            "border": [l, b, r, t]}]}}
//   bundle.json               optional: {"dependencies": ["other/bundle"], "variant": "hd"}; in a content
//                             folder it also marks the folder as a bundle. A bundle with a variant is named
//                             "<name>.<variant>", the form the bundle manager remaps variants by
// The asset's name is the file name without its suffix. Archives are written the same way every time
// (sorted entries, fixed times), so unchanged content keeps its hash.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/ContentHash.h"

namespace bundlepack {

class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BundleSource {
    std::filesystem::path folder;
    std::string name;
    // Direct dependencies and variant; bundle.json in the folder adds to them.
    std::vector<std::string> dependencies;
    std::string variant;
};

struct PackedBundle {
    std::string name;
    engine::Hash128 hash;
    std::vector<std::string> dependencies;  // direct
    std::string variant;
    std::filesystem::path archive;
};

// Packs one folder into the archive file `archive` (its folder is made). Throws PackError naming the file.
PackedBundle PackFolder(BundleSource source, const std::filesystem::path& archive);

// Every folder under `root` that holds a bundle.json, named by its path below `root` ("ui/icons", or
// "ui/icons.hd" with a variant).
std::vector<BundleSource> FindBundles(const std::filesystem::path& root);

// Writes the platform manifest bundle, named `platform`, listing `bundles` with their complete dependencies.
PackedBundle WriteManifestBundle(const std::vector<PackedBundle>& bundles, std::string_view platform,
                                 const std::filesystem::path& archive);

// Packs every bundle below `root` into `out`/<bundle name> and the manifest bundle into `out`/<platform>,
// as the content store serves them.
std::vector<PackedBundle> PackContent(const std::filesystem::path& root, const std::filesystem::path& out,
                                      std::string_view platform);

// A zip archive of the given (entry name, bytes) pairs, written as given; compressed unless already
// compressed media. Tests make damaged archives with it.
void WriteArchive(const std::filesystem::path& archive,
                  const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace bundlepack
